// Pictures of the Stats, Strategies and Fighter Record pages under every shipped skin, for the
// documentation. Runs only when ZVK_SCREENSHOTS names the screenshots folder (they go into its
// rostel/).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <vector>

#include "BioPage.h"
#include "EditorMain.h"
#include "EditorRoot.h"
#include "MessageWindow.h"
#include "Screenshots.h"
#include "Skins.h"

namespace zvk::rostel {
namespace {

TEST(EditorScreenshots, PagesUnderEverySkin) {
  const QString out = test::ScreenshotFolder(QStringLiteral("rostel"));
  // An empty folder means ZVK_SCREENSHOTS is unset, and the test skips rather than fails.
  if (out.isEmpty())
    GTEST_SKIP() << "set ZVK_SCREENSHOTS to the screenshots folder to write the pictures";
  QDir().mkpath(out);
  const test::EditorRoot root("", true);
  // Every question the form asks is answered 6 at once, so no message window waits while the
  // pictures are taken.
  TmessageWindow::SetAnswerHook([](const QString&, const QString&, int) { return 6; });
  const std::string skins = root.folder + "Utils/Skins/";
  for (const QString& skin : SkinNames(skins)) {
    ASSERT_TRUE(ApplySkin(skins, skin.toStdString()));
    // The form applies the preferences' skin as it starts, so the skin under test is applied again
    // after it; the first call has already checked that the skin loads.
    TForm1 form(root.folder);
    ApplySkin(skins, skin.toStdString());
    form.loadFighterFromParam(root.folder + "Fighters/FW/Dae-sung Kim.txt");
    form.resize(TForm1::kDefaultSize);
    form.show();
    // For Midnight.qss the stem is Midnight, which gives files such as rostel-midnight-stats.png.
    const QString stem = QFileInfo(skin).completeBaseName();
    const char* pages[3] = {"stats", "strategies", "record"};
    for (int page = 0; page < 3; ++page) {
      form.TePageControl1->setCurrentIndex(page);
      // Lets the newly chosen page lay out and paint before it is grabbed.
      QApplication::processEvents();
      const QString file = QString("%1/rostel-%2-%3.png").arg(out, stem.toLower(), pages[page]);
      ASSERT_TRUE(form.grab().save(file)) << file.toStdString();
    }
  }
  TmessageWindow::SetAnswerHook({});

  // The save's question before replacing another fighter and its refusal naming what is missing,
  // under Midnight.
  ASSERT_TRUE(ApplySkin(skins, "Midnight.qss"));
  struct TShown {
    QString title, text;
    int kind;
  };
  std::vector<TShown> shown;
  // Each message is recorded and answered No; the pictures below are drawn from these records.
  TmessageWindow::SetAnswerHook([&](const QString& title, const QString& text, int kind) {
    shown.push_back({title, text, kind});
    return TmessageWindow::mrNo;
  });
  TForm1 form(root.folder);
  form.loadFighterFromParam(root.folder + "Fighters/FW/Dae-sung Kim.txt");
  form.Bio->edName->setText("Colm Hennessy");
  form.btSaveClick();
  form.Bio->edNickName->clear();
  form.btSaveClick();
  TmessageWindow::SetAnswerHook({});
  // One question and one refusal: any other count fails before a picture is written.
  ASSERT_EQ(shown.size(), 2u);
  const char* names[2] = {"replace-fighter", "save-refused"};
  for (size_t i = 0; i < shown.size(); ++i) {
    // The recorded messages are built again as windows to grab; the question (i == 0) gets mrNo
    // and the refusal gets mrOK.
    TmessageWindow message(&form, shown[i].title, shown[i].text, shown[i].kind, i == 0, false,
                           i == 0 ? TmessageWindow::mrNo : TmessageWindow::mrOK);
    message.show();
    QApplication::processEvents();
    const QString file = QString("%1/rostel-midnight-%2.png").arg(out, names[i]);
    ASSERT_TRUE(message.grab().save(file)) << file.toStdString();
  }
  // Leaves later tests in this process without Midnight's style.
  DisableSkins();
}

}  // namespace
}  // namespace zvk::rostel
