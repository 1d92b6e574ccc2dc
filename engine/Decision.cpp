// The decision when the last round runs out: three judges' cards into the play-by-play, their
// verdicts tallied, and the extra round of a drawn tournament bout.
#include <algorithm>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "Judge.h"
#include "NamedLines.h"

namespace zvk {

void TFightEngine::JudgeFight(int judges) {
  if (!Judge) Judge = std::make_shared<TJudge>();
  TBout& bout = *CurrentBout;
  const TFighter& f0 = *Fighters[0];
  const TFighter& f1 = *Fighters[1];
  WriteText("\r\n");
  int i = 0;
  int j = 0;
  TJudgePerRound verdict;
  for (int k = 0; k < judges; ++k) {
    Judge->ScoreFight(f0, f1, bout.Round, Organization.get(), verdict);
    WriteText(MiscLine(mlJudgeCard) + " " + f0.Name + " " + verdict.Fighter1Card);
    WriteText(MiscLine(mlJudgeCard) + " " + f1.Name + " " + verdict.Fighter2Card);
    WriteText("\r\n");
    if (verdict.Winner == 0) ++i;
    if (verdict.Winner == 1) ++j;
  }

  // The table of three judges: a clear majority of the decided cards wins; an even count draws.
  TMiscLine line;
  if (i == j) {
    State.WinnerSlot = -1;
    State.ResultMethod = MiscLine(mlDraw);
    return;  // the detail keeps the time-up line
  }
  const int more = std::max(i, j);
  const int less = std::min(i, j);
  if (more == 1 && less == 0) {
    State.WinnerSlot = -1;
    line = mlDrawOneCard;
  } else {
    State.WinnerSlot = i > j ? 0 : 1;
    line = more == 3 ? mlDecisionUnanimous : less == 1 ? mlDecisionSplit : mlDecisionMajority;
  }
  State.ResultMethod = MiscLine(line);
  State.ResultDetail = State.ResultMethod;
}

void TFightEngine::TournamentTieExtraRound() {
  AddLogEntry("TournamentTieExtraRound");
  WriteText(MiscLine(mlExtraRound));
  State.ResultMethod = "N/A";
  State.FinishKind = fkExtraRound;
  CurrentBout->RoundsOverride = CurrentBout->GetRounds() + 1;
  State.FightFinished = false;
  if (AppUtils->QuickSim) btPlayClick();
}

}  // namespace zvk
