// Cuts and injuries: whether a landed blow cuts or injures the defender, and what each does: the
// comment line, the injury name kept for the fight, the level the arena shows, the modifiers a
// light wound lowers, and the doctor's stoppage for a serious one.
#include <algorithm>
#include <vector>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "NamedLines.h"
#include "Numbers.h"
#include "RandomSource.h"
#include "SplitStrings.h"

namespace zvk {

namespace {

using U = TApplicationUtils;

// The result detail of a doctor stoppage whose line gave no name.
constexpr const char* kCutName = "cut";
constexpr const char* kInjuryName = "injury";

// The text and the name of a wound line ("text;name"), as GetInjuryComment and GetInjuryName read
// them; a line without a name (or an empty list) gives what it has instead of stopping the fight.
struct TWoundLine {
  std::string text;
  std::string name;
};
TWoundLine SplitWoundLine(const std::string& line) {
  const TStrings fields = SplitFields(line);
  TWoundLine w;
  if (!fields.empty()) w.text = fields[0];
  if (fields.size() > 1) w.name = fields[1];
  return w;
}

}  // namespace

int TFightEngine::CheckWound(const char* tag, double damage, int resistance) {
  AddLogEntry(tag);
  // Wide sums: a blow scaled as an upset may be far past any int.
  const long long c =
      static_cast<long long>(RoundHalfEven(damage / AppUtils->InjuryChance())) + Roll();
  const long long d = static_cast<long long>(Random(20)) * (resistance + 2LL);
  const auto bell = [](long long n) {
    return U::BellRandom(static_cast<int>(std::min<long long>(n, 1LL << 30)));
  };
  const int hi = bell(d + 175);
  const int lo = bell(d + 50);
  if (LogLines)
    AddLogEntry(
        tag, FormatFloat("#.##", static_cast<double>(c)) + " " + IntToStr(hi) + " " + IntToStr(lo));
  if (c >= hi) return 2;
  if (c >= lo) return 1;
  return 0;
}

int TFightEngine::CheckCut(TFighter& attacker, TFighter& defender, double damage) {
  (void)attacker;
  return CheckWound("CheckCut", damage, defender.CutRes);
}

int TFightEngine::CheckInjury(TFighter& attacker, TFighter& defender, double damage) {
  (void)attacker;
  return CheckWound("CheckInjury", damage, defender.InjuryRes);
}

void TFightEngine::RecordDoctorStoppage(const TFighter& attacker) {
  State.FightFinished = true;
  State.ResultMethod = MiscLine(mlDoctorStoppage);
  State.FinishKind = fkDoctorStoppage;
  State.WinnerSlot = GetFighterIndex(attacker);
}

void TFightEngine::ProcessCut(TFighter& attacker, TFighter& defender, int result) {
  if (LogLines) AddLogEntry("ProcessCut", IntToStr(result));
  // Only a blow to the head cuts; the location is decided once, from the blow that landed.
  const int location = State.MoveLocation;
  if (location < 0 || location > 8) return;
  const bool stopping = result == 2;
  if (stopping && LogLines) AddLogEntry("ProcessCut", "location " + IntToStr(location));
  // The cut of a blow that finished the fight counts, but nothing is told after the finish.
  const bool told = !State.FightFinished;
  const bool ends = stopping && !State.FightFinished;
  const TWoundLine wound =
      SplitWoundLine(RetrieveComment(stopping ? AppUtils->FaceCutsStoppage : AppUtils->FaceCuts0));
  const std::string name = ReplaceCommentMacros(attacker, defender, wound.name);
  if (!name.empty()) defender.AddInjuryText(name);
  if (stopping) {
    defender.CutLevel += 4;
  } else {
    defender.Modifiers[atControl] -= 0.5;
    defender.Moral -= 0.5;
    defender.CutLevel += 1;
  }
  // The cut is seen before the doctor stops the fight for it: its line comes first, the fight
  // ends after it (and the doctor's word closes it).
  if (told && !wound.text.empty()) DisplayComment(attacker, defender, wound.text);
  if (ends) {
    RecordDoctorStoppage(attacker);
    State.ResultDetail = name.empty() ? std::string(kCutName) : name;
  }
}

void TFightEngine::DoctorWavesOff(const TFighter& wounded, const TFighter& winner) {
  // The wound's line says what happened; this one says that the fight is over.
  const std::string line = RetrieveComment(AppUtils->DoctorStoppageCuts);
  if (!line.empty()) DisplayComment(wounded, winner, line);
}

void TFightEngine::ProcessInjury(TFighter& attacker, TFighter& defender, int result) {
  if (LogLines) AddLogEntry("ProcessInjury", IntToStr(result));
  // The blow's place is the current move's, except for a punches exchange, which keeps no move
  // and has drawn a place of its own.
  if (!State.exchangeBlow_) State.MoveLocation = GetMoveLocation();
  const bool serious = result == 2;
  // The injury of a blow that finished the fight counts, but nothing is told after the finish.
  const bool told = !State.FightFinished;
  const bool ends = serious && !State.FightFinished;

  const TApplicationUtils& u = *AppUtils;
  const TStrings* list = nullptr;
  int* level = nullptr;
  std::vector<TAttribute> weakened;
  const int loc = State.MoveLocation;
  if (loc >= 0 && loc <= 8) {
    list = serious ? &u.FaceInjuries1 : &u.FaceInjuries0;
    level = &defender.HeadInjury;
    weakened = {atControl};
  } else if (loc >= 9 && loc <= 12) {
    list = serious ? &u.BodyInjuries1 : &u.BodyInjuries0;
    level = loc <= 10 ? &defender.ChestInjury : &defender.BackInjury;
    weakened = {atAgility, atStrength, atDodging};
  } else if (loc == 13 || loc == 14) {
    list = serious ? &u.ArmInjuries1 : &u.ArmInjuries0;
    level = loc == 13 ? &defender.LeftArmInjury : &defender.RightArmInjury;
    weakened = {atPunches, atStrength};
  } else if (loc >= 15 && loc <= 20) {
    list = serious ? &u.LegInjuries1 : &u.LegInjuries0;
    level = loc % 2 == 1 ? &defender.LeftLegInjury : &defender.RightLegInjury;
    weakened = {atKicks, atAgility};
  }

  std::string name;
  if (list) {
    const TWoundLine wound = SplitWoundLine(RetrieveComment(*list));
    name = ReplaceCommentMacros(attacker, defender, wound.name);
    if (!name.empty()) defender.AddInjuryText(name);
    *level += serious ? 4 : 1;
    if (!serious) {
      for (TAttribute a : weakened)
        defender.Modifiers[a] -= 0.5;
      if (loc <= 8) defender.Moral -= 0.5;
    }
    // The injury is seen before the doctor stops the fight for it.
    if (told && !wound.text.empty()) DisplayComment(attacker, defender, wound.text);
  }
  if (ends) {
    RecordDoctorStoppage(attacker);
    State.ResultDetail = name.empty() ? std::string(kInjuryName) : name;
  }
}

}  // namespace zvk
