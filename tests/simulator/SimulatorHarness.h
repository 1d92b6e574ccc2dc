// The simulator's main window over a copy of the shipped data root, with every message answered
// by a script instead of a modal window, for the window tests.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ApplicationUtils.h"
#include "ArenaPage.h"
#include "Bout.h"
#include "CardDetails.h"
#include "CardDetailsCloser.h"
#include "ConfigurationPage.h"
#include "ExceptionGuard.h"
#include "FightEngine.h"
#include "FighterListUtils.h"
#include "FightersExplorerPage.h"
#include "LineEdits.h"
#include "Main.h"
#include "MessageWindow.h"
#include "SaveFileDialog.h"
#include "Skins.h"
#include "WritableRoot.h"

namespace zvk::test {

// Saves a picture of the widget as folder/name.png; nothing without a folder (ZVK_SCREENSHOTS
// unset), so the screenshot tests still build their windows under each skin.
inline void SaveScreenshot(QWidget& widget, const QString& folder, const QString& name) {
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  EXPECT_TRUE(widget.grab().save(folder + "/" + name + ".png")) << name.toStdString();
}

// The main window's size in screenshots: what a 1366x768 screen leaves it, or the size that
// ZVK_SCREENSHOT_SIZE names ("1920x1040"), to look at a larger screen.
inline QSize ScreenshotSize() {
  const QStringList size = qEnvironmentVariable("ZVK_SCREENSHOT_SIZE").split(QLatin1Char('x'));
  if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0)
    return QSize(size[0].toInt(), size[1].toInt());
  return QSize(1340, 700);
}

struct ShownMessage {
  QString Title;
  QString Text;
  int Kind;
};

// Answers every message window with Answer and keeps what was shown. Every save dialog is
// answered too: with SavePath when set (empty after "" is asked for: cancelled), else with the
// path the dialog suggests, as a user pressing "Save" does; the suggestions are kept. A save
// dialog that opens again after a "Replace file" question was not answered OK is cancelled, as a
// user who wants to keep the file does.
struct MessageScript {
  MessageScript() {
    TmessageWindow::SetAnswerHook([this](const QString& title, const QString& text, int kind) {
      Shown.push_back({title, text, kind});
      if (title == QLatin1String("Replace file")) ReplaceRefused = Answer != TmessageWindow::mrOK;
      return Answer;
    });
    SetSaveFileHook([this](const QString& caption, const QString& suggested) {
      Suggested.push_back(suggested);
      SaveCaptions.push_back(caption);
      if (ReplaceRefused) {
        ReplaceRefused = false;
        return QString();
      }
      return UseSavePath ? SavePath : suggested;
    });
  }
  ~MessageScript() {
    TmessageWindow::SetAnswerHook({});
    SetSaveFileHook({});
  }
  int Count(const QString& title) const {
    int n = 0;
    for (const ShownMessage& m : Shown)
      n += m.Title == title;
    return n;
  }
  std::vector<ShownMessage> Shown;
  int Answer = 6;
  QStringList Suggested;     // the paths the save dialogs suggested
  QStringList SaveCaptions;  // their captions
  bool UseSavePath = false;
  QString SavePath;
  bool ReplaceRefused = false;  // the last "Replace file" question was not answered OK
};

// A copy of data/ in a temporary folder: the window writes organizations, preferences and logs.
struct ShippedRootCopy {
  WritableRoot root;
  explicit ShippedRootCopy(const std::string& below = "") : root(below) {
    std::filesystem::copy(ZVK_DATA_ROOT, root.folder,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
  }
  std::string Path(const std::string& relative) const { return root.Path(relative); }
  std::string Program() const { return root.program; }
};

// The window over a shipped copy whose preferences name the default organization given.
struct SimulatorWindow {
  // below names a folder of the temporary folder to hold the root (none: the folder itself).
  explicit SimulatorWindow(const std::string& defaultOrganization = "Meridian Fighting League",
                           bool create = true, const std::string& below = "")
      : Root(below) {
    SetLine(Root.Path("Utils/Preferences.txt"), 0, defaultOrganization);
    if (create) Create();
  }
  void Create() { Form = std::make_unique<simulator::TForm1>(Root.Program()); }
  ~SimulatorWindow() {
    Form.reset();
    qApp->setStyleSheet(QString());
  }
  simulator::TForm1& form() { return *Form; }

  MessageScript Messages;
  CardDetailsCloser CardDetails;
  ShippedRootCopy Root;
  std::unique_ptr<simulator::TForm1> Form;
};

// Makes a bout of two fighters of the pools current and prepared, as "Accept" does.
inline void PrepareBout(simulator::TForm1& form, PFighter a, PFighter b) {
  auto bout = std::make_shared<TBout>();
  bout->Fighter1 = std::move(a);
  bout->Fighter2 = std::move(b);
  bout->Organization = form.Organization();
  form.Engine->CurrentBout = bout;
  form.Engine->PrepareFight();
  form.UpdateFightersInfo();
}

// The same with a random pair of one weight class.
inline void PrepareRandomBout(simulator::TForm1& form) {
  const TFighterPair pair = form.FighterLists->RandomPairSameClass();
  PrepareBout(form, pair.first, pair.second);
}

// Ticks while the clock runs, as the timer would, at most limit times; the text is then shown.
inline int RunTicks(simulator::TForm1& form, int limit = 5000) {
  int ticks = 0;
  while (form.Enabled() && ticks < limit) {
    form.Timer1Timer();
    ++ticks;
  }
  form.FlushText();
  return ticks;
}

// Screenshots under every look: the shipped skins with "" first for plain Fusion.
inline QStringList SkinsAndFusion(simulator::TForm1& form) {
  QStringList skins = SkinNames(form.AppUtils->UtilsDir + "Skins/");
  skins.prepend(QString());
  return skins;
}

// The name a look's screenshots carry: the skin's name, or "Fusion".
inline QString SkinTag(const QString& skin) {
  return skin.isEmpty() ? QStringLiteral("Fusion") : QFileInfo(skin).baseName();
}

// Switches the look through the Configuration page, as a user does ("" turns skins off); true
// when the skin asked for is the one applied.
inline bool UseSkin(simulator::TForm1& form, const QString& skin) {
  if (skin.isEmpty()) {
    form.Configuration->cbDisableSkins->setChecked(true);
    return true;
  }
  form.Configuration->cbDisableSkins->setChecked(false);
  form.Configuration->cbDefaultSkin->setCurrentIndex(
      form.Configuration->cbDefaultSkin->findData(skin));
  return CurrentSkin() == skin;
}

}  // namespace zvk::test
