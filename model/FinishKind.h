// How a fight ended, one set of codes for the engine's finish kind (TBoutState::FinishKind) and a
// history line's result type (field 13). The engine finishes a fight with a knockout, submission,
// doctor stoppage, decision or referee stoppage; disqualification, draw and no contest are typed
// into the fighter editor's record grid.
#pragma once

namespace zvk {

enum TFinishKind : int {
  fkExtraRound = -1,  // a tournament's drawn bout goes to an extra round (no finish yet)
  fkKnockout = 0,
  fkSubmission = 1,      // the towel too
  fkDoctorStoppage = 2,  // an injury or a cut
  fkDisqualification = 3,
  fkDecision = 4,
  fkDraw = 5,
  fkNoContest = 6,
  fkRefereeStoppage = 7,
};

}  // namespace zvk
