#include "BoutMaking.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "Errors.h"
#include "RandomSource.h"
#include "ScriptedRandom.h"
#include "TempDir.h"

namespace zvk {
namespace {

// A fighter whose ranking points are exactly points (no history: the share of fight scores is 0).
TFighter Rated(double points, int weightClass) {
  TFighter f;
  f.Strength = points;
  f.WeightClass = weightClass;
  return f;
}

struct ReactionCase {
  double r1;
  int class1;
  double r2;
  int class2;
  int expected;
};

TEST(BoutMaking, ReactionClassByGapAndRatings) {
  const ReactionCase cases[] = {
      {301, 0, 301, 0, 6},  // close and both above 300
      {300, 0, 301, 0, 5},  // the thresholds are strict
      {280, 2, 280, 2, 5},  //
      {260, 2, 270, 2, 4},  // gap 5
      {200, 2, 240, 2, 3},  // gap 20 still counts as close
      {300, 2, 342, 2, 5},  // gap 21
      {260, 2, 300, 2, 4},  // gap 20 -> close; both above 250
      {200, 2, 272, 2, 2},  // gap 36, same class, low ratings
      {200, 2, 236, 3, 1},  // adjacent classes: gap 36
      {200, 2, 218, 5, 0},  // classes three apart: w = 4, gap 36
      {251, 4, 400, 4, 3},  // a wide gap between well-rated fighters
      {0, 0, 2000, 0, 3},   // gap 1000 and above
  };
  for (const ReactionCase& c : cases) {
    EXPECT_EQ(ReactionOf(Rated(c.r1, c.class1), Rated(c.r2, c.class2)), c.expected)
        << c.r1 << "/" << c.class1 << " vs " << c.r2 << "/" << c.class2;
  }
}

TEST(BoutMaking, FightScoresShiftBothRatingsAlike) {
  TFighter a = Rated(240, 1);
  TFighter b = Rated(240, 1);
  EXPECT_EQ(ReactionOf(a, b), 3);
  TFightResult fight;
  fight.FightScore = 2000;  // p = 20: both ratings reach 260
  a.History.Fights.push_back(fight);
  EXPECT_EQ(ReactionOf(a, b), 4);
}

TEST(BoutMaking, WeightClassesAtTheLimitsOfAnInt) {
  TFighter a = Rated(200, std::numeric_limits<int>::min());
  TFighter b = Rated(300, std::numeric_limits<int>::max());
  EXPECT_EQ(ReactionOf(a, b), 3);  // the gap saturates far above 1000
}

// A history of n fights whose fight scores total total.
TRecordHistory Scored(int fights, int total) {
  TRecordHistory h;
  for (int i = 0; i < fights; ++i) {
    TFightResult r;
    r.FightScore = i == 0 ? total : 0;
    h.Fights.push_back(r);
  }
  return h;
}

TEST(BoutMaking, PopularityLineByFightsAndTotalScore) {
  const struct {
    int fights;
    int total;
    int expected;
  } cases[] = {
      {0, 0, 91},    {1, -1, 120},  {2, -1, 120},   {1, 0, 117},     {2, 0, 116},   {2, 50, 116},
      {1, 51, 117},  {2, 100, 117}, {1, 150, 119},  {2, 150, 118},   {2, 200, 118}, {2, 201, 119},
      {1, 400, 119}, {2, 401, 120}, {1, 9999, 119}, {1, 10000, 120},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PopularityIndex(Scored(c.fights, c.total)), c.expected)
        << c.fights << " fights, total " << c.total;
}

TEST(BoutMaking, PopularityTextIsThatMiscLine) {
  TStrings misc;
  for (int i = 0; i <= 120; ++i)
    misc.push_back("M" + std::to_string(i));
  TFighter f;
  EXPECT_EQ(PopularityText(f, misc), "M91");
  f.History = Scored(1, 150);
  EXPECT_EQ(PopularityText(f, misc), "M119");
  misc.resize(119);
  EXPECT_THROW(PopularityText(f, misc), EListError);
}

}  // namespace
}  // namespace zvk

namespace zvk {
namespace {

TEST(BoutMaking, ExcitementOfABout) {
  struct Case {
    int reaction;
    bool title;
    double points1, points2;
    double expected;
  };
  const Case cases[] = {
      {0, false, 0, 0, 0},         {1, false, 0, 0, 0.5},
      {2, false, 0, 0, 1},         {3, false, 0, 0, 1.5},
      {4, false, 0, 0, 3},         {5, false, 0, 0, 4},  // between 4 and 6
      {6, false, 0, 0, 5},         {7, false, 0, 0, 0},
      {-1, false, 0, 0, 0},        {3, true, 0, 0, 2},
      {3, false, 200, 200, 2.5},  // 400 points add one
      {6, true, 300, 300, 5},     // 7 capped at 5
      {4, false, -300, -500, 3},  // negative points subtract nothing
      {0, false, 1e308, 1e308, 5},
  };
  for (const Case& c : cases) {
    TBout bout;
    bout.Reaction = c.reaction;
    bout.TitleBout = c.title;
    bout.Fighter1->Strength = c.points1;
    bout.Fighter2->Strength = c.points2;
    EXPECT_DOUBLE_EQ(BoutExcitement(bout), c.expected)
        << c.reaction << " " << c.title << " " << c.points1 << "+" << c.points2;
  }
}

TEST(BoutMaking, ReactionTextIsThatMiscLine) {
  TStrings misc;
  for (int i = 0; i <= 64; ++i)
    misc.push_back("M" + std::to_string(i));
  EXPECT_EQ(ReactionText(0, misc), "M58");
  EXPECT_EQ(ReactionText(6, misc), "M64");
  EXPECT_EQ(ReactionText(7, misc), "");
  EXPECT_EQ(ReactionText(-1, misc), "");
  misc.resize(60);
  EXPECT_THROW(ReactionText(6, misc), EListError);
}

// A referees folder holding "Anna Kell", "Tom & Jerry" and "The Referee".
class BoutRefereeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Anna Kell", "Tom & Jerry", "The Referee"}) {
      TReferee r;
      r.Name = name;
      r.Strictness = 7;
      r.SaveToFolder(dir.Folder());
    }
  }
  std::string Pick(const std::string& listed) {
    TOrganization org;
    org.Referees = {listed};
    test::ScriptedRandom dice;
    dice.Then(0, 1);
    TRandomScope scope(dice);
    PReferee referee = NewBoutReferee(org, dir.Folder());
    EXPECT_TRUE(dice.Finished());
    return referee->Name;
  }
  test::TempDir dir;
};

TEST_F(BoutRefereeTest, ThePickOrTheFallback) {
  EXPECT_EQ(Pick("Anna Kell"), "Anna Kell");
  EXPECT_EQ(Pick("anna kell"), "Anna Kell");  // found without regard to case
  EXPECT_EQ(Pick("Tom & Jerry"), "Tom & Jerry");
  EXPECT_EQ(Pick("Nobody"), "The Referee");
  EXPECT_EQ(Pick("../Anna Kell"), "The Referee");  // never outside the folder
  // An accented referee's file under the Windows-1252 name older versions wrote.
  {
    std::ofstream older(dir.File("Zo\xEB Ng.txt"), std::ios::binary);
    older << "Zo\xEB Ng\r\n5\r\n5\r\n3\r\n5\r\n5\r\n5\r\n\r\n";
  }
  EXPECT_EQ(Pick("Zo\xEB Ng"), "Zo\xEB Ng");
  EXPECT_EQ(BoutRefereeFile(dir.Folder(), "Zo\xEB Ng"), dir.File("Zo\xEB Ng.txt"));
  EXPECT_EQ(BoutRefereeFile(dir.Folder(), "Nobody"), dir.File("The Referee.txt"));
  TOrganization none;  // no referee list: "Unknown Ref"
  EXPECT_EQ(NewBoutReferee(none, dir.Folder())->Name, "The Referee");
}

TEST_F(BoutRefereeTest, NoFallbackFileRaises) {
  std::filesystem::remove(dir.File("The Referee.txt"));
  EXPECT_THROW(Pick("Nobody"), EFileError);
  EXPECT_EQ(Pick("Anna Kell"), "Anna Kell");
}

TEST_F(BoutRefereeTest, ARefereeByName) {
  EXPECT_EQ(LoadRefereeNamed(dir.Folder(), "Tom & Jerry")->Name, "Tom & Jerry");
  EXPECT_EQ(LoadRefereeNamed(dir.Folder(), "Anna Kell")->Strictness, 7);
  EXPECT_THROW(LoadRefereeNamed(dir.Folder(), "Nobody"), EFileError);
  EXPECT_THROW(LoadRefereeNamed(dir.Folder(), "../The Referee"), EFileError);
  EXPECT_THROW(LoadRefereeNamed(dir.Folder(), ""), EFileError);
}

}  // namespace
}  // namespace zvk
