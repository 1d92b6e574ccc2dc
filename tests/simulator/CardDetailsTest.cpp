// The event card details over a copy of the shipped root: set up before the event (options
// written through to the card being built, the name checked as a file name), a card played
// headless through the engine to its end and the dialog's tabs filled from it, "Make the champion"
// in the final's own organization, "Save Card", and pictures of each tab under a dark and a light
// skin (written when ZVK_SCREENSHOTS names a folder).
#include "CardDetails.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <memory>
#include <vector>

#include "ApplicationUtils.h"
#include "CardFigures.h"
#include "ConfigurationPage.h"
#include "EnterOnMessages.h"
#include "FightEngine.h"
#include "FighterExplorer.h"
#include "FighterListUtils.h"
#include "FightersExplorerPage.h"
#include "Numbers.h"
#include "OrganizationExplorer.h"
#include "Paths.h"
#include "ScaledPicture.h"
#include "Screenshots.h"
#include "SimulatorHarness.h"
#include "Skins.h"
#include "Text1252.h"
#include "TextFile.h"

namespace zvk {
namespace {

using simulator::TfCardDetails;
using simulator::TForm1;
using test::SimulatorWindow;

PBout AddBout(TForm1& f, PFighter a, PFighter b) {
  auto bout = std::make_shared<TBout>();
  bout->Fighter1 = std::move(a);
  bout->Fighter2 = std::move(b);
  bout->Referee->Name = "Card Referee";
  bout->Organization = f.Organization();
  f.FighterExplorer->Bouts->push_back(bout);
  return bout;
}

// A card of the default organization: a main event in class 3 and a tournament of two bouts in
// class 2 (its final is made while the card is played).
void BuildCard(TForm1& f) {
  // The tournament is fought by contenders, so its winner is not the champion already.
  std::vector<PFighter> c2;
  for (const PFighter& p : f.FighterLists->ClassLists[2])
    if (p->Name != f.Organization()->Champions[2]) c2.push_back(p);
  const auto& c3 = f.FighterLists->ClassLists[3];
  ASSERT_GE(c2.size(), 4u);
  ASSERT_GE(c3.size(), 2u);
  PBout main = AddBout(f, c3[0], c3[1]);
  main->MainEvent = true;
  main->MainCard = true;
  for (int i = 0; i < 2; ++i) {
    PBout t = AddBout(f, c2[static_cast<size_t>(2 * i)], c2[static_cast<size_t>(2 * i + 1)]);
    t->Tournament = true;
    t->PrelimFight = true;
  }
  f.FighterExplorer->Card->Organization = f.Organization();
}

// Plays the card being played bout after bout, through the engine, to its end: the card's end
// opens the details of the played card.
void PlayCard(SimulatorWindow& w) {
  TForm1& f = w.form();
  const int shown = w.CardDetails.Closed;
  for (int plays = 0; f.Engine->CardMode && plays < 200; ++plays) {
    f.Engine->btPlayClick();
    for (int ticks = 0; f.Enabled() && ticks < 200000; ++ticks)
      f.Timer1Timer();
    if (f.Engine->CardMode && f.Engine->State.FightFinished) f.Engine->btNextFightCardClick();
  }
  f.FlushText();
  // The details open once the tick has returned.
  QApplication::processEvents();
  EXPECT_EQ(w.CardDetails.Closed, shown + 1);
}

TEST(CardDetails, BeforeTheEventOptionsWriteThroughToTheCardBeingBuilt) {
  SimulatorWindow w;
  TForm1& f = w.form();
  BuildCard(f);
  TFightCard& card = *f.FighterExplorer->Card;
  const std::unique_ptr<TfCardDetails> dialog = f.NewCardDetails();
  TfCardDetails& d = *dialog;
  EXPECT_EQ(d.windowTitle(), "Card Details");
  EXPECT_EQ(d.pcDetails->currentIndex(), 0);
  EXPECT_EQ(d.pcDetails->tabText(3), "Fight C&ard");
  EXPECT_EQ(d.cbOrganizations->currentText().toStdString(), f.Organization()->Name);
  EXPECT_TRUE(d.gbOptions->isEnabled());
  EXPECT_TRUE(d.btFinishCard->isEnabled());
  EXPECT_EQ(d.lbCardInfo->text().toStdString(), f.AppUtils->MiscLine(65));
  EXPECT_FALSE(d.imMainEventExcitement->Picture().isNull());
  EXPECT_EQ(d.lbBestFight->text(), "-");
  EXPECT_EQ(d.lbAttendance->text(), "0 (0%)");
  EXPECT_FALSE(d.btMakeChampion->isEnabled());
  EXPECT_EQ(d.cxMatchMakerTable->model()->rowCount(), 3);

  // The venue: the last line of its name gives capacity and region.
  test::AddLine(f.AppUtils->UtilsDir + "venues.txt", "Harborline Arena; 900 ;4");
  d.cbVenues->setCurrentIndex(d.cbVenues->findText("Harborline Arena"));
  EXPECT_EQ(card.Venue, "Harborline Arena");
  EXPECT_EQ(card.Capacity, 900);
  EXPECT_EQ(card.Region, 4);
  EXPECT_EQ(d.lbCapacityValue->text(), " 900 ");

  d.cbIsOnPPV->setChecked(true);
  d.cbBroadcastedFree->setChecked(true);
  d.cbDontFullyRecover->setChecked(true);
  d.cbTournament->setChecked(true);
  d.edCardNotes->setText("Open air");
  EXPECT_TRUE(card.OnPPV && card.FreeBroadcast && card.DontFullyRecover && card.Tournament);
  EXPECT_EQ(card.Notes, "Open air");
  EXPECT_TRUE(card.AffectsHype);
  d.cbDontAffectHype->setChecked(true);
  EXPECT_FALSE(card.AffectsHype);
  d.cbDontAffectHype->setChecked(false);
  EXPECT_TRUE(card.AffectsHype);

  d.cbOrganizations->setCurrentIndex(d.cbOrganizations->findText("Kestrel Combat Series"));
  EXPECT_EQ(card.Organization->Acronym, "KCS");
  EXPECT_FALSE(d.imOrg->Picture().isNull());

  // The name: a name that cannot be a file name is refused and the card keeps its name.
  d.lbNameDblClick();
  EXPECT_TRUE(d.pEditName->isVisibleTo(&d));
  EXPECT_FALSE(d.pName->isVisibleTo(&d));
  d.edName->setText("Night/Day");
  d.btConfirmNameClick();
  EXPECT_EQ(w.Messages.Count("Card name"), 1);
  EXPECT_EQ(card.Name, "Default Card Name");
  EXPECT_TRUE(d.pEditName->isVisibleTo(&d));
  // Enter in the name confirms it and leaves the dialog open.
  d.show();
  d.edName->setText("Harbor Night");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(d.edName, &enter);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(card.Name, "Harbor Night");
  EXPECT_EQ(d.lbName->text(), "Harbor Night");
  EXPECT_TRUE(d.pName->isVisibleTo(&d));

  // A random name waits in the editor until it is confirmed.
  d.btRandomNameClick();
  const TStrings names = ReadLines(f.AppUtils->UtilsDir + "EventsNames.txt");
  EXPECT_NE(std::find(names.begin(), names.end(), FromQString(d.edName->text())), names.end());
  EXPECT_EQ(card.Name, "Harbor Night");

  // Nothing played yet: nothing to save.
  d.TeButton1Click();
  EXPECT_EQ(w.Messages.Count("Card not saved"), 1);
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

TEST(CardDetails, ADefaultNameIsDrawnOnOpeningOnlyWithGenerateCardNames) {
  SimulatorWindow w;
  TForm1& f = w.form();
  {
    const std::unique_ptr<TfCardDetails> dialog = f.NewCardDetails();
    EXPECT_EQ(f.FighterExplorer->Card->Name, "Default Card Name");
  }
  f.AppUtils->GenerateCardNames = true;
  {
    const std::unique_ptr<TfCardDetails> dialog = f.NewCardDetails();
    TfCardDetails& d = *dialog;
    EXPECT_NE(f.FighterExplorer->Card->Name, "Default Card Name");
    EXPECT_EQ(d.lbName->text().toStdString(), f.FighterExplorer->Card->Name);
  }
  f.FighterExplorer->Card->Name = "Kept";
  const std::unique_ptr<TfCardDetails> dialog = f.NewCardDetails();
  EXPECT_EQ(f.FighterExplorer->Card->Name, "Kept");
}

TEST(CardDetails, APlayedCardFillsEveryTabAndItsChampionGoesToTheFinalsOrganization) {
  SimulatorWindow w;
  TForm1& f = w.form();
  BuildCard(f);
  const POrganization cardOrg = f.Organization();
  {
    const std::unique_ptr<TfCardDetails> dialog = f.NewCardDetails();
    TfCardDetails& d = *dialog;
    d.cbVenues->setCurrentIndex(d.cbVenues->findText("Harborline Arena"));
    d.cbIsOnPPV->setChecked(true);
    d.cbTournament->setChecked(true);
    d.btFinishCardClick();  // "Finish card?" answered OK
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
  ASSERT_TRUE(f.Engine->CardMode);
  PlayCard(w);
  const PFightCard card = f.FighterExplorer->Card;
  ASSERT_TRUE(card->ResultsReady);
  ASSERT_EQ(f.Engine->CurrentCard, card);
  ASSERT_EQ(card->Bouts->size(), 4u);  // the final was added
  for (const PBout& b : *card->Bouts)
    EXPECT_NE(b->ResultText, "N/A");

  // The window now holds another organization than the one the card was fought in.
  const POrganization finalOrg = card->Bouts->back()->Organization;
  ASSERT_EQ(finalOrg->Name, cardOrg->Name);
  f.FightersPage->cbOrganizations->setCurrentIndex(
      f.FightersPage->cbOrganizations->findText("Kestrel Combat Series"));
  ASSERT_EQ(f.Organization()->Acronym, "KCS");
  const TStrings windowChampions = f.Organization()->Champions;

  const std::unique_ptr<TfCardDetails> dialog = f.NewCardDetails();
  TfCardDetails& d = *dialog;
  EXPECT_FALSE(d.gbOptions->isEnabled());
  EXPECT_FALSE(d.btFinishCard->isEnabled());
  // It opens on the results ("Card Info"), not on the greyed options.
  EXPECT_EQ(d.pcDetails->currentIndex(), 1);
  EXPECT_EQ(d.pcDetails->tabText(1), "Card &Info");
  // The instruction to build and play the card is gone.
  EXPECT_NE(d.lbCardInfo->text().toStdString(), f.AppUtils->MiscLine(65));
  EXPECT_TRUE(d.lbCardInfo->text().contains("has been played"));
  const TCardFigures expected =
      CardFigures(*card, *card->Bouts, *card, &simulator::TFighterExplorer::BoutExcitement);
  EXPECT_EQ(d.lbAttendance->text().toStdString(), AttendanceText(*card));
  EXPECT_EQ(d.lbPPVBuy->text().toStdString(), IntToStr(card->PPVBuys));
  EXPECT_GT(card->PPVBuys, 0);
  EXPECT_EQ(d.lbBestFight->text().toStdString(), card->BestBout()->VersusText());
  EXPECT_EQ(d.lbWorstFight->text().toStdString(), card->WorstBout()->VersusText());
  EXPECT_EQ(d.lbKOTN->text().toStdString(), expected.KOOfTheNight);
  EXPECT_EQ(d.lbSOTN->text().toStdString(), expected.SubOfTheNight);
  const PFighter winner = card->TournamentWinner();
  ASSERT_FALSE(winner->Name.empty());
  EXPECT_EQ(d.lbTournamentWinner->text().toStdString(), winner->Name);
  EXPECT_TRUE(d.btMakeChampion->isEnabled());
  EXPECT_FALSE(d.imFinalQuality->Picture().isNull());
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(d.lbReputation[i]->text().toStdString(),
              FormatFloat("0.00", card->HypeChanges[i + 1]));
    EXPECT_FALSE(d.imReputation[i]->Picture().isNull());
  }
  QAbstractItemModel* grid = d.cxMatchMakerTable->model();
  ASSERT_EQ(grid->rowCount(), 4);
  EXPECT_EQ(grid->headerData(9, Qt::Horizontal).toString(), "Result Type");
  for (int r = 0; r < 4; ++r) {
    const TBout& b = *(*card->Bouts)[static_cast<size_t>(r)];
    EXPECT_EQ(grid->index(r, 0).data().toString().toStdString(), b.Fighter1->Name);
    EXPECT_EQ(grid->index(r, 10).data().toString().toStdString(), b.ResultText);
    EXPECT_EQ(grid->index(r, 7).data().toString().isEmpty(), !b.PrelimFight);
  }

  // "Make the champion": "No" changes nothing, "OK" writes the final's organization and saves it.
  const std::string className = f.AppUtils->WeightClassName(winner->WeightClass);
  w.Messages.Answer = 7;
  d.btMakeChampionClick();
  ASSERT_EQ(w.Messages.Count("Make the champion"), 1);
  EXPECT_EQ(w.Messages.Shown.back().Text.toStdString(),
            "Are you sure you want to make " + winner->Name + " the " + className + " champion?");
  EXPECT_NE(finalOrg->Champions[static_cast<size_t>(winner->WeightClass)], winner->Name);
  w.Messages.Answer = 6;
  d.btMakeChampionClick();
  EXPECT_EQ(finalOrg->Champions[static_cast<size_t>(winner->WeightClass)], winner->Name);
  EXPECT_EQ(f.Organization()->Champions, windowChampions);
  const TStrings saved =
      ReadLines(f.AppUtils->OrganizationsDir + "Champions/" + finalOrg->Acronym + " Champions.txt");
  EXPECT_EQ(LineAt(saved, winner->WeightClass), winner->Name);

  // "Save Card" stores the played card in the events folder, and the events list has it at once.
  const size_t events = f.OrganizationExplorer->Events.size();
  d.TeButton1Click();
  ASSERT_EQ(w.Messages.Count("Card Saved"), 1);
  EXPECT_EQ(f.OrganizationExplorer->Events.size(), events + 1);
  const std::string path = card->FilePath(f.AppUtils->EventsDir);
  EXPECT_EQ(w.Messages.Shown.back().Text.toStdString(),
            "Card has been saved in " + ShownPath(path));
  EXPECT_EQ(ReadLines(path).size(), 17u + 4u);
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

// "Finish Card" asks the window to play the card and closes the dialog only once it did; playing
// replaces the engine's played card, and a dialog still open works on the new one.
TEST(CardDetails, FinishCardPlaysTheCardOnlyWhenAgreedAndTheDialogFollowsThePlayedCard) {
  SimulatorWindow w;
  TForm1& f = w.form();
  BuildCard(f);
  const PFightCard building = f.FighterExplorer->Card;
  const PFightCard playedBefore = f.Engine->CurrentCard;
  ASSERT_NE(building, playedBefore);
  const std::unique_ptr<TfCardDetails> dialog = f.NewCardDetails();
  TfCardDetails& d = *dialog;
  d.cbVenues->setCurrentIndex(d.cbVenues->findText("Harborline Arena"));

  w.Messages.Answer = 7;  // "Finish card?" answered No
  d.btFinishCard->click();
  EXPECT_EQ(w.Messages.Count("Finish card?"), 1);
  EXPECT_FALSE(f.Engine->CardMode);
  EXPECT_FALSE(building->Finished);
  EXPECT_EQ(f.Engine->CurrentCard, playedBefore);
  EXPECT_NE(d.result(), QDialog::Accepted);

  w.Messages.Answer = 6;
  d.btFinishCard->click();
  EXPECT_EQ(w.Messages.Count("Finish card?"), 2);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(f.Engine->CurrentCard, building);
  PlayCard(w);
  ASSERT_TRUE(building->ResultsReady);

  // "Save Card" of the dialog opened before the play stores the card played since.
  d.TeButton1Click();
  EXPECT_EQ(w.Messages.Count("Card not saved"), 0);
  ASSERT_EQ(w.Messages.Count("Card Saved"), 1);
  EXPECT_TRUE(FileExists(building->FilePath(f.AppUtils->EventsDir)));
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

TEST(CardDetails, SaveCardRefusesAnOrganizationNameThatCannotBeAFileName) {
  SimulatorWindow w;
  TForm1& f = w.form();
  auto played = std::make_shared<TFightCard>();
  played->Finished = true;
  played->Organization = std::make_shared<TOrganization>();
  played->Organization->Name = "A/B";
  f.Engine->CurrentCard = played;
  const auto before = ListFolder(f.AppUtils->EventsDir, "txt");
  const std::unique_ptr<TfCardDetails> dialog = f.NewCardDetails();
  TfCardDetails& d = *dialog;
  d.TeButton1Click();
  EXPECT_EQ(w.Messages.Count("Card not saved"), 1);
  EXPECT_EQ(w.Messages.Count("Card Saved"), 0);
  EXPECT_EQ(ListFolder(f.AppUtils->EventsDir, "txt"), before);
}

TEST(CardDetails, SaveCardAsksBeforeReplacingAStoredEventOfTheSameName) {
  const std::string kName = "Kings of the Cage";
  struct Case {
    int answer;
    const char* savedAs;  // the card's name afterwards; the stored event is kept unless replaced
    bool replaced;
  };
  const Case cases[] = {{2, "Kings of the Cage", false},
                        {7, "Kings of the Cage 2", false},
                        {6, "Kings of the Cage", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    SimulatorWindow w;
    TForm1& f = w.form();
    const std::string events = f.AppUtils->EventsDir;
    // An eight-bout event of the organization stored under the name a new card draws.
    const std::string stored = events + kName + " Meridian Fighting League.txt";
    TStrings lines = ReadLines(events + "MFL 48 - Embers Meridian Fighting League.txt");
    lines[0] = kName;
    WriteLines(stored, lines);
    const std::string storedBytes = ReadBytes(stored);

    BuildCard(f);
    const PFightCard played = f.FighterExplorer->Card;
    played->Bouts->resize(1);
    played->Name = kName;
    played->Finished = true;
    f.Engine->CurrentCard = played;
    const std::unique_ptr<TfCardDetails> dialog = f.NewCardDetails();
    TfCardDetails& d = *dialog;
    w.Messages.Answer = c.answer;
    d.TeButton1Click();
    ASSERT_EQ(w.Messages.Count("Replace stored event"), 1);
    const QString question = w.Messages.Shown[0].Text;
    EXPECT_TRUE(question.contains(
        QString::fromStdString("\"" + ShownPath(stored) + "\" with " +
                               IntToStr(static_cast<int>(lines.size()) - 17) + " bouts")))
        << question.toStdString();
    EXPECT_TRUE(question.contains("this card of 1 bout?"));
    EXPECT_TRUE(question.contains("\"No\" saves this card as \"Kings of the Cage 2\" instead."));
    EXPECT_EQ(played->Name, c.savedAs);
    EXPECT_EQ(d.lbName->text().toStdString(), c.savedAs);
    EXPECT_EQ(ReadBytes(stored) == storedBytes, !c.replaced);
    const std::string second = events + "Kings of the Cage 2 Meridian Fighting League.txt";
    EXPECT_EQ(FileExists(second), c.answer == 7);
    EXPECT_EQ(w.Messages.Count("Card Saved"), c.answer == 2 ? 0 : 1);
    if (c.answer == 2) continue;
    // Saving the same card again replaces nothing of the user's: no question.
    d.TeButton1Click();
    EXPECT_EQ(w.Messages.Count("Replace stored event"), 1);
    EXPECT_EQ(w.Messages.Count("Card Saved"), 2);
  }
}

TEST(CardDetails, EnterOnReplaceStoredEventKeepsTheStoredEvent) {
  const std::string kName = "Kings of the Cage";
  SimulatorWindow w;
  TForm1& f = w.form();
  const std::string events = f.AppUtils->EventsDir;
  const std::string stored = events + kName + " Meridian Fighting League.txt";
  TStrings lines = ReadLines(events + "MFL 48 - Embers Meridian Fighting League.txt");
  lines[0] = kName;
  WriteLines(stored, lines);
  const std::string storedBytes = ReadBytes(stored);

  BuildCard(f);
  const PFightCard played = f.FighterExplorer->Card;
  played->Bouts->resize(2);
  played->Name = kName;
  played->Finished = true;
  f.Engine->CurrentCard = played;
  const std::unique_ptr<TfCardDetails> dialog = f.NewCardDetails();
  test::EnterOnMessages enter;
  dialog->TeButton1Click();
  EXPECT_EQ(enter.Titles, QStringList({"Replace stored event", "Card Saved"}));
  EXPECT_EQ(ReadBytes(stored), storedBytes);
  EXPECT_EQ(played->Name, "Kings of the Cage 2");
  EXPECT_TRUE(FileExists(events + "Kings of the Cage 2 Meridian Fighting League.txt"));
  EXPECT_TRUE(played->Stored);  // a stored card: closing the program does not ask for it
}

TEST(CardDetails, TheCardDetailsButtonOpensTheDialogModally) {
  SimulatorWindow w;
  TForm1& f = w.form();
  f.FightersPage->btViewCard->click();
  EXPECT_EQ(w.CardDetails.Closed, 1);
}

// The played card's banner wraps to two lines in a dialog as narrow as a 1366x768 screen gives
// it, under the skin with the largest type: every line shows, however short the dialog.
TEST(CardDetails, TheBannerShowsAllItsLinesInANarrowDialog) {
  SimulatorWindow w;
  TForm1& f = w.form();
  BuildCard(f);
  {
    const std::unique_ptr<TfCardDetails> dialog = f.NewCardDetails();
    dialog->cbVenues->setCurrentIndex(dialog->cbVenues->findText("Harborline Arena"));
    dialog->btFinishCardClick();
  }
  PlayCard(w);
  f.Configuration->cbDisableSkins->setChecked(false);
  f.Configuration->cbDefaultSkin->setCurrentIndex(
      f.Configuration->cbDefaultSkin->findData("Ocean.qss"));
  ASSERT_EQ(CurrentSkin(), "Ocean.qss");
  const std::unique_ptr<TfCardDetails> dialog = f.NewCardDetails();
  TfCardDetails& d = *dialog;
  d.resize(720, 460);
  d.show();
  QApplication::processEvents();
  const QLabel& banner = *d.lbCardInfo;
  ASSERT_TRUE(banner.text().startsWith("The card has been played"));
  const int wrapped = banner.heightForWidth(banner.width());
  EXPECT_GT(wrapped, banner.fontMetrics().height() * 3 / 2);  // two lines at least
  EXPECT_GE(banner.height(), wrapped);
  f.Configuration->cbDisableSkins->setChecked(true);
}

TEST(CardDetails, ScreenshotsOfEachTabUnderADarkAndALightSkin) {
  const QString folder = test::ScreenshotFolder(QStringLiteral("simulator"));
  SimulatorWindow w;
  TForm1& f = w.form();
  BuildCard(f);
  {
    const std::unique_ptr<TfCardDetails> dialog = f.NewCardDetails();
    TfCardDetails& d = *dialog;
    d.cbVenues->setCurrentIndex(d.cbVenues->findText("Harborline Arena"));
    d.cbIsOnPPV->setChecked(true);
    d.cbTournament->setChecked(true);
    d.edCardNotes->setText("Season opener");
    d.lbNameDblClick();
    d.edName->setText("Harbor Night");
    d.btConfirmNameClick();
    d.btFinishCardClick();
  }
  PlayCard(w);
  for (const char* skin : {"Midnight.qss", "Daylight.qss"}) {
    f.Configuration->cbDisableSkins->setChecked(false);
    f.Configuration->cbDefaultSkin->setCurrentIndex(f.Configuration->cbDefaultSkin->findData(skin));
    ASSERT_EQ(CurrentSkin(), skin);
    const QString tag = QFileInfo(skin).baseName();
    const std::unique_ptr<TfCardDetails> dialog = f.NewCardDetails();
    TfCardDetails& d = *dialog;
    d.resize(960, 560);
    d.show();
    for (int t = 0; t < d.pcDetails->count(); ++t) {
      d.pcDetails->setCurrentIndex(t);
      QApplication::processEvents();
      static const char* const kTabs[] = {"options", "info", "reputation", "fight-card"};
      test::SaveScreenshot(d, folder, QStringLiteral("card-details-%1-%2").arg(kTabs[t], tag));
    }
  }
  f.Configuration->cbDisableSkins->setChecked(true);
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

}  // namespace
}  // namespace zvk
