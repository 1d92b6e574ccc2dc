// Closing a fight, whatever ended it: the result line and statistics, the rating, the results in
// both histories with their ranking-point change, the records and the title, the replay and the
// hand-over to card play.
#include <algorithm>
#include <climits>
#include <memory>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "Errors.h"
#include "FightCard.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "NamedLines.h"
#include "Numbers.h"
#include "Organization.h"

namespace zvk {

void TFightEngine::FinishFight(int winnerSlot) {
  AddLogEntry("FinishFight", IntToStr(winnerSlot));
  // Owned here to the end: a replay or the next card bout replaces the bout and the fighters in
  // the engine's slots before this returns.
  const PBout boutOwner = CurrentBout;
  const PFighter slot0 = Fighters[0];
  const PFighter slot1 = Fighters[1];
  TBout& bout = *boutOwner;
  State.FightFinished = true;

  if (!bout.GetNoTimeLimits()) {
    const long long length = bout.RoundSeconds();
    if (bout.Seconds > length) bout.Seconds = static_cast<int>(std::max<long long>(length, 0));
  }
  bout.Winner = winnerSlot;

  // A draw gives slot 0 the winner's role.
  TFighter& winner = winnerSlot == 1 ? *slot1 : *slot0;
  TFighter& loser = winnerSlot == 1 ? *slot0 : *slot1;
  // The doctor's stoppage is told here, after every wound line of the finishing exchange (a
  // serious injury may be followed by a cut in the same blow), so the result does not come out
  // of nowhere.
  if (State.FinishKind == fkDoctorStoppage && winnerSlot != -1) DoctorWavesOff(loser, winner);
  const TStrings& results = winnerSlot == -1 ? AppUtils->Draw : AppUtils->Winner;
  std::string resultLine = RetrieveComment(results);
  // A decision's result names no time (nor, for a winner, a round to have won it in): a line
  // that does gives way to the next of its list that names none. No draw is taken, so the dice
  // stay.
  const bool decided =
      winnerSlot == -1 || State.FinishKind == fkDecision || State.FinishKind == fkExtraRound;
  const auto timed = [&](const std::string& line) {
    return line.find("%time") != std::string::npos ||
           (winnerSlot != -1 && line.find("%round") != std::string::npos);
  };
  if (decided && timed(resultLine)) {
    const auto drawn = std::find(results.begin(), results.end(), resultLine);
    const size_t from = static_cast<size_t>(drawn - results.begin());
    for (size_t k = 1; k < results.size(); ++k) {
      const std::string& next = results[(from + k) % results.size()];
      if (!next.empty() && !timed(next)) {
        resultLine = next;
        break;
      }
    }
  }
  DisplayComment(winner, loser, resultLine);

  WriteStatistics(*slot0);
  WriteStatistics(*slot1);
  const bool stopped = !Timer1.Enabled();
  View.SetControlEnabled(TEngineControl::tsStrategy1, stopped);
  View.SetControlEnabled(TEngineControl::tsStrategy2, stopped);
  View.SetControlEnabled(TEngineControl::cbEnableMoral, stopped);
  CalculateBoutRating();
  View.SetControlEnabled(TEngineControl::btPlay, false);

  const bool saveRecords = AppUtils->SaveRecords;
  if (saveRecords) {
    WriteFightResult(*slot0, *slot1);
    WriteFightResult(*slot1, *slot0);
  }
  PlayedBouts.push_back(boutOwner);
  if (PlayedBouts.size() > kPlayedBoutsKept)
    PlayedBouts.erase(
        PlayedBouts.begin(),
        PlayedBouts.begin() + static_cast<std::ptrdiff_t>(PlayedBouts.size() - kPlayedBoutsKept));
  MakeUpsetComment(winner, loser);
  checkMoreDamageFight();
  CheckChampion(winner, loser);
  if (saveRecords) {
    // Asked after the title check, so a new champion's line says he is one and a dethroned
    // champion's loss is not counted as a defence; saved only then, so the files say the same.
    for (TFighter* f : {slot0.get(), slot1.get()})
      if (!f->History.Fights.empty())
        f->History.Fights.back().ChampionAfter = Organization && Organization->IsChampion(f->Name);
    SaveFighterRecords(*slot0, *slot1);
  }
  WriteText("\r");
  checkBestFight();
  checkWorstFight();
  if (AppUtils->ColorComments) {
    MakeFighterRatingComment();
    MakeFightRatingComment();
  }
  bout.ResultText = ReplaceCommentMacros(winner, loser, resultLine);
  bout.ResultType = State.ResultMethod;
  bout.Fighter1 = slot0;
  bout.Fighter2 = slot1;
  bout.UpdateRating();
  // The bout keeps the play-by-play as it stands now; the engine goes on reading it there.
  LendPBPTo(boutOwner);
  CheckFastestKO(winner, loser);
  CheckFastestSubmission(winner, loser);
  View.BoutFinished();

  // "Stop after this bout" ends the replays here and holds the card.
  const bool stop = StopAfterBout;
  StopAfterBout = false;
  const int replayed = RepeatTotal - RepeatCount;
  if (stop) RepeatCount = 0;
  if (RepeatCount > 0) {
    StartReplay();
    // The card goes on once the replays are over.
    if (RepeatCount > 0 || Timer1.Enabled()) return;
  }
  if (RepeatTotal > 0 && replayed > 0) {
    const std::string pair = "\"" + slot0->Name + "\" vs \"" + slot1->Name + "\"";
    View.ShowMessage(
        "Repeat x100",
        replayed >= RepeatTotal
            ? "Repeat x100 is done: " + pair + " was fought " + IntToStr(replayed) + " more times."
            : "Repeat x100 stopped after replay " + IntToStr(replayed) + " of " +
                  IntToStr(RepeatTotal) + " of " + pair + ".",
        3, false);
  }
  RepeatTotal = 0;

  if (CardMode) {
    // "Next fight" stands for a bout that is there to be fought: after the card's last one its
    // end follows at once.
    if (!CurrentCard || !CurrentCard->HasBoutToPlay()) {
      FightCardController();
      return;
    }
    View.SetControlEnabled(TEngineControl::btNextFightCard, true);
    if (AppUtils->QuickSim && !stop) {
      btNextFightCardClick();
      if (CardMode) btPlayClick();
    }
  }
}

void TFightEngine::WriteFightResult(TFighter& fighter, TFighter& opponent) {
  const TBout& bout = *CurrentBout;
  TFightResult r;
  r.Fighter = fighter.Name;
  r.Opponent = opponent.Name;
  r.Event = bout.EventName;
  r.Organization = bout.Organization ? bout.Organization->Name : std::string();
  r.Round = bout.Round;
  r.Time = FormatFightTime(bout.Seconds);
  r.Method = State.ResultMethod;
  r.FightQuality = bout.Rating;
  r.FightHype = bout.Reaction;
  r.FightScore = fighter.FightScore();
  r.TitleBout = bout.TitleBout;
  r.ChampionBefore = Organization && Organization->IsChampion(fighter.Name);
  r.ChampionAfter = r.ChampionBefore;
  r.ResultType = State.FinishKind;
  r.ResultDesc = State.ResultDetail;
  if (State.WinnerSlot == -1) {
    r.Result = -1;
    r.RankingPoints = GetDrawRankingPoints(fighter, opponent);
    r.ResultDesc = MiscLine(mlDraw);
  } else if (GetFighterIndex(fighter) == State.WinnerSlot) {
    r.Result = 1;
    r.RankingPoints = ModifyRankingPoints(fighter, opponent, true);
  } else {
    r.Result = 0;
    r.RankingPoints = ModifyRankingPoints(fighter, opponent, false);
  }
  if (AppUtils->ShowRankingMods) {
    WriteText("\r\n");
    const TStrings params = {FormatFloat("0.00", r.RankingPoints)};
    const std::string& line =
        MiscLine(r.RankingPoints >= 0 ? mlRankingPointsGained : mlRankingPointsLost);
    DisplayComment(fighter, opponent, ReplaceCommentParams(fighter, opponent, params, line));
  }
  fighter.History.Fights.push_back(std::move(r));
}

double TFightEngine::ModifyRankingPoints(const TFighter& fighter, const TFighter& opponent,
                                         bool won) const {
  const double rf = fighter.RankingPoints();
  const double ro = opponent.RankingPoints();
  // Classes from the files may hold any int: their gap is taken as a real.
  const double wf = fighter.WeightClass;
  const double wo = opponent.WeightClass;
  double k;
  if (ro > rf)
    k = ro > 2 * rf ? (won ? 0.12 : 0.03) : (won ? 0.08 : 0.05);
  else
    k = rf <= 2 * ro ? (won ? 0.08 : 0.05) : (won ? 0.05 : 0.10);
  // The class factor is not bounded: it falls below zero seven classes apart, and the points
  // change sign with it.
  if (won) return ro * k * (1 + 0.15 * (wo - wf));
  return -(rf * k * (1 + 0.15 * (wf - wo)));
}

double TFightEngine::GetDrawRankingPoints(const TFighter& fighter, const TFighter& opponent) const {
  const double rf = fighter.RankingPoints();
  const double ro = opponent.RankingPoints();
  return ro > rf ? ro * 0.05 : rf * 0.03;
}

void TFightEngine::SaveFighterRecords(TFighter& fighter1, TFighter& fighter2) {
  for (TFighter* f : {&fighter1, &fighter2}) {
    try {
      // The fighter editor may have changed his history since it was read: its lines are kept.
      f->SaveHistory(AppUtils->RecordsDir, AskConflict);
    } catch (const EFileError& e) {
      // One fighter's history that cannot be written must not stop the other's, nor the rest
      // of the fight's close; the user is told which file failed.
      View.ShowMessage("Error", e.what(), mkError, false);
    }
  }
}

std::string TFightEngine::FormatStatistic(int thrown, int landed) {
  if (thrown <= 0) return "0/0 (0%)";
  return IntToStr(landed) + "/" + IntToStr(thrown) + " (" +
         FormatFloat("0.##", TApplicationUtils::IntPercent(thrown, landed)) + "%)";
}

void TFightEngine::WriteStatistics(const TFighter& fighter) {
  const int i = GetFighterIndex(fighter);
  if (i < 0) return;
  const TStatistic& s = CurrentBout->Statistics[static_cast<size_t>(i)];
  WriteText("\r\n" + MiscLine(mlStatHeading) + ": " + fighter.Name);
  WriteText(MiscLine(mlStatPunches) + " " + FormatStatistic(s.PunchesThrown, s.PunchesLanded));
  WriteText(MiscLine(mlStatKicks) + " " + FormatStatistic(s.KicksThrown, s.KicksLanded));
  WriteText(MiscLine(mlStatClinchStrikes) + " " +
            FormatStatistic(s.ClinchStrikesThrown, s.ClinchStrikesLanded));
  WriteText(MiscLine(mlStatTakedowns) + " " +
            FormatStatistic(s.TakedownAttempts, s.TakedownSuccesses));
  WriteText(MiscLine(mlStatGroundStrikes) + " " +
            FormatStatistic(s.GroundStrikesThrown, s.GroundStrikesLanded));
  WriteText(MiscLine(mlStatSubmissions) + " " +
            FormatStatistic(s.SubmissionAttempts, s.SubmissionSuccesses));
  WriteText(MiscLine(mlStatClinchAttempts) + " " +
            FormatStatistic(s.ClinchAttempts, s.ClinchSuccesses));
  WriteText(MiscLine(mlStatDamage) + " " + FormatFloat("0.##", s.DamageDealt));
  WriteText(MiscLine(mlStatClinchDamage) + " " + FormatFloat("0.##", s.ClinchDamageDealt));
  WriteText(MiscLine(mlStatGroundDamage) + " " + FormatFloat("0.##", s.GroundDamageDealt));
  WriteText(MiscLine(mlStatGroundTime) + " " + FormatFloat("0.##", s.GroundTime) + " s");
}

void TFightEngine::CalculateBoutRating() {
  CurrentBout->UpdateRating();
}

}  // namespace zvk
