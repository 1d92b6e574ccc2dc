// Bringing a bout to its first exchange: PrepareFight, rounds, recovery, Play and the lookups.
#include "FightEngine.h"

namespace zvk {

int TFightEngine::GetLoserIndex(int winnerSlot) {
  if (winnerSlot == 1) return 0;
  if (winnerSlot == 0) return 1;
  return winnerSlot;
}

}  // namespace zvk
