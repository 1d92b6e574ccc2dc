// The service object the simulator and the organization editor keep for their lifetime: the
// folder tree of the data root, the preferences, the comment-template catalogue with Misc.txt and
// the weight-class names, the dice the engine rolls, and small shared helpers (percentages,
// grades, star pictures, listings).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "NamedLines.h"
#include "SplitStrings.h"

namespace zvk {

class TTraceLog;

// Colours are $BBGGRR values (blue, green and red bytes from the left); ui/ converts them.
constexpr int kGradeRed = 0x0000FF;
constexpr int kGradeOrange = 0x0080FF;
constexpr int kGradeGreen = 0x008000;
constexpr int kGradeLightGreen = 0x00FF00;

// The two lines of Preferences.txt the editors read for their skin.
struct TSkinPreferences {
  bool Found = false;         // the file exists and holds at least 13 lines
  std::string SkinName;       // line 8
  bool DisableSkins = false;  // line 12
  std::string ThemeFile;      // utils folder + "Skins/" + SkinName; empty when skins are off
                              // or no skin is named
};

// Reads the skin lines of utilsDir's Preferences.txt. A missing file or one of fewer than 13 lines
// gives Found = false and no theme; a malformed line 12 raises the conversion error. A skin name
// that cannot be a file name (it would reach outside the skins folder) gives no theme and a trace
// line to log, if given.
TSkinPreferences ReadSkinPreferences(const std::string& utilsDir, TTraceLog* log = nullptr);

class TApplicationUtils {
 public:
  // One entry of the comment-template catalogue: the list, its file in the comment folder, and
  // the field it fills.
  struct TCommentFile {
    const char* List;
    const char* File;
    TStrings TApplicationUtils::*Field;
  };

  // Resolves the folders from the running program's folder and loads the catalogue and
  // Weight.txt. A missing Weight.txt raises EFileError naming the file.
  explicit TApplicationUtils(TTraceLog* log = nullptr);
  // The same from a given program folder (a fixture root's program folder in tests). With
  // loadData false nothing is read: the folders and the preference defaults are set and every
  // list is empty, so the caller can load the catalogue and the weight classes under its own
  // error handling.
  explicit TApplicationUtils(const std::string& appPath, TTraceLog* log = nullptr,
                             bool loadData = true);

  // Language, preference defaults, folders, empty lists, then (with loadData) LoadComments and
  // LoadWeightClasses.
  void Init(const std::string& appPath, bool loadData = true);

  // Folders, each ending in '/'. The ".." stays in them, as the programs' folders lie one level
  // below the data root.
  std::string AppPath, FightersDir, UtilsDir, RecordsDir, PicsDir, CustomDir, CommentsDir, LogDir,
      ImagesDir, RefereesDir, OrganizationsDir, EventsDir;
  std::string Language;

  // Where trace lines of the catalogue go (not owned; may be null).
  TTraceLog* Log = nullptr;

  // ---- Dice, on the one random source (zvk::Random) ----
  static int DieRoll();                      // 1..10
  int RandomnessRoll() const;                // 1..20 + Randomness
  int KOChance() const;                      // KOFrequency + 40
  int SubChance() const;                     // SubFrequency + 22
  int InjuryChance() const;                  // InjuryFrequency + 22
  static int BellRandom(int n);              // mean of five Random(n), 0 when n < 0
  static int BellRandomReal(double x);       // the same with Random(Round(x))
  static int UpperHalfRandom(int n);         // n div 2 + Random(n div 2) + 1, 0 when n < 0
  static int UpperHalfRandomReal(double x);  // the same keeping x's fraction, rounded

  // ---- Arithmetic and texts ----
  static int IntPercent(int total, int part);       // Round(part*100/total), 0 when total <= 0
  static int Percent(double total, double part);    // the same for reals
  static int Clamp(int value, int max, int min);    // max is tested first
  static std::string YesNo(bool flag);              // "Yes" / "No"
  const std::string& WeightClassName(int i) const;  // line i of WeightClasses, or EListError
  static std::string GradeLetter(int v);            // "D" .. "A+", "D-" outside 0..999
  static int GradeColor(std::string_view grade);    // $BBGGRR, exact case-sensitive match
  // Full path of the star picture for value on a scale (value limited to the scale first). Part
  // of the utilities' interface; no program calls it (the card details take StarPictureFile's
  // names from CardFigures and find them in ImagesDir).
  std::string StarPicture(double scale, double value) const;
  static std::string StarPictureFile(double scale, double value);  // the file name alone

  // ---- Listings: regular files matched by extension without case, sorted without case ----
  static TStrings ListTxtFiles(const std::string& folder);  // full paths
  static TStrings ListTxtNames(const std::string& folder);  // names with extension
  // Names with extension of the files of one extension ("" for every file). Part of the
  // utilities' interface; no program calls it (the programs list through the calls above and
  // SkinNames).
  static TStrings ListFiles(const std::string& folder, std::string_view ext);
  TStrings SkinNames() const;  // the skin files (.qss) of UtilsDir + "Skins/"
  // Deletes every file ListFiles(folder, ext) lists; failures are ignored.
  static void DeleteFiles(std::string_view ext, const std::string& folder);
  static std::string NameWithoutExt(std::string_view path);

  // ---- Preferences.txt (22 lines in UtilsDir) ----
  std::string PreferencesFile() const;
  // Reads the 22 lines when the file exists; a short file raises EListError and a malformed line
  // EConvertError, the lines before it having been taken over. Values outside their ranges are
  // clamped so that no chance computation can reach a zero divisor.
  void LoadPreferences();
  // Writes the 22 lines, replacing the file; EFileError when the save fails.
  void SavePreferences() const;
  void SetPreferenceDefaults();

  std::string DefaultOrganization;
  int SimSpeed = 0;  // 0..7
  bool QuickSim = false;
  bool OldTimeAppearance = false;
  bool EnableMoral = true;
  bool ColorComments = true;
  bool ShowRecordsOnPBP = false;
  bool StartMaximized = false;
  std::string SkinName;
  bool GenerateCardNames = false;
  bool SaveRecords = false;
  bool LineBreaksInPBP = false;
  bool DisableSkins = false;
  int Randomness = 0;       // 0..20
  int KOFrequency = 0;      // -20..20
  int SubFrequency = 0;     // -20..20
  int InjuryFrequency = 0;  // -20..20
  // The three frequencies are added to the divisors of the knockout, submission and injury
  // checks (KOChance, SubChance, InjuryChance), so a lower value gives more of what each names.
  // The Configuration page's end labelled "High" stores FrequencyHigh and its "Low" end
  // FrequencyLow; Preferences.txt keeps the value itself.
  static constexpr int FrequencyHigh = -20;
  static constexpr int FrequencyLow = 20;
  bool ShowRankingMods = false;
  bool TrainingStatus = false;
  bool StatsModifications = false;
  bool CapsLock = false;
  bool MemoryManagement = false;

  // ---- Comment-template catalogue, Misc.txt and Weight.txt ----
  // Fills every catalogue list in load order from CommentsDir. Each file loads on its own: one
  // that cannot be read leaves its list as it was and writes a trace line naming the file.
  void LoadComments();
  // Fills WeightClasses from UtilsDir + "Weight.txt"; EFileError naming the file when missing.
  void LoadWeightClasses();

  // The 168 loads in their order (FaceCuts0.txt feeds FaceCutsStoppage and FaceCuts0;
  // FaceInjuries0/1 load twice; FightOneSided loads OneSided.txt, later FightOneSided.txt).
  static const std::vector<TCommentFile>& CommentFiles();
  // A catalogue list by its name, or nullptr.
  TStrings* CommentList(std::string_view listName);
  const TStrings* CommentList(std::string_view listName) const;
  // Line i of Misc (counted from 0); EListError outside the list.
  const std::string& MiscLine(int i) const;

  TStrings WeightClasses;

  TStrings Punch1, Punch2, Punch3, Kick1, Kick2, Kick3, DirtyBoxing1, DirtyBoxing2, DirtyBoxing3,
      ThaiPunch1, ThaiPunch2, ThaiPunch3, ThaiKnee1, ThaiKnee2, ThaiKnee3, JudoTD1, WrestlingTD1,
      GrapplingPunch1, GrapplingPunch2, GrapplingKnee1, GrapplingKnee2, Clinch, ThaiClinch,
      DirtyClinch, StandingKO, Takedown1, MoveForward, MoveBackward, GnP1, GnP2, GnP3,
      FullMountSub1, SideMountSub1, OpenGuardSub1, ClosedGuardSub1, LockingSubmission,
      DefInSideMountMoves, DefInOpenGuardMoves, DefInHalfGuardMoves, DefInFullMountMoves,
      InOpenGuardMoves, InHalfGuardMoves, InClosedGuardMoves, InSideMountMoves, InFullMountMoves,
      DefInClosedGuardMoves, Rest, BreakClinch, FaceInjuries0, FaceInjuries1, ArmInjuries0,
      ArmInjuries1, BodyInjuries0, BodyInjuries1, LegInjuries0, LegInjuries1, Guards, Clinching,
      GroundToStanding1, StandingToGround1, StandUp, LnP, StandingSub1, Tired, Exhausted, GoodShape,
      EndRound, Misc, Slam, MoveToGround, Hurt, VeryHurt, Healthy, FaceCutsStoppage, FaceCuts0,
      RefStandUp, RefStandUpOneFighter, Winner, Draw, SoccerKicks, TKORefStoppage, SubRefStoppage,
      Confidence, NoConfidence, FirstRound, RefBreakClinch, RestInClinch, NoAction,
      StrikesFromGuard1, StrikesFromGuard2, Stomps, Bleeding, DoctorCheckCuts, DoctorStoppageCuts,
      DoctorAllowCuts, GroundKO, AllowStandUp, RearSub1, RoundWinner, RoundEven, Cutman, TitleFight,
      CrowdSlightlyBoo, CrowdBoo, PunchExchange, DangerousStriker, DangerousGnP, DangerousSub,
      DangerousClinch, FancyPunch1, FancyKicks1, TowelThrow, Staggered, GroinKnee, RefAware,
      RefNotAware, RefYellowCard, RefDiscountsOnePoint, RefGivesTimeToRecover, StandingEyePoke,
      GroundEyePoke, Supplex1, Headbutt, Counter, OneStandUp, BothStandUp, SlamOut, PullGuard1,
      GnPElbows1, GnPElbows2, GnPElbows3, FightOneSided, EvenMatch, Odds1, Odds2, InRearMountMoves,
      InRearMountOneHookMoves, InRearMountTwoHooksMoves, DefInRearMountMoves,
      DefInRearMountOneHookMoves, DefInRearMountTwoHooksMoves, CapitalizeGround, CapitalizeStanding,
      FancyFullMountSub1, FancySideMountSub1, FancyStandingSub1, FancyClosedGuardSub1, RestOnGround,
      FightAwful, FightBad, FightAverage, FightGreat, FightAwesome, BadFighter, AverageFighter,
      GreatFighter, FavouriteFighter, Upset, RefRestartCenter, KneesOnGroundSide, KneesOnGroundHead,
      StandUpFromTop, LnPFromBottom, StrikesFromBackTaken1, StrikesFromBackTaken2;
};

}  // namespace zvk
