// The fighter editor fits a 1366 x 768 screen under every skin and without one: the window opens
// within it and can be made no larger than it; and at its default size, as on the larger screens,
// every page shows whole, with nothing to scroll.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "EditorMain.h"
#include "EditorRoot.h"
#include "MessageWindow.h"
#include "RadarChart.h"
#include "Skins.h"
#include "StatsPage.h"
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

// What the window's client area has at its default size and on the two usual screens, less a
// title bar and a task bar.
const QSize kRooms[] = {
    TForm1::kDefaultSize, {1366 - 16, 768 - 40 - 48}, {1920 - 16, 1080 - 40 - 48}};

TEST(EditorWindowSize, EveryPageShowsWholeAtTheDefaultSizeUnderEverySkin) {
  const test::EditorRoot root("", true);
  TmessageWindow::SetAnswerHook([](const QString&, const QString&, int) { return 6; });
  const std::string skins = root.folder + "Utils/Skins/";
  QStringList names = {QString()};
  names += SkinNames(skins);
  for (const QString& skin : names) {
    SCOPED_TRACE(skin.isEmpty() ? std::string("no skin") : skin.toStdString());
    // The form applies the skin of the preferences as it starts: the skin under test comes after.
    TForm1 form(root.folder);
    if (skin.isEmpty())
      DisableSkins();
    else
      ASSERT_TRUE(ApplySkin(skins, FromQString(skin)));
    form.loadFighterFromParam(root.folder + "Fighters/FW/Dae-sung Kim.txt");
    form.show();
    for (const QSize& room : kRooms) {
      form.resize(room);
      for (int page = 0; page < form.TePageControl1->count(); ++page) {
        form.TePageControl1->setCurrentIndex(page);
        QApplication::processEvents();
        const std::string where = form.TePageControl1->tabText(page).toStdString() + " at " +
                                  std::to_string(room.width()) + "x" +
                                  std::to_string(room.height());
        EXPECT_EQ(form.size(), room) << where;
        if (auto* scroll = qobject_cast<QScrollArea*>(form.TePageControl1->widget(page))) {
          EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << where;
          EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << where;
          const QSize least = scroll->widget()->minimumSizeHint();
          EXPECT_LE(least.height(), scroll->viewport()->height()) << where;
          EXPECT_LE(least.width(), scroll->viewport()->width()) << where;
        }
        // The radar has the room its axis names need.
        if (page == 0) {
          EXPECT_GE(form.Stats->QSpiderGraph1->height(),
                    form.Stats->QSpiderGraph1->minimumSizeHint().height())
              << where;
        }
      }
    }
  }
  TmessageWindow::SetAnswerHook({});
  DisableSkins();
}

}  // namespace
}  // namespace zvk::rostel
