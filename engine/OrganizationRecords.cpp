// The organization's six records, its champions, and the card's knockout and submission of the
// night. Records change in memory; they reach the files when the organizations are saved.
#include "ApplicationUtils.h"
#include "Bout.h"
#include "FightCard.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "NamedLines.h"
#include "Numbers.h"
#include "Organization.h"
#include "OrganizationRecord.h"

namespace zvk {

namespace {

// An organization read from a short records file still has its six slots to compare with.
TOrganizationRecord& RecordSlot(TOrganization& org, int slot) {
  if (org.Records.size() < static_cast<size_t>(rsRecordCount)) org.Records.resize(rsRecordCount);
  return org.Records[static_cast<size_t>(slot)];
}

// A new record is announced only with "Show records on PBP".
void Announce(TFightEngine& engine, const TFighter& first, const TFighter& second,
              const std::string& text) {
  if (engine.AppUtils->ShowRecordsOnPBP) engine.DisplayComment(first, second, "*****" + text);
}

// A record replaced by this fight, at its event and venue.
void SetRecord(const TFightEngine& engine, TOrganizationRecord& entry, const std::string& holder,
               const std::string& opponent, double value, int time) {
  entry.Holder = holder;
  entry.Opponent = opponent;
  entry.Value = value;
  entry.Time = time;
  entry.Event = engine.GetEventName();
  entry.Venue = engine.GetVenueName();
}

}  // namespace

void TFightEngine::checkBestFight() {
  AddLogEntry("checkBestFight");
  if (!Organization) return;
  TBout& bout = *CurrentBout;
  // The rating before the cap: a bout rated 8,000 holds the record at 8,000, not at the 750 that
  // every bout over the cap would tie. The bout keeps its capped rating for the worst fight.
  const double r = bout.UpdateRating();
  TOrganizationRecord& best = RecordSlot(*Organization, rsBestFight);
  State.bestFightSet_ = r >= best.Value;
  if (!State.bestFightSet_) return;
  SetRecord(*this, best, bout.Fighter1->Name, bout.Fighter2->Name, r, bout.FightDuration());
  Announce(*this, *bout.Fighter1, *bout.Fighter2, MiscLine(mlRecordBestFight));
}

void TFightEngine::checkWorstFight() {
  AddLogEntry("checkWorstFight");
  if (!Organization) return;
  TBout& bout = *CurrentBout;
  const double r = bout.Rating;
  const double bestValue = RecordSlot(*Organization, rsBestFight).Value;
  TOrganizationRecord& worst = RecordSlot(*Organization, rsWorstFight);
  // The best fight is compared uncapped and the worst capped, so a bout over the cap that has
  // just set the best fight would pass for the worst too: the night's best is never its worst.
  if (State.bestFightSet_) return;
  if (!(bestValue > r && (worst.Value == 0.0 || worst.Value >= r))) return;
  SetRecord(*this, worst, bout.Fighter1->Name, bout.Fighter2->Name, r, bout.FightDuration());
  Announce(*this, *bout.Fighter1, *bout.Fighter2, MiscLine(mlRecordWorstFight));
}

// The fastest finish of one kind: a bout that ended that way (its result type is the finish's
// Misc.txt text) in less fight time than the record, or any such bout while the slot is empty.
static void CheckFastest(TFightEngine& engine, int slot, TMiscLine methodLine,
                         TMiscLine announceLine, const TFighter& winner, const TFighter& loser) {
  if (!engine.Organization) return;
  const TBout& bout = *engine.CurrentBout;
  if (bout.ResultType != engine.MiscLine(methodLine)) return;
  TOrganizationRecord& entry = RecordSlot(*engine.Organization, slot);
  const int time = bout.FightDuration();
  if (entry.Time > 0 && time >= entry.Time) return;
  SetRecord(engine, entry, winner.Name, loser.Name, 0, time);
  Announce(engine, winner, loser,
           engine.MiscLine(mlRecordAnnouncement) + " " + engine.MiscLine(announceLine));
}

void TFightEngine::CheckFastestKO(const TFighter& winner, const TFighter& loser) {
  CheckFastest(*this, rsFastestKO, mlKnockout, mlRecordFastestKnockout, winner, loser);
}

void TFightEngine::CheckFastestSubmission(const TFighter& winner, const TFighter& loser) {
  CheckFastest(*this, rsFastestSubmission, mlSubmission, mlRecordFastestSubmission, winner, loser);
}

void TFightEngine::checkMoreDamageFight() {
  AddLogEntry("checkMoreDamageFight");
  if (!Organization) return;
  const TBout& bout = *CurrentBout;
  // Equal damage counts as slot 1's.
  const int dealer = bout.Statistics[0].DamageDealt > bout.Statistics[1].DamageDealt ? 0 : 1;
  const double d = bout.Statistics[static_cast<size_t>(dealer)].DamageDealt;
  TOrganizationRecord& entry = RecordSlot(*Organization, rsMostDamageFight);
  const bool wasEmpty = entry.Value <= 0;
  if (!(d > entry.Value || wasEmpty)) return;
  BoutToRecord(rsMostDamageFight, bout, GetEventName(), GetVenueName(), 0, d);
  // The record is the damage one fighter dealt: it goes to him, whoever won.
  const TFighter& by = dealer == 0 ? *bout.Fighter1 : *bout.Fighter2;
  const TFighter& on = dealer == 0 ? *bout.Fighter2 : *bout.Fighter1;
  entry.Holder = by.Name;
  entry.Opponent = on.Name;
  if (!wasEmpty)
    Announce(*this, by, on, MiscLine(mlRecordAnnouncement) + " " + MiscLine(mlRecordMostDamage));
}

TOrganizationRecord& TFightEngine::BoutToRecord(int index, const TBout& bout,
                                                const std::string& event, const std::string& venue,
                                                int time, double value) {
  if (LogLines) AddLogEntry("BoutToRecord", "Record " + IntToStr(index) + " " + Organization->Name);
  TOrganizationRecord& entry = RecordSlot(*Organization, index);
  // A drawn bout has no winner slot: Fighter1 takes the winner's role.
  entry.Holder = bout.WinnerFighter()->Name;
  entry.Opponent = bout.LoserFighter()->Name;
  entry.Value = value;
  entry.Time = time;
  entry.Event = event;
  entry.Venue = venue;
  return entry;
}

void TFightEngine::checkMoreDamageOneHit(const TFighter& attacker, const TFighter& defender,
                                         double damage) {
  AddLogEntry("checkMoreDamageOneHit");
  // A blow that did no damage is no record, whatever the slot holds.
  if (!Organization || !(damage > 0)) return;
  TOrganizationRecord& entry = RecordSlot(*Organization, rsMostDamageHit);
  if (!(damage > entry.Value || entry.Value <= 0)) return;
  SetRecord(*this, entry, attacker.Name, defender.Name, damage, 0);
  Announce(*this, attacker, defender,
           MiscLine(mlRecordAnnouncement) + " " + MiscLine(mlRecordHardestHit));
}

void TFightEngine::CheckChampion(const TFighter& winner, const TFighter& loser) {
  AddLogEntry("CheckChampion", winner.Name);
  const TBout& bout = *CurrentBout;
  if (!bout.TitleBout || !Organization) return;
  TStrings& champions = Organization->Champions;
  const int cls = winner.WeightClass;
  // A class outside the eight has no champion line to read or write.
  const bool hasClass = cls >= 0 && cls < kWeightClassCount;
  const std::string holder =
      hasClass && static_cast<size_t>(cls) < champions.size() ? champions[cls] : std::string();
  const TStrings params = {hasClass && static_cast<size_t>(cls) < AppUtils->WeightClasses.size()
                               ? AppUtils->WeightClasses[static_cast<size_t>(cls)]
                               : std::string()};

  // A draw takes the title from nobody: the holder, when he is in the bout, keeps it and is
  // named as having kept it; otherwise nothing is written.
  if (bout.Winner == -1) {
    const TFighter* kept = !holder.empty() && holder == winner.Name  ? &winner
                           : !holder.empty() && holder == loser.Name ? &loser
                                                                     : nullptr;
    if (!kept) return;
    const TFighter& other = kept == &winner ? loser : winner;
    const std::string text = ReplaceCommentParams(*kept, other, params, MiscLine(mlTitleRetained));
    WriteText("\r\n");
    DisplayComment(*kept, other, text);
    return;
  }

  const bool keeps = holder == winner.Name && winner.WeightClass == loser.WeightClass;
  const std::string text = ReplaceCommentParams(winner, loser, params,
                                                MiscLine(keeps ? mlTitleRetained : mlNewChampion));
  WriteText("\r\n");
  DisplayComment(winner, loser, text);
  if (!hasClass) return;
  if (champions.size() <= static_cast<size_t>(cls)) champions.resize(static_cast<size_t>(cls) + 1);
  champions[static_cast<size_t>(cls)] = winner.Name;
}

void TFightEngine::CheckKOOfTheNight(double score) {
  if (!CardMode || !CurrentCard) return;
  if (score > CurrentCard->BestKOScore) {
    CurrentCard->KOOfTheNight = CurrentBout;
    CurrentCard->BestKOScore = score;
  }
}

void TFightEngine::CheckSubOfTheNight(double score) {
  if (!CardMode || !CurrentCard) return;
  if (score > CurrentCard->BestSubmissionScore) {
    CurrentCard->SubmissionOfTheNight = CurrentBout;
    CurrentCard->BestSubmissionScore = score;
  }
}

}  // namespace zvk
