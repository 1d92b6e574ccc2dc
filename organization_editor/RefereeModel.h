// The referee grid's table: "Name" (editable) and an untitled tick (the referee works for the
// organization), one row per referee read. The six ratings of the current row are edited in the
// detail card beside the grid through Rating and SetRating.
#pragma once

#include "RefereeRows.h"
#include "RowTableModel.h"

namespace zvk {
class TOrganization;
}

namespace zvk::kelmark {

class TRefereeModel : public TRowTableModel<TRefereeRow> {
 public:
  enum TColumn { colName, colTick, colCount };
  static constexpr int RatingCount = 6;
  // The card's captions, in its row order.
  static const char* const RatingCaptions[RatingCount];

  explicit TRefereeModel(QObject* parent = nullptr);

  // Ticks every row again from the organization, keeping names and ratings being edited.
  void Retick(const TOrganization& organization);

  // Rating k (card row order) of a row, and its change.
  int Rating(int row, int k) const;
  void SetRating(int row, int k, int value);
};

}  // namespace zvk::kelmark
