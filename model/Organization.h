// A fighting organization: names and people, the rules of its two rule sets, judging weights,
// hype per region, rosters, champions, referees and its six records, stored as a set of text files
// under the organizations folder (the 39-line organization file, eight rosters, a referee list,
// two champions lists and a records file).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "OrganizationRecord.h"
#include "SharedSave.h"
#include "SplitStrings.h"
#include "TextFile.h"

namespace zvk {

// Regions are numbered 1..10 (1 North America, 2 South America, 3 Europe, 4 Asia, 5 Japan,
// 6 Australia, 7..10 unnamed). Arrays of per-region values are indexed by that number, so slot 0
// is never used and stays 0.
constexpr int kFirstRegion = 1;
constexpr int kLastRegion = 10;
using TRegionValues = std::array<double, kLastRegion + 1>;
inline bool IsRegion(int region) {
  return region >= kFirstRegion && region <= kLastRegion;
}

constexpr int kWeightClassCount = 8;  // BW, FW, LW, WW, MW, LHW, HW, SHW

// Slots of TOrganization::Records, on which the engine's record checks and the views rely.
enum TOrganizationRecordSlot {
  rsBestFight = 0,
  rsWorstFight = 1,
  rsFastestKO = 2,
  rsFastestSubmission = 3,
  rsMostDamageFight = 4,
  rsMostDamageHit = 5,
  rsRecordCount = 6
};

class TTraceLog;

class TOrganization {
 public:
  TOrganization();

  std::string Name;
  std::string Acronym;  // base name of the saved file set and key of the records file
  TRegionValues RegionHype{};
  std::string Headquarters;
  std::string Chairman;
  std::string President;
  int Budget = 0;  // 0 Poor .. 4 Rich
  bool PromotesMMA = true;
  bool PromotesKickboxing = false;
  std::array<bool, 3> ReservedFlags{};  // carried through the file unchanged
  bool Ring = false;
  bool KneesAllowed = false;
  bool ElbowsAllowed = false;
  bool StompsAllowed = false;
  bool SoccerKicksAllowed = false;
  bool GiAllowed = false;
  int MinsFirstRound = 5;
  int MinsRounds = 5;
  int Rounds = 3;
  bool NoTimeLimits = false;
  int ExtraRounds = 0;
  int JudgingSystem = 0;  // 0 whole fight, 1 round by round
  int GroundImportance = 5;
  int StrikingImportance = 5;
  int AggressivenessImportance = 5;
  int TechniqueImportance = 5;
  bool YellowCards = false;
  int KBMinsRound1 = 3;
  int KBMinsNextRounds = 3;
  int KBRounds = 3;
  bool KBNoTimeLimits = false;
  int KBTitleBoutRounds = 0;
  bool KBElbowsAllowed = false;
  bool KBKneesAllowed = false;
  bool KBTakedownsAllowed = false;
  std::array<TStrings, kWeightClassCount> Rosters;
  TStrings Champions;    // line i: champion of weight class i, empty when vacant
  TStrings KBChampions;  // the same for kickboxing
  bool CrowdBoo = false;
  bool DoctorsCheckCuts = true;
  TStrings Referees;  // stems of referee files in the referees folder
  std::vector<TOrganizationRecord> Records;
  // Rosters whose file could not be read when the set was loaded with unreadRosters: they are
  // held empty, and Save leaves their files as they are so the names in them are not lost.
  std::array<bool, kWeightClassCount> RosterUnread{};
  // What Load read of each file of the set, so that a save finds what another program wrote
  // meanwhile (SaveShared). Empty for a new organization.
  TReadBases AsRead;

  // The file set. Load reads the set named base from folder and throws (EFileError, EListError,
  // EConvertError) on the first failure, leaving the fields read so far; the caller decides.
  // Save writes the set under base as one set (WriteFileSet: all thirteen files written before
  // any is renamed over its target, under the folder's lock and with its journal, so a kill
  // leaves the old set or the new one), creating the subfolders; a base or acronym that cannot be
  // a file name is refused with EFileError before anything is written. A file of the set found
  // under an older version's Windows-1252 name is replaced by the new one.
  // With unreadRosters, a roster file that cannot be read (missing or refused) does not stop the
  // load: its path is appended there, the roster is held empty and marked in RosterUnread.
  void Load(const std::string& folder, const std::string& base, TTraceLog* log = nullptr,
            TStrings* unreadRosters = nullptr);
  void Save(const std::string& folder, const std::string& base);
  // Save for a program that shares the set with others: each file is held against what Load read
  // of it (AsRead), and one another program changed since is merged line by line (the
  // organization file, champions lists and records file by line number, the rosters and the
  // referee list as lists); lines both changed go to ask (model/SharedSave). When lines of the
  // other program were kept, the organization is read again from the set written, so it holds
  // them too. AsRead then holds what was written. Raises what Save raises; nothing is written
  // when the user gives the save up (the result says so).
  TSharedSaveResult SaveShared(const std::string& folder, const std::string& base,
                               const TConflictResolver& ask);
  // The files Save writes, with their contents, without writing anything (the short champions
  // lists padded as Save pads them). Refuses a base or acronym that cannot be a file name.
  std::vector<TFileContents> FileSet(const std::string& folder, const std::string& base) const;
  // The same files as their lines (before each is made a single line on writing), each with the
  // rule its lines merge by.
  using TFileVisitor =
      std::function<void(const std::string& path, TMergeRule rule, const TStrings& lines)>;
  void VisitFileSet(const std::string& folder, const std::string& base,
                    const TFileVisitor& visit) const;
  // The records file alone ("Records " + Acronym + ".txt" in recordsFolder). A missing file keeps
  // the records held before; a file of fewer than six lines gets default records for the rest.
  // An acronym that cannot be a file name has no records file (a trace line to log, if given).
  void LoadRecords(const std::string& recordsFolder, TTraceLog* log = nullptr);
  void SaveRecords(const std::string& recordsFolder) const;
  TStrings RecordLines() const;  // the records file's lines
  static TOrganizationRecord ParseRecord(const std::string& line);
  static std::string RecordToLine(const TOrganizationRecord& record);
  // Nine vacant lines. Part of the organization's interface for new lists; no program calls it
  // (a short list read or saved is padded in place), the tests build organizations with it.
  static TStrings NewChampionsList();

  // The file names of the set, for the programs that show or delete them.
  static std::string OrganizationFileName(const std::string& base);  // base + ".txt"
  static std::string RosterFileName(const std::string& base, int weightClass);
  static std::string RefereeListFileName(const std::string& base);
  static std::string ChampionsFileName(const std::string& base);
  static std::string KBChampionsFileName(const std::string& base);
  static std::string RecordsFileName(const std::string& acronym);

  // Queries.
  // "Vacant" for an empty line; EListError for a line the list does not have. Part of the
  // organization's interface; no program calls it (the explorer and the views use ChampionText
  // of OrganizationTexts.h, which reads a missing line as vacant).
  std::string ChampionOf(int weightClass) const;
  bool IsChampion(const std::string& fighterName) const;
  int FighterCount() const;
  // A referee name drawn over the whole list, or "Unknown Ref" (no draw) when the list is empty;
  // the callers then find no such referee file and fall back to "The Referee".
  std::string RandomReferee() const;
  double Hype() const;
  std::string BestRegionText() const;
  std::string WorstRegionText() const;
  // The change of RegionHype[region] after an event in eventRegion with event value x, in
  // -2.5..3.5. Regions outside 1..10 give 0 without a draw; an event region of hype 0 gives the
  // other regions 0 after the usual draws, and itself 0.1.
  double RegionHypeChange(int region, int eventRegion, double x, bool freeBroadcast,
                          bool onPPV) const;

  // The 39 lines of the organization file.
  TStrings ToLines() const;
};

using POrganization = std::shared_ptr<TOrganization>;

}  // namespace zvk
