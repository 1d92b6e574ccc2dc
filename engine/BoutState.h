// The state of the bout under way, as one value: where the fighters stand, the move being
// played, the crowd's favourite and how the fight ends. PrepareFight starts every bout from a
// fresh value, so nothing a previous bout left can reach the next one; the fields keep the
// engine's own names. What lives for the program (the slots, the bout and card being played, the
// bouts played, the replays) stays on TFightEngine.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "FinishKind.h"
#include "SplitStrings.h"

namespace zvk {

class TFightEngine;

struct TBoutState {
  // ---- Position ----
  bool InClinch = false;    // both fighters stand in the clinch
  int TopFighter = 0;       // slot on top, or standing over the downed fighter
  int GroundPosition = -1;  // the ground position code; -1 when the fighters are not both down
  int RearMountHooks = -1;  // -1 unset, 0..2

  // ---- The current move ----
  std::string CurrentMove;  // the move record of the current action
  int MoveLocation = 0;     // its body-location code
  // The texts of the play-by-play macros %movename, [SIDE] and %location.
  std::string MoveName;
  std::string MoveSide;
  std::string MoveLocationName;
  // A counter-attack (or clinch escape) is running, so its failure cannot itself be countered.
  bool CounterAttacking = false;
  // A submission is locked in: set while the turns of the locked hold are played.
  bool HoldLocked = false;

  // ---- Set-up ----
  int CrowdFavourite = -1;  // slot, -1 none
  // Texts of the two preparation labels.
  std::array<std::string, 2> PreparationText;

  // ---- The end ----
  bool RoundOver = false;      // the next "Play" starts the next round
  bool FightFinished = false;  // the next tick stops the clock and finishes the fight
  // How the latest fight ended. PrepareFight carries the method, the finish kind and the
  // winner over until this fight's finish sets them; the detail starts empty.
  std::string ResultMethod;
  std::string ResultDetail;
  // A TFinishKind: knockout, submission or towel, doctor stoppage, decision, referee stoppage,
  // or fkExtraRound after a tournament's drawn bout.
  int FinishKind = fkKnockout;
  int WinnerSlot = 0;  // -1 draw or none

 private:
  friend class TFightEngine;
  // ---- The engine's own working values of the bout ----
  // The knocking-out blow of the last CheckKO that found a knockout, as the upset factor left it.
  double knockoutScore_ = 0;
  // Set by the locked hold when a slam broke it, so the attempt leaves the slam's position.
  bool slamLanded_ = false;
  // Set while the bigger blow of a punches exchange is checked: its location is its own, not the
  // current move's.
  bool exchangeBlow_ = false;
  // Whether the bout being finished has just set the best fight (checkBestFight, read by
  // checkWorstFight right after it).
  bool bestFightSet_ = false;
  // The fight time (TBout::FightDuration) of the latest knockdown, rocked fighter or locked
  // hold: the crowd does not boo a fight that has just come alive.
  static constexpr int kNoThrill = -1000000;
  int thrillSecond_ = kNoThrill;
  // The lines each list gave in its latest draws, most recent first (-1: none), so a bout draws
  // its lines the same way whatever the bouts before it drew (a replay too).
  static constexpr size_t kRecentKept = 8;
  struct TRecentLines : std::array<int, kRecentKept> {
    TRecentLines() { fill(-1); }
  };
  std::unordered_map<const TStrings*, TRecentLines> recentLines_;
  // The crowd's lines of the round so far: a long, slow round (ten minutes in a ring) outlasts a
  // list's memory of its latest draws, and a crowd that chants the same words twice in a round
  // reads as a stutter. Emptied when a round begins.
  std::vector<std::string> crowdLinesOfRound_;
  // The fight time of the latest crowd line: the crowd does not boo on and on.
  int crowdSecond_ = kNoThrill;
  // The fight time of the latest action a fan sees besides those of thrillSecond_: a blow that
  // landed or hurt, a punches exchange, a takedown, a position change, a submission attempt. The
  // crowd does not boo within kThrillQuietSeconds of it either (its line is drawn all the same, so
  // the dice stay).
  int actionSecond_ = kNoThrill;
  // The position when its line was last told (PositionKey; -1 none): a position line is told
  // when the position changes, not again before every exchange in it.
  int positionTold_ = -1;
  // The cut level each slot's bleeding and cutman remarks were last told at, and whether the
  // rocked spell of each slot was told: each is told once for each change of the state.
  std::array<int, 2> bleedingTold_{};
  std::array<int, 2> cutmanTold_{};
  std::array<bool, 2> staggeredTold_{};
  // A locked hold's lines in the clock second it stands at: at most three share one second.
  int holdLinesInSecond_ = 0;
  // The movement remark drawn for this exchange, waiting for the action it must agree with
  // (TellMovementComment): its line (unreplaced; empty when none waits), whether it tells the
  // mover coming forward, and the mover's slot.
  std::string movementLine_;
  bool movementForward_ = false;
  int movementSlot_ = -1;
  // The movement remark told last: its mover's slot (-1 none), whether it told him coming
  // forward, and its fight time. A remark told soon after must agree with it.
  int movementToldSlot_ = -1;
  bool movementToldForward_ = false;
  int movementToldSecond_ = 0;
};

}  // namespace zvk
