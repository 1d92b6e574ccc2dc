/*
 * Tests how skins are listed, applied, refused and turned off. A temporary folder is filled before
 * each test with two style sheets that differ in the case of their extension, a text file and a
 * folder named like a sheet. The tests then check the application's style sheet and CurrentSkin
 * after ApplySkin and DisableSkins. TearDown turns skins off, so each test starts with no sheet.
 * The last test reads each shipped sheet for the selectors the program's widgets need.
 */
#include "Skins.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>

#include "TempDir.h"
#include "TextFile.h"

namespace zvk {
namespace {

const std::string kShippedSkins = std::string(ZVK_DATA_ROOT) + "/Utils/Skins/";

class SkinsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(dir.File("Night.qss"), "QWidget { color: #eeeeee; }");
    // The relative url here is what the picture-path test expects to see rewritten against this
    // folder.
    WriteBytes(dir.File("amber.QSS"), "QPushButton { image: url(Amber/arrow.png); }");
    WriteBytes(dir.File("notes.txt"), "not a skin");
    // A directory with a .qss name must be neither listed nor applied.
    std::filesystem::create_directory(dir.File("Folder.qss"));
  }
  void TearDown() override { DisableSkins(); }

  test::TempDir dir;
};

TEST_F(SkinsTest, ListsTheSkinFilesSortedWithoutCase) {
  // Only the two .qss files are listed, whatever the case of their extension, with notes.txt and
  // the directory left out. They sort without regard to case, so "amber" comes before "Night".
  EXPECT_EQ(SkinNames(dir.Folder()), (QStringList{"amber.QSS", "Night.qss"}));
  // A folder that does not exist gives an empty list rather than an error.
  EXPECT_TRUE(SkinNames(dir.File("missing/")).isEmpty());
}

TEST_F(SkinsTest, AppliesASkinToTheWholeApplication) {
  // The error text starts out non-empty, so a success must clear it and not merely leave it alone.
  QString error = "stale";
  ASSERT_TRUE(ApplySkin(dir.Folder(), "Night.qss", &error));
  EXPECT_EQ(error, "");
  EXPECT_EQ(qApp->styleSheet(), "QWidget { color: #eeeeee; }");
  EXPECT_EQ(CurrentSkin(), "Night.qss");
  // Without the extension and in another case it names the same file.
  ASSERT_TRUE(ApplySkin(dir.Folder(), "night"));
  EXPECT_EQ(qApp->styleSheet(), "QWidget { color: #eeeeee; }");
}

TEST_F(SkinsTest, RelativePicturesComeFromTheSkinsFolder) {
  ASSERT_TRUE(ApplySkin(dir.Folder(), "amber.QSS"));
  // The url becomes the skins folder's absolute path, quoted, so the picture is found whatever the
  // working folder is.
  EXPECT_EQ(qApp->styleSheet(), QString::fromStdString("QPushButton { image: url(\"" +
                                                       dir.Folder() + "Amber/arrow.png\"); }"));
}

TEST_F(SkinsTest, RefusedSkinsKeepTheCurrentLook) {
  ASSERT_TRUE(ApplySkin(dir.Folder(), "Night.qss"));
  // Each name fails in a different way: empty, a parent reference, a path outside the folder, a
  // backslash separator, a file that is not there, a directory, and a line break. After each
  // refusal the sheet and the current name must still be Night's.
  const char* refused[] = {"",           "..",     "../Night.qss", "sub\\Night", "Missing.qss",
                           "Folder.qss", "Night\n"};
  for (const char* name : refused) {
    QString error;
    EXPECT_FALSE(ApplySkin(dir.Folder(), name, &error)) << name;
    EXPECT_FALSE(error.isEmpty()) << name;
    EXPECT_EQ(qApp->styleSheet(), "QWidget { color: #eeeeee; }") << name;
    EXPECT_EQ(CurrentSkin(), "Night.qss") << name;
  }
  // The error pointer is left out, so ApplySkin must fail without writing through it.
  EXPECT_FALSE(ApplySkin(dir.Folder(), "Missing"));  // no error text asked for: no crash
}

TEST_F(SkinsTest, DisablingReturnsToPlainFusion) {
  ASSERT_TRUE(ApplySkin(dir.Folder(), "Night.qss"));
  DisableSkins();
  EXPECT_EQ(qApp->styleSheet(), "");
  // Turning skins off restores the Fusion style with its standard palette, not only an empty
  // sheet.
  EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
  EXPECT_EQ(QApplication::palette(), QApplication::style()->standardPalette());
  EXPECT_EQ(CurrentSkin(), "");
}

// Each shipped skin dresses every kind of widget the programs use.
TEST_F(SkinsTest, ShippedSkinsAreCompleteAndApply) {
  const QStringList names = SkinNames(kShippedSkins);
  // At least three shipped skins are expected, so an empty or misplaced skins folder fails here
  // too.
  EXPECT_GE(names.size(), 3);
  // The entries are matched as plain substrings of the sheet, so they include property names and
  // the "#mMessage" object selector as well as widget selectors.
  const char* selectors[] = {
      "QMainWindow",
      "QDialog",
      "QTabWidget::pane",
      "QTabBar::tab:selected",
      "QPushButton:hover",
      "QPushButton:pressed",
      "QPushButton:disabled",
      "QPushButton:default",
      "QLineEdit",
      "QSpinBox::up-button",
      "QSpinBox::down-arrow",
      "QDoubleSpinBox",
      "QComboBox::drop-down",
      "QComboBox::down-arrow",
      "QComboBox QAbstractItemView",
      "QCheckBox::indicator:checked",
      "QRadioButton::indicator:checked",
      "QGroupBox::title",
      "QSlider::handle:horizontal",
      "QProgressBar::chunk",
      "QTableView",
      "QHeaderView::section",
      "alternate-background-color",
      "selection-background-color",
      "QPlainTextEdit",
      "QTextEdit",
      "QMenu::item:selected",
      "QMenuBar::item:selected",
      "QToolTip",
      "QScrollBar::handle:vertical",
      "QScrollBar::handle:horizontal",
      "QLabel",
      "#mMessage",
  };
  for (const QString& name : names) {
    const QString sheet = QString::fromStdString(ReadBytes(kShippedSkins + name.toStdString()));
    for (const char* selector : selectors)
      EXPECT_TRUE(sheet.contains(QLatin1String(selector)))
          << name.toStdString() << ": " << selector;
    QString error;
    // Applying each sheet as well shows that it is accepted, and the error text is printed with
    // any failure.
    EXPECT_TRUE(ApplySkin(kShippedSkins, name.toStdString(), &error)) << error.toStdString();
  }
}

}  // namespace
}  // namespace zvk
