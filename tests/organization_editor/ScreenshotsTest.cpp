// Pictures of every page and of the champions dialog under each shipped skin, for the
// documentation: run with ZVK_SCREENSHOTS set to the screenshots folder to write them into
// (docs/screenshots), otherwise skipped.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QTableView>

#include "Champions.h"
#include "KelmarkFixture.h"
#include "Paths.h"
#include "Screenshots.h"
#include "Skins.h"

namespace zvk::test {
namespace {

void Save(QWidget& widget, const QString& file) {
  QApplication::processEvents();
  ASSERT_TRUE(widget.grab().save(file)) << file.toStdString();
}

TEST_F(KelmarkTest, Screenshots) {
  const QString folder = test::ScreenshotFolder(QString());
  if (folder.isEmpty()) GTEST_SKIP() << "ZVK_SCREENSHOTS not set";
  const QString out = folder + "/";

  kelmark::TForm1& form = Start();
  form.loadOrganizationFromParam(Organizations() + "MFL.txt");
  form.btLoadRefClick();
  form.ClassBoxes[0]->setChecked(true);
  form.ClassBoxes[2]->setChecked(true);
  form.btLoadFightersClick();
  form.show();

  const std::string skins = form.AppUtils->UtilsDir + "Skins/";
  QStringList names = {QString()};
  names += SkinNames(skins);
  for (const QString& name : names) {
    QString skin = QStringLiteral("Fusion");
    if (name.isEmpty()) {
      DisableSkins();
    } else {
      ASSERT_TRUE(ApplySkin(skins, FromQString(name)));
      skin = name.section('.', 0, 0);
    }
    // A skin changes the controls' sizes: the window takes at least the room the new look needs,
    // as it does when the program starts with that skin.
    QApplication::processEvents();
    form.resize(QSize(900, 680).expandedTo(form.minimumSizeHint()));
    const QString pages[] = {QStringLiteral("organization"), QStringLiteral("fighting-system"),
                             QStringLiteral("fighters")};
    for (int page = 0; page < 3; ++page) {
      form.PageControl->setCurrentIndex(page);
      Save(form, out + QStringLiteral("kelmark-%1-%2.png").arg(pages[page], skin));
    }
    kelmark::TfChampions& champions = *form.fChampions;
    champions.ChampionsKind = 1;
    champions.Organization = form.Organization;
    champions.show();
    Save(champions, out + QStringLiteral("kelmark-champions-%1.png").arg(skin));
    champions.hide();
  }
  DisableSkins();
}

}  // namespace
}  // namespace zvk::test
