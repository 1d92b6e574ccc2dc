// Colour commentary: remarks about the fighters and the fight before, during, between and after
// the rounds. Each is a random line of its own list; the members differ in when they run, what
// they test and which list they use.
#include <algorithm>
#include <string>
#include <utility>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "ExchangeCodes.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "Judge.h"
#include "NamedLines.h"
#include "Numbers.h"
#include "Organization.h"
#include "RandomSource.h"

namespace zvk {

namespace {

// A random line of the list, written for the first- and second-named fighters.
void Remark(TFightEngine& e, const TStrings& list, const TFighter& first, const TFighter& second) {
  e.DisplayComment(first, second, e.RetrieveComment(list));
}

// Condition in percent of its full value: stamina of 5 x Conditioning, health of 5 x Toughness.
int StaminaPercent(const TFighter& f) {
  return TApplicationUtils::Percent(5 * f.EffectiveConditioning(), f.Stamina);
}
int HealthPercent(const TFighter& f) {
  return TApplicationUtils::Percent(5 * f.EffectiveToughness(), f.Health);
}

// The bands of a condition in percent: 30 or less, 31..65, 85..100; the rest is silent.
void ConditionRemark(TFightEngine& e, int percent, const TStrings& low, const TStrings& middle,
                     const TStrings& high, const TFighter& a, const TFighter& b) {
  if (percent <= 30)
    Remark(e, low, a, b);
  else if (percent <= 65)
    Remark(e, middle, a, b);
  else if (percent >= 85 && percent <= 100)
    Remark(e, high, a, b);
}

// The shortest fight the top tier of the fight-rating remark is said of.
constexpr int kTopTierSeconds = 180;
// The highest fight score the fighter-rating remark rates as a poor night's work.
constexpr int kPoorFighterScore = 50;

}  // namespace

void TFightEngine::MakeTitleFightComment(const TFighter& a, const TFighter& b) {
  const TOrganization* org = Organization  ? Organization.get()
                             : CurrentBout ? CurrentBout->Organization.get()
                                           : nullptr;
  if (org && org->IsChampion(a.Name))
    Remark(*this, AppUtils->TitleFight, a, b);
  else
    Remark(*this, AppUtils->TitleFight, b, a);
}

void TFightEngine::MakePreviousFightsComment(const TFighter& a, const TFighter& b) {
  if (a.Name == b.Name) return;
  long long m = 0;
  long long w = 0;
  long long l = 0;
  for (const TFightResult& r : a.History.Fights) {
    if (r.Fighter != b.Name && r.Opponent != b.Name) continue;
    ++m;
    if (r.Result == 1) ++w;
    if (r.Result == 0) ++l;
  }
  if (m == 0) {
    DisplayComment(a, b, MiscLine(mlMeetingsNone));
    return;
  }
  TStrings params = {IntToStr(m)};
  std::string text = MiscLine(mlMeetingsCount);
  if (w > l) {
    params.push_back(IntToStr(w));
    text += " " + MiscLine(mlMeetingsWins);
  } else if (l > w) {
    // Even meetings get the count alone.
    params.push_back(IntToStr(l));
    text += " " + MiscLine(mlMeetingsLosses);
  }
  WriteText(ReplaceCommentParams(a, b, params, text));
}

void TFightEngine::MakeOddsComment(const TFighter& a, const TFighter& b) {
  const double oa = a.RankingPoints() * (a.WeightClass + 1.0) / 2;
  const double ob = b.RankingPoints() * (b.WeightClass + 1.0) / 2;
  // Odds against a fighter of no value mean nothing: no remark.
  if (ob == 0) return;
  const double ratio = oa / ob;
  if (ratio > 0.9 && ratio < 1.1)
    Remark(*this, AppUtils->Odds2, a, b);
  else if (oa > ob)
    Remark(*this, AppUtils->Odds1, a, b);
  else
    Remark(*this, AppUtils->Odds1, b, a);
}

void TFightEngine::MakeStreakComment(const TFighter& a, const TFighter& b) {
  const int s = a.History.CurrentStreak();
  if (s > 1)
    DisplayCommentWithParams(a, b, {IntToStr(s)}, MiscLine(mlWinningStreak));
  else if (s < -1)
    DisplayCommentWithParams(a, b, {IntToStr(-static_cast<long long>(s))},
                             MiscLine(mlLosingStreak));
}

void TFightEngine::MakeColorComments(const TFighter& acting, const TFighter& other) {
  AddLogEntry("MakeColorComments");
  if (AppUtils->ColorComments) {
    if (AppUtils->RandomnessRoll() < 8) {
      switch (Random(8)) {
        case 0:
          MakeMovementComment(acting, other);
          break;
        case 1:
          MakeStaminaComment(acting, other);
          break;
        case 2:
          MakeToughnessComment(acting, other);
          break;
        case 3:
          MakeDangerousStrikerComment(acting, other);
          break;
        case 4:
          MakeDangerousSubComment(acting, other);
          break;
        case 5:
          MakeDangerousClinchComment(acting, other);
          break;
        case 6:
          MakeDangerousGnPComment(acting, other);
          break;
        default:
          MakeOneSidedComment(acting, other);
          break;
      }
    }
    MakeBleedingComment(acting, other);
    MakeBleedingComment(other, acting);
  }
  if (CurrentBout && CurrentBout->Organization && CurrentBout->Organization->CrowdBoo)
    MakeCrowdComment(acting, other);
}

void TFightEngine::MakeMovementComment(const TFighter& a, const TFighter& b) {
  if (a.OnGround || b.OnGround || State.InClinch) return;
  const int forward = TApplicationUtils::UpperHalfRandomReal(a.EffectiveAggressiveness());
  const int back = TApplicationUtils::UpperHalfRandomReal(a.EffectiveControl());
  // Wide: the fighting style is read from the file as any int.
  const long long v =
      static_cast<long long>(TApplicationUtils::Clamp(forward - back, 3, -3)) + a.FightingStyle;
  // Drawn now, told with the action (TellMovementComment): a man told backing away who then
  // shoots a takedown, or told pressing forward who then retreats to rest, reads as false.
  State.movementLine_.clear();
  if (v >= 2 && v <= 10)
    State.movementLine_ = RetrieveComment(AppUtils->MoveForward);
  else if (v >= -10 && v <= 1)
    State.movementLine_ = RetrieveComment(AppUtils->MoveBackward);
  else
    return;
  State.movementForward_ = v >= 2;
  State.movementSlot_ = GetFighterIndex(a);
}

void TFightEngine::TellMovementComment(int action) {
  if (State.movementLine_.empty()) return;
  const std::string line = std::move(State.movementLine_);
  State.movementLine_.clear();
  const int slot = State.movementSlot_;
  if (slot < 0 || slot > 1) return;
  // Coming forward fits every attack; backing off fits waiting, resting and what is thrown from
  // range, not closing in to clinch, shoot, trade in the pocket or pounce on a hurt man.
  const bool waits = action == acRest || action == acNoAction;
  const bool fromRange = waits || action == acPunch || action == acKick || action == acFancyPunch ||
                         action == acFancyKick;
  if (State.movementForward_ ? waits : !fromRange) return;
  // Pressing forward is no remark for a spent man (stamina in the exhausted band).
  const TFighter& mover = *Fighters[static_cast<size_t>(slot)];
  if (State.movementForward_ && StaminaPercent(mover) <= 30) return;
  // Nor may it undo the one told moments before: a man told coming forward does not back off
  // the next moment, and two men do not both press, or both retreat.
  const int now = CurrentBout ? CurrentBout->FightDuration() : 0;
  if (State.movementToldSlot_ >= 0 && now - State.movementToldSecond_ < kMovementMemorySeconds) {
    const bool sameMan = State.movementToldSlot_ == slot;
    const bool sameWay = State.movementToldForward_ == State.movementForward_;
    if (sameMan != sameWay) return;
  }
  State.movementToldSlot_ = slot;
  State.movementToldForward_ = State.movementForward_;
  State.movementToldSecond_ = now;
  DisplayComment(mover, *Fighters[static_cast<size_t>(1 - slot)], line);
}

void TFightEngine::MakeStaminaComment(const TFighter& a, const TFighter& b) {
  AddLogEntry("MakeStaminaComment", a.Name);
  ConditionRemark(*this, StaminaPercent(a), AppUtils->Exhausted, AppUtils->Tired,
                  AppUtils->GoodShape, a, b);
}

void TFightEngine::MakeToughnessComment(const TFighter& a, const TFighter& b) {
  AddLogEntry("MakeToughnessComment", a.Name);
  const int percent = HealthPercent(a);
  // A man who carries a cut or an injury is not told unhurt ("his head looks clear" under a head
  // injury): the good-health line is drawn all the same, so the dice stay, and not written.
  if (percent >= 85 && percent <= 100 && a.Wounded()) {
    RetrieveComment(AppUtils->Healthy);
    return;
  }
  ConditionRemark(*this, percent, AppUtils->VeryHurt, AppUtils->Hurt, AppUtils->Healthy, a, b);
}

void TFightEngine::MakeDangerousStrikerComment(const TFighter& a, const TFighter& b) {
  if (a.EffectivePunches() > 14 && !a.OnGround && !b.OnGround && !State.InClinch)
    Remark(*this, AppUtils->DangerousStriker, a, b);
}

void TFightEngine::MakeDangerousSubComment(const TFighter& a, const TFighter& b) {
  if (a.EffectiveSubmissions() > 14 && a.OnGround && b.OnGround)
    Remark(*this, AppUtils->DangerousSub, a, b);
}

void TFightEngine::MakeDangerousClinchComment(const TFighter& a, const TFighter& b) {
  if (a.ClinchAverage() > 14 && State.InClinch) Remark(*this, AppUtils->DangerousClinch, a, b);
}

void TFightEngine::MakeDangerousGnPComment(const TFighter& a, const TFighter& b) {
  if (a.EffectiveGnP() > 14 && a.OnGround && b.OnGround) {
    // Ground and pound threatens from the top: underneath, the line is drawn (the dice run as in
    // any bout) but not said.
    const std::string line = RetrieveComment(AppUtils->DangerousGnP);
    if (IsOnTop(a)) DisplayComment(a, b, line);
  }
}

void TFightEngine::MakeOneSidedComment(const TFighter& a, const TFighter& b) {
  const int sa = a.FightScore();
  const int sb = b.FightScore();
  if (sa <= 0 || sb <= 0 || !CurrentBout || CurrentBout->FightDuration() <= 150) return;
  const bool aLeads = sa > sb;
  const TFighter& leader = aLeads ? a : b;
  const TFighter& other = aLeads ? b : a;
  const double ratio = static_cast<double>(aLeads ? sa : sb) / (aLeads ? sb : sa);
  if (ratio >= 2)
    Remark(*this, AppUtils->FightOneSided, leader, other);
  else if (ratio < 1.15)
    Remark(*this, AppUtils->EvenMatch, leader, other);
}

void TFightEngine::MakeBleedingComment(const TFighter& a, const TFighter& b) {
  if (a.CutLevel > 2 && TApplicationUtils::DieRoll() <= a.CutLevel) {
    // Told once for each cut level: the same cut told exchange after exchange reads as a
    // stutter. The line is drawn all the same, so the dice stay.
    const std::string line = RetrieveComment(AppUtils->Bleeding);
    const int slot = GetFighterIndex(a);
    if (slot >= 0) {
      int& told = State.bleedingTold_[static_cast<size_t>(slot)];
      if (told == a.CutLevel) return;
      told = a.CutLevel;
    }
    DisplayComment(a, b, line);
  }
}

void TFightEngine::MakeCrowdComment(const TFighter& a, const TFighter& b) {
  if (!CurrentBout || CurrentBout->Seconds < 120) return;
  const double rate = CurrentBout->ActivityRate();
  if (!(rate < 1.0) || AppUtils->RandomnessRoll() >= 4) return;
  // Moments after a knockdown, a rocked fighter or a locked hold the crowd is not booing,
  // whatever the whole fight's rate says (the roll above is taken all the same).
  const int now = CurrentBout->FightDuration();
  if (now - State.thrillSecond_ < kThrillQuietSeconds) return;
  // A line the crowd already gave this round stays unsaid.
  const std::string line =
      RetrieveComment(rate >= 0.25 ? AppUtils->CrowdSlightlyBoo : AppUtils->CrowdBoo);
  if (std::find(State.crowdLinesOfRound_.begin(), State.crowdLinesOfRound_.end(), line) !=
      State.crowdLinesOfRound_.end())
    return;
  // Nor does the crowd boo moments after a blow of weight, a position change or a submission
  // attempt, when the fight is not slow as a fan sees it, nor while a man is mounted or has his
  // back taken (a finish is near), nor boo on and on: its lines stand a minute apart, two in a
  // round at most. (The line is drawn all the same, so the dice stay.)
  const bool dominant = State.GroundPosition == gpRearMount || State.GroundPosition == gpFullMount;
  if (dominant || now - State.actionSecond_ < kThrillQuietSeconds ||
      now - State.crowdSecond_ < kCrowdGapSeconds ||
      State.crowdLinesOfRound_.size() >= kCrowdLinesPerRound)
    return;
  State.crowdLinesOfRound_.push_back(line);
  State.crowdSecond_ = now;
  DisplayComment(a, b, line);
}

void TFightEngine::NoteThrill() {
  if (CurrentBout) State.thrillSecond_ = CurrentBout->FightDuration();
}

void TFightEngine::NoteAction() {
  if (CurrentBout) State.actionSecond_ = CurrentBout->FightDuration();
}

void TFightEngine::MakeStaggeredComment(const TFighter& a, const TFighter& b) {
  for (size_t slot = 0; slot < 2; ++slot)
    if (!Fighters[slot]->Rocked) State.staggeredTold_[slot] = false;
  const TFighter* rocked = b.Rocked ? &b : a.Rocked ? &a : nullptr;
  if (!rocked) return;
  const TFighter& other = rocked == &b ? a : b;
  // A rocked spell is told once: the line is drawn all the same, so the dice stay.
  const std::string line = RetrieveComment(AppUtils->Staggered);
  const int slot = GetFighterIndex(*rocked);
  if (slot >= 0) {
    if (State.staggeredTold_[static_cast<size_t>(slot)]) return;
    State.staggeredTold_[static_cast<size_t>(slot)] = true;
  }
  DisplayComment(other, *rocked, line);
}

void TFightEngine::MakeStandUpComment(const TFighter& a, const TFighter& b, bool aWasStanding,
                                      bool bWasStanding) {
  const bool aUp = !a.OnGround;
  const bool bUp = !b.OnGround;
  if (aWasStanding && bWasStanding) return;
  if (!aWasStanding && !bWasStanding) {
    if (aUp && bUp)
      Remark(*this, AppUtils->BothStandUp, a, b);
    else if (aUp)
      Remark(*this, AppUtils->OneStandUp, a, b);
    else if (bUp)
      Remark(*this, AppUtils->OneStandUp, b, a);
    return;
  }
  if (!aWasStanding && aUp)
    Remark(*this, AppUtils->OneStandUp, a, b);
  else if (!bWasStanding && bUp)
    Remark(*this, AppUtils->OneStandUp, b, a);
}

void TFightEngine::MakeEndRoundComment() {
  AddLogEntry("MakeEndRoundComment");
  if (!Judge) Judge = std::make_shared<TJudge>();
  const TFighter& f0 = *Fighters[0];
  const TFighter& f1 = *Fighters[1];
  const int round = CurrentBout->Round;
  TJudgePerRound verdict;
  Judge->ScoreFight(f0, f1, round, Organization.get(), verdict);
  // The remark speaks of the round just ended, so it names the man who had the better of that
  // round; one judge's card of the fight so far (whose draw stays) only settles an even round.
  // Named from the fight's leader, "I'd give that round to X" could name the man who lost it.
  const double s0 = f0.RoundScore(round);
  const double s1 = f1.RoundScore(round);
  const bool slot0Leads = s0 != s1 ? s0 > s1 : verdict.Winner == 0;
  const TFighter& leader = slot0Leads ? f0 : f1;
  const TFighter& other = slot0Leads ? f1 : f0;
  const double ratio = SafeQuotient(leader.RoundScore(round), other.RoundScore(round) + 1.0);
  Remark(*this, ratio >= 1.25 ? AppUtils->RoundWinner : AppUtils->RoundEven, leader, other);
}

void TFightEngine::BetweenRoundsComments() {
  for (int slot = 0; slot < 2; ++slot) {
    const TFighter& f = *Fighters[static_cast<size_t>(slot)];
    const TFighter& other = *Fighters[static_cast<size_t>(1 - slot)];
    if (TApplicationUtils::DieRoll() < f.CutLevel) MakeCutmanComment(f, other);
  }
}

void TFightEngine::MakeCutmanComment(const TFighter& a, const TFighter& b) {
  // Told once for each cut level; the line is drawn all the same, so the dice stay.
  const std::string line = RetrieveComment(AppUtils->Cutman);
  const int slot = GetFighterIndex(a);
  if (slot >= 0) {
    int& told = State.cutmanTold_[static_cast<size_t>(slot)];
    if (told == a.CutLevel) return;
    told = a.CutLevel;
  }
  DisplayComment(a, b, line);
}

void TFightEngine::MakeUpsetComment(const TFighter& winner, const TFighter& loser) {
  const double l = loser.RankingPoints();
  // Against a loser of no points there is no upset to speak of.
  if (l == 0) return;
  if (winner.RankingPoints() / l <= 0.85) Remark(*this, AppUtils->Upset, winner, loser);
}

void TFightEngine::MakeFighterRatingComment() {
  for (int slot = 0; slot < 2; ++slot) {
    const TFighter& f = *Fighters[static_cast<size_t>(slot)];
    const TFighter& other = *Fighters[static_cast<size_t>(1 - slot)];
    const int score = f.FightScore();
    const TStrings* list = score >= 0 && score <= kPoorFighterScore ? &AppUtils->BadFighter
                           : score >= 51 && score <= 300            ? &AppUtils->AverageFighter
                           : score >= 301 && score <= 9999          ? &AppUtils->GreatFighter
                                                                    : nullptr;
    if (!list) continue;
    DisplayComment(f, other, RetrieveComment(*list) + " (" + IntToStr(score) + " points)");
  }
}

void TFightEngine::MakeFightRatingComment() {
  const TBout& bout = *CurrentBout;
  const TFighter& winner = State.WinnerSlot == 1 ? *Fighters[1] : *Fighters[0];
  const TFighter& loser = State.WinnerSlot == 1 ? *Fighters[0] : *Fighters[1];
  // The rating grows with the fighters' whole output, so nearly every bout that runs a few
  // minutes reaches the top band, one-sided or not. The remark is the fight as a fan saw it: a
  // beating the leader won (the loser under a quarter of his score, and rated a poor fighter
  // just before) is told as one-sided; the top tier is kept for a fight both men made (the
  // lesser score at least half the larger) that lasted; a fight with one man hardly in it is
  // praised no higher than average. The rating itself is stored as it is.
  const long long ws = winner.FightScore();
  const long long ls = loser.FightScore();
  const long long larger = std::max(ws, ls);
  const long long smaller = std::min(ws, ls);
  const bool oneSided = smaller * 4 < larger;
  if (oneSided && ls <= kPoorFighterScore && State.WinnerSlot >= 0 && ws > ls) {
    Remark(*this, AppUtils->FightOneSided, winner, loser);
    return;
  }
  const int r = RoundHalfEven(bout.Rating);
  const TStrings* list = r >= 0 && r <= 50       ? &AppUtils->FightAwful
                         : r >= 51 && r <= 100   ? &AppUtils->FightBad
                         : r >= 101 && r <= 300  ? &AppUtils->FightAverage
                         : r >= 301 && r <= 450  ? &AppUtils->FightGreat
                         : r >= 451 && r <= 9999 ? &AppUtils->FightAwesome
                                                 : nullptr;
  if (list == &AppUtils->FightAwesome &&
      (smaller * 2 < larger || bout.FightDuration() < kTopTierSeconds))
    list = &AppUtils->FightGreat;
  if (list == &AppUtils->FightGreat && oneSided) list = &AppUtils->FightAverage;
  // A knockout or a referee's stoppage is a moment every fan saw: however short or low-rated the
  // fight, it is not called dull.
  if ((list == &AppUtils->FightAwful || list == &AppUtils->FightBad) &&
      (State.FinishKind == fkKnockout || State.FinishKind == fkRefereeStoppage))
    list = &AppUtils->FightAverage;
  if (list) Remark(*this, *list, winner, loser);
  if (bout.RatingFloored) Remark(*this, AppUtils->FightOneSided, winner, loser);
}

}  // namespace zvk
