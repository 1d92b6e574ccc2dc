// The "Fighter Record" grid's rows as a Qt table model: the editing copy of the fighter's history.
// Text cells edit as text, the three flags as check boxes; a cell never filled shows empty and
// holds no value, so a save can tell it from an empty text.
#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "RecordGrid.h"

namespace zvk::rostel {

class TRecordGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  void SetRows(std::vector<TRecordRow> rows);
  const std::vector<TRecordRow>& Rows() const { return rows_; }
  void AddEmptyRow();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<TRecordRow> rows_;
};

}  // namespace zvk::rostel
