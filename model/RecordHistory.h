// A fighter's (or team's) career: the list of fight results, the history file of one ';' line
// per fight, and the statistics the grids, profile, moral and commentary read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "FinishKind.h"
#include "SharedSave.h"
#include "TextFile.h"

namespace zvk {

class TFightResult {
 public:
  std::string Fighter;          // field 0: whose history this is
  std::string Opponent;         // field 1
  std::string Event;            // field 2
  std::string Organization;     // field 3
  int Round = 0;                // field 4: round in which the fight ended
  std::string Time;             // field 5: time in that round, as text
  std::string Method;           // field 6
  double FightQuality = 0;      // field 7: the bout's rating
  double FightHype = 0;         // field 8: the bout's reaction class
  int FightScore = 0;           // field 16
  bool TitleBout = false;       // field 9
  bool ChampionBefore = false;  // field 10
  bool ChampionAfter = false;   // field 11
  int Result = 0;               // field 12: 1 win, 0 loss, -1 draw
  int ResultType = fkKnockout;  // field 13: a TFinishKind
  double RankingPoints = 0;     // field 14
  std::string ResultDesc;       // field 15

  // Fills the seventeen fields from the line's ';' tokens 0..16 (further tokens are ignored).
  // Throws EListError when a token is missing and EConvertError when a number does not read;
  // the fields already read keep their new values.
  void FromLine(std::string_view line);
  // The history line. An empty Organization becomes "Unknown" in the record too; every other
  // empty text is written as "Unknown" and ';' inside a text as ',', so the line reads back.
  std::string ToLine();
  std::string ResultLetter() const;                       // "W", "L", "D" or ""
  std::string OpponentOf(const std::string& name) const;  // the other fighter of the two
  std::string Description() const;                        // one line for copying and export
  // The fighter editor's name of ResultType: "KO", "SUB", "INJURY", "DISQ", "DECISSION", "DRAW",
  // "NC" for 0..6, "REF" for the simulator's referee stoppage 7, empty for any other code.
  std::string ResultTypeName() const;
};

// A line of a history file that does not read as a fight. It is kept as it was read, so that a
// save of the history (the simulator's at a fight's end, the fighter editor's) writes it back in
// its place instead of dropping what the user had; the user mends or removes it.
struct TUnreadLine {
  std::string Path;         // the history file read
  int LineNumber = 0;       // in the file, counted from 1
  size_t FightsBefore = 0;  // fights of the list that stood before it in the file
  std::string Text;         // the line as read
  std::string Problem;      // "holds 4 of the 17 fields", or the conversion error
  // "<path>", line <n>: <problem> (the path as the user finds it)
  std::string Describe() const;
};

class TRecordHistory {
 public:
  std::vector<TFightResult> Fights;      // in file order; nothing sorts it
  std::vector<TUnreadLine> UnreadLines;  // in file order

  // One line per fight: a million of them is far more than any career, and the bound keeps a file
  // of empty lines from becoming millions of strings before its first line is refused.
  static constexpr TFileKind FileKind{"fight history", kMaxTextFileBytes, size_t{1} << 20};

  // Appends the fights of the file, one per line, after those already held; a missing file
  // changes nothing. A line that does not read as a fight (a missing field, a number that does not
  // convert, a blank line) is kept in UnreadLines and the lines after it are still read, so one bad
  // line loses the fighter none of his other fights. Raises only when the file cannot be read.
  // The file's bytes (or that it was missing) are kept in AsRead.
  void LoadFromFile(const std::string& path);
  // Writes one line per fight in list order, each unread line back in its place among them (after
  // the fights that stood before it), replacing the file (atomic; raises EFileError).
  void SaveToFile(const std::string& path);
  // SaveToFile for a history another program may have written since it was read (the simulator
  // appends a fight, the fighter editor edits older ones): under the lock of its folder it is held
  // against AsRead and merged as records (model/SharedSave); lines both changed go to ask. When the
  // other program's lines were kept, the history is read again from what was written. AsRead then
  // holds what was written.
  TSharedSaveResult SaveShared(const std::string& path, const TConflictResolver& ask);
  void Clear() {
    Fights.clear();
    UnreadLines.clear();
  }
  // What LoadFromFile last read (no path: nothing was read, and a save writes as it stands).
  TReadBase AsRead;
  // The lines SaveToFile writes (an empty organization becomes "Unknown", as TFightResult::ToLine
  // makes it).
  TStrings ToLines();
  // The same lines joined as the file holds them (JoinLines), made without the list of lines.
  std::string ToBytes();
  // One Describe line per unread line.
  std::vector<std::string> UnreadProblems() const;

  int Count() const { return static_cast<int>(Fights.size()); }
  int Wins() const;
  int Losses() const;
  int Draws() const;
  // Knockouts count result types 0 and 7 (the referee's stoppage after strikes).
  int WinsByKO() const;
  int WinsBySub() const;
  int LossesByKO() const;
  int LossesBySub() const;
  int TitleFights() const;
  int TitleDefenses() const;
  int LongestWinStreak() const;
  // 0 without fights or after a draw; else the run of equal results at the end, positive for
  // wins, negative for losses.
  int CurrentStreak() const;
  double TotalRankingPoints() const;
  int TotalFightScore() const;
  double AverageFightScore() const;                         // 0 without fights
  int FightsInOrganization(const std::string& name) const;  // exact, case-sensitive
  std::string RecordText() const;                           // "W - L - D"

 private:
  // The lines of the file's bytes read from path after the fights held (LoadFromFile). The lines
  // are read in place, so a history costs its bytes and what it keeps of them, not a copy of
  // every line besides.
  void AddText(const std::string& path, std::string_view bytes);
  // Calls f(fight, nullptr) for each fight and f(nullptr, &text) for each unread line, in the
  // order the file holds them (ToBytes and ToLines alike).
  template <typename F>
  void ForEachLine(F&& f);
};

}  // namespace zvk
