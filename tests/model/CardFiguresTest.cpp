// The card details' figures: excitement of the card's parts before the event and ratings after
// it, attendance, the fights of the night, the tournament winner and who can be made champion in
// which organization, the reputation changes; venues and event names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ApplicationUtils.h"
#include "CardFigures.h"
#include "Errors.h"
#include "RandomSource.h"
#include "ScriptedRandom.h"
#include "TempDir.h"
#include "TextFile.h"
#include "Venues.h"

namespace zvk {
namespace {

enum TFlags : unsigned { kMain = 1, kCoMain = 2, kCard = 4, kPrelim = 8 };

// The excitement rule is the card builder's; here a bout's Reaction stands for its excitement.
PBout MakeBout(unsigned flags, int excitement, double rating = 0.0, const std::string& f1 = "A",
               const std::string& f2 = "B") {
  auto bout = std::make_shared<TBout>();
  bout->MainEvent = flags & kMain;
  bout->CoMainEvent = flags & kCoMain;
  bout->MainCard = flags & kCard;
  bout->PrelimFight = flags & kPrelim;
  bout->Rating = rating;
  bout->Fighter1->Name = f1;
  bout->Fighter2->Name = f2;
  bout->Reaction = excitement;
  return bout;
}

double Excitement(const TBout& bout) {
  return bout.Reaction;
}

struct OverallCase {
  const char* Name;
  std::vector<std::pair<unsigned, int>> Bouts;
  double Total;
  double Scale;
  const char* Picture;
};

TEST(CardFiguresTest, OverallExcitementWeighsEachBoutOnceInItsFirstGroup) {
  const OverallCase cases[] = {
      {"no bout", {}, 0.0, 0.0, "0Stars.png"},
      {"a bout of no part counts nowhere", {{0, 5}}, 0.0, 0.0, "0Stars.png"},
      {"main 5, card 2, prelim 1",
       {{kMain, 5}, {kCard, 2}, {kPrelim, 1}},
       32.5,
       47.5,
       "3-5Stars.png"},
      {"a co-main of 0 widens the scale only",
       {{kMain, 5}, {kCard, 2}, {kPrelim, 1}, {kCoMain, 0}},
       32.5,
       67.5,
       "2-5Stars.png"},
      {"main and co-main counts once, as main", {{kMain | kCoMain, 4}}, 20.0, 25.0, "4Stars.png"},
      {"main card bouts averaged", {{kCard, 1}, {kCard, 3}}, 6.0, 15.0, "2Stars.png"},
  };
  for (const OverallCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBoutList bouts;
    for (const auto& [flags, e] : c.Bouts)
      bouts.push_back(MakeBout(flags, e));
    // The excitement function is passed in, so Excitement's plain Reaction values flow straight
    // into the weighted sums.
    const TWeightedExcitement overall = OverallExcitement(bouts, Excitement);
    EXPECT_DOUBLE_EQ(overall.Total, c.Total);
    EXPECT_DOUBLE_EQ(overall.Scale, c.Scale);
    // The picture depends on both numbers: 32.5 of 47.5 gives 3-5Stars, but 32.5 of 67.5 drops to
    // 2-5Stars.
    EXPECT_EQ(TApplicationUtils::StarPictureFile(overall.Scale, overall.Total), c.Picture);
  }
}

// The main-event mean takes in the co-main bout: (4 + 2) / 2 = 3. The main-card mean counts the
// first bout again: (4 + 1) / 2 = 2.5. A part with no bouts gives no value at all, not zero.
TEST(CardFiguresTest, PartMeansCountABoutInEveryPartItIsFlaggedFor) {
  const TBoutList bouts = {MakeBout(kMain | kCard, 4), MakeBout(kCoMain, 2), MakeBout(kCard, 1)};
  EXPECT_DOUBLE_EQ(*PartMean(bouts, TCardPart::MainEvent, Excitement), 3.0);
  EXPECT_DOUBLE_EQ(*PartMean(bouts, TCardPart::MainCard, Excitement), 2.5);
  EXPECT_FALSE(PartMean(bouts, TCardPart::Prelim, Excitement).has_value());
}

// The card and the fixture share one bout list, so a test that fills *Bouts fills the card too.
// Capacity 3000 is the base for attendance percentages.
struct CardFiguresFixture : ::testing::Test {
  CardFiguresFixture() {
    Org->Name = "Test League";
    Org->Acronym = "TL";
    Card.Organization = Org;
    Card.Bouts = Bouts;
    Card.Capacity = 3000;
  }
  POrganization Org = std::make_shared<TOrganization>();
  PBoutList Bouts = std::make_shared<TBoutList>();
  TFightCard Card;
};

// Before the results, only the pre-event pictures and attendance are filled. A part with no bout
// keeps an empty picture name.
TEST_F(CardFiguresFixture, BeforeTheEventOnlyTheExpectationsAndEmptyResults) {
  *Bouts = {MakeBout(kMain, 5, 300.0), MakeBout(kPrelim, 1, 100.0)};
  Card.Attendance = 0;
  const TCardFigures f = CardFigures(Card, *Bouts, Card, Excitement);
  EXPECT_EQ(f.Before[0], "5Stars.png");
  EXPECT_EQ(f.Before[1], "");  // no main card bout: the picture stays as it is
  EXPECT_EQ(f.Before[2], "1Stars.png");
  // Main 5 weighs 25 and prelim 1 weighs 1.5, giving 26.5. Their scales are 25 and 7.5.
  EXPECT_EQ(f.OverallBefore, "4-5Stars.png");  // 26.5 of 32.5
  EXPECT_EQ(f.Attendance, "0 (0%)");
  EXPECT_EQ(f.PPVBuys, "0");
  // Each award label, and the tournament winner, reads "-" until results exist.
  for (const std::string* label :
       {&f.BestFight, &f.WorstFight, &f.KOOfTheNight, &f.SubOfTheNight, &f.TournamentWinner})
    EXPECT_EQ(*label, "-");
  EXPECT_EQ(f.After, (std::array<std::string, 3>{}));
  EXPECT_EQ(f.OverallAfter, "");
  EXPECT_EQ(f.Reputation[0], "");
  EXPECT_FALSE(f.CanMakeChampion);
}

TEST_F(CardFiguresFixture, AfterTheEventRatingsAwardsAndReputation) {
  PBout main = MakeBout(kMain, 5, 450.0, "Ace", "Bo");
  PBout card = MakeBout(kCard, 2, 60.0, "Cy", "Dan");
  PBout prelim = MakeBout(kPrelim, 1, 200.0, "Ed", "Fay");
  // With Winner 1 the KO label puts Bo, the second fighter, first.
  main->Winner = 1;
  *Bouts = {main, card, prelim};
  Card.ResultsReady = true;
  Card.Quality = 236.67;
  Card.Attendance = 1500;
  Card.PPVBuys = 123456;
  Card.KOOfTheNight = main;
  // Reputation[i] shows HypeChanges[i + 1] to two decimals with a comma, so index 0 of the changes
  // is never shown.
  Card.HypeChanges[1] = 1.234;
  Card.HypeChanges[2] = 0.0;
  Card.HypeChanges[3] = -0.01;
  Card.HypeChanges[7] = 9.0;  // regions beyond Australia are not shown
  const TCardFigures f = CardFigures(Card, *Bouts, Card, Excitement);
  // 1500 of the fixture's 3000 seats is 50%.
  EXPECT_EQ(f.Attendance, "1500 (50%)");
  EXPECT_EQ(f.PPVBuys, "123456");
  // Best and worst fight follow Rating, 450 and 60, not excitement; the prelim's 200 is neither.
  EXPECT_EQ(f.BestFight, "Ace vs Bo");
  EXPECT_EQ(f.WorstFight, "Cy vs Dan");
  EXPECT_EQ(f.KOOfTheNight, "Bo ( vs Ace)");
  EXPECT_EQ(f.SubOfTheNight, "-");
  EXPECT_EQ(f.After[0], "4-5Stars.png");  // 450 of 500: 90 %
  EXPECT_EQ(f.After[1], "1Stars.png");    // 60 of 500: 12 %
  EXPECT_EQ(f.After[2], "2Stars.png");    // 200 of 500: 40 %
  EXPECT_EQ(f.OverallAfter, "2-5Stars.png");
  EXPECT_EQ(f.TournamentWinner, "-");  // not a tournament
  EXPECT_FALSE(f.CanMakeChampion);
  EXPECT_EQ(f.Reputation,
            (std::array<std::string, 6>{"1,23", "0,00", "-0,01", "0,00", "0,00", "0,00"}));
  EXPECT_EQ(f.ReputationPictures[0], "UpReputation.png");
  EXPECT_EQ(f.ReputationPictures[1], "EqualRep.png");
  EXPECT_EQ(f.ReputationPictures[2], "DownReputation.png");
}

// The reputation picture turns on the sign alone, so even 0.001 counts as up or down.
TEST(CardFiguresTest, ReputationPictureAndAttendanceEdges) {
  EXPECT_EQ(ReputationPictureFile(0.0), "EqualRep.png");
  EXPECT_EQ(ReputationPictureFile(-0.001), "DownReputation.png");
  EXPECT_EQ(ReputationPictureFile(0.001), "UpReputation.png");
  TFightCard card;
  card.Attendance = 0;
  card.Capacity = 0;
  EXPECT_EQ(AttendanceText(card), "0 (0%)");
  card.Attendance = 10;
  EXPECT_EQ(AttendanceText(card), "10 (0%)");  // a capacity of 0 gives no percentage
}

// The finished check gives way to the results check, since both flags are set in the last case.
TEST(CardFiguresTest, TheInstructionStandsOnlyWhileTheCardIsBeingBuilt) {
  TFightCard card;
  EXPECT_EQ(CardInfoText(card, "Build the card"), "Build the card");
  card.Finished = true;
  EXPECT_NE(CardInfoText(card, "Build the card").find("under way"), std::string::npos);
  card.ResultsReady = true;
  EXPECT_NE(CardInfoText(card, "Build the card").find("has been played"), std::string::npos);
}

// A tournament of two first-round bouts and a final, each bout under the organization given.
struct TournamentFixture : CardFiguresFixture {
  // Every bout is a tournament bout won by its first fighter, W0 to W2. The last bout stands for
  // the final, and its winner is given weight class 3.
  TournamentFixture() {
    Card.Tournament = true;
    Other->Name = "Other League";
    Other->Acronym = "OL";
    for (int i = 0; i < 3; ++i) {
      PBout b = MakeBout(kCard, 1, 100.0, "W" + std::to_string(i), "L" + std::to_string(i));
      b->Tournament = true;
      b->Winner = 0;
      b->ResultText = "KO";
      b->Organization = Org;
      Bouts->push_back(b);
    }
    Bouts->back()->Fighter1->WeightClass = 3;
    Card.ResultsReady = true;
  }
  POrganization Other = std::make_shared<TOrganization>();
};

TEST_F(TournamentFixture, TheFinalsWinnerAndItsBoutsOwnOrganization) {
  // The final's own organization differs from the card's, which the candidate must report.
  Bouts->back()->Organization = Other;
  const auto candidate = ChampionCandidate(Card);
  ASSERT_TRUE(candidate.has_value());
  EXPECT_EQ(candidate->Winner->Name, "W2");
  EXPECT_EQ(candidate->Organization, Other);  // not the card's, not the window's
  EXPECT_EQ(ChampionQuestion(*candidate->Winner, "Welterweight"),
            "Are you sure you want to make W2 the Welterweight champion?");

  const TCardFigures f = CardFigures(Card, *Bouts, Card, Excitement);
  EXPECT_EQ(f.TournamentWinner, "W2");
  EXPECT_TRUE(f.CanMakeChampion);
}

TEST_F(TournamentFixture, NoCandidateWithoutAFoughtFinal) {
  Bouts->back()->Organization = std::make_shared<TOrganization>();  // never set up
  // A default-constructed organization on the final falls back to the card's organization instead
  // of giving no candidate.
  EXPECT_EQ(ChampionCandidate(Card)->Organization, Org);

  // "N/A" marks the final as unfought, so no candidate comes back and the figures show no winner
  // and no champion button.
  Bouts->back()->ResultText = "N/A";
  EXPECT_FALSE(ChampionCandidate(Card).has_value());
  const TCardFigures f = CardFigures(Card, *Bouts, Card, Excitement);
  EXPECT_EQ(f.TournamentWinner, "-");
  EXPECT_FALSE(f.CanMakeChampion);

  // A fought final on a card that is not a tournament still gives no candidate.
  Card.Tournament = false;
  Bouts->back()->ResultText = "KO";
  EXPECT_FALSE(ChampionCandidate(Card).has_value());
}

// Champions are indexed by weight class, so class 3 writes the fourth line.
TEST(CardFiguresTest, MakeChampionWritesTheWinnersClassLine) {
  TOrganization org;
  org.Champions = TOrganization::NewChampionsList();
  TFighter winner;
  winner.Name = "Wes";
  winner.WeightClass = 3;
  MakeChampion(org, winner);
  EXPECT_EQ(org.Champions[3], "Wes");
  EXPECT_EQ(org.KBChampions, TOrganization().KBChampions);  // mixed martial arts only

  TOrganization shortList;  // a champions file of two lines
  // A list too short for the class is padded with empty lines up to the class index before the
  // name goes in.
  shortList.Champions = {"X", "Y"};
  MakeChampion(shortList, winner);
  EXPECT_EQ(shortList.Champions, (TStrings{"X", "Y", "", "Wes"}));

  // Both the lower bound and one past the last class raise the index error, and the list is left
  // exactly as it was.
  for (int wc : {-1, kWeightClassCount}) {
    winner.WeightClass = wc;
    const TStrings before = org.Champions;
    EXPECT_THROW(MakeChampion(org, winner), EListError);
    EXPECT_EQ(org.Champions, before);
  }
}

// Venue lines are name;capacity;region. Blank lines yield no name, and fields after the third are
// ignored.
TEST(VenuesTest, ChoosingAVenueTakesItsLastLine) {
  const TStrings lines = {"Hall A;1000;1", "", "Dome; 2500 ;3;extra", "Hall A;1200 ; 2"};
  EXPECT_EQ(VenueNames(lines), (TStrings{"Hall A", "Dome", "Hall A"}));
  // The index counts names, not file lines, and a repeated name resolves to its last entry: 2, not
  // 3.
  EXPECT_EQ(VenueIndex(lines, "Hall A"), 2);
  EXPECT_EQ(VenueIndex(lines, "hall a"), -1);  // compared exactly
  EXPECT_EQ(VenueIndex(lines, ""), -1);

  const auto hall = FindVenue(lines, "Hall A");
  ASSERT_TRUE(hall.has_value());
  // The text keeps the line's spaces, while the parsed numbers ignore them.
  EXPECT_EQ(hall->CapacityText, "1200 ");
  EXPECT_EQ(hall->Capacity, 1200);
  EXPECT_EQ(hall->Region, 2);
  EXPECT_EQ(FindVenue(lines, "Dome")->CapacityText, " 2500 ");
  EXPECT_FALSE(FindVenue(lines, "Nowhere").has_value());

  TFightCard card;
  // The card takes name, capacity and region from the chosen venue.
  HoldAtVenue(card, *hall);
  EXPECT_EQ(card.Venue, "Hall A");
  EXPECT_EQ(card.Capacity, 1200);
  EXPECT_EQ(card.Region, 2);
}

// A line fails only when it is chosen, so one broken line does not stop "Good" from loading. Fewer
// than three fields raise the index error; a capacity or region that is not a number raises the
// conversion error.
TEST(VenuesTest, BrokenVenueLinesRaiseWhenChosen) {
  const TStrings lines = {"Short;100", "Words;many;1", "Region;100;north", "Good;10;1"};
  EXPECT_THROW(FindVenue(lines, "Short"), EListError);
  EXPECT_THROW(FindVenue(lines, "Words"), EConvertError);
  EXPECT_THROW(FindVenue(lines, "Region"), EConvertError);
  EXPECT_EQ(FindVenue(lines, "Good")->Capacity, 10);
}

TEST(VenuesTest, FilesOfTheUtilitiesFolder) {
  test::TempDir dir;
  // With neither file in the folder, both readers raise the file error.
  EXPECT_THROW(ReadVenueLines(dir.Folder()), EFileError);
  EXPECT_THROW(RandomEventName(dir.Folder()), EFileError);

  WriteLines(dir.File("eventsnames.txt"), {});  // found without regard to case
  // An empty name list raises the index error rather than returning a name.
  EXPECT_THROW(RandomEventName(dir.Folder()), EListError);

  WriteLines(dir.File("eventsnames.txt"), {"Night One", "Night Two", "Night Three"});
  test::ScriptedRandom dice;
  dice.Then(1, 3);
  TRandomScope scope(dice);
  // The scripted draw picks the second of the three names.
  EXPECT_EQ(RandomEventName(dir.Folder()), "Night Two");
  EXPECT_TRUE(dice.Finished());

  // The venue lines come back exactly as written.
  WriteLines(dir.File("venues.txt"), {"Hall;1;1"});
  EXPECT_EQ(ReadVenueLines(dir.Folder()), (TStrings{"Hall;1;1"}));
}

}  // namespace
}  // namespace zvk
