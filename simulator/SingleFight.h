// The single fight dialog: two fighters (opened from files or drawn from the pools) and the rules
// the bout overrides. The bout is built apart and becomes the main window's current bout only on
// "Accept", so closing the dialog leaves the arena as it was. The dialog is given the utilities,
// the organization, the trace log and the pools; showing a profile and making the bout the arena's
// it asks of the window through its signals.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "Bout.h"
#include "Organization.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace zvk {
class TApplicationUtils;
class TFighterListUtils;
class TTraceLog;
}  // namespace zvk

namespace zvk::simulator {

class TScaledPicture;

class TfSingleFight : public QDialog {
  Q_OBJECT

 public:
  // organization: the window's, whose logo and rules the dialog shows and whose bout it makes.
  TfSingleFight(const TApplicationUtils& utils, POrganization organization, TTraceLog& log,
                const TFighterListUtils& fighterLists, QWidget* parent);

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

 signals:
  // A corner's picture was clicked: the profile of that fighter file (empty for an empty corner)
  // over this dialog.
  void ProfileRequested(const std::string& fighterFile);
  // "Accept": the bout becomes the arena's, prepared and shown, before the dialog closes.
  void BoutChosen(const zvk::PBout& bout);

 private:
  QWidget* BuildCorner(int corner);
  void ShowFighter(int corner, const PFighter& fighter);
  void OpenClick(int corner);

  const TApplicationUtils& utils_;
  const POrganization organization_;
  TTraceLog& log_;
  const TFighterListUtils& fighterLists_;
};

}  // namespace zvk::simulator
