// The "Fighter Record" page of Rostel2's form: the fighter's history as an editable grid and its
// four buttons. The grid is the editing copy: the history is rebuilt from it only when the
// fighter is saved (ReadRecordGrid).
#pragma once

#include <QWidget>

class QPushButton;
class QTableView;

namespace zvk {
class TFighter;
}

namespace zvk::rostel {

class TRecordGridModel;

class TRecordPage : public QWidget {
  Q_OBJECT

 public:
  // The page shows and rebuilds fighter's history; the fighter belongs to the form.
  explicit TRecordPage(TFighter& fighter, QWidget* parent = nullptr);

  // Fills the grid from the fighter's history.
  void LoadRecordGrid();
  // Rebuilds the fighter's history from the grid; false, after a box saying why, when a row does
  // not read (the history is then left whole).
  bool ReadRecordGrid();

  // The page's buttons: "New Result", "Delete Records", "Simple Mode" and "Reload Records".
  void btAddRecordClick();
  void btDeleteRecordsClick();
  void btSimpleRecordsClick();
  void TeButton2Click();

  QTableView* cxRecordTable;
  TRecordGridModel* RecordModel;
  QPushButton* btAddRecord;
  QPushButton* btDeleteRecords;
  QPushButton* btSimpleRecords;
  QPushButton* TeButton2;

 private:
  TFighter& fighter_;
};

}  // namespace zvk::rostel
