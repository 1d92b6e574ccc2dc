/*
 * Wraps matches in a play-by-play line with tag pairs. A TTaggedLine holds the line as pieces that
 * are each either the line's own text or an inserted tag. Wrap splits only own-text pieces, so a
 * later search never sees an earlier tag, and Text joins all the pieces. FormatPBPLine runs the
 * wrappers in a fixed order, which decides whose tags sit outside when the texts overlap.
 */
#include "SaveFormat.h"

#include "TextUtils.h"

namespace zvk {

TTaggedLine::TTaggedLine(std::string_view line) {
  pieces_.push_back({std::string(line), false});
}

void TTaggedLine::Wrap(std::string_view text, std::string_view begin, std::string_view end) {
  if (text.empty()) return;
  // Both sides are folded with LowerCase, and the positions found in the folded copy are used to
  // cut the original piece.
  const std::string foldedText = LowerCase(text);
  std::vector<TPiece> result;
  for (TPiece& piece : pieces_) {
    if (piece.Tag) {
      result.push_back(std::move(piece));
      continue;
    }
    const std::string folded = LowerCase(piece.Text);
    size_t from = 0;
    // The search resumes at the end of each match, so matches never overlap. For example, own text
    // "Bob hits bob" with text "Bob" and tags "[b]" and "[/b]" gives "[b]Bob[/b] hits [b]Bob[/b]",
    // because the second match is written from the field.
    for (size_t at = folded.find(foldedText); at != std::string::npos;
         at = folded.find(foldedText, from)) {
      if (at > from) result.push_back({piece.Text.substr(from, at - from), false});
      result.push_back({std::string(begin), true});
      // The text as the field holds it, not as the line wrote it; it is text again for later
      // wrappers (a referee named inside a fighter's name is still found).
      result.push_back({std::string(text), false});
      result.push_back({std::string(end), true});
      from = at + text.size();
    }
    // Keeps the text after the last match. A piece with no match is pushed whole, since from is
    // still 0.
    if (from < piece.Text.size()) result.push_back({piece.Text.substr(from), false});
  }
  pieces_ = std::move(result);
}

void TTaggedLine::WrapWhole(std::string_view begin, std::string_view end) {
  // The tags go outside every piece, including tags inserted by earlier wrappers.
  pieces_.insert(pieces_.begin(), {std::string(begin), true});
  pieces_.push_back({std::string(end), true});
}

bool TTaggedLine::Contains(std::string_view text) const {
  for (const TPiece& piece : pieces_)
    if (!piece.Tag && piece.Text.find(text) != std::string::npos) return true;
  // A text cut in two by a tag put in earlier is not the text any more.
  return false;
}

std::string TTaggedLine::Text() const {
  std::string text;
  for (const TPiece& piece : pieces_)
    text += piece.Text;
  return text;
}

void WrapFighterName(TTaggedLine& line, std::string_view fullName, std::string_view nickname,
                     const TTagPair& tags) {
  if (!tags.Usable()) return;
  // When the full name occurs only in another letter case, this check fails and the nickname is
  // wrapped instead.
  if (!fullName.empty() && line.Contains(fullName))
    line.Wrap(fullName, tags.Begin, tags.End);
  else
    line.Wrap(nickname, tags.Begin, tags.End);
}

void WrapRefereeName(TTaggedLine& line, std::string_view name, const TTagPair& tags) {
  if (tags.Usable()) line.Wrap(name, tags.Begin, tags.End);
}

void WrapHeader(TTaggedLine& line, const TTagPair& tags) {
  if (tags.Usable() && line.Contains(kRoundHeaderRule)) line.WrapWhole(tags.Begin, tags.End);
}

void WrapText(TTaggedLine& line, std::string_view text, const TTagPair& tags) {
  if (tags.Usable() && !text.empty() && line.Contains(text)) line.Wrap(text, tags.Begin, tags.End);
}

std::string FormatPBPLine(std::string_view text, const TSaveFormatSettings& s) {
  TTaggedLine line(text);
  // Wrapped names stay own text, so a later wrapper can nest inside them. For example, a referee
  // name inside fighter 1's name gets its tags within fighter 1's tags.
  WrapFighterName(line, s.Fighter1Name, s.Fighter1Nickname, s.Fighter1Tags);
  WrapFighterName(line, s.Fighter2Name, s.Fighter2Nickname, s.Fighter2Tags);
  WrapRefereeName(line, s.RefereeName, s.RefereeTags);
  WrapHeader(line, s.RoundTags);
  WrapText(line, s.Custom1, s.Custom1Tags);
  WrapText(line, s.Custom2, s.Custom2Tags);
  return line.Text();
}

TStrings FormatPBPLines(const TStrings& lines, const TSaveFormatSettings& settings) {
  TStrings result;
  result.reserve(lines.size());
  for (const std::string& line : lines)
    result.push_back(FormatPBPLine(line, settings));
  return result;
}

}  // namespace zvk
