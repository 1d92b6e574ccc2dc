// The play-by-play: drawing comment lines, expanding their macros, CAPS lock, and the lines the
// engine owns and hands to the view one by one.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "FightCard.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "Numbers.h"
#include "RandomSource.h"
#include "TraceLog.h"

namespace zvk {

namespace {

// A text whose macros are replaced one after the other. Each step replaces every occurrence of its
// macro, case-sensitively, left to right; a text inserted by a step is not searched again by that
// step, only by the ones after it.
//
// Every macro begins with its only '%' or '[', so a macro can match only where one of these marks
// stands. The marks are found once, carried along as the text changes (with those of each inserted
// value), and a step looks at them alone instead of searching the whole line: a line is tried
// against seventeen macros and holds few marks (the clock sentences none at all).
//
// Names and nicknames may hold the macros of later steps, so each step can multiply the line: a
// few names of a hundred macros each make one comment of hundreds of megabytes. A step that would
// grow the line past kMaxExpandedLine is not taken, nor any after it; the line stays as it was
// and Stopped() tells the caller, who writes the trace line. No ordinary comment comes near it.
constexpr size_t kMaxExpandedLine = size_t{64} << 10;

// The working storage of an expansion: the marks of the line and the spare buffers its steps
// are built in. One set per thread is kept from line to line, so that a line costs no allocation
// beyond its result; an expansion begun while that set is taken (none is today) has its own.
struct TMacroBuffers {
  std::vector<size_t> Marks;
  std::vector<size_t> SpareMarks;
  std::string SpareText;
  bool InUse = false;
};

TMacroBuffers& TakeBuffers(TMacroBuffers& own) {
  thread_local TMacroBuffers kept;
  TMacroBuffers& b = kept.InUse ? own : kept;
  b.InUse = true;
  b.Marks.clear();
  return b;
}

class TMacroText {
 public:
  explicit TMacroText(std::string& text)
      : text_(text),
        buffers_(TakeBuffers(own_)),
        marks_(buffers_.Marks),
        spareMarks_(buffers_.SpareMarks),
        spareText_(buffers_.SpareText) {
    for (size_t pos = 0; pos < text_.size(); ++pos)
      if (IsMark(text_[pos])) marks_.push_back(pos);
    NoteSeconds();
  }
  ~TMacroText() { buffers_.InUse = false; }
  TMacroText(const TMacroText&) = delete;
  TMacroText& operator=(const TMacroText&) = delete;

  bool NoMacro() const { return marks_.empty(); }
  bool Stopped() const { return stopped_; }

  // The value is asked for only when the macro is there: some (times, the method) are built.
  template <typename TValue>
  void ReplaceWith(std::string_view macro, TValue&& value) {
    // Most steps find no mark followed by their macro's second character: they end here, before
    // the call of the step proper.
    if (stopped_ || (macro.size() >= 2 && !HasSecond(macro[1]))) return;
    ReplaceStep(macro, value);
  }

  void Replace(std::string_view macro, std::string_view value) {
    ReplaceWith(macro, [value] { return value; });
  }

 private:
  template <typename TValue>
  void ReplaceStep(std::string_view macro, TValue& value) {
    size_t first = 0;
    while (first < marks_.size() && !MatchesAt(marks_[first], macro))
      ++first;
    if (first == marks_.size()) return;
    const auto& inserted = value();
    const std::string_view with(inserted);
    if (with.size() > macro.size()) {
      size_t count = 0;
      for (size_t k = first, end = 0; k < marks_.size(); ++k)
        if (marks_[k] >= end && MatchesAt(marks_[k], macro)) {
          ++count;
          end = marks_[k] + macro.size();
        }
      const size_t room = kMaxExpandedLine > text_.size() ? kMaxExpandedLine - text_.size() : 0;
      if (count > room / (with.size() - macro.size())) {
        stopped_ = true;
        return;
      }
    }
    // Built in the spare buffers, which then swap with the text's: a line's steps reuse two
    // allocations instead of making two each.
    std::string& out = spareText_;
    out.clear();
    out.reserve(text_.size() + 2 * with.size() + 16);
    std::vector<size_t>& marks = spareMarks_;
    marks.clear();
    size_t from = 0;  // text_ before it is in out already
    for (size_t k = 0; k < marks_.size(); ++k) {
      const size_t pos = marks_[k];
      if (pos < from) continue;  // inside the occurrence just replaced
      if (k >= first && MatchesAt(pos, macro)) {
        out.append(text_, from, pos - from);
        for (size_t i = 0; i < with.size(); ++i)
          if (IsMark(with[i])) marks.push_back(out.size() + i);
        out.append(with);
        from = pos + macro.size();
      } else {
        marks.push_back(out.size() + (pos - from));
      }
    }
    out.append(text_, from, std::string::npos);
    text_.swap(out);
    marks_.swap(marks);
    NoteSeconds();
  }

  static bool IsMark(char c) { return c == '%' || c == '['; }

  // The characters that follow a mark, as a set of bytes.
  void NoteSeconds() {
    seconds_.fill(0);
    for (size_t pos : marks_)
      if (pos + 1 < text_.size()) {
        const auto c = static_cast<unsigned char>(text_[pos + 1]);
        seconds_[c >> 6] |= std::uint64_t{1} << (c & 63);
      }
  }
  bool HasSecond(char ch) const {
    const auto c = static_cast<unsigned char>(ch);
    return (seconds_[c >> 6] >> (c & 63)) & 1;
  }

  bool MatchesAt(size_t pos, std::string_view macro) const {
    // The second character sorts out most marks before a full comparison.
    return text_.size() - pos >= macro.size() && (macro.size() < 2 || text_[pos + 1] == macro[1]) &&
           text_.compare(pos, macro.size(), macro) == 0;
  }

  std::string& text_;
  TMacroBuffers own_;
  TMacroBuffers& buffers_;
  std::vector<size_t>& marks_;  // positions of '%' and '[' in text_, ascending
  std::vector<size_t>& spareMarks_;
  std::string& spareText_;
  std::array<std::uint64_t, 4> seconds_{};
  bool stopped_ = false;
};

void TraceStoppedExpansion(TTraceLog* log, std::string_view tag) {
  if (log)
    log->AddLogEntry(tag, "expansion stopped: the line would pass " +
                              IntToStr(static_cast<long long>(kMaxExpandedLine)) + " bytes");
}

// Upper case as the play-by-play shows it: the letters of Windows-1252, accented ones included
// (a name like "José" must read "JOSÉ"), not only ASCII.
std::string UpperCase1252(std::string text) {
  for (char& ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z')
      c = static_cast<unsigned char>(c - 32);
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
      c = static_cast<unsigned char>(c - 32);
    else if (c == 0x9A || c == 0x9C || c == 0x9E)
      c = static_cast<unsigned char>(c - 0x10);
    else if (c == 0xFF)
      c = 0x9F;
    ch = static_cast<char>(c);
  }
  return text;
}

}  // namespace

std::string TFightEngine::ReplaceCommentMacros(const TFighter& acting, const TFighter& other,
                                               const std::string& text) const {
  std::string out = text;
  TMacroText m(out);
  if (m.NoMacro()) return out;
  const TOrganization* org = CurrentBout ? CurrentBout->Organization.get() : nullptr;
  const bool ring = org && org->Ring;
  m.Replace("%site", ring ? "ring" : "cage");
  m.Replace("%HoldSite", ring ? "ropes" : "fence");
  m.Replace("%holdSite", ring ? "ropes" : "fence");
  m.Replace("%movename", State.MoveName);
  m.Replace("%a1", acting.Name);
  m.Replace("%a2", acting.Nickname);
  m.Replace("%d1", other.Name);
  m.Replace("%d2", other.Nickname);
  m.Replace("%ref", CurrentBout && CurrentBout->Referee
                        ? std::string_view(CurrentBout->Referee->Name)
                        : std::string_view());
  m.Replace("[SIDE]", State.MoveSide);
  m.Replace("%location", State.MoveLocationName);
  m.ReplaceWith("%method", [this] {
    // A detail that only repeats the method (the towel's "Corner Stoppage (Corner Stoppage)")
    // or says nothing is left out.
    return State.FinishKind == fkDecision || State.ResultDetail.empty() ||
                   State.ResultDetail == State.ResultMethod
               ? State.ResultMethod
               : State.ResultMethod + " (" + State.ResultDetail + ")";
  });
  const int seconds = CurrentBout ? CurrentBout->Seconds : 0;
  const int round = CurrentBout ? CurrentBout->Round : 0;
  m.ReplaceWith("%time_and_round",
                [&] { return FormatFightTime(seconds) + " Round " + IntToStr(round); });
  m.ReplaceWith("%time", [&] { return FormatFightTime(seconds); });
  m.ReplaceWith("%round", [&] { return IntToStr(round); });
  m.Replace("%organization", org ? std::string_view(org->Name) : std::string_view());
  m.Replace("%venue", CardMode && CurrentCard ? std::string_view(CurrentCard->Venue) : "venue");
  if (m.Stopped()) TraceStoppedExpansion(LogLines, "ReplaceCommentMacros");
  return out;
}

std::string TFightEngine::ReplaceCommentParams(const TFighter& acting, const TFighter& other,
                                               const TStrings& params,
                                               const std::string& text) const {
  std::string out = text;
  TMacroText m(out);
  if (m.NoMacro()) return out;
  m.Replace("%a1", acting.Name);
  m.Replace("%a2", acting.Nickname);
  m.Replace("%d1", other.Name);
  m.Replace("%d2", other.Nickname);
  for (size_t n = 1; n <= params.size(); ++n)
    m.Replace("%param" + IntToStr(static_cast<long long>(n)), params[n - 1]);
  if (m.Stopped()) TraceStoppedExpansion(LogLines, "ReplaceCommentParams");
  return out;
}

void TFightEngine::DisplayComment(const TFighter& acting, const TFighter& other,
                                  const std::string& text) {
  if (State.HoldLocked) HoldClockLine();
  std::string line = ReplaceCommentMacros(acting, other, text);
  if (AppUtils && AppUtils->CapsLock) line = UpperCase1252(std::move(line));
  if (Witness) Witness->TextWritten(&acting, &other, text, line);
  AppendPBP(std::move(line));
}

void TFightEngine::DisplayCommentWithParams(const TFighter& acting, const TFighter& other,
                                            const TStrings& params, const std::string& text) {
  if (State.HoldLocked) HoldClockLine();
  std::string line =
      ReplaceCommentMacros(acting, other, ReplaceCommentParams(acting, other, params, text));
  if (AppUtils && AppUtils->CapsLock) line = UpperCase1252(std::move(line));
  if (Witness) Witness->TextWritten(&acting, &other, text, line);
  AppendPBP(std::move(line));
}

std::string TFightEngine::RetrieveComment(const TStrings& list) {
  LastCommentList = &list;
  const int n = static_cast<int>(list.size());
  if (n == 0) return std::string();
  // A list of nothing but empty lines would redraw for ever: it gives an empty text, as an
  // empty list does.
  bool anyLine = false;
  for (const std::string& line : list)
    if (!line.empty()) {
      anyLine = true;
      break;
    }
  if (!anyLine) return std::string();
  return list[static_cast<size_t>(DrawLineIndex(list, Random(n)))];
}

int TFightEngine::DrawLineIndex(const TStrings& list, int first) {
  const int n = static_cast<int>(list.size());
  int usable = 0;
  for (const std::string& line : list)
    usable += line.empty() ? 0 : 1;
  // A line this list gave in its latest draws is not drawn again while the list offers others:
  // the same hold line turn after turn, or the same counter cry twice running, reads as a
  // stutter. A list keeps out a third of its lines, at least its last one, at most eight.
  TBoutState::TRecentLines& recent = State.recentLines_[&list];
  const int keep =
      usable < 2 ? 0 : std::clamp(usable / 3, 1, static_cast<int>(TBoutState::kRecentKept));
  const auto fits = [&](int index) {
    if (list[static_cast<size_t>(index)].empty()) return false;
    for (int k = 0; k < keep; ++k)
      if (recent[static_cast<size_t>(k)] == index) return false;
    return true;
  };
  int index = first;
  // Bounded like every redraw; a fair source ends long before the bound.
  for (int draw = 0; !fits(index) && draw < kMaxRedraws; ++draw)
    index = Random(n);
  for (int k = 0; !fits(index) && k < n; ++k)
    index = k;
  for (size_t k = TBoutState::kRecentKept - 1; k > 0; --k)
    recent[k] = recent[k - 1];
  recent[0] = index;
  return index;
}

void TFightEngine::WriteText(const std::string& text) {
  if (Witness) Witness->TextWritten(nullptr, nullptr, text, text);
  if (AppUtils && AppUtils->CapsLock)
    AppendPBP(UpperCase1252(text));
  else
    AppendPBP(text);
}

void TFightEngine::WriteBanner(const std::string& text) {
  static const std::string rule(41, '=');
  WriteText("\r\n" + rule);
  WriteText(text);
  WriteText(rule + "\r\n");
}

std::string TFightEngine::FormatFightTime(int seconds) {
  const int minutes = seconds / 60;
  const int rest = seconds % 60;
  std::string text = IntToStr(minutes);
  text += rest < 10 ? ":0" : ":";
  text += IntToStr(rest);
  return text;
}

TStrings TFightEngine::GetPBPLines() const {
  return PlayByPlay();
}

const TStrings& TFightEngine::PlayByPlay() const {
  return pbpLentTo_ ? pbpLentTo_->PBPLines : pbp_;
}

void TFightEngine::LendPBPTo(const std::shared_ptr<TBout>& bout) {
  if (!bout || bout == pbpLentTo_) return;
  bout->PBPLines = std::move(WritablePBP());
  pbp_.clear();
  pbpLentTo_ = bout;
}

TStrings& TFightEngine::WritablePBP() {
  if (pbpLentTo_) {
    pbp_ = pbpLentTo_->PBPLines;
    pbpLentTo_.reset();
  }
  return pbp_;
}

void TFightEngine::ClearPBP() {
  pbpLentTo_.reset();
  pbp_.clear();
  View.PBPCleared();
}

// One append is one text; its carriage-return/line-feed pairs split it into lines, so a text
// ending in a pair leaves an empty line after it. A lone carriage return or line feed (the
// "line breaks" preference writes one) is no line break of its own and is dropped, leaving the
// empty line it stands for.
void TFightEngine::AppendPBP(std::string text) {
  // Nearly every text is one line: it is moved in whole.
  TStrings& lines = WritablePBP();
  if (text.find('\r') == std::string::npos && text.find('\n') == std::string::npos) {
    lines.push_back(std::move(text));
    View.PBPLineAppended(lines.back());
    return;
  }
  size_t start = 0;
  for (;;) {
    const size_t pos = text.find("\r\n", start);
    std::string line(text, start, pos == std::string::npos ? std::string::npos : pos - start);
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    lines.push_back(std::move(line));
    View.PBPLineAppended(lines.back());
    if (pos == std::string::npos) break;
    start = pos + 2;
  }
}

void TFightEngine::AddLogEntry(std::string_view tag, std::string_view detail) {
  if (LogLines) LogLines->AddLogEntry(tag, detail);
}

const std::string& TFightEngine::MiscLine(int index) const {
  static const std::string empty;
  if (!AppUtils || index < 0 || static_cast<size_t>(index) >= AppUtils->Misc.size()) return empty;
  return AppUtils->Misc[static_cast<size_t>(index)];
}

}  // namespace zvk
