// A stored card of the shipped world played again headless over a copy of the data root, as the
// simulator would: its organization, fighters and referees from the files, Quick Sim and saved
// histories on, an organization store that writes and rereads the files, and the played card
// stored as an event at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationUtils.h"
#include "EngineFakes.h"
#include "FightCard.h"
#include "FightEngine.h"
#include "FighterListUtils.h"
#include "Paths.h"
#include "RandomSource.h"
#include "SplitStrings.h"
#include "StoredCard.h"
#include "WritableRoot.h"

namespace zvk {
namespace {

// Every organization of the organizations folder, saved and read again as the organization
// explorer does; the stored events reread from the events folder.
class FileStore : public IOrganizationStore {
 public:
  explicit FileStore(const TApplicationUtils& utils) : utils_(utils) { ReloadOrganizations(); }
  void SaveOrganizations() override {
    for (const POrganization& o : Organizations)
      o->Save(utils_.OrganizationsDir, o->Acronym);
  }
  void ReloadOrganizations() override { Organizations = test::LoadOrganizations(utils_); }
  void ReloadStoredEvents() override {
    Events.clear();
    for (const std::string& name : TApplicationUtils::ListTxtNames(utils_.EventsDir)) {
      auto card = std::make_shared<TFightCard>();
      card->LoadFromFile(utils_.EventsDir + name);
      Events.push_back(card);
    }
  }
  POrganization FindOrganization(const std::string& name) override {
    return test::FindByName(Organizations, name);
  }
  std::vector<POrganization> Organizations;
  std::vector<PFightCard> Events;

 private:
  const TApplicationUtils& utils_;
};

TEST(StoredCard, AShippedCardPlaysToItsEndAndIsWrittenBack) {
  test::WritableRoot root;
  std::filesystem::copy(
      ZVK_DATA_ROOT, root.dir.Folder(),
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  auto utils = std::make_shared<TApplicationUtils>(root.program);
  utils->SaveRecords = true;
  utils->ShowRecordsOnPBP = true;
  FileStore store(*utils);
  TFighterListUtils pools(*utils, nullptr);

  // The stored card, its bouts rebuilt from its lines as a new card of the same organization.
  const std::string storedFile = "KCS 24 - Proving Grounds Kestrel Combat Series.txt";
  TFightCard storedCard;
  storedCard.LoadFromFile(utils->EventsDir + storedFile);
  const POrganization org = store.FindOrganization(storedCard.Organization->Name);
  ASSERT_NE(org, nullptr);
  const PFightCard card =
      test::ReplayOfStoredCard(*utils, pools, storedFile, org, "KCS 25 - Played Again");
  const int boutCount = card->BoutCount();
  ASSERT_GT(boutCount, 0);
  // The first bout is for the vacant title of its class; the records start empty, so the first
  // bout sets them.
  TBout& title = *card->Bouts->at(0);
  title.TitleBout = true;
  const int titleClass = title.Fighter1->WeightClass;
  org->Champions.at(static_cast<size_t>(titleClass)).clear();
  org->Records.assign(rsRecordCount, TOrganizationRecord());
  const double hypeBefore = org->RegionHype[card->Region];
  const int historyBefore = title.Fighter1->History.Count();

  test::RecordingView view;
  test::ManualClock clock;
  TFightEngine engine(utils, view, clock, nullptr, &store);
  engine.Organization = org;
  engine.cbQUickSimClick(true);
  TSeededRandom dice(20261212);
  TRandomScope scope(dice);
  engine.btPlayCardClick(card);
  engine.btPlayClick();
  for (int ticks = 0; clock.Enabled() && ticks < 1000000; ++ticks)
    engine.Timer1Timer();

  ASSERT_FALSE(engine.CardMode);
  ASSERT_TRUE(card->ResultsReady);
  EXPECT_EQ(view.CardsFinished, 1);
  EXPECT_EQ(static_cast<int>(engine.PlayedBouts.size()), boutCount);
  for (const PBout& b : *card->Bouts)
    EXPECT_NE(b->ResultText, "N/A");
  // The window stores the played card as an event.
  card->SaveToFolder(utils->EventsDir);

  // What the files say now: read afresh.
  TOrganization after;
  after.Load(utils->OrganizationsDir, org->Acronym);
  EXPECT_NEAR(after.RegionHype[card->Region], hypeBefore + card->HypeChanges[card->Region], 0.01);
  const std::string champion = after.Champions.at(static_cast<size_t>(titleClass));
  EXPECT_EQ(champion, title.WinnerFighter()->Name);
  const TOrganizationRecord& best = after.Records.at(rsBestFight);
  EXPECT_GE(best.Value, 0);
  EXPECT_EQ(best.Event, "KCS 25 - Played Again");
  EXPECT_EQ(best.Venue, card->Venue);
  EXPECT_NE(best.Holder, "Unknown");
  // The engine and the card hold the reloaded organization, the one the files were read into.
  EXPECT_EQ(engine.Organization, card->Organization);
  EXPECT_NE(engine.Organization, org);

  TFightCard stored;
  stored.LoadFromFile(utils->EventsDir + "KCS 25 - Played Again Kestrel Combat Series.txt");
  ASSERT_EQ(static_cast<int>(stored.BoutLines.size()), boutCount);
  for (int i = 0; i < boutCount; ++i)
    EXPECT_EQ(stored.BoutLines[static_cast<size_t>(i)],
              card->Bouts->at(static_cast<size_t>(i))->ToLine());

  // Every history read back holds the fight it was given.
  TFighter reread;
  reread.Name = title.Fighter1->Name;
  reread.LoadHistory(utils->RecordsDir);
  ASSERT_EQ(reread.History.Count(), historyBefore + 1);
  EXPECT_EQ(reread.History.Fights.back().Event, "KCS 25 - Played Again");
  EXPECT_EQ(reread.History.Fights.back().Opponent, title.Fighter2->Name);
}

}  // namespace
}  // namespace zvk
