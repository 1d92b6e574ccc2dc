/*
 * Implements the bout's rule getters, its fight-time and rating arithmetic, the per-slot statistic
 * adders and its texts, including the card-file line. Each rule getter lets a positive bout
 * override win over the organization's value. The rating rests on FightDuration, which reads Round
 * and Seconds, so the clock must be set before rating. GetRating rates lazily, only while Rating
 * is exactly 0. The helpers below give defaults for a cleared organization or fighter, and every
 * adder drops any slot other than 0 and 1 through SlotOf.
 */
#include "Bout.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "Numbers.h"
#include "TextUtils.h"

namespace zvk {

namespace {

// A bout always holds its objects after Init; these keep a caller that cleared one from
// crashing the rules and texts.
const TOrganization& OrganizationOf(const POrganization& organization) {
  // A function-local static, built once on first use, so the returned reference stays valid after
  // the call.
  static const TOrganization kDefaults;
  return organization ? *organization : kDefaults;
}

int ScoreOf(const PFighter& fighter) {
  return fighter ? fighter->FightScore() : 0;
}

const std::string& NameOf(const PFighter& fighter) {
  static const std::string kNone;
  return fighter ? fighter->Name : kNone;
}

// Every adder routes through this check, so a slot such as -1 or 2 gives nullptr and changes
// nothing.
TStatistic* SlotOf(std::array<TStatistic, 2>& statistics, int slot) {
  return slot == 0 || slot == 1 ? &statistics[slot] : nullptr;
}

}  // namespace

void TBout::Init() {
  Fighter1 = std::make_shared<TFighter>();
  Fighter2 = std::make_shared<TFighter>();
  Referee = std::make_shared<TReferee>();
  // Value-initialises both slots, so every counter and damage total starts at zero.
  Statistics = {};
  Organization = std::make_shared<TOrganization>();
  PBPLines.clear();
  ResultText = "N/A";
  ResultType = "N/A";
  Winner = -1;
  RoundsOverride = -1;
  NoTimeLimits = false;
  MinutesOverride = 0;
  CatchWeight = false;
  Tournament = false;
  TournamentPaired = false;
}

int TBout::GetRounds() const {
  // An override of 0 or less falls back to the organization's Rounds.
  return RoundsOverride > 0 ? RoundsOverride : OrganizationOf(Organization).Rounds;
}

int TBout::GetFirstRoundMinutes() const {
  return MinutesOverride > 0 ? MinutesOverride : OrganizationOf(Organization).MinsFirstRound;
}

int TBout::GetNextRoundMinutes() const {
  return MinutesOverride > 0 ? MinutesOverride : OrganizationOf(Organization).MinsRounds;
}

int TBout::GetRoundMinutes(int round) const {
  return round == 1 ? GetFirstRoundMinutes() : GetNextRoundMinutes();
}

bool TBout::GetNoTimeLimits() const {
  return NoTimeLimits || OrganizationOf(Organization).NoTimeLimits;
}

long long TBout::RoundSeconds() const {
  // Widened before multiplying: 40,000,000 minutes gives 2,400,000,000 seconds, which exceeds
  // INT_MAX.
  return static_cast<long long>(GetRoundMinutes(Round)) * 60;
}

bool TBout::AtTheBell() const {
  return !GetNoTimeLimits() && Seconds >= RoundSeconds();
}

int TBout::FightDuration() const {
  // The bout's own round length, so that an overridden bout is timed, paced and rated on the
  // rounds it really had.
  if (Round <= 1) return Seconds;
  // Counted in reals and held to an int: an organization file may give a round any int of
  // minutes, and the seconds of such rounds do not fit an int.
  const double first = GetFirstRoundMinutes() * 60.0;
  // Example: Round 3, a 5-minute first round, 3-minute later rounds and Seconds 40 give 300 + 180
  // + 40 = 520.
  const double later = Round == 2 ? 0.0 : (Round - 2.0) * GetNextRoundMinutes() * 60.0;
  return static_cast<int>(std::clamp(first + later + Seconds, double(INT_MIN), double(INT_MAX)));
}

double TBout::ComputeRating() {
  RatingFloored = false;
  const int s1 = ScoreOf(Fighter1);
  const int s2 = ScoreOf(Fighter2);
  const double total = static_cast<double>(s1) + s2;
  const int duration = FightDuration();
  const int larger = s1 > s2 ? s1 : s2;
  const int smaller = s1 > s2 ? s2 : s1;
  // A bout that took no time or scored nothing has no pace or balance to rate.
  if (duration <= 0 || larger == 0) {
    Rating = 0.0;
    return Rating;
  }
  // Example: scores 80 and 40 over 400 seconds give a total of 120 and a pace of 0.3, then a
  // balance of 40/80 + 1 = 1.5.
  const double pace = total / duration;
  double balance = static_cast<double>(smaller) / larger + 1.0;
  // The balance is below 0.75 only when smaller/larger is below -0.25, which needs a negative
  // score.
  if (balance < 0.75) {
    RatingFloored = true;
    balance = 0.75;
  }
  double rating = total * balance;
  // Wide: the classes come from the fighter files, which may hold any int.
  const long long gap = std::llabs(static_cast<long long>(Fighter1 ? Fighter1->WeightClass : 0) -
                                   (Fighter2 ? Fighter2->WeightClass : 0));
  // Continuing the example, equal classes give 120 * 1.5 * 0.3 = 54; classes two apart would halve
  // that to 27.
  rating = gap > 0 ? rating * pace / gap : rating * pace;
  // Only the highest placement counts: a title main event gets 1.25, not 1.25 * 1.15.
  if (TitleBout)
    rating *= 1.25;
  else if (MainEvent || CoMainEvent)
    rating *= 1.15;
  else if (MainCard)
    rating *= 1.05;
  Rating = rating;
  return rating;
}

double TBout::UpdateRating() {
  const double uncapped = ComputeRating();
  // Rating keeps the capped value, while callers still get the uncapped one, for example 900
  // stored as 750.
  Rating = uncapped > 750.0 ? 750.0 : uncapped;
  return uncapped;
}

double TBout::GetRating() {
  // A bout whose rating comes out as exactly 0, such as one with no duration, is recomputed on
  // every call.
  if (Rating == 0.0) UpdateRating();
  return Rating;
}

double TBout::ActivityRate() const {
  // The added second keeps a zero-duration bout off a zero divisor; a 0-second bout with 10 points
  // gives 10.
  return SafeDivide(static_cast<double>(ScoreOf(Fighter1)) + ScoreOf(Fighter2),
                    FightDuration() + 1.0);
}

void TBout::AddDamageDealt(int slot, bool inClinch, double amount, bool onGround) {
  // Clinch is tested before ground, so a blow flagged as both counts only as clinch damage.
  if (inClinch)
    AddClinchDamageDealt(slot, amount);
  else if (onGround)
    AddGroundDamageDealt(slot, amount);
  else if (TStatistic* s = SlotOf(Statistics, slot))
    s->DamageDealt += amount;
}

void TBout::AddDamageReceived(int slot, bool inClinch, double amount, bool onGround) {
  if (inClinch)
    AddClinchDamageReceived(slot, amount);
  else if (onGround)
    AddGroundDamageReceived(slot, amount);
  else if (TStatistic* s = SlotOf(Statistics, slot))
    s->DamageReceived += amount;
}

void TBout::AddClinchDamageDealt(int slot, double amount) {
  TStatistic* s = SlotOf(Statistics, slot);
  if (!s) return;
  // The specific adders also raise DamageDealt, so the total always includes clinch and ground
  // damage.
  s->ClinchDamageDealt += amount;
  s->DamageDealt += amount;
}

void TBout::AddGroundDamageDealt(int slot, double amount) {
  TStatistic* s = SlotOf(Statistics, slot);
  if (!s) return;
  s->GroundDamageDealt += amount;
  s->DamageDealt += amount;
}

void TBout::AddClinchDamageReceived(int slot, double amount) {
  TStatistic* s = SlotOf(Statistics, slot);
  if (!s) return;
  // Damage received also feeds the Current* running value; dealing damage has no such counterpart.
  s->CurrentClinchDamage += amount;
  s->ClinchDamageReceived += amount;
  s->DamageReceived += amount;
}

void TBout::AddGroundDamageReceived(int slot, double amount) {
  TStatistic* s = SlotOf(Statistics, slot);
  if (!s) return;
  s->CurrentGroundDamage += amount;
  s->GroundDamageReceived += amount;
  s->DamageReceived += amount;
}

void TBout::AddStrikes(int slot, int kind, int thrown, int landed) {
  TStatistic* s = SlotOf(Statistics, slot);
  if (!s) return;
  int* t = nullptr;
  int* l = nullptr;
  // Each kind picks an attempted/succeeded counter pair; for submissions, takedowns and clinches,
  // thrown and landed mean attempts and successes.
  switch (kind) {
    case skPunches:
      t = &s->PunchesThrown, l = &s->PunchesLanded;
      break;
    case skKicks:
      t = &s->KicksThrown, l = &s->KicksLanded;
      break;
    case skClinchStrikes:
      t = &s->ClinchStrikesThrown, l = &s->ClinchStrikesLanded;
      break;
    case skGroundStrikes:
      t = &s->GroundStrikesThrown, l = &s->GroundStrikesLanded;
      break;
    case skSubmissions:
      t = &s->SubmissionAttempts, l = &s->SubmissionSuccesses;
      break;
    case skTakedowns:
      t = &s->TakedownAttempts, l = &s->TakedownSuccesses;
      break;
    case skClinchAttempts:
      t = &s->ClinchAttempts, l = &s->ClinchSuccesses;
      break;
    default:
      // An unknown kind returns before the null counter pointers are dereferenced.
      return;
  }
  *t += thrown;
  *l += landed;
}

void TBout::AddGroundTime(int slot, int seconds) {
  if (TStatistic* s = SlotOf(Statistics, slot)) s->GroundTime += seconds;
}

std::string TBout::PlacementText() const {
  // The flags are tested in rank order, so a bout marked both main event and main card reads "Main
  // Event".
  if (MainEvent) return "Main Event";
  if (CoMainEvent) return "Co-Main Event";
  if (MainCard) return "Main Card";
  return "Undercard";
}

std::string TBout::VersusText() const {
  return NameOf(Fighter1) + " vs " + NameOf(Fighter2);
}

std::string TBout::SummaryText() const {
  return VersusText() + " (" + PlacementText() + ") " + "Result: " + ResultText;
}

std::string TBout::WinnerText() const {
  return NameOf(WinnerFighter()) + " ( vs " + NameOf(LoserFighter()) + ")";
}

std::string TBout::ToLine() const {
  // Each text goes through the record-field rule so that the line always splits back into its
  // six fields (an empty name would otherwise vanish and shift the result text).
  return RecordField(NameOf(Fighter1)) + ";" + RecordField(NameOf(Fighter2)) + ";" +
         IntToStr(Round) + ";" + IntToStr(Seconds) + ";" + RecordField(ResultText) + ";" +
         RecordField(Referee ? Referee->Name : std::string()) + ";";
}

}  // namespace zvk
