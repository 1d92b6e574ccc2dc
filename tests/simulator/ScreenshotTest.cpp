// Pictures of the main window and the single fight dialog under every shipped skin, written when
// ZVK_SCREENSHOTS names a folder (docs/screenshots/ holds the committed ones). Without it the test
// still builds the windows under each skin, so a skin that breaks them fails here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>

#include "ApplicationUtils.h"
#include "FightEngine.h"
#include "FighterListUtils.h"
#include "SimulatorHarness.h"
#include "SingleFight.h"
#include "Skins.h"

namespace zvk {
namespace {

TEST(Screenshots, MainWindowAndSingleFightUnderEverySkin) {
  const QString folder = qEnvironmentVariable("ZVK_SCREENSHOTS");
  test::SimulatorWindow w;
  simulator::TForm1& f = w.form();
  for (const QString& skin : test::SkinsAndFusion(f)) {
    const QString tag = test::SkinTag(skin);
    ASSERT_TRUE(test::UseSkin(f, skin)) << skin.toStdString();

    f.resize(test::ScreenshotSize());
    f.show();
    simulator::TfSingleFight dialog(f);
    dialog.btRandomSWClick();
    dialog.show();
    QApplication::processEvents();
    test::SaveScreenshot(dialog, folder, "single-fight-" + tag);
    dialog.btAcceptClick();

    f.pcMain->setCurrentWidget(f.tsArena);
    f.btPlay->click();
    for (int i = 0; i < 25 && f.Enabled(); ++i)
      f.Timer1Timer();
    f.btPause->click();
    f.FlushText();
    QApplication::processEvents();
    test::SaveScreenshot(f, folder, "arena-" + tag);
    f.pcMain->setCurrentWidget(f.tsConfiguration);
    QApplication::processEvents();
    test::SaveScreenshot(f, folder, "configuration-" + tag);
  }
  f.cbDisableSkins->setChecked(true);
  EXPECT_EQ(w.Messages.Count("Error"), 0);
}

}  // namespace
}  // namespace zvk
