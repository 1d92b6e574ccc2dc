#include "MatchMaking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedRandom.h"

namespace zvk {
namespace {

using test::ScriptedRandom;

// An organization whose roster of each class holds perClass names (and class 6 heavyweight
// holds heavy names).
TOrganization WithRosters(int perClass, int heavy) {
  TOrganization org;
  for (int c = 0; c < kWeightClassCount; ++c) {
    const int count = c == 6 ? heavy : perClass;
    for (int i = 0; i < count; ++i)
      org.Rosters[static_cast<size_t>(c)].push_back("F" + std::to_string(c) + "-" +
                                                    std::to_string(i));
  }
  return org;
}

// Bout makers over a pool of eight fighters: each bout draws Random(8) for each corner, then its
// reaction class with Random(7), so a script pins every pairing. They count what they made.
struct ScriptedMakers {
  std::vector<PFighter> pool;
  int made = 0;
  std::vector<int> classesAsked;
  explicit ScriptedMakers(int weightClass = 6) {
    for (int i = 0; i < 8; ++i) {
      auto f = std::make_shared<TFighter>();
      f->Name = std::string(1, static_cast<char>('A' + i));
      f->WeightClass = weightClass;
      pool.push_back(f);
    }
  }
  PBout Make() {
    ++made;
    auto bout = std::make_shared<TBout>();
    bout->Fighter1 = pool[static_cast<size_t>(Random(8))];
    bout->Fighter2 = pool[static_cast<size_t>(Random(8))];
    bout->Reaction = Random(7);
    return bout;
  }
  TBoutMakers Makers() {
    return {[this](bool) { return Make(); },
            [this](int weightClass) {
              classesAsked.push_back(weightClass);
              return Make();
            }};
  }
};

// Queues one bout: corners a and b, reaction class r.
void Queue(ScriptedRandom& random, int a, int b, int r = 3) {
  random.Then(a, 8).Then(b, 8).Then(r, 7);
}

std::vector<std::string> Pairings(const TBoutList& bouts) {
  std::vector<std::string> out;
  for (const PBout& b : bouts)
    out.push_back(b->Fighter1->Name + b->Fighter2->Name);
  return out;
}

TEST(MatchMaking, WeightItemsAndTournamentSizes) {
  const int classes[] = {-1, 7, 6, 5, 4, 3, 2, 1, 0};
  for (int item = 0; item <= 8; ++item)
    EXPECT_EQ(TournamentWeightClass(item), classes[item]) << item;
  EXPECT_EQ(TournamentWeightClass(-1), -1);
  EXPECT_EQ(TournamentWeightClass(9), -1);
  for (int p = 0; p <= 128; ++p)
    EXPECT_EQ(ValidWizardTournamentSize(p), p == 4 || p == 8 || p == 16 || p == 32 || p == 64) << p;
}

TEST(MatchMaking, TooFewFightersCountsTheRosterOfTheClassOrTheWholeOrganization) {
  const TOrganization org = WithRosters(1, 8);  // 7 names in the other classes, 8 heavyweights
  EXPECT_FALSE(TooFewFighters(org, 6, 4));
  EXPECT_TRUE(TooFewFighters(org, 6, 5));
  EXPECT_TRUE(TooFewFighters(org, 0, 1));  // one name cannot make a bout
  EXPECT_FALSE(TooFewFighters(org, -1, 7));
  EXPECT_TRUE(TooFewFighters(org, -1, 8));
  EXPECT_TRUE(TooFewFighters(org, 8, 1));   // no such class
  EXPECT_TRUE(TooFewFighters(org, -2, 1));  //
}

TEST(MatchMaking, SimpleCardPairsAsDrawnAndMarksTheMainCard) {
  const TOrganization org = WithRosters(2, 2);
  ScriptedMakers makers;
  ScriptedRandom random;
  Queue(random, 0, 1);
  Queue(random, 2, 3);
  Queue(random, 4, 5);
  const TRandomScope scope(random);
  // 7 participants: the odd one loses his place.
  const TWizardCard card = MakeSimpleCard({7, 3, false, false, -1}, org, makers.Makers());
  EXPECT_EQ(card.Outcome, TWizardOutcome::Created);
  EXPECT_EQ(Pairings(card.Bouts), (std::vector<std::string>{"AB", "CD", "EF"}));
  for (const PBout& b : card.Bouts) {
    EXPECT_TRUE(b->MainCard);
    EXPECT_FALSE(b->Tournament);
  }
  EXPECT_TRUE(random.Finished());
}

TEST(MatchMaking, SimpleCardBounds) {
  const TOrganization org = WithRosters(8, 8);  // 64 names
  struct Case {
    int participants;
    size_t bouts;
    TWizardOutcome outcome;
  } cases[] = {
      {64, 21, TWizardOutcome::SomeBoutsMissing},  // never more than 21 bouts
      {42, 21, TWizardOutcome::Created},           // completed on the last draw: no trouble
      {44, 21, TWizardOutcome::SomeBoutsMissing},
      {1, 0, TWizardOutcome::Created},  // no bout asked for: nothing drawn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.participants);
    ScriptedMakers makers;
    ScriptedRandom random;
    random.ThenAlways(0);
    const TRandomScope scope(random);
    const TWizardCard card =
        MakeSimpleCard({c.participants, 3, false, false, -1}, org, makers.Makers());
    EXPECT_EQ(card.Bouts.size(), c.bouts);
    EXPECT_EQ(card.Outcome, c.outcome);
    EXPECT_EQ(makers.made, static_cast<int>(c.bouts));
  }
}

TEST(MatchMaking, DontRepeatDropsABoutAndTheDrawStillCounts) {
  const TOrganization org = WithRosters(8, 8);
  ScriptedMakers makers;
  ScriptedRandom random;
  Queue(random, 0, 1);
  Queue(random, 1, 2);  // B again: dropped
  Queue(random, 2, 3);
  const TRandomScope scope(random);
  const TWizardCard card = MakeSimpleCard({4, 3, false, true, -1}, org, makers.Makers());
  EXPECT_EQ(Pairings(card.Bouts), (std::vector<std::string>{"AB", "CD"}));
  EXPECT_TRUE(random.Finished());

  // Every draw booked twice: the 21 draws run out with one bout made.
  ScriptedMakers again;
  ScriptedRandom same;
  same.ThenAlways(0);
  const TRandomScope sameScope(same);
  const TWizardCard stuck = MakeSimpleCard({6, 3, false, true, -1}, org, again.Makers());
  EXPECT_EQ(stuck.Bouts.size(), 1u);
  EXPECT_EQ(stuck.Outcome, TWizardOutcome::SomeBoutsMissing);
  EXPECT_EQ(again.made, kSimpleCardDraws);
}

TEST(MatchMaking, HypeFilterRedrawsALowReactionAtMostTwentyTimes) {
  const TOrganization org = WithRosters(8, 8);
  {
    // "Hype >" its first entry: a bout of class 0 is redrawn; one of class 1 is taken.
    ScriptedMakers makers;
    ScriptedRandom random;
    Queue(random, 0, 1, 0);
    Queue(random, 2, 3, 0);
    Queue(random, 4, 5, 1);
    const TRandomScope scope(random);
    const TWizardCard card = MakeSimpleCard({2, 0, false, false, -1}, org, makers.Makers());
    EXPECT_EQ(Pairings(card.Bouts), (std::vector<std::string>{"EF"}));
    EXPECT_EQ(makers.made, 3);
  }
  {
    // Never good enough: the twentieth redraw is taken as it is.
    ScriptedMakers makers;
    ScriptedRandom random;
    random.ThenAlways(0);
    const TRandomScope scope(random);
    const TWizardCard card = MakeSimpleCard({2, 2, false, false, -1}, org, makers.Makers());
    EXPECT_EQ(card.Bouts.size(), 1u);
    EXPECT_EQ(makers.made, 1 + kHypeRedraws);
  }
  {
    // "Any hype" redraws nothing.
    ScriptedMakers makers;
    ScriptedRandom random;
    random.ThenAlways(0);
    const TRandomScope scope(random);
    MakeSimpleCard({4, 3, false, false, -1}, org, makers.Makers());
    EXPECT_EQ(makers.made, 2);
  }
}

TEST(MatchMaking, TooFewFightersIsRefusedBeforeAnythingIsDrawn) {
  const TOrganization org = WithRosters(0, 3);
  ScriptedMakers makers;
  ScriptedRandom random;  // any draw would throw
  const TRandomScope scope(random);
  const TWizardCard simple = MakeSimpleCard({4, 3, false, false, -1}, org, makers.Makers());
  EXPECT_EQ(simple.Outcome, TWizardOutcome::TooFewFighters);
  EXPECT_TRUE(simple.Bouts.empty());
  // A heavyweight tournament counts the heavyweights only; an open one the whole organization.
  const TWizardCard heavy = MakeTournament({4, 3, true, false, 6}, org, makers.Makers());
  EXPECT_EQ(heavy.Outcome, TWizardOutcome::TooFewFighters);
  EXPECT_EQ(MakeTournament({4, 3, true, false, -1}, org, makers.Makers()).Outcome,
            TWizardOutcome::TooFewFighters);
  EXPECT_EQ(MakeTournament({4, 3, true, false, 2}, WithRosters(3, 8), makers.Makers()).Outcome,
            TWizardOutcome::TooFewFighters);
  EXPECT_EQ(makers.made, 0);
}

TEST(MatchMaking, TournamentsOfFourAndEight) {
  const TOrganization org = WithRosters(1, 8);
  struct Case {
    int participants;
    int weightClass;
    std::vector<std::string> pairings;
  } cases[] = {
      {4, 6, {"AB", "CD"}},
      {8, 6, {"AB", "CD", "EF", "GH"}},
      {8, -1, {"AB", "CD", "EF", "GH"}},  // open weight: the random maker
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.participants);
    ScriptedMakers makers;
    ScriptedRandom random;
    for (size_t i = 0; i < c.pairings.size(); ++i) {
      const int a = 2 * static_cast<int>(i);
      if (i == 1) Queue(random, a - 2, a);  // A again with "Don't repeat": dropped
      Queue(random, a, a + 1);
    }
    const TRandomScope scope(random);
    const TWizardCard card =
        MakeTournament({c.participants, 3, false, true, c.weightClass}, org, makers.Makers());
    EXPECT_EQ(card.Outcome, TWizardOutcome::Created);
    EXPECT_EQ(Pairings(card.Bouts), c.pairings);
    for (const PBout& b : card.Bouts) {
      EXPECT_TRUE(b->Tournament);
      EXPECT_TRUE(b->MainCard);
    }
    if (c.weightClass >= 0)
      EXPECT_EQ(makers.classesAsked, std::vector<int>(c.pairings.size() + 1, c.weightClass));
    else
      EXPECT_TRUE(makers.classesAsked.empty());
    EXPECT_TRUE(random.Finished());
  }
}

TEST(MatchMaking, TournamentSizeAndDrawBounds) {
  const TOrganization org = WithRosters(8, 8);
  for (int p : {2, 6, 0, 128}) {
    ScriptedMakers makers;
    ScriptedRandom random;  // nothing may be drawn
    const TRandomScope scope(random);
    EXPECT_EQ(MakeTournament({p, 3, false, false, -1}, org, makers.Makers()).Outcome,
              TWizardOutcome::WrongTournamentSize)
        << p;
  }
  // The rosters name eight heavyweights but the pools give only A and B: with "Don't repeat"
  // the second bout can never be made. The draw stops at its bound and makes nothing.
  ScriptedMakers makers;
  ScriptedRandom random;
  random.ThenAlways(0);
  const TRandomScope scope(random);
  const TWizardCard card = MakeTournament({4, 3, false, true, 6}, org, makers.Makers());
  EXPECT_EQ(card.Outcome, TWizardOutcome::TooFewFighters);
  EXPECT_TRUE(card.Bouts.empty());
  EXPECT_EQ(makers.made, 2 * kTournamentDrawsPerBout);
}

}  // namespace
}  // namespace zvk
