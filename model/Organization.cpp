#include "Organization.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "Errors.h"
#include "FolderLock.h"
#include "LineReader.h"
#include "Numbers.h"
#include "Paths.h"
#include "RandomSource.h"
#include "TextFile.h"
#include "TextUtils.h"
#include "TraceLog.h"

namespace zvk {

namespace {

const char* const kRosterSuffixes[kWeightClassCount] = {"BW", "FW",  "LW", "WW",
                                                        "MW", "LHW", "HW", "SHW"};
constexpr int kOrganizationFileLines = 39;
constexpr int kHypeLine = 21;
constexpr size_t kChampionsLines = 9;

// How long each file of a set can be. The organization file's lines after the 39th are never
// read. A roster names at most the fighters of a class, yet a stale list may name millions that
// no longer have a file; the bound on its lines keeps a file of empty lines from becoming tens of
// millions of strings.
constexpr TFileKind kOrganizationFileKind{"organization file", size_t{1} << 20, kAllLines,
                                          kOrganizationFileLines};
constexpr TFileKind kRosterKind{"roster", kMaxTextFileBytes, size_t{1} << 22};
constexpr TFileKind kRefereeListKind{"referee list", size_t{16} << 20, size_t{1} << 20};
constexpr TFileKind kChampionsKind{"champions list", size_t{1} << 20, size_t{1} << 16};
constexpr TFileKind kRecordsKind{"records file", size_t{1} << 20, size_t{1} << 16};

const char* const kFightersFolder = "Fighters";
const char* const kRefListFolder = "RefList";
const char* const kChampionsFolder = "Champions";
const char* const kRecordsFolder = "Records";

// The organization file's lines are read in order, so a failure leaves the earlier fields set.
std::string SubFolder(const std::string& folder, const char* name) {
  return AsFolder(JoinPath(folder, name));
}

// The region texts share one walk over regions 1..6: the first region that beats the running
// value strictly is kept, so the first of equal regions wins.
std::string RegionText(const TRegionValues& hype, double start, bool best) {
  static const char* const kNames[] = {"",       "North America (", "South America (", "Europe (",
                                       "Asia (", "Japan (",         "Australia ("};
  double value = start;
  int chosen = 0;
  for (int r = 1; r <= 6; ++r) {
    if (best ? hype[r] > value : hype[r] < value) {
      value = hype[r];
      chosen = r;
    }
  }
  std::string name = chosen == 0 ? "Various places (" : kNames[chosen];
  return name + FormatFloat("0.00", value) + "%)";
}

// The lines of a file of the set, its bytes kept in read as the base of a later save. A missing
// file raises the open error.
TStrings ReadKept(const std::string& path, const TFileKind& kind, TReadBases& read) {
  TStrings lines;
  std::string bytes;
  if (!ReadLinesIfPresent(path, lines, kind, bytes)) return ReadLines(path, kind);
  read.push_back({path, true, std::move(bytes)});
  return lines;
}

void CheckSaveName(const std::string& name, const std::string& fileName, const char* what) {
  std::string problem = FileNameProblem(name, fileName);
  if (!problem.empty())
    throw EFileError("The organization cannot be saved: its " + std::string(what) +
                     " is not a valid file name. " + problem);
}

}  // namespace

TOrganization::TOrganization() : Records(rsRecordCount) {
  for (int r = 1; r <= 6; ++r)
    RegionHype[r] = 50.0;
}

std::string TOrganization::OrganizationFileName(const std::string& base) {
  return base + ".txt";
}

std::string TOrganization::RosterFileName(const std::string& base, int weightClass) {
  if (weightClass < 0 || weightClass >= kWeightClassCount) throw EListError(weightClass);
  return base + " " + kRosterSuffixes[weightClass] + ".txt";
}

std::string TOrganization::RefereeListFileName(const std::string& base) {
  return base + " Ref.txt";
}

std::string TOrganization::ChampionsFileName(const std::string& base) {
  return base + " Champions.txt";
}

std::string TOrganization::KBChampionsFileName(const std::string& base) {
  return base + " KBChampions.txt";
}

std::string TOrganization::RecordsFileName(const std::string& acronym) {
  return "Records " + acronym + ".txt";
}

TStrings TOrganization::NewChampionsList() {
  return TStrings(kChampionsLines);
}

TStrings TOrganization::ToLines() const {
  TStrings lines;
  lines.reserve(kOrganizationFileLines);
  auto text = [&](const std::string& s) { lines.push_back(SingleLine(s)); };
  auto boolean = [&](bool b) { lines.push_back(BoolToStr(b)); };
  auto integer = [&](int i) { lines.push_back(IntToStr(i)); };
  text(Name);                         // 0
  text(Acronym);                      // 1
  boolean(Ring);                      // 2
  boolean(KneesAllowed);              // 3
  boolean(ElbowsAllowed);             // 4
  boolean(StompsAllowed);             // 5
  boolean(SoccerKicksAllowed);        // 6
  boolean(GiAllowed);                 // 7
  integer(MinsFirstRound);            // 8
  integer(MinsRounds);                // 9
  integer(Rounds);                    // 10
  boolean(NoTimeLimits);              // 11
  integer(ExtraRounds);               // 12
  integer(JudgingSystem);             // 13
  integer(StrikingImportance);        // 14
  integer(GroundImportance);          // 15
  integer(TechniqueImportance);       // 16
  integer(AggressivenessImportance);  // 17
  boolean(YellowCards);               // 18
  boolean(CrowdBoo);                  // 19
  boolean(DoctorsCheckCuts);          // 20
  std::string hype;                   // 21
  for (int r = kFirstRegion; r <= kLastRegion; ++r)
    hype += FormatFloat("0.00", RegionHype[r]) + ";";
  lines.push_back(hype);
  boolean(PromotesMMA);         // 22
  boolean(PromotesKickboxing);  // 23
  for (bool flag : ReservedFlags)
    boolean(flag);              // 24..26
  boolean(KBElbowsAllowed);     // 27
  boolean(KBKneesAllowed);      // 28
  boolean(KBTakedownsAllowed);  // 29
  integer(KBMinsRound1);        // 30
  integer(KBMinsNextRounds);    // 31
  integer(KBRounds);            // 32
  boolean(KBNoTimeLimits);      // 33
  integer(KBTitleBoutRounds);   // 34
  text(Headquarters);           // 35
  text(Chairman);               // 36
  text(President);              // 37
  integer(Budget);              // 38
  return lines;
}

void TOrganization::Load(const std::string& folder, const std::string& base, TTraceLog* log,
                         TStrings* unreadRosters) {
  // Never half of one program's save and half of another's.
  const TFolderLock lock(folder, TFolderLock::Shared);
  AsRead.clear();
  const std::string file = FindNamedFile(folder, OrganizationFileName(base));
  const TStrings lines = ReadKept(file, kOrganizationFileKind, AsRead);
  TLineReader in(lines, file);
  try {
    Name = in.Text(0);
    Acronym = in.Text(1);
    Ring = in.Bool(2);
    KneesAllowed = in.Bool(3);
    ElbowsAllowed = in.Bool(4);
    StompsAllowed = in.Bool(5);
    SoccerKicksAllowed = in.Bool(6);
    GiAllowed = in.Bool(7);
    MinsFirstRound = in.Int(8);
    MinsRounds = in.Int(9);
    Rounds = in.Int(10);
    NoTimeLimits = in.Bool(11);
    ExtraRounds = in.Int(12);
    JudgingSystem = in.Int(13);
    StrikingImportance = in.Int(14);
    GroundImportance = in.Int(15);
    TechniqueImportance = in.Int(16);
    AggressivenessImportance = in.Int(17);
    YellowCards = in.Bool(18);
    CrowdBoo = in.Bool(19);
    DoctorsCheckCuts = in.Bool(20);
    TStrings hype;
    SplitString(in.Text(kHypeLine), ';', hype);
    for (int r = kFirstRegion; r <= kLastRegion; ++r)
      RegionHype[r] = StrToFloat(LineAt(hype, r - kFirstRegion));
    PromotesMMA = in.Bool(22);
    PromotesKickboxing = in.Bool(23);
    for (int k = 0; k < 3; ++k)
      ReservedFlags[k] = in.Bool(24 + k);
    KBElbowsAllowed = in.Bool(27);
    KBKneesAllowed = in.Bool(28);
    KBTakedownsAllowed = in.Bool(29);
    KBMinsRound1 = in.Int(30);
    KBMinsNextRounds = in.Int(31);
    KBRounds = in.Int(32);
    KBNoTimeLimits = in.Bool(33);
    KBTitleBoutRounds = in.Int(34);
    Headquarters = in.Text(35);
    Chairman = in.Text(36);
    President = in.Text(37);
    Budget = in.Int(38);
  } catch (...) {
    in.Rethrow();
  }

  const std::string fighters = SubFolder(folder, kFightersFolder);
  RosterUnread = {};
  for (int k = 0; k < kWeightClassCount; ++k) {
    const std::string path = FindNamedFile(fighters, RosterFileName(base, k));
    if (!unreadRosters) {
      Rosters[k] = ReadKept(path, kRosterKind, AsRead);
      continue;
    }
    try {
      Rosters[k] = ReadKept(path, kRosterKind, AsRead);
    } catch (const EFileError&) {
      Rosters[k].clear();
      RosterUnread[k] = true;
      unreadRosters->push_back(path);
    }
  }
  Referees = ReadKept(FindNamedFile(SubFolder(folder, kRefListFolder), RefereeListFileName(base)),
                      kRefereeListKind, AsRead);
  const std::string champions = SubFolder(folder, kChampionsFolder);
  Champions = ReadKept(FindNamedFile(champions, ChampionsFileName(base)), kChampionsKind, AsRead);
  KBChampions =
      ReadKept(FindNamedFile(champions, KBChampionsFileName(base)), kChampionsKind, AsRead);

  LoadRecords(SubFolder(folder, kRecordsFolder), log);
}

void TOrganization::Save(const std::string& folder, const std::string& base) {
  std::vector<TFileContents> files = FileSet(folder, base);
  // A short list would leave the later weight classes without a line; the set holds it padded
  // with vacant titles, and so does the organization from now on.
  for (TStrings* list : {&Champions, &KBChampions})
    if (list->size() < kChampionsLines - 1) list->resize(kChampionsLines);
  // Another program saving the same set at the same moment would otherwise leave files of both.
  const TFolderLock lock(folder);
  WriteFileSet(files, folder);
}

namespace {

// The organization file's fields as the organization editor shows them; a reputation value by its
// region.
std::string OrganizationFieldName(size_t line, size_t value) {
  static const char* const kFields[kOrganizationFileLines] = {
      "Name",
      "Acronym",
      "Ring",
      "Knees to grounded opponent allowed",
      "Elbows on the ground allowed",
      "Stomps to grounded opponent allowed",
      "Soccer kicks allowed",
      "Gi allowed",
      "MMA rounds: mins first round",
      "MMA rounds: mins next rounds",
      "MMA rounds: number of rounds",
      "MMA rounds: no time limits",
      "MMA rounds: title bout extra rounds",
      "Judging system",
      "Judging criteria: striking",
      "Judging criteria: ground",
      "Judging criteria: technique",
      "Judging criteria: aggressiveness",
      "Use Yellow Cards",
      "Crowd boos",
      "Doctors check cuts/injuries",
      "Organization Reputation",
      "Promotes Mixed Martial Arts",
      "Promotes Kickboxing",
      "Reserved flag 1",
      "Reserved flag 2",
      "Reserved flag 3",
      "Kickboxing: elbows allowed",
      "Kickboxing: knees from the clinch allowed",
      "Kickboxing: throws/takedowns allowed",
      "Kickboxing rounds: mins first round",
      "Kickboxing rounds: mins next rounds",
      "Kickboxing rounds: number of rounds",
      "Kickboxing rounds: no time limits",
      "Kickboxing rounds: title bout extra rounds",
      "Headquarters",
      "Chairman",
      "President",
      "Budget"};
  static const char* const kRegions[] = {"North America", "South America", "Europe",
                                         "Asia",          "Japan",         "Australia"};
  if (line >= static_cast<size_t>(kOrganizationFileLines)) return {};
  if (value == kWholeLine) return kFields[line];
  if (line != static_cast<size_t>(kHypeLine)) return {};
  if (value < std::size(kRegions)) return kRegions[value];
  return "region " + std::to_string(value + kFirstRegion);
}

}  // namespace

TSharedSaveResult TOrganization::SaveShared(const std::string& folder, const std::string& base,
                                            const TConflictResolver& ask) {
  std::vector<TSharedFile> files;
  const std::string organizationFile = JoinPath(folder, FileNameOf(OrganizationFileName(base)));
  VisitFileSet(folder, base, [&](const std::string& path, TMergeRule rule, const TStrings& lines) {
    files.push_back({path, rule, JoinSingleLines(lines), FindBase(AsRead, path)});
    if (path == organizationFile) {
      // Its reputation line holds a value per region, which the simulator and the editor change
      // apart: merged value by value.
      files.back().ValueLines = {static_cast<size_t>(kHypeLine)};
      files.back().Names = OrganizationFieldName;
    }
  });
  TSharedSaveResult result = zvk::SaveShared(folder, std::move(files), ask);
  if (!result.Saved) return result;
  for (TStrings* list : {&Champions, &KBChampions})
    if (list->size() < kChampionsLines - 1) list->resize(kChampionsLines);
  AsRead = result.Written;
  if (result.Merged) {
    // The other program's lines are on the disk now: a later save must not take them for this
    // program's own changes back to what it held.
    try {
      TOrganization written;
      written.Load(folder, base);
      *this = std::move(written);
    } catch (const std::exception&) {
      // The set was written; what cannot be read back stays as this program held it.
    }
  }
  return result;
}

std::vector<TFileContents> TOrganization::FileSet(const std::string& folder,
                                                  const std::string& base) const {
  // One set: a failure while writing any of its files leaves the old set whole.
  std::vector<TFileContents> files;
  files.reserve(kWeightClassCount + 5);
  VisitFileSet(folder, base, [&files](const std::string& path, TMergeRule, const TStrings& lines) {
    files.push_back({path, JoinSingleLines(lines)});
  });
  return files;
}

void TOrganization::VisitFileSet(const std::string& folder, const std::string& base,
                                 const TFileVisitor& visit) const {
  // The longest file names of the set: each must leave room for its temporary file.
  CheckSaveName(base, KBChampionsFileName(base), "short name");
  CheckSaveName(Acronym, RecordsFileName(Acronym), "acronym");

  const auto padded = [](TStrings list) {
    if (list.size() < kChampionsLines - 1) list.resize(kChampionsLines);
    return list;
  };
  // Line i of the organization file, the champions lists and the records file is field i; the
  // rosters and the referee list are lists of names.
  visit(JoinPath(folder, FileNameOf(OrganizationFileName(base))), TMergeRule::Fields, ToLines());
  const std::string fighters = SubFolder(folder, kFightersFolder);
  for (int k = 0; k < kWeightClassCount; ++k)
    if (!RosterUnread[k])
      visit(JoinPath(fighters, FileNameOf(RosterFileName(base, k))), TMergeRule::Records,
            Rosters[k]);
  visit(JoinPath(SubFolder(folder, kRefListFolder), FileNameOf(RefereeListFileName(base))),
        TMergeRule::Records, Referees);
  const std::string champions = SubFolder(folder, kChampionsFolder);
  visit(JoinPath(champions, FileNameOf(ChampionsFileName(base))), TMergeRule::Fields,
        padded(Champions));
  visit(JoinPath(champions, FileNameOf(KBChampionsFileName(base))), TMergeRule::Fields,
        padded(KBChampions));
  visit(JoinPath(SubFolder(folder, kRecordsFolder), FileNameOf(RecordsFileName(Acronym))),
        TMergeRule::Fields, RecordLines());
}

void TOrganization::LoadRecords(const std::string& recordsFolder, TTraceLog* log) {
  // The acronym comes from the organization file: one that cannot be a file name would look the
  // records up outside the records folder. It has no records file, as a missing one.
  if (!IsSafeFileName(Acronym)) {
    if (log) log->AddLogEntry("LoadRecords", "no records file: " + FileNameProblem(Acronym));
    return;
  }
  const std::string path = FindNamedFile(recordsFolder, RecordsFileName(Acronym));
  std::erase_if(AsRead, [&path](const TReadBase& read) { return read.Path == path; });
  TStrings lines;
  std::string bytes;
  if (!ReadLinesIfPresent(path, lines, kRecordsKind, bytes)) {
    // Missing as read: one another program writes meanwhile is its, not this program's to replace.
    AsRead.push_back({path, false, {}});
    return;
  }
  AsRead.push_back({path, true, std::move(bytes)});
  std::vector<TOrganizationRecord> records;
  records.reserve(std::max<size_t>(lines.size(), rsRecordCount));
  for (size_t i = 0; i < lines.size(); ++i) {
    try {
      records.push_back(ParseRecord(lines[i]));
    } catch (...) {
      RethrowInFile(path, static_cast<long long>(i) + 1);
    }
  }
  // The engine and the views address the six slots directly.
  if (records.size() < rsRecordCount) records.resize(rsRecordCount);
  Records = std::move(records);
}

TStrings TOrganization::RecordLines() const {
  TStrings lines;
  lines.reserve(Records.size());
  for (const TOrganizationRecord& record : Records)
    lines.push_back(RecordToLine(record));
  return lines;
}

void TOrganization::SaveRecords(const std::string& recordsFolder) const {
  CheckSaveName(Acronym, RecordsFileName(Acronym), "acronym");
  WriteLines(JoinPath(recordsFolder, FileNameOf(RecordsFileName(Acronym))), RecordLines());
}

TOrganizationRecord TOrganization::ParseRecord(const std::string& line) {
  TStrings items;
  SplitString(line, ';', items);
  TOrganizationRecord record;
  record.Holder = LineAt(items, 0);
  record.Opponent = LineAt(items, 1);
  record.Event = LineAt(items, 2);
  record.Venue = LineAt(items, 3);
  record.Value = StrToFloat(LineAt(items, 4));
  record.Time = StrToInt(LineAt(items, 5));
  return record;
}

std::string TOrganization::RecordToLine(const TOrganizationRecord& record) {
  return RecordField(record.Holder) + ";" + RecordField(record.Opponent) + ";" +
         RecordField(record.Event) + ";" + RecordField(record.Venue) + ";" +
         FormatFloat("0.00", record.Value) + ";" + IntToStr(record.Time);
}

std::string TOrganization::ChampionOf(int weightClass) const {
  const std::string& name = LineAt(Champions, weightClass);
  return name.empty() ? "Vacant" : name;
}

bool TOrganization::IsChampion(const std::string& fighterName) const {
  // A vacant title is an empty line, and nobody is champion of it.
  if (fighterName.empty()) return false;
  return std::find(Champions.begin(), Champions.end(), fighterName) != Champions.end();
}

int TOrganization::FighterCount() const {
  size_t count = 0;
  for (const TStrings& roster : Rosters)
    count += roster.size();
  return static_cast<int>(count);
}

std::string TOrganization::RandomReferee() const {
  if (Referees.empty()) return "Unknown Ref";
  return Referees[Random(static_cast<int>(Referees.size()))];
}

double TOrganization::Hype() const {
  double sum = 0.0;
  for (int r = kFirstRegion; r <= kLastRegion; ++r)
    sum += RegionHype[r];
  return sum / 10.0;
}

std::string TOrganization::BestRegionText() const {
  return RegionText(RegionHype, -1.0, true);
}

std::string TOrganization::WorstRegionText() const {
  return RegionText(RegionHype, 9999.0, false);
}

double TOrganization::RegionHypeChange(int region, int eventRegion, double x, bool freeBroadcast,
                                       bool onPPV) const {
  if (!IsRegion(region) || !IsRegion(eventRegion)) return 0.0;
  const double he = RegionHype[eventRegion];
  double change = 0.0;
  if (region == eventRegion) {
    change = he / 150.0 * x + 0.1;
  } else {
    // Wide, so that a hand-edited hype of billions doubles without overflow; any chance of 100
    // or more is a certain hit, whatever its size.
    const long long c = RoundHalfEven(RegionHype[region] / 10.0);
    long long d = c;
    if (freeBroadcast)
      d = 2 * c;
    else if (onPPV)
      d = RoundHalfEven(c * 1.25);
    if (Random(100) < d) {
      change = he / 200.0 * x;
    } else if (Random(100) < 2 * d && he != 0.0) {
      change = -(100.0 / he) * (x - 1.0);
      if (change > 0.0) change = 0.0;
    }
  }
  // An event region without hype spreads nothing to the others and the loss would divide by it.
  // The dice are still taken as for any other event, so the regions after this one draw the same
  // numbers. The event's own region keeps its 0.1, so a region at hype 0 can recover.
  if (he == 0.0 && region != eventRegion) return 0.0;
  if (std::isnan(change)) return 0.0;  // an event value that was not finite
  return std::clamp(change, -2.5, 3.5);
}

}  // namespace zvk
