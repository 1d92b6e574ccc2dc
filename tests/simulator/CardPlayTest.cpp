// Card play in the window over a copy of the shipped data root: a card of three bouts built
// through the fighter explorer, played with the clock ticked by hand, and what its end writes
// back (the organization's hype and records, the stored events, the fighters' histories).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "ConfigurationPage.h"
#include "FightCard.h"
#include "FightEngine.h"
#include "FighterExplorer.h"
#include "FighterListUtils.h"
#include "FighterPanel.h"
#include "FightersExplorerPage.h"
#include "FollowingText.h"
#include "MatchMakerModel.h"
#include "OrganizationEditing.h"
#include "OrganizationExplorer.h"
#include "Paths.h"
#include "RandomSource.h"
#include "RecordHistory.h"
#include "SimulatorHarness.h"
#include "SingleFight.h"
#include "Text1252.h"
#include "TextFile.h"

namespace zvk {
namespace {

using simulator::TForm1;
using test::RunTicks;
using test::SimulatorWindow;

// Plays the prepared bout to its end as a user does with Quick Sim off: Play once per round.
void PlayBout(TForm1& form) {
  for (int round = 0; round < 20 && !form.Engine->State.FightFinished; ++round) {
    form.ArenaPage->btPlay->click();
    RunTicks(form, 20000);
  }
}

// Three bouts of pool fighters, six fighters apart, on the card being built.
PFightCard BuildCardOfThreeBouts(TForm1& form) {
  std::vector<std::string> booked;
  const auto isBooked = [&](const PFighter& f) {
    return std::find(booked.begin(), booked.end(), f->Name) != booked.end();
  };
  int draws = 0;
  while (form.FighterExplorer->Bouts->size() < 3 && ++draws < 1000) {
    const TFighterPair pair = form.FighterLists->RandomPairSameClass();
    if (pair.first->Name == pair.second->Name || isBooked(pair.first) || isBooked(pair.second))
      continue;
    booked.push_back(pair.first->Name);
    booked.push_back(pair.second->Name);
    auto bout = std::make_shared<TBout>();
    bout->Fighter1 = pair.first;
    bout->Fighter2 = pair.second;
    bout->Organization = form.Organization();
    bout->MainCard = true;
    form.FighterExplorer->Bouts->push_back(bout);
  }
  PFightCard card = form.FighterExplorer->Card;
  card->Name = "MFL 49 - Crossing";
  card->Venue = "Coralbay Entertainment Centre";
  card->Region = 1;
  card->Capacity = 12000;
  card->Organization = form.Organization();
  return card;
}

std::string ReadWhole(const std::string& path) {
  std::string text;
  for (const std::string& line : ReadLines(path))
    text += line + "\n";
  return text;
}

TEST(CardPlay, ACardOfThreeBoutsPlaysBoutByBoutAndItsEndIsWrittenBack) {
  SimulatorWindow w;
  TForm1& f = w.form();
  f.Configuration->cbSaveRecords->setChecked(true);
  f.Configuration->cbQUickSim->setChecked(false);
  const PFightCard card = BuildCardOfThreeBouts(f);
  ASSERT_EQ(f.FighterExplorer->Bouts->size(), 3u);
  const std::vector<PBout> bouts = *f.FighterExplorer->Bouts;
  const POrganization before = f.Organization();
  const TRegionValues hypeBefore = before->RegionHype;
  const size_t eventsBefore = f.OrganizationExplorer->Events.size();
  EXPECT_FALSE(f.ArenaPage->btNextFightCard->isEnabled());

  f.pcMain->setCurrentWidget(f.tsFightersExplorer);
  // "Play the card" stands on the card page.
  EXPECT_TRUE(f.tsFightersExplorer->isAncestorOf(f.FightersPage->btPlayCard));
  f.FightersPage->btPlayCard->click();
  EXPECT_EQ(w.Messages.Count("Finish card?"), 1);
  EXPECT_TRUE(f.Engine->CardMode);
  EXPECT_TRUE(card->Finished);
  EXPECT_EQ(f.pcMain->currentWidget(), f.tsArena);

  for (size_t i = 0; i < bouts.size(); ++i) {
    SCOPED_TRACE(i);
    // The prepared bout is shown in the arena at once.
    EXPECT_EQ(f.Engine->CurrentBout, bouts[i]);
    EXPECT_EQ(FromQString(f.ArenaPage->Panels[0].lbName->text()), bouts[i]->Fighter1->Name);
    EXPECT_EQ(FromQString(f.ArenaPage->Panels[1].lbName->text()), bouts[i]->Fighter2->Name);
    EXPECT_FALSE(f.ArenaPage->btNextFightCard->isEnabled());
    EXPECT_EQ(bouts[i]->EventName, card->Name);
    EXPECT_EQ(f.ArenaPage->lbSeries->text(), QString("Card: bout %1 of 3").arg(i + 1));
    EXPECT_EQ(f.ArenaPage->pbSeries->value(), static_cast<int>(i));
    EXPECT_FALSE(f.ArenaPage->pnSeries->isHidden());
    if (i == 2) {
      // A stored event written meanwhile (by the editor, say) is read at the card's end.
      std::filesystem::copy_file(
          f.AppUtils->EventsDir + "MFL 48 - Embers Meridian Fighting League.txt",
          f.AppUtils->EventsDir + "MFL 47 - Copy Meridian Fighting League.txt");
    }
    PlayBout(f);
    EXPECT_NE(bouts[i]->ResultText, "N/A");
    if (i == 2) break;
    // The card waits for "Next fight in the card" when Quick Sim is off.
    EXPECT_TRUE(f.ArenaPage->btNextFightCard->isEnabled());
    EXPECT_EQ(w.Messages.Count("Card played"), 0);
    f.ArenaPage->btNextFightCard->click();
  }
  // The last bout's end is the card's: "Next Fight" has nothing left to prepare.
  EXPECT_FALSE(f.ArenaPage->btNextFightCard->isEnabled());
  EXPECT_TRUE(f.ArenaPage->pnSeries->isHidden());

  EXPECT_EQ(w.Messages.Count("Card played"), 1);
  EXPECT_FALSE(f.Engine->CardMode);
  EXPECT_TRUE(card->ResultsReady);
  // The played card is the card being built, its bouts with their results.
  EXPECT_EQ(f.FighterExplorer->Card, card);
  ASSERT_EQ(f.FighterExplorer->Bouts->size(), 3u);
  for (const PBout& b : *f.FighterExplorer->Bouts)
    EXPECT_NE(b->ResultText, "N/A");
  EXPECT_GT(card->Attendance, 0);
  // The card grid shows each bout's result.
  const std::vector<simulator::TMatchMakerModel::TRow>& rows =
      f.FightersPage->MatchMakerModel->Rows();
  ASSERT_EQ(rows.size(), 3u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(FromQString(rows[i].Fighter1), bouts[i]->Fighter1->Name);
    EXPECT_EQ(FromQString(rows[i].Result), bouts[i]->ResultText);
    EXPECT_NE(rows[i].Result, "N/A");
  }

  // The organizations were saved and read again: the window's is the reloaded one, with the
  // card's hype added once, and its files say the same.
  const POrganization after = f.Organization();
  EXPECT_NE(after, before);
  EXPECT_EQ(after->Name, before->Name);
  EXPECT_EQ(card->Organization, after);
  TOrganization onDisk;
  onDisk.Load(f.AppUtils->OrganizationsDir, after->Acronym);
  onDisk.LoadRecords(f.AppUtils->OrganizationsDir + "Records/");
  for (int r = kFirstRegion; r <= kLastRegion; ++r) {
    EXPECT_NEAR(after->RegionHype[r], hypeBefore[r] + card->HypeChanges[r], 0.006) << r;
    EXPECT_NEAR(onDisk.RegionHype[r], after->RegionHype[r], 1e-9) << r;
  }
  EXPECT_EQ(onDisk.RecordLines(), after->RecordLines());
  EXPECT_EQ(f.OrganizationExplorer->Events.size(), eventsBefore + 1);

  // Each fight stands in both fighters' saved histories under the card's name.
  for (const PBout& b : bouts)
    for (const PFighter& fighter : {b->Fighter1, b->Fighter2})
      EXPECT_NE(
          ReadWhole(JoinPath(f.AppUtils->RecordsDir, fighter->Name + ".txt")).find(card->Name),
          std::string::npos)
          << fighter->Name;

  // "Play the card" again shows the results only: nothing is counted twice.
  const TRegionValues hypeAfter = f.Organization()->RegionHype;
  f.FightersPage->btPlayCard->click();
  QApplication::processEvents();
  EXPECT_EQ(w.Messages.Count("Card played"), 1);
  EXPECT_EQ(w.Messages.Count("Finish card?"), 1);
  EXPECT_EQ(f.Organization()->RegionHype, hypeAfter);
  EXPECT_FALSE(f.Engine->CardMode);
}

TEST(CardPlay, WithQuickSimAWholeCardPlaysWithoutAClick) {
  SimulatorWindow w;
  TForm1& f = w.form();
  f.Configuration->cbSaveRecords->setChecked(false);
  f.Configuration->cbQUickSim->setChecked(true);
  const PFightCard card = BuildCardOfThreeBouts(f);
  const std::vector<PBout> bouts = *f.FighterExplorer->Bouts;
  f.FightersPage->btPlayCard->click();
  // The first bout starts without a Play.
  EXPECT_TRUE(f.Enabled());
  // Every tick returns to the event loop: the clock stays the only thing that drives the card.
  RunTicks(f, 60000);
  EXPECT_EQ(w.Messages.Count("Card played"), 1);
  EXPECT_FALSE(f.Engine->CardMode);
  EXPECT_FALSE(f.Enabled());
  for (const PBout& b : bouts)
    EXPECT_NE(b->ResultText, "N/A");
  // The arena showed each bout as the card went on: the last one is on the panels.
  EXPECT_EQ(FromQString(f.ArenaPage->Panels[0].lbName->text()), bouts.back()->Fighter1->Name);
}

// Two writers: while the simulator plays a card for MFL, the organization editor changes MFL's
// chairman and saves, and the fighter editor adds an older fight to a fighter's history. The card's
// end keeps both edits beside the simulator's hype, records and results.
TEST(CardPlay, EditsTheEditorsSaveWhileACardPlaysSurviveItsEnd) {
  SimulatorWindow w;
  TForm1& f = w.form();
  f.Configuration->cbSaveRecords->setChecked(true);
  f.Configuration->cbQUickSim->setChecked(true);
  const PFightCard card = BuildCardOfThreeBouts(f);
  const std::vector<PBout> bouts = *f.FighterExplorer->Bouts;
  const std::string orgs = f.AppUtils->OrganizationsDir;
  const std::string acronym = f.Organization()->Acronym;
  ASSERT_EQ(f.Organization()->Chairman, "Douglas Halvorsen");
  f.FightersPage->btPlayCard->click();
  // The first bout is under way (ticks here might already end a card of quick knockouts).
  ASSERT_TRUE(f.Engine->CardMode);

  TOrganization kelmark;
  kelmark.Load(orgs, acronym);
  kelmark.Chairman = "Ruth Amsel";
  SaveOrganizationSet(kelmark, orgs);
  const std::string fighter = bouts.back()->Fighter2->Name;
  const std::string historyPath = JoinPath(f.AppUtils->RecordsDir, fighter + ".txt");
  TRecordHistory rostel;
  rostel.LoadFromFile(historyPath);
  TFightResult older;
  older.Fighter = fighter;
  older.Opponent = "An Old Rival";
  older.Event = "Fought Long Ago";
  rostel.Fights.insert(rostel.Fights.begin(), older);
  rostel.SaveShared(historyPath, {});

  RunTicks(f, 60000);
  ASSERT_EQ(w.Messages.Count("Card played"), 1);
  EXPECT_EQ(w.Messages.Count("Error"), 0);
  TOrganization onDisk;
  onDisk.Load(orgs, acronym);
  EXPECT_EQ(onDisk.Chairman, "Ruth Amsel");
  EXPECT_EQ(onDisk.RegionHype, f.Organization()->RegionHype);
  EXPECT_EQ(onDisk.RecordLines(), f.Organization()->RecordLines());
  EXPECT_EQ(f.Organization()->Chairman, "Ruth Amsel");
  const std::string history = ReadWhole(historyPath);
  EXPECT_NE(history.find("Fought Long Ago"), std::string::npos);
  EXPECT_NE(history.find(card->Name), std::string::npos);
}

TEST(CardPlay, ACardWithoutVenueDoesNotStart) {
  SimulatorWindow w;
  TForm1& f = w.form();
  const PFightCard card = BuildCardOfThreeBouts(f);
  card->Venue.clear();
  f.FightersPage->btPlayCard->click();
  EXPECT_EQ(w.Messages.Count("Cannot finish the card"), 1);
  EXPECT_FALSE(f.Engine->CardMode);
  EXPECT_FALSE(card->Finished);
  w.Messages.Answer = 7;  // "No" to "Finish card?"
  card->Venue = "Coralbay Entertainment Centre";
  f.FightersPage->btPlayCard->click();
  EXPECT_EQ(w.Messages.Count("Finish card?"), 1);
  EXPECT_FALSE(f.Engine->CardMode);
}

// "Repeat x100" after a finished fight: the replays start at once, the arena counts them and
// "Stop after this bout" ends them with the replay under way.
TEST(CardPlay, RepeatX100AfterAFinishedFightStartsAtOnceShowsItsProgressAndStops) {
  SimulatorWindow w;
  TForm1& f = w.form();
  f.Configuration->cbSaveRecords->setChecked(false);
  f.Configuration->cbQUickSim->setChecked(true);
  BuildCardOfThreeBouts(f);
  auto bout = std::make_shared<TBout>(*f.FighterExplorer->Bouts->front());
  f.Engine->CurrentBout = bout;
  f.Engine->Fighters = {bout->Fighter1, bout->Fighter2};
  f.Engine->PrepareFight();
  f.UpdateFightersInfo();
  f.ArenaPage->btPlay->click();
  RunTicks(f, 20000);
  ASSERT_TRUE(f.Engine->State.FightFinished);
  EXPECT_TRUE(f.ArenaPage->pnSeries->isHidden());
  EXPECT_FALSE(f.ArenaPage->TeEffectButton1->toolTip().contains("About"));

  const size_t played = f.Engine->PlayedBouts.size();
  f.ArenaPage->TeEffectButton1->click();
  EXPECT_TRUE(f.Enabled());
  EXPECT_FALSE(f.ArenaPage->pnSeries->isHidden());
  EXPECT_EQ(f.ArenaPage->lbSeries->text(), "Replays: bout 1 of 100");
  EXPECT_EQ(f.ArenaPage->pbSeries->value(), 0);
  EXPECT_EQ(f.ArenaPage->pbSeries->maximum(), 100);
  for (int ticks = 0; f.Engine->RepeatCount == 99 && ticks < 20000; ++ticks)
    f.Timer1Timer();
  EXPECT_EQ(f.ArenaPage->lbSeries->text(), "Replays: bout 2 of 100");
  EXPECT_EQ(f.ArenaPage->pbSeries->value(), 1);

  f.ArenaPage->btStopSeries->click();
  EXPECT_TRUE(f.ArenaPage->lbSeries->text().endsWith("stopping after this bout"));
  EXPECT_FALSE(f.ArenaPage->btStopSeries->isEnabled());
  RunTicks(f, 20000);
  EXPECT_FALSE(f.Enabled());
  EXPECT_TRUE(f.ArenaPage->pnSeries->isHidden());
  EXPECT_EQ(f.Engine->PlayedBouts.size(), played + 2);
}

// "Repeat x100" pressed at start, with no fight prepared, says so and leaves the arena empty; the
// replays of a fight end when a new pair is accepted in Single Fight, which is then fought once.
TEST(CardPlay, RepeatX100BelongsToTheFightItWasStartedFor) {
  // Seeded, so that the first replay is still going when it is paused (one clock-seeded pairing
  // in thirty or so ended its replay within the few ticks, and no question was asked).
  TSeededRandom dice(20261213);
  TRandomScope seeded(dice);
  SimulatorWindow w;
  TForm1& f = w.form();
  f.Configuration->cbSaveRecords->setChecked(false);
  f.Configuration->cbQUickSim->setChecked(true);
  const QString arena = f.ArenaPage->Panels[0].lbHeightWeight->text();
  f.ArenaPage->TeEffectButton1->click();
  ASSERT_EQ(w.Messages.Count("Repeat x100"), 1);
  EXPECT_TRUE(w.Messages.Shown.back().Text.contains("There is no fight to repeat"));
  EXPECT_EQ(f.ArenaPage->Panels[0].lbName->text(), "");
  EXPECT_EQ(f.ArenaPage->Panels[0].lbHeightWeight->text(), arena);  // no blank fighter shown
  EXPECT_EQ(f.Engine->RepeatCount, 0);
  EXPECT_TRUE(f.ArenaPage->pnSeries->isHidden());

  const std::unique_ptr<simulator::TfSingleFight> single = f.NewSingleFight();
  const auto accept = [&](const PFighter& a, const PFighter& b) {
    auto bout = std::make_shared<TBout>();
    bout->Fighter1 = a;
    bout->Fighter2 = b;
    bout->Organization = f.Organization();
    emit single->BoutChosen(bout);
  };
  const TFighterPair first = f.FighterLists->RandomPairSameClass();
  accept(first.first, first.second);
  f.ArenaPage->btPlay->click();
  RunTicks(f, 20000);
  f.ArenaPage->TeEffectButton1->click();
  for (int ticks = 0; ticks < 5 && f.Enabled(); ++ticks)
    f.Timer1Timer();
  EXPECT_EQ(f.ArenaPage->lbSeries->text(), "Replays: bout 1 of 100");
  f.ArenaPage->btPause->click();  // stops the replay under way
  ASSERT_FALSE(f.Enabled());
  ASSERT_TRUE(f.Engine->BoutUnderWay());

  TFighterPair second = f.FighterLists->RandomPairSameClass();
  for (int draws = 0; draws < 50 && second.first->Name == first.first->Name; ++draws)
    second = f.FighterLists->RandomPairSameClass();
  // The replay under way is not ended unasked: Enter (No) keeps it.
  const PBout running = f.Engine->CurrentBout;
  w.Messages.Answer = TmessageWindow::mrNo;
  accept(second.first, second.second);
  ASSERT_EQ(w.Messages.Count("Single Fight"), 1);
  EXPECT_TRUE(w.Messages.Shown.back().Text.startsWith("A fight is under way"));
  EXPECT_EQ(TmessageWindow::LastDefaultAnswer(), TmessageWindow::mrNo);
  EXPECT_EQ(f.Engine->CurrentBout, running);
  w.Messages.Answer = TmessageWindow::mrOK;
  accept(second.first, second.second);
  EXPECT_TRUE(f.ArenaPage->pnSeries->isHidden());
  const size_t played = f.Engine->PlayedBouts.size();
  f.ArenaPage->btPlay->click();
  RunTicks(f, 20000);
  EXPECT_TRUE(f.Engine->State.FightFinished);
  EXPECT_FALSE(f.Enabled());
  EXPECT_EQ(f.Engine->PlayedBouts.size(), played + 1);
  EXPECT_EQ(FromQString(f.ArenaPage->Panels[0].lbName->text()), second.first->Name);
  EXPECT_TRUE(f.ArenaPage->pnSeries->isHidden());
  EXPECT_EQ(w.Messages.Count("Repeat x100"), 1);
}

TEST(CardPlay, RepeatReloadsTheFightersAndTheReplaysRunToTheirEnd) {
  SimulatorWindow w;
  TForm1& f = w.form();
  f.Configuration->cbSaveRecords->setChecked(false);
  f.Configuration->cbQUickSim->setChecked(true);
  // Fighters made in memory have no file to reload from; refused, the arena stays as it was.
  const QString arena = f.ArenaPage->Panels[0].lbHeightWeight->text();
  f.ArenaPage->btRepeatFight->click();
  EXPECT_EQ(w.Messages.Count("Fight cannot begin"), 1);
  EXPECT_EQ(f.ArenaPage->Panels[0].lbHeightWeight->text(), arena);

  BuildCardOfThreeBouts(f);
  const PBout first = f.FighterExplorer->Bouts->front();
  auto bout = std::make_shared<TBout>(*first);
  f.Engine->CurrentBout = bout;
  f.Engine->Fighters = {bout->Fighter1, bout->Fighter2};
  f.Engine->PrepareFight();
  f.UpdateFightersInfo();
  f.ArenaPage->btPlay->click();
  RunTicks(f, 20000);
  ASSERT_TRUE(f.Engine->State.FightFinished);

  f.ArenaPage->btRepeatFight->click();
  EXPECT_NE(f.Engine->CurrentBout, bout);
  EXPECT_NE(f.Engine->Fighters[0], bout->Fighter1);
  EXPECT_EQ(f.Engine->Fighters[0]->Name, bout->Fighter1->Name);
  EXPECT_FALSE(f.Engine->State.FightFinished);
  EXPECT_TRUE(f.ArenaPage->reText->toPlainText().isEmpty());
  EXPECT_EQ(w.Messages.Count("Fight cannot begin"), 1);

  const size_t played = f.Engine->PlayedBouts.size();
  f.ArenaPage->TeEffectButton1->click();
  EXPECT_EQ(f.Engine->RepeatCount, 100);
  // Three of the hundred keep the test short; each replay runs as every other one.
  f.Engine->RepeatCount = 3;
  f.ArenaPage->btPlay->click();
  RunTicks(f, 100000);
  // The fight itself and its replays, each a bout of its own.
  EXPECT_EQ(f.Engine->PlayedBouts.size(), played + 4);
  EXPECT_EQ(f.Engine->RepeatCount, 0);
  EXPECT_FALSE(f.Enabled());
  EXPECT_EQ(FromQString(f.ArenaPage->Panels[0].lbName->text()), bout->Fighter1->Name);
}

}  // namespace
}  // namespace zvk
