#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <map>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "ConfigurationPage.h"
#include "Errors.h"
#include "FightEngine.h"
#include "FighterExplorer.h"
#include "FighterListUtils.h"
#include "FightersExplorerPage.h"
#include "FollowingText.h"
#include "OrganizationExplorer.h"
#include "Paths.h"
#include "RandomSource.h"
#include "ScaledPicture.h"
#include "SimulatorHarness.h"
#include "Skins.h"
#include "TextContrast.h"
#include "TextFile.h"

namespace zvk {
namespace {

using simulator::TForm1;
using test::PrepareBout;
using test::PrepareRandomBout;
using test::RunTicks;
using test::SimulatorWindow;

template <typename W>
W* Find(QWidget& parent, const char* name) {
  W* w = parent.findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

TEST(MainWindow, StartUpShowsThePreferencesAndLoadsTheDefaultOrganization) {
  SimulatorWindow w("Meridian Fighting League", false);
  const std::string prefs = w.Root.Path("Utils/Preferences.txt");
  test::SetLine(prefs, 1, "6");    // speed
  test::SetLine(prefs, 3, "-1");   // old time appearance
  test::SetLine(prefs, 10, "-1");  // save records
  test::SetLine(prefs, 14, "-7");  // KO frequency
  test::SetLine(prefs, 20, "-1");  // caps lock
  w.Create();
  TForm1& f = w.form();

  EXPECT_EQ(f.windowTitle(), "Tavrok 2");
  EXPECT_EQ(f.Configuration->tbSimSpeed->value(), 6);
  EXPECT_EQ(f.Interval(), 250);
  EXPECT_TRUE(f.Configuration->rbOldTime->isChecked());
  EXPECT_TRUE(f.Configuration->cbSaveRecords->isChecked());
  EXPECT_TRUE(f.Configuration->cbCaps->isChecked());
  EXPECT_EQ(f.Configuration->tbKOFreq->value(), -7);
  EXPECT_EQ(f.AppUtils->KOFrequency, -7);

  EXPECT_EQ(f.Organization()->Name, "Meridian Fighting League");
  EXPECT_EQ(f.FightersPage->cbOrganizations->currentText(), "Meridian Fighting League");
  EXPECT_EQ(f.Configuration->cbDefaultOrg->currentText(), "Meridian Fighting League");
  EXPECT_EQ(f.FightersPage->cbOrganizations->count(),
            4);  // the all-organizations entry and three leagues
  // The pools hold the organization's rosters.
  EXPECT_EQ(f.FighterLists->FighterCount(), f.Organization()->FighterCount());
  EXPECT_GT(f.FighterLists->FighterCount(), 0);
  EXPECT_GT(f.ArenaPage->Panels[0].StyleCombos[slFightingStyle]->count(), 0);
  // A level that explains itself shows its name; the explanation is the item's hint.
  const QComboBox* tactic = f.ArenaPage->Panels[0].StyleCombos[slTactical];
  ASSERT_GT(tactic->count(), 0);
  EXPECT_EQ(tactic->itemText(0), "Power shots");
  EXPECT_EQ(tactic->itemData(0, Qt::ToolTipRole).toString(),
            "Power shots (big damage, fewer clean hits)");
  EXPECT_TRUE(w.Messages.Shown.empty());
  // Start-up walks each class folder once, however many change handlers the preferences run:
  // its work grows with the files, not with the controls it sets (bench/ measures the time).
  for (const char* name : TFighterListUtils::ClassNames) {
    const std::string tag = std::string("[load") + name + "]";
    EXPECT_EQ(
        std::count_if(f.LogLines.LogLines.begin(), f.LogLines.LogLines.end(),
                      [&](const std::string& line) { return line.find(tag) != std::string::npos; }),
        1)
        << tag;
  }
}

TEST(MainWindow, PickingTheAllOrganizationsEntryLoadsEveryFighter) {
  SimulatorWindow w;
  TForm1& f = w.form();
  const int rosters = f.FighterLists->FighterCount();
  f.FightersPage->cbOrganizations->setCurrentIndex(0);
  EXPECT_EQ(f.Organization()->Name, "");
  EXPECT_GT(f.FighterLists->FighterCount(), rosters);
  f.FightersPage->cbOrganizations->setCurrentIndex(
      f.FightersPage->cbOrganizations->findText("Kestrel Combat Series"));
  EXPECT_EQ(f.Organization()->Acronym, "KCS");
  EXPECT_EQ(f.FighterLists->FighterCount(), f.Organization()->FighterCount());
}

TEST(MainWindow, PlayStopAndQuickSimDriveTheClock) {
  SimulatorWindow w;
  TForm1& f = w.form();
  PrepareRandomBout(f);
  EXPECT_TRUE(f.ArenaPage->btPlay->isEnabled());

  f.ArenaPage->btPlay->click();
  EXPECT_TRUE(f.Enabled());
  EXPECT_FALSE(f.ArenaPage->Panels[0].tsStrategy->isEnabled());
  EXPECT_FALSE(f.ArenaPage->Panels[1].tsStrategy->isEnabled());
  // Quick Sim can be switched between two ticks.
  EXPECT_TRUE(f.Configuration->cbQUickSim->isEnabled());
  f.Timer1Timer();
  f.Timer1Timer();
  f.ArenaPage->btPause->click();
  EXPECT_FALSE(f.Enabled());
  EXPECT_TRUE(f.ArenaPage->Panels[0].tsStrategy->isEnabled());
  EXPECT_TRUE(f.Configuration->cbQUickSim->isEnabled());
  EXPECT_GT(f.Engine->CurrentBout->Seconds, 0);

  f.Configuration->cbQUickSim->setChecked(true);
  EXPECT_EQ(f.Interval(), 10);
  EXPECT_FALSE(f.Configuration->tbSimSpeed->isEnabled());
  f.ArenaPage->btPlay->click();
  RunTicks(f);
  // Quick Sim plays round after round without a stop between them, to a finish or the final
  // bell.
  EXPECT_TRUE(f.Engine->State.FightFinished);
  EXPECT_FALSE(f.Enabled());
  EXPECT_FALSE(f.ArenaPage->reText->toPlainText().isEmpty());
  EXPECT_EQ(f.ArenaPage->reText->document()->blockCount(),
            static_cast<int>(f.Engine->PlayByPlay().size()));

  f.Configuration->cbQUickSim->setChecked(false);
  EXPECT_EQ(f.Interval(), 250);
  f.Configuration->tbSimSpeed->setValue(7);
  EXPECT_EQ(f.Interval(), 100);
  EXPECT_EQ(f.AppUtils->SimSpeed, 7);
}

// Three bouts of Quick Sim in the shown window, a tick at a time with the event loop between: the
// play-by-play shows its newest line after every tick, until the reader scrolls up.
TEST(MainWindow, ThePlayByPlayFollowsTheFightUntilTheReaderScrollsUp) {
  SimulatorWindow w;
  TForm1& f = w.form();
  f.resize(1340, 700);
  f.show();
  PrepareRandomBout(f);
  f.Configuration->cbQUickSim->setChecked(true);
  QScrollBar* bar = f.ArenaPage->reText->verticalScrollBar();
  int behind = 0;
  for (int bout = 0; bout < 3; ++bout) {
    f.ArenaPage->btRepeatFight->click();
    f.ArenaPage->btPlay->click();
    for (int ticks = 0; f.Enabled() && ticks < 5000; ++ticks) {
      f.Timer1Timer();
      QApplication::processEvents();
      behind += bar->value() != bar->maximum();
    }
  }
  EXPECT_EQ(behind, 0);
  EXPECT_GT(bar->maximum(), 0);

  f.ArenaPage->btRepeatFight->click();
  f.ArenaPage->btPlay->click();
  for (int ticks = 0; ticks < 12 && f.Enabled(); ++ticks) {
    f.Timer1Timer();
    QApplication::processEvents();
  }
  bar->setValue(0);  // the reader scrolls up to read the start
  RunTicks(f);
  QApplication::processEvents();
  EXPECT_EQ(bar->value(), 0);
}

// The round and clock beside the title and the initiatives count follow the bout shown: a new
// bout starts them from its own start, and Quick Sim switched on mid-fight takes at once. The dice
// are seeded so that the first bout is still going after its first six ticks (a clock-seeded bout
// could end in a first-minute knockout).
TEST(MainWindow, TheClockAndTheCountersFollowTheBoutShown) {
  TSeededRandom dice(20261213);
  TRandomScope seeded(dice);
  SimulatorWindow w;
  TForm1& f = w.form();
  PrepareRandomBout(f);
  EXPECT_TRUE(f.ArenaPage->lbClock->text().startsWith("Round 1 of "));
  EXPECT_TRUE(f.ArenaPage->lbClock->text().endsWith(", 0:00"));
  f.ArenaPage->btPlay->click();
  for (int i = 0; i < 6 && f.Enabled(); ++i)
    f.Timer1Timer();
  EXPECT_EQ(f.ArenaPage->lbClock->text().toStdString(), f.Engine->RoundClockText());
  EXPECT_NE(f.ArenaPage->Label8->text(), "0/0");
  f.Configuration->cbQUickSim->setChecked(true);
  EXPECT_TRUE(f.Enabled());
  EXPECT_EQ(f.Interval(), 10);
  RunTicks(f);
  ASSERT_TRUE(f.Engine->State.FightFinished);
  EXPECT_TRUE(f.Configuration->cbQUickSim->isEnabled());  // after a finish too

  PrepareRandomBout(f);
  EXPECT_EQ(f.ArenaPage->Label8->text(), "0/0");
  EXPECT_TRUE(f.ArenaPage->lbClock->text().endsWith(", 0:00"));
}

TEST(MainWindow, PlayRefusesAnIncompleteStrategy) {
  SimulatorWindow w;
  TForm1& f = w.form();
  PrepareRandomBout(f);
  QSpinBox* kicking = f.ArenaPage->Panels[1].Spins[1];
  kicking->setValue(kicking->value() == 100 ? 99 : kicking->value() + 1);
  EXPECT_FALSE(f.ArenaPage->Panels[1].gpStriking->property("strategyMark").toString().isEmpty());
  EXPECT_TRUE(f.ArenaPage->Panels[0].gpStriking->property("strategyMark").toString().isEmpty());
  EXPECT_FALSE(f.ArenaPage->Panels[1].gpStriking->toolTip().isEmpty());
  // The mark reads on the page under every look.
  for (const QString& skin : test::SkinsAndFusion(f)) {
    ASSERT_TRUE(test::UseSkin(f, skin));
    const QColor mark(f.ArenaPage->Panels[1].gpStriking->property("strategyMark").toString());
    const QColor page = f.ArenaPage->Panels[1].gpStriking->palette().color(QPalette::Window);
    const auto bbggrr = [](const QColor& c) { return c.red() | c.green() << 8 | c.blue() << 16; };
    EXPECT_GE(ContrastRatio(bbggrr(mark), bbggrr(page)), kReadableContrast)
        << test::SkinTag(skin).toStdString();
  }
  f.ArenaPage->btPlay->click();
  EXPECT_FALSE(f.Enabled());
  ASSERT_EQ(w.Messages.Count("Cannot begin"), 1);
  // The message names the fighter and the group.
  const QString text = w.Messages.Shown.back().Text;
  EXPECT_TRUE(text.startsWith("Cannot begin the fight. Check the fighters"));
  EXPECT_TRUE(text.contains(QString::fromStdString(f.Engine->Fighters[1]->Name) +
                            ": General Strategy totals "));
  EXPECT_FALSE(text.contains(QString::fromStdString(f.Engine->Fighters[0]->Name) + ":"));
  // Put right, the mark goes.
  kicking->setValue(kicking->value() + (100 - f.Engine->Fighters[1]->Strategy.StandingTotal()));
  EXPECT_TRUE(f.ArenaPage->Panels[1].gpStriking->property("strategyMark").toString().isEmpty());
}

TEST(MainWindow, SpinEditsWriteTheFighterOfTheirOwnPanel) {
  SimulatorWindow w;
  TForm1& f = w.form();
  PrepareRandomBout(f);
  const int before0 = f.Engine->Fighters[0]->Strategy.Punching;
  QSpinBox* punching2 = Find<QSpinBox>(f, "spPunching2");
  punching2->setValue(punching2->value() == 0 ? 1 : punching2->value() - 1);
  EXPECT_EQ(f.Engine->Fighters[1]->Strategy.Punching, punching2->value());
  EXPECT_EQ(f.Engine->Fighters[0]->Strategy.Punching, before0);
  EXPECT_EQ(f.ArenaPage->Panels[1].gpStriking->title(),
            QString("General Strategy %1 %").arg(f.Engine->Fighters[1]->Strategy.StandingTotal()));

  // The two boxes that had no write-through now write like the others.
  Find<QCheckBox>(f, "cbGi1")->setChecked(!f.Engine->Fighters[0]->WearsGi);
  EXPECT_EQ(f.Engine->Fighters[0]->WearsGi, f.ArenaPage->Panels[0].cbGi->isChecked());
  Find<QCheckBox>(f, "cbPullsGuard2")->setChecked(!f.Engine->Fighters[1]->PullsGuard);
  EXPECT_EQ(f.Engine->Fighters[1]->PullsGuard, f.ArenaPage->Panels[1].cbPullsGuard->isChecked());

  Find<QComboBox>(f, "cbTactical2")->setCurrentIndex(2);
  EXPECT_EQ(f.Engine->Fighters[1]->Tactical, 2);

  // A new style applies with the tactic held: style 4 and tactic 0 give 3.5 + 3.5.
  f.ArenaPage->Panels[0].StyleCombos[slTactical]->setCurrentIndex(0);
  f.ArenaPage->Panels[0].StyleCombos[slFightingStyle]->setCurrentIndex(4);
  EXPECT_DOUBLE_EQ(f.Engine->Fighters[0]->InitiativeBonus, 7.0);
}

TEST(MainWindow, AQuickStrategyAppliesToTheFighterWhoseMenuWasOpened) {
  SimulatorWindow w;
  TForm1& f = w.form();
  PrepareRandomBout(f);
  // Fighter 1's standing menu was asked for, then fighter 2's ground menu (from the keyboard
  // as well as the mouse: asking for the menu is what counts).
  emit f.ArenaPage->Panels[0].QuickMenus[0]->aboutToShow();
  emit f.ArenaPage->Panels[1].QuickMenus[2]->aboutToShow();
  f.ArenaPage->Panels[1].QuickMenus[2]->actions()[0]->trigger();  // "GnP"
  const TStrategy& s = f.Engine->Fighters[1]->Strategy;
  EXPECT_EQ(s.GnP, 55);
  EXPECT_EQ(s.Sub, 5);
  EXPECT_EQ(s.Positioning, 30);
  EXPECT_EQ(s.LnP, 5);
  EXPECT_EQ(s.StandUp, 5);
  EXPECT_EQ(f.ArenaPage->Panels[1].Spins[8]->value(), 55);  // spGnP2 shows it
  EXPECT_EQ(f.ArenaPage->Panels[1].gpGround->title(), "Ground 100 %");

  // Every quick strategy completes its group.
  for (int group = 0; group < 3; ++group) {
    for (QAction* item : f.ArenaPage->Panels[0].QuickMenus[static_cast<size_t>(group)]->actions()) {
      emit f.ArenaPage->Panels[0].QuickMenus[static_cast<size_t>(group)]->aboutToShow();
      item->trigger();
      const TStrategy& t = f.Engine->Fighters[0]->Strategy;
      const int total = group == 0   ? t.StandingTotal()
                        : group == 1 ? t.ClinchTotal()
                                     : t.GroundTotal();
      EXPECT_EQ(total, 100) << item->text().toStdString();
    }
  }
}

TEST(MainWindow, PanelsShowTheBoutAfterAnExchange) {
  SimulatorWindow w;
  TForm1& f = w.form();
  PrepareRandomBout(f);
  TBout& bout = *f.Engine->CurrentBout;
  const QString punches = QString::fromStdString(f.Engine->MiscLine(11));
  EXPECT_EQ(f.ArenaPage->Panels[0].lbStatPunches->text(), punches + ": 0/0 (0%)");

  // A scripted exchange: what the engine would have counted and scored.
  bout.Statistics[0].PunchesThrown = 12;
  bout.Statistics[0].PunchesLanded = 5;
  TFighter& a = *f.Engine->Fighters[0];
  TFighter& b = *f.Engine->Fighters[1];
  a.StrikingScore[1] = 30;
  b.StrikingScore[1] = 10;
  a.Health = 55.4;
  b.Moral = -3;
  b.HeadInjury = 7;
  b.ChestInjury = 100;
  f.PanelsChanged(epStatistics | epPerformance | epHPandStamina | epMoral | epInjuryImage);

  EXPECT_EQ(f.ArenaPage->Panels[0].lbStatPunches->text(), punches + ": 5/12 (42%)");
  EXPECT_EQ(f.ArenaPage->Panels[0].qpFightPerformance->value(), 75);
  EXPECT_EQ(f.ArenaPage->Panels[1].qpFightPerformance->value(), 25);
  EXPECT_EQ(f.ArenaPage->Panels[0].qpbRoundPerformance->value(), 75);
  EXPECT_EQ(f.ArenaPage->Panels[0].pbHP->value(), 55);
  EXPECT_EQ(f.ArenaPage->Panels[0].lbCurrentHealth->text(), "55,4");
  // A negative overall moral is drawn red.
  EXPECT_EQ(f.ArenaPage->Panels[1].lbOverall->property("gradeColour").toString(), "#ff0000");
  // Level 7 shows the darkest head picture; level 100 leaves the chest as it was.
  const QPixmap chestBefore = f.ArenaPage->Panels[1].Body[simulator::bpChest]->Picture();
  EXPECT_FALSE(f.ArenaPage->Panels[1].Body[simulator::bpHead]->Picture().isNull());
  EXPECT_EQ(f.ArenaPage->Panels[1].Body[simulator::bpChest]->Picture().cacheKey(),
            chestBefore.cacheKey());
}

TEST(MainWindow, HeightHintAndRecordOfAPreparedFighter) {
  SimulatorWindow w;
  TForm1& f = w.form();
  PrepareRandomBout(f);
  TFighter& a = *f.Engine->Fighters[0];
  a.HeightFeet = 5;
  a.HeightInches = 11;
  a.Weight = 170;
  f.UpdateFightersInfo();
  EXPECT_EQ(f.ArenaPage->Panels[0].lbHeightWeight->text(), "Height 5 ft 11 in Weight 170,0 lbs");
  EXPECT_EQ(f.ArenaPage->Panels[0].lbHeightWeight->toolTip(), "180,3 cm\n77,11 Kg");
  EXPECT_EQ(f.ArenaPage->Panels[0].lbName->text(), QString::fromStdString(a.Name));
  EXPECT_TRUE(f.ArenaPage->Panels[0].lbRecord->text().endsWith(
      QString::fromStdString(a.History.RecordText())));
}

TEST(MainWindow, PreferenceControlsWriteThrough) {
  SimulatorWindow w;
  TForm1& f = w.form();
  TApplicationUtils& u = *f.AppUtils;
  f.Configuration->tbKOFreq->setValue(-20);
  EXPECT_EQ(u.KOFrequency, -20);
  f.Configuration->tbSubFreq->setValue(8);
  EXPECT_EQ(u.SubFrequency, 8);
  f.Configuration->rbOldTime->setChecked(true);
  EXPECT_TRUE(u.OldTimeAppearance);
  f.Configuration->rbTextTime->setChecked(true);
  EXPECT_FALSE(u.OldTimeAppearance);
  f.Configuration->cbCaps->setChecked(!u.CapsLock);
  EXPECT_EQ(u.CapsLock, f.Configuration->cbCaps->isChecked());
  f.Configuration->cbMemoryLeaksPrev->setChecked(true);
  EXPECT_TRUE(u.MemoryManagement);

  // Choosing the default organization stores the preference only.
  const POrganization current = f.Organization();
  const int pools = f.FighterLists->FighterCount();
  f.Configuration->cbDefaultOrg->setCurrentIndex(
      f.Configuration->cbDefaultOrg->findText("Kestrel Combat Series"));
  EXPECT_EQ(u.DefaultOrganization, "Kestrel Combat Series");
  EXPECT_EQ(f.Organization(), current);
  EXPECT_EQ(f.FighterLists->FighterCount(), pools);

  f.Configuration->cbDisableSkins->setChecked(true);
  EXPECT_TRUE(u.DisableSkins);
  EXPECT_FALSE(f.Configuration->cbDefaultSkin->isEnabled());
  f.Configuration->cbDisableSkins->setChecked(false);
  EXPECT_TRUE(f.Configuration->cbDefaultSkin->isEnabled());
}

// "KO Frequency", "Submission Frequency" and "Injury/Cut Frequency": the end labelled "High"
// stores the lower preference, which gives more of what the bar names (the engine's tests hold
// that); a user reaches it by the right arrow key or a click near the bar's right end, while the
// preference keeps the value Preferences.txt holds (FrequencyHigh is -20).
TEST(MainWindow, FrequencyBarsStoreMoreTowardsTheirHighEnd) {
  SimulatorWindow w;
  TForm1& f = w.form();
  TApplicationUtils& u = *f.AppUtils;
  f.resize(1366, 768);
  f.show();
  f.pcMain->setCurrentWidget(f.tsConfiguration);
  QApplication::processEvents();
  const struct {
    QSlider* Bar;
    int TApplicationUtils::*Field;
  } cases[] = {{f.Configuration->tbKOFreq, &TApplicationUtils::KOFrequency},
               {f.Configuration->tbSubFreq, &TApplicationUtils::SubFrequency},
               {f.Configuration->tbInjuryFreq, &TApplicationUtils::InjuryFrequency}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Bar->objectName().toStdString());
    const int high = TApplicationUtils::FrequencyHigh;
    const int towardsHigh = high < 0 ? -1 : 1;

    c.Bar->setValue(0);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(c.Bar, &right);
    EXPECT_EQ(u.*c.Field * towardsHigh, c.Bar->singleStep());

    // The style's "absolute set" button puts the handle under the pointer: near the right end,
    // where "High" is written, the bar stores (nearly) FrequencyHigh.
    c.Bar->setValue(0);
    const auto absolute = static_cast<Qt::MouseButton>(
        c.Bar->style()->styleHint(QStyle::SH_Slider_AbsoluteSetButtons));
    const QPointF nearRight(c.Bar->width() - 4, c.Bar->height() / 2.0);
    const QPointF global = c.Bar->mapToGlobal(nearRight);
    QMouseEvent press(QEvent::MouseButtonPress, nearRight, global, absolute, absolute,
                      Qt::NoModifier);
    QApplication::sendEvent(c.Bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, nearRight, global, absolute, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(c.Bar, &release);
    EXPECT_GE(u.*c.Field * towardsHigh, 18) << "the right end is High";

    // The right arrow held down runs to the end.
    for (int step = 0; step < 40; ++step)
      QApplication::sendEvent(c.Bar, &right);
    EXPECT_EQ(u.*c.Field, high);
  }
}

TEST(MainWindow, LoadPreferencesRefreshesTheControlsLeavesTheOrganizationAndClosingSavesThem) {
  SimulatorWindow w;
  TForm1& f = w.form();
  const std::string prefs = w.Root.Path("Utils/Preferences.txt");
  test::SetLine(prefs, 13, "9");
  test::SetLine(prefs, 11, "-1");
  f.Configuration->btLoadPreferences->click();
  EXPECT_EQ(f.Configuration->tbRandomness->value(), 9);
  EXPECT_TRUE(f.Configuration->cbLineBreaks->isChecked());

  // The organization, its pools and the card being built stay: the default organization is only
  // the preference shown.
  f.FightersPage->cbOrganizations->setCurrentIndex(
      f.FightersPage->cbOrganizations->findText("Kestrel Combat Series"));
  const POrganization kcs = f.Organization();
  ASSERT_EQ(kcs->Acronym, "KCS");
  const int pools = f.FighterLists->FighterCount();
  const PFighter pooled = f.FighterLists->AllFighters().front();
  ASSERT_EQ(f.FighterExplorer->Card->Organization, kcs);
  test::SetLine(prefs, 0, "Meridian Fighting League");
  f.Configuration->btLoadPreferences->click();
  EXPECT_EQ(f.Organization(), kcs);
  EXPECT_EQ(f.FightersPage->cbOrganizations->currentText(), "Kestrel Combat Series");
  EXPECT_EQ(f.FighterLists->FighterCount(), pools);
  EXPECT_EQ(f.FighterLists->AllFighters().front(), pooled);
  EXPECT_EQ(f.FighterExplorer->Card->Organization, kcs);
  EXPECT_EQ(f.Configuration->cbDefaultOrg->currentText(), "Meridian Fighting League");
  EXPECT_EQ(f.AppUtils->DefaultOrganization, "Meridian Fighting League");

  f.Configuration->tbInjuryFreq->setValue(-4);
  f.close();
  EXPECT_EQ(ReadLines(prefs)[16], "-4");
  EXPECT_TRUE(FileExists(w.Root.Path("Organizations/MFL.txt")));
}

TEST(MainWindow, TheErrorHandlerStopsTheFightAndWritesAnErrorLogPerSecond) {
  SimulatorWindow w;
  TForm1& f = w.form();
  PrepareRandomBout(f);
  f.ArenaPage->btPlay->click();
  GuardCall([] { throw EConvertError("'x' is not a valid integer value"); });
  EXPECT_FALSE(f.Enabled());
  ASSERT_EQ(w.Messages.Count("Error"), 1);
  EXPECT_EQ(w.Messages.Shown.back().Text, "'x' is not a valid integer value [EConvertError]");
  EXPECT_EQ(w.Messages.Shown.back().Kind, 1);
  const TStrings logs = TApplicationUtils::ListTxtNames(f.AppUtils->LogDir);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].rfind("logError", 0), 0u);
  const TStrings lines = ReadLines(JoinPath(f.AppUtils->LogDir, logs[0]));
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[lines.size() - 6], "'x' is not a valid integer value [EConvertError]");
  EXPECT_EQ(lines[lines.size() - 5], "ZVK version: 2.0.7.2");
  EXPECT_EQ(lines.back(), "Rep Left:0");

  std::tm t{};
  t.tm_mday = 3, t.tm_mon = 1, t.tm_year = 126, t.tm_hour = 9, t.tm_min = 5, t.tm_sec = 7;
  EXPECT_EQ(TForm1::ErrorLogName(t), "logError03-02-2026 09-05-07.txt");
}

TEST(MainWindow, LogButtons) {
  SimulatorWindow w;
  TForm1& f = w.form();
  f.Configuration->btCreateLog->click();
  EXPECT_EQ(w.Messages.Count("Log saved"), 1);
  ASSERT_EQ(TApplicationUtils::ListTxtNames(f.AppUtils->LogDir).size(), 1u);
  w.Messages.Answer = 7;
  f.Configuration->btDeleteLogs->click();
  EXPECT_EQ(TApplicationUtils::ListTxtNames(f.AppUtils->LogDir).size(), 1u);
  w.Messages.Answer = 6;
  f.Configuration->btDeleteLogs->click();
  EXPECT_TRUE(TApplicationUtils::ListTxtNames(f.AppUtils->LogDir).empty());
}

TEST(MainWindow, BrokenFilesOfTheRootNeverStopStartUp) {
  SimulatorWindow w("Meridian Fighting League", false);
  std::filesystem::remove(w.Root.Path("Utils/Style.txt"));
  WriteLines(w.Root.Path("Organizations/Broken.txt"), {"one line"});
  test::SetLine(w.Root.Path("Utils/Preferences.txt"), 5, "not a bool");
  w.Create();
  TForm1& f = w.form();
  EXPECT_EQ(f.ArenaPage->Panels[0].StyleCombos[slFightingStyle]->count(), 0);
  EXPECT_GT(f.ArenaPage->Panels[0].StyleCombos[slTactical]->count(), 0);
  EXPECT_EQ(f.OrganizationExplorer->Organizations.size(), 3u);
  // The missing style list is reported by name, then the broken preference line; the lines before
  // it were taken.
  ASSERT_EQ(w.Messages.Count("Error"), 2);
  EXPECT_TRUE(w.Messages.Shown[0].Text.contains("Style.txt"));
  EXPECT_EQ(f.Organization()->Name, "Meridian Fighting League");
  bool traced = false;
  for (const std::string& line : f.LogLines.LogLines)
    traced |= line.find("Style.txt") != std::string::npos;
  EXPECT_TRUE(traced);
}

// Every file of the root but the logs, with its bytes.
std::map<std::string, std::string> FilesOf(const std::string& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string relative = std::filesystem::relative(entry.path(), root).generic_string();
    if (entry.is_regular_file() && relative.rfind("Log/", 0) != 0)
      files[relative] = ReadBytes(entry.path().string());
  }
  return files;
}

TEST(MainWindow, ARequiredFileMissingOrShortIsNamedInTheErrorBoxAndTheLog) {
  struct Case {
    const char* file;
    size_t keepLines;  // the lines left in the file; npos removes it
    bool startFails;
  };
  const Case cases[] = {
      {"EN-Comments/Misc.txt", std::string::npos, true},
      {"EN-Comments/Misc.txt", 91, true},
      {"Utils/Weight.txt", 3, false},
      {"Utils/Style.txt", std::string::npos, false},
      {"Utils/Messages.txt", 4, false},
      {"EN-Comments/GnP1.txt", std::string::npos, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.keepLines));
    SimulatorWindow w("Meridian Fighting League", false);
    const std::string path = w.Root.Path(c.file);
    if (c.keepLines == std::string::npos) {
      std::filesystem::remove(path);
    } else {
      TStrings lines = ReadLines(path);
      lines.resize(c.keepLines);
      WriteLines(path, lines);
    }
    const auto before = FilesOf(w.Root.Path(""));
    w.Create();
    ASSERT_EQ(w.Messages.Count("Error"), 1);
    const QString text = w.Messages.Shown[0].Text;
    EXPECT_TRUE(text.contains("\"" + QString::fromStdString(ShownPath(path)) + "\""))
        << text.toStdString();
    EXPECT_EQ(w.form().StartFailed(), c.startFails);
    const TStrings logs = TApplicationUtils::ListTxtNames(w.Root.Path("Log/"));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(ReadBytes(w.Root.Path("Log/" + logs[0])).find(ShownPath(path)), std::string::npos);
    if (c.startFails) {
      // Nothing was loaded, so closing writes nothing over the user's files.
      w.form().close();
      w.Form.reset();
      EXPECT_EQ(FilesOf(w.Root.Path("")), before);
    } else {
      EXPECT_EQ(w.form().Organization()->Name, "Meridian Fighting League");
    }
  }
}

TEST(MainWindow, MissingWeightClassesAreReportedAndTheWindowStillOpens) {
  SimulatorWindow w("", false);
  std::filesystem::remove(w.Root.Path("Utils/Weight.txt"));
  w.Create();
  EXPECT_EQ(w.Messages.Count("Error"), 1);
  PrepareRandomBout(w.form());
  EXPECT_EQ(w.form().ArenaPage->Panels[0].lbWeight->text(), "");
}

TEST(MainWindow, SkinsApplyAndOneThatCannotBeReadIsReportedWhileTheLookStays) {
  SimulatorWindow w;
  TForm1& f = w.form();
  ASSERT_GE(f.Configuration->cbDefaultSkin->count(), 3);
  // The list shows the skins' names; the preference keeps the file name the editors read.
  EXPECT_EQ(f.Configuration->cbDefaultSkin->itemText(
                f.Configuration->cbDefaultSkin->findData("Midnight.qss")),
            "Midnight");
  f.Configuration->cbDefaultSkin->setCurrentIndex(
      f.Configuration->cbDefaultSkin->findData("Midnight.qss"));
  EXPECT_EQ(f.AppUtils->SkinName, "Midnight.qss");
  EXPECT_EQ(CurrentSkin(), "Midnight.qss");
  const QString sheet = qApp->styleSheet();

  // A skin removed from the folder after start-up.
  f.Configuration->cbDefaultSkin->addItem("Gone", "Gone.qss");
  f.Configuration->cbDefaultSkin->setCurrentIndex(f.Configuration->cbDefaultSkin->count() - 1);
  EXPECT_EQ(w.Messages.Count("Error"), 1);
  EXPECT_EQ(qApp->styleSheet(), sheet);

  f.Configuration->cbDisableSkins->setChecked(true);
  EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

}  // namespace
}  // namespace zvk
