// The play-by-play: drawing comment lines, expanding their macros, CAPS lock, and the lines the
// engine owns and hands to the view one by one.
#include <string_view>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "FightCard.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "Numbers.h"
#include "RandomSource.h"
#include "TextUtils.h"
#include "TraceLog.h"

namespace zvk {

namespace {

// Replaces every occurrence of a macro, case-sensitively; a text inserted here is not searched
// again by this macro, only by the ones after it.
void ReplaceMacro(std::string& text, std::string_view macro, std::string_view value) {
  size_t pos = text.find(macro);
  if (pos == std::string::npos) return;
  text = ReplaceAll(std::move(text), macro, value);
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
  if (out.find_first_of("%[") == std::string::npos) return out;

  const TOrganization* org = CurrentBout ? CurrentBout->Organization.get() : nullptr;
  const bool ring = org && org->Ring;
  ReplaceMacro(out, "%site", ring ? "ring" : "cage");
  ReplaceMacro(out, "%HoldSite", ring ? "ropes" : "fence");
  ReplaceMacro(out, "%holdSite", ring ? "ropes" : "fence");
  ReplaceMacro(out, "%movename", MoveName);
  ReplaceMacro(out, "%a1", acting.Name);
  ReplaceMacro(out, "%a2", acting.Nickname);
  ReplaceMacro(out, "%d1", other.Name);
  ReplaceMacro(out, "%d2", other.Nickname);
  if (out.find("%ref") != std::string::npos) {
    const TReferee* ref = CurrentBout ? CurrentBout->Referee.get() : nullptr;
    ReplaceMacro(out, "%ref", ref ? ref->Name : std::string());
  }
  ReplaceMacro(out, "[SIDE]", MoveSide);
  ReplaceMacro(out, "%location", MoveLocationName);
  if (out.find("%method") != std::string::npos)
    ReplaceMacro(out, "%method",
                 FinishKind == 4 ? ResultMethod : ResultMethod + " (" + ResultDetail + ")");
  const int seconds = CurrentBout ? CurrentBout->Seconds : 0;
  const int round = CurrentBout ? CurrentBout->Round : 0;
  if (out.find("%time_and_round") != std::string::npos)
    ReplaceMacro(out, "%time_and_round", FormatFightTime(seconds) + " Round " + IntToStr(round));
  if (out.find("%time") != std::string::npos) ReplaceMacro(out, "%time", FormatFightTime(seconds));
  if (out.find("%round") != std::string::npos) ReplaceMacro(out, "%round", IntToStr(round));
  ReplaceMacro(out, "%organization", org ? org->Name : std::string());
  if (out.find("%venue") != std::string::npos)
    ReplaceMacro(out, "%venue", CardMode && CurrentCard ? CurrentCard->Venue : "venue");
  return out;
}

std::string TFightEngine::ReplaceCommentParams(const TFighter& acting, const TFighter& other,
                                               const TStrings& params,
                                               const std::string& text) const {
  std::string out = text;
  ReplaceMacro(out, "%a1", acting.Name);
  ReplaceMacro(out, "%a2", acting.Nickname);
  ReplaceMacro(out, "%d1", other.Name);
  ReplaceMacro(out, "%d2", other.Nickname);
  for (size_t n = 1; n <= params.size(); ++n)
    ReplaceMacro(out, "%param" + IntToStr(static_cast<long long>(n)), params[n - 1]);
  return out;
}

void TFightEngine::DisplayComment(const TFighter& acting, const TFighter& other,
                                  const std::string& text) {
  std::string line = ReplaceCommentMacros(acting, other, text);
  if (AppUtils && AppUtils->CapsLock) line = UpperCase1252(std::move(line));
  AppendPBP(line);
}

void TFightEngine::DisplayCommentWithParams(const TFighter& acting, const TFighter& other,
                                            const TStrings& params, const std::string& text) {
  std::string line =
      ReplaceCommentMacros(acting, other, ReplaceCommentParams(acting, other, params, text));
  if (AppUtils && AppUtils->CapsLock) line = UpperCase1252(std::move(line));
  AppendPBP(line);
}

std::string TFightEngine::RetrieveComment(const TStrings& list) {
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
  // Bounded like every redraw; a fair source ends long before the bound.
  for (int draw = 0; draw < kMaxRedraws; ++draw) {
    const std::string& line = list[static_cast<size_t>(Random(n))];
    if (!line.empty()) return line;
  }
  for (const std::string& line : list)
    if (!line.empty()) return line;
  return std::string();
}

void TFightEngine::WriteText(const std::string& text) {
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
  return IntToStr(minutes) + (rest < 10 ? ":0" : ":") + IntToStr(rest);
}

TStrings TFightEngine::GetPBPLines() const {
  return PlayByPlay;
}

void TFightEngine::ClearPBP() {
  PlayByPlay.clear();
  View.PBPCleared();
}

// One append is one text; its carriage-return/line-feed pairs split it into lines, so a text
// ending in a pair leaves an empty line after it. A lone carriage return or line feed (the
// "line breaks" preference writes one) is no line break of its own and is dropped, leaving the
// empty line it stands for.
void TFightEngine::AppendPBP(const std::string& text) {
  size_t start = 0;
  for (;;) {
    size_t pos = text.find("\r\n", start);
    std::string line =
        text.substr(start, pos == std::string::npos ? std::string::npos : pos - start);
    if (line.find_first_of("\r\n") != std::string::npos) {
      std::string kept;
      kept.reserve(line.size());
      for (char c : line)
        if (c != '\r' && c != '\n') kept.push_back(c);
      line = std::move(kept);
    }
    PlayByPlay.push_back(line);
    View.PBPLineAppended(PlayByPlay.back());
    if (pos == std::string::npos) break;
    start = pos + 2;
  }
}

void TFightEngine::AddLogEntry(const std::string& tag, const std::string& detail) {
  if (LogLines) LogLines->AddLogEntry(tag, detail);
}

const std::string& TFightEngine::MiscLine(int index) const {
  static const std::string empty;
  if (!AppUtils || index < 0 || static_cast<size_t>(index) >= AppUtils->Misc.size()) return empty;
  return AppUtils->Misc[static_cast<size_t>(index)];
}

}  // namespace zvk
