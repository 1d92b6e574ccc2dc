// Kelmark fits a 1366 x 768 screen under every skin and without one: the window opens within it
// and can be made no larger than it, every page shown in turn; and at its default size, as on the
// larger screens, every page shows whole, with nothing to scroll.
#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>

#include "KelmarkFixture.h"
#include "Skins.h"

namespace zvk::test {
namespace {

// The room a 1366 x 768 screen leaves a window's client area: a task bar and a title bar high.
constexpr QSize kScreenRoom{1366, 768 - 40 - 32};

TEST_F(KelmarkTest, FitsA1366x768ScreenUnderEverySkin) {
  kelmark::TForm1& form = Start();
  form.loadOrganizationFromParam(Organizations() + "MFL.txt");
  form.show();
  const std::string skins = form.AppUtils->UtilsDir + "Skins/";
  QStringList names = {QString()};
  names += SkinNames(skins);
  for (const QString& skin : names) {
    SCOPED_TRACE(skin.isEmpty() ? std::string("no skin") : skin.toStdString());
    if (skin.isEmpty())
      DisableSkins();
    else
      ASSERT_TRUE(ApplySkin(skins, FromQString(skin)));
    for (int page = 0; page < form.PageControl->count(); ++page) {
      form.PageControl->setCurrentIndex(page);
      QApplication::processEvents();
      const QSize least = form.minimumSizeHint();
      EXPECT_LE(least.width(), kScreenRoom.width()) << page;
      EXPECT_LE(least.height(), kScreenRoom.height()) << page;
      EXPECT_LE(form.height(), kScreenRoom.height()) << page;
      EXPECT_LE(form.btnSaveOrg->mapTo(&form, QPoint(0, form.btnSaveOrg->height())).y(),
                form.height());
    }
  }
  DisableSkins();
}

// What the window's client area has at its default size and on the two usual screens, less a
// title bar and a task bar.
const QSize kRooms[] = {{900, 680}, {1366 - 16, 768 - 40 - 48}, {1920 - 16, 1080 - 40 - 48}};

TEST_F(KelmarkTest, EveryPageShowsWholeAtTheDefaultSizeUnderEverySkin) {
  kelmark::TForm1& form = Start();
  form.loadOrganizationFromParam(Organizations() + "MFL.txt");
  form.btLoadRefClick();
  form.show();
  const std::string skins = form.AppUtils->UtilsDir + "Skins/";
  QStringList names = {QString()};
  names += SkinNames(skins);
  for (const QString& skin : names) {
    SCOPED_TRACE(skin.isEmpty() ? std::string("no skin") : skin.toStdString());
    if (skin.isEmpty())
      DisableSkins();
    else
      ASSERT_TRUE(ApplySkin(skins, FromQString(skin)));
    for (const QSize& room : kRooms) {
      form.resize(room);
      for (int page = 0; page < form.PageControl->count(); ++page) {
        form.PageControl->setCurrentIndex(page);
        QApplication::processEvents();
        const std::string where = form.PageControl->tabText(page).toStdString() + " at " +
                                  std::to_string(room.width()) + "x" +
                                  std::to_string(room.height());
        EXPECT_EQ(form.size(), room) << where;
        if (auto* scroll = qobject_cast<QScrollArea*>(form.PageControl->widget(page))) {
          EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0) << where;
          EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << where;
        }
      }
      // The referee grid shows the organization's referees without cutting a row, beside the
      // ratings of the referee chosen.
      form.PageControl->setCurrentIndex(0);
      QApplication::processEvents();
      QTableView* grid = form.cxRefGrid;
      const int rows = grid->model()->rowCount();
      ASSERT_GT(rows, 0);
      EXPECT_GE(grid->viewport()->height(), std::min(rows, 6) * grid->rowHeight(0));
    }
  }
  DisableSkins();
}

}  // namespace
}  // namespace zvk::test
