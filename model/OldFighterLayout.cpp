/*
 * Reads a fighter file of the older positional layout. Lines are padded with "0" to
 * OldLayoutLineCount, so a short file reads missing fields as zero. Numbers go through
 * TLineReader, so a bad value is raised again naming the file and line. Name, nickname, country
 * and team are taken as text; height and weight are parsed leniently and their success recorded.
 */
#include "OldFighterLayout.h"

#include "LineReader.h"
#include "Numbers.h"
#include "TextFile.h"

namespace zvk {

TStrings PadOldLayout(TStrings lines) {
  while (lines.size() < OldLayoutLineCount)
    lines.push_back("0");
  return lines;
}

const std::vector<std::pair<int, TAttribute>>& OldLayoutAttributes() {
  static const std::vector<std::pair<int, TAttribute>> kLines = {
      {0, atPunches},         {1, atKicks},         {2, atStrength},    {3, atClinchStriking},
      {4, atAgility},         {5, atDodging},       {6, atHeart},       {7, atTakedowns},
      {8, atTDDef},           {9, atGnP},           {23, atGroundGame}, {10, atSubmissions},
      {11, atSubDef},         {12, atConditioning}, {13, atToughness},  {14, atControl},
      {15, atAggressiveness}, {16, atKORes},
  };
  return kLines;
}

bool ParseOldHeight(const std::string& line, int& feet, int& inches) {
  const size_t blank = line.find(' ');
  if (blank == std::string::npos) return false;
  const std::string height = line.substr(0, blank);
  const size_t apostrophe = height.find('\'');
  if (apostrophe == std::string::npos) return false;
  int f = 0, i = 0;
  // "5'11 ..." gives 5 feet and 11 inches; nothing is written unless both parts read.
  if (!TryStrToInt(height.substr(0, apostrophe), f) ||
      !TryStrToInt(height.substr(apostrophe + 1), i))
    return false;
  feet = f;
  inches = i;
  return true;
}

bool ParseOldWeight(const std::string& line, int& pounds) {
  std::string text = line;
  // The weight ends at the first 'l' ("185lbs"), else at the first blank; with neither, the whole
  // line is read.
  if (const size_t l = line.find('l'); l != std::string::npos)
    text = line.substr(0, l);
  else if (const size_t blank = line.find(' '); blank != std::string::npos)
    text = line.substr(0, blank);
  // A blank before the unit ("185 lbs") is refused, as the layout's own reader did.
  if (!text.empty() && (text.back() == ' ' || text.front() == ' ')) return false;
  return TryStrToInt(text, pounds);
}

TOldFighter ReadOldFighter(const TStrings& file, const std::string& path) {
  const TStrings lines = PadOldLayout(file);
  TLineReader in(lines, path);
  TOldFighter old;
  try {
    for (const auto& [line, attribute] : OldLayoutAttributes())
      old.Attributes.emplace_back(attribute, in.Real(static_cast<size_t>(line)));
    old.BirthYear = in.Int(25);
    old.SherdogId = in.Int(26);
    old.DirtyFighting = in.Int(32);
  } catch (...) {
    // Must run inside the catch block; it names the line last asked for, the one that failed.
    in.Rethrow();
  }
  old.Name = lines[17];
  old.Nickname = lines[18];
  old.Country = lines[24];
  // A team of "0", which padding also gives a missing line, reads as no team.
  old.Team = lines[31] == "0" ? std::string() : lines[31];
  old.HeightRead = ParseOldHeight(lines[21], old.HeightFeet, old.HeightInches);
  old.WeightRead = ParseOldWeight(lines[22], old.Weight);
  return old;
}

}  // namespace zvk
