// The roster grid's table: one row per fighter of the loaded classes, "Under contract" the only
// column the user changes. The rows are the model's TRosterRow values, so "Save List" applies
// exactly what the grid shows.
#pragma once

#include <QAbstractTableModel>

#include "RosterTicks.h"

namespace zvk::kelmark {

class TRosterModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum TColumn { colName, colNickname, colWeightclass, colPercent, colUnderContract, colCount };
  // Sorting reads this role: numbers sort as numbers, texts without regard to case.
  static constexpr int SortRole = Qt::UserRole;

  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  const TRosterRows& Rows() const { return rows_; }
  void Clear();
  void Append(TRosterRows rows);
  void SetAllUnderContract(bool underContract);

 private:
  TRosterRows rows_;
};

}  // namespace zvk::kelmark
