/*
 * Turns a loaded fighter into the texts, numbers and rows the profile window lays out, reading
 * only the fighter and his history. The window walks the ProfileAttributes table and sends each
 * attribute value through ProfileAttributeText and ProfileBarPosition. The header and record
 * functions read the history's record text and its fights in stored order, and the record rows
 * pass their descriptions through UpperCase1252.
 */
#include "FighterProfile.h"

#include <cmath>

#include "Numbers.h"

namespace zvk {

const std::array<TProfileAttribute, kProfileAttributeCount>& ProfileAttributes() {
  // Built once, on the first call, and returned by reference. The Label and Bar strings are the
  // form's names, so they must stay exactly as spelled.
  static const std::array<TProfileAttribute, kProfileAttributeCount> rows = {{
      {"Punches", "lbPunch", "pbPunch", atPunches},
      {"Kicks", "lbKick", "pbKicks", atKicks},
      {"Clinch Striking", "lbClinchStr", "pbClinchStr", atClinchStriking},
      {"Clinch Grappling", "lbClinchGrp", "pbClinchGrp", atClinchGrappling},
      {"Strength", "lbStrength", "pbStrenght", atStrength},
      {"Agility", "lbAgility", "pbAgility", atAgility},
      {"Dodging", "lbDodging", "pbDodging", atDodging},
      {"Heart", "lbHeart", "pbHeart", atHeart},
      {"Takedowns", "lbTakedowns", "pbTakedowns", atTakedowns},
      {"Takedowns def", "lbTDDef", "pbTakedownsDef", atTDDef},
      {"Ground'n'Pound", "lbGnP", "pbGnP", atGnP},
      {"Ground Game", "lnGroundGame", "pbGroundGame", atGroundGame},
      {"Submissions", "lbSub", "pbSub", atSubmissions},
      {"Submissions def", "lbSubDef", "pbSubDef", atSubDef},
      {"Conditioning", "lbConditioning", "pbConditioning", atConditioning},
      {"Toughness", "lbToughness", "pbToughness", atToughness},
      {"Control", "lbControl", "pbControl", atControl},
      {"Aggressiveness", "lbAgressiveness", "pbAgressiveness", atAggressiveness},
      {"KO Resistance", "lbKORes", "pbKORes", atKORes},
  }};
  return rows;
}

TProfileHeader ProfileHeader(const TFighter& fighter) {
  TProfileHeader h;
  h.Name = fighter.Name;
  h.Height =
      "Height: " + IntToStr(fighter.HeightFeet) + " ft " + IntToStr(fighter.HeightInches) + " in";
  h.Weight = "Weight: " + FormatFloat("0.#", fighter.Weight) + " lbs";
  h.BirthDate = "Birth Year: " + IntToStr(fighter.BirthYear);
  h.Record = "Record: " + fighter.History.RecordText();
  // The ranking goes through ClampFinite before formatting, as ProfileAttributeText does with each
  // attribute.
  h.Ranking = "Ranking: " + FormatFloat("0.00", ClampFinite(fighter.RankingPoints()));
  return h;
}

std::string ProfileAttributeText(double value) {
  return FormatFloat("0.00", ClampFinite(value));
}

int ProfileBarPosition(double value) {
  // Positive infinity fails the isfinite test too, so it gives 0 rather than 20, as NaN and every
  // value up to 0 do.
  if (!std::isfinite(value) || value <= 0) return 0;
  if (value >= kProfileBarMaximum) return kProfileBarMaximum;
  // This rounds half to even, so 2.5 gives 2, 3.5 gives 4, 19.6 gives 20 and 0.3 gives 0, all
  // within 0..20.
  return RoundHalfEven(value);
}

std::vector<TProfileRecordRow> ProfileRecordRows(const TFighter& fighter) {
  std::vector<TProfileRecordRow> rows;
  rows.reserve(fighter.History.Fights.size());
  for (const TFightResult& r : fighter.History.Fights) {
    TProfileRecordRow row;
    // OpponentOf is given the fighter's own Name, so the row shows the other side of the fight.
    row.Versus = r.OpponentOf(fighter.Name);
    row.ResultType = r.Method;
    row.Result = r.ResultLetter();
    row.Event = r.Event;
    row.Round = r.Round;
    row.Time = r.Time;
    row.Description = UpperCase1252(r.ResultDesc);
    rows.push_back(std::move(row));
  }
  return rows;
}

TStrings ProfileRecordLines(const TFighter& fighter) {
  TStrings lines;
  lines.reserve(fighter.History.Fights.size() + 1);
  lines.push_back(fighter.Name + " " + fighter.History.RecordText());
  for (const TFightResult& r : fighter.History.Fights)
    lines.push_back(r.Description());
  return lines;
}

std::string ProfileRecordFileStem(const TFighter& fighter) {
  return fighter.Name + " Record";
}

std::string UpperCase1252(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto b = static_cast<unsigned char>(c);
    // A byte is capitalised by shifting it down. ASCII a..z and 0xE0..0xFE (except 0xF7) drop by
    // 0x20, so 0x61 'a' becomes 0x41 'A'; three bytes drop by 0x10. Every other byte, including
    // ASCII capitals and digits, passes through unchanged.
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
      c = static_cast<char>(b - 0x20);
    else if (b == 0x9A || b == 0x9C || b == 0x9E)  // s, oe and z with caron or ligature
      c = static_cast<char>(b - 0x10);
    else if (b == 0xFF)  // y with diaeresis
      c = static_cast<char>(0x9F);
  }
  return out;
}

std::string UnreadHistoryText(const TFighter& fighter) {
  if (fighter.History.UnreadLines.empty()) return {};
  std::string text = "Some lines of " + fighter.Name +
                     "'s fight history do not read as fights. The record shows his other "
                     "fights; the file keeps these lines as they are until they are mended:";
  // Each problem follows the opening sentence on its own line after "\r\n", in UnreadProblems
  // order.
  for (const std::string& problem : fighter.History.UnreadProblems())
    text += "\r\n" + problem;
  return text;
}

}  // namespace zvk
