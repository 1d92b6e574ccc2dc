// Exchanges without the contest of one move against its defence: the punches exchange, where
// both fighters swing at once, the rests, doing nothing, and letting a downed opponent up.
#include <algorithm>
#include <array>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "Errors.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "Numbers.h"
#include "RandomSource.h"

namespace zvk {

namespace {

using U = TApplicationUtils;

constexpr std::array<int, 4> kPunchExtras = {atStrength, atAgility, atDodging, atClinchStriking};

// PunchExchange.txt fields.
constexpr size_t kOpeningField = 0;
constexpr size_t kOneLandsField = 1;
constexpr size_t kBothLandField = 6;
constexpr size_t kNeitherLandsField = 11;
constexpr size_t kPunchExchangeFields = 15;

// A fan sees a fighter hit when the blows took a hundredth of his full health or more (taken on
// the larger of his full health with and without modifiers, so that either reading shows it).
// The damage is read as DamageFighter applies it: a negative one counts as 1.
bool VisibleHit(const TFighter& hit, double damage) {
  const double full = 5 * std::max(hit.Toughness, hit.EffectiveToughness());
  const double applied = damage < 0 ? 1 : damage;
  return full > 0 && applied / 25 >= full / 100;
}

}  // namespace

void TFightEngine::ActPunchesExchange(TFighter& attacker, TFighter& defender) {
  AddLogEntry("ActPunchesExchange", "");
  TStrings f;
  SplitString(RetrieveComment(AppUtils->PunchExchange), ';', f);
  // Every field is read below; a short line (or an empty list) cannot be played, and the
  // exchange passes without a blow rather than with texts and counts of a broken line.
  if (f.size() < kPunchExchangeFields) {
    if (LogLines)
      AddLogEntry("ActPunchesExchange", "PunchExchange.txt line of " +
                                            IntToStr(static_cast<long long>(f.size())) +
                                            " fields skipped");
    return;
  }
  DisplayComment(attacker, defender, f[kOpeningField]);
  State.MoveName = "Punches";

  // The rating is taken before the score's draws, as in every contest.
  const int a1 = RoundHalfEven(ExchangeScore(attacker, attacker.AttackRating(),
                                             attacker.EffectivePunches(), kPunchExtras, true));
  const int a2 = RoundHalfEven(ExchangeScore(defender, defender.AttackRating(),
                                             defender.EffectivePunches(), kPunchExtras, true));
  const int d1 = RoundHalfEven(ExchangeScore(attacker, attacker.DefenseRating(),
                                             attacker.EffectiveDodging(), kPunchExtras, true));
  const int d2 = RoundHalfEven(ExchangeScore(defender, defender.DefenseRating(),
                                             defender.EffectiveDodging(), kPunchExtras, true));

  // Four bell draws in this order: the attacker's attack, the defender's defence, then the
  // defender's attack and the attacker's defence.
  int x = U::BellRandomReal(a1);
  x -= U::BellRandomReal(d2);
  int y = U::BellRandomReal(a2);
  y -= U::BellRandomReal(d1);

  const auto count = [&f](size_t field) { return StrToInt(f[field]); };
  const auto addPunches = [this](int slot, int thrown, int landed) {
    if (CurrentBout) CurrentBout->AddStrikes(slot, 0, thrown, landed);
  };
  double dA = 0;
  double dB = 0;
  int outcome;
  // The score differences are taken wide: scores of huge fighters reach the ends of an int.
  if (x > 0 && y > 0) {
    outcome = 2;
    dA = attacker.DamageRating() * (static_cast<double>(a1) - d2);
    dB = defender.DamageRating() * (static_cast<double>(a2) - d1);
  } else if (x > 0) {
    outcome = 0;
    dA = attacker.DamageRating() * (static_cast<double>(a1) - d2);
  } else if (y > 0) {
    outcome = 1;
    dB = defender.DamageRating() * (static_cast<double>(a2) - d1);
  } else {
    outcome = -1;
  }

  // The line tells what a fan saw land: a side lands when its blows took a hundredth or more of
  // the other's full health. The draws decide the damage; a fighter who "lands" on a score
  // difference of 0 or less does no harm (or the least there is), and the line says so rather
  // than claim shots that left no mark. The punch counts are those of the line told, so the
  // statistics credit no landed punches to a side the line had miss; they are read before the
  // blows land, so a count that is not a number raises before anything has changed.
  const bool aHit = dA != 0 && VisibleHit(defender, dA);
  const bool bHit = dB != 0 && VisibleHit(attacker, dB);
  const TFighter& lander = bHit && !aHit ? defender : attacker;
  const TFighter& other = bHit && !aHit ? attacker : defender;
  size_t line = kNeitherLandsField;
  // Thrown and landed of the line's first-named fighter, then of the other.
  std::array<int, 4> counts{};
  if (aHit && bHit) {
    line = kBothLandField;
    counts = {count(7), count(8), count(9), count(10)};
  } else if (aHit || bHit) {
    line = kOneLandsField;
    counts = {count(2), count(3), count(4), count(5)};
  } else {
    // Field 14 is the second fighter's thrown count; nothing of his landed when neither did.
    counts = {count(12), count(13), count(14), 0};
  }
  // Blows too light to see are the ones the line has miss: they do no harm, open no cut and
  // finish nobody (a man told untouched lost health, and a cut opened after "neither gets the
  // better of it").
  if (!aHit) dA = 0;
  if (!bHit) dB = 0;

  if (dA != 0 || dB != 0) {
    if (LogLines) AddLogEntry("ActPunchesExchange", IntToStr(outcome));
    DamageFighter(attacker, defender, dA);
    DamageFighter(defender, attacker, dB);
  }
  DisplayComment(lander, other, f[line]);
  addPunches(GetFighterIndex(lander), counts[0], counts[1]);
  addPunches(GetFighterIndex(other), counts[2], counts[3]);
  // Only the bigger blow may finish, cut or injure; equal blows are judged from the defender's
  // side.
  if (dA > dB && dA > 0)
    PunchesExchangeBlow(attacker, defender, dA);
  else if (dB > 0)
    PunchesExchangeBlow(defender, attacker, dB);
}

void TFightEngine::PunchesExchangeBlow(TFighter& attacker, TFighter& defender, double damage) {
  // The blow lands somewhere on the head, drawn as an unspecified location of a move record is:
  // the knockout, injury and cut checks and their lines read this place, not the place of
  // whatever move came before (a body kick's left "%location" empty: "a cut on the !").
  State.MoveLocation = 0;
  State.MoveSide.clear();
  State.MoveLocationName = GetLocationName(0);
  State.exchangeBlow_ = true;
  // A knockout in the exchange is named for the punches, not for whatever move came before.
  if (CheckKO(attacker, defender, damage)) ProcessKO(attacker, defender, "punches");
  if (const int r = CheckInjury(attacker, defender, damage); r != 0)
    ProcessInjury(attacker, defender, r);
  if (const int r = CheckCut(attacker, defender, damage); r != 0) ProcessCut(attacker, defender, r);
  State.exchangeBlow_ = false;
}

void TFightEngine::ActRest(TFighter& attacker, TFighter& defender) {
  if (LogLines) AddLogEntry("ActRest", attacker.Name);
  SelectMove(attacker.OnGround ? AppUtils->RestOnGround : AppUtils->Rest);
  Recover(attacker, defender);
}

void TFightEngine::ActRestInClinch(TFighter& attacker, TFighter& defender) {
  if (LogLines) AddLogEntry("ActRestInClinch", attacker.Name);
  SelectMove(AppUtils->RestInClinch);
  Recover(attacker, defender);
  RefBreakClinch(attacker, defender);
}

void TFightEngine::Recover(TFighter& attacker, TFighter& defender) {
  DisplayComment(attacker, defender, GetMoveAttempt());
  attacker.AddStamina(U::UpperHalfRandomReal(attacker.EffectiveConditioning()) * 0.33);
  attacker.AddHealth(1);
  attacker.InitiativeStreak = 0;
}

void TFightEngine::ActNoAction(TFighter& attacker, TFighter& defender) {
  if (LogLines) AddLogEntry("ActNoAction", attacker.Name);
  SelectMove(AppUtils->NoAction);
  DisplayComment(attacker, defender, GetMoveAttempt());
}

void TFightEngine::ActAllowToStand(TFighter& attacker, TFighter& defender) {
  if (LogLines) AddLogEntry("ActAllowToStand", attacker.Name);
  SelectMove(AppUtils->AllowStandUp);
  DisplayComment(attacker, defender, GetMoveAttempt());
  StandBothFighters();
}

}  // namespace zvk
