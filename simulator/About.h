// The about box: the product's picture and name, its version and acknowledgements, and three
// links to the pages shipped with the programs in the utilities folder.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zvk {
class IProgramLauncher;
}

namespace zvk::simulator {

class TScaledPicture;

class TfABout : public QDialog {
  Q_OBJECT

 public:
  // utilsDir holds the pages (About/) and the picture (Images/ZVK-logo.jpg).
  TfABout(QWidget* parent, const std::string& utilsDir, IProgramLauncher& launcher);

  void lbWebClick();
  void lbForumClick();
  void lbDonateClick();
  void btCreateLogClick();
  // Where a link's page lies: utilsDir + "About/" + page.
  std::string PagePath(const std::string& page) const;

  TScaledPicture* Image1 = nullptr;
  QLabel* TeLabel40 = nullptr;
  QLabel* lbWeb = nullptr;
  QLabel* lbForum = nullptr;
  QLabel* lbDonate = nullptr;
  QPlainTextEdit* TeMemo1 = nullptr;
  QPushButton* btCreateLog = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OpenPage(const std::string& page);

  std::string utilsDir_;
  IProgramLauncher& launcher_;
};

}  // namespace zvk::simulator
