// Pictures of the Stats, Strategies and Fighter Record pages under every shipped skin, for the
// documentation. Runs only when ZVK_SCREENSHOTS names the folder to write them into.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <filesystem>

#include "EditorMain.h"
#include "MessageWindow.h"
#include "Skins.h"
#include "TempDir.h"

namespace zvk::rostel {
namespace {

namespace fs = std::filesystem;

TEST(EditorScreenshots, PagesUnderEverySkin) {
  const QString out = qEnvironmentVariable("ZVK_SCREENSHOTS");
  if (out.isEmpty()) GTEST_SKIP() << "set ZVK_SCREENSHOTS to a folder to write the pictures";
  QDir().mkpath(out);
  test::TempDir root;
  for (const char* folder : {"Utils", "Fighters", "Records", "Teams", "Pics"})
    fs::copy(fs::path(ZVK_DATA_ROOT) / folder, fs::path(root.Folder()) / folder,
             fs::copy_options::recursive);
  TmessageWindow::SetAnswerHook([](const QString&, const QString&, int) { return 6; });
  const std::string skins = root.Folder() + "Utils/Skins/";
  for (const QString& skin : SkinNames(skins)) {
    ASSERT_TRUE(ApplySkin(skins, skin.toStdString()));
    TForm1 form(root.Folder());
    ApplySkin(skins, skin.toStdString());
    form.loadFighterFromParam(root.Folder() + "Fighters/FW/Dae-sung Kim.txt");
    form.resize(form.sizeHint().expandedTo(QSize(900, 720)));
    form.show();
    const QString stem = QFileInfo(skin).completeBaseName();
    const char* pages[3] = {"stats", "strategies", "record"};
    for (int page = 0; page < 3; ++page) {
      form.TePageControl1->setCurrentIndex(page);
      QApplication::processEvents();
      const QString file = QString("%1/rostel-%2-%3.png").arg(out, stem.toLower(), pages[page]);
      ASSERT_TRUE(form.grab().save(file)) << file.toStdString();
    }
  }
  TmessageWindow::SetAnswerHook({});
  DisableSkins();
}

}  // namespace
}  // namespace zvk::rostel
