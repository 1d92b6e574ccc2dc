// Set-up of a bout: the engine state, PrepareFight, rounds, recovery and Play.
#include <gtest/gtest.h>

#include "FightEngine.h"

namespace zvk {
namespace {

TEST(FightEngineLookups, GetLoserIndexSwapsSlotsAndKeepsAnythingElse) {
  struct Case {
    int winner;
    int loser;
  };
  for (Case c : {Case{0, 1}, Case{1, 0}, Case{-1, -1}, Case{2, 2}})
    EXPECT_EQ(TFightEngine::GetLoserIndex(c.winner), c.loser) << c.winner;
}

}  // namespace
}  // namespace zvk
