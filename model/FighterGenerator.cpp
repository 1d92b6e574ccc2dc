/*
 * Builds random fighters from text lists. The constructor reads the weight boundaries and the
 * origin code lines once, and Generate then fills one TFighter field group after another, each
 * through its own Random method. An origin index picks a code line: its first field names the
 * first-name and surname files, and its remaining fields are the countries. The weight class is
 * fixed on first use, so every later call, RandomBody included, sees the same class. The free
 * functions at the end serve the generator and can also be called on their own.
 */
#include "FighterGenerator.h"

#include "Numbers.h"
#include "Paths.h"
#include "RandomSource.h"
#include "TextFile.h"

namespace zvk {

TRandomFighterGenerator::TRandomFighterGenerator(const std::string& namesFolder,
                                                 const std::string& utilsFolder, int weightClass,
                                                 int ability)
    : Class(weightClass), Ability(ability), NamesFolder(AsFolder(namesFolder)) {
  // Both lists are read here once and kept; the per-origin name files are instead read anew on
  // each draw.
  WeightBoundaries = ReadLines(FindDataFile(utilsFolder, "WeightClassBoundaries.txt"));
  NameCodes = ReadLines(FindDataFile(NamesFolder, "Names_Codes.txt"));
}

int TRandomFighterGenerator::WeightClass() {
  // Drawing only while Class is still -1 makes the class stick, so Generate and RandomBody, which
  // both call this, always agree.
  if (Class == -1) Class = Random(8);
  return Class;
}

int TRandomFighterGenerator::RandomOrigin() {
  return Random(static_cast<int>(NameCodes.size()));
}

std::string TRandomFighterGenerator::NameCode(int origin) const {
  // Field 0 of the origin's line is the code that prefixes the name file names.
  return LineAt(SplitFields(LineAt(NameCodes, origin)), 0);
}

std::string TRandomFighterGenerator::RandomLine(const std::string& path) {
  // The whole file is read on every call, so an edited list is used by the next fighter.
  const TStrings lines = ReadLines(path);
  return LineAt(lines, Random(static_cast<int>(lines.size())));
}

std::string TRandomFighterGenerator::RandomFirstName(const std::string& code) {
  return RandomLine(FindDataFile(NamesFolder, code + "_Names.txt"));
}

std::string TRandomFighterGenerator::RandomSurname(const std::string& code) {
  return RandomLine(FindDataFile(NamesFolder, code + "_Surnames.txt"));
}

std::string TRandomFighterGenerator::RandomCountry(int origin) {
  TStrings fields = SplitFields(LineAt(NameCodes, origin));
  // Dropping the code leaves only countries; a line holding only a code leaves an empty list,
  // which the header says raises EListError.
  if (!fields.empty()) fields.erase(fields.begin());
  // Every country of the line can be drawn, the last one too.
  return LineAt(fields, Random(static_cast<int>(fields.size())));
}

int TRandomFighterGenerator::RandomBirthYear() {
  return 1970 + Random(20);
}

void TRandomFighterGenerator::RandomBody(TFighter& fighter) {
  const int weightClass = WeightClass();
  // The class's boundary line gives the weight for classes 0 to 6; class 7 replaces it below.
  int weight = StrToInt(LineAt(WeightBoundaries, weightClass));
  int feet = 0, inches = 0;
  // Each class has its own height band; in the cases that draw the feet, the taller foot count
  // gets the shorter inch range, so heights stay inside the band.
  switch (weightClass) {
    case 0:
      feet = 5;
      inches = Random(3);
      break;
    case 1:
      feet = 5;
      inches = Random(6);
      break;
    case 2:
      feet = 5;
      inches = Random(10);
      break;
    case 3:
      feet = 5 + Random(2);
      inches = feet == 6 ? Random(3) : 2 + Random(9);
      break;
    case 4:
      feet = 5 + Random(2);
      inches = feet == 6 ? Random(3) : 4 + Random(6);
      break;
    case 5:
      feet = 6;
      inches = Random(4);
      break;
    case 6:
      feet = 6 + Random(2);
      inches = feet == 7 ? Random(3) : Random(11);
      break;
    case 7:
      feet = 6 + Random(2);
      inches = feet == 7 ? Random(5) : 3 + Random(8);
      weight = 265 + Random(100);
      break;
    // A class outside 0..7 keeps 0 ft 0 in.
    default:
      break;
  }
  fighter.HeightFeet = feet;
  fighter.HeightInches = inches;
  fighter.Weight = weight;
}

double TRandomFighterGenerator::RandomAttribute(int range) {
  // The result is h + 1 + Random(h): with range 12, h is 6, so it is 7 plus a draw of Random(6).
  const int h = range / 2;
  return h + Random(h) + 1;
}

int TRandomFighterGenerator::AttributeRange() {
  // With Ability -1 a level is drawn on each call, so each attribute group can get its own level;
  // any level outside 0..3 falls back to range 8.
  const int level = Ability == -1 ? Random(4) : Ability;
  static constexpr int kRanges[] = {8, 12, 16, 20};
  return level >= 0 && level < 4 ? kRanges[level] : kRanges[0];
}

void TRandomFighterGenerator::RandomGroup(std::initializer_list<double*> attributes) {
  const int range = AttributeRange();
  for (double* a : attributes)
    *a = RandomAttribute(range);
}

void TRandomFighterGenerator::RandomStriking(TFighter& f) {
  RandomGroup({&f.Punches, &f.Kicks, &f.ClinchStriking, &f.ClinchGrappling, &f.Takedowns});
}

void TRandomFighterGenerator::RandomGround(TFighter& f) {
  RandomGroup({&f.GroundGame, &f.Submissions, &f.GnP});
}

void TRandomFighterGenerator::RandomFitness(TFighter& f) {
  RandomGroup({&f.Strength, &f.Conditioning, &f.KORes, &f.Agility, &f.Toughness});
}

void TRandomFighterGenerator::RandomDefense(TFighter& f) {
  RandomGroup({&f.TDDef, &f.SubDef, &f.Dodging});
}

void TRandomFighterGenerator::RandomMental(TFighter& f) {
  RandomGroup({&f.Heart, &f.Aggressiveness, &f.Control});
}

void TRandomFighterGenerator::RandomStyle(TFighter& f) {
  f.AutoStrategy();
  f.EasySubs = true;
  f.JudoTD = RandomBool();
  f.WrestlingTD = RandomBool();
  f.CutRes = 1;
  f.InjuryRes = 1;
  f.FightingStyle = Random(5);
  f.Tactical = Random(5);
  f.DirtyFighting = Random(3);
  f.UsesElbows = RandomBool();
  f.UsesStomps = RandomBool();
  f.UsesSoccerKicks = RandomBool();
  // Clinch and submission techniques depend on attributes of 14 or more, so the striking and
  // ground groups must be filled first; Generate calls RandomStyle last.
  if (f.ClinchStriking >= 14.0) {
    f.ThaiClinch = RandomBool();
    f.DirtyBoxing = RandomBool();
  }
  if (f.Submissions >= 14.0) {
    f.TechSubs = RandomBool();
    f.PullsGuard = RandomBool();
  }
}

// The draw order here is fixed: moving a step changes every later draw from a scripted source.
TFighter TRandomFighterGenerator::Generate() {
  TFighter f;
  f.WeightClass = WeightClass();
  const int origin = RandomOrigin();
  const std::string code = NameCode(origin);
  const std::string first = RandomFirstName(code);
  const std::string surname = RandomSurname(code);
  f.Name = CapitalizeWords(first + " " + surname);
  // The nickname is the surname, capitalized.
  f.Nickname = CapitalizeWords(surname);
  f.Country = RandomCountry(origin);
  f.BirthYear = RandomBirthYear();
  // Career status is drawn after the birth year because it is derived from it.
  f.CareerStatus = RandomCareerStatus(f.BirthYear);
  RandomBody(f);
  RandomStriking(f);
  RandomGround(f);
  RandomFitness(f);
  RandomDefense(f);
  RandomMental(f);
  RandomStyle(f);
  return f;
}

TFighter TRandomFighterGenerator::GenerateUntaken(
    const std::function<bool(const std::string&)>& taken) {
  TFighter f = Generate();
  // draw starts at 1 because the first Generate counts, so at most kFreeNameDraws fighters are
  // made in all.
  for (int draw = 1; draw < kFreeNameDraws && taken(f.Name); ++draw)
    f = Generate();
  // The name is checked again because the loop also ends when its count runs out.
  if (!taken(f.Name)) return f;
  const std::string name = f.Name;
  // Bounded: each numeral asks for a file that someone would have had to save first.
  for (int n = 2; n < 100000; ++n) {
    // Numerals start at 2: a taken "X Y" gives "X Y 2", then "X Y 3".
    f.Name = name + " " + IntToStr(n);
    if (!taken(f.Name)) break;
  }
  return f;
}

std::string CapitalizeWords(const std::string& text) {
  std::string out = text;
  bool start = true;
  for (char& c : out) {
    // Every letter is lowered first, and only one at the start or right after a blank is raised; a
    // word starting with an apostrophe or a digit stays lower case, e.g. "o'NEIL" gives "O'neil".
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (start && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    start = c == ' ';
  }
  return out;
}

int RandomCareerStatus(int birthYear) {
  // Widening to long long keeps the sum from overflowing for a birth year near the int limit; e.g.
  // 1980 plus a draw of 4 gives 1984, status 2.
  const long long y = static_cast<long long>(birthYear) + Random(15);
  if (y < 1975) return 3;
  if (y <= 1985) return 2;
  if (y <= 1990) return 1;
  return 0;
}

bool RandomBool() {
  return Random(2) == 0;
}

void RandomTechniques(TFighter& f) {
  // The same steps as RandomStyle without the style draws, except that technical submissions need
  // 15 and are set outright.
  f.AutoStrategy();
  f.EasySubs = true;
  f.JudoTD = RandomBool();
  f.WrestlingTD = RandomBool();
  if (f.ClinchStriking >= 14.0) {
    f.ThaiClinch = RandomBool();
    f.DirtyBoxing = RandomBool();
  }
  if (f.Submissions >= 15.0) {
    f.TechSubs = true;
    f.PullsGuard = RandomBool();
  }
}

}  // namespace zvk
