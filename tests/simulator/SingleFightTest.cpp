/*
 * Tests the single fight dialog that the main window opens over a copy of the shipped data root.
 * They cover what Accept does without two fighters, the title fight question and its checkbox, the
 * rule controls writing into the dialog's bout, random pairs, tab order and Alt keys, reading
 * fighter files, and the organization check on the button. Each test builds its own
 * SimulatorWindow, whose message script answers and records every message window, so tests count
 * the titles shown instead of clicking modal windows. The dialog comes from NewSingleFight, and
 * tests call its handlers directly.
 */
#include "SingleFight.h"

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include "ApplicationUtils.h"
#include "ExceptionGuard.h"
#include "FightEngine.h"
#include "FighterListUtils.h"
#include "Paths.h"
#include "SimulatorHarness.h"
#include "TextFile.h"

namespace zvk {
namespace {

using simulator::TForm1;
using test::SimulatorWindow;

// Two fighters of the pools: the champion of a class and another fighter of that class.
std::pair<PFighter, PFighter> ChampionAndContender(TForm1& f, int weightClass) {
  // The organization's champion name for the class, looked up in that class's pool.
  const std::string champion = f.Organization()->Champions[static_cast<size_t>(weightClass)];
  PFighter holder = f.FighterLists->FindFighter(champion, weightClass);
  PFighter other;
  // Keeps the last fighter of the class not named champion; other stays null when the class holds
  // no one else, which is why the title test asserts both.
  for (const PFighter& p : f.FighterLists->ClassLists[static_cast<size_t>(weightClass)])
    if (p->Name != champion) other = p;
  return {holder, other};
}

// With no fighters picked, Accept shows one "Select fighters" message, leaves result() at 0 and
// keeps the arena's bout.
TEST(SingleFight, AcceptWithoutTwoFightersWarnsAndKeepsTheDialogOpen) {
  SimulatorWindow w;
  TForm1& f = w.form();
  const PBout before = f.Engine->CurrentBout;
  const auto dialog = f.NewSingleFight();
  // Opening the dialog does not touch the arena's bout.
  EXPECT_EQ(f.Engine->CurrentBout, before);
  dialog->btAcceptClick();
  EXPECT_EQ(w.Messages.Count("Select fighters"), 1);
  EXPECT_EQ(dialog->result(), 0);
  EXPECT_EQ(f.Engine->CurrentBout, before);
}

TEST(SingleFight, TheChampionQuestionMakesATitleFightOnOK) {
  // Runs once with each scripted answer: 6 makes a title bout with the champion as holder, 7 a
  // plain bout, and both still accept the dialog and set the arena's bout.
  for (const int answer : {6, 7}) {
    SimulatorWindow w;
    TForm1& f = w.form();
    w.Messages.Answer = answer;
    auto [champion, contender] = ChampionAndContender(f, 2);
    ASSERT_TRUE(champion && contender);
    const auto dialog = f.NewSingleFight();
    // The contender sits in corner 1 and the champion in corner 2, so the question must find the
    // champion in either corner.
    dialog->ShowFighter1(contender);
    dialog->ShowFighter2(champion);
    dialog->btAcceptClick();
    ASSERT_EQ(w.Messages.Count("Title Fight"), 1);
    EXPECT_EQ(w.Messages.Shown[0].Text.toStdString(),
              champion->Name + " is the current " + f.AppUtils->WeightClassName(2) +
                  " champion.\r\nDo you want to make it a title fight?");
    const TBout& bout = *f.Engine->CurrentBout;
    EXPECT_EQ(f.Engine->CurrentBout, dialog->Bout);
    EXPECT_EQ(bout.TitleBout, answer == 6);
    EXPECT_EQ(bout.TitleHolder, answer == 6 ? champion->Name : "");
    EXPECT_EQ(f.Engine->Fighters[0], contender);
    EXPECT_EQ(f.ArenaPage->Panels[1].lbName->text().toStdString(), champion->Name);
    EXPECT_TRUE(f.ArenaPage->btPlay->isEnabled());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
  }
}

// Fighters of classes 3 and 4 with the title box checked: no question is asked, yet the box alone
// gives a title bout.
TEST(SingleFight, NoQuestionAcrossClassesOrWithoutAChampion) {
  SimulatorWindow w;
  TForm1& f = w.form();
  auto [champion, contender] = ChampionAndContender(f, 3);
  PFighter otherClass = f.FighterLists->ClassLists[4].front();
  const auto dialog = f.NewSingleFight();
  dialog->ShowFighter1(champion);
  dialog->ShowFighter2(otherClass);
  dialog->cbTitleBout->setChecked(true);
  dialog->btAcceptClick();
  EXPECT_EQ(w.Messages.Count("Title Fight"), 0);
  EXPECT_TRUE(f.Engine->CurrentBout->TitleBout);  // the box still makes a title bout
}

// Until a control changes, RoundsOverride stays -1 and MinutesOverride 0, though the spin box
// shows the organization's rounds; setting 3 minutes then applies to every round, checked for
// rounds 1 and 2.
TEST(SingleFight, RuleControlsOverrideOnlyWhenChanged) {
  SimulatorWindow w;
  TForm1& f = w.form();
  const auto dialog = f.NewSingleFight();
  EXPECT_EQ(dialog->spNumberRounds->value(), f.Organization()->Rounds);
  EXPECT_EQ(dialog->Bout->RoundsOverride, -1);
  EXPECT_EQ(dialog->Bout->MinutesOverride, 0);
  dialog->spMinsRound->setValue(3);
  dialog->cbNoTimeLimits->setChecked(true);
  dialog->cbCatchWeight->setChecked(true);
  EXPECT_EQ(dialog->Bout->GetRoundMinutes(1), 3);
  EXPECT_EQ(dialog->Bout->GetRoundMinutes(2), 3);
  EXPECT_TRUE(dialog->Bout->NoTimeLimits);
  EXPECT_TRUE(dialog->Bout->CatchWeight);
  EXPECT_FALSE(dialog->Bout->Referee->Name.empty());
}

TEST(SingleFight, RandomPairsShowBothCorners) {
  SimulatorWindow w;
  TForm1& f = w.form();
  const auto dialog = f.NewSingleFight();
  // Twenty random draws, each of which must pair one weight class and fill corner 1's name.
  for (int i = 0; i < 20; ++i) {
    dialog->btRandomSWClick();
    EXPECT_EQ(dialog->Fighter1->WeightClass, dialog->Fighter2->WeightClass);
    EXPECT_FALSE(dialog->edFighter1->text().isEmpty());
  }
  dialog->btRandomClick();
  // The mean bar's value appears in its label as a percentage, so 57 shows as "57%".
  const int mean = dialog->pbMean2->value();
  EXPECT_EQ(dialog->lbMean2->text(), QString::number(mean) + "%");
  EXPECT_EQ(dialog->lbRecord1->text().toStdString(), dialog->Fighter1->History.RecordText());
}

// Tab goes through each corner's name and open button, corner 1 first, then the rest as read;
// every Alt key reaches one control only.
TEST(SingleFight, TabOrderAndMnemonics) {
  SimulatorWindow w;
  TForm1& f = w.form();
  const auto dialog = f.NewSingleFight();
  QStringList order;
  QWidget* widget = dialog->edFighter1;
  do {
    // A spin box's own edit takes the focus for it.
    if ((widget->focusPolicy() & Qt::TabFocus) &&
        !qobject_cast<QAbstractSpinBox*>(widget->parentWidget()))
      order << widget->objectName();
    widget = widget->nextInFocusChain();
  } while (widget != dialog->edFighter1 && order.size() < 40);
  EXPECT_EQ(order, QStringList({"edFighter1", "btOpen1", "edFighter2", "btOpen2", "btRandom",
                                "btRandomSW", "spNumberRounds", "spMinsRound", "cbNoTimeLimits",
                                "cbCatchWeight", "cbTitleBout", "btAccept", "btClose"}));

  // Takes the character after the first '&' of each button and each label with a buddy,
  // lowercased, so "&Accept" gives "a", and fails on any repeat; a trailing '&' is skipped.
  QStringList keys;
  for (const QWidget* c : dialog->findChildren<QWidget*>()) {
    QString text;
    if (const auto* b = qobject_cast<const QAbstractButton*>(c)) text = b->text();
    if (const auto* l = qobject_cast<const QLabel*>(c); l && l->buddy()) text = l->text();
    const qsizetype amp = text.indexOf('&');
    if (amp < 0 || amp + 1 >= text.size()) continue;
    const QString key = text.mid(amp + 1, 1).toLower();
    EXPECT_FALSE(keys.contains(key)) << "Alt+" << key.toStdString() << " on " << text.toStdString();
    keys << key;
  }
  EXPECT_GE(keys.size(), 10);

  EXPECT_FALSE(dialog->btRandomSW->toolTip().isEmpty());
  EXPECT_FALSE(dialog->pbMean1->toolTip().isEmpty());
}

TEST(SingleFight, AFighterFileIsReadIntoANewFighterAndABrokenOneChangesNothing) {
  SimulatorWindow w;
  TForm1& f = w.form();
  const auto dialog = f.NewSingleFight();
  dialog->btRandomClick();
  const PFighter pooled = dialog->Fighter1;
  const std::string pooledName = pooled->Name;
  const PFighter other = dialog->Fighter2;
  const std::string file = other->FileName;
  ASSERT_FALSE(file.empty());
  // Reads corner 2's file into corner 1 as a new fighter, leaving the pooled one as it was.
  dialog->OpenFighter(1, file);
  EXPECT_NE(dialog->Fighter1, pooled);
  EXPECT_EQ(pooled->Name, pooledName);  // the pool's fighter is untouched
  EXPECT_EQ(dialog->Fighter1->Name, other->Name);

  const std::string broken = w.Root.Path("Fighters/broken.txt");
  // Two lines that do not make a valid fighter; opening them under GuardCall should show one
  // "Error" and leave corner 2 unchanged.
  WriteLines(broken, {"Broken Fighter", "x"});
  GuardCall([&] { dialog->OpenFighter(2, broken); });
  EXPECT_EQ(w.Messages.Count("Error"), 1);
  EXPECT_EQ(dialog->Fighter2, other);
}

TEST(SingleFight, TheSingleFightButtonNeedsAnOrganization) {
  // An empty default organization in the preferences, so the button shows "Select an organization"
  // once.
  SimulatorWindow w("");
  w.form().btSingleFightClick();
  EXPECT_EQ(w.Messages.Count("Select an organization"), 1);
}

}  // namespace
}  // namespace zvk
