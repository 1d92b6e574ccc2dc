// The "Fighter Record" grid's rows as a table model: the editing copy of the fighter's history.
// Text cells edit as text, the three flags as check boxes; a cell never filled shows empty and
// holds no value, so a save can tell it from an empty text.
#pragma once

#include "RecordGrid.h"
#include "RowTableModel.h"

namespace zvk::rostel {

class TRecordGridModel : public TRowTableModel<TRecordRow> {
 public:
  explicit TRecordGridModel(QObject* parent = nullptr);

  void AddEmptyRow() { AppendRows({TRecordRow{}}); }
};

}  // namespace zvk::rostel
