// The fight clock: exchange seconds, the tick's order around the round end, the speed table,
// Quick Sim and Stop, and a whole bout run headless with a manual clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineHarness.h"
#include "ScriptedRandom.h"
#include "TraceLines.h"

namespace zvk {
namespace {

using test::EngineHarness;
using test::ScriptedRandom;
using test::TraceLines;

TEST(GetExchangeSeconds, UpperHalfOfFifteenShortenedByHalfTheStreaks) {
  struct Case {
    int streak0, streak1, draw, seconds;
  };
  for (Case c : {Case{0, 0, 0, 8}, Case{0, 0, 6, 14}, Case{6, 6, 0, 2}, Case{6, 6, 6, 8},
                 Case{3, 0, 0, 7}, Case{1, 0, 0, 8}}) {
    EngineHarness h;
    h.PrepareBout();
    h.Engine.Fighters[0]->InitiativeStreak = c.streak0;
    h.Engine.Fighters[1]->InitiativeStreak = c.streak1;
    ScriptedRandom dice;
    dice.Then(c.draw, 7);
    TRandomScope scope(dice);
    EXPECT_EQ(h.Engine.GetExchangeSeconds(), c.seconds)
        << c.streak0 << "/" << c.streak1 << " draw " << c.draw;
  }
}

TEST(RoundClockText, TheRoundUnderWayAndTheClock) {
  struct Case {
    int round, seconds, rounds;
    bool noTimeLimits;
    const char* text;
  };
  // The exchange that ends a round carries the engine's clock past it (5:06, 5:09); the round
  // clock stops at the round's length. Without time limits there is no length to stop at.
  for (Case c :
       {Case{1, 0, 3, false, "Round 1 of 3, 0:00"}, Case{2, 205, 3, false, "Round 2 of 3, 3:25"},
        Case{5, 299, 5, false, "Round 5 of 5, 4:59"}, Case{5, 300, 5, false, "Round 5 of 5, 5:00"},
        Case{5, 306, 5, false, "Round 5 of 5, 5:00"}, Case{1, 309, 3, false, "Round 1 of 3, 5:00"},
        Case{1, 725, 1, true, "Round 1, 12:05"}}) {
    EngineHarness h;
    h.PrepareBout();
    TBout& bout = *h.Engine.CurrentBout;
    bout.RoundsOverride = c.rounds;
    bout.MinutesOverride = 5;
    bout.NoTimeLimits = c.noTimeLimits;
    bout.Round = c.round;
    bout.Seconds = c.seconds;
    EXPECT_EQ(h.Engine.RoundClockText(), c.text);
  }
  EngineHarness none;
  none.Engine.CurrentBout = nullptr;
  EXPECT_EQ(none.Engine.RoundClockText(), "");
}

TEST(SpeedControls, TableQuickSimAndStop) {
  EngineHarness h;
  TFightEngine& e = h.Engine;
  const int table[] = {20000, 12000, 7500, 3000, 1500, 500, 250, 100};
  for (int pos = 0; pos < 8; ++pos) {
    e.tbSimSpeedChange(pos);
    EXPECT_EQ(h.Clock.Interval(), table[pos]) << pos;
    EXPECT_EQ(h.Utils->SimSpeed, pos);
  }
  e.tbSimSpeedChange(9);  // stored only
  EXPECT_EQ(h.Clock.Interval(), 100);
  EXPECT_EQ(h.Utils->SimSpeed, 9);

  e.cbQUickSimClick(true);
  EXPECT_TRUE(h.Utils->QuickSim);
  EXPECT_EQ(h.Clock.Interval(), 10);
  EXPECT_EQ(h.View.IsEnabled(TEngineControl::tbSimSpeed), 0);
  e.tbSimSpeedChange(2);
  e.cbQUickSimClick(false);  // 250 ms, not the speed bar's value
  EXPECT_FALSE(h.Utils->QuickSim);
  EXPECT_EQ(h.Clock.Interval(), 250);
  EXPECT_EQ(h.View.IsEnabled(TEngineControl::tbSimSpeed), 1);

  h.PrepareBout();
  e.btPlayClick();
  ASSERT_TRUE(h.Clock.Enabled());
  e.btPauseClick();
  EXPECT_FALSE(h.Clock.Enabled());
  EXPECT_EQ(h.View.IsEnabled(TEngineControl::tsStrategy1), 1);
  EXPECT_EQ(h.View.IsEnabled(TEngineControl::tsStrategy2), 1);
  EXPECT_EQ(h.View.IsEnabled(TEngineControl::cbQUickSim), 1);
  EXPECT_EQ(h.View.IsEnabled(TEngineControl::cbEnableMoral), 0);  // stays as Play left it
}

// The exchange that crosses the round limit does not happen: the script holds only the clock's
// draw and the end-of-round line's, so any draw of an action would fail the test.
TEST(FightController, RoundEndsByTimeWithoutAnAction) {
  struct Case {
    const char* name;
    int round;
    bool quickSim;
    bool fightFinished;
    int roundAfter;
    bool clockRunning;
  };
  for (Case c : {Case{"round 1 of 3", 1, false, false, 1, false},
                 Case{"last round", 3, false, true, 3, false},
                 Case{"quick sim goes on", 1, true, false, 2, true}}) {
    SCOPED_TRACE(c.name);
    EngineHarness h;
    TBout& bout = h.PrepareBout();
    TFightEngine& e = h.Engine;
    h.Utils->QuickSim = c.quickSim;
    bout.Round = c.round;
    bout.Seconds = 296;
    e.btPlayClick();
    e.Fighters[1]->OnGround = true;  // down when the last exchange ended: on the ground to the bell
    ScriptedRandom dice;
    dice.Then(0, 7)   // 8 seconds: 304
        .Then(0, 1);  // the EndRound.txt line
    // The end-of-round judge (five draws of Random(0) for a round nobody scored in), the cutmen's
    // dice, then the recovery before round 2 or the judges and the close of the fight.
    dice.ThenAlways(0);
    TRandomScope scope(dice);
    const size_t before = e.PlayByPlay().size();

    e.Timer1Timer();

    EXPECT_EQ(bout.Round, c.roundAfter);
    EXPECT_EQ(e.State.FightFinished, c.fightFinished);
    EXPECT_EQ(h.Clock.Enabled(), c.clockRunning);
    EXPECT_EQ(bout.Statistics[0].Initiatives + bout.Statistics[1].Initiatives, 0);
    EXPECT_EQ(bout.Statistics[1].GroundTime, 4);  // 296 to the bell at 300, not to 304
    EXPECT_EQ(bout.Statistics[0].GroundTime, 0);
    ASSERT_GE(e.PlayByPlay().size(), before + 3);
    EXPECT_EQ(e.PlayByPlay()[before], "The bell ends round " + std::to_string(c.round));
    EXPECT_EQ(e.PlayByPlay()[before + 1], "");  // the round's remark: its list is empty here
    EXPECT_EQ(e.PlayByPlay()[before + 2], "");
    EXPECT_EQ(e.PlayByPlay()[before + 3], "");
    if (c.fightFinished) {
      // Nobody scored: every judge gives every round to slot 1, a unanimous decision (Misc.txt
      // line 3); the close of the fight holds the clock at the round's end.
      EXPECT_TRUE(e.State.RoundOver);
      EXPECT_EQ(e.State.WinnerSlot, 1);
      EXPECT_EQ(e.State.ResultMethod, "misc 3");
      EXPECT_EQ(e.State.ResultDetail, "misc 3");
      EXPECT_EQ(e.State.FinishKind, fkDecision);
      EXPECT_EQ(bout.Seconds, 300);
      EXPECT_EQ(bout.ResultType, "misc 3");
    }
    if (c.quickSim) {
      EXPECT_FALSE(e.State.RoundOver);
      EXPECT_EQ(bout.Seconds, 0);
      EXPECT_EQ(e.PlayByPlay()[before + 6], "ROUND 2");
    }
  }
}

TEST(FightController, AFinishedFightStopsTheClockBeforeItMoves) {
  EngineHarness h;
  TBout& bout = h.PrepareBout();
  TFightEngine& e = h.Engine;
  e.btPlayClick();
  bout.Seconds = 123;
  e.State.FightFinished = true;
  ScriptedRandom dice;  // no draw at all
  TRandomScope scope(dice);
  e.Timer1Timer();
  EXPECT_FALSE(h.Clock.Enabled());
  EXPECT_EQ(bout.Seconds, 123);
  EXPECT_EQ(dice.Draws(), 0);
}

TEST(FightController, NoTimeLimitsNeverEndARoundByTime) {
  EngineHarness h;
  TBout& bout = h.PrepareBout();
  TFightEngine& e = h.Engine;
  bout.NoTimeLimits = true;
  e.btPlayClick();
  bout.Seconds = 3000;
  ScriptedRandom dice;
  dice.ThenAlways(0);
  TRandomScope scope(dice);
  for (int i = 0; i < 20; ++i)
    e.Timer1Timer();
  EXPECT_FALSE(e.State.RoundOver);
  EXPECT_FALSE(e.State.FightFinished);
  EXPECT_TRUE(h.Clock.Enabled());
  EXPECT_EQ(bout.Round, 1);
  EXPECT_GE(bout.Seconds, 3000 + 20 * 2);
  EXPECT_EQ(bout.Statistics[0].Initiatives + bout.Statistics[1].Initiatives, 20);
}

TEST(FightController, ClockLineByTimeAppearanceAndLineBreaks) {
  struct Case {
    const char* name;
    bool oldTime;
    bool lineBreaks;
    int start;  // the exchange adds 8 seconds
    std::vector<std::string> lines;
    int round = 1;
  };
  // The round is said as an ordinal ("in the 1 round" was plainly wrong).
  const std::vector<Case> cases = {
      {"first item", true, false, 4, {"**0:12"}},
      {"second item on a multiple of 5", false, false, 7, {"The clock says 0:15 in the 1st round"}},
      {"second round", false, false, 7, {"The clock says 0:15 in the 2nd round"}, 2},
      {"third round", false, false, 7, {"The clock says 0:15 in the 3rd round"}, 3},
      {"fourth round", false, false, 7, {"The clock says 0:15 in the 4th round"}, 4},
      {"eleventh round", false, false, 7, {"The clock says 0:15 in the 11th round"}, 11},
      {"twelfth round", false, false, 7, {"The clock says 0:15 in the 12th round"}, 12},
      {"thirteenth round", false, false, 7, {"The clock says 0:15 in the 13th round"}, 13},
      {"twenty-first round", false, false, 7, {"The clock says 0:15 in the 21st round"}, 21},
      {"twenty-second round", false, false, 7, {"The clock says 0:15 in the 22nd round"}, 22},
      {"second item between multiples", false, false, 4, {}},
      {"line break before", true, true, 52, {"", "**1:00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EngineHarness h;
    TBout& bout = h.PrepareBout();
    TFightEngine& e = h.Engine;
    h.Utils->OldTimeAppearance = c.oldTime;
    h.Utils->LineBreaksInPBP = c.lineBreaks;
    h.Utils->ColorComments = false;  // the dice would pick a remark of an empty list
    e.btPlayClick();
    bout.Seconds = c.start;
    bout.Round = c.round;
    ScriptedRandom dice;
    dice.Then(0, 7).ThenAlways(0);
    TRandomScope scope(dice);
    const size_t before = e.PlayByPlay().size();
    e.Timer1Timer();
    std::vector<std::string> added(e.PlayByPlay().begin() + static_cast<long>(before),
                                   e.PlayByPlay().end());
    EXPECT_EQ(added, c.lines);
  }
}

// With slot 0 rocked, slot 1 acts whatever the dice; the down counters follow the actor.
TEST(FightController, DownCountersGroundTimeAndInitiativeCount) {
  struct Case {
    bool actorDown, defenderDown;
    int actorTurns, defenderTurns;
    int actorTurnsAfter, defenderTurnsAfter;
  };
  // A fighter down under a standing actor counts his own exchanges down (5 before, 6 after):
  // taken from the standing actor's count he would stay at 1 and the referee would never see
  // him stay down.
  for (Case c :
       {Case{true, true, 2, 0, 3, 4}, Case{true, false, 2, 5, 3, 0}, Case{false, true, 2, 0, 0, 1},
        Case{false, true, 2, 5, 0, 6}, Case{false, false, 2, 5, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.actorDown) + "/" + std::to_string(c.defenderDown));
    EngineHarness h;
    TBout& bout = h.PrepareBout();
    // A referee who lets them lie and sees no foul (the dice below make every fighter foul),
    // so the counters are the tick's own.
    bout.Referee->StandUpTendency = 100;
    bout.Referee->Professionalism = -100;
    TFightEngine& e = h.Engine;
    e.btPlayClick();
    TFighter& defender = *e.Fighters[0];
    TFighter& actor = *e.Fighters[1];
    defender.Rocked = true;
    actor.OnGround = c.actorDown;
    defender.OnGround = c.defenderDown;
    actor.DownTurns = c.actorTurns;
    defender.DownTurns = c.defenderTurns;
    actor.GroundInactivity = 4;
    defender.GroundInactivity = 4;
    // The exchange itself must leave the positions as they are: a downed actor facing a standing
    // opponent tries to stand, and fails against an opponent this eager.
    if (c.actorDown && !c.defenderDown) defender.Aggressiveness = 100;
    ScriptedRandom dice;
    dice.Then(1, 7).ThenAlways(0);  // 9 seconds
    TRandomScope scope(dice);
    e.Timer1Timer();
    EXPECT_EQ(actor.DownTurns, c.actorTurnsAfter);
    EXPECT_EQ(defender.DownTurns, c.defenderTurnsAfter);
    EXPECT_EQ(actor.GroundInactivity, c.actorDown ? 4 : 0);
    EXPECT_EQ(defender.GroundInactivity, c.defenderDown ? 4 : 0);
    EXPECT_EQ(bout.Statistics[1].GroundTime, c.actorDown ? 9 : 0);
    EXPECT_EQ(bout.Statistics[0].GroundTime, c.defenderDown ? 9 : 0);
    EXPECT_EQ(bout.Statistics[1].Initiatives, 1);
    EXPECT_EQ(bout.Statistics[0].Initiatives, 0);
  }
}

// Exactly one rocked fighter hands the exchange to the other without a contest; two rocked
// fighters contest it as two fresh ones do, on the ground when either is down.
TEST(FightController, WhoActsByRockedStateAndPosition) {
  struct Case {
    const char* name;
    bool rocked0, rocked1, down0;
    const char* contest;  // the initiative contest traced, or none
    int actor;
  };
  for (Case c : {Case{"neither rocked", false, false, false, "[GetStandUpInitiative] ", 1},
                 Case{"slot 0 rocked", true, false, false, nullptr, 1},
                 Case{"slot 1 rocked", false, true, false, nullptr, 0},
                 Case{"both rocked", true, true, false, "[GetStandUpInitiative] ", 1},
                 Case{"both rocked, one down", true, true, true, "[GetGroundInitiative] ", 1},
                 Case{"slot 1 rocked, slot 0 down", false, true, true, nullptr, 0}}) {
    SCOPED_TRACE(c.name);
    EngineHarness h;
    TBout& bout = h.PrepareBoutWithoutConfidence();
    TFightEngine& e = h.Engine;
    e.btPlayClick();
    e.Fighters[0]->Rocked = c.rocked0;
    e.Fighters[1]->Rocked = c.rocked1;
    e.Fighters[0]->OnGround = c.down0;
    ScriptedRandom dice;  // equal dice: a contest goes to slot 1, which wins ties
    dice.ThenAlways(0);
    TRandomScope scope(dice);
    const size_t before = h.Log.LogLines.size();
    e.Timer1Timer();
    const std::vector<std::string> trace = TraceLines(h.Log, before);
    const bool contested = std::any_of(trace.begin(), trace.end(), [](const std::string& line) {
      return line.find("Initiative]") != std::string::npos;
    });
    EXPECT_EQ(contested, c.contest != nullptr);
    if (c.contest) {
      EXPECT_NE(std::find(trace.begin(), trace.end(), c.contest), trace.end());
    }
    EXPECT_EQ(bout.Statistics[static_cast<size_t>(c.actor)].Initiatives, 1);
    EXPECT_EQ(bout.Statistics[static_cast<size_t>(1 - c.actor)].Initiatives, 0);
  }
}

// The tick traces its entry, the clock before the exchange and the action; a tick that finds the
// fight finished traces the clock and stops.
TEST(FightController, TraceLinesOfATick) {
  EngineHarness h;
  TBout& bout = h.PrepareBout();
  TFightEngine& e = h.Engine;
  e.btPlayClick();
  bout.Seconds = 17;
  ScriptedRandom dice;
  dice.ThenAlways(0);
  TRandomScope scope(dice);

  size_t before = h.Log.LogLines.size();
  e.Timer1Timer();
  std::vector<std::string> trace = TraceLines(h.Log, before);
  ASSERT_GE(trace.size(), 3u);
  EXPECT_EQ(trace[0], "[Timer1Timer] ");
  EXPECT_EQ(trace[1], "[FightController] 17\r\n");
  // The action is traced after the initiative contest and before the stamina loss.
  const auto at = [&trace](const std::string& prefix) {
    return std::find_if(trace.begin(), trace.end(),
                        [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }) -
           trace.begin();
  };
  const auto action = at("[FightController] Action: ");
  ASSERT_LT(action, static_cast<long>(trace.size()));
  EXPECT_LT(at("[GetStandUpInitiative] "), action);
  EXPECT_GT(at("[ProcessStaminaLoss] "), action);

  e.State.FightFinished = true;
  before = h.Log.LogLines.size();
  e.Timer1Timer();
  trace = TraceLines(h.Log, before);
  ASSERT_GE(trace.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + 3),
            (std::vector<std::string>{"[Timer1Timer] ", "[FightController] 25\r\n",
                                      "[FinishFight] " + std::to_string(e.State.WinnerSlot)}));
}

struct HeadlessRun {
  TStrings Lines;
  int Ticks = 0;
  int Plays = 0;
};

// Plays a prepared bout the way the window does: Play, then ticks while the clock runs, Play
// again at each round break, until the fight is over.
HeadlessRun PlayHeadless(EngineHarness& h) {
  HeadlessRun run;
  TFightEngine& e = h.Engine;
  while (!e.State.FightFinished && run.Plays < 20) {
    e.btPlayClick();
    ++run.Plays;
    while (h.Clock.Enabled() && run.Ticks < 10000) {
      e.Timer1Timer();
      ++run.Ticks;
    }
  }
  run.Lines = e.GetPBPLines();
  return run;
}

TEST(HeadlessBout, RunsThreeRoundsTickByTickToTheDecision) {
  for (bool quickSim : {false, true}) {
    SCOPED_TRACE(quickSim ? "quick sim" : "a click per round");
    EngineHarness h;
    h.Utils->QuickSim = quickSim;
    TSeededRandom dice(20240611);
    TRandomScope scope(dice);
    TBout& bout = h.PrepareBout();
    HeadlessRun run = PlayHeadless(h);
    TFightEngine& e = h.Engine;

    EXPECT_EQ(run.Plays, quickSim ? 1 : 3);
    EXPECT_TRUE(e.State.FightFinished);
    EXPECT_TRUE(e.State.RoundOver);
    EXPECT_FALSE(h.Clock.Enabled());
    EXPECT_EQ(bout.Round, 3);
    EXPECT_GE(bout.Seconds, 300);
    EXPECT_LT(bout.Seconds, 300 + 14);
    EXPECT_EQ(e.State.FinishKind, fkDecision);
    EXPECT_EQ(run.Lines, h.View.Lines);

    // Every exchange but the three that crossed a round limit was one initiative.
    EXPECT_EQ(bout.Statistics[0].Initiatives + bout.Statistics[1].Initiatives, run.Ticks - 3);

    const auto count = [&](const std::string& text) {
      return std::count(run.Lines.begin(), run.Lines.end(), text);
    };
    EXPECT_EQ(count("ROUND 1"), 1);
    EXPECT_EQ(count("ROUND 2"), 1);
    EXPECT_EQ(count("ROUND 3"), 1);
    EXPECT_EQ(count("The bell ends round 1"), 1);
    EXPECT_EQ(count("The bell ends round 3"), 1);
    EXPECT_EQ(count("Ann Alpha walks to the centre of the cage"), 1);
    ASSERT_GE(run.Lines.size(), 5u);
    // Each fighter's confidence line (its lists are empty here), then: the two never met
    // (Misc.txt line 100); the odds remark's list is empty here.
    EXPECT_EQ(run.Lines[0], "");
    EXPECT_EQ(run.Lines[1], "");
    EXPECT_EQ(run.Lines[2], "misc 100");
    EXPECT_EQ(run.Lines[3], "");
    EXPECT_EQ(run.Lines[4], "Ann Alpha and Bea Beta touch gloves in the cage");

    // Clock sentences name multiples of 5 seconds inside the round, rounds in order.
    int lastRound = 1, clockLines = 0;
    for (const std::string& line : run.Lines) {
      if (line.rfind("The clock says ", 0) != 0) continue;
      ++clockLines;
      int m = 0, s = 0, r = 0;
      char suffix[3] = {};
      ASSERT_EQ(std::sscanf(line.c_str(), "The clock says %d:%d in the %d%2[a-z] round", &m, &s, &r,
                            suffix),
                4)
          << line;
      EXPECT_EQ(s % 5, 0) << line;
      EXPECT_LT(m * 60 + s, 300) << line;
      EXPECT_GE(r, lastRound) << line;
      lastRound = r;
    }
    EXPECT_GT(clockLines, 0);

    // Played again from the same seed, the bout reads the same.
    EngineHarness again;
    again.Utils->QuickSim = quickSim;
    TSeededRandom sameDice(20240611);
    TRandomScope sameScope(sameDice);
    again.PrepareBout();
    EXPECT_EQ(PlayHeadless(again).Lines, run.Lines);
  }
}

}  // namespace
}  // namespace zvk
