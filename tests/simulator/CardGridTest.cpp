// The card grid of the Fighters Explorer page: a card of three bouts built through the fighter
// grid's "Add to fight" items, then arranged with the card grid's popup commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include "ApplicationUtils.h"
#include "ConfigurationPage.h"
#include "EnterOnMessages.h"
#include "ExceptionGuard.h"
#include "FightCard.h"
#include "FightEngine.h"
#include "FighterExplorer.h"
#include "FighterGrid.h"
#include "FighterListUtils.h"
#include "FightersExplorerPage.h"
#include "MatchMakerModel.h"
#include "Screenshots.h"
#include "SimulatorHarness.h"
#include "Skins.h"
#include "Text1252.h"
#include "TextFile.h"

namespace zvk {
namespace {

using simulator::TForm1;
using simulator::TMatchMakerModel;

PFighter Pool(TForm1& f, int weightClass, int i) {
  return f.FighterLists->ClassLists[static_cast<size_t>(weightClass)].at(static_cast<size_t>(i));
}

QString Cell(TForm1& f, int row, int column) {
  return f.FightersPage->MatchMakerModel->index(row, column).data().toString();
}

bool Checked(TForm1& f, int row, int column) {
  return f.FightersPage->MatchMakerModel->index(row, column).data(Qt::CheckStateRole).toInt() ==
         Qt::Checked;
}

// Focuses the fighter's row of the fighter grid (name and class); false when he is not listed.
bool FocusInGrid(TForm1& f, const PFighter& fighter) {
  const QAbstractItemModel& grid = *f.FightersPage->cxMainTable->model();
  for (int r = 0; r < grid.rowCount(); ++r) {
    if (FromQString(grid.index(r, kGridNameColumn).data().toString()) == fighter->Name &&
        grid.index(r, kGridWeightClassIDColumn).data().toInt() == fighter->WeightClass) {
      f.FightersPage->cxMainTable->setCurrentIndex(grid.index(r, kGridNameColumn));
      return true;
    }
  }
  return false;
}

// The window over the shipped world with a card of three bouts made from the fighter grid: two
// in two steps of "Add to fight", one with "find an opponent" in the fighter's class.
class CardGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TForm1& f = w.form();
    ASSERT_GE(f.FighterLists->ClassLists[2].size(), 4u);
    f.FightersPage->cbLW->setChecked(true);
    f.FightersPage->cbWW->setChecked(true);
    f.FightersPage->btFELoadList->click();
    const auto add = [&](QAction* item, const PFighter& fighter) {
      ASSERT_TRUE(FocusInGrid(f, fighter)) << fighter->Name;
      item->trigger();
    };
    add(f.FightersPage->Addtofight1, Pool(f, 2, 0));
    add(f.FightersPage->Addtofight1, Pool(f, 2, 1));
    add(f.FightersPage->Addtofight1, Pool(f, 3, 0));
    add(f.FightersPage->Addtofight1, Pool(f, 2, 2));  // a lightweight against a welterweight
    add(f.FightersPage->AddtofightandfindandopponentSW1, Pool(f, 2, 3));
    ASSERT_EQ(f.FighterExplorer->Bouts->size(), 3u);
  }
  const TBout& Bout(int i) { return *w.form().FighterExplorer->Bouts->at(static_cast<size_t>(i)); }

  test::SimulatorWindow w;
};

TEST_F(CardGridTest, TheGridShowsTheBoutsInCardOrder) {
  TForm1& f = w.form();
  ASSERT_EQ(f.FightersPage->MatchMakerModel->rowCount(), 3);
  EXPECT_EQ(f.FightersPage->MatchMakerModel->columnCount(), 13);
  EXPECT_EQ(Cell(f, 0, TMatchMakerModel::colFighter1).toStdString(), Pool(f, 2, 0)->Name);
  EXPECT_EQ(Cell(f, 0, TMatchMakerModel::colFighter2).toStdString(), Pool(f, 2, 1)->Name);
  EXPECT_EQ(Cell(f, 2, TMatchMakerModel::colFighter1).toStdString(), Pool(f, 2, 3)->Name);
  EXPECT_EQ(Bout(2).Fighter2->WeightClass, 2);
  EXPECT_NE(Bout(2).Fighter2->Name, Pool(f, 2, 3)->Name);
  for (int row = 0; row < 3; ++row) {
    EXPECT_TRUE(Checked(f, row, TMatchMakerModel::colMainCard));
    EXPECT_FALSE(Checked(f, row, TMatchMakerModel::colMainEvent));
    EXPECT_EQ(Cell(f, row, TMatchMakerModel::colResult), "N/A");
    EXPECT_EQ(Cell(f, row, TMatchMakerModel::colRounds).toInt(), f.Organization()->Rounds);
    EXPECT_EQ(Cell(f, row, TMatchMakerModel::colReaction).toStdString(),
              f.AppUtils->MiscLine(58 + Bout(row).Reaction));
    EXPECT_FALSE(Cell(f, row, TMatchMakerModel::colReferee).isEmpty());
  }
  EXPECT_EQ(f.FightersPage->MatchMakerModel->headerData(4, Qt::Horizontal, Qt::DisplayRole),
            "Main Event");
  // Every bout is fought on the card being built.
  EXPECT_EQ(f.FighterExplorer->GetCard()->Bouts, f.FighterExplorer->Bouts);
  EXPECT_EQ(f.FighterExplorer->Card->Organization, f.Organization());
}

// On a 1366x768 screen the fighters' names and the results show whole, on one line, under every
// look (the grid scrolls sideways when the card is wider than the page).
TEST_F(CardGridTest, NamesAndResultsShowWholeOnASmallScreen) {
  TForm1& f = w.form();
  f.FighterExplorer->Bouts->at(0)->Fighter1->Name = "Maximilian Satterthwaite-Oyelaran";
  f.FighterExplorer->Bouts->at(1)->ResultText = "Victory for Jalen Whitaker-Montgomery by KO";
  f.RefreshCardGrid();
  f.resize(test::ScreenshotSize());
  f.show();
  f.pcMain->setCurrentWidget(f.tsFightersExplorer);
  QTableView* grid = f.FightersPage->cxMatchMakerTable;
  for (const QString& skin : test::SkinsAndFusion(f)) {
    SCOPED_TRACE(test::SkinTag(skin).toStdString());
    ASSERT_TRUE(test::UseSkin(f, skin));
    QApplication::processEvents();
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
      for (int column : {TMatchMakerModel::colFighter1, TMatchMakerModel::colFighter2,
                         TMatchMakerModel::colReferee, TMatchMakerModel::colResult}) {
        const QString text = grid->model()->index(row, column).data().toString();
        EXPECT_GE(grid->columnWidth(column), grid->fontMetrics().horizontalAdvance(text) + 6)
            << text.toStdString();
      }
    }
  }
  f.Configuration->cbDisableSkins->setChecked(true);
}

TEST_F(CardGridTest, PopupCommandsArrangeTheCard) {
  TForm1& f = w.form();
  f.SetFocusedBout(0);
  f.FightersPage->Mainevent1->trigger();
  f.SetFocusedBout(2);
  f.FightersPage->Mainevent1->trigger();
  EXPECT_TRUE(Bout(2).MainEvent);
  EXPECT_FALSE(Bout(0).MainEvent);
  EXPECT_TRUE(Checked(f, 0, TMatchMakerModel::colMainCard));
  EXPECT_TRUE(Checked(f, 2, TMatchMakerModel::colMainEvent));
  EXPECT_EQ(f.FocusedBoutIndex(), 2);  // the focus stays on the bout

  f.FightersPage->Moveup1->trigger();  // the main event moves to the middle
  EXPECT_EQ(f.FocusedBoutIndex(), 1);
  EXPECT_TRUE(Checked(f, 1, TMatchMakerModel::colMainEvent));
  f.SetFocusedBout(0);
  f.FightersPage->Moveup1->trigger();  // the first bout stays first
  EXPECT_EQ(f.FocusedBoutIndex(), 0);
  f.SetFocusedBout(2);
  f.FightersPage->Movedown1->trigger();  // the last stays last
  EXPECT_EQ(f.FocusedBoutIndex(), 2);

  f.SetFocusedBout(0);
  f.FightersPage->CoMainevent1->trigger();
  f.FightersPage->Prelimevent1->trigger();
  EXPECT_TRUE(Checked(f, 0, TMatchMakerModel::colPrelimFight));
  EXPECT_FALSE(Checked(f, 0, TMatchMakerModel::colCoMainEvent));
  f.FightersPage->ournament1->trigger();
  f.FightersPage->Maincard1->trigger();
  EXPECT_TRUE(Checked(f, 0, TMatchMakerModel::colTournament));
  EXPECT_TRUE(Checked(f, 0, TMatchMakerModel::colMainCard));

  f.FightersPage->Notimelimits1->trigger();
  EXPECT_EQ(Cell(f, 0, TMatchMakerModel::colRounds), "1");
  f.FightersPage->N31->trigger();
  EXPECT_EQ(Cell(f, 0, TMatchMakerModel::colRounds), "3");
  EXPECT_TRUE(Bout(0).NoTimeLimits);
  f.FightersPage->N101->trigger();
  EXPECT_EQ(Cell(f, 0, TMatchMakerModel::colRounds), "10");
  f.FightersPage->Catchweight1->trigger();
  EXPECT_TRUE(Bout(0).CatchWeight);

  f.FightersPage->itleBout1->trigger();
  EXPECT_TRUE(Checked(f, 0, TMatchMakerModel::colTitleBout));
  EXPECT_EQ(w.Messages.Shown.size(), 0u);
  // The lightweight against the welterweight: refused, naming both.
  int mixed = -1;
  for (int i = 0; i < 3; ++i)
    if (Bout(i).Fighter1->WeightClass != Bout(i).Fighter2->WeightClass) mixed = i;
  ASSERT_GE(mixed, 0);
  f.SetFocusedBout(mixed);
  f.FightersPage->itleBout1->trigger();
  ASSERT_EQ(w.Messages.Count("This fight cannot be a title fight"), 1);
  EXPECT_EQ(w.Messages.Shown.back().Text.toStdString(), Bout(mixed).Fighter1->Name + " and " +
                                                            Bout(mixed).Fighter2->Name +
                                                            " are not in the same weightclass");
  EXPECT_FALSE(Bout(mixed).TitleBout);

  const PBout gone = f.FighterExplorer->Bouts->at(1);
  f.SetFocusedBout(1);
  f.FightersPage->Deletefight1->trigger();
  EXPECT_EQ(f.FightersPage->MatchMakerModel->rowCount(), 2);
  for (const PBout& b : *f.FighterExplorer->Bouts)
    EXPECT_NE(b, gone);
  f.SetFocusedBout(-1);  // nothing focused: nothing moves or goes
  f.FightersPage->Deletefight1->trigger();
  f.FightersPage->Moveup1->trigger();
  EXPECT_EQ(f.FightersPage->MatchMakerModel->rowCount(), 2);
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

TEST_F(CardGridTest, ClearCardAsksFirst) {
  TForm1& f = w.form();
  const PFightCard card = f.FighterExplorer->Card;
  w.Messages.Answer = 7;
  f.FightersPage->btClearCard->click();
  EXPECT_EQ(w.Messages.Count("Delete card"), 1);
  EXPECT_EQ(f.FighterExplorer->Bouts->size(), 3u);
  f.Engine->CardMode = true;
  w.Messages.Answer = 6;
  f.FightersPage->btClearCard->click();
  EXPECT_TRUE(f.FighterExplorer->Bouts->empty());
  EXPECT_EQ(f.FightersPage->MatchMakerModel->rowCount(), 0);
  EXPECT_NE(f.FighterExplorer->Card, card);
  EXPECT_EQ(f.FighterExplorer->Card->Organization, f.Organization());
  EXPECT_FALSE(f.Engine->CardMode);
  EXPECT_NE(f.Engine->CurrentCard, card);
}

TEST_F(CardGridTest, EnterOnTheClearCardQuestionKeepsTheCard) {
  TForm1& f = w.form();
  const PFightCard card = f.FighterExplorer->Card;
  test::EnterOnMessages enter;
  f.FightersPage->btClearCard->click();
  EXPECT_EQ(enter.Titles, QStringList({"Delete card"}));
  EXPECT_EQ(enter.Answers, QStringList({"OK/No"}));
  EXPECT_EQ(f.FighterExplorer->Bouts->size(), 3u);
  EXPECT_EQ(f.FighterExplorer->Card, card);
}

TEST_F(CardGridTest, TheMatchMakerBoxShowsAndHidesTheCardGrid) {
  TForm1& f = w.form();
  f.resize(test::ScreenshotSize());
  f.show();
  f.pcMain->setCurrentWidget(f.tsFightersExplorer);
  QApplication::processEvents();
  EXPECT_TRUE(f.FightersPage->cbMatchMaker->isChecked());
  ASSERT_TRUE(f.FightersPage->cxMatchMakerTable->isVisible());
  const int gridHeight = f.FightersPage->cxMainTable->height();
  f.FightersPage->cbMatchMaker->setChecked(false);
  QApplication::processEvents();
  EXPECT_FALSE(f.FightersPage->cxMatchMakerTable->isVisible());
  // The card's buttons stay; the fighter grid takes the room the card grid had.
  EXPECT_TRUE(f.FightersPage->btMatchMakerWizard->isVisible());
  EXPECT_GT(f.FightersPage->cxMainTable->height(), gridHeight);
  test::SaveScreenshot(f, test::ScreenshotFolder(QStringLiteral("simulator")),
                       "fighters-explorer-without-card-grid");
  // Hidden, the card is still the card: its bouts stay.
  EXPECT_EQ(f.FighterExplorer->Bouts->size(), 3u);
  f.FightersPage->cbMatchMaker->setChecked(true);
  QApplication::processEvents();
  EXPECT_TRUE(f.FightersPage->cxMatchMakerTable->isVisible());
  EXPECT_EQ(f.FightersPage->MatchMakerModel->rowCount(), 3);
}

TEST_F(CardGridTest, AddToFightRefusals) {
  TForm1& f = w.form();
  const PFighter first = Pool(f, 4, 0);
  f.Addtofight1Click(first);
  // A fighter cannot be in both corners.
  f.Addtofight1Click(first);
  EXPECT_EQ(w.Messages.Count("Match Maker"), 1);
  EXPECT_FALSE(f.FighterExplorer->LastBoutComplete());
  // Both "find an opponent" items wait for the half bout: Messages.txt line 15.
  f.Addtofightandfindandopponent1Click(Pool(f, 4, 1));
  f.AddtofightandfindandopponentSW1Click(Pool(f, 4, 1));
  ASSERT_EQ(w.Messages.Count("Match Maker"), 3);
  EXPECT_EQ(w.Messages.Shown.back().Text.toStdString(),
            ReadLines(f.AppUtils->UtilsDir + "Messages.txt").at(15));
  EXPECT_EQ(f.FighterExplorer->Bouts->size(), 4u);
  f.Addtofight1Click(nullptr);  // a row whose fighter is gone
  EXPECT_EQ(f.FighterExplorer->Bouts->size(), 4u);
  f.Addtofight1Click(Pool(f, 4, 1));
  EXPECT_TRUE(f.FighterExplorer->LastBoutComplete());
  EXPECT_EQ(Cell(f, 3, TMatchMakerModel::colFighter2).toStdString(), Pool(f, 4, 1)->Name);

  // A class where nobody else fights: the search gives up with a message.
  auto loner = std::make_shared<TFighter>(*Pool(f, 4, 0));
  loner->WeightClass = 9;
  f.AddtofightandfindandopponentSW1Click(loner);
  EXPECT_EQ(w.Messages.Count("Match Maker"), 4);
  EXPECT_EQ(f.FighterExplorer->Bouts->size(), 4u);
  f.Addtofightandfindandopponent1Click(Pool(f, 4, 2));
  EXPECT_EQ(f.FighterExplorer->Bouts->size(), 5u);
}

// A referee whose name holds '&' is listed as written and loads his own file.
TEST(CardGridReferees, ChangeRefereeFromTheOrganizationsList) {
  test::SimulatorWindow w("Meridian Fighting League", false);
  TReferee amp;
  amp.Name = "Tom & Jerry";
  amp.Strictness = 9;
  amp.SaveToFolder(w.Root.Path("Referees/"));
  test::AddLine(w.Root.Path("Organizations/RefList/MFL Ref.txt"), "Tom & Jerry");
  w.Create();
  TForm1& f = w.form();
  f.Addtofight1Click(Pool(f, 1, 0));
  f.Addtofight1Click(Pool(f, 1, 1));
  f.SetFocusedBout(0);
  f.PopupMenu2Popup();
  f.PopupMenu2Popup();  // opening again lists each referee once
  const QList<QAction*> items = f.FightersPage->Changereferee1->actions();
  ASSERT_EQ(items.size(), static_cast<int>(f.Organization()->Referees.size()));
  QAction* last = items.back();
  EXPECT_EQ(last->text(), "Tom && Jerry");
  last->trigger();
  EXPECT_EQ(f.FighterExplorer->Bouts->at(0)->Referee->Name, "Tom & Jerry");
  EXPECT_EQ(f.FighterExplorer->Bouts->at(0)->Referee->Strictness, 9);
  EXPECT_EQ(Cell(f, 0, TMatchMakerModel::colReferee), "Tom & Jerry");
  // A listed referee without a file: the error handler reports it and the bout keeps his.
  test::AddLine(w.Root.Path("Organizations/RefList/MFL Ref.txt"), "Nobody Here");
  f.Organization()->Referees.push_back("Nobody Here");
  f.PopupMenu2Popup();
  // As from the menu: the event loop's guard takes the error.
  GuardCall([&] { f.FightersPage->Changereferee1->actions().back()->trigger(); });
  EXPECT_EQ(w.Messages.Count("Error"), 1);
  EXPECT_EQ(f.FighterExplorer->Bouts->at(0)->Referee->Name, "Tom & Jerry");
  // Without an organization the submenu stays empty.
  f.FighterExplorer->Card->Organization = std::make_shared<TOrganization>();
  f.PopupMenu2Popup();
  EXPECT_TRUE(f.FightersPage->Changereferee1->actions().isEmpty());
}

}  // namespace
}  // namespace zvk

namespace zvk {
namespace {

// The Fighters Explorer with its fighter grid listed and a card being built, under every shipped
// skin and plain Fusion; saved when ZVK_SCREENSHOTS names a folder (docs/screenshots/simulator/
// holds the committed ones).
TEST(Screenshots, FightersExplorerWithACardUnderEverySkin) {
  const QString folder = test::ScreenshotFolder(QStringLiteral("simulator"));
  test::SimulatorWindow w("Meridian Fighting League", false);
  // One retired fighter, to show his colour in the grid.
  const TStrings roster = ReadLines(w.Root.Path("Organizations/Fighters/MFL LW.txt"));
  test::SetLine(w.Root.Path("Fighters/LW/" + roster.at(3) + ".txt"), 54, "-1");
  w.Create();
  TForm1& f = w.form();
  for (QCheckBox* box : {f.FightersPage->cbLW, f.FightersPage->cbWW, f.FightersPage->cbSHowRetired})
    box->setChecked(true);
  f.FightersPage->btFELoadList->click();
  f.FightersPage->cxMainTable->setCurrentIndex(f.FightersPage->cxMainTable->model()->index(2, 0));
  for (int c = 1; c <= 4; ++c) {
    f.Addtofight1Click(Pool(f, c, 0));
    f.Addtofight1Click(Pool(f, c, 1));
  }
  f.Addtofight1Click(Pool(f, 5, 0));  // a half bout waiting for its second fighter
  f.SetFocusedBout(3);
  f.FightersPage->Mainevent1->trigger();
  f.FightersPage->itleBout1->trigger();
  f.FightersPage->N51->trigger();
  f.SetFocusedBout(2);
  f.FightersPage->CoMainevent1->trigger();
  f.SetFocusedBout(0);
  f.FightersPage->Prelimevent1->trigger();
  f.SetFocusedBout(1);
  for (const QString& skin : test::SkinsAndFusion(f)) {
    ASSERT_TRUE(test::UseSkin(f, skin)) << skin.toStdString();
    f.resize(test::ScreenshotSize());
    f.show();
    f.pcMain->setCurrentWidget(f.tsFightersExplorer);
    QApplication::processEvents();
    test::SaveScreenshot(f, folder, "fighters-explorer-" + test::SkinTag(skin));
  }
  f.Configuration->cbDisableSkins->setChecked(true);
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

}  // namespace
}  // namespace zvk

namespace zvk {
namespace {

// A right click on a bout focuses it, so the popup's commands act on the bout clicked.
TEST(CardGridPopup, ARightClickFocusesTheBoutUnderThePointer) {
  test::SimulatorWindow w;
  TForm1& f = w.form();
  for (int i = 0; i < 4; ++i)
    f.Addtofight1Click(Pool(f, 2, i));
  f.resize(1200, 800);
  f.show();
  f.pcMain->setCurrentWidget(f.tsFightersExplorer);
  QApplication::processEvents();
  f.SetFocusedBout(0);
  const QRect second =
      f.FightersPage->cxMatchMakerTable->visualRect(f.FightersPage->MatchMakerModel->index(1, 0));
  QWidget* viewport = f.FightersPage->cxMatchMakerTable->viewport();
  const QPointF at = second.center();
  QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::RightButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &release);
  EXPECT_EQ(f.FocusedBoutIndex(), 1);
  f.FightersPage->PopupMenu2->close();
}

}  // namespace
}  // namespace zvk
