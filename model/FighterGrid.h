// The simulator's fighter grid as plain values: its columns and bands, which fighters of the pools
// it lists and in what order, the values of a fighter's row and its record breakdown, the colour
// of a row, and the conditions of its filter box. The window's table model only shows these.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "FighterListUtils.h"
#include "SplitStrings.h"

namespace zvk {

class TOrganization;

enum TFighterGridBand { gbFighter, gbStats, gbRecord, gbMiscellaneous };
constexpr int kFighterGridBandCount = 4;
const char* FighterGridBandCaption(int band);  // "Fighter", "Stats", "Record", "Miscellaneous"

enum class TGridValueKind { Text, Real, Integer };

struct TFighterGridColumn {
  const char* Caption;
  TFighterGridBand Band;
  TGridValueKind Kind;
};

// Columns by value index (the index rows are read and written with).
constexpr int kFighterGridColumnCount = 35;
constexpr int kGridNameColumn = 0;
constexpr int kGridPercentColumn = 21;
constexpr int kGridWeightClassIDColumn = 26;  // hidden: with the name it finds the fighter
extern const std::array<TFighterGridColumn, kFighterGridColumnCount> FighterGridColumns;
// The value indexes from left to right: band by band, each band in its own order.
extern const std::array<int, kFighterGridColumnCount> FighterGridLayout;
// Columns 0..21 are read-only; the others may be edited in the grid, never in the fighter.
inline bool FighterGridColumnEditable(int column) {
  return column > kGridPercentColumn && column < kFighterGridColumnCount;
}

// How a column sorts: a number column by its number, and "%" too, whose text ("9,50") would put
// 9,50 after 55,00; the other text columns by their texts.
inline bool FighterGridSortsByNumber(int column) {
  return column == kGridPercentColumn ||
         FighterGridColumns[static_cast<size_t>(column)].Kind != TGridValueKind::Text;
}

// The record breakdown under each fighter: "Wins", "By (T)KO", "By Sub", "Loses", "By (T)KO",
// "By Sub", "Draws".
constexpr int kFighterDetailCount = 7;
extern const std::array<const char*, kFighterDetailCount> FighterDetailCaptions;

// One row's values, taken when the grid is filled (the grid shows them until it is filled again).
struct TFighterGridRow {
  // Number columns, and the "%" column's value; 0 for the other text ones.
  std::array<double, kFighterGridColumnCount> Numbers{};
  std::array<std::string, 7> Texts;  // text columns, see TextSlot
  std::array<int, kFighterDetailCount> Detail{};

  // The slot of Texts a text column keeps its value in; -1 for a number column.
  static int TextSlot(int column);
  const std::string& Text(int column) const;  // empty for a number column
  const std::string& Name() const { return Texts[0]; }
  int WeightClass() const { return static_cast<int>(Numbers[kGridWeightClassIDColumn]); }
};

// The row of a fighter. Class names and Misc lines missing from their lists give empty texts.
TFighterGridRow FighterGridRowOf(const TFighter& fighter, const TStrings& weightClassNames,
                                 const TStrings& misc);

// What the grid lists: the checked classes (index 0..7 = BW .. SHW) and the retired switch.
struct TFighterGridFilter {
  std::array<bool, TFighterListUtils::ClassCount> Classes{};
  bool ShowRetired = false;
};

// How many fighters of a pool the grid shows.
int VisibleCount(const TFighterList& list, bool showRetired);
// The fighters the grid lists: class by class from BW to SHW, each class in pool order.
TFighterList ListedFighters(const TFighterListUtils& pools, const TFighterGridFilter& filter);

enum class TGridRowColour { Default, Champion, Retired };
// A row named after one of the organization's champions is the champion's colour; with retired
// fighters shown, a row whose fighter (found in the pools by name and class) is retired is the
// retired colour; a row whose fighter has left the pools keeps the default.
TGridRowColour FighterRowColour(const std::string& name, int weightClass,
                                const TOrganization& organization, const TFighterListUtils& pools,
                                bool showRetired);

// A condition of the filter box on one column. On a text column it matches the texts holding it
// (without regard to ASCII case). On a number column it is an optional comparison ("<", "<=",
// ">", ">=", "=", "<>") and a number with ',' or '.' as decimal mark ("> 15", "<=12,5", "3");
// a text that is no such condition matches no number. An empty condition matches everything.
class TGridCondition {
 public:
  explicit TGridCondition(std::string_view text = {});
  bool Empty() const { return empty_; }
  bool MatchesText(std::string_view text) const;
  bool MatchesNumber(double value) const;

 private:
  enum class TOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };
  bool empty_ = true;
  std::string lowered_;
  std::optional<double> number_;
  TOp op_ = TOp::Equal;
};

// Does the row match the condition on a column; column -1 means any text column.
bool RowMatches(const TFighterGridRow& row, int column, const TGridCondition& condition);

}  // namespace zvk
