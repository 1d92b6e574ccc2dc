#include "RecordHistory.h"

#include <filesystem>
#include <limits>

#include "Errors.h"
#include "Numbers.h"
#include "Paths.h"
#include "SplitStrings.h"
#include "TextFile.h"
#include "TextUtils.h"

namespace zvk {

void TFightResult::FromLine(const std::string& line) {
  const TStrings t = SplitFields(line);
  Fighter = LineAt(t, 0);
  Opponent = LineAt(t, 1);
  Event = LineAt(t, 2);
  Organization = LineAt(t, 3);
  Round = StrToInt(LineAt(t, 4));
  Time = LineAt(t, 5);
  Method = LineAt(t, 6);
  FightQuality = StrToFloat(LineAt(t, 7));
  FightHype = StrToFloat(LineAt(t, 8));
  // In the record's field order, so the score (the last token) is asked for early: a line that
  // lost a field fails with the index error rather than with whatever the shift puts in place.
  FightScore = StrToInt(LineAt(t, 16));
  TitleBout = StrToBool(LineAt(t, 9));
  ChampionBefore = StrToBool(LineAt(t, 10));
  ChampionAfter = StrToBool(LineAt(t, 11));
  Result = StrToInt(LineAt(t, 12));
  ResultType = StrToInt(LineAt(t, 13));
  RankingPoints = StrToFloat(LineAt(t, 14));
  ResultDesc = LineAt(t, 15);
}

std::string TFightResult::ToLine() {
  if (Organization.empty()) Organization = "Unknown";
  // The splitter drops empty fields and cuts at ';', so every text goes through RecordField: a
  // line with an empty or ';'-holding text would shift every later field and not read back.
  std::string line;
  line.reserve(160);
  auto text = [&line](const std::string& value) {
    line += RecordField(value);
    line += ';';
  };
  auto raw = [&line](const std::string& value) {
    line += value;
    line += ';';
  };
  text(Fighter);
  text(Opponent);
  text(Event);
  text(Organization);
  raw(IntToStr(Round));
  text(Time);
  text(Method);
  raw(FormatFloat("0.##", FightQuality));
  raw(FormatFloat("0.##", FightHype));
  raw(BoolToStr(TitleBout));
  raw(BoolToStr(ChampionBefore));
  raw(BoolToStr(ChampionAfter));
  raw(IntToStr(Result));
  raw(IntToStr(ResultType));
  raw(FormatFloat("0.##", RankingPoints));
  text(ResultDesc);
  line += IntToStr(FightScore);
  return line;
}

std::string TFightResult::ResultTypeName() const {
  // 7 is named too: the simulator stores it for every referee stoppage, and a history the editor
  // cannot name could not be saved again until the user retyped each such fight.
  static const char* const kNames[] = {"KO",        "SUB",  "INJURY", "DISQ",
                                       "DECISSION", "DRAW", "NC",     "REF"};
  if (ResultType < fkKnockout || ResultType > fkRefereeStoppage) return "";
  return kNames[ResultType];
}

std::string TFightResult::ResultLetter() const {
  switch (Result) {
    case 1:
      return "W";
    case 0:
      return "L";
    case -1:
      return "D";
    default:
      return "";
  }
}

std::string TFightResult::OpponentOf(const std::string& name) const {
  return Fighter != name ? Fighter : Opponent;
}

std::string TFightResult::Description() const {
  return ResultLetter() + " " + " vs " + Opponent + ". Event: " + Event + " " + "(" + Organization +
         ")" + " " + Time + " " + "(Round " + IntToStr(Round) + ")" + " " + Method + " " + "(" +
         ResultDesc + ")";
}

std::string TUnreadLine::Describe() const {
  return "\"" + ShownPath(Path) + "\", line " + IntToStr(LineNumber) + ": " + Problem;
}

void TRecordHistory::LoadFromFile(const std::string& path) {
  TStrings lines;
  std::string bytes;
  if (!ReadLinesIfPresent(path, lines, FileKind, bytes)) {
    AsRead = {path, false, {}};
    return;
  }
  AsRead = {path, true, std::move(bytes)};
  AddLines(path, lines);
}

void TRecordHistory::AddLines(const std::string& path, const TStrings& lines) {
  Fights.reserve(Fights.size() + lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Read into a fresh record so a line that fails leaves no half-filled fight behind.
    TFightResult fight;
    try {
      fight.FromLine(line);
    } catch (const EZvkError& e) {
      TUnreadLine unread;
      unread.Path = path;
      unread.LineNumber = static_cast<int>(i) + 1;
      unread.FightsBefore = Fights.size();
      unread.Text = line;
      const size_t fields = SplitFields(line).size();
      unread.Problem = fields < 17 ? "holds " + IntToStr(static_cast<long long>(fields)) +
                                         " of the 17 fields of a fight"
                                   : e.what();
      UnreadLines.push_back(std::move(unread));
      continue;
    }
    Fights.push_back(std::move(fight));
  }
}

void TRecordHistory::SaveToFile(const std::string& path) {
  WriteLines(path, ToLines());
}

TSharedSaveResult TRecordHistory::SaveShared(const std::string& path,
                                             const TConflictResolver& ask) {
  const TReadBase read = AsRead;
  TSharedSaveResult result =
      zvk::SaveShared(std::filesystem::path(path).parent_path().string(),
                      {{path, TMergeRule::Records, JoinLines(ToLines()), &read}}, ask);
  if (!result.Saved) return result;
  AsRead = result.Written.front();
  if (result.Merged) {
    // The other program's fights are this history's too now, as the file holds them.
    Clear();
    if (AsRead.Present) AddLines(path, SplitLines(AsRead.Bytes));
  }
  return result;
}

TStrings TRecordHistory::ToLines() {
  TStrings lines;
  lines.reserve(Fights.size() + UnreadLines.size());
  auto unread = UnreadLines.begin();
  const auto keepUnread = [&](size_t fightsWritten) {
    for (; unread != UnreadLines.end() && unread->FightsBefore <= fightsWritten; ++unread)
      lines.push_back(unread->Text);
  };
  for (size_t i = 0; i < Fights.size(); ++i) {
    keepUnread(i);
    lines.push_back(Fights[i].ToLine());
  }
  // Fights removed since the load leave their unread neighbours at the end.
  keepUnread(std::numeric_limits<size_t>::max());
  return lines;
}

std::vector<std::string> TRecordHistory::UnreadProblems() const {
  std::vector<std::string> problems;
  for (const TUnreadLine& line : UnreadLines)
    problems.push_back(line.Describe());
  return problems;
}

namespace {

template <typename Pred>
int CountIf(const std::vector<TFightResult>& fights, Pred pred) {
  int n = 0;
  for (const TFightResult& f : fights)
    if (pred(f)) ++n;
  return n;
}

}  // namespace

int TRecordHistory::Wins() const {
  return CountIf(Fights, [](const TFightResult& f) { return f.Result == 1; });
}

int TRecordHistory::Losses() const {
  return CountIf(Fights, [](const TFightResult& f) { return f.Result == 0; });
}

int TRecordHistory::Draws() const {
  return CountIf(Fights, [](const TFightResult& f) { return f.Result == -1; });
}

namespace {

// "By (T)KO": a knockout, or the simulator's referee stoppage after strikes (finish kind 7), which
// is the technical knockout the caption names.
bool IsKnockout(const TFightResult& f) {
  return f.ResultType == fkKnockout || f.ResultType == fkRefereeStoppage;
}

}  // namespace

int TRecordHistory::WinsByKO() const {
  return CountIf(Fights, [](const TFightResult& f) { return f.Result == 1 && IsKnockout(f); });
}

int TRecordHistory::WinsBySub() const {
  return CountIf(
      Fights, [](const TFightResult& f) { return f.Result == 1 && f.ResultType == fkSubmission; });
}

int TRecordHistory::LossesByKO() const {
  return CountIf(Fights, [](const TFightResult& f) { return f.Result == 0 && IsKnockout(f); });
}

int TRecordHistory::LossesBySub() const {
  return CountIf(
      Fights, [](const TFightResult& f) { return f.Result == 0 && f.ResultType == fkSubmission; });
}

int TRecordHistory::TitleFights() const {
  return CountIf(Fights, [](const TFightResult& f) { return f.TitleBout; });
}

int TRecordHistory::TitleDefenses() const {
  return CountIf(Fights, [](const TFightResult& f) {
    return f.TitleBout && f.ChampionBefore && f.ChampionAfter;
  });
}

int TRecordHistory::LongestWinStreak() const {
  int best = 0;
  int run = 0;
  for (const TFightResult& f : Fights) {
    run = f.Result == 1 ? run + 1 : 0;
    if (run > best) best = run;
  }
  return best;
}

int TRecordHistory::CurrentStreak() const {
  if (Fights.empty()) return 0;
  const int last = Fights.back().Result;
  if (last != 1 && last != 0) return 0;
  int run = 0;
  for (auto it = Fights.rbegin(); it != Fights.rend() && it->Result == last; ++it)
    ++run;
  return last == 1 ? run : -run;
}

double TRecordHistory::TotalRankingPoints() const {
  double sum = 0;
  for (const TFightResult& f : Fights)
    sum += f.RankingPoints;
  return sum;
}

int TRecordHistory::TotalFightScore() const {
  // Summed wide and saturated: a hand-edited file with huge scores must not overflow.
  long long sum = 0;
  for (const TFightResult& f : Fights)
    sum += f.FightScore;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

double TRecordHistory::AverageFightScore() const {
  return SafeDivide(TotalFightScore(), Count());
}

int TRecordHistory::FightsInOrganization(const std::string& name) const {
  return CountIf(Fights, [&name](const TFightResult& f) { return f.Organization == name; });
}

std::string TRecordHistory::RecordText() const {
  return IntToStr(Wins()) + " - " + IntToStr(Losses()) + " - " + IntToStr(Draws());
}

}  // namespace zvk
