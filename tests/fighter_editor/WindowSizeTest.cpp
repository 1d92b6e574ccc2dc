// Both editors fit a 1366 x 768 screen under every skin and without one: the window opens within
// it and can be made no larger than it (the pages scroll instead).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "EditorMain.h"
#include "EditorRoot.h"
#include "MessageWindow.h"
#include "Skins.h"
#include "Text1252.h"

namespace zvk::rostel {
namespace {

// The room a 1366 x 768 screen leaves a window's client area: a task bar and a title bar high.
constexpr QSize kScreenRoom{1366, 768 - 40 - 32};

TEST(EditorWindowSize, FitsA1366x768ScreenUnderEverySkin) {
  const test::EditorRoot root("", true);
  TmessageWindow::SetAnswerHook([](const QString&, const QString&, int) { return 6; });
  const std::string skins = root.folder + "Utils/Skins/";
  QStringList names = {QString()};
  names += SkinNames(skins);
  for (const QString& skin : names) {
    SCOPED_TRACE(skin.isEmpty() ? std::string("no skin") : skin.toStdString());
    TForm1 form(root.folder);
    if (skin.isEmpty())
      DisableSkins();
    else
      ASSERT_TRUE(ApplySkin(skins, FromQString(skin)));
    form.loadFighterFromParam(root.folder + "Fighters/FW/Dae-sung Kim.txt");
    form.show();
    QApplication::processEvents();
    const QSize least = form.minimumSizeHint();
    EXPECT_LE(least.width(), kScreenRoom.width());
    EXPECT_LE(least.height(), kScreenRoom.height());
    EXPECT_LE(form.width(), kScreenRoom.width());
    EXPECT_LE(form.height(), kScreenRoom.height());
    // The bottom row stays within the window.
    EXPECT_LE(form.btSave->mapTo(&form, QPoint(0, form.btSave->height())).y(), form.height());
  }
  TmessageWindow::SetAnswerHook({});
  DisableSkins();
}

}  // namespace
}  // namespace zvk::rostel
