// What the simulator's fighter profile shows of a fighter read from his file: the header texts,
// the nineteen attributes as numbers and bar positions, the fight record as rows of cell texts
// and the record as the text that is exported or copied. The window only lays these out.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Fighter.h"
#include "SplitStrings.h"

namespace zvk {

// One attribute row of the "Fighter stats" tab: its caption, the names of its value label and
// bar (the form's names) and the attribute it shows.
struct TProfileAttribute {
  const char* Caption;
  const char* Label;
  const char* Bar;
  TAttribute Attribute;
};
constexpr int kProfileAttributeCount = 19;
// In the tab's order (punches first), not the attributes' declared order.
const std::array<TProfileAttribute, kProfileAttributeCount>& ProfileAttributes();

// The bars run 0..20, the attributes' scale.
constexpr int kProfileBarMaximum = 20;

struct TProfileHeader {
  std::string Name;       // lbName
  std::string Height;     // "Height: 5 ft 10 in"
  std::string Weight;     // "Weight: 170,3 lbs"
  std::string BirthDate;  // "Birth Year: 1990"
  std::string Record;     // "Record: W - L - D"
  std::string Ranking;    // "Ranking: 312,40"
};
TProfileHeader ProfileHeader(const TFighter& fighter);

// The stored attribute (without modifier) with two decimals, and the bar's position: the value
// rounded half to even and held to the bar's range, so a value a file carries outside 0..20 (or
// not finite) still gives a bar that can be drawn.
std::string ProfileAttributeText(double value);
int ProfileBarPosition(double value);

// One row of the record grid, cells in the grid's column order.
struct TProfileRecordRow {
  std::string Versus;
  std::string ResultType;
  std::string Result;  // "W", "L", "D" or empty
  std::string Event;
  int Round = 0;
  std::string Time;
  std::string Description;  // the result's description in upper case
};
std::vector<TProfileRecordRow> ProfileRecordRows(const TFighter& fighter);

// The record as exported to text and copied: the name with the record text, then one
// description line per fight in history order.
TStrings ProfileRecordLines(const TFighter& fighter);

// The file name stem of the record exports: the name + " Record".
std::string ProfileRecordFileStem(const TFighter& fighter);
// What the profile says of history lines that did not read: which file and lines, and that they
// stay in the file until mended; empty when every line read.
std::string UnreadHistoryText(const TFighter& fighter);

// Upper case of a Windows-1252 text: the accented letters too, as the profile shows a
// description.
std::string UpperCase1252(std::string_view text);

}  // namespace zvk
