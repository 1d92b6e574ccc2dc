// The play-by-play saved "with format": bulletin-board tags around the two fighters' names, the
// referee's, the round headers and two texts of the user's choice. Each wrapper takes a line and
// gives it back with every occurrence of its text (letters compared without regard to case) put
// between its begin and end tag, the text written as the field holds it. Tags that an earlier
// wrapper put into the line are not searched by a later one, so a nickname such as "Green" does
// not break the "[color=green]" of the other fighter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "SplitStrings.h"

namespace zvk {

// A line being wrapped: its texts, each either the line's own text or a tag put in.
class TTaggedLine {
 public:
  explicit TTaggedLine(std::string_view line);
  // Puts begin and end around every occurrence of text in the line's own text, without regard
  // to case; an empty text changes nothing.
  void Wrap(std::string_view text, std::string_view begin, std::string_view end);
  // Puts begin before the whole line and end after it.
  void WrapWhole(std::string_view begin, std::string_view end);
  // Whether text occurs in the line's own text, case-sensitively.
  bool Contains(std::string_view text) const;
  std::string Text() const;

 private:
  struct TPiece {
    std::string Text;
    bool Tag = false;
  };
  std::vector<TPiece> pieces_;
};

// The begin and end tag of one row of the dialog.
struct TTagPair {
  std::string Begin;
  std::string End;
  bool Usable() const { return !Begin.empty() && !End.empty(); }
};

// The round headers carry this rule of 41 '=' (the play-by-play's banner).
inline constexpr std::string_view kRoundHeaderRule = "=========================================";

// When the full name occurs in the line (case-sensitively) the full name is wrapped, otherwise
// the nickname; an empty name or nickname is never wrapped. Unusable tags leave the line alone.
void WrapFighterName(TTaggedLine& line, std::string_view fullName, std::string_view nickname,
                     const TTagPair& tags);
void WrapRefereeName(TTaggedLine& line, std::string_view name, const TTagPair& tags);
// A line holding the round-header rule is wrapped whole.
void WrapHeader(TTaggedLine& line, const TTagPair& tags);
// The text is wrapped when it occurs in the line (case-sensitively).
void WrapText(TTaggedLine& line, std::string_view text, const TTagPair& tags);

// Everything the formatted save needs: the names (as the caller gives them) and the six rows.
struct TSaveFormatSettings {
  std::string Fighter1Name, Fighter1Nickname, Fighter2Name, Fighter2Nickname, RefereeName;
  TTagPair Fighter1Tags{"[color=green][b]", "[/b][/color]"};
  TTagPair Fighter2Tags{"[color=red][b]", "[/b][/color]"};
  TTagPair RefereeTags{"[color=blue][b]", "[/b][/color]"};
  TTagPair RoundTags{"[b]", "[/b]"};
  std::string Custom1, Custom2;
  TTagPair Custom1Tags, Custom2Tags;
};

// Each line through the wrappers in order: fighter 1, fighter 2, referee, round header, custom 1,
// custom 2.
std::string FormatPBPLine(std::string_view line, const TSaveFormatSettings& settings);
TStrings FormatPBPLines(const TStrings& lines, const TSaveFormatSettings& settings);

}  // namespace zvk
