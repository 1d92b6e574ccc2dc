// The main window on a small screen: under every skin and without one it fits 1366x768 with room
// for the window frame and a task bar, long names are elided instead of widening it, the side
// panels' switch stays in reach and showing a champion does not move the panels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "Bout.h"
#include "ConfigurationPage.h"
#include "ElidedLabel.h"
#include "FightEngine.h"
#include "FighterListUtils.h"
#include "FightersExplorerPage.h"
#include "OrganizationExplorer.h"
#include "OrganizationExplorerPage.h"
#include "ScaledPicture.h"
#include "SimulatorHarness.h"
#include "TickedSlider.h"

namespace zvk {
namespace {

using simulator::TForm1;

// What a 1366x768 screen leaves a window once its frame and a task bar have taken their share.
constexpr int kSmallScreenWidth = 1340;
constexpr int kSmallScreenHeight = 700;

// A name far longer than any label has room for, with and without blanks to break at.
const std::string kLongName = [] {
  std::string name;
  while (name.size() < 300)
    name += "Maximilian ";
  return name;
}();
const std::string kLongWord(300, 'W');

// The widget lies inside the window's client area and is shown.
bool Reachable(TForm1& f, QWidget* w) {
  if (!w->isVisibleTo(&f)) return false;
  const QRect inWindow(w->mapTo(&f, QPoint(0, 0)), w->size());
  return f.rect().contains(inWindow);
}

void ExpectFitsSmallScreen(TForm1& f, const std::string& what) {
  QApplication::processEvents();
  const QSize least = f.minimumSizeHint().expandedTo(f.minimumSize());
  EXPECT_LE(least.width(), kSmallScreenWidth) << what;
  EXPECT_LE(least.height(), kSmallScreenHeight) << what;
}

TEST(WindowFit, EveryPageFitsASmallScreenUnderEverySkin) {
  test::SimulatorWindow w;
  TForm1& f = w.form();
  test::PrepareRandomBout(f);
  f.show();
  for (const QString& skin : test::SkinsAndFusion(f)) {
    ASSERT_TRUE(test::UseSkin(f, skin));
    const std::string look = test::SkinTag(skin).toStdString();
    ExpectFitsSmallScreen(f, look);

    // At the small screen's size every page's own controls are in reach.
    f.resize(kSmallScreenWidth, kSmallScreenHeight);
    f.pcMain->setCurrentWidget(f.tsArena);
    QApplication::processEvents();
    for (QWidget* control :
         {static_cast<QWidget*>(f.ArenaPage->btShowLateralPanel),
          static_cast<QWidget*>(f.ArenaPage->btPlay), static_cast<QWidget*>(f.ArenaPage->btPause),
          static_cast<QWidget*>(f.ArenaPage->TeEffectButton1),
          static_cast<QWidget*>(f.ArenaPage->btSave),
          static_cast<QWidget*>(f.ArenaPage->Panels[0].pcFighter),
          static_cast<QWidget*>(f.ArenaPage->Panels[1].pcFighter)})
      EXPECT_TRUE(Reachable(f, control)) << look << " " << control->objectName().toStdString();
    f.pcMain->setCurrentWidget(f.tsFightersExplorer);
    QApplication::processEvents();
    EXPECT_TRUE(Reachable(f, f.FightersPage->btPlayCard)) << look;
    f.pcMain->setCurrentWidget(f.tsConfiguration);
    QApplication::processEvents();
    EXPECT_TRUE(Reachable(f, f.Configuration->btCheckFightersComp)) << look;
    EXPECT_TRUE(Reachable(f, f.Configuration->btFighterEditor)) << look;
    // The frequency bars draw their own ticks, which a skin's slider look would leave out.
    for (QSlider* bar :
         {f.Configuration->tbKOFreq, f.Configuration->tbSubFreq, f.Configuration->tbInjuryFreq}) {
      auto* ticked = qobject_cast<TTickedSlider*>(bar);
      ASSERT_NE(ticked, nullptr) << bar->objectName().toStdString();
      EXPECT_EQ(ticked->TickPlaces().size(), 21) << look;
    }
    // The organization's usual values have the room they need beside its logo.
    f.pcMain->setCurrentWidget(f.tsOrganizationExplorer);
    f.OrganizationPage->pcOrganization->setCurrentIndex(0);
    QApplication::processEvents();
    for (QLabel* value : {f.OrganizationPage->lbOrganization, f.OrganizationPage->lbChairman,
                          f.OrganizationPage->lbHeadQuarters, f.OrganizationPage->lbBestRep}) {
      auto* elided = qobject_cast<TElidedLabel*>(value);
      ASSERT_NE(elided, nullptr);
      EXPECT_FALSE(elided->IsElided()) << look << " " << value->objectName().toStdString();
    }
  }
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

TEST(WindowFit, LongNamesAreElidedWithTheWholeNameAsTheirHint) {
  test::SimulatorWindow w;
  TForm1& f = w.form();
  test::PrepareRandomBout(f);
  f.resize(kSmallScreenWidth, kSmallScreenHeight);
  f.show();
  for (const std::string& name : {kLongName, kLongWord}) {
    f.Engine->Fighters[0]->Name = name;
    f.Engine->Fighters[0]->Country = name;
    f.UpdateFightersInfo();
    ExpectFitsSmallScreen(f, name.substr(0, 12));
    auto* shown = qobject_cast<TElidedLabel*>(f.ArenaPage->Panels[0].lbName);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text().toStdString(), name);
    EXPECT_TRUE(shown->IsElided());
    EXPECT_TRUE(shown->HintText().startsWith(QString::fromStdString(name)));
    EXPECT_LT(f.width(), kSmallScreenWidth + 1);  // the window did not grow either
  }

  // The organization page: a champion with such a name.
  f.Organization()->Champions[2] = kLongWord;
  f.Organization()->Chairman = kLongName;
  f.OrganizationExplorer->ShowOrganization();
  f.pcMain->setCurrentWidget(f.tsOrganizationExplorer);
  ExpectFitsSmallScreen(f, "organization page");
  EXPECT_EQ(f.OrganizationPage->lbChamps[2]->text().toStdString(), kLongWord);

  // The fighter grid's record breakdown names the fighter of the current row.
  f.FightersPage->cbOrganizations->setCurrentIndex(0);
  f.FightersPage->cbLW->setChecked(true);
  f.FightersPage->btFELoadList->click();
  f.FighterLists->ClassLists[2].front()->Name = kLongWord;
  f.FillFighterGrid();
  f.pcMain->setCurrentWidget(f.tsFightersExplorer);
  f.FightersPage->cxMainTable->setCurrentIndex(f.FightersPage->cxMainTable->model()->index(0, 0));
  ExpectFitsSmallScreen(f, "fighters explorer");
}

TEST(WindowFit, TheSidePanelSwitchStaysInReachAndBringsThePanelsBack) {
  test::SimulatorWindow w;
  TForm1& f = w.form();
  test::PrepareRandomBout(f);
  f.resize(kSmallScreenWidth, kSmallScreenHeight);
  f.show();
  QApplication::processEvents();
  f.ArenaPage->btShowLateralPanel->click();
  QApplication::processEvents();
  EXPECT_FALSE(f.ArenaPage->Panels[0].gpFighter->isVisible());
  EXPECT_FALSE(f.ArenaPage->Panels[1].gpFighter->isVisible());
  EXPECT_TRUE(Reachable(f, f.ArenaPage->btShowLateralPanel));
  f.ArenaPage->btShowLateralPanel->click();
  QApplication::processEvents();
  EXPECT_TRUE(Reachable(f, f.ArenaPage->Panels[0].gpFighter));
  EXPECT_TRUE(Reachable(f, f.ArenaPage->Panels[1].gpFighter));
  EXPECT_TRUE(Reachable(f, f.ArenaPage->btShowLateralPanel));
}

TEST(WindowFit, ShowingAChampionMovesNothing) {
  test::SimulatorWindow w;
  TForm1& f = w.form();
  test::PrepareRandomBout(f);
  f.resize(kSmallScreenWidth, kSmallScreenHeight);
  f.show();
  f.Engine->Fighters[0]->Name = "Nobody Yet";
  f.UpdateFightersInfo();
  QApplication::processEvents();
  simulator::TFighterPanel& p = f.ArenaPage->Panels[0];
  ASSERT_TRUE(p.imChamp->isHidden());
  const QRect tabs = p.pcFighter->geometry();
  const QSize least = f.minimumSizeHint();

  f.Organization()->Champions[static_cast<size_t>(f.Engine->Fighters[0]->WeightClass)] =
      f.Engine->Fighters[0]->Name;
  f.UpdateFightersInfo();
  QApplication::processEvents();
  ASSERT_FALSE(p.imChamp->isHidden());
  EXPECT_EQ(p.pcFighter->geometry(), tabs);
  EXPECT_EQ(f.minimumSizeHint(), least);
}

}  // namespace
}  // namespace zvk
