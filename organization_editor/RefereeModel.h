// The referee grid's table: "Name" (editable) and an untitled tick (the referee works for the
// organization), one row per referee read. The six ratings of the current row are edited in the
// detail card beside the grid through Rating and SetRating.
#pragma once

#include <QAbstractTableModel>

#include "RefereeRows.h"

namespace zvk::kelmark {

class TRefereeModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum TColumn { colName, colTick, colCount };
  static constexpr int RatingCount = 6;
  // The card's captions, in its row order.
  static const char* const RatingCaptions[RatingCount];

  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  const TRefereeRows& Rows() const { return rows_; }
  void SetRows(TRefereeRows rows);
  // Ticks every row again from the organization, keeping names and ratings being edited.
  void Retick(const TOrganization& organization);

  // Rating k (card row order) of a row, and its change.
  int Rating(int row, int k) const;
  void SetRating(int row, int k, int value);

 private:
  TRefereeRows rows_;
};

}  // namespace zvk::kelmark
