// The single fight dialog: two fighters (opened from files or drawn from the pools) and the rules
// the bout overrides. The bout is built apart and becomes the main window's current bout only on
// "Accept", so closing the dialog leaves the arena as it was.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "Bout.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace zvk::simulator {

class TForm1;
class TScaledPicture;

class TfSingleFight : public QDialog {
  Q_OBJECT

 public:
  explicit TfSingleFight(TForm1& form);

  PFighter Fighter1;
  PFighter Fighter2;
  // The bout being set up.
  PBout Bout;

  void FormCreate();
  void btOpen1Click();
  void btOpen2Click();
  // Reads the corner's fighter (1 or 2) from a fighter file into a new fighter and shows him.
  // A file that fails to read raises and the corner keeps its fighter.
  void OpenFighter(int corner, const std::string& path);
  void btRandomClick();
  void btRandomSWClick();
  void ShowFighter1(const PFighter& fighter);
  void ShowFighter2(const PFighter& fighter);
  void spNumberRoundsChange();
  void spMinsRoundChange();
  void cbNoTimeLimitsClick();
  void cbCatchWeightClick();
  void cbTitleBoutClick();
  // The corner's picture: the fighter's profile (nothing for an empty corner).
  void Image1Click();
  void Image2Click();
  void btAcceptClick();
  void btCloseClick();

  QLineEdit* edFighter1 = nullptr;
  QLineEdit* edFighter2 = nullptr;
  QPushButton* btOpen1 = nullptr;
  QPushButton* btOpen2 = nullptr;
  TScaledPicture* Image1 = nullptr;
  TScaledPicture* Image2 = nullptr;
  QProgressBar* pbMean1 = nullptr;
  QProgressBar* pbMean2 = nullptr;
  QLabel* lbMean1 = nullptr;
  QLabel* lbMean2 = nullptr;
  QLabel* lbRecord1 = nullptr;
  QLabel* lbRecord2 = nullptr;
  TScaledPicture* imOrg = nullptr;
  QPushButton* btRandom = nullptr;
  QPushButton* btRandomSW = nullptr;
  QSpinBox* spNumberRounds = nullptr;
  QSpinBox* spMinsRound = nullptr;
  QCheckBox* cbNoTimeLimits = nullptr;
  QCheckBox* cbCatchWeight = nullptr;
  QCheckBox* cbTitleBout = nullptr;
  QPushButton* btAccept = nullptr;
  QPushButton* btClose = nullptr;

 private:
  QWidget* BuildCorner(int corner);
  void ShowFighter(int corner, const PFighter& fighter);
  void OpenClick(int corner);

  TForm1& form_;
};

}  // namespace zvk::simulator
