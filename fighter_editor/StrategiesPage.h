// The "Strategies" page of Rostel2's form: the six style lists, the "MMA Background" technique
// boxes and the thirteen strategy shares in their three groups, each group's caption showing its
// total. Each control writes its field of the fighter the moment its value changes.
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "ListCombos.h"
#include "StrategyShares.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLayout;
class QSpinBox;

namespace zvk {
class TFighter;
class TTraceLog;
}  // namespace zvk

namespace zvk::rostel {

class TStrategiesPage : public QWidget {
  Q_OBJECT

 public:
  // The technique boxes, in the order Show sets them.
  enum TTechnique {
    tbGi,
    tbStomps,
    tbElbows,
    tbSoccerKicks,
    tbKnees,
    tbPullsGuard,
    tbThaiClinch,
    tbDirtyBoxing,
    tbJudoTD,
    tbWrestlingTD,
    tbEasySubs,
    tbTechSubs,
    TechniqueCount
  };

  // The page edits fighter and traces into log; both belong to the form and outlive the page.
  TStrategiesPage(TFighter& fighter, TTraceLog& log, QWidget* parent = nullptr);

  // Start-up: the style lists of the utilities folder; raises when one cannot be read.
  void LoadLists(const std::string& utilsFolder);
  // "Clear all": no style chosen (without the handlers: the new fighter keeps his own levels) and
  // every share 0.
  void Clear();
  // Sets the controls from the fighter: the style lists, the thirteen shares, the techniques.
  void Show();
  // "Auto Strats": the fighter's automatic strategy, shown through the share spins.
  void DrawStrats();
  // The older layout's dirty-fighting level, set as a user would.
  void ShowDirtyFighting(int level);

  // Each group's caption from the fighter's strategy.
  void CheckGeneralStrats();
  void CheckClinchStrats();
  void CheckGroundStrats();

  // Controls: the style combos in StyleLists() order (cbFightingStyle .. cbFancySubs), the
  // shares in StrategyShares() order (spPunching .. spStandUp), the technique boxes by
  // TTechnique (cbGi .. cbTechSubs), and the three group boxes.
  TStyleCombos StyleCombos{};
  std::array<QSpinBox*, StrategyShareCount> StrategySpins{};
  std::array<QCheckBox*, TechniqueCount> TechniqueBoxes{};
  QGroupBox* gpStriking;
  QGroupBox* gpClinching;
  QGroupBox* gpGround;

 private:
  QWidget* BuildStyles();
  QWidget* BuildBackground();
  void BuildShares();
  void StrategyChange(int index, int value);

  TFighter& fighter_;
  TTraceLog& log_;
};

}  // namespace zvk::rostel
