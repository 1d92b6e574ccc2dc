// Counter-attacks: the check against the failed move's counters, the strategy weights, the kind
// chosen and the flag that the counter leaves clear.
#include <gtest/gtest.h>

#include "MechanicsFixture.h"

namespace zvk {
namespace {

class CountersTest : public test::MechanicsTest {};

TEST_F(CountersTest, NoCounterKindsMeansNoCounterAndNoDraw) {
  Engine.State.CurrentMove = "a;b;c;0;0;0;0;x;1;1;0;0;0;0;0";
  EXPECT_FALSE(Engine.CheckCounterAttack(*A, *B));
}

// SA = UR(Control of A) - UR(Aggressiveness of A) + D; SD = UR((UR(Aggr of D) + UR(Control of
// D / 2)) / 2); the defender counters when SD > SA, not on a tie.
TEST_F(CountersTest, CheckComparesTheDefendersDrawWithTheAttackers) {
  Engine.State.CurrentMove = "a;b;c;0;0;0;2;x;1;1;0;0;0;0;0";
  for (auto [die, expected] : {std::pair{1, true}, std::pair{2, false}}) {
    SCOPED_TRACE(die);
    UR(10, 10);
    UR(10, 6);
    Die(die);  // SA = 10 - 6 + die
    UR(10, 10);
    UR(5, 4);  // inner: 14
    UR(7, 6);  // SD = 6
    EXPECT_EQ(Engine.CheckCounterAttack(*A, *B), expected);
  }
}

TEST_F(CountersTest, StrategyWeights) {
  B->Strategy.Punching = 0;
  B->Strategy.Kicking = 30;
  Draw(0, 0);  // U(0) = 0 + Random(0) + 1
  EXPECT_EQ(Engine.GetStrategyWeight(*B, 1), 1);
  U(30, 20);
  EXPECT_EQ(Engine.GetStrategyWeight(*B, 2), 20);
  EXPECT_EQ(Engine.GetStrategyWeight(*B, 16), 0);
  EXPECT_EQ(Engine.GetStrategyWeight(*B, 0), 0);
}

// Equal weights take the second kind; a kind outside the table writes the counter line but runs
// nothing; the flag is clear once the counter is over.
TEST_F(CountersTest, KindByWeightAndUnknownKindRunsNothing) {
  Utils->Counter = {"counter by %a1"};
  B->Strategy.Punching = 0;
  Engine.State.CurrentMove = "a;b;c;0;0;1;16;x;1;1;0;0;0;0;0";
  Engine.State.CounterAttacking = true;
  Draw(0, 0);  // kind 1 weighs 1; kind 16 weighs 0
  Draw(0, 1);  // the counter line
  Utils->Punch1.clear();
  Utils->Punch2.clear();
  Utils->Punch3.clear();
  // Kind 1 wins (1 > 0): a punch with an empty list still runs its contest.
  Rnd.ThenAlways(0);
  Engine.DoCounterAttack(*B, *A);
  EXPECT_TRUE(Traced("[DoCounterAttack] "));
  EXPECT_TRUE(Traced("[ActPunch] Bea Beta"));
  EXPECT_FALSE(Engine.State.CounterAttacking);

  Log.Clear();
  Engine.ClearPBP();
  Engine.State.CurrentMove = "a;b;c;0;0;0;16;x;1;1;0;0;0;0;0";
  Engine.State.CounterAttacking = true;
  Engine.DoCounterAttack(*B, *A);
  EXPECT_EQ(Engine.GetPBPLines(), (TStrings{"counter by Bea Beta"}));
  EXPECT_FALSE(Traced("[ActPunch] Bea Beta"));
  EXPECT_FALSE(Engine.State.CounterAttacking);
}

}  // namespace
}  // namespace zvk
