// What the main window keeps from one run to the next (its place and size, the maximised state,
// the splitters, the explorers' choices) and the question closing asks while a bout, the replays
// or a card are under way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTableView>
#include <filesystem>

#include "Bout.h"
#include "ConfigurationPage.h"
#include "EnterOnMessages.h"
#include "FightCard.h"
#include "FightEngine.h"
#include "FighterExplorer.h"
#include "FighterListUtils.h"
#include "FightersExplorerPage.h"
#include "OrganizationExplorerPage.h"
#include "ScreenFit.h"
#include "SimulatorHarness.h"
#include "Text1252.h"
#include "TextFile.h"

namespace zvk {
namespace {

using simulator::TForm1;
using test::SimulatorWindow;

QSplitter* SplitterOf(TForm1& f, const char* name) {
  auto* splitter = f.findChild<QSplitter*>(QString::fromLatin1(name));
  EXPECT_NE(splitter, nullptr) << name;
  return splitter;
}

QStringList TickedClasses(TForm1& f) {
  QStringList ticked;
  for (const QCheckBox* box :
       {f.FightersPage->cbBW, f.FightersPage->cbFW, f.FightersPage->cbLW, f.FightersPage->cbWW,
        f.FightersPage->cbMW, f.FightersPage->cbLHW, f.FightersPage->cbHW, f.FightersPage->cbSHW})
    if (box->isChecked()) ticked << box->text();
  return ticked;
}

// Starts the window again over the same root, as the next run of the program does.
void Restart(SimulatorWindow& w) {
  w.form().close();
  w.Form.reset();
  w.Create();
  w.form().show();
  QApplication::processEvents();
}

TEST(WindowSettings, PlaceSizeSplittersAndTheExplorersChoicesComeBackOnTheNextStart) {
  SimulatorWindow w;
  TForm1& f = w.form();
  f.show();
  f.setGeometry(60, 40, 1200, 680);
  QApplication::processEvents();
  const QRect placed = f.geometry();

  QSplitter* arena = SplitterOf(f, "spArena");
  QSplitter* explorer = SplitterOf(f, "spFightersExplorer");
  ASSERT_TRUE(arena && explorer);
  arena->setSizes({300, 500, 300});
  explorer->setSizes({200, 300});
  const QList<int> arenaSizes = arena->sizes();
  const QList<int> explorerSizes = explorer->sizes();

  for (QCheckBox* box :
       {f.FightersPage->cbBW, f.FightersPage->cbFW, f.FightersPage->cbLW, f.FightersPage->cbWW,
        f.FightersPage->cbMW, f.FightersPage->cbLHW, f.FightersPage->cbHW, f.FightersPage->cbSHW})
    box->setChecked(box == f.FightersPage->cbLW || box == f.FightersPage->cbHW);
  f.FightersPage->cbSHowRetired->setChecked(!f.FightersPage->cbSHowRetired->isChecked());
  const bool retired = f.FightersPage->cbSHowRetired->isChecked();
  f.FightersPage->cbStats->setChecked(!f.FightersPage->cbStats->isChecked());
  const bool stats = f.FightersPage->cbStats->isChecked();
  f.FightersPage->cxMainTable->sortByColumn(3, Qt::DescendingOrder);
  f.OrganizationPage->cxEvents->sortByColumn(1, Qt::AscendingOrder);
  f.FightersPage->Filter1Click();
  ASSERT_TRUE(f.FightersPage->FilterBoxShown());
  f.FightersPage->cbFilterColumn->setCurrentIndex(2);
  const QVariant filterColumn = f.FightersPage->cbFilterColumn->currentData();
  f.FightersPage->edFilter->setText(QStringLiteral("an"));

  Restart(w);
  TForm1& g = w.form();
  EXPECT_EQ(g.geometry(), placed);
  EXPECT_EQ(SplitterOf(g, "spArena")->sizes(), arenaSizes);
  EXPECT_EQ(SplitterOf(g, "spFightersExplorer")->sizes(), explorerSizes);
  EXPECT_EQ(TickedClasses(g), (QStringList{"LW", "HW"}));
  EXPECT_EQ(g.FightersPage->cbSHowRetired->isChecked(), retired);
  EXPECT_EQ(g.FightersPage->cbStats->isChecked(), stats);
  EXPECT_EQ(g.FightersPage->cxMainTable->horizontalHeader()->sortIndicatorSection(), 3);
  EXPECT_EQ(g.FightersPage->cxMainTable->horizontalHeader()->sortIndicatorOrder(),
            Qt::DescendingOrder);
  EXPECT_EQ(g.OrganizationPage->cxEvents->horizontalHeader()->sortIndicatorSection(), 1);
  EXPECT_TRUE(g.FightersPage->FilterBoxShown());
  EXPECT_EQ(g.FightersPage->cbFilterColumn->currentData(), filterColumn);
  EXPECT_EQ(g.FightersPage->edFilter->text(), "an");

  // The preferences keep their own file: its 22 lines are all it holds.
  EXPECT_EQ(ReadLines(w.Root.Path("Utils/Preferences.txt")).size(), 22u);
}

TEST(WindowSettings, AMaximisedWindowStartsMaximised) {
  SimulatorWindow w;
  w.form().showMaximized();
  QApplication::processEvents();
  ASSERT_TRUE(w.form().isMaximized());
  Restart(w);
  EXPECT_TRUE(w.form().isMaximized());
  w.form().showNormal();
  QApplication::processEvents();
  Restart(w);
  EXPECT_FALSE(w.form().isMaximized());
}

// A place remembered on another screen is fitted to this one as the program opens, not dropped:
// from a larger screen it is made smaller and brought onto the screen; from a smaller one it is
// kept where it was.
TEST(WindowSettings, APlaceRememberedOnAnotherScreenIsFittedToThisOne) {
  SimulatorWindow w("Meridian Fighting League", false);
  const QString ini = PathToQString(w.Root.Path("Utils/ZVK.ini"));
  w.Create();
  const QRect available = w.form().screen()->availableGeometry();
  const QSize minimum = w.form().minimumSize();
  w.form().close();
  w.Form.reset();
  struct Case {
    const char* what;
    QRect remembered;
    bool kept;
  };
  const Case cases[] = {
      {"from a larger screen",
       QRect(available.topLeft() + QPoint(200, 120), available.size() + QSize(400, 300)), false},
      {"from another monitor to the right",
       QRect(available.topRight() + QPoint(300, 100), QSize(400, 300)), false},
      {"from a smaller screen",
       QRect(available.topLeft() + QPoint(20, 50), available.size() - QSize(100, 100)), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      QSettings settings(ini, QSettings::IniFormat);
      settings.setValue(QStringLiteral("Window/place"), c.remembered);
      settings.setValue(QStringLiteral("Window/maximized"), false);
    }
    w.Create();
    TForm1& f = w.form();
    FitToScreen(f);  // as the program does before the window first shows
    if (c.kept) {
      EXPECT_EQ(f.geometry(), c.remembered);
    } else {
      EXPECT_TRUE(available.contains(f.geometry())) << f.geometry().x() << "," << f.geometry().y();
      EXPECT_EQ(f.size(), c.remembered.size()
                              .boundedTo(available.size() - kWindowFrameAllowance)
                              .expandedTo(minimum));
    }
    f.close();
    w.Form.reset();
  }
}

// A settings file that is damaged or from another version starts the window as it is built.
TEST(WindowSettings, ADamagedSettingsFileIsIgnored) {
  SimulatorWindow w("Meridian Fighting League", false);
  WriteLines(w.Root.Path("Utils/ZVK.ini"),
             {"[Window]", "geometry=@ByteArray(junk)", "[Splitters]", "spArena=12",
              "[FightersExplorer]", "classes=XX", "sortColumn=99", "filterColumn=abc"});
  w.Create();
  TForm1& f = w.form();
  f.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.Messages.Shown.empty());
  EXPECT_TRUE(TickedClasses(f).isEmpty());
  EXPECT_FALSE(f.FightersPage->FilterBoxShown());
  EXPECT_EQ(SplitterOf(f, "spArena")->count(), 3);
}

// Closing while something is under way asks first; "No" leaves everything as it was, the clock
// running again; with nothing under way the window closes without a word.
TEST(WindowSettings, ClosingMidBoutOrMidCardAsksFirst) {
  SimulatorWindow w;
  TForm1& f = w.form();
  f.Configuration->cbSaveRecords->setChecked(false);
  f.show();

  EXPECT_TRUE(f.Engine->CloseQuestion().empty());

  test::PrepareRandomBout(f);
  // A bout only prepared is not under way.
  EXPECT_TRUE(f.Engine->CloseQuestion().empty());

  f.ArenaPage->btPlay->click();
  f.Timer1Timer();
  ASSERT_TRUE(f.Enabled());
  w.Messages.Answer = TmessageWindow::mrNo;
  EXPECT_FALSE(f.close());
  ASSERT_EQ(w.Messages.Count("Close ZVK"), 1);
  EXPECT_TRUE(w.Messages.Shown.back().Text.startsWith("A fight is under way"));
  EXPECT_EQ(TmessageWindow::LastDefaultAnswer(), TmessageWindow::mrNo);
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(f.Enabled());
  EXPECT_FALSE(std::filesystem::exists(w.Root.Path("Utils/ZVK.ini")));

  // Stopped between rounds the bout is still under way.
  f.ArenaPage->btPause->click();
  EXPECT_FALSE(f.Engine->CloseQuestion().empty());

  test::RunTicks(f, 20000);
  for (int round = 0; round < 20 && !f.Engine->State.FightFinished; ++round) {
    f.ArenaPage->btPlay->click();
    test::RunTicks(f, 20000);
  }
  ASSERT_TRUE(f.Engine->State.FightFinished);
  EXPECT_TRUE(f.Engine->CloseQuestion().empty());

  // A card under way is named with the bout it is at.
  f.Configuration->cbQUickSim->setChecked(true);
  for (int i = 0; i < 2; ++i) {
    const TFighterPair p = f.FighterLists->RandomPairSameClass();
    auto b = std::make_shared<TBout>();
    b->Fighter1 = p.first;
    b->Fighter2 = p.second;
    b->Organization = f.Organization();
    f.FighterExplorer->Bouts->push_back(b);
  }
  const PFightCard card = f.FighterExplorer->Card;
  card->Name = "MFL 50 - Harbour";
  card->Venue = "Coralbay Entertainment Centre";
  card->Region = 1;
  card->Capacity = 12000;
  card->Organization = f.Organization();
  w.Messages.Answer = TmessageWindow::mrOK;  // "Finish card?"
  f.FightersPage->btPlayCard->click();
  ASSERT_TRUE(f.Engine->CardMode);
  w.Messages.Answer = TmessageWindow::mrNo;
  EXPECT_FALSE(f.close());
  EXPECT_EQ(w.Messages.Shown.back().Text.toStdString(),
            "The card \"MFL 50 - Harbour\" is being played (bout 1 of 2). Closing ZVK ends it: "
            "the bouts not fought are lost. Close ZVK?");

  w.Messages.Answer = TmessageWindow::mrOK;
  EXPECT_TRUE(f.close());
  EXPECT_FALSE(f.Enabled());
  EXPECT_TRUE(std::filesystem::exists(w.Root.Path("Utils/ZVK.ini")));
}

// The card being built is lost when the program closes: Enter on the question keeps the window
// and the card; once every bout was played and the card stored, closing asks nothing.
TEST(WindowSettings, ClosingWithACardBeingBuiltAsksFirst) {
  SimulatorWindow w;
  TForm1& f = w.form();
  f.show();
  const TFighterPair p = f.FighterLists->RandomPairSameClass();
  f.FighterExplorer->AddBout(p.first, p.second);
  f.FighterExplorer->Card->Name = "Harbour Night";
  test::EnterOnMessages enter;
  EXPECT_FALSE(f.close());
  EXPECT_EQ(enter.Titles, QStringList({"Close ZVK"}));
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.FighterExplorer->Bouts->size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(w.Root.Path("Utils/ZVK.ini")));

  f.FighterExplorer->Card->ResultsReady = true;
  f.FighterExplorer->Card->Stored = true;
  EXPECT_TRUE(f.close());
  EXPECT_EQ(enter.Titles.size(), 1);
  EXPECT_TRUE(std::filesystem::exists(w.Root.Path("Utils/ZVK.ini")));
}

}  // namespace
}  // namespace zvk
