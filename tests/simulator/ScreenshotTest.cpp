// Pictures of the main window and the single fight dialog under every shipped skin, written when
// ZVK_SCREENSHOTS names the screenshots folder (its simulator/ holds the committed ones). Without
// it the test still builds the windows under each skin, so a skin that breaks them fails here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include "ApplicationUtils.h"
#include "ConfigurationPage.h"
#include "FightEngine.h"
#include "FighterListUtils.h"
#include "FollowingText.h"
#include "RandomSource.h"
#include "Screenshots.h"
#include "SimulatorHarness.h"
#include "SingleFight.h"
#include "Skins.h"

namespace zvk {
namespace {

TEST(Screenshots, MainWindowAndSingleFightUnderEverySkin) {
  const QString folder = test::ScreenshotFolder(QStringLiteral("simulator"));
  test::SimulatorWindow w;
  simulator::TForm1& f = w.form();
  for (const QString& skin : test::SkinsAndFusion(f)) {
    const QString tag = test::SkinTag(skin);
    ASSERT_TRUE(test::UseSkin(f, skin)) << skin.toStdString();

    f.resize(test::ScreenshotSize());
    f.show();
    const auto dialog = f.NewSingleFight();
    dialog->btRandomSWClick();
    dialog->show();
    QApplication::processEvents();
    test::SaveScreenshot(*dialog, folder, "single-fight-" + tag);
    dialog->btAcceptClick();

    f.pcMain->setCurrentWidget(f.tsArena);
    f.ArenaPage->btPlay->click();
    for (int i = 0; i < 25 && f.Enabled(); ++i)
      f.Timer1Timer();
    f.ArenaPage->btPause->click();
    f.FlushText();
    QApplication::processEvents();
    test::SaveScreenshot(f, folder, "arena-" + tag);
    f.pcMain->setCurrentWidget(f.tsConfiguration);
    QApplication::processEvents();
    test::SaveScreenshot(f, folder, "configuration-" + tag);
  }
  f.Configuration->cbDisableSkins->setChecked(true);
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

// A whole seeded bout in the arena under one skin, as a fan reads it: its opening exchanges, a
// later round, and the end with the result and the statistics. The play-by-play must read true
// to the last line (the engine's seeded check holds that); these pictures show it as the window
// lays it out.
TEST(Screenshots, AWholeBoutInTheArena) {
  const QString folder = test::ScreenshotFolder(QStringLiteral("simulator"));
  TSeededRandom dice(18);  // a bout that goes to the judges
  TRandomScope scope(dice);
  test::SimulatorWindow w;
  simulator::TForm1& f = w.form();
  QString midnight;
  for (const QString& skin : test::SkinsAndFusion(f))
    if (test::SkinTag(skin) == QStringLiteral("Midnight")) midnight = skin;
  ASSERT_TRUE(test::UseSkin(f, midnight));
  f.resize(test::ScreenshotSize());
  f.show();
  const auto dialog = f.NewSingleFight();
  dialog->btRandomSWClick();
  dialog->btAcceptClick();
  f.pcMain->setCurrentWidget(f.tsArena);

  int ticks = 0;
  int rounds = 0;
  bool later = false;
  const auto shoot = [&](const char* name) {
    f.FlushText();
    QApplication::processEvents();
    test::SaveScreenshot(f, folder, QStringLiteral("arena-bout-%1-Midnight").arg(name));
  };
  while (!f.Engine->State.FightFinished && ticks < 2000) {
    if (!f.Enabled()) {
      ++rounds;
      f.ArenaPage->btPlay->click();
    }
    f.Timer1Timer();
    ++ticks;
    if (ticks == 8) shoot("1-opening");
    if (!later && rounds >= 2 && f.Engine->CurrentBout->Seconds > 90) {
      later = true;
      shoot("2-later-round");
    }
  }
  // The finishing exchange's tick and the one that closes the fight.
  while (f.Enabled() && ticks < 2000) {
    f.Timer1Timer();
    ++ticks;
  }
  ASSERT_TRUE(f.Engine->State.FightFinished);
  f.FlushText();
  QApplication::processEvents();
  // The result and both statistics blocks: the end of the text, as the reader scrolls to it.
  f.ArenaPage->reText->verticalScrollBar()->setValue(
      f.ArenaPage->reText->verticalScrollBar()->maximum());
  shoot("3-result");
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

}  // namespace
}  // namespace zvk
