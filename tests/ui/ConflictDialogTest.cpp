// The question a save puts when another program changed the same lines: both texts shown, an
// answer for each button, and no way out without an answer where the save cannot be given up (the
// simulator's results must go somewhere).
#include "ConflictDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "Screenshots.h"
#include "Text1252.h"

namespace zvk {
namespace {

std::vector<TFileConflicts> ChairmanConflict() {
  return {{"/data/Organizations/MFL.txt",
           {{3, {"Douglas Halvorsen"}, {"Ruth Amsel"}, {"Ida Brandt"}}}}};
}

TEST(ConflictDialog, EachButtonGivesItsAnswerAndCancelOnlyWhereTheSaveCanBeGivenUp) {
  const QString text = ToQString(ConflictText(ChairmanConflict()));
  struct Case {
    bool canCancel;
    QPushButton* TConflictDialog::*button;
    TMergeChoice answer;
  };
  const Case cases[] = {
      {true, &TConflictDialog::btKeepMine, TMergeChoice::KeepMine},
      {true, &TConflictDialog::btKeepTheirs, TMergeChoice::KeepTheirs},
      {true, &TConflictDialog::btCancel, TMergeChoice::Cancel},
      {false, &TConflictDialog::btKeepMine, TMergeChoice::KeepMine},
  };
  for (const Case& c : cases) {
    TConflictDialog dialog(nullptr, text, c.canCancel);
    dialog.show();
    EXPECT_EQ(dialog.btCancel->isVisible(), c.canCancel);
    EXPECT_NE(dialog.mConflicts->toPlainText().indexOf("Ruth Amsel"), -1);
    EXPECT_NE(dialog.mConflicts->toPlainText().indexOf("Ida Brandt"), -1);
    (dialog.*c.button)->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Answer(), c.answer);
  }
}

TEST(ConflictDialog, WithoutCancelOnlyAnAnswerClosesIt) {
  TConflictDialog dialog(nullptr, ToQString(ConflictText(ChairmanConflict())), false);
  dialog.show();
  dialog.reject();  // Escape or the window's close button
  EXPECT_TRUE(dialog.isVisible());
  dialog.btKeepTheirs->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.Answer(), TMergeChoice::KeepTheirs);

  const QString folder = test::ScreenshotFolder(QString());
  if (!folder.isEmpty()) {
    TConflictDialog shown(nullptr, ToQString(ConflictText(ChairmanConflict())), true);
    shown.show();
    QApplication::processEvents();
    shown.grab().save(folder + "/conflict-question.png");
  }
}

TEST(ConflictDialog, TheResolverAsksTheHookWhileOneIsSet) {
  QString asked;
  TConflictDialog::SetAnswerHook([&asked](const QString& text) {
    asked = text;
    return TMergeChoice::KeepMine;
  });
  EXPECT_EQ(TConflictDialog::Resolver(nullptr, true)(ChairmanConflict()), TMergeChoice::KeepMine);
  TConflictDialog::SetAnswerHook({});
  EXPECT_NE(asked.indexOf("MFL.txt"), -1);
  EXPECT_NE(asked.indexOf("line 4"), -1);
}

}  // namespace
}  // namespace zvk
