// Initiative: which fighter acts in an exchange, the streaks that winning builds, and the bonus
// that the ground position gives to strikes from it.
#include "ApplicationUtils.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "Numbers.h"

namespace zvk {

namespace {

constexpr int kMaxInitiativeStreak = 6;

}  // namespace

double TFightEngine::StandUpInitiativeScore(TFighter& fighter) {
  using U = TApplicationUtils;
  double score =
      U::BellRandomReal(fighter.EffectiveAggressiveness() + fighter.EffectiveControl() / 4);
  score += U::BellRandomReal(fighter.EffectiveAgility() / 2);
  score += U::BellRandomReal(fighter.Stamina / 10);
  score += Roll() * 1.5;
  score += fighter.InitiativeRating();
  score += fighter.OverallPercent() / 8;
  score -= GetPainLevel(fighter);
  return score;
}

double TFightEngine::GroundInitiativeScore(TFighter& fighter) {
  using U = TApplicationUtils;
  double score =
      U::BellRandomReal(fighter.EffectiveAggressiveness() + fighter.EffectiveControl() / 4);
  score += U::BellRandomReal(fighter.Stamina / 10);
  score += U::BellRandomReal(fighter.EffectiveGroundGame() / 2);
  score += Roll() * 1.5;
  score += fighter.InitiativeRating();
  score -= GetPainLevel(fighter);
  return score;
}

int TFightEngine::DecideInitiative(const char* tag, TFighter& fighter0, double score0,
                                   TFighter& fighter1, double score1) {
  // The scores are formatted only for a log that will keep them: this runs every exchange.
  if (LogLines) {
    AddLogEntry(tag, fighter0.Name + " " + FormatFloat("0.##", score0));
    AddLogEntry(tag, fighter1.Name + " " + FormatFloat("0.##", score1));
  }
  // Slot 1 wins ties.
  const int acting = score0 > score1 ? 0 : 1;
  TFighter& winner = acting == 0 ? fighter0 : fighter1;
  TFighter& loser = acting == 0 ? fighter1 : fighter0;
  if (winner.InitiativeStreak < kMaxInitiativeStreak) ++winner.InitiativeStreak;
  loser.InitiativeStreak = 0;
  return acting;
}

int TFightEngine::GetStandUpInitiative(TFighter& fighter0, TFighter& fighter1) {
  if (LogLines) AddLogEntry("GetStandUpInitiative");
  const double score0 = StandUpInitiativeScore(fighter0);
  const double score1 = StandUpInitiativeScore(fighter1);
  return DecideInitiative("GetStandUpInitiative", fighter0, score0, fighter1, score1);
}

int TFightEngine::GetGroundInitiative(TFighter& fighter0, TFighter& fighter1) {
  if (LogLines) AddLogEntry("GetGroundInitiative");
  const double score0 = GroundInitiativeScore(fighter0);
  const double score1 = GroundInitiativeScore(fighter1);
  return DecideInitiative("GetGroundInitiative", fighter0, score0, fighter1, score1);
}

double TFightEngine::GetGroundStrikeBonus() const {
  switch (State.GroundPosition) {
    case 0:  // rear mount: each hook in is worth more than the mount itself
      return HookCount() * 3;
    case 1:  // full mount
      return 5;
    case 2:  // side mount
      return 1;
    case 3:  // half guard
      return -1;
    case 5:  // closed guard
      return -3;
    default:  // open guard and anything else
      return 0;
  }
}

}  // namespace zvk
