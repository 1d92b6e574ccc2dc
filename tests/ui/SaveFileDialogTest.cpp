// The save dialog of the exports: the real dialog opens in the folder on the suggested name, and an
// existing file is replaced only after "OK".
#include "SaveFileDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "MessageWindow.h"
#include "Paths.h"
#include "TempDir.h"
#include "Text1252.h"
#include "TextFile.h"

namespace zvk {
namespace {

class SaveFileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TmessageWindow::SetImagesDir(std::string(ZVK_DATA_ROOT) + "/Utils/Images/");
    TmessageWindow::SetAnswerHook([this](const QString& title, const QString& text, int) {
      Questions << title + ": " + text;
      return Answer;
    });
  }
  void TearDown() override {
    TmessageWindow::SetAnswerHook(nullptr);
    SetSaveFileHook(nullptr);
  }

  test::TempDir dir_;
  // The Custom folder as the programs name it, through the program folder's "..".
  const std::string custom_ = dir_.Folder() + "ZVK/../Custom/";
  QStringList Questions;
  int Answer = TmessageWindow::mrOK;
};

TEST_F(SaveFileDialogTest, TheDialogOpensInTheFolderOnTheSuggestedName) {
  const QString folder = qEnvironmentVariable("ZVK_SCREENSHOTS");
  QString shownDirectory, shownName;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shownDirectory = dialog->directory().absolutePath();
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    shownName = name->text();
    if (!folder.isEmpty()) {
      dialog->resize(760, 480);
      QApplication::processEvents();
      QDir().mkpath(folder);
      EXPECT_TRUE(dialog->grab().save(folder + "/save-file-dialog.png"));
    }
    static_cast<QDialog*>(dialog)->accept();  // as "Save" does
  });
  // A Windows-1252 name with a separator in it: one UTF-8 file of the folder.
  const std::string path = ChooseSaveFile(nullptr, QStringLiteral("Export record"), custom_,
                                          "Jos\xE9 A/B Record.txt", kTextFiles);
  EXPECT_EQ(shownDirectory, PathToQString(dir_.Folder() + "Custom"));
  EXPECT_EQ(shownName, QString::fromUtf8("Jos\xC3\xA9 A-B Record.txt"));
  EXPECT_EQ(path, dir_.Folder() + "Custom/Jos\xC3\xA9 A-B Record.txt");
  EXPECT_TRUE(Questions.isEmpty());
}

TEST_F(SaveFileDialogTest, AnExistingFileIsReplacedOnlyAfterOK) {
  const std::string existing = dir_.Folder() + "Custom/Card.txt";
  const std::string other = dir_.Folder() + "Custom/Card 2.txt";
  WriteLines(existing, {"kept"});
  // The user takes the suggested name; after "No" the dialog is back on that name, and the user
  // types another.
  QStringList suggested;
  SetSaveFileHook([&](const QString&, const QString& path) {
    suggested << path;
    return suggested.size() == 1 ? path : PathToQString(other);
  });
  Answer = TmessageWindow::mrNo;
  EXPECT_EQ(
      ChooseSaveFile(nullptr, QStringLiteral("Export as Text"), custom_, "Card.txt", kTextFiles),
      other);
  EXPECT_EQ(suggested, QStringList({PathToQString(existing), PathToQString(existing)}));
  ASSERT_EQ(Questions.size(), 1);
  EXPECT_EQ(Questions[0],
            ToQString("Replace file: \"" + ShownPath(existing) + "\" already exists. Replace it?"));
  EXPECT_EQ(TmessageWindow::LastDefaultAnswer(), TmessageWindow::mrNo);
  // "No", then the dialog cancelled: nothing chosen.
  suggested.clear();
  Questions.clear();
  SetSaveFileHook([&](const QString&, const QString& path) {
    suggested << path;
    return suggested.size() == 1 ? path : QString();
  });
  EXPECT_EQ(
      ChooseSaveFile(nullptr, QStringLiteral("Export as Text"), custom_, "Card.txt", kTextFiles),
      "");
  EXPECT_EQ(suggested.size(), 2);
  EXPECT_EQ(Questions.size(), 1);
  Questions.clear();
  SetSaveFileHook([&](const QString&, const QString& path) { return path; });
  Answer = TmessageWindow::mrOK;
  EXPECT_EQ(
      ChooseSaveFile(nullptr, QStringLiteral("Export as Text"), custom_, "Card.txt", kTextFiles),
      existing);
  EXPECT_EQ(ReadLines(existing), TStrings{"kept"});  // the caller writes, the dialog never does

  // The question as the user meets it: Enter answers "No", and the dialog (cancelled here) is
  // back.
  suggested.clear();
  SetSaveFileHook([&](const QString&, const QString& path) {
    suggested << path;
    return suggested.size() == 1 ? path : QString();
  });
  TmessageWindow::SetAnswerHook(nullptr);
  const QString shots = qEnvironmentVariable("ZVK_SCREENSHOTS");
  QTimer::singleShot(0, [&shots] {
    auto* window = qobject_cast<TmessageWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    if (!shots.isEmpty()) {
      QDir().mkpath(shots);
      EXPECT_TRUE(window->grab().save(shots + "/replace-file-question.png"));
    }
    EXPECT_TRUE(window->btCancel->isDefault());
    window->btCancel->click();
  });
  EXPECT_EQ(
      ChooseSaveFile(nullptr, QStringLiteral("Export as Text"), custom_, "Card.txt", kTextFiles),
      "");

  EXPECT_EQ(suggested.size(), 2);

  // Cancelled: nothing asked, nothing chosen.
  SetSaveFileHook([](const QString&, const QString&) { return QString(); });
  EXPECT_EQ(
      ChooseSaveFile(nullptr, QStringLiteral("Export as Text"), custom_, "Card.txt", kTextFiles),
      "");
  EXPECT_EQ(Questions.size(), 1);
}

}  // namespace
}  // namespace zvk
