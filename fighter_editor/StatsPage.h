// The "Stats" page of Rostel2's form: the nineteen attribute spins with the injury and cut
// resistance levels, and the "Evaluation" group that shows how good the fighter is (five rating
// bars and labels, the overall rating, the radar chart and the fighter points). The spins write
// the fighter's attributes; every display reads the fighter through the rules of
// model/FighterRatings.h.
#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "Fighter.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;

namespace zvk {
class TRadarChart;
class TTraceLog;
class TTwoColourBar;
}  // namespace zvk

namespace zvk::rostel {

class TStatsPage : public QWidget {
  Q_OBJECT

 public:
  // The page edits fighter and traces into log; both belong to the form and outlive the page.
  TStatsPage(TFighter& fighter, TTraceLog& log, QWidget* parent = nullptr);

  // Start-up: both resistance levels from Resistance.txt of the utilities folder; raises when it
  // cannot be read.
  void LoadLists(const std::string& utilsFolder);
  // "Clear all": every attribute spin to its floor, both levels emptied without their handlers
  // (the new fighter keeps his own), then level 1 chosen for each.
  void Clear();
  // Sets the controls from the fighter: the cut and injury resistance levels, then the nineteen
  // attributes.
  void Show();
  // The older layout's attributes, set through their spins as a user would.
  void ShowAttributes(const std::vector<std::pair<TAttribute, double>>& attributes);

  // Rating displays: the colour of an attribute's value (refreshing the ratings and points on the
  // way), the bars, labels and chart, and the points label.
  QColor ChangeColor(double value);
  void DrawMean();
  void CountPoints();

  // Controls, under the names the handlers give them; the spins in the order Show sets them.
  std::array<QDoubleSpinBox*, AttributeCount> AttributeSpins{};
  QComboBox* cbInjuryRes;
  QComboBox* cbCutRes;
  std::array<TTwoColourBar*, 5> RatingBars{};  // pbStriking .. pbMental
  std::array<QLabel*, 5> RatingLabels{};       // lbStriking .. lbMental
  QLabel* lbMean;
  QLabel* lbSum;
  TRadarChart* QSpiderGraph1;

 private:
  QWidget* BuildAttributes();
  QWidget* BuildEvaluation();
  void AttributeChange(int index, double value);
  void ShowAttributeColour(QDoubleSpinBox* spin, const QColor& colour);

  TFighter& fighter_;
  TTraceLog& log_;
};

}  // namespace zvk::rostel
