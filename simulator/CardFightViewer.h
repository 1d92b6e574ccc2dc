// "Card Fights": the bouts of a stored event (its fighters and result) in a grid.
#pragma once

#include <QDialog>

#include "SplitStrings.h"

class QPushButton;
class QStandardItemModel;
class QTableView;

namespace zvk::simulator {

class TfCardFights : public QDialog {
  Q_OBJECT

 public:
  explicit TfCardFights(QWidget* owner);

  // The stored bout lines of one event, set by the opener before ShowBouts.
  TStrings BoutLines;

  // One row per bout line: its fields 0, 1 and 4 (fighter 1, fighter 2, result); a field the
  // line lacks shows empty.
  void ShowBouts();
  void btCloseClick();

  QTableView* cxFightHistory = nullptr;
  QStandardItemModel* FightsModel = nullptr;
  QPushButton* btClose = nullptr;
};

}  // namespace zvk::simulator
