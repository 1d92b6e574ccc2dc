// Kelmark's main window over a copy of the shipped data root in a temporary folder, with every
// message answered "OK" and recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "KelmarkMain.h"
#include "MessageWindow.h"
#include "TempDir.h"
#include "Text1252.h"

namespace zvk::test {

struct TShownMessage {
  std::string Caption;
  std::string Text;
  int Kind = -1;
};

class KelmarkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(ZVK_DATA_ROOT, root.Folder(), std::filesystem::copy_options::recursive);
    TmessageWindow::SetAnswerHook([this](const QString& caption, const QString& text, int kind) {
      messages.push_back({FromQString(caption), FromQString(text), kind});
      return TmessageWindow::mrOK;
    });
  }
  void TearDown() override {
    window.reset();
    TmessageWindow::SetAnswerHook({});
  }

  // The window as the program starts it from the organizations folder.
  kelmark::TForm1& Start() {
    window = std::make_unique<kelmark::TForm1>(Organizations());
    return *window;
  }

  std::string Organizations() const { return root.Folder() + "Organizations/"; }
  std::string Referees() const { return root.Folder() + "Referees/"; }
  std::string Path(const std::string& relative) const { return root.Folder() + relative; }

  // The messages shown since the last call, then forgotten.
  std::vector<TShownMessage> TakeMessages() { return std::exchange(messages, {}); }

  TempDir root;
  std::vector<TShownMessage> messages;
  std::unique_ptr<kelmark::TForm1> window;
};

}  // namespace zvk::test
