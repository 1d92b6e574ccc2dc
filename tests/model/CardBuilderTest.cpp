/*
 * Drives TCardBuilder against hand-filled fighter pools, a writable program root and a referees
 * folder on disk. The builder keeps a bout list that it shares with its current card, so tests
 * read either one. Bouts come from AddBout, or from AddToFight in two steps, and each bout takes a
 * referee from the organization's list, with a fallback file. Later calls move, delete, place and
 * set rules by index. Random choices are scripted with ScriptedRandom inside a TRandomScope, so
 * each test fixes what every draw yields and can count the draws.
 */
#include "CardBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ApplicationUtils.h"
#include "Errors.h"
#include "FighterListUtils.h"
#include "RandomSource.h"
#include "ScriptedRandom.h"
#include "TextFile.h"
#include "WritableRoot.h"

namespace zvk {
namespace {

// Pools filled by hand (BW: Ada, Bea, Cyd; LW: Dan; the other classes empty), an organization
// with one referee, and the referees folder holding his file and "The Referee".
class CardBuilderTest : public ::testing::Test {
 protected:
  // RefereesDir comes from TApplicationUtils under the writable root; both referee files are
  // written before any bout is made, because making a bout loads a referee.
  void SetUp() override {
    utils = std::make_unique<TApplicationUtils>(root.program, nullptr, false);
    pools = std::make_unique<TFighterListUtils>(*utils, nullptr, false);
    // "The Referee" is the file a bout falls back to when a listed name has no file.
    for (const char* name : {"Anna Kell", "The Referee"}) {
      TReferee r;
      r.Name = name;
      r.SaveToFolder(utils->RefereesDir);
    }
    // Ada at 310 and Bea at 305 are close and above 300, so their reaction is 6. Cyd at 100 gives
    // the low-rated, wide-gap cases, and Dan sits alone in class 2.
    Add(0, "Ada", 310);
    Add(0, "Bea", 305);
    Add(0, "Cyd", 100);
    Add(2, "Dan", 310);
    organization = std::make_shared<TOrganization>();
    organization->Name = "League";
    organization->Rounds = 5;
    organization->Referees = {"Anna Kell"};
    // Bouts take their rounds and their referee list from the card's organization.
    builder = std::make_unique<TCardBuilder>(utils->RefereesDir, *pools);
    builder->Card->Organization = organization;
  }

  void Add(int weightClass, const std::string& name, double points) {
    auto f = std::make_shared<TFighter>();
    f->Name = name;
    f->WeightClass = weightClass;
    f->Strength = points;
    // Pushes into the pool vector directly, so Pool(weightClass, i) returns this same shared
    // object.
    pools->ClassLists[static_cast<size_t>(weightClass)].push_back(f);
  }
  PFighter Pool(int weightClass, int i) const {
    return pools->ClassLists[static_cast<size_t>(weightClass)][static_cast<size_t>(i)];
  }
  // Three complete bouts: Ada-Bea, Cyd-Dan, Bea-Cyd.
  void ThreeBouts() {
    builder->AddBout(Pool(0, 0), Pool(0, 1));
    builder->AddBout(Pool(0, 2), Pool(2, 0));
    builder->AddBout(Pool(0, 1), Pool(0, 2));
  }
  std::string Order() const {
    std::string names;
    // Renders the list as "F1-F2 " pairs, with the trailing space included, so a whole order can
    // be compared at once.
    for (const PBout& b : *builder->Bouts)
      names += b->Fighter1->Name + "-" + b->Fighter2->Name + " ";
    return names;
  }
  const TBout& At(int i) const { return *(*builder->Bouts)[static_cast<size_t>(i)]; }

  test::WritableRoot root;
  std::unique_ptr<TApplicationUtils> utils;
  std::unique_ptr<TFighterListUtils> pools;
  POrganization organization;
  std::unique_ptr<TCardBuilder> builder;
};

TEST_F(CardBuilderTest, AddBoutMakesAMainCardBoutWithRefereeAndReaction) {
  PBout bout = builder->AddBout(Pool(0, 0), Pool(0, 1));
  ASSERT_EQ(builder->Bouts->size(), 1u);
  EXPECT_EQ(builder->Bouts->front(), bout);
  // AddBout stores the given shared pointers, not copies.
  EXPECT_EQ(bout->Fighter1, Pool(0, 0));  // the pools' own objects
  EXPECT_EQ(bout->Reaction, 6);           // 310 and 305, same class
  EXPECT_TRUE(bout->MainCard);
  EXPECT_FALSE(bout->MainEvent || bout->CoMainEvent || bout->PrelimFight || bout->Tournament);
  EXPECT_EQ(bout->Referee->Name, "Anna Kell");
  EXPECT_EQ(bout->GetRounds(), 5);  // the card's organization
  // The card's Bouts and the builder's Bouts are the same list object.
  EXPECT_EQ(builder->GetCard()->Bouts, builder->Bouts);
}

TEST_F(CardBuilderTest, AddToFightInTwoSteps) {
  EXPECT_TRUE(builder->LastBoutComplete());
  // The first call opens a bout with an empty second fighter and reaction 0; it is already a main
  // card bout.
  EXPECT_EQ(builder->AddToFight(Pool(0, 0)), TAddToFight::Started);
  EXPECT_FALSE(builder->LastBoutComplete());
  EXPECT_EQ(At(0).Fighter2->Name, "");
  EXPECT_EQ(At(0).Reaction, 0);
  EXPECT_TRUE(At(0).MainCard);
  EXPECT_EQ(builder->AddToFight(Pool(2, 0)), TAddToFight::Completed);
  EXPECT_TRUE(builder->LastBoutComplete());
  EXPECT_EQ(At(0).Fighter2->Name, "Dan");
  // The reaction is computed only when the bout is completed.
  EXPECT_EQ(At(0).Reaction, 6);  // 310 and 310, one class apart
  // A null fighter is rejected without touching the list.
  EXPECT_EQ(builder->AddToFight(nullptr), TAddToFight::NoFighter);
  EXPECT_EQ(builder->Bouts->size(), 1u);
}

TEST_F(CardBuilderTest, AFighterCannotFaceHimself) {
  builder->AddToFight(Pool(0, 0));
  // The same file loaded again is still the same fighter: name and class decide.
  auto again = std::make_shared<TFighter>(*Pool(0, 0));
  // Identity is name plus weight class, not the object; a rejected fighter leaves the bout open.
  EXPECT_EQ(builder->AddToFight(again), TAddToFight::SameFighter);
  EXPECT_FALSE(builder->LastBoutComplete());
  // The same name in another class is another fighter.
  auto namesake = std::make_shared<TFighter>(*Pool(0, 0));
  namesake->WeightClass = 3;
  EXPECT_EQ(builder->AddToFight(namesake), TAddToFight::Completed);
}

TEST_F(CardBuilderTest, IsBookedByNameAndClass) {
  builder->AddBout(Pool(0, 0), Pool(0, 1));
  // IsBooked matches a fighter of any bout by name and class, so the namesake in class 1 is not
  // booked.
  EXPECT_TRUE(builder->IsBooked(*Pool(0, 0)));
  EXPECT_TRUE(builder->IsBooked(*Pool(0, 1)));
  EXPECT_FALSE(builder->IsBooked(*Pool(0, 2)));
  TFighter namesake = *Pool(0, 0);
  namesake.WeightClass = 1;
  EXPECT_FALSE(builder->IsBooked(namesake));
}

TEST_F(CardBuilderTest, TournamentSizes) {
  for (int n = 0; n <= 40; ++n) {
    // Clear resets the list on each pass. Only bouts flagged Tournament are counted: 0, or a power
    // of two up to 32, is valid, and the extra non-tournament bout never changes the result.
    builder->Clear(organization);
    for (int i = 0; i < n; ++i)
      builder->AddBout(Pool(0, 0), Pool(0, 1))->Tournament = true;
    builder->AddBout(Pool(0, 0), Pool(0, 1));  // not a tournament bout
    const bool valid = n == 0 || n == 2 || n == 4 || n == 8 || n == 16 || n == 32;
    EXPECT_EQ(builder->ValidTournamentSize(), valid) << n;
  }
}

TEST_F(CardBuilderTest, RandomBoutsAreNotAdded) {
  test::ScriptedRandom dice;
  // Ada, Ada again (redrawn), Cyd; then the referee.
  dice.Then(0, 3).Then(0, 3).Then(2, 3).Then(0, 1);
  {
    TRandomScope scope(dice);
    // Two indices are drawn among the class's 3 fighters, and the second is redrawn while it
    // equals the first. The referee is then drawn from the one listed name.
    PBout bout = builder->MakeBoutInClass(0);
    EXPECT_EQ(bout->Fighter1->Name, "Ada");
    EXPECT_EQ(bout->Fighter2->Name, "Cyd");
    EXPECT_EQ(bout->Reaction, 2);  // gap 105, same class, low ratings
    EXPECT_EQ(bout->Referee->Name, "Anna Kell");
    // Random bouts are returned, not added, and are not placed on the main card.
    EXPECT_FALSE(bout->MainCard);
  }
  EXPECT_EQ(dice.Remaining(), 0u);
  EXPECT_TRUE(builder->Bouts->empty());

  test::ScriptedRandom same;
  same.ThenAlways(0);
  TRandomScope scope(same);
  // With every draw 0, both modes still yield a bout, and neither mode appends it to the list.
  PBout sameClass = builder->MakeRandomBout(true);
  EXPECT_EQ(sameClass->Fighter1->WeightClass, sameClass->Fighter2->WeightClass);
  PBout any = builder->MakeRandomBout(false);
  EXPECT_FALSE(any->Fighter1->Name.empty());
  EXPECT_TRUE(builder->Bouts->empty());
}

TEST_F(CardBuilderTest, FindAnOpponentOfAnyClass) {
  test::ScriptedRandom dice;
  // Class 0 gives Ada herself, class 5 is empty, class 2 gives Dan.
  dice.Then(0, 8).Then(0, 3).Then(5, 8).Then(2, 8).Then(0, 1);
  TRandomScope scope(dice);
  // With any class allowed, a class is drawn out of 8 and then an index within it. An empty class
  // costs only its class draw, and drawing the fighter himself starts again with a new class.
  PFighter opponent = builder->FindOpponent(*Pool(0, 0), false);
  ASSERT_TRUE(opponent);
  EXPECT_EQ(opponent->Name, "Dan");
  EXPECT_EQ(dice.Remaining(), 0u);
}

TEST_F(CardBuilderTest, FindAnOpponentGivesUp) {
  test::ScriptedRandom dice;
  dice.ThenAlways(0);
  TRandomScope scope(dice);
  // Dan is alone in his class: the search in his class ends without an opponent.
  EXPECT_EQ(builder->FindOpponent(*Pool(2, 0), true), nullptr);
  // The same-class search stops after exactly kOpponentDraws draws and returns null.
  EXPECT_EQ(dice.Draws(), TCardBuilder::kOpponentDraws);
  // A class outside 0..7 draws nobody.
  TFighter stray;
  stray.Name = "Stray";
  stray.WeightClass = 9;
  EXPECT_EQ(builder->FindOpponent(stray, true), nullptr);
  // In his class with others: the first that is not him.
  PFighter bw = builder->FindOpponent(*Pool(0, 1), true);
  ASSERT_TRUE(bw);
  // Here every draw of 0 lands on Ada, who is not Bea.
  EXPECT_EQ(bw->Name, "Ada");
}

TEST_F(CardBuilderTest, MoveAndDelete) {
  ThreeBouts();
  const std::string start = "Ada-Bea Cyd-Dan Bea-Cyd ";
  // Moving the first bout up or the last bout down, moving any index outside 0..2, and deleting
  // outside that range all leave the order as it was.
  builder->MoveUp(0);
  builder->MoveDown(2);
  builder->MoveUp(-1);
  builder->MoveDown(-1);
  builder->MoveUp(3);
  builder->DeleteFight(-1);
  builder->DeleteFight(3);
  EXPECT_EQ(Order(), start);
  // MoveUp(2) swaps bouts 2 and 1; MoveDown(0) swaps bouts 0 and 1.
  builder->MoveUp(2);
  EXPECT_EQ(Order(), "Ada-Bea Bea-Cyd Cyd-Dan ");
  builder->MoveDown(0);
  EXPECT_EQ(Order(), "Bea-Cyd Ada-Bea Cyd-Dan ");
  builder->DeleteFight(1);
  EXPECT_EQ(Order(), "Bea-Cyd Cyd-Dan ");
}

TEST_F(CardBuilderTest, OneMainEventAndOneCoMainEvent) {
  ThreeBouts();
  builder->Place(0, TCardPlacement::MainEvent);
  // Only one bout holds the main event: giving it to bout 1 returns bout 0 to the main card.
  builder->Place(1, TCardPlacement::MainEvent);
  EXPECT_TRUE(At(1).MainEvent);
  EXPECT_FALSE(At(0).MainEvent);
  EXPECT_TRUE(At(0).MainCard);
  builder->Place(2, TCardPlacement::CoMainEvent);
  // The co-main event moves the same way, from bout 2 to bout 0, and its new holder loses the main
  // card flag.
  builder->Place(0, TCardPlacement::CoMainEvent);
  EXPECT_TRUE(At(0).CoMainEvent && !At(0).MainCard);
  EXPECT_TRUE(!At(2).CoMainEvent && At(2).MainCard);
  EXPECT_TRUE(At(1).MainEvent);  // the main event is not touched by the co-main event
  // With no bout focused the holder still goes back to the main card.
  builder->Place(-1, TCardPlacement::MainEvent);
  EXPECT_FALSE(At(1).MainEvent);
  EXPECT_TRUE(At(1).MainCard);
}

TEST_F(CardBuilderTest, PlacementsSetTheirFlagAndKeepTheTournament) {
  struct Case {
    TCardPlacement placement;
    bool mainEvent, coMain, mainCard, prelim;
  };
  const Case cases[] = {
      {TCardPlacement::MainEvent, true, false, false, false},
      {TCardPlacement::CoMainEvent, false, true, false, false},
      {TCardPlacement::MainCard, false, false, true, false},
      {TCardPlacement::Prelim, false, false, false, true},
      {TCardPlacement::Tournament, false, false, false, false},
  };
  for (const Case& c : cases) {
    builder->Clear(organization);
    ThreeBouts();
    builder->Place(1, TCardPlacement::Tournament);
    builder->Place(1, TCardPlacement::Prelim);
    // Each placement leaves only its own flag set, and the Tournament placement clears all four.
    // Bout 1 was first made a tournament bout, then a prelim, so each case shows the later
    // placement replacing Prelim while Tournament stays.
    builder->Place(1, c.placement);
    const TBout& b = At(1);
    EXPECT_EQ(b.MainEvent, c.mainEvent);
    EXPECT_EQ(b.CoMainEvent, c.coMain);
    EXPECT_EQ(b.MainCard, c.mainCard);
    EXPECT_EQ(b.PrelimFight, c.prelim);
    EXPECT_TRUE(b.Tournament);  // no placement clears it
    EXPECT_FALSE(At(0).Tournament || At(2).Tournament);
    EXPECT_TRUE(At(0).MainCard && At(2).MainCard);
  }
}

TEST_F(CardBuilderTest, RulesOfOneBout) {
  ThreeBouts();
  // A rounds value of 0 stands for no time limits: one round, with NoTimeLimits set.
  builder->SetRounds(0, 0);  // "No time limits"
  EXPECT_EQ(At(0).RoundsOverride, 1);
  EXPECT_TRUE(At(0).NoTimeLimits);
  builder->SetRounds(0, 3);
  EXPECT_EQ(At(0).GetRounds(), 3);
  EXPECT_TRUE(At(0).NoTimeLimits);  // a rounds item keeps it
  builder->SetRounds(1, 10);
  EXPECT_EQ(At(1).GetRounds(), 10);
  // An untouched bout keeps the organization's 5 rounds.
  EXPECT_EQ(At(2).GetRounds(), 5);
  builder->SetCatchWeight(2);
  EXPECT_TRUE(At(2).CatchWeight);
  EXPECT_FALSE(At(1).CatchWeight);
  // Out-of-range indices are ignored, and SetTitleBout returns an empty message for them.
  builder->SetRounds(-1, 4);
  builder->SetCatchWeight(7);
  EXPECT_EQ(builder->SetTitleBout(-1), "");
  EXPECT_EQ(At(2).GetRounds(), 5);
}

TEST_F(CardBuilderTest, ATitleNeedsOneWeightClass) {
  ThreeBouts();
  // The two fighters' weight classes must match. On failure the returned message names both
  // fighters and the flag stays unset; an empty string means success.
  EXPECT_EQ(builder->SetTitleBout(1), "Cyd and Dan are not in the same weightclass");
  EXPECT_FALSE(At(1).TitleBout);
  EXPECT_EQ(builder->SetTitleBout(0), "");
  EXPECT_TRUE(At(0).TitleBout);
}

TEST_F(CardBuilderTest, ChangeRefereeByName) {
  ThreeBouts();
  TReferee amp;
  amp.Name = "Tom & Jerry";
  amp.Strictness = 9;
  amp.SaveToFolder(utils->RefereesDir);
  // Loads the named referee's file from the referees folder into that bout only.
  builder->ChangeReferee(1, "Tom & Jerry");
  EXPECT_EQ(At(1).Referee->Name, "Tom & Jerry");
  EXPECT_EQ(At(1).Referee->Strictness, 9);
  EXPECT_EQ(At(0).Referee->Name, "Anna Kell");
  // A missing or broken file: the bout keeps its referee.
  EXPECT_THROW(builder->ChangeReferee(1, "Nobody"), EFileError);
  // A file whose second line is not a number fails to load; either failure throws before the
  // bout's referee is replaced.
  WriteLines(utils->RefereesDir + "Broken.txt", {"Broken", "not a number"});
  EXPECT_THROW(builder->ChangeReferee(1, "Broken"), EZvkError);
  EXPECT_EQ(At(1).Referee->Name, "Tom & Jerry");
}

TEST_F(CardBuilderTest, ClearStartsANewCard) {
  ThreeBouts();
  const PFightCard old = builder->GetCard();
  old->Finished = true;
  auto other = std::make_shared<TOrganization>();
  other->Name = "Other";
  // Clear makes a new card and a new bout list, so the old card keeps its bouts and the new one
  // starts unfinished with the given organization.
  builder->Clear(other);
  EXPECT_TRUE(builder->Bouts->empty());
  EXPECT_NE(builder->Card, old);
  EXPECT_FALSE(builder->Card->Finished);
  EXPECT_EQ(builder->Card->Organization, other);
  EXPECT_EQ(builder->Card->Bouts, builder->Bouts);
  EXPECT_EQ(old->Bouts->size(), 3u);  // the played card keeps its bouts
}

// Closing the program asks while the card being built holds bouts it would lose: none to lose
// with no bout, or once every bout was played and the card stored.
TEST_F(CardBuilderTest, CloseQuestionWhileTheCardHoldsWhatClosingLoses) {
  EXPECT_EQ(builder->CloseQuestion(), "");
  // A started but incomplete bout already counts as one to lose.
  EXPECT_EQ(builder->AddToFight(Pool(0, 0)), TAddToFight::Started);  // a half bout counts
  builder->Card->Name = "Night";
  EXPECT_EQ(builder->CloseQuestion(),
            "The card \"Night\" being built holds 1 bout not played and not saved: the card will "
            "be lost. Close anyway?");
  EXPECT_EQ(builder->AddToFight(Pool(2, 0)), TAddToFight::Completed);
  ThreeBouts();
  // Finished alone does not end the warning. ResultsReady switches it to the played-but-unsaved
  // message, and Stored silences it.
  builder->GetCard()->Finished = true;  // under way: its bouts still unplayed
  // 1 bout from AddToFight plus 3 from ThreeBouts.
  EXPECT_NE(builder->CloseQuestion().find("holds 4 bouts"), std::string::npos);
  builder->Card->ResultsReady = true;
  EXPECT_EQ(builder->CloseQuestion(),
            "The card \"Night\" has been played but not saved (Card details, Save Card): its 4 "
            "bouts and results will be lost. Close anyway?");
  builder->Card->Stored = true;
  EXPECT_EQ(builder->CloseQuestion(), "");
  builder->Clear(organization);
  // After Clear the new card holds no bouts, so there is nothing to ask.
  EXPECT_EQ(builder->CloseQuestion(), "");
}

TEST_F(CardBuilderTest, NoFallbackRefereeMakesNoBout) {
  std::filesystem::remove(utils->RefereesDir + "Anna Kell.txt");
  std::filesystem::remove(utils->RefereesDir + "The Referee.txt");
  // Both ways of making a bout load the referee before adding it, so a failed load leaves the list
  // empty.
  EXPECT_THROW(builder->AddBout(Pool(0, 0), Pool(0, 1)), EFileError);
  EXPECT_THROW(builder->StartBout(Pool(0, 0)), EFileError);
  EXPECT_TRUE(builder->Bouts->empty());
}

}  // namespace
}  // namespace zvk
