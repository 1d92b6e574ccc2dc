// Moral and pre-fight modifiers: what weight, height, the crowd and a fighter's mind do to him
// before the first exchange, the moral recomputed after every exchange, the style and tactic
// bonuses, and the rare upset. Every adjustment goes into the modifiers, which PrepareFight has
// reset first, so nothing piles up across fights of the same fighter object.
#include <algorithm>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "Numbers.h"
#include "RandomSource.h"

namespace zvk {

namespace {

using U = TApplicationUtils;

// The attributes a heavier or taller body helps with (Strength apart, as it moves by more).
constexpr std::array<TAttribute, 7> kWeightAttributes = {
    atPunches, atKicks, atClinchStriking, atClinchGrappling, atTakedowns, atTDDef, atControl};
constexpr std::array<TAttribute, 6> kHeightAttributes = {
    atPunches, atKicks, atClinchStriking, atClinchGrappling, atControl, atTakedowns};

template <size_t N>
void AddToModifiers(TFighter& f, const std::array<TAttribute, N>& attributes, double amount) {
  for (TAttribute a : attributes)
    f.Modifiers[a] += amount;
}

double HeightInCentimetres(const TFighter& f) {
  return f.HeightFeet * 30.48 + f.HeightInches * 2.54;
}

struct TStyleRow {
  double staminaLossFactor;
  double initiativeBonus;
  double defenseBonus;
  double styleDamageBonus;
};
constexpr std::array<TStyleRow, 5> kStyles = {{
    {0.8, -8, 2, 0},
    {0.9, -4, 1, 0},
    {1.0, 0, 0, 0},
    {1.1, 1.5, -1, 3},
    {1.2, 3.5, -2, 5},
}};

struct TTacticRow {
  double damageBonus;
  double initiativeChange;
  double attackBonus;
};
constexpr std::array<TTacticRow, 5> kTactics = {{
    {8, 3.5, -5},
    {5, 1.5, -2},
    {0, 0, 0},
    {-2, -1, 1},
    {-5, -2, 3},
}};

int FightPerformanceOf(int percent) {
  if (percent >= 0 && percent <= 10) return -3;
  if (percent >= 11 && percent <= 20) return -2;
  if (percent >= 21 && percent <= 40) return -1;
  if (percent >= 41 && percent <= 60) return 0;
  if (percent >= 61 && percent <= 70) return 1;
  if (percent >= 71 && percent <= 80) return 2;
  if (percent >= 81 && percent <= 999) return 3;
  return 5;
}

}  // namespace

void TFightEngine::CheckWeightDifference(TFighter& fighter0, TFighter& fighter1) {
  AddLogEntry("CheckWeightDifference");
  if (fighter0.WeightClass == fighter1.WeightClass || (CurrentBout && CurrentBout->CatchWeight))
    return;
  // As reals: the classes come from the fighter files, which may hold any int.
  const double c0 = fighter0.WeightClass;
  const double c1 = fighter1.WeightClass;
  const double x = (c0 - c1) * 1.5;
  AddToModifiers(fighter0, kWeightAttributes, 0.75 * x);
  fighter0.Modifiers[atStrength] += x;
  // The second fighter's change is not scaled by 1.5, so a heavier second corner gains less
  // than a heavier first corner would.
  const double y = c1 - c0;
  AddToModifiers(fighter1, kWeightAttributes, 0.75 * y);
  fighter1.Modifiers[atStrength] += y;
  TFighter& lighter = c0 < c1 ? fighter0 : fighter1;
  lighter.Modifiers[atAgility] += 0.75 * (c0 < c1 ? c1 - c0 : c0 - c1);
}

void TFightEngine::CheckHeightDifference(TFighter& fighter0, TFighter& fighter1) {
  const double h0 = HeightInCentimetres(fighter0);
  const double h1 = HeightInCentimetres(fighter1);
  if (h0 == h1) return;
  AddToModifiers(fighter0, kHeightAttributes, (h0 - h1) * 0.75 / 9);
  AddToModifiers(fighter1, kHeightAttributes, (h1 - h0) * 0.75 / 9);
}

void TFightEngine::GetCrowdFavourite(TFighter& fighter0, TFighter& fighter1) {
  State.CrowdFavourite = -1;
  const double a = fighter0.History.AverageFightScore();
  const double b = fighter1.History.AverageFightScore();
  if (a >= 2 * b) {
    if (a > 100) State.CrowdFavourite = 0;
  } else if (b >= 2 * a) {
    if (b > 100) State.CrowdFavourite = 1;
  } else {
    // Two rolls, the first fighter's first.
    const int roll0 = Roll();
    const int roll1 = Roll();
    if (roll0 + a > roll1 + b) {
      if (a > 100) State.CrowdFavourite = 0;
    } else if (b > 100) {
      State.CrowdFavourite = 1;
    }
  }
  if (State.CrowdFavourite < 0) return;
  TFighter& favourite = State.CrowdFavourite == 0 ? fighter0 : fighter1;
  TFighter& other = State.CrowdFavourite == 0 ? fighter1 : fighter0;
  favourite.Modifiers[atHeart] += 2;
  DisplayComment(favourite, other, RetrieveComment(AppUtils->FavouriteFighter));
}

void TFightEngine::CheckFightingSpirit(TFighter& fighter) {
  AddLogEntry("CheckFightingSpirit");
  const int heart = RoundHalfEven(fighter.EffectiveHeart());
  fighter.FightingSpirit = AppUtils->EnableMoral ? U::UpperHalfRandomReal(heart) : heart;
}

void TFightEngine::CheckFearManagement(TFighter& fighter, TFighter& opponent) {
  AddLogEntry("CheckFearManagement");
  long long s = opponent.CurrentStreak();
  if (opponent.RankingPoints() > fighter.RankingPoints() && s > 0) s /= 2;
  const double mind =
      fighter.EffectiveHeart() + fighter.EffectiveControl() + fighter.EffectiveAggressiveness();
  const long long fear = RoundHalfEven(mind / 40) + s;
  fighter.FearManagement = static_cast<int>(std::clamp(fear, -3LL, 3LL));
}

void TFightEngine::CheckFightPerformance(TFighter& fighter, TFighter& opponent) {
  if (LogLines) AddLogEntry("CheckFightPerformance", fighter.Name);
  // As reals, the same percentage IntPercent gives: two int scores may sum past an int.
  const double own = fighter.FightScore();
  const int p = U::Percent(own + opponent.FightScore(), own);
  fighter.FightPerformance = FightPerformanceOf(p);
  if (LogLines) AddLogEntry("CheckFightPerformance", IntToStr(fighter.FightPerformance));
}

void TFightEngine::CheckWinningStreak(TFighter& fighter) {
  int s = std::clamp(fighter.CurrentStreak(), -3, 5);
  if (fighter.History.Count() < s) s = fighter.History.Count();
  fighter.WinningStreak = s;
}

void TFightEngine::CheckPainAndTiredness(TFighter& fighter) {
  if (LogLines) AddLogEntry("CheckPainAndTiredness", fighter.Name);
  // 1 above half stamina, 0 at or below; 0 when the conditioning is 0 or less.
  const int fresh =
      RoundHalfEven(SafeQuotient(fighter.Stamina, fighter.EffectiveConditioning() * 5));
  int v = 1 - GetPainLevel(fighter) - fresh;
  if (v < -5) v = -5;
  fighter.PainAndTiredness = v;
  if (LogLines) AddLogEntry("CheckPainAndTiredness", IntToStr(v));
}

void TFightEngine::CheckMoral(TFighter& fighter) {
  fighter.Moral = static_cast<double>(fighter.FightingSpirit) + fighter.WinningStreak +
                  fighter.FearManagement + fighter.PainAndTiredness + fighter.FightPerformance;
}

double TFightEngine::GetMoralEffect(TFighter& fighter) {
  // The upper-half draw before the bell: separate statements keep that order.
  const int hope = U::UpperHalfRandomReal(RoundHalfEven(fighter.Moral));
  const int doubt = U::BellRandom(12);
  return (hope - doubt) / 6.0;
}

void TFightEngine::ApplyMoralEffect(TFighter& fighter, TFighter& opponent, double effect) {
  if (LogLines) AddLogEntry("ApplyMoralEffect", FormatFloat("0.00", effect));
  DisplayComment(fighter, opponent,
                 RetrieveComment(effect > 0 ? AppUtils->Confidence : AppUtils->NoConfidence));
  // Heart is the one attribute confidence leaves alone.
  for (int i = 0; i < AttributeCount; ++i)
    if (i != atHeart) fighter.Modifiers[static_cast<size_t>(i)] += effect;
}

void TFightEngine::ApplyStyleAndTactics(TFighter& fighter) {
  fighter.StaminaLossFactor = 1;
  fighter.InitiativeBonus = 0;
  fighter.DefenseBonus = 0;
  fighter.DamageBonus = 0;
  fighter.AttackBonus = 0;
  fighter.StyleDamageBonus = 0;
  if (fighter.FightingStyle >= 0 && fighter.FightingStyle < static_cast<int>(kStyles.size())) {
    const TStyleRow& s = kStyles[static_cast<size_t>(fighter.FightingStyle)];
    fighter.StaminaLossFactor = s.staminaLossFactor;
    fighter.InitiativeBonus = s.initiativeBonus;
    fighter.DefenseBonus = s.defenseBonus;
    fighter.StyleDamageBonus = s.styleDamageBonus;
  }
  if (fighter.Tactical >= 0 && fighter.Tactical < static_cast<int>(kTactics.size())) {
    const TTacticRow& t = kTactics[static_cast<size_t>(fighter.Tactical)];
    fighter.DamageBonus = t.damageBonus;
    fighter.InitiativeBonus += t.initiativeChange;
    fighter.AttackBonus = t.attackBonus;
  }
}

double TFightEngine::GetUpsetFactor(TFighter& attacker, TFighter& defender, double damage) {
  // Widened: the randomness preference is clamped, but the sum is cheap to make safe.
  if (defender.RankingPoints() > attacker.RankingPoints() &&
      Random(1000) <= static_cast<long long>(AppUtils->Randomness) + 5)
    return damage * 100;
  return damage;
}

void TFightEngine::ApplyPreFightModifiers(TFighter& fighter0, TFighter& fighter1) {
  const std::array<double, AttributeCount> before0 = fighter0.Modifiers;
  const std::array<double, AttributeCount> before1 = fighter1.Modifiers;
  // The bonuses are the fighter's own choice, set here so that a bout never depends on a window
  // having refreshed its style and tactic controls.
  ApplyStyleAndTactics(fighter0);
  ApplyStyleAndTactics(fighter1);
  CheckWeightDifference(fighter0, fighter1);
  CheckHeightDifference(fighter0, fighter1);
  GetCrowdFavourite(fighter0, fighter1);
  CheckFightingSpirit(fighter0);
  CheckFightingSpirit(fighter1);
  if (AppUtils->EnableMoral) {
    CheckPainAndTiredness(fighter0);
    CheckPainAndTiredness(fighter1);
    CheckFearManagement(fighter0, fighter1);
    CheckFearManagement(fighter1, fighter0);
    CheckWinningStreak(fighter0);
    CheckWinningStreak(fighter1);
    CheckMoral(fighter0);
    CheckMoral(fighter1);
  }
  // Whatever the moral preference: with it off the moral stands at the 0 the set-up gave it, so
  // the effect is (1 - B(12)) / 6, the pre-fight nerves every fighter shows.
  ApplyMoralEffect(fighter0, fighter1, GetMoralEffect(fighter0));
  ApplyMoralEffect(fighter1, fighter0, GetMoralEffect(fighter1));
  for (size_t i = 0; i < before0.size(); ++i) {
    fighter0.PreFightModifiers[i] = fighter0.Modifiers[i] - before0[i];
    fighter1.PreFightModifiers[i] = fighter1.Modifiers[i] - before1[i];
  }
}

void TFightEngine::UpdateMoral(TFighter& actor, TFighter& defender) {
  CheckFightPerformance(actor, defender);
  CheckFightPerformance(defender, actor);
  CheckPainAndTiredness(actor);
  CheckPainAndTiredness(defender);
  CheckMoral(actor);
  CheckMoral(defender);
}

}  // namespace zvk
