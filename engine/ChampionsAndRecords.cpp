/*
 * Builds the display strings of the champions and records window from an organization: champions
 * are copied by weight class, and each record is worded by RecordText and then followed by its
 * time or its value with a unit. A short records list fails with EListError before any record text
 * is built.
 */
#include "ChampionsAndRecords.h"

#include "Errors.h"
#include "FightEngine.h"
#include "NamedLines.h"
#include "Numbers.h"
#include "TextFile.h"

namespace zvk {

namespace {

const TOrganizationRecord& RecordAt(const TOrganization& o, int slot) {
  // A slot at or past the end of Records throws rather than reading outside the vector.
  if (slot >= static_cast<int>(o.Records.size())) throw EListError(slot);
  return o.Records[static_cast<size_t>(slot)];
}

}  // namespace

std::string TChampionsAndRecords::RecordText(const TOrganizationRecord& record,
                                             const TStrings& misc) {
  std::string text = record.Holder + " (vs " + record.Opponent + ")";
  if (record.Event != LineAt(misc, mlNoEvent)) text += " in " + record.Event;
  return text;
}

TChampionsAndRecords::TChampionsAndRecords(const TOrganization& o, const TStrings& misc) {
  for (int c = kWeightClassCount - 1; c >= 0; --c)
    Champions[static_cast<size_t>(c)] = LineAt(o.Champions, c);
  const auto timed = [&](int slot) {
    const TOrganizationRecord& r = RecordAt(o, slot);
    return RecordText(r, misc) + " " + TFightEngine::FormatFightTime(r.Time) + " Minutes";
  };
  const auto valued = [&](int slot, const char* unit) {
    const TOrganizationRecord& r = RecordAt(o, slot);
    // The "0.00" format gives two decimals, so a value of 12.5 reads "12.50 HP".
    return RecordText(r, misc) + " " + FormatFloat("0.00", ClampFinite(r.Value)) + " " + unit;
  };
  FastKO = timed(rsFastestKO);
  FastSub = timed(rsFastestSubmission);
  MoreDamHit = valued(rsMostDamageHit, "HP");
  MoreDamageFight = valued(rsMostDamageFight, "HP");
  BestFight = valued(rsBestFight, "Points");
  WorstFight = valued(rsWorstFight, "Points");
}

}  // namespace zvk
