// Kelmark fits a 1366 x 768 screen under every skin and without one: the window opens within it
// and can be made no larger than it, every page shown in turn.
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>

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

}  // namespace
}  // namespace zvk::test
