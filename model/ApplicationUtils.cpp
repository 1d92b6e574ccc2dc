/*
 * Holds the simulator's folder layout, preferences, weight classes and commentary lists, along
 * with the dice and arithmetic helpers the engine draws on. Init derives every folder from the
 * program root, resets the preferences to their defaults and empties the lists, then optionally
 * loads comments and weight classes. LoadPreferences reads from UtilsDir, so it needs Init first.
 * All commentary lists go through one table, CommentFiles, which pairs a list name, a file and a
 * member pointer; Init, LoadComments and CommentList all walk it. Preferences live in a 22-line
 * text file, and LoadPreferences, SavePreferences and ReadSkinPreferences share its line
 * positions.
 */
#include "ApplicationUtils.h"

#include <algorithm>
#include <cmath>

#include "Errors.h"
#include "LineReader.h"
#include "Numbers.h"
#include "Paths.h"
#include "RandomSource.h"
#include "TextFile.h"
#include "TextUtils.h"
#include "TraceLog.h"

namespace zvk {

namespace {

// One field per line, in the order SavePreferences writes them; here the count is only used to
// reserve space.
constexpr int kPreferenceLines = 22;

// The "..\X\" folders of the data root, with the separators of this platform.
std::string Below(const std::string& appPath, const std::string& name) {
  // Plain concatenation, so appPath must already end in a separator; for example, "/data/bin/"
  // gives "/data/bin/../Fighters/".
  return appPath + "../" + name + "/";
}

}  // namespace

// ---- Construction ----

TApplicationUtils::TApplicationUtils(TTraceLog* log) : Log(log) {
  Init(ProgramFolder());
}

TApplicationUtils::TApplicationUtils(const std::string& appPath, TTraceLog* log, bool loadData)
    : Log(log) {
  Init(appPath, loadData);
}

void TApplicationUtils::Init(const std::string& appPath, bool loadData) {
  // Must be set before CommentsDir below, which builds the folder name from it: "EN" gives
  // "../EN-Comments/".
  Language = "EN";
  SetPreferenceDefaults();

  // Normalised before any Below call, since Below joins by plain concatenation.
  AppPath = AsFolder(appPath);
  FightersDir = Below(AppPath, "Fighters");
  UtilsDir = Below(AppPath, "Utils");
  RecordsDir = Below(AppPath, "Records");
  PicsDir = Below(AppPath, "Pics");
  CustomDir = Below(AppPath, "Custom");
  CommentsDir = Below(AppPath, Language + "-Comments");
  LogDir = Below(AppPath, "Log");
  ImagesDir = UtilsDir + "Images/";
  RefereesDir = Below(AppPath, "Referees");
  OrganizationsDir = Below(AppPath, "Organizations");
  EventsDir = OrganizationsDir + "Events/";

  // Emptied so that a second Init without loadData keeps no lines from an earlier root.
  WeightClasses.clear();
  for (const TCommentFile& entry : CommentFiles())
    (this->*entry.Field).clear();

  if (loadData) {
    LoadComments();
    LoadWeightClasses();
  }
}

// ---- Dice ----

int TApplicationUtils::DieRoll() {
  // With Random's draws of 0 to n - 1 (as BellRandom's comment gives), this yields 1 to 10.
  return Random(10) + 1;
}

int TApplicationUtils::RandomnessRoll() const {
  // After LoadPreferences, Randomness is 0 to 20, so the draw runs over 20 to 40 values; for
  // example, Randomness 5 gives 1 to 25.
  return Random(Randomness + 20) + 1;
}

int TApplicationUtils::KOChance() const {
  // With KOFrequency clamped to -20..20, the chance runs from 20 to 60.
  return KOFrequency + 40;
}
int TApplicationUtils::SubChance() const {
  // The offset of 22 turns a frequency of -20..20 into 2..42; InjuryChance follows the same rule.
  return SubFrequency + 22;
}
int TApplicationUtils::InjuryChance() const {
  return InjuryFrequency + 22;
}

int TApplicationUtils::BellRandom(int n) {
  // A negative n returns 0 without drawing.
  if (n < 0) return 0;
  // Five draws of up to n - 1 each: wide, since n comes from a fighter's values, which a
  // hand-edited file may make as large as an int holds.
  long long sum = 0;
  for (int i = 0; i < 5; ++i)
    sum += Random(n);
  // A truncated mean of five draws gathers around the middle of the range; for example, draws 2,
  // 7, 3, 9, 0 sum to 21, giving 4. The result never exceeds n - 1, so it fits an int.
  return static_cast<int>(sum / 5);
}

int TApplicationUtils::BellRandomReal(double x) {
  if (x < 0) return 0;
  // Rounds to 0 or more (NaN rounds to 0), so BellRandom takes its five draws.
  return BellRandom(RoundHalfEven(x));
}

int TApplicationUtils::UpperHalfRandom(int n) {
  // For example, n = 10 gives h = 5 and results 6 to 10, while odd n = 7 gives h = 3 and results 4
  // to 6.
  if (n < 0) return 0;
  int h = n / 2;
  return h + Random(h) + 1;
}

int TApplicationUtils::UpperHalfRandomReal(double x) {
  // NaN and the infinities return 0 before Truncate sees them.
  if (x < 0 || !std::isfinite(x)) return 0;
  int t = Truncate(x);
  int h = t / 2;
  // The fractional part is kept until the final rounding; for example, x = 7.6 gives t = 7 and h =
  // 3, so 0.6 + 3 + Random(3) + 1 spans 4.6 to 6.6 before rounding.
  return RoundHalfEven((x - t) + h + Random(h) + 1);
}

// ---- Arithmetic and texts ----

int TApplicationUtils::IntPercent(int total, int part) {
  // A total of 0 or less returns 0 instead of dividing. part is not checked, so part > total gives
  // more than 100; IntPercent(3, 1) gives 33.
  if (total <= 0) return 0;
  return RoundHalfEven(static_cast<double>(part) * 100.0 / total);
}

int TApplicationUtils::Percent(double total, double part) {
  // Written as !(total > 0) so that a NaN total also returns 0.
  if (!(total > 0)) return 0;
  return RoundHalfEven(part * 100.0 / total);
}

// max comes before min in the arguments, so Clamp(value, 20, 0) keeps value within 0..20;
// LoadPreferences passes them in this order.
int TApplicationUtils::Clamp(int value, int max, int min) {
  if (value > max) return max;
  if (value < min) return min;
  return value;
}

std::string TApplicationUtils::YesNo(bool flag) {
  return flag ? "Yes" : "No";
}

const std::string& TApplicationUtils::WeightClassName(int i) const {
  return LineAt(WeightClasses, i);
}

std::string TApplicationUtils::GradeLetter(int v) {
  struct TGrade {
    int upTo;
    const char* letter;
  };
  static constexpr TGrade kGrades[] = {{15, "D"}, {30, "C-"}, {40, "C"},  {50, "C+"}, {60, "B-"},
                                       {70, "B"}, {75, "B+"}, {80, "A-"}, {90, "A"},  {999, "A+"}};
  // The first bound at or above v picks the letter; for example, 45 passes 15, 30 and 40 and stops
  // at 50, giving "C+". Values above 999 fall through to "D-".
  if (v < 0) return "D-";
  for (const TGrade& g : kGrades)
    if (v <= g.upTo) return g.letter;
  return "D-";
}

int TApplicationUtils::GradeColor(std::string_view grade) {
  // Exact text comparison: any text not matched here, "A-" to "A+" among them, maps to light
  // green.
  if (grade == "D") return kGradeRed;
  if (grade == "C-" || grade == "C" || grade == "C+") return kGradeOrange;
  if (grade == "B-" || grade == "B" || grade == "B+") return kGradeGreen;
  return kGradeLightGreen;
}

std::string TApplicationUtils::StarPictureFile(double scale, double value) {
  struct TStars {
    int upTo;
    const char* file;
  };
  static constexpr TStars kStars[] = {
      {5, "0Stars.png"},  {10, "0-5Stars.png"}, {20, "1Stars.png"}, {30, "1-5Stars.png"},
      {40, "2Stars.png"}, {50, "2-5Stars.png"}, {60, "3Stars.png"}, {70, "3-5Stars.png"},
      {80, "4Stars.png"}, {95, "4-5Stars.png"}, {999, "5Stars.png"}};
  // value is capped at scale first; for example, scale 20 and value 9 give 45%, so "2-5Stars.png",
  // while value 30 on the same scale counts as 100%, so "5Stars.png". A scale of 0 or less makes
  // Percent 0, giving "0Stars.png".
  int p = Percent(scale, std::min(value, scale));
  if (p < 0) return "0Stars.png";
  for (const TStars& s : kStars)
    if (p <= s.upTo) return s.file;
  return "0Stars.png";
}

std::string TApplicationUtils::StarPicture(double scale, double value) const {
  // Only the file name is chosen above; FindDataFile resolves it inside the images folder.
  return FindDataFile(ImagesDir, StarPictureFile(scale, value));
}

// ---- Listings ----

TStrings TApplicationUtils::ListTxtFiles(const std::string& folder) {
  TStrings paths = ListFolder(folder, "txt");
  // The folder is normalised once; a listed name is a plain file name, so it needs no joining
  // rules of its own (and a '\' that is part of a name on this platform stays part of it).
  const std::string base = AsFolder(folder);
  for (std::string& name : paths)
    name.insert(0, base);
  return paths;
}

TStrings TApplicationUtils::ListTxtNames(const std::string& folder) {
  return ListFolder(folder, "txt");
}

TStrings TApplicationUtils::ListFiles(const std::string& folder, std::string_view ext) {
  return ListFolder(folder, ext);
}

TStrings TApplicationUtils::SkinNames() const {
  return ListFolder(UtilsDir + "Skins/", "qss");
}

void TApplicationUtils::DeleteFiles(std::string_view ext, const std::string& folder) {
  // Each listed name is joined back onto its folder; DeleteFileIfPresent is given every match,
  // whether or not it still exists.
  for (const std::string& name : ListFolder(folder, ext))
    DeleteFileIfPresent(JoinPath(folder, name));
}

std::string TApplicationUtils::NameWithoutExt(std::string_view path) {
  // Both separators count, so "C:\a\b.c.txt" and "a/b.c.txt" both give "b.c". Only the last dot is
  // cut, and a name such as ".x" becomes empty.
  size_t slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

// ---- Preferences ----

std::string TApplicationUtils::PreferencesFile() const {
  return FindDataFile(UtilsDir, "Preferences.txt");
}

void TApplicationUtils::SetPreferenceDefaults() {
  // The values a missing Preferences.txt leaves in place.
  DefaultOrganization.clear();
  SimSpeed = 0;
  QuickSim = false;
  OldTimeAppearance = false;
  EnableMoral = true;
  ColorComments = true;
  ShowRecordsOnPBP = false;
  StartMaximized = false;
  SkinName.clear();
  GenerateCardNames = false;
  SaveRecords = false;
  LineBreaksInPBP = false;
  DisableSkins = false;
  Randomness = 0;
  KOFrequency = 0;
  SubFrequency = 0;
  InjuryFrequency = 0;
  ShowRankingMods = false;
  TrainingStatus = false;
  StatsModifications = false;
  CapsLock = false;
  MemoryManagement = false;
}

void TApplicationUtils::LoadPreferences() {
  std::string path = PreferencesFile();
  // Without a file, the fields keep their current values, which are the defaults after Init.
  if (!FileExists(path)) return;
  // No field is assigned before the lines have been read, so a read failure leaves all of them
  // unchanged.
  TStrings lines = ReadLines(path);
  // Fields are taken over line by line, so a failure leaves the earlier ones changed, as the
  // callers expect. Ranges are those of the preferences page; a hand-edited value beyond them
  // would otherwise reach the engine (a randomness of -20 makes RandomnessRoll draw from 0).
  TLineReader in(lines, path);
  auto text = [&](int i) -> const std::string& { return in.Text(static_cast<size_t>(i)); };
  auto flag = [&](int i) { return in.Bool(static_cast<size_t>(i)); };
  auto number = [&](int i, int min, int max) {
    return Clamp(in.Int(static_cast<size_t>(i)), max, min);
  };
  try {
    DefaultOrganization = text(0);
    SimSpeed = number(1, 0, 7);
    QuickSim = flag(2);
    OldTimeAppearance = flag(3);
    EnableMoral = flag(4);
    ColorComments = flag(5);
    ShowRecordsOnPBP = flag(6);
    StartMaximized = flag(7);
    SkinName = text(8);
    GenerateCardNames = flag(9);
    SaveRecords = flag(10);
    LineBreaksInPBP = flag(11);
    DisableSkins = flag(12);
    Randomness = number(13, 0, 20);
    KOFrequency = number(14, -20, 20);
    SubFrequency = number(15, -20, 20);
    InjuryFrequency = number(16, -20, 20);
    ShowRankingMods = flag(17);
    TrainingStatus = flag(18);
    StatsModifications = flag(19);
    CapsLock = flag(20);
    MemoryManagement = flag(21);
  } catch (...) {
    in.Rethrow();
  }
}

void TApplicationUtils::SavePreferences() const {
  TStrings lines;
  lines.reserve(kPreferenceLines);
  // The push order must match the indexes LoadPreferences and ReadSkinPreferences read; the two
  // free texts pass through SingleLine because each field must take exactly one line.
  lines.push_back(SingleLine(DefaultOrganization));
  lines.push_back(IntToStr(SimSpeed));
  lines.push_back(BoolToStr(QuickSim));
  lines.push_back(BoolToStr(OldTimeAppearance));
  lines.push_back(BoolToStr(EnableMoral));
  lines.push_back(BoolToStr(ColorComments));
  lines.push_back(BoolToStr(ShowRecordsOnPBP));
  lines.push_back(BoolToStr(StartMaximized));
  lines.push_back(SingleLine(SkinName));
  lines.push_back(BoolToStr(GenerateCardNames));
  lines.push_back(BoolToStr(SaveRecords));
  lines.push_back(BoolToStr(LineBreaksInPBP));
  lines.push_back(BoolToStr(DisableSkins));
  lines.push_back(IntToStr(Randomness));
  lines.push_back(IntToStr(KOFrequency));
  lines.push_back(IntToStr(SubFrequency));
  lines.push_back(IntToStr(InjuryFrequency));
  lines.push_back(BoolToStr(ShowRankingMods));
  lines.push_back(BoolToStr(TrainingStatus));
  lines.push_back(BoolToStr(StatsModifications));
  lines.push_back(BoolToStr(CapsLock));
  lines.push_back(BoolToStr(MemoryManagement));
  // Written to the same path PreferencesFile gives LoadPreferences.
  WriteLines(PreferencesFile(), lines);
}

TSkinPreferences ReadSkinPreferences(const std::string& utilsDir, TTraceLog* log) {
  // Starts with Found unset and no theme file; each early return hands back that state.
  TSkinPreferences skin;
  std::string path = FindDataFile(utilsDir, "Preferences.txt");
  if (!FileExists(path)) return skin;
  TStrings lines;
  // Unlike LoadPreferences, an unreadable file is treated as if it were absent.
  try {
    lines = ReadLines(path);
  } catch (const EFileError&) {
    return skin;
  }
  if (lines.size() < 13) return skin;
  skin.Found = true;
  skin.SkinName = lines[8];
  TLineReader in(lines, path);
  try {
    skin.DisableSkins = in.Bool(12);
  } catch (...) {
    in.Rethrow();
  }
  // Without a skin name there is no theme to apply, only the skins folder.
  if (skin.DisableSkins || skin.SkinName.empty()) return skin;
  // A name that IsSafeFileName rejects leaves ThemeFile empty; the reason is logged when a log is
  // given.
  if (!IsSafeFileName(skin.SkinName)) {
    if (log) log->AddLogEntry("ReadSkinPreferences", "no skin: " + FileNameProblem(skin.SkinName));
    return skin;
  }
  // The only place ThemeFile is set: the Skins folder under utilsDir, joined with the checked
  // name.
  skin.ThemeFile = JoinPath(AsFolder(utilsDir) + "Skins/", skin.SkinName);
  return skin;
}

// ---- Catalogue ----

const std::vector<TApplicationUtils::TCommentFile>& TApplicationUtils::CommentFiles() {
  using T = TApplicationUtils;
  // A function-local static, built once on the first call and shared by every instance; the member
  // pointers let one loop serve every list.
  static const std::vector<TCommentFile> kFiles = {
      {"Punch1", "Punch1.txt", &T::Punch1},
      {"Punch2", "Punch2.txt", &T::Punch2},
      {"Punch3", "Punch3.txt", &T::Punch3},
      {"Kick1", "Kick1.txt", &T::Kick1},
      {"Kick2", "Kick2.txt", &T::Kick2},
      {"Kick3", "Kick3.txt", &T::Kick3},
      {"DirtyBoxing1", "DirtyBoxing1.txt", &T::DirtyBoxing1},
      {"DirtyBoxing2", "DirtyBoxing2.txt", &T::DirtyBoxing2},
      {"DirtyBoxing3", "DirtyBoxing3.txt", &T::DirtyBoxing3},
      {"ThaiPunch1", "ThaiPunch1.txt", &T::ThaiPunch1},
      {"ThaiPunch2", "ThaiPunch2.txt", &T::ThaiPunch2},
      {"ThaiPunch3", "ThaiPunch3.txt", &T::ThaiPunch3},
      {"ThaiKnee1", "ThaiKnee1.txt", &T::ThaiKnee1},
      {"ThaiKnee2", "ThaiKnee2.txt", &T::ThaiKnee2},
      {"ThaiKnee3", "ThaiKnee3.txt", &T::ThaiKnee3},
      {"JudoTD1", "JudoTD1.txt", &T::JudoTD1},
      {"WrestlingTD1", "WrestlingTD1.txt", &T::WrestlingTD1},
      {"GrapplingPunch1", "GrapplingPunch1.txt", &T::GrapplingPunch1},
      {"GrapplingPunch2", "GrapplingPunch2.txt", &T::GrapplingPunch2},
      {"GrapplingKnee1", "GrapplingKnee1.txt", &T::GrapplingKnee1},
      {"GrapplingKnee2", "GrapplingKnee2.txt", &T::GrapplingKnee2},
      {"Clinch", "Clinch.txt", &T::Clinch},
      {"ThaiClinch", "ThaiClinch.txt", &T::ThaiClinch},
      {"DirtyClinch", "DirtyClinch.txt", &T::DirtyClinch},
      {"StandingKO", "StandingKO.txt", &T::StandingKO},
      {"Takedown1", "Takedown1.txt", &T::Takedown1},
      {"MoveForward", "MoveForward.txt", &T::MoveForward},
      {"MoveBackward", "MoveBackward.txt", &T::MoveBackward},
      {"GnP1", "GnP1.txt", &T::GnP1},
      {"GnP2", "GnP2.txt", &T::GnP2},
      {"GnP3", "GnP3.txt", &T::GnP3},
      {"FullMountSub1", "FullMountSub1.txt", &T::FullMountSub1},
      {"SideMountSub1", "SideMountSub1.txt", &T::SideMountSub1},
      {"OpenGuardSub1", "OpenGuardSub1.txt", &T::OpenGuardSub1},
      {"ClosedGuardSub1", "ClosedGuardSub1.txt", &T::ClosedGuardSub1},
      {"LockingSubmission", "LockingSubmission.txt", &T::LockingSubmission},
      {"DefInSideMountMoves", "DefInSideMountMoves.txt", &T::DefInSideMountMoves},
      {"DefInOpenGuardMoves", "DefInOpenGuardMoves.txt", &T::DefInOpenGuardMoves},
      {"DefInHalfGuardMoves", "DefInHalfGuardMoves.txt", &T::DefInHalfGuardMoves},
      {"DefInFullMountMoves", "DefInFullMountMoves.txt", &T::DefInFullMountMoves},
      {"InOpenGuardMoves", "InOpenGuardMoves.txt", &T::InOpenGuardMoves},
      {"InHalfGuardMoves", "InHalfGuardMoves.txt", &T::InHalfGuardMoves},
      {"InClosedGuardMoves", "InClosedGuardMoves.txt", &T::InClosedGuardMoves},
      {"InSideMountMoves", "InSideMountMoves.txt", &T::InSideMountMoves},
      {"InFullMountMoves", "InFullMountMoves.txt", &T::InFullMountMoves},
      {"DefInClosedGuardMoves", "DefInClosedGuardMoves.txt", &T::DefInClosedGuardMoves},
      {"Rest", "Rest.txt", &T::Rest},
      {"BreakClinch", "BreakClinch.txt", &T::BreakClinch},
      {"FaceInjuries0", "FaceInjuries0.txt", &T::FaceInjuries0},
      {"FaceInjuries1", "FaceInjuries1.txt", &T::FaceInjuries1},
      {"ArmInjuries0", "ArmInjuries0.txt", &T::ArmInjuries0},
      {"ArmInjuries1", "ArmInjuries1.txt", &T::ArmInjuries1},
      {"FaceInjuries0", "FaceInjuries0.txt", &T::FaceInjuries0},
      {"FaceInjuries1", "FaceInjuries1.txt", &T::FaceInjuries1},
      {"BodyInjuries0", "BodyInjuries0.txt", &T::BodyInjuries0},
      {"BodyInjuries1", "BodyInjuries1.txt", &T::BodyInjuries1},
      {"LegInjuries0", "LegInjuries0.txt", &T::LegInjuries0},
      {"LegInjuries1", "LegInjuries1.txt", &T::LegInjuries1},
      {"Guards", "Guards.txt", &T::Guards},
      {"Clinching", "Clinching.txt", &T::Clinching},
      {"GroundToStanding1", "GroundToStanding1.txt", &T::GroundToStanding1},
      {"StandingToGround1", "StandingToGround1.txt", &T::StandingToGround1},
      {"StandUp", "StandUp.txt", &T::StandUp},
      {"LnP", "LnP.txt", &T::LnP},
      {"StandingSub1", "StandingSub1.txt", &T::StandingSub1},
      {"Tired", "Tired.txt", &T::Tired},
      {"Exhausted", "Exhausted.txt", &T::Exhausted},
      {"GoodShape", "GoodShape.txt", &T::GoodShape},
      {"EndRound", "EndRound.txt", &T::EndRound},
      {"Misc", "Misc.txt", &T::Misc},
      {"Slam", "Slam.txt", &T::Slam},
      {"MoveToGround", "MoveToGround.txt", &T::MoveToGround},
      {"Hurt", "Hurt.txt", &T::Hurt},
      {"VeryHurt", "VeryHurt.txt", &T::VeryHurt},
      {"Healthy", "Healthy.txt", &T::Healthy},
      {"FaceCutsStoppage", "FaceCuts0.txt", &T::FaceCutsStoppage},
      {"FaceCuts0", "FaceCuts0.txt", &T::FaceCuts0},
      {"RefStandUp", "RefStandUp.txt", &T::RefStandUp},
      {"RefStandUpOneFighter", "RefStandUpOneFighter.txt", &T::RefStandUpOneFighter},
      {"Winner", "Winner.txt", &T::Winner},
      {"Draw", "Draw.txt", &T::Draw},
      {"SoccerKicks", "SoccerKicks.txt", &T::SoccerKicks},
      {"TKORefStoppage", "TKORefStoppage.txt", &T::TKORefStoppage},
      {"SubRefStoppage", "SubRefStoppage.txt", &T::SubRefStoppage},
      {"Confidence", "Confidence.txt", &T::Confidence},
      {"NoConfidence", "NoConfidence.txt", &T::NoConfidence},
      {"FirstRound", "FirstRound.txt", &T::FirstRound},
      {"RefBreakClinch", "RefBreakClinch.txt", &T::RefBreakClinch},
      {"RestInClinch", "RestInClinch.txt", &T::RestInClinch},
      {"NoAction", "NoAction.txt", &T::NoAction},
      {"StrikesFromGuard1", "StrikesFromGuard1.txt", &T::StrikesFromGuard1},
      {"StrikesFromGuard2", "StrikesFromGuard2.txt", &T::StrikesFromGuard2},
      {"Stomps", "Stomps.txt", &T::Stomps},
      {"Bleeding", "Bleeding.txt", &T::Bleeding},
      {"DoctorCheckCuts", "DoctorCheckCuts.txt", &T::DoctorCheckCuts},
      {"DoctorStoppageCuts", "DoctorStoppageCuts.txt", &T::DoctorStoppageCuts},
      {"DoctorAllowCuts", "DoctorAllowCuts.txt", &T::DoctorAllowCuts},
      {"GroundKO", "GroundKO.txt", &T::GroundKO},
      {"AllowStandUp", "AllowStandUp.txt", &T::AllowStandUp},
      {"RearSub1", "RearSub1.txt", &T::RearSub1},
      {"RoundWinner", "RoundWinner.txt", &T::RoundWinner},
      {"RoundEven", "RoundEven.txt", &T::RoundEven},
      {"Cutman", "Cutman.txt", &T::Cutman},
      {"TitleFight", "TitleFight.txt", &T::TitleFight},
      {"CrowdSlightlyBoo", "CrowdSlightlyBoo.txt", &T::CrowdSlightlyBoo},
      {"CrowdBoo", "CrowdBoo.txt", &T::CrowdBoo},
      {"PunchExchange", "PunchExchange.txt", &T::PunchExchange},
      {"DangerousStriker", "DangerousStriker.txt", &T::DangerousStriker},
      {"DangerousGnP", "DangerousGnP.txt", &T::DangerousGnP},
      {"DangerousSub", "DangerousSub.txt", &T::DangerousSub},
      {"DangerousClinch", "DangerousClinch.txt", &T::DangerousClinch},
      {"FancyPunch1", "FancyPunch1.txt", &T::FancyPunch1},
      {"FancyKicks1", "FancyKicks1.txt", &T::FancyKicks1},
      {"TowelThrow", "TowelThrow.txt", &T::TowelThrow},
      {"Staggered", "Staggered.txt", &T::Staggered},
      {"GroinKnee", "GroinKnee.txt", &T::GroinKnee},
      {"RefAware", "RefAware.txt", &T::RefAware},
      {"RefNotAware", "RefNotAware.txt", &T::RefNotAware},
      {"RefYellowCard", "RefYellowCard.txt", &T::RefYellowCard},
      {"RefDiscountsOnePoint", "RefDiscountsOnePoint.txt", &T::RefDiscountsOnePoint},
      {"RefGivesTimeToRecover", "RefGivesTimeToRecover.txt", &T::RefGivesTimeToRecover},
      {"StandingEyePoke", "StandingEyePoke.txt", &T::StandingEyePoke},
      {"GroundEyePoke", "GroundEyePoke.txt", &T::GroundEyePoke},
      {"Supplex1", "Supplex1.txt", &T::Supplex1},
      {"Headbutt", "Headbutt.txt", &T::Headbutt},
      {"Counter", "Counter.txt", &T::Counter},
      {"OneStandUp", "OneStandUp.txt", &T::OneStandUp},
      {"BothStandUp", "BothStandUp.txt", &T::BothStandUp},
      {"SlamOut", "SlamOut.txt", &T::SlamOut},
      {"PullGuard1", "PullGuard1.txt", &T::PullGuard1},
      {"GnPElbows1", "GnPElbows1.txt", &T::GnPElbows1},
      {"GnPElbows2", "GnPElbows2.txt", &T::GnPElbows2},
      {"GnPElbows3", "GnPElbows3.txt", &T::GnPElbows3},
      {"FightOneSided", "OneSided.txt", &T::FightOneSided},
      {"EvenMatch", "EvenMatch.txt", &T::EvenMatch},
      {"Odds1", "Odds1.txt", &T::Odds1},
      {"Odds2", "Odds2.txt", &T::Odds2},
      {"InRearMountMoves", "InRearMountMoves.txt", &T::InRearMountMoves},
      {"InRearMountOneHookMoves", "InRearMountOneHookMoves.txt", &T::InRearMountOneHookMoves},
      {"InRearMountTwoHooksMoves", "InRearMountTwoHooksMoves.txt", &T::InRearMountTwoHooksMoves},
      {"DefInRearMountMoves", "DefInRearMountMoves.txt", &T::DefInRearMountMoves},
      {"DefInRearMountOneHookMoves", "DefInRearMountOneHookMoves.txt",
       &T::DefInRearMountOneHookMoves},
      {"DefInRearMountTwoHooksMoves", "DefInRearMountTwoHooksMoves.txt",
       &T::DefInRearMountTwoHooksMoves},
      {"CapitalizeGround", "CapitalizeGround.txt", &T::CapitalizeGround},
      {"CapitalizeStanding", "CapitalizeStanding.txt", &T::CapitalizeStanding},
      {"FancyFullMountSub1", "FancyFullMountSub1.txt", &T::FancyFullMountSub1},
      {"FancySideMountSub1", "FancySideMountSub1.txt", &T::FancySideMountSub1},
      {"FancyStandingSub1", "FancyStandingSub1.txt", &T::FancyStandingSub1},
      {"FancyClosedGuardSub1", "FancyClosedGuardSub1.txt", &T::FancyClosedGuardSub1},
      {"RestOnGround", "RestOnGround.txt", &T::RestOnGround},
      {"FightAwful", "FightAwful.txt", &T::FightAwful},
      {"FightBad", "FightBad.txt", &T::FightBad},
      {"FightAverage", "FightAverage.txt", &T::FightAverage},
      {"FightGreat", "FightGreat.txt", &T::FightGreat},
      {"FightAwesome", "FightAwesome.txt", &T::FightAwesome},
      {"BadFighter", "BadFighter.txt", &T::BadFighter},
      {"AverageFighter", "AverageFighter.txt", &T::AverageFighter},
      {"GreatFighter", "GreatFighter.txt", &T::GreatFighter},
      {"FavouriteFighter", "FavouriteFighter.txt", &T::FavouriteFighter},
      {"Upset", "Upset.txt", &T::Upset},
      {"RefRestartCenter", "RefRestartCenter.txt", &T::RefRestartCenter},
      {"KneesOnGroundSide", "KneesOnGroundSide.txt", &T::KneesOnGroundSide},
      {"KneesOnGroundHead", "KneesOnGroundHead.txt", &T::KneesOnGroundHead},
      // The words of the moves of StandUp, LnP and StrikesFromGuard1/2 for another position,
      // line for line.
      {"StandUpFromTop", "StandUpFromTop.txt", &T::StandUpFromTop},
      {"LnPFromBottom", "LnPFromBottom.txt", &T::LnPFromBottom},
      {"StrikesFromBackTaken1", "StrikesFromBackTaken1.txt", &T::StrikesFromBackTaken1},
      {"StrikesFromBackTaken2", "StrikesFromBackTaken2.txt", &T::StrikesFromBackTaken2},
      {"FightOneSided", "FightOneSided.txt", &T::FightOneSided},
  };
  return kFiles;
}

TStrings* TApplicationUtils::CommentList(std::string_view listName) {
  // Linear search that returns the first entry whose list name matches. An unknown name returns
  // nullptr, which callers must check.
  for (const TCommentFile& entry : CommentFiles())
    if (listName == entry.List) return &(this->*entry.Field);
  return nullptr;
}

const TStrings* TApplicationUtils::CommentList(std::string_view listName) const {
  // Reuses the non-const search and hands the pointer back as const, so nothing is written through
  // it.
  return const_cast<TApplicationUtils*>(this)->CommentList(listName);
}

const std::string& TApplicationUtils::MiscLine(int i) const {
  return LineAt(Misc, i);
}

void TApplicationUtils::LoadComments() {
  // Every file stands alone: one missing file must not silently empty the lists after it, and a
  // list whose file cannot be read keeps what it held, so a reload never loses loaded lines.
  for (const TCommentFile& entry : CommentFiles()) {
    try {
      this->*entry.Field = ReadLines(FindDataFile(CommentsDir, entry.File));
    } catch (const EZvkError& e) {
      if (Log) Log->AddLogEntry("LoadComments", e.what());
    }
  }
}

void TApplicationUtils::LoadWeightClasses() {
  // Not caught: when Init loads data, an unreadable Weight.txt throws out of Init after the
  // comments are already loaded.
  WeightClasses = ReadLines(FindDataFile(UtilsDir, "Weight.txt"));
}

}  // namespace zvk
