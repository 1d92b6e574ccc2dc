// The roster grid's table: one row per fighter of the loaded classes, "Under contract" the only
// column the user changes. The rows are the model's TRosterRow values, so "Save List" applies
// exactly what the grid shows. Numbers sort as numbers, texts without regard to case.
#pragma once

#include "RosterTicks.h"
#include "RowTableModel.h"

namespace zvk::kelmark {

class TRosterModel : public TRowTableModel<TRosterRow> {
 public:
  enum TColumn { colName, colNickname, colWeightclass, colPercent, colUnderContract, colCount };

  explicit TRosterModel(QObject* parent = nullptr);

  void Clear() { SetRows({}); }
  void Append(TRosterRows rows) { AppendRows(std::move(rows)); }
  void SetAllUnderContract(bool underContract);
};

}  // namespace zvk::kelmark
