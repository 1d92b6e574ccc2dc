// Damage, stamina and pain: what an exchange does to the fighters' condition. Every sum of draws
// is built term by term, since the order of the draws is part of the result.
#include <algorithm>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "Numbers.h"

namespace zvk {

int TFightEngine::Roll() const {
  return AppUtils->RandomnessRoll();
}

int TFightEngine::GetAttackLevel(TFighter& attacker, TFighter& defender, double att, double def) {
  if (LogLines) AddLogEntry("GetAttackLevel", attacker.Name);
  using U = TApplicationUtils;

  double sa = U::UpperHalfRandomReal(attacker.EffectiveAggressiveness());
  sa += U::UpperHalfRandomReal(attacker.EffectiveControl() / 2);
  sa += U::UpperHalfRandomReal(attacker.EffectiveConditioning() / 2);
  sa += U::DieRoll();
  sa += attacker.AttackRating();
  sa += U::UpperHalfRandomReal(attacker.EffectiveAgility() / 2);
  sa += U::UpperHalfRandomReal(att);

  double sd = U::UpperHalfRandomReal(defender.EffectiveControl());
  sd += U::UpperHalfRandomReal(defender.EffectiveConditioning() / 2);
  sd -= U::UpperHalfRandomReal(defender.EffectiveAggressiveness() / 2);
  sd += U::DieRoll();
  sd += defender.DefenseRating();
  sd += U::UpperHalfRandomReal(defender.EffectiveAgility() / 2);
  sd += U::UpperHalfRandomReal(def);

  if (defender.Rocked) sa += 10;

  const int d = RoundHalfEven(sa - sd);
  int level = 1;
  if (d >= 6 && d <= 18)
    level = 2;
  else if (d >= 19 && d <= 99)
    level = 3;

  // A weak attack attribute caps the level; a level-3 draw drops one step only.
  if (level == 2 && att < 12)
    level = 1;
  else if (level == 3 && att < 15)
    level = 2;

  const int round = CurrentBout ? CurrentBout->Round : 0;
  attacker.AddRoundScoreInt(round, level * 2, true);
  return level;
}

void TFightEngine::DamageFighter(TFighter& attacker, TFighter& defender, double damage) {
  if (LogLines) AddLogEntry("DamageFighter", FormatFloat("#.00", damage));
  // The blow as it came, before a negative one is counted as 1: it alone can be a record.
  checkMoreDamageOneHit(attacker, defender, damage);
  if (damage < 0) damage = 1;
  if (CurrentBout) {
    CurrentBout->AddDamageDealt(GetFighterIndex(attacker), State.InClinch, damage,
                                attacker.OnGround);
    CurrentBout->AddDamageReceived(GetFighterIndex(defender), State.InClinch, damage,
                                   defender.OnGround);
  }
  const double before = defender.Health;
  defender.Health -= damage / 25;
  // A blow that would take health below 0 leaves 1 (one that takes it to exactly 0 leaves 0), or
  // what the man had when he had less: a blow does not heal him.
  if (defender.Health < 0) defender.Health = std::min(1.0, before);
  attacker.AddRoundScore(CurrentBout ? CurrentBout->Round : 0, true, damage / 10);
}

int TFightEngine::ApplyTiredness(const TFighter& fighter, double score) const {
  return RoundHalfEven(SafeQuotient(score * fighter.Stamina, fighter.EffectiveConditioning() * 5));
}

int TFightEngine::GetPainLevel(const TFighter& fighter) const {
  const int a = RoundHalfEven(SafeQuotient(fighter.Health, fighter.EffectiveToughness()) * 10);
  if (a < -99) return 0;
  if (a <= 10) return 10;
  if (a <= 15) return 5;
  if (a <= 20) return 4;
  if (a <= 25) return 3;
  if (a <= 30) return 2;
  if (a <= 45) return 1;
  return 0;
}

void TFightEngine::ProcessStaminaLoss(TFighter& fighter, bool isActor) {
  if (LogLines) AddLogEntry("ProcessStaminaLoss", fighter.Name);
  const double x = TApplicationUtils::UpperHalfRandom(10) * fighter.StaminaLossFactor;
  fighter.Stamina -= isActor ? x * 1.1 / 10 : x / 10;
  if (fighter.Stamina < 0) fighter.Stamina = 0;
}

void TFightEngine::RecoverFromRocked(TFighter& fighter) {
  if (fighter.Rocked && Roll() < RoundHalfEven(fighter.EffectiveToughness())) {
    fighter.Rocked = false;
    // A new spell is told again.
    const int slot = GetFighterIndex(fighter);
    if (slot >= 0) State.staggeredTold_[static_cast<size_t>(slot)] = false;
  }
}

}  // namespace zvk
