/*
 * Tests the random fighter generator: TRandomFighterGenerator reads a names folder and the
 * weight-class boundaries file, then Generate draws every value from the current random source. In
 * Names_Codes.txt each line holds an origin code followed by its countries, and each code has its
 * own names and surnames lists. ScriptedRandom scripts each draw, and Then(value, n) also fixes
 * the n the generator must pass, so a test can pin the exact order of draws. ThenAlways(0) and
 * ThenAlways(1000) serve as the lowest and the highest draw for every value. CapitalizeWords,
 * RandomCareerStatus and RandomTechniques are tested on their own.
 */
#include "FighterGenerator.h"

#include <gtest/gtest.h>

#include <set>

#include "Errors.h"
#include "RandomSource.h"
#include "ScriptedRandom.h"
#include "TempDir.h"
#include "TextFile.h"

namespace zvk {
namespace {

using test::ScriptedRandom;

// A utilities folder with the shipped boundaries and a names folder of two origins.
class GeneratorFolders : public testing::Test {
 protected:
  // There are eight boundaries, one for each class 0 to 7. Origin AAA has one country and BBB has
  // three.
  void SetUp() override {
    WriteLines(dir.File("WeightClassBoundaries.txt"),
               {"135", "145", "155", "170", "185", "205", "265", "999"});
    WriteLines(dir.File("Names/Names_Codes.txt"), {"AAA;Landia", "BBB;One;Two;Three"});
    WriteLines(dir.File("Names/AAA_Names.txt"), {"john"});
    WriteLines(dir.File("Names/AAA_Surnames.txt"), {"o'neil"});
    WriteLines(dir.File("Names/BBB_Names.txt"), {"ana", "MARIA"});
    WriteLines(dir.File("Names/BBB_Surnames.txt"), {"DE LA CRUZ"});
  }
  // The scope covers both building the generator and Generate, so every draw in between comes from
  // dice. Passing -1 for the class or the ability means any, as the tests' comments show.
  TFighter Make(int weightClass, int ability, ScriptedRandom& dice) {
    TRandomScope scope(dice);
    TRandomFighterGenerator g(dir.File("Names/"), dir.Folder(), weightClass, ability);
    return g.Generate();
  }
  test::TempDir dir;
};

// Collects every attribute by index, from 0 to AttributeCount - 1, so a test can check a whole
// range at once.
std::vector<double> Attributes(const TFighter& f) {
  std::vector<double> v;
  for (int i = 0; i < AttributeCount; ++i)
    v.push_back(f.Attribute(static_cast<TAttribute>(i)));
  return v;
}

// Every draw in order, each with the n it must ask for.
TEST_F(GeneratorFolders, DrawsInTheRulesOrder) {
  ScriptedRandom dice;
  // Weight class 5 takes its weight from the fifth boundary (counted from 0), so this fighter
  // weighs 205.
  dice.Then(5, 8)    // any class: LHW
      .Then(1, 2)    // origin BBB
      .Then(1, 2)    // first name MARIA
      .Then(0, 1)    // surname
      .Then(2, 3)    // the last country can be drawn
      .Then(19, 20)  // born 1989
      .Then(1, 15)   // 1990: career status 1
      .Then(3, 4);   // 6 ft 3 in
  // Each attribute group first draws a level out of 4 and then one value for each attribute in the
  // group. Elite spans 11 to 20, so a draw of 9 out of 10 gives 20.
  dice.Then(3, 4);   // striking: elite
  for (int i = 0; i < 5; ++i)
    dice.Then(9, 10);  // 20 each
  // Can spans 5 to 8, drawn out of 4, so a draw of 0 gives 5.
  dice.Then(0, 4);     // ground: can
  for (int i = 0; i < 3; ++i)
    dice.Then(0, 4);  // 5 each
  // Average spans 7 to 12, so a draw of 5 out of 6 gives 12.
  dice.Then(1, 4);    // fitness: average
  for (int i = 0; i < 5; ++i)
    dice.Then(5, 6);  // 12 each
  // Prospect spans 9 to 16, drawn out of 8, so a draw of 0 gives 9.
  dice.Then(2, 4);    // defense: prospect
  for (int i = 0; i < 3; ++i)
    dice.Then(0, 8);  // 9 each
  dice.Then(3, 4);    // mental: elite
  for (int i = 0; i < 3; ++i)
    dice.Then(0, 10);  // 11 each
  // In each yes-or-no draw out of 2, a 0 means yes and a 1 means no. Style, tactic and dirty
  // fighting take the drawn value as it is: 4, 3 and 2.
  dice.Then(0, 2)
      .Then(1, 2)  // judo yes, wrestling no
      .Then(4, 5)
      .Then(3, 5)
      .Then(2, 3)  // style, tactic, dirty
      .Then(0, 2)
      .Then(0, 2)
      .Then(1, 2)  // elbows, stomps, soccer kicks
      .Then(0, 2)
      .Then(1, 2);  // clinch striker: Thai clinch, dirty boxing
  const TFighter f = Make(-1, -1, dice);
  // Finished fails the test if any scripted draw went unused, so a draw left out would show up
  // here.
  EXPECT_TRUE(dice.Finished()) << dice.Remaining() << " draws left";
  // The first name and the surname are capitalized word by word, and the nickname is the surname.
  EXPECT_EQ(f.Name, "Maria De La Cruz");
  EXPECT_EQ(f.Nickname, "De La Cruz");
  EXPECT_EQ(f.Country, "Three");
  EXPECT_EQ(f.BirthYear, 1989);
  EXPECT_EQ(f.CareerStatus, 1);
  EXPECT_EQ(f.WeightClass, 5);
  EXPECT_EQ(f.HeightFeet, 6);
  EXPECT_EQ(f.HeightInches, 3);
  EXPECT_EQ(f.Weight, 205);
  EXPECT_EQ(f.Punches, 20);
  EXPECT_EQ(f.GroundGame, 5);
  EXPECT_EQ(f.Strength, 12);
  EXPECT_EQ(f.Dodging, 9);
  EXPECT_EQ(f.Control, 11);
  EXPECT_TRUE(f.EasySubs && f.JudoTD && !f.WrestlingTD);
  EXPECT_EQ(f.FightingStyle, 4);
  EXPECT_EQ(f.Tactical, 3);
  EXPECT_EQ(f.DirtyFighting, 2);
  EXPECT_TRUE(f.UsesElbows && f.UsesStomps && !f.UsesSoccerKicks);
  EXPECT_TRUE(f.ThaiClinch && !f.DirtyBoxing);
  EXPECT_FALSE(f.TechSubs || f.PullsGuard || f.UsesKnees || f.WearsGi);
  EXPECT_EQ(f.CutRes, 1);
  EXPECT_EQ(f.InjuryRes, 1);
}

// The lowest and the highest draw give the ends of each class's ranges.
TEST_F(GeneratorFolders, BodyRangesByClass) {
  // The ability is fixed at 1 so that only the body values are checked.
  struct Case {
    int cls;
    int minFeet, minInches, minWeight;
    int maxFeet, maxInches, maxWeight;
  };
  const Case cases[] = {
      {0, 5, 0, 135, 5, 2, 135}, {1, 5, 0, 145, 5, 5, 145}, {2, 5, 0, 155, 5, 9, 155},
      {3, 5, 2, 170, 6, 2, 170}, {4, 5, 4, 185, 6, 2, 185}, {5, 6, 0, 205, 6, 3, 205},
      {6, 6, 0, 265, 7, 2, 265}, {7, 6, 3, 265, 7, 4, 364},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls);
    ScriptedRandom low, high;
    low.ThenAlways(0);
    high.ThenAlways(1000);
    const TFighter a = Make(c.cls, 1, low), b = Make(c.cls, 1, high);
    EXPECT_EQ((std::vector<double>{double(a.HeightFeet), double(a.HeightInches), a.Weight}),
              (std::vector<double>{double(c.minFeet), double(c.minInches), double(c.minWeight)}));
    EXPECT_EQ((std::vector<double>{double(b.HeightFeet), double(b.HeightInches), b.Weight}),
              (std::vector<double>{double(c.maxFeet), double(c.maxInches), double(c.maxWeight)}));
    // The class is checked on the lowest draw only.
    EXPECT_EQ(a.WeightClass, c.cls);
  }
}

TEST_F(GeneratorFolders, AttributeRangesByAbility) {
  // Index i holds the lowest and highest attribute for ability i.
  const std::pair<int, int> ranges[] = {{5, 8}, {7, 12}, {9, 16}, {11, 20}};
  for (int ability = 0; ability < 4; ++ability) {
    SCOPED_TRACE(ability);
    ScriptedRandom low, high;
    low.ThenAlways(0);
    high.ThenAlways(1000);
    for (double v : Attributes(Make(2, ability, low)))
      EXPECT_EQ(v, ranges[ability].first);
    for (double v : Attributes(Make(2, ability, high)))
      EXPECT_EQ(v, ranges[ability].second);
  }
  // With any ability the lowest draw of the level is Can, the highest Elite.
  ScriptedRandom low, high;
  low.ThenAlways(0);
  high.ThenAlways(1000);
  for (double v : Attributes(Make(2, -1, low)))
    EXPECT_EQ(v, 5);
  for (double v : Attributes(Make(2, -1, high)))
    EXPECT_EQ(v, 20);
}

// The argument is the origin's index in Names_Codes.txt, and the draw out of that origin's country
// count picks the country.
TEST_F(GeneratorFolders, EveryCountryOfALineCanBeDrawn) {
  TRandomFighterGenerator g(dir.File("Names/"), dir.Folder(), 0, 0);
  for (int i = 0; i < 3; ++i) {
    ScriptedRandom dice;
    dice.Then(i, 3);
    TRandomScope scope(dice);
    EXPECT_EQ(g.RandomCountry(1), (std::vector<std::string>{"One", "Two", "Three"})[i]);
  }
  ScriptedRandom one;
  one.Then(0, 1);
  TRandomScope scope(one);
  // An origin with one country still takes a draw, with n = 1.
  EXPECT_EQ(g.RandomCountry(0), "Landia");
}

TEST_F(GeneratorFolders, MissingOrEmptyListsRaise) {
  WriteLines(dir.File("Names/AAA_Surnames.txt"), {});
  ScriptedRandom dice;
  dice.ThenAlways(0);
  // An empty surname list throws EListError when a fighter is generated.
  EXPECT_THROW(Make(0, 0, dice), EListError);
  // A missing names folder throws EFileError as soon as the generator is built.
  EXPECT_THROW(TRandomFighterGenerator(dir.File("Nowhere/"), dir.Folder(), 0, 0), EFileError);
}

// The first letter of each space-separated word is raised and the rest lowered. A letter after an
// apostrophe stays lower, and a leading space is kept.
TEST(FighterGeneratorRules, CapitalizeWords) {
  const std::pair<const char*, const char*> cases[] = {{"mc gregor", "Mc Gregor"},
                                                       {"o'neil", "O'neil"},
                                                       {"DE LA CRUZ", "De La Cruz"},
                                                       {"", ""},
                                                       {" ana", " Ana"}};
  for (const auto& [in, out] : cases)
    EXPECT_EQ(CapitalizeWords(in), out) << in;
}

TEST(FighterGeneratorRules, CareerStatusByTheYearDrawn) {
  // The cases agree with reading the status from the year plus the draw: 1974 gives 3, 1975 and
  // 1985 give 2, 1990 gives 1, and 1991 gives 0.
  const std::tuple<int, int, int> cases[] = {{1960, 14, 3}, {1970, 4, 3}, {1970, 5, 2},
                                             {1985, 0, 2},  {1989, 0, 1}, {1989, 1, 1},
                                             {1989, 2, 0},  {1976, 14, 1}};
  for (const auto& [year, draw, status] : cases) {
    ScriptedRandom dice;
    dice.Then(draw, 15);
    TRandomScope scope(dice);
    EXPECT_EQ(RandomCareerStatus(year), status) << year << "+" << draw;
  }
}

TEST(FighterGeneratorRules, TechniquesByClinchAndSubmissions) {
  struct Case {
    double cs, subs;
    int draws;  // judo and wrestling, then 2 for a clinch striker, 1 for a submission specialist
    bool techSubs;
  };
  // ClinchStriking 14 makes a clinch striker and 13 does not. Submissions 15 makes a submission
  // specialist and 14 does not. A draw of 0 for the specialist sets TechSubs.
  const Case cases[] = {{13, 13, 2, false}, {14, 14, 4, false}, {13, 15, 3, true}};
  for (const Case& c : cases) {
    TFighter f;
    f.ClinchStriking = c.cs;
    f.Submissions = c.subs;
    ScriptedRandom dice;
    dice.ThenAlways(0);
    TRandomScope scope(dice);
    RandomTechniques(f);
    EXPECT_EQ(dice.Draws(), c.draws) << c.cs << "/" << c.subs;
    EXPECT_EQ(f.TechSubs, c.techSubs);
    // EasySubs is set in every case, whatever the two values are.
    EXPECT_TRUE(f.EasySubs);
  }
}

// The names this folder can give are "John O'neil", "Ana De La Cruz" and "Maria De La Cruz".
TEST_F(GeneratorFolders, CreateRandomNeverDrawsATakenName) {
  struct Case {
    const char* what;
    std::set<std::string> taken;
    std::set<std::string> expected;
    int asked;  // how many names were looked up, at most
  } cases[] = {
      {"nothing taken: the first draw",
       {},
       {"John O'neil", "Ana De La Cruz", "Maria De La Cruz"},
       2},
      {"one name left", {"John O'neil", "Ana De La Cruz"}, {"Maria De La Cruz"}, 21},
      {"every name taken: a numeral",
       {"John O'neil", "Ana De La Cruz", "Maria De La Cruz", "Ana De La Cruz 2"},
       {"John O'neil 2", "Maria De La Cruz 2", "Ana De La Cruz 3"},
       23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fixed seed makes the draws the same on every run, which keeps the lookup bounds in
    // Case::asked stable.
    TSeededRandom seeded(11);
    TRandomScope scope(seeded);
    TRandomFighterGenerator g(dir.File("Names/"), dir.Folder(), -1, -1);
    int asked = 0;
    // The callback is asked about each drawn name. A taken name makes the generator try again.
    const TFighter f = g.GenerateUntaken([&](const std::string& name) {
      ++asked;
      return c.taken.count(name) > 0;
    });
    EXPECT_EQ(c.expected.count(f.Name), 1u) << f.Name;
    EXPECT_LE(asked, c.asked);
  }
}

}  // namespace
}  // namespace zvk
