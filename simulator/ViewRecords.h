// "Champions and records": the selected organization's champion of each weight class and its six
// records, as they stand when the window is made. A champion's name opens his profile.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "Organization.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace zvk {
class IProgramLauncher;
class TApplicationUtils;
class TFighterListUtils;
}  // namespace zvk

namespace zvk::simulator {

class TfViewRecords : public QDialog {
  Q_OBJECT

 public:
  // Everything is built here; the organization's lists must hold eight champions and six records
  // (EListError otherwise, as the organization reader always gives both).
  TfViewRecords(const TOrganization& organization, const TApplicationUtils& utils,
                const TFighterListUtils& pools, IProgramLauncher& launcher,
                QWidget* parent = nullptr);

  void FormCreate();
  // A champion's name clicked (the label of weight class weightClass): his profile when a loaded
  // fighter of that class has that name, else nothing.
  void lbHWClick(int weightClass);
  void TeEffectButton1Click();  // "OK"

  // The champion labels by weight class (the labels' tags): lbBW for 0 .. lbSHW for 7.
  std::array<QToolButton*, kWeightClassCount> ChampionLabels{};
  QLabel* lbFastKO = nullptr;
  QLabel* lbFastSub = nullptr;
  QLabel* lbMoreDamHit = nullptr;
  QLabel* lbMoreDamageFight = nullptr;
  QLabel* lbBestFight = nullptr;
  QLabel* lbWorstFight = nullptr;
  QPushButton* TeEffectButton1 = nullptr;

 private:
  const TOrganization& organization_;
  const TApplicationUtils& utils_;
  const TFighterListUtils& pools_;
  IProgramLauncher& launcher_;
  std::array<std::string, kWeightClassCount> champions_;
};

}  // namespace zvk::simulator
