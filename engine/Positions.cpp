// Ground positions: the position-change codes that every move record carries, the rear-mount
// hooks, the position line written at the start of an exchange and the clinch escape after it.
#include <algorithm>

#include "ApplicationUtils.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "Numbers.h"
#include "RandomSource.h"

namespace zvk {

int TFightEngine::HookCount() const {
  return std::clamp(State.RearMountHooks, 0, 2);
}

void TFightEngine::ProcessAfterMovePosition(TFighter& a, TFighter& b, int code) {
  if (LogLines) AddLogEntry("ProcessAfterMovePosition", IntToStr(code));
  if (code == pcUnchanged) return;
  // A position change is action as a fan sees it, even one undone before the exchange is over.
  const int before = PositionKey();
  ChangePosition(a, b, code);
  if (PositionKey() != before) NoteAction();
}

void TFightEngine::ChangePosition(TFighter& a, TFighter& b, int code) {
  // A lost hook is fought over inside the rear mount; anywhere else there is no hook to lose.
  if (code == pcHookLost) {
    if (State.GroundPosition == gpRearMount) State.RearMountHooks = std::max(HookCount() - 1, 0);
    return;
  }
  State.GroundPosition = -1;
  State.InClinch = false;
  const auto top = [this](const TFighter& f) {
    const int slot = GetFighterIndex(f);
    if (slot >= 0) State.TopFighter = slot;
  };
  // Both down with the given fighter on top in the given position.
  const auto ground = [&](const TFighter& onTop, int position) {
    a.OnGround = true;
    b.OnGround = true;
    top(onTop);
    State.GroundPosition = position;
    State.RearMountHooks = -1;
  };
  switch (code) {
    case 1:
    case 12:
      a.OnGround = false;
      b.OnGround = false;
      State.RearMountHooks = -1;
      State.InClinch = code == 12;
      break;
    case 2:
      a.OnGround = false;
      b.OnGround = true;
      top(a);
      State.RearMountHooks = -1;
      break;
    case 3:
      a.OnGround = true;
      b.OnGround = false;
      top(b);
      State.RearMountHooks = -1;
      break;
    case 4:
      ground(a, gpFullMount);
      break;
    case 5:
      ground(a, gpOpenGuard);
      break;
    case 6:
      ground(a, gpClosedGuard);
      break;
    case 7: {
      // From unset hooks the first take of the back gives none, each later one one more.
      const int hooks = std::clamp(State.RearMountHooks + 1, 0, 2);
      ground(a, gpRearMount);
      State.RearMountHooks = hooks;
      break;
    }
    case 8:
      ground(b, gpFullMount);
      break;
    case 9:
      ground(b, gpOpenGuard);
      break;
    case 10:
      ground(b, gpClosedGuard);
      break;
    case 11:
      ground(b, gpRearMount);
      break;
    case 13:
      ground(a, gpSideMount);
      break;
    case 14:
      ground(b, gpSideMount);
      break;
    case 15:
      ground(a, gpHalfGuard);
      break;
    case 16:
      ground(b, gpHalfGuard);
      break;
    case pcAttackerUp:
      a.OnGround = false;
      State.RearMountHooks = -1;
      break;
    default:  // no such code: the reset above is all it does
      break;
  }
}

int TFightEngine::PositionKey() const {
  const bool down0 = Fighters[0]->OnGround;
  const bool down1 = Fighters[1]->OnGround;
  int key = (State.InClinch ? 1 : 0) | (down0 ? 2 : 0) | (down1 ? 4 : 0);
  if (down0 || down1)
    key |= (std::clamp(State.GroundPosition + 1, 0, 7) << 3) |
           (State.TopFighter == 1 ? 1 << 6 : 0) | (HookCount() << 7);
  return key;
}

void TFightEngine::MakePositionComment(TFighter& actor, TFighter& defender) {
  const TStrings& guards = AppUtils->Guards;
  // A position line is told when the position changes, not again before every exchange in it.
  const int position = PositionKey();
  const bool moved = position != State.positionTold_;
  State.positionTold_ = position;
  const auto guardLine = [&](int index, const TFighter& first, const TFighter& second) {
    // A short Guards.txt writes nothing for the lines it lacks.
    if (moved && index < static_cast<int>(guards.size()) &&
        !guards[static_cast<size_t>(index)].empty())
      DisplayComment(first, second, guards[static_cast<size_t>(index)]);
  };
  if (State.InClinch) {
    const std::string line = RetrieveComment(AppUtils->Clinching);
    if (!line.empty()) DisplayComment(actor, defender, line);
    return;
  }
  if (actor.OnGround && defender.OnGround) {
    int index = -1;
    switch (State.GroundPosition) {
      case gpRearMount:
        index = HookCount() == 0 ? 0 : (HookCount() == 1 ? 6 : 7);
        break;
      case gpFullMount:
        index = 1;
        break;
      case gpSideMount:
        index = 3;
        break;
      case gpHalfGuard:
        index = 5;
        break;
      case gpOpenGuard:
        index = 4;
        break;
      case gpClosedGuard:
        index = 2;
        break;
      default:
        return;
    }
    const size_t topSlot = State.TopFighter == 1 ? 1 : 0;
    guardLine(index, *Fighters[topSlot], *Fighters[1 - topSlot]);
    return;
  }
  if (actor.OnGround != defender.OnGround) {
    if (actor.OnGround)
      guardLine(8, defender, actor);
    else
      guardLine(8, actor, defender);
  }
}

void TFightEngine::ActAvoidClinch(TFighter& actor, TFighter& defender) {
  if (State.RoundOver || !State.InClinch) return;
  if (Random(100) <= defender.Strategy.AvoidClinch) {
    State.CounterAttacking = true;
    ActBreakClinch(defender, actor);
    // The escape is over whatever came of it: a landed escape must not spare the next failed
    // move its counter.
    State.CounterAttacking = false;
  }
}

}  // namespace zvk
