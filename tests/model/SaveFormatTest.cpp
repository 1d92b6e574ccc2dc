/*
 * Tests the play-by-play formatter, which wraps parts of each line in tags. A line is held as a
 * TTaggedLine. WrapHeader brackets a whole line that holds the full rule, WrapFighterName wraps
 * one fighter's full name or nickname, and WrapText wraps a custom text. FormatPBPLine and
 * FormatPBPLines apply them with the names and tags of a TSaveFormatSettings. An empty begin or
 * end tag, or an empty text to find, leaves the line unchanged.
 */
#include "SaveFormat.h"

#include <gtest/gtest.h>

namespace zvk {
namespace {

// Only the names and the two custom texts with their tags are set. The fighter, referee and header
// tags are the settings' defaults, which the pinned output shows as bold in green, red and blue,
// and plain bold.
TSaveFormatSettings Settings() {
  TSaveFormatSettings s;
  s.Fighter1Name = "John Smith";
  s.Fighter1Nickname = "The Hammer";
  s.Fighter2Name = "Rui Costa";
  s.Fighter2Nickname = "Green";
  s.RefereeName = "Herb Dean";
  s.Custom1 = "KO";
  s.Custom1Tags = {"[u]", "[/u]"};
  s.Custom2 = "crowd";
  s.Custom2Tags = {"[i]", "[/i]"};
  return s;
}

// A small play-by-play through every row with the dialog's default tags.
TEST(SaveFormatTest, PinsTheFormattedPlayByPlay) {
  const TStrings pbp = {
      "",
      "=========================================",
      "Round 1",
      "=========================================",
      "",
      "John Smith lands a jab on Rui Costa.",
      "The Hammer presses forward.",
      "John Smith stuns Green with a knee!",
      "herb dean looks closely at both men.",
      "john smith waves to The Hammer's corner.",
      "The crowd roars: it is a KO by John Smith!",
      "Nobody named here.",
  };
  // Rule lines of 41 '=' are made bold. The referee's name is found without case and written as
  // the settings spell it.
  const TStrings expected = {
      "",
      "[b]=========================================[/b]",
      "Round 1",
      "[b]=========================================[/b]",
      "",
      "[color=green][b]John Smith[/b][/color] lands a jab on [color=red][b]Rui Costa[/b][/color].",
      "[color=green][b]The Hammer[/b][/color] presses forward.",
      // "green" inside the first fighter's tag is not the second fighter's nickname.
      "[color=green][b]John Smith[/b][/color] stuns [color=red][b]Green[/b][/color] with a knee!",
      "[color=blue][b]Herb Dean[/b][/color] looks closely at both men.",
      // The full name in another case fails the case-sensitive test: the nickname is wrapped.
      "john smith waves to [color=green][b]The Hammer[/b][/color]'s corner.",
      "The [i]crowd[/i] roars: it is a [u]KO[/u] by [color=green][b]John Smith[/b][/color]!",
      "Nobody named here.",
  };
  EXPECT_EQ(FormatPBPLines(pbp, Settings()), expected);
}

TEST(SaveFormatTest, WrapperCases) {
  const TTagPair tags{"<", ">"};
  struct Case {
    const char* name;
    const char* line;
    const char* full;
    const char* nick;
    TTagPair tags;
    const char* expected;
  } cases[] = {
      {"every occurrence, written as the field holds it", "Ana, ANA and ana", "Ana", "", tags,
       "<Ana>, <Ana> and <Ana>"},
      {"the full name in another case only: the nickname", "ANA beats Bo", "Ana", "Bo", tags,
       "ANA beats <Bo>"},
      {"an empty nickname wraps nothing", "Costa wins", "Rui Costa", "", tags, "Costa wins"},
      {"the full name is wrapped without a nickname", "Rui Costa wins", "Rui Costa", "", tags,
       "<Rui Costa> wins"},
      {"the full name wins over the nickname", "Rui Costa, the Fox", "Rui Costa", "Fox", tags,
       "<Rui Costa>, the Fox"},
      {"a nickname not in the line changes nothing", "a quiet round", "Rui Costa", "Fox", tags,
       "a quiet round"},
      {"an empty begin tag changes nothing",
       "Rui Costa wins",
       "Rui Costa",
       "Fox",
       {"", ">"},
       "Rui Costa wins"},
      {"an empty end tag changes nothing",
       "Rui Costa wins",
       "Rui Costa",
       "Fox",
       {"<", ""},
       "Rui Costa wins"},
  };
  // The cases pin this rule. If the full name occurs in its exact case, or there is no nickname,
  // every occurrence of the full name in any case is wrapped as the field spells it. Otherwise the
  // nickname is wrapped.
  for (const Case& c : cases) {
    TTaggedLine line(c.line);
    WrapFighterName(line, c.full, c.nick, c.tags);
    EXPECT_EQ(line.Text(), c.expected) << c.name;
  }
}

TEST(SaveFormatTest, DefaultCustomRowsLeaveLinesAlone) {
  TSaveFormatSettings s;            // custom strings and tags empty, as the dialog starts
  s.Custom1Tags = {"[u]", "[/u]"};  // tags without a text still wrap nothing
  // Blank and whitespace-only lines also pass through unchanged.
  for (const char* line : {"", "A KO!", "Referee steps in", "   "})
    EXPECT_EQ(FormatPBPLine(line, s), line);
}

TEST(SaveFormatTest, HeaderNeedsTheWholeRuleAndTags) {
  // Forty '=' are one short of the rule, so the line stays as it is.
  TTaggedLine shortRule("========================================");  // 40
  WrapHeader(shortRule, {"[b]", "[/b]"});
  EXPECT_EQ(shortRule.Text(), "========================================");
  // The rule may sit inside other text, and then the whole line is wrapped.
  TTaggedLine inside("xx =========================================== yy");
  WrapHeader(inside, {"[b]", "[/b]"});
  EXPECT_EQ(inside.Text(), "[b]xx =========================================== yy[/b]");
  TTaggedLine noTags("=========================================");
  WrapHeader(noTags, {"[b]", ""});
  EXPECT_EQ(noTags.Text(), "=========================================");
}

TEST(SaveFormatTest, CustomTextNeedsItsExactCaseToStart) {
  TTaggedLine line("ko or KO");
  WrapText(line, "Ko", {"[u]", "[/u]"});
  EXPECT_EQ(line.Text(), "ko or KO");  // not found case-sensitively: nothing wrapped
  // KO occurs in its exact case, so every occurrence in any case is wrapped and written as the
  // text to find gives it: the lower-case ko becomes KO.
  WrapText(line, "KO", {"[u]", "[/u]"});
  EXPECT_EQ(line.Text(), "[u]KO[/u] or [u]KO[/u]");
}

}  // namespace
}  // namespace zvk
