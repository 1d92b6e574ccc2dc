/*
 * Turns fighters into the values of a grid. A fixed table of 35 columns is indexed by value index,
 * and a left-to-right layout arranges those columns by band. Each row keeps text columns in seven
 * slots and number columns in a numeric array that uses the same value index. FighterGridRowOf
 * fills a row once from a fighter; ListedFighters and FighterRowColour decide which fighters
 * appear and how they are coloured; TGridCondition parses the filter text once, and RowMatches
 * applies it to a row by column kind. The column table, kTextColumns and the row filler must agree
 * on every index.
 */
#include "FighterGrid.h"

#include <algorithm>
#include <cmath>

#include "BoutMaking.h"
#include "Numbers.h"
#include "Organization.h"
#include "TextUtils.h"

namespace zvk {

namespace {

using K = TGridValueKind;

// The value index of each text column, in the order of TFighterGridRow::Texts.
constexpr std::array<int, 7> kTextColumns = {0, 1, 2, 21, 27, 28, 33};

const std::string& LineOr(const TStrings& lines, int index) {
  static const std::string empty;
  // Negative and too-large indexes both give the empty string, so a bad class or popularity index
  // yields an empty cell instead of an out-of-range read.
  return index >= 0 && index < static_cast<int>(lines.size()) ? lines[index] : empty;
}

}  // namespace

const char* FighterGridBandCaption(int band) {
  static constexpr const char* captions[kFighterGridBandCount] = {"Fighter", "Stats", "Record",
                                                                  "Miscellaneous"};
  // An out-of-range band gets "" rather than a null pointer.
  return band >= 0 && band < kFighterGridBandCount ? captions[band] : "";
}

// Entry i describes value index i; its Kind decides whether RowMatches and sorting read Texts or
// Numbers.
const std::array<TFighterGridColumn, kFighterGridColumnCount> FighterGridColumns = {{
    {"Name", gbFighter, K::Text},
    {"Nickname", gbFighter, K::Text},
    {"Weightclass", gbFighter, K::Text},
    {"Punches", gbStats, K::Real},
    {"Kicks", gbStats, K::Real},
    {"Clinch Striking", gbStats, K::Real},
    {"Strength", gbStats, K::Real},
    {"Agility", gbStats, K::Real},
    {"Dodging", gbStats, K::Real},
    {"Heart", gbStats, K::Real},
    {"Takedowns", gbStats, K::Real},
    {"TD Def", gbStats, K::Real},
    {"GnP", gbStats, K::Real},
    {"Ground Game", gbStats, K::Real},
    {"Submissions", gbStats, K::Real},
    {"Sub Def", gbStats, K::Real},
    {"Toughness", gbStats, K::Real},
    {"Control", gbStats, K::Real},
    {"Conditioning", gbStats, K::Real},
    {"Aggressiveness", gbStats, K::Real},
    {"KO Res", gbStats, K::Real},
    {"%", gbFighter, K::Text},
    {"Ranking Points", gbRecord, K::Real},
    {"Wins", gbRecord, K::Integer},
    {"Loses", gbRecord, K::Integer},
    {"Draws", gbRecord, K::Integer},
    {"WeightClassID", gbFighter, K::Integer},
    {"Team", gbMiscellaneous, K::Text},
    {"Nationality", gbMiscellaneous, K::Text},
    {"Longest Winning Streak", gbRecord, K::Integer},
    {"Current Winning Streak", gbRecord, K::Integer},
    {"Title Fights", gbRecord, K::Integer},
    {"Title Defenses", gbRecord, K::Integer},
    {"Excitement", gbMiscellaneous, K::Text},
    {"Clinch Grappling", gbStats, K::Real},
}};

// Each value index appears once; e.g. Clinch Grappling (34) comes right after Clinch Striking (5),
// and Conditioning (18) before Toughness (16).
const std::array<int, kFighterGridColumnCount> FighterGridLayout = {
    // Fighter
    0, 1, 2, 21, 26,
    // Stats
    3, 4, 5, 34, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 16, 17, 19, 20,
    // Record
    23, 24, 25, 22, 29, 30, 31, 32,
    // Miscellaneous
    27, 28, 33};

const std::array<const char*, kFighterDetailCount> FighterDetailCaptions = {
    "Wins", "By (T)KO", "By Sub", "Loses", "By (T)KO", "By Sub", "Draws"};

int TFighterGridRow::TextSlot(int column) {
  // A linear search over seven entries; any column not listed, negative ones included, gets -1.
  const auto it = std::find(kTextColumns.begin(), kTextColumns.end(), column);
  return it == kTextColumns.end() ? -1 : static_cast<int>(it - kTextColumns.begin());
}

const std::string& TFighterGridRow::Text(int column) const {
  static const std::string empty;
  const int slot = TextSlot(column);
  return slot < 0 ? empty : Texts[static_cast<size_t>(slot)];
}

TFighterGridRow FighterGridRowOf(const TFighter& f, const TStrings& weightClassNames,
                                 const TStrings& misc) {
  TFighterGridRow row;
  const TRecordHistory& h = f.History;
  // The order must follow kTextColumns. The "%" value is formatted here with "0.00" and is also
  // stored as a number below, so it can sort numerically.
  row.Texts = {f.Name,
               f.Nickname,
               LineOr(weightClassNames, f.WeightClass),
               FormatFloat("0.00", f.OverallPercent()),
               f.TeamName,
               f.Country,
               LineOr(misc, PopularityIndex(h))};
  // Text columns 0, 1, 2, 27, 28 and 33 stay 0 in Numbers.
  auto& n = row.Numbers;
  n[3] = f.Punches;
  n[4] = f.Kicks;
  n[5] = f.ClinchStriking;
  n[6] = f.Strength;
  n[7] = f.Agility;
  n[8] = f.Dodging;
  n[9] = f.Heart;
  n[10] = f.Takedowns;
  n[11] = f.TDDef;
  n[12] = f.GnP;
  n[13] = f.GroundGame;
  n[14] = f.Submissions;
  n[15] = f.SubDef;
  n[16] = f.Toughness;
  n[17] = f.Control;
  n[18] = f.Conditioning;
  n[19] = f.Aggressiveness;
  n[20] = f.KORes;
  n[kGridPercentColumn] = f.OverallPercent();
  n[22] = f.RankingPoints();
  n[23] = h.Wins();
  n[24] = h.Losses();
  n[25] = h.Draws();
  // The class is stored as a double; WeightClass() casts it back so the fighter can be found by
  // name and class.
  n[26] = f.WeightClass;
  n[29] = h.LongestWinStreak();
  n[30] = h.CurrentStreak();
  n[31] = h.TitleFights();
  n[32] = h.TitleDefenses();
  n[34] = f.ClinchGrappling;
  // Same order as FighterDetailCaptions.
  row.Detail = {h.Wins(),       h.WinsByKO(),    h.WinsBySub(), h.Losses(),
                h.LossesByKO(), h.LossesBySub(), h.Draws()};
  return row;
}

int VisibleCount(const TFighterList& list, bool showRetired) {
  // With retired fighters shown, every fighter counts; otherwise only those not retired.
  if (showRetired) return static_cast<int>(list.size());
  return static_cast<int>(
      std::count_if(list.begin(), list.end(), [](const PFighter& f) { return !f->Retired; }));
}

TFighterList ListedFighters(const TFighterListUtils& pools, const TFighterGridFilter& filter) {
  TFighterList listed;
  for (int c = 0; c < TFighterListUtils::ClassCount; ++c) {
    // Classes are visited in index order, so the result runs class by class.
    if (!filter.Classes[static_cast<size_t>(c)]) continue;
    const TFighterList& pool = pools.ClassLists[static_cast<size_t>(c)];
    // VisibleCount walks the pool once more so the reserve matches what this class adds.
    listed.reserve(listed.size() + static_cast<size_t>(VisibleCount(pool, filter.ShowRetired)));
    for (const PFighter& f : pool)
      if (filter.ShowRetired || !f->Retired) listed.push_back(f);
  }
  return listed;
}

TGridRowColour FighterRowColour(const std::string& name, int weightClass,
                                const TOrganization& organization, const TFighterListUtils& pools,
                                bool showRetired) {
  // The champion check comes first, so a retired champion still gets the champion colour; it
  // matches by name only.
  if (organization.IsChampion(name)) return TGridRowColour::Champion;
  // When retired fighters are hidden, none of them is listed, so the pool look-up is skipped.
  if (showRetired) {
    const PFighter f = pools.FindFighter(name, weightClass);
    if (f && f->Retired) return TGridRowColour::Retired;
  }
  return TGridRowColour::Default;
}

TGridCondition::TGridCondition(std::string_view text) {
  const std::string trimmed = Trim(text);
  // A blank or whitespace-only text makes a condition that matches everything.
  empty_ = trimmed.empty();
  if (empty_) return;
  // The whole trimmed text, operator included, is what text columns search for: "> 15" on a text
  // column looks for "> 15".
  lowered_ = LowerCase(trimmed);

  std::string_view rest = trimmed;
  static constexpr struct {
    const char* Prefix;
    TOp Op;
  } ops[] = {{"<=", TOp::LessEqual}, {">=", TOp::GreaterEqual}, {"<>", TOp::NotEqual},
             {"<", TOp::Less},       {">", TOp::Greater},       {"=", TOp::Equal}};
  for (const auto& o : ops) {
    if (StartsWith(rest, o.Prefix)) {
      op_ = o.Op;
      rest.remove_prefix(std::string_view(o.Prefix).size());
      break;
    }
  }
  std::string digits = Trim(rest);
  // Dots become commas, so "12.5" and "12,5" reach TryStrToFloat as the same text.
  std::replace(digits.begin(), digits.end(), '.', ',');
  double value = 0;
  // A text that does not parse, or parses to infinity or NaN, leaves number_ empty, so
  // MatchesNumber rejects every value.
  if (!digits.empty() && TryStrToFloat(digits, value) && std::isfinite(value)) number_ = value;
}

bool TGridCondition::MatchesText(std::string_view text) const {
  if (empty_) return true;
  // A text shorter than the condition cannot contain it.
  if (text.size() < lowered_.size()) return false;
  // ASCII case folding, as the rest of the model compares names.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  // Only the row text is folded, because lowered_ was lowered when parsed; e.g. "mc" is found in
  // "McGregor".
  const auto it = std::search(text.begin(), text.end(), lowered_.begin(), lowered_.end(),
                              [&](char a, char b) { return lower(a) == b; });
  return it != text.end();
}

bool TGridCondition::MatchesNumber(double value) const {
  if (empty_) return true;
  // A condition that is not empty but holds no number matches no value.
  if (!number_) return false;
  const double x = *number_;
  switch (op_) {
    case TOp::Equal:
      // The comparison is exact: "=9.5" matches 9.5 but not 9.499.
      return value == x;
    case TOp::NotEqual:
      return value != x;
    case TOp::Less:
      return value < x;
    case TOp::LessEqual:
      return value <= x;
    case TOp::Greater:
      return value > x;
    case TOp::GreaterEqual:
      return value >= x;
  }
  // Reached only by an op value outside the enumerators.
  return false;
}

bool RowMatches(const TFighterGridRow& row, int column, const TGridCondition& condition) {
  if (condition.Empty()) return true;
  // Any negative column means all text slots, the "%" text included.
  if (column < 0) {
    return std::any_of(row.Texts.begin(), row.Texts.end(),
                       [&](const std::string& t) { return condition.MatchesText(t); });
  }
  // A column past the table matches nothing.
  if (column >= kFighterGridColumnCount) return false;
  if (FighterGridColumns[static_cast<size_t>(column)].Kind == TGridValueKind::Text)
    return condition.MatchesText(row.Text(column));
  return condition.MatchesNumber(row.Numbers[static_cast<size_t>(column)]);
}

}  // namespace zvk
