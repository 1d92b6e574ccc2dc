// Event card play: starting a card, each next bout, the card's end in its order, tournaments,
// fighters who carry their condition, and the repeat buttons with their replays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ApplicationUtils.h"
#include "EngineFakes.h"
#include "EngineHarness.h"
#include "FightCard.h"
#include "FighterListUtils.h"
#include "FighterSave.h"
#include "Paths.h"
#include "RandomSource.h"
#include "RecordHistory.h"
#include "Referee.h"
#include "WritableRoot.h"

namespace zvk {
namespace {

using test::MakeEngineFighter;

// The view and the store write what they are asked into one list, so the order across both is
// seen; the store's reload makes new organization objects, as reading the files again does.
struct Journal {
  std::vector<std::string> Events;
};

class JournalView : public test::RecordingView {
 public:
  explicit JournalView(Journal& j) : j_(j) {}
  int ShowMessage(const std::string& caption, const std::string& text, int kind,
                  bool yesNo) override {
    j_.Events.push_back("message " + caption);
    return RecordingView::ShowMessage(caption, text, kind, yesNo);
  }
  void CardFinished() override {
    j_.Events.push_back("card details");
    RecordingView::CardFinished();
  }

 private:
  Journal& j_;
};

class JournalStore : public IOrganizationStore {
 public:
  JournalStore(Journal& j, POrganization org) : j_(j), Loaded(std::move(org)) {}
  void SaveOrganizations() override {
    j_.Events.push_back("save organizations");
    SavedHype = Loaded->RegionHype;
  }
  void ReloadOrganizations() override {
    j_.Events.push_back("reload organizations");
    Loaded = std::make_shared<TOrganization>(*Loaded);
  }
  void ReloadStoredEvents() override { j_.Events.push_back("reload events"); }
  POrganization FindOrganization(const std::string& name) override {
    return name == Loaded->Name ? Loaded : nullptr;
  }
  TRegionValues SavedHype{};

 private:
  Journal& j_;

 public:
  POrganization Loaded;
};

struct CardTest : ::testing::Test {
  CardTest()
      : Utils(std::make_shared<TApplicationUtils>(test::EngineRootProgramFolder())),
        Org(std::make_shared<TOrganization>()),
        View(J),
        Store(J, Org),
        Engine(Utils, View, Clock, &Log, &Store),
        Dice(20261212),
        Scope(Dice) {
    Utils->EnableMoral = false;
    Org->Name = "Test League";
    Org->Acronym = "TL";
    Org->Champions = TOrganization::NewChampionsList();
    Org->RegionHype[1] = 40;
    Engine.Organization = Org;
  }

  PBout Bout(PFighter a, PFighter b, bool tournament = false) {
    auto bout = std::make_shared<TBout>();
    bout->Fighter1 = std::move(a);
    bout->Fighter2 = std::move(b);
    bout->Referee->Name = "Ray Ref";
    bout->Tournament = tournament;
    bout->MainCard = true;
    return bout;
  }
  PFightCard Card(std::vector<PBout> bouts) {
    auto card = std::make_shared<TFightCard>();
    card->Name = "Card Night";
    card->Venue = "Hall";
    card->Region = 1;
    card->Organization = Org;
    card->Bouts = std::make_shared<TBoutList>(std::move(bouts));
    return card;
  }
  PFighter F(const std::string& name) { return MakeEngineFighter(name, name); }

  // Plays the prepared bout to its end, Play at each round.
  void PlayBout() {
    for (int plays = 0; !Engine.State.FightFinished && plays < 50; ++plays) {
      Engine.btPlayClick();
      for (int ticks = 0; Clock.Enabled() && ticks < 10000; ++ticks)
        Engine.Timer1Timer();
    }
  }

  // Plays the prepared bout, then presses "Next fight", until the card is over; with Quick Sim
  // the card runs by itself. Returns the number of Play presses.
  int PlayCard() {
    int plays = 0;
    int ticks = 0;
    while (Engine.CardMode && plays < 200) {
      // Play as a user presses it: not while the clock already runs (Quick Sim starts a card's
      // first bout by itself).
      if (!Clock.Enabled()) {
        Engine.btPlayClick();
        ++plays;
      }
      while (Clock.Enabled() && ticks < 200000) {
        Engine.Timer1Timer();
        ++ticks;
      }
      if (Engine.CardMode && Engine.State.FightFinished) Engine.btNextFightCardClick();
    }
    return plays;
  }

  Journal J;
  std::shared_ptr<TApplicationUtils> Utils;
  POrganization Org;
  JournalView View;
  test::ManualClock Clock;
  TTraceLog Log;
  JournalStore Store;
  TFightEngine Engine;
  TSeededRandom Dice;
  TRandomScope Scope;
};

TEST_F(CardTest, ThreeBoutsBoutByBoutToTheCardsEndInItsOrder) {
  auto card = Card({Bout(F("A1"), F("A2")), Bout(F("B1"), F("B2")), Bout(F("C1"), F("C2"))});
  Engine.btPlayCardClick(card);
  EXPECT_TRUE(Engine.CardMode);
  EXPECT_EQ(Engine.CurrentCard, card);
  EXPECT_EQ(Engine.CurrentBout, card->Bouts->at(0));
  EXPECT_EQ(Engine.Fighters[0]->Name, "A1");
  EXPECT_EQ(View.ArenaShown, 1);
  EXPECT_TRUE(card->Finished);

  EXPECT_EQ(PlayCard(), 9);  // Play at the start of each of the three rounds of three bouts
  EXPECT_FALSE(Engine.CardMode);
  EXPECT_TRUE(card->ResultsReady);
  EXPECT_EQ(J.Events, (std::vector<std::string>{"message Finish card?", "message Card played",
                                                "save organizations", "reload organizations",
                                                "reload events", "card details"}));
  for (const PBout& b : *card->Bouts) {
    EXPECT_NE(b->ResultText, "N/A");
    EXPECT_EQ(b->EventName, "Card Night");
  }
  EXPECT_EQ(Engine.PlayedBouts.size(), 3u);
  // The card's hype is in the organization before it is saved, and every holder of the
  // organization has the reloaded object.
  EXPECT_DOUBLE_EQ(Store.SavedHype[1], 40 + card->HypeChanges[1]);
  EXPECT_EQ(Engine.Organization, Store.Loaded);
  EXPECT_EQ(card->Organization, Store.Loaded);
  for (const PBout& b : *card->Bouts)
    EXPECT_EQ(b->Organization, Store.Loaded);
  EXPECT_NE(Store.Loaded, Org);
}

TEST_F(CardTest, WithQuickSimTheCardRunsFromItsFirstBoutWithoutAPlay) {
  Engine.cbQUickSimClick(true);
  auto card = Card({Bout(F("A1"), F("A2")), Bout(F("B1"), F("B2")), Bout(F("C1"), F("C2"))});
  Engine.btPlayCardClick(card);
  EXPECT_TRUE(Clock.Enabled());
  EXPECT_EQ(PlayCard(), 0);
  EXPECT_TRUE(card->ResultsReady);
  EXPECT_EQ(View.CardsFinished, 1);
  EXPECT_EQ(View.IsEnabled(TEngineControl::btNextFightCard), 0);
}

// "Bout n of N" and "Next fight": the button stands for a bout still to be fought, the card's
// last bout ends the card at once, and "Stop after this bout" holds a Quick Sim card.
TEST_F(CardTest, ProgressNextFightAndStoppingBetweenBouts) {
  using TKind = TFightEngine::TSeriesKind;
  auto card = Card({Bout(F("A1"), F("A2")), Bout(F("B1"), F("B2")), Bout(F("C1"), F("C2"))});
  EXPECT_EQ(Engine.SeriesProgress().Kind, TKind::None);
  Engine.btPlayCardClick(card);
  for (int bout = 1; bout <= 3; ++bout) {
    SCOPED_TRACE(bout);
    TFightEngine::TSeriesProgress p = Engine.SeriesProgress();
    EXPECT_EQ(p.Kind, TKind::Card);
    EXPECT_EQ(p.Current, bout);
    EXPECT_EQ(p.Done, bout - 1);
    EXPECT_EQ(p.Total, 3);
    EXPECT_EQ(View.IsEnabled(TEngineControl::btNextFightCard), 0);
    PlayBout();
    if (bout < 3) {
      EXPECT_EQ(Engine.SeriesProgress().Done, bout);
      EXPECT_EQ(View.IsEnabled(TEngineControl::btNextFightCard), 1);
      EXPECT_EQ(View.CardsFinished, 0);
      Engine.btNextFightCardClick();
    }
  }
  EXPECT_FALSE(Engine.CardMode);
  EXPECT_EQ(View.CardsFinished, 1);
  EXPECT_EQ(View.IsEnabled(TEngineControl::btNextFightCard), 0);
  EXPECT_EQ(Engine.SeriesProgress().Kind, TKind::None);

  // Quick Sim: stopped during its first bout, the card waits for "Next fight", then goes on.
  Engine.cbQUickSimClick(true);
  auto quick = Card({Bout(F("D1"), F("D2")), Bout(F("E1"), F("E2"))});
  Engine.btPlayCardClick(quick);
  Engine.StopAfterThisBout();
  EXPECT_TRUE(Engine.SeriesProgress().Stopping);
  for (int ticks = 0; Clock.Enabled() && ticks < 20000; ++ticks)
    Engine.Timer1Timer();
  EXPECT_TRUE(Engine.CardMode);
  EXPECT_EQ(Engine.CurrentBout, quick->Bouts->at(0));
  EXPECT_EQ(View.IsEnabled(TEngineControl::btNextFightCard), 1);
  EXPECT_FALSE(Engine.SeriesProgress().Stopping);
  Engine.btNextFightCardClick();
  EXPECT_EQ(PlayCard(), 1);
  EXPECT_TRUE(quick->ResultsReady);
}

TEST_F(CardTest, StartChecks) {
  auto noVenue = Card({Bout(F("A1"), F("A2"))});
  noVenue->Venue.clear();
  Engine.btPlayCardClick(noVenue);
  EXPECT_FALSE(Engine.CardMode);
  EXPECT_EQ(J.Events, (std::vector<std::string>{"message Cannot finish the card"}));

  J.Events.clear();
  View.Answer = mrNo;
  Engine.btPlayCardClick(Card({Bout(F("A1"), F("A2"))}));
  EXPECT_FALSE(Engine.CardMode);
  EXPECT_EQ(J.Events, (std::vector<std::string>{"message Finish card?"}));

  // Three tournament bouts (not a valid size): no question.
  J.Events.clear();
  auto three = Card(
      {Bout(F("A1"), F("A2"), true), Bout(F("B1"), F("B2"), true), Bout(F("C1"), F("C2"), true)});
  Engine.btPlayCardClick(three);
  EXPECT_TRUE(Engine.CardMode);
  EXPECT_TRUE(J.Events.empty());
}

TEST_F(CardTest, ACardWithItsResultsReadyOnlyShowsItsDetails) {
  auto card = Card({Bout(F("A1"), F("A2"))});
  card->Finished = card->ResultsReady = true;
  Org->RegionHype[1] = 40;
  Engine.btPlayCardClick(card);
  EXPECT_FALSE(Engine.CardMode);
  EXPECT_EQ(J.Events, (std::vector<std::string>{"card details"}));
  EXPECT_DOUBLE_EQ(Org->RegionHype[1], 40);
}

TEST_F(CardTest, FightersWhoDoNotFullyRecoverCarryTheirCondition) {
  // Xena fights the first and the last bout; she is wounded as a fight might leave her.
  auto x = F("Xena");
  auto card = Card({Bout(x, F("Yul")), Bout(F("Vic"), x)});
  card->DontFullyRecover = true;
  Engine.btPlayCardClick(card);
  PlayBout();
  x->CutLevel = 4;
  x->Stamina = 3;
  x->Health = 10;
  // Her attributes as her first bout left them (its confidence effect included).
  const double conditioning = x->EffectiveConditioning();
  const double toughness = x->EffectiveToughness();
  Engine.btNextFightCardClick();
  EXPECT_EQ(Engine.Fighters[1], x);
  EXPECT_EQ(x->CutLevel, 2);                          // less two, not back to 0
  EXPECT_DOUBLE_EQ(x->Stamina, conditioning * 5);     // Conditioning x 5, assigned
  EXPECT_DOUBLE_EQ(x->Health, 10 + toughness * 2.5);  // Toughness x 2.5 added
  EXPECT_EQ(Engine.Fighters[0]->CutLevel, 0);

  auto y = F("Yara");
  auto fresh = Card({Bout(y, F("Uma")), Bout(F("Tom"), y)});
  Engine.btPlayCardClick(fresh);
  PlayBout();
  y->CutLevel = 4;
  Engine.btNextFightCardClick();
  EXPECT_EQ(y->CutLevel, 0);
  EXPECT_DOUBLE_EQ(y->Stamina, 50);
}

TEST_F(CardTest, ATournamentOfFourBoutsPlaysToItsWinner) {
  Engine.cbQUickSimClick(true);
  std::vector<PBout> bouts;
  for (int i = 0; i < 4; ++i)
    bouts.push_back(Bout(F("T" + std::to_string(2 * i)), F("T" + std::to_string(2 * i + 1)), true));
  auto card = Card(bouts);
  card->Tournament = true;
  Engine.btPlayCardClick(card);
  PlayCard();
  EXPECT_TRUE(card->ResultsReady);
  ASSERT_EQ(card->Bouts->size(), 7u);  // four, then two semi-finals and the final
  for (const PBout& b : *card->Bouts)
    EXPECT_NE(b->ResultText, "N/A");
  const PFighter winner = card->TournamentWinner();
  EXPECT_FALSE(winner->Name.empty());
  EXPECT_EQ(winner, card->Bouts->back()->WinnerFighter());
  // No referee file in this root: the new bouts are refereed by "The Referee".
  EXPECT_EQ(card->Bouts->back()->Referee->Name, "The Referee");
}

// A tournament's next bouts take the organization's referee as an ordinary bout does: an accented
// referee whose file an older version saved under its Windows-1252 name referees them.
TEST_F(CardTest, ATournamentsNextBoutsFindAnAccentedRefereeByHisOlderFileName) {
  test::WritableRoot root;
  Utils->RefereesDir = root.Path("Referees/");
  ForceDirectories(Utils->RefereesDir);
  const std::string name = "Jos\xE9 Ram\xEDrez";
  TReferee referee;
  referee.Name = name;
  referee.Strictness = 9;
  referee.SaveToFolder(Utils->RefereesDir);
  // The file under the name's own bytes, as older versions wrote it.
  std::filesystem::rename(Utils->RefereesDir + FileNameOf(name) + ".txt",
                          Utils->RefereesDir + name + ".txt");
  Org->Referees = {name};
  Engine.cbQUickSimClick(true);
  std::vector<PBout> bouts;
  for (int i = 0; i < 2; ++i)
    bouts.push_back(Bout(F("T" + std::to_string(2 * i)), F("T" + std::to_string(2 * i + 1)), true));
  auto card = Card(bouts);
  card->Tournament = true;
  Engine.btPlayCardClick(card);
  PlayCard();
  ASSERT_EQ(card->Bouts->size(), 3u);
  EXPECT_EQ(card->Bouts->back()->Referee->Name, name);
  EXPECT_EQ(card->Bouts->back()->Referee->Strictness, 9);
}

// Replays reload the fighters from their files: a card whose bout is replayed a hundred times
// keeps every result apart, goes on only when the replays are over, and the histories read back
// from the files hold every fight.
TEST_F(CardTest, HundredReplaysOnACardWithSavedHistories) {
  test::WritableRoot root;
  Utils->RecordsDir = root.Path("Records/");
  Utils->SaveRecords = true;
  const std::string fighters = root.Path("Fighters/");
  ForceDirectories(fighters);
  std::vector<PFighter> cast;
  for (const char* name : {"Rae One", "Sol Two", "Ty Three", "Uli Four"}) {
    auto f = F(name);
    f->SaveToFolder(fighters);
    auto loaded = std::make_shared<TFighter>();
    loaded->LoadFromFile(fighters + name + ".txt", Utils->RecordsDir);
    cast.push_back(loaded);
  }
  auto card = Card({Bout(cast[0], cast[1]), Bout(cast[2], cast[3])});
  Engine.btPlayCardClick(card);
  Engine.TeEffectButton1Click();
  EXPECT_EQ(Engine.RepeatCount, 100);
  Engine.cbQUickSimClick(true);
  PlayCard();

  EXPECT_TRUE(card->ResultsReady);
  EXPECT_EQ(Engine.RepeatCount, 0);
  // Their end is said once, before the card goes on.
  EXPECT_EQ(std::count(J.Events.begin(), J.Events.end(), "message Repeat x100"), 1);
  ASSERT_EQ(Engine.PlayedBouts.size(), 102u);
  std::set<const TBout*> distinct;
  for (const PBout& b : Engine.PlayedBouts) {
    distinct.insert(b.get());
    EXPECT_NE(b->ResultText, "N/A");
  }
  EXPECT_EQ(distinct.size(), 102u);
  // The card's own first bout keeps the first result.
  EXPECT_EQ(card->Bouts->at(0), Engine.PlayedBouts[0]);

  const auto history = [&](const std::string& name) {
    TRecordHistory h;
    h.LoadFromFile(Utils->RecordsDir + name + ".txt");
    return h;
  };
  EXPECT_EQ(history("Rae One").Count(), 101);
  EXPECT_EQ(history("Sol Two").Count(), 101);
  EXPECT_EQ(history("Ty Three").Count(), 1);
  const TRecordHistory rae = history("Rae One");
  for (int i = 0; i < 101; ++i) {
    const TBout& b = *Engine.PlayedBouts[static_cast<size_t>(i)];
    EXPECT_EQ(rae.Fights[static_cast<size_t>(i)].Result, b.Winner == 0   ? 1
                                                         : b.Winner == 1 ? 0
                                                                         : -1)
        << i;
  }
}

// A data root under a folder with an accent, fighters with accents saved as the fighter editor
// saves them (UTF-8 file names), taken from the pools onto a card: they fight, and each result
// goes into the history file the editor wrote.
TEST_F(CardTest, AccentedFightersUnderAnAccentedRootFightOnACard) {
  test::WritableRoot root("M\xC3\xBCller");
  Utils->FightersDir = root.Path("Fighters/");
  Utils->RecordsDir = root.Path("Records/");
  Utils->SaveRecords = true;
  const std::string names[2] = {"Jos\xE9 Ald\xE3o", "Bj\xF8rn S\xF8ndergaard"};
  for (const std::string& name : names) {
    PFighter f = F(name);
    f->WeightClass = 2;
    SaveFighterFiles(*f, {Utils->FightersDir + "LW/", Utils->RecordsDir, root.Path("Teams/"), {}});
  }
  ASSERT_TRUE(FileExists(root.Path("Records/Jos\xC3\xA9 Ald\xC3\xA3o.txt")));
  TFighterListUtils pools(*Utils, nullptr);
  const PFighter jose = pools.FindFighter(names[0], 2);
  const PFighter bjorn = pools.FindFighter(names[1], 2);
  ASSERT_NE(jose, nullptr);
  ASSERT_NE(bjorn, nullptr);
  auto card = Card({Bout(jose, bjorn)});
  Engine.btPlayCardClick(card);
  Engine.cbQUickSimClick(true);
  PlayCard();
  EXPECT_TRUE(card->ResultsReady);
  for (const char* file : {"Jos\xC3\xA9 Ald\xC3\xA3o.txt", "Bj\xC3\xB8rn S\xC3\xB8ndergaard.txt"}) {
    TRecordHistory history;
    history.LoadFromFile(root.Path(std::string("Records/") + file));
    EXPECT_EQ(history.Count(), 1) << file;
  }
  EXPECT_EQ(ListFolder(Utils->RecordsDir, "txt").size(), 2u);
}

// "Repeat x100" after a finished fight: the replays start at once, count as "n of 100", and
// "Stop after this bout" makes the replay under way the last.
TEST_F(CardTest, RepeatAfterAFinishedFightStartsTheReplaysAtOnceAndStops) {
  using TKind = TFightEngine::TSeriesKind;
  test::WritableRoot root;
  Utils->RecordsDir = root.Path("Records/");
  const std::string fighters = root.Path("Fighters/");
  ForceDirectories(fighters);
  std::vector<PFighter> cast;
  for (const char* name : {"Rae One", "Sol Two"}) {
    F(name)->SaveToFolder(fighters);
    auto loaded = std::make_shared<TFighter>();
    loaded->LoadFromFile(fighters + name + ".txt", Utils->RecordsDir);
    cast.push_back(loaded);
  }
  Engine.CurrentBout = Bout(cast[0], cast[1]);
  Engine.Fighters = {cast[0], cast[1]};
  Engine.PrepareFight();
  Engine.cbQUickSimClick(true);
  PlayBout();
  ASSERT_TRUE(Engine.State.FightFinished);

  Engine.TeEffectButton1Click();
  EXPECT_TRUE(Clock.Enabled());
  EXPECT_FALSE(Engine.State.FightFinished);
  EXPECT_EQ(Engine.RepeatCount, 99);
  TFightEngine::TSeriesProgress p = Engine.SeriesProgress();
  EXPECT_EQ(p.Kind, TKind::Replays);
  EXPECT_EQ(p.Current, 1);
  EXPECT_EQ(p.Done, 0);
  EXPECT_EQ(p.Total, 100);
  for (int ticks = 0; Engine.RepeatCount == 99 && ticks < 20000; ++ticks)
    Engine.Timer1Timer();
  EXPECT_EQ(Engine.SeriesProgress().Current, 2);

  Engine.StopAfterThisBout();
  for (int ticks = 0; Clock.Enabled() && ticks < 20000; ++ticks)
    Engine.Timer1Timer();
  EXPECT_EQ(Engine.PlayedBouts.size(), 3u);  // the fight and two replays
  EXPECT_EQ(Engine.RepeatCount, 0);
  EXPECT_EQ(Engine.SeriesProgress().Kind, TKind::None);
  EXPECT_EQ(J.Events.back(), "message Repeat x100");  // stopped after replay 2 of 100

  // Before a fight "Repeat x100" waits for its end, and a stop asked meanwhile leaves none.
  Engine.btRepeatFightClick();
  Engine.TeEffectButton1Click();
  EXPECT_FALSE(Clock.Enabled());
  EXPECT_EQ(Engine.SeriesProgress().Current, 0);
  Engine.StopAfterThisBout();
  PlayBout();
  EXPECT_FALSE(Clock.Enabled());
  EXPECT_EQ(Engine.PlayedBouts.size(), 4u);
  EXPECT_EQ(Engine.RepeatCount, 0);
  EXPECT_EQ(Engine.SeriesProgress().Kind, TKind::None);
}

// "Repeat x100" with no fight of fighters loaded from files: a message says so, no replay is
// armed and the slots keep what they held.
TEST_F(CardTest, RepeatX100WithoutAFightSaysSoAndArmsNothing) {
  const auto slots = Engine.Fighters;
  J.Events.clear();
  EXPECT_FALSE(Engine.TeEffectButton1Click());
  EXPECT_EQ(J.Events, std::vector<std::string>{"message Repeat x100"});
  EXPECT_EQ(Engine.RepeatCount, 0);
  EXPECT_EQ(Engine.SeriesProgress().Kind, TFightEngine::TSeriesKind::None);
  EXPECT_EQ(Engine.Fighters, slots);
  EXPECT_FALSE(Clock.Enabled());
}

// The replays belong to the fight they were started for: a new fight set up while they run (the
// clock stopped mid-replay, then a single fight accepted, or a card started) ends them, and the
// new fight is fought once.
TEST_F(CardTest, TheReplaysBelongToTheFightTheyWereStartedFor) {
  test::WritableRoot root;
  Utils->RecordsDir = root.Path("Records/");
  const std::string fighters = root.Path("Fighters/");
  ForceDirectories(fighters);
  std::vector<PFighter> cast;
  for (const char* name : {"Rae One", "Sol Two", "Ty Three", "Uli Four"}) {
    F(name)->SaveToFolder(fighters);
    auto loaded = std::make_shared<TFighter>();
    loaded->LoadFromFile(fighters + name + ".txt", Utils->RecordsDir);
    cast.push_back(loaded);
  }
  const std::function<void()> newFights[] = {
      [&] { Engine.PrepareFight(Bout(cast[2], cast[3])); },
      [&] { Engine.btPlayCardClick(Card({Bout(cast[2], cast[3])})); },
  };
  for (const auto& newFight : newFights) {
    Engine.PrepareFight(Bout(cast[0], cast[1]));
    PlayBout();
    ASSERT_TRUE(Engine.TeEffectButton1Click());
    for (int ticks = 0; ticks < 5 && Clock.Enabled(); ++ticks)
      Engine.Timer1Timer();
    ASSERT_EQ(Engine.SeriesProgress().Current, 1);
    Clock.Stop();  // the user stops the replay under way
    newFight();
    EXPECT_EQ(Engine.RepeatCount, 0);
    EXPECT_EQ(Engine.SeriesProgress().Kind,
              Engine.CardMode ? TFightEngine::TSeriesKind::Card : TFightEngine::TSeriesKind::None);
    const size_t played = Engine.PlayedBouts.size();
    J.Events.clear();
    PlayBout();
    EXPECT_EQ(Engine.PlayedBouts.size(), played + 1);
    EXPECT_EQ(Engine.PlayedBouts.back()->Fighter1->Name, "Ty Three");
    EXPECT_FALSE(Clock.Enabled());
    EXPECT_EQ(std::count(J.Events.begin(), J.Events.end(), "message Repeat x100"), 0);
    Engine.ClearCard();
  }
}

TEST_F(CardTest, ARefusedRepeatClearsTheReplays) {
  auto card = Card({Bout(F("A1"), F("A2")), Bout(F("B1"), F("B2"))});
  Engine.btPlayCardClick(card);
  Engine.RepeatCount = 5;
  PlayBout();
  EXPECT_EQ(Engine.RepeatCount, 0);
  EXPECT_EQ(Engine.PlayedBouts.size(), 1u);
  EXPECT_FALSE(Clock.Enabled());
  EXPECT_NE(std::find(J.Events.begin(), J.Events.end(), "message Fight cannot begin"),
            J.Events.end());
  EXPECT_EQ(View.IsEnabled(TEngineControl::btNextFightCard), 1);
}

TEST(ReactionOf, Table) {
  struct Case {
    double r1, r2;
    int w1, w2;
    int reaction;
  };
  const Case cases[] = {
      {310, 305, 2, 2, 6}, {290, 285, 2, 2, 5}, {260, 255, 2, 2, 4}, {200, 190, 2, 2, 3},
      {330, 280, 2, 2, 5}, {260, 230, 2, 2, 3}, {400, 300, 2, 2, 3}, {200, 100, 2, 2, 2},
      {200, 100, 2, 3, 1}, {200, 100, 2, 5, 0}, {3000, 10, 2, 2, 3},
  };
  for (const Case& c : cases) {
    auto a = MakeEngineFighter("a", "a", 0);
    auto b = MakeEngineFighter("b", "b", 0);
    a->Strength = c.r1;
    b->Strength = c.r2;
    a->WeightClass = c.w1;
    b->WeightClass = c.w2;
    EXPECT_EQ(TFightEngine::ReactionOf(*a, *b), c.reaction) << c.r1 << " " << c.r2;
  }
}

}  // namespace
}  // namespace zvk
