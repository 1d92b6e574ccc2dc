// The judges: one judge's card round by round, the decision of three, and the extra round of a
// drawn tournament bout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineHarness.h"
#include "Judge.h"
#include "ScriptedRandom.h"
#include "TraceLines.h"

namespace zvk {
namespace {

using test::EngineHarness;
using test::MakeEngineFighter;
using test::ScriptedRandom;

// r = B(n) + 1: five draws of Random(n) all coming up r - 1.
void Bell(ScriptedRandom& dice, int n, int r) {
  for (int i = 0; i < 5; ++i)
    dice.Then(r - 1, n);
}

TEST(Judge, OneRoundTable) {
  struct Case {
    const char* name;
    int striking1, striking2;  // weighted x 5 by the default importances
    int r;                     // the bell draw + 1
    int deduction1, deduction2;
    const char* card1;
    const char* card2;
    int winner;
  };
  const Case cases[] = {
      {"nobody scored: r = 1, fighter 2 takes it", 0, 0, 1, 0, 0, " 9: 9", " 10: 10", 1},
      {"s1 equal to r goes to fighter 2", 2, 2, 10, 0, 0, " 9: 9", " 10: 10", 1},
      {"s1 above r", 2, 2, 9, 0, 0, " 10: 10", " 9: 9", 0},
      {"100 against 20 is 10-8", 20, 4, 51, 0, 0, " 10: 10", " 8: 8", 0},
      {"100 against 25 is 10-9", 20, 5, 51, 0, 0, " 10: 10", " 9: 9", 0},
      {"fighter 2 wins big", 4, 20, 100, 0, 0, " 8: 8", " 10: 10", 1},
      {"the loser with a deduction scores 8", 0, 0, 1, 1, 0, " 8: 8", " 10: 10", 1},
      {"the winner with a deduction: 9-9", 2, 2, 9, 1, 0, " 9: 9", " 9: 9", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto a = MakeEngineFighter("A", "a");
    auto b = MakeEngineFighter("B", "b");
    a->StrikingScore[1] = c.striking1;
    b->StrikingScore[1] = c.striking2;
    a->PointDeductions[1] = c.deduction1;
    b->PointDeductions[1] = c.deduction2;
    ScriptedRandom dice;
    Bell(dice, 5 * (c.striking1 + c.striking2), c.r);
    TRandomScope scope(dice);
    TJudgePerRound v;
    TJudge().ScoreFight(*a, *b, 1, nullptr, v);
    EXPECT_EQ(v.Fighter1Card, c.card1);
    EXPECT_EQ(v.Fighter2Card, c.card2);
    EXPECT_EQ(v.Winner, c.winner);
    EXPECT_TRUE(dice.Finished());
  }
}

TEST(Judge, RoundsInOrderWeightsAndNoRoundPastTheTenth) {
  auto a = MakeEngineFighter("A", "a");
  auto b = MakeEngineFighter("B", "b");
  for (int round : {1, 2, 3}) {
    a->StrikingScore[round] = 2;
    b->GroundScore[round] = 1;
  }
  TOrganization org;
  org.StrikingImportance = 3;  // s1 = 6
  org.GroundImportance = 4;    // s2 = 4
  ScriptedRandom dice;
  Bell(dice, 10, 5);  // round 1: 6 > 5
  Bell(dice, 10, 6);  // round 2: 6 is not above 6
  Bell(dice, 10, 1);  // round 3
  TRandomScope scope(dice);
  TJudgePerRound v;
  TJudge().ScoreFight(*a, *b, 3, &org, v);
  EXPECT_EQ(v.Fighter1Card, " 10 9 10: 29");
  EXPECT_EQ(v.Fighter2Card, " 9 10 9: 28");
  EXPECT_EQ(v.Winner, 0);

  // Twelve rounds asked: ten are scored, with five draws each.
  ScriptedRandom any;
  any.ThenAlways(0);
  TRandomScope anyScope(any);
  TJudge().ScoreFight(*a, *b, 12, &org, v);
  EXPECT_EQ(any.Draws(), 50);
  EXPECT_EQ(std::count(v.Fighter1Card.begin(), v.Fighter1Card.end(), ' '), 11);
}

// Three judges over two rounds: a judge who gives fighter 1 both rounds ('1'), fighter 2 both
// ('2'), or one each ('E', an even card).
TEST(JudgeFight, DecisionTable) {
  struct Case {
    const char* judges;
    int winner;
    const char* method;
    const char* detail;
  };
  const Case cases[] = {
      {"111", 0, "misc 3", "misc 3"},    {"112", 0, "misc 4", "misc 4"},
      {"11E", 0, "misc 5", "misc 5"},    {"1EE", -1, "misc 6", "misc 6"},
      {"222", 1, "misc 3", "misc 3"},    {"122", 1, "misc 4", "misc 4"},
      {"E22", 1, "misc 5", "misc 5"},    {"2EE", -1, "misc 6", "misc 6"},
      {"EEE", -1, "misc 7", "Decision"}, {"12E", -1, "misc 7", "Decision"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.judges);
    EngineHarness h;
    TBout& bout = h.PrepareBout();
    TFightEngine& e = h.Engine;
    for (int round : {1, 2}) {
      e.Fighters[0]->StrikingScore[round] = 2;
      e.Fighters[1]->StrikingScore[round] = 2;
    }
    bout.Round = 2;
    e.State.ResultMethod = e.State.ResultDetail = "Decision";
    e.State.FinishKind = fkDecision;
    ScriptedRandom dice;
    for (const char* j = c.judges; *j; ++j) {
      Bell(dice, 20, *j == '2' ? 10 : 9);
      Bell(dice, 20, *j == '1' ? 9 : 10);
    }
    TRandomScope scope(dice);
    const size_t before = e.PlayByPlay().size();
    e.JudgeFight(3);
    EXPECT_EQ(e.State.WinnerSlot, c.winner);
    EXPECT_EQ(e.State.ResultMethod, c.method);
    EXPECT_EQ(e.State.ResultDetail, c.detail);
    EXPECT_EQ(e.State.FinishKind, fkDecision);
    EXPECT_TRUE(dice.Finished());
    // An empty line, then each judge's two cards and an empty line.
    const TStrings added(e.PlayByPlay().begin() + static_cast<long>(before), e.PlayByPlay().end());
    ASSERT_GE(added.size(), 4u);
    const std::string card1 = c.judges[0] == '1'   ? " 10 10: 20"
                              : c.judges[0] == '2' ? " 9 9: 18"
                                                   : " 10 9: 19";
    EXPECT_NE(std::find(added.begin(), added.end(), "misc 1 Ann Alpha " + card1), added.end());
  }
}

TEST(JudgeFight, DrawnTournamentBoutGetsAnExtraRoundAndIsJudgedOverIt) {
  EngineHarness h;
  h.Utils->QuickSim = true;
  TBout& bout = h.PrepareBout();
  TFightEngine& e = h.Engine;
  bout.Tournament = true;
  e.btPlayClick();
  bout.Round = 3;
  bout.Seconds = 299;
  e.Fighters[0]->StrikingScore[1] = 2;
  e.Fighters[1]->StrikingScore[1] = 2;
  e.Fighters[0]->StrikingScore[2] = 2;
  e.Fighters[1]->StrikingScore[2] = 2;
  // Each judge: round 1 to fighter 1, round 2 to fighter 2, round 3 (nobody scored) to fighter 2
  // with a deduction for fighter 2 in it: 10 9 9 against 9 10 9, an even card.
  e.Fighters[1]->PointDeductions[3] = 1;
  ScriptedRandom judges;
  judges.Then(0, 7).Then(0, 1);  // clock, end-of-round line
  for (int i = 0; i < 5; ++i)
    judges.Then(0);  // end-of-round judge, round 1
  for (int i = 0; i < 5; ++i)
    judges.Then(19);  // round 2
  for (int i = 0; i < 5; ++i)
    judges.Then(0);  // round 3
  for (int k = 0; k < 3; ++k) {
    for (int i = 0; i < 5; ++i)
      judges.Then(8, 20);
    for (int i = 0; i < 5; ++i)
      judges.Then(9, 20);
    for (int i = 0; i < 5; ++i)
      judges.Then(0, 0);
  }
  judges.ThenAlways(0);
  TRandomScope scope(judges);
  e.Timer1Timer();
  EXPECT_EQ(e.State.WinnerSlot, -1);
  EXPECT_EQ(e.State.FinishKind, fkExtraRound);
  EXPECT_EQ(e.State.ResultMethod, "N/A");
  EXPECT_FALSE(e.State.FightFinished);
  EXPECT_EQ(bout.RoundsOverride, 4);
  EXPECT_EQ(bout.GetRounds(), 4);
  const auto trace = test::TraceLines(h.Log);
  EXPECT_NE(std::find(trace.begin(), trace.end(), "[TournamentTieExtraRound] "), trace.end());
  EXPECT_NE(std::find(e.PlayByPlay().begin(), e.PlayByPlay().end(), "misc 109"),
            e.PlayByPlay().end());
  // Quick Sim started the fourth round at once.
  EXPECT_EQ(bout.Round, 4);
  EXPECT_TRUE(h.Clock.Enabled());
  EXPECT_TRUE(e.PlayedBouts.empty());

  // The judges now score four rounds: 3 x 4 x 5 draws.
  ScriptedRandom count;
  count.ThenAlways(0);
  TRandomScope countScope(count);
  e.JudgeFight(3);
  EXPECT_EQ(count.Draws(), 60);
}

}  // namespace
}  // namespace zvk
