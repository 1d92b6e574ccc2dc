// The numbers an exchange is made of: the action codes that the choosers produce and RunAction
// runs, the ground positions, and the position-change codes that a move record carries (one that
// is no constant here is a plain row of ProcessAfterMovePosition's switch).
#pragma once

namespace zvk {

// Action codes (12 and 18 run nothing).
enum TActionCode : int {
  acPunch = 1,
  acKick = 2,
  acClinch = 3,
  acTakedown = 4,
  acDirtyBoxingPunch = 5,
  acThaiPunch = 6,
  acClinchTakedown = 7,
  acBreakClinch = 8,
  acGnP = 9,
  acPositioning = 10,
  acSubmission = 11,
  acStandUp = 13,
  acLnP = 14,
  acFancyPunch = 15,
  acFancyKick = 16,
  acHeadbutt = 17,
  acEyePoke = 19,
  acRest = 20,
  acGroinKick = 21,
  acSlam = 22,
  acSuplex = 23,
  acSoccerKicks = 24,
  acStomps = 25,
  acKickToGround = 26,
  acMoveToGround = 27,
  acStrikesFromGuard = 28,
  acGroundKicksToStand = 29,
  acRestInClinch = 30,
  acNoAction = 31,
  acAllowToStand = 32,
  acPunchesExchange = 33,
  acPullGuard = 34,
  acGnPElbows = 35,
  acCapitalizeStanding = 36,
  acCapitalizeGround = 37,
  acKneesOnGround = 38,
  acFancySubmission = 39,
  acThaiKnee = 40,
  acGrapplingKnee = 41,
  acGrapplingPunch = 42,
  acLastCode = acGrapplingPunch,
};

// Ground positions (TBoutState::GroundPosition; -1 when the fighters are not both down).
enum TGroundPosition : int {
  gpRearMount = 0,
  gpFullMount = 1,
  gpSideMount = 2,
  gpHalfGuard = 3,
  gpOpenGuard = 4,
  gpClosedGuard = 5,
};

// Position-change codes with a meaning of their own.
enum TPositionChange : int {
  pcUnchanged = 0,
  pcAttackerUp = 17,  // the attacker gets up; the defender stays where he is
  pcHookLost = 18,    // inside the rear mount the back-taker loses a hook; elsewhere nothing
};

}  // namespace zvk
