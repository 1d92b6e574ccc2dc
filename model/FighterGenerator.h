// Random fighters: a name and country from the per-origin name lists, a birth year and career
// status, a body that suits the weight class, nineteen attributes by ability level, automatic
// strategies and random styles and techniques. Every draw goes through zvk::Random in the order
// the rules name them, so a scripted source reproduces a fighter.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "Fighter.h"
#include "SplitStrings.h"

namespace zvk {

// Ability levels: the range an attribute is drawn from.
enum TAbility : int { abCan, abAverage, abProspect, abElite };

class TRandomFighterGenerator {
 public:
  // namesFolder holds Names_Codes.txt and the <code>_Names.txt / <code>_Surnames.txt lists;
  // utilsFolder holds WeightClassBoundaries.txt. A class or ability of -1 means any (drawn).
  // Raises EFileError when a list cannot be read.
  TRandomFighterGenerator(const std::string& namesFolder, const std::string& utilsFolder,
                          int weightClass, int ability);

  // A new fighter. Raises EListError for an empty list or a code line without a country and
  // EConvertError for a boundary that is not an integer.
  TFighter Generate();

  // Generate, whole fighters drawn again while taken(name) holds, at most kFreeNameDraws of them;
  // when every draw is taken the last one's name gets the lowest free numeral (" 2", " 3" ...), so
  // a new fighter never bears the name of one already saved.
  static constexpr int kFreeNameDraws = 20;
  TFighter GenerateUntaken(const std::function<bool(const std::string&)>& taken);

  // The class of the fighters made: with -1 one class is drawn on the first call and kept.
  int WeightClass();
  int RandomOrigin();
  std::string NameCode(int origin) const;
  std::string RandomFirstName(const std::string& code);
  std::string RandomSurname(const std::string& code);
  std::string RandomLine(const std::string& path);
  std::string RandomCountry(int origin);
  static int RandomBirthYear();
  void RandomBody(TFighter& fighter);
  static double RandomAttribute(int range);
  void RandomStriking(TFighter& fighter);
  void RandomGround(TFighter& fighter);
  void RandomFitness(TFighter& fighter);
  void RandomDefense(TFighter& fighter);
  void RandomMental(TFighter& fighter);
  static void RandomStyle(TFighter& fighter);

  TStrings NameCodes;
  TStrings WeightBoundaries;
  int Class = -1;
  int Ability = -1;
  std::string NamesFolder;

 private:
  int AttributeRange();  // the generator's level, or one drawn for the group
  // One level for the group, then each attribute drawn in the order given.
  void RandomGroup(std::initializer_list<double*> attributes);
};

// "mc gregor" -> "Mc Gregor": lower case, then a..z at the start and after a blank upper case.
std::string CapitalizeWords(const std::string& text);
// By the year the career would be at: 3 before 1975, 2 up to 1985, 1 up to 1990, else 0.
int RandomCareerStatus(int birthYear);
bool RandomBool();  // true when Random(2) is 0
// The batch converter's finish: automatic strategy, easy submissions, random takedown styles,
// clinch techniques for a clinch striker, technical submissions for a submission specialist.
void RandomTechniques(TFighter& fighter);

}  // namespace zvk
