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

void TFightResult::FromLine(std::string_view line) {
  // Views into the line: a field is copied once, into the record.
  std::vector<std::string_view> t;
  t.reserve(17);
  SplitStringViews(line, ';', t);
  const auto at = [&t](size_t index) {
    if (index >= t.size()) throw EListError(static_cast<long long>(index));
    return t[index];
  };
  Fighter = at(0);
  Opponent = at(1);
  Event = at(2);
  Organization = at(3);
  Round = StrToInt(at(4));
  Time = at(5);
  Method = at(6);
  FightQuality = StrToFloat(at(7));
  FightHype = StrToFloat(at(8));
  // In the record's field order, so the score (the last token) is asked for early: a line that
  // lost a field fails with the index error rather than with whatever the shift puts in place.
  FightScore = StrToInt(at(16));
  TitleBout = StrToBool(at(9));
  ChampionBefore = StrToBool(at(10));
  ChampionAfter = StrToBool(at(11));
  Result = StrToInt(at(12));
  ResultType = StrToInt(at(13));
  RankingPoints = StrToFloat(at(14));
  ResultDesc = at(15);
}

namespace {

// The history line of a fight, field by field, to a sink that counts its length (TLineSize) or
// writes it (TLineText): a line of megabytes is then written once, into a string of its size.
// The splitter drops empty fields and cuts at ';', so every text is written as RecordField makes
// it: a line with an empty or ';'-holding text would shift every later field and not read back.
template <typename TSink>
void WriteFight(const TFightResult& f, TSink& sink) {
  const auto raw = [&sink](const std::string& value) {
    sink.Raw(value);
    sink.Raw(";");
  };
  for (const std::string* text : {&f.Fighter, &f.Opponent, &f.Event, &f.Organization}) {
    sink.Text(*text);
    sink.Raw(";");
  }
  raw(IntToStr(f.Round));
  sink.Text(f.Time);
  sink.Raw(";");
  sink.Text(f.Method);
  sink.Raw(";");
  raw(FormatFloat("0.##", f.FightQuality));
  raw(FormatFloat("0.##", f.FightHype));
  raw(BoolToStr(f.TitleBout));
  raw(BoolToStr(f.ChampionBefore));
  raw(BoolToStr(f.ChampionAfter));
  raw(IntToStr(f.Result));
  raw(IntToStr(f.ResultType));
  raw(FormatFloat("0.##", f.RankingPoints));
  sink.Text(f.ResultDesc);
  sink.Raw(";");
  sink.Raw(IntToStr(f.FightScore));
}

struct TLineSize {
  size_t Size = 0;
  void Text(std::string_view value) {
    Size += value.empty() ? RecordField(value).size() : value.size();
  }
  void Raw(std::string_view value) { Size += value.size(); }
};

struct TLineText {
  std::string& Out;
  // RecordField appended in place.
  void Text(std::string_view value) {
    if (value.empty()) {
      Out += RecordField(value);
      return;
    }
    const size_t from = Out.size();
    Out += value;
    for (size_t i = from; i < Out.size(); ++i) {
      char& c = Out[i];
      if (c == '\r' || c == '\n') c = ' ';
      if (c == ';') c = ',';
    }
  }
  void Raw(std::string_view value) { Out += value; }
};

}  // namespace

std::string TFightResult::ToLine() {
  if (Organization.empty()) Organization = "Unknown";
  TLineSize size;
  WriteFight(*this, size);
  std::string line;
  line.reserve(size.Size);
  TLineText text{line};
  WriteFight(*this, text);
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
  std::string bytes;
  if (!ReadTextIfPresent(path, bytes, FileKind)) {
    AsRead = {path, false, {}};
    return;
  }
  AsRead = {path, true, std::move(bytes)};
  AddText(path, AsRead.Bytes);
}

void TRecordHistory::AddText(const std::string& path, std::string_view bytes) {
  Fights.reserve(Fights.size() + CountLines(bytes));
  int number = 0;
  ForEachLineOf(bytes, [&](std::string_view line) {
    ++number;
    try {
      // Read into a fresh record so a line that fails leaves no half-filled fight behind.
      TFightResult fight;
      fight.FromLine(line);
      Fights.push_back(std::move(fight));
      return;
    } catch (const EZvkError& e) {
      TUnreadLine unread;
      unread.Path = path;
      unread.LineNumber = number;
      unread.FightsBefore = Fights.size();
      std::vector<std::string_view> fields;
      SplitStringViews(line, ';', fields);
      unread.Problem = fields.size() < 17
                           ? "holds " + IntToStr(static_cast<long long>(fields.size())) +
                                 " of the 17 fields of a fight"
                           : e.what();
      unread.Text = line;
      UnreadLines.push_back(std::move(unread));
    }
  });
}

void TRecordHistory::SaveToFile(const std::string& path) {
  WriteBytes(path, ToBytes());
}

TSharedSaveResult TRecordHistory::SaveShared(const std::string& path,
                                             const TConflictResolver& ask) {
  // The save holds what was read as it stands (it replaces AsRead only when it is done), and the
  // bytes to write are moved along, not copied: a long history is not held twice more for it.
  std::vector<TSharedFile> files;
  files.push_back({path, TMergeRule::Records, ToBytes(), &AsRead});
  TSharedSaveResult result =
      zvk::SaveShared(std::filesystem::path(path).parent_path().string(), std::move(files), ask);
  if (!result.Saved) return result;
  // The written bytes become the next save's base; the result keeps the path and no copy.
  AsRead = std::move(result.Written.front());
  result.Written.front().Path = AsRead.Path;
  result.Written.front().Present = AsRead.Present;
  if (result.Merged) {
    // The other program's fights are this history's too now, as the file holds them.
    Clear();
    if (AsRead.Present) AddText(path, AsRead.Bytes);
  }
  return result;
}

template <typename F>
void TRecordHistory::ForEachLine(F&& f) {
  auto unread = UnreadLines.begin();
  const auto keepUnread = [&](size_t fightsWritten) {
    for (; unread != UnreadLines.end() && unread->FightsBefore <= fightsWritten; ++unread)
      f(nullptr, &unread->Text);
  };
  for (size_t i = 0; i < Fights.size(); ++i) {
    keepUnread(i);
    if (Fights[i].Organization.empty()) Fights[i].Organization = "Unknown";
    f(&Fights[i], nullptr);
  }
  // Fights removed since the load leave their unread neighbours at the end.
  keepUnread(std::numeric_limits<size_t>::max());
}

TStrings TRecordHistory::ToLines() {
  TStrings lines;
  lines.reserve(Fights.size() + UnreadLines.size());
  ForEachLine([&lines](TFightResult* fight, const std::string* text) {
    lines.push_back(fight ? fight->ToLine() : *text);
  });
  return lines;
}

std::string TRecordHistory::ToBytes() {
  // Measured first, so the bytes are made once at their size.
  TLineSize size;
  ForEachLine([&size](TFightResult* fight, const std::string* text) {
    if (fight)
      WriteFight(*fight, size);
    else
      size.Raw(*text);
    size.Raw("\r\n");
  });
  std::string bytes;
  bytes.reserve(size.Size);
  TLineText out{bytes};
  ForEachLine([&out](TFightResult* fight, const std::string* text) {
    if (fight)
      WriteFight(*fight, out);
    else
      out.Raw(*text);
    out.Raw("\r\n");
  });
  return bytes;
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
