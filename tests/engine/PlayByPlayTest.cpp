// The play-by-play: time texts, macro expansion, parameters, CAPS lock, random lines and the
// lines the engine hands to the view.
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "FightCard.h"
#include "ScriptedRandom.h"
#include "TraceLines.h"

namespace zvk {
namespace {

using test::EngineHarness;
using test::MakeEngineFighter;
using test::ScriptedRandom;

// Each case writes minutes unpadded and seconds as two digits, e.g. 605 = 10 x 60 + 5 gives
// "10:05"; 3600 gives "60:00", so minutes never roll over into hours.
TEST(FormatFightTime, MinutesWithoutLeadingZeroAndTwoDigitSeconds) {
  struct Case {
    int seconds;
    const char* text;
  };
  for (Case c : {Case{0, "0:00"}, Case{9, "0:09"}, Case{59, "0:59"}, Case{60, "1:00"},
                 Case{65, "1:05"}, Case{605, "10:05"}, Case{3600, "60:00"}})
    EXPECT_EQ(TFightEngine::FormatFightTime(c.seconds), c.text) << c.seconds;
}

// One expansion case. The defaults give a cage bout, a knockout whose detail is "Punch", and no
// card mode, so most cases set only a name, a text and the expected line.
struct MacroCase {
  const char* name;
  std::string text;
  std::string expected;
  bool ring = false;
  int finishKind = fkKnockout;
  bool cardMode = false;
  const char* detail = "Punch";
};

TEST(ReplaceCommentMacros, ExpandsEachMacroInItsOrder) {
  const std::vector<MacroCase> cases = {
      {"cage hold site", "%a1 pins %d1 against the %holdSite",
       "Ann Alpha pins Bea Beta against the fence"},
      {"ring sites", "%site %HoldSite %holdSite", "ring ropes ropes", true},
      {"nicknames", "%a2 and %d2", "The Axe and The Bolt"},
      {"referee and side", "%ref looks at the [SIDE] %location", "Ray Ref looks at the left chin"},
      {"time and round first", "%time_and_round / %time / %round", "1:05 Round 2 / 1:05 / 2"},
      {"decision method", "by %method", "by Decision", false, fkDecision},
      {"finish method with detail", "by %method", "by KO (Punch)", false, fkKnockout},
      {"detail that repeats the method", "by %method", "by KO", false, fkKnockout, false, "KO"},
      {"empty detail", "by %method", "by KO", false, fkKnockout, false, ""},
      {"organization", "the %organization title", "the Test League title"},
      {"venue outside card mode", "live from the %venue", "live from the venue"},
      {"venue in card mode", "live from the %venue", "live from the Harbour Hall", false,
       fkKnockout, true},
      {"case-sensitive", "%Site %METHOD %A1", "%Site %METHOD %A1"},
      {"move name holding a later macro", "a %movename", "a Ann Alpha special"},
      {"no macro", "plain words", "plain words"},
  };
  // Each case gets a fresh harness, so that the ring, card mode or result set by one case never
  // reaches the next.
  for (const MacroCase& c : cases) {
    SCOPED_TRACE(c.name);
    EngineHarness h;
    TBout& bout = h.PrepareBout();
    TFightEngine& e = h.Engine;
    bout.Organization->Ring = c.ring;
    bout.Round = 2;
    bout.Seconds = 65;
    e.State.FinishKind = c.finishKind;
    // Every case that is not a decision gets the method "KO". With the detail also "KO", or empty,
    // the expected "by KO" shows that the bracketed detail is dropped.
    e.State.ResultMethod = c.finishKind == fkDecision ? "Decision" : "KO";
    e.State.ResultDetail = c.detail;
    // The move name holds "%a1", and the expected "a Ann Alpha special" shows that %movename is
    // replaced before %a1 is.
    e.State.MoveName = "%a1 special";
    e.State.MoveSide = "left";
    e.State.MoveLocationName = "chin";
    // Every case has a card with a venue, but the venue is named only in card mode; otherwise the
    // macro becomes the plain word "venue".
    e.CurrentCard = std::make_shared<TFightCard>();
    e.CurrentCard->Venue = "Harbour Hall";
    e.CardMode = c.cardMode;
    EXPECT_EQ(e.ReplaceCommentMacros(*e.Fighters[0], *e.Fighters[1], c.text), c.expected);
  }
}

TEST(ReplaceCommentMacros, TextInsertedIsNotSearchedByEarlierMacrosAndRolesSwap) {
  EngineHarness h;
  // The first nickname holds "%site" and stays unexpanded, so the %site step runs before %a2 and
  // never sees the text that %a2 inserts.
  h.PrepareBout(MakeEngineFighter("Ann Alpha", "Queen of the %site"),
                MakeEngineFighter("Bea Beta", "The Bolt"));
  TFightEngine& e = h.Engine;
  EXPECT_EQ(e.ReplaceCommentMacros(*e.Fighters[0], *e.Fighters[1], "%a2 meets %d1"),
            "Queen of the %site meets Bea Beta");
  // With the arguments swapped, %a1 names whichever fighter is passed first, not slot 0.
  EXPECT_EQ(e.ReplaceCommentMacros(*e.Fighters[1], *e.Fighters[0], "%a1 hits %d1"),
            "Bea Beta hits Ann Alpha");
}

// Texts that a step inserts, or that two steps put side by side, are searched by the later steps
// only; marks that begin no macro stay as they are.
TEST(ReplaceCommentMacros, InsertedTextMeetsOnlyLaterSteps) {
  struct Case {
    const char* name;
    std::string text;
    std::string expected;
  };
  // Trace of the first case: %a1 inserts "round", which makes "%round" and is later expanded to 2;
  // %d1 inserts "site", which makes "%site", but the %site step has already run.
  const std::vector<Case> cases = {
      {"a name completes a later macro", "%%a1 and %%d1", "2 and %site"},
      {"move name holding a side", "a %movename", "a left hook"},
      {"every occurrence, the inserted one not again", "%a2 %a2", "%a2 %a2"},
      {"marks of no macro", "100% [sic] %a1 [SIDE", "100% [sic] round [SIDE"},
      {"macro at the very end", "%d2 in %round", "%site in 2"},
      {"macros back to back", "%time_and_round%time%round", "1:05 Round 21:052"},
      {"a bare mark at the end", "%a1%", "round%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineHarness h;
    // Each name is itself a macro name, so each case shows which steps see the inserted text:
    // "round" is a later step than %a1, while "%a2" and "%site" come from earlier steps.
    TBout& bout =
        h.PrepareBout(MakeEngineFighter("round", "%a2"), MakeEngineFighter("site", "%site"));
    bout.Round = 2;
    bout.Seconds = 65;
    // With the side "left", this gives "a left hook", so the [SIDE] step runs after the move name
    // is inserted.
    h.Engine.State.MoveName = "[SIDE] hook";
    h.Engine.State.MoveSide = "left";
    EXPECT_EQ(h.Engine.ReplaceCommentMacros(*h.Engine.Fighters[0], *h.Engine.Fighters[1], c.text),
              c.expected);
  }
}

// Returns text repeated times times; zero gives an empty string.
std::string Repeat(std::string_view text, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i)
    out += text;
  return out;
}

// Names that hold the next macro of the chain multiply a comment at each step; the step that
// would pass 64 KiB is not taken, nor any after it, and one trace line says so.
TEST(ReplaceCommentMacros, ExpansionStopsBeforeTheLinePassesItsBound) {
  EngineHarness h;
  h.PrepareBout(MakeEngineFighter(Repeat("%a2", 100), Repeat("%d1", 100)),
                MakeEngineFighter(Repeat("%d2", 100), Repeat("%ref", 100)));
  TFightEngine& e = h.Engine;
  // Only the trace lines written after this mark are compared.
  const size_t traced = h.Log.LogLines.size();
  // %a1 and %a2 still fit (about 30 KB); %d1 would make 3 MB.
  const std::string expected = Repeat("%d1", 100 * 100) + " hits %d1 at %round";
  // The %d1 step is skipped, and so is every step after it, which is why "%round" and the second
  // "%d1" stay as written.
  EXPECT_EQ(e.ReplaceCommentMacros(*e.Fighters[0], *e.Fighters[1], "%a1 hits %d1 at %round"),
            expected);
  EXPECT_EQ(test::TraceLines(h.Log, traced),
            std::vector<std::string>{"[ReplaceCommentMacros] expansion stopped: the line would "
                                     "pass 65536 bytes"});

  // The parameter alone is 20000 x 7 = 140000 bytes, past the bound, so its step is not taken and
  // "%param1" is shown as written.
  e.DisplayCommentWithParams(*e.Fighters[0], *e.Fighters[1], {Repeat("%param1", 20000)}, "%param1");
  EXPECT_EQ(e.PlayByPlay().back(), "%param1");
  EXPECT_EQ(test::TraceLines(h.Log, traced + 1),
            std::vector<std::string>{"[ReplaceCommentParams] expansion stopped: the line would "
                                     "pass 65536 bytes"});

  // A line that reaches the bound exactly is expanded whole.
  h.PrepareBout(MakeEngineFighter(std::string(65536 - 9, 'x'), ""), MakeEngineFighter("B", ""));
  const size_t before = h.Log.LogLines.size();
  // After the %a1 step the line is 65527 + 9 (" hits %d1") = 65536 bytes, exactly the bound, so it
  // still fits; %d1 then shortens it, and no trace line is added.
  EXPECT_EQ(e.ReplaceCommentMacros(*e.Fighters[0], *e.Fighters[1], "%a1 hits %d1"),
            std::string(65536 - 9, 'x') + " hits B");
  EXPECT_EQ(h.Log.LogLines.size(), before);
}

TEST(ReplaceCommentParams, FightersFirstThenNumberedParameters) {
  EngineHarness h;
  h.PrepareBout();
  TFightEngine& e = h.Engine;
  // The fighter macros in the template are replaced, but a parameter's value goes in unexpanded
  // ("%d1" stays), and %site is left for display to expand.
  EXPECT_EQ(e.ReplaceCommentParams(*e.Fighters[0], *e.Fighters[1], {"%d1", "3"},
                                   "%a1 (%param1) in %param2 and %site"),
            "Ann Alpha (%d1) in 3 and %site");
  // The parameters then pass through the macros when shown.
  e.DisplayCommentWithParams(*e.Fighters[0], *e.Fighters[1], {"%d1"},
                             "%a1 beat %param1 in the %site");
  EXPECT_EQ(e.PlayByPlay().back(), "Ann Alpha beat Bea Beta in the cage");
}

// The single-byte accented letters are upper-cased too. 0x9C and 0xFF map to 0x8C and 0x9F, so the
// mapping is no fixed offset.
TEST(CapsLock, UpperCasesShownLinesOnlyAndAccentedLettersToo) {
  EngineHarness h;
  h.PrepareBout(MakeEngineFighter("Jos\xE9 \xC1lvarez", "el Ni\xF1o"),
                MakeEngineFighter("Bea Beta", "The Bolt"));
  TFightEngine& e = h.Engine;
  h.Utils->CapsLock = true;
  const std::string text = "%a1 (%a2) wins by %method";
  e.State.ResultMethod = "Decision";
  e.State.FinishKind = fkDecision;
  // DisplayComment expands the macros first and then upper-cases the whole line, nicknames and
  // method included.
  e.DisplayComment(*e.Fighters[0], *e.Fighters[1], text);
  EXPECT_EQ(e.PlayByPlay().back(), "JOS\xC9 \xC1LVAREZ (EL NI\xD1O) WINS BY DECISION");
  // The expansion alone keeps its case (the stored result text is made this way).
  EXPECT_EQ(e.ReplaceCommentMacros(*e.Fighters[0], *e.Fighters[1], text),
            "Jos\xE9 \xC1lvarez (el Ni\xF1o) wins by Decision");
  // WriteText is upper-cased as well, even though no macro is involved.
  e.WriteText("stats \x9C\xFF");
  EXPECT_EQ(e.PlayByPlay().back(), "STATS \x8C\x9F");
  e.DisplayCommentWithParams(*e.Fighters[0], *e.Fighters[1], {"two"}, "%param1 rounds");
  EXPECT_EQ(e.PlayByPlay().back(), "TWO ROUNDS");
}

TEST(RetrieveComment, DrawsUntilANonEmptyLineAndNeverLoopsOnEmptyLists) {
  EngineHarness h;
  TFightEngine& e = h.Engine;
  {
    ScriptedRandom dice;
    // Each draw is over the whole list of four: indices 0 and 3 are empty lines and are drawn
    // again, and 2 gives "only". Empty lines are redrawn, not removed from the list.
    dice.Then(0, 4).Then(3, 4).Then(2, 4);
    TRandomScope scope(dice);
    EXPECT_EQ(e.RetrieveComment({"", "", "only", ""}), "only");
    EXPECT_TRUE(dice.Finished());
  }
  {
    ScriptedRandom dice;  // no draw expected
    TRandomScope scope(dice);
    // An empty list, or one with only empty lines, yields "" without any draw.
    EXPECT_EQ(e.RetrieveComment({}), "");
    EXPECT_EQ(e.RetrieveComment({"", "", ""}), "");
    EXPECT_EQ(dice.Draws(), 0);
  }
  {
    ScriptedRandom dice;  // a source stuck on an empty line still ends
    dice.ThenAlways(0);
    TRandomScope scope(dice);
    // Every draw points at the empty first line, yet the only non-empty line is returned.
    EXPECT_EQ(e.RetrieveComment({"", "late"}), "late");
  }
}

// A list does not give again a line it gave in its latest draws while it offers others: a
// quarter of its lines stay out (at least the last one); a list of one line repeats it.
TEST(RetrieveComment, KeepsTheLatestLinesOfAListOut) {
  EngineHarness h;
  TFightEngine& e = h.Engine;
  const TStrings four = {"a", "b", "c", "d"};
  const TStrings eight = {"1", "2", "3", "4", "5", "6", "7", "8"};
  const TStrings one = {"only"};
  ScriptedRandom dice;
  // The first four draws feed the list of four, the next five the list of eight, and the last two
  // the list of one. The history is kept for each list, so draws from one list never exclude lines
  // of another.
  dice.Then(1, 4).Then(1, 4).Then(2, 4).Then(1, 4);
  dice.Then(0, 8).Then(1, 8).Then(0, 8).Then(1, 8).Then(2, 8);
  dice.Then(0, 1).Then(0, 1);
  TRandomScope scope(dice);
  EXPECT_EQ(e.RetrieveComment(four), "b");
  EXPECT_EQ(e.RetrieveComment(four), "c");  // b again is drawn once more
  EXPECT_EQ(e.RetrieveComment(four), "b");  // b is no longer the latest
  EXPECT_EQ(e.RetrieveComment(eight), "1");
  EXPECT_EQ(e.RetrieveComment(eight), "2");
  // A quarter of eight keeps the two latest lines, "1" and "2", out: the draws 0 and 1 are both
  // rejected, and 2 gives "3".
  EXPECT_EQ(e.RetrieveComment(eight), "3");  // the last two stay out
  EXPECT_EQ(e.RetrieveComment(one), "only");
  // One line, and a quarter of it rounds to none kept out, so it repeats, using one draw each
  // time.
  EXPECT_EQ(e.RetrieveComment(one), "only");
  EXPECT_TRUE(dice.Finished());
}

TEST(PlayByPlayLines, LineBreaksSplitTextsAndTheViewSeesEveryLine) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"one line", "a jab", {"a jab"}},
      {"pair inside", "first\r\nsecond", {"first", "second"}},
      {"pair at the end", "text\r\n", {"text", ""}},
      {"pair alone", "\r\n", {"", ""}},
      {"lone carriage return", "\r", {""}},
      {"empty", "", {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineHarness h;
    TFightEngine& e = h.Engine;
    e.WriteText(c.text);
    EXPECT_EQ(e.PlayByPlay(), c.lines);
    EXPECT_EQ(h.View.Lines, c.lines);
  }
}

TEST(PlayByPlayLines, BannerAndCopies) {
  EngineHarness h;
  TFightEngine& e = h.Engine;
  e.WriteBanner("ROUND 3");
  const std::string rule(41, '=');
  // Five lines: a blank, a rule of 41 '=', the text, the rule again and a blank.
  EXPECT_EQ(e.PlayByPlay(), (TStrings{"", rule, "ROUND 3", rule, ""}));
  TStrings copy = e.GetPBPLines();
  e.WriteText("more");
  // GetPBPLines returns a copy, so the line written later does not change it.
  EXPECT_EQ(copy.size(), 5u);
  e.ClearPBP();
  EXPECT_TRUE(e.PlayByPlay().empty());
  // ClearPBP empties the view's lines as well as the engine's.
  EXPECT_TRUE(h.View.Lines.empty());
}

}  // namespace
}  // namespace zvk
