#include "RowTableModel.h"

#include <gtest/gtest.h>

#include <QSortFilterProxyModel>
#include <string>

namespace zvk {
namespace {

struct TRow {
  std::string Name;
  double Rating = 0;
  bool Ticked = false;
};

std::vector<TRowColumn<TRow>> Columns() {
  std::vector<TRowColumn<TRow>> columns(3);
  columns[0].Header = "Name";
  columns[0].Display = [](const TRow& r) { return QString::fromStdString(r.Name); };
  columns[0].Edit = [](TRow& r, const QVariant& v) { r.Name = v.toString().toStdString(); };
  columns[1].Header = "Rating";
  columns[1].Display = [](const TRow& r) { return QString::number(r.Rating, 'f', 1); };
  columns[1].Sort = [](const TRow& r) { return r.Rating; };
  columns[1].Alignment = Qt::AlignRight | Qt::AlignVCenter;
  columns[2].HeaderHint = "Ticked";
  columns[2].Checked = [](const TRow& r) { return r.Ticked; };
  columns[2].Check = [](TRow& r, bool on) { r.Ticked = on; };
  return columns;
}

// A sort proxy on SortRole orders numbers as numbers (9 before 10, which their texts would not),
// check boxes by 0 and 1, and texts by what they show.
TEST(RowTableModel, ItSortsThroughTheOneSortRole) {
  TRowTableModel<TRow> model(Columns());
  model.SetRows({{"b", 10.0, true}, {"a", 9.0, false}, {"c", 100.0, true}});
  QSortFilterProxyModel proxy;
  proxy.setSourceModel(&model);
  proxy.setSortRole(SortRole);
  proxy.sort(1);
  QStringList names;
  for (int r = 0; r < proxy.rowCount(); ++r)
    names << proxy.index(r, 0).data().toString();
  EXPECT_EQ(names, (QStringList{"a", "b", "c"}));
  proxy.sort(2, Qt::DescendingOrder);
  EXPECT_EQ(proxy.index(2, 0).data().toString(), "a");  // the one unticked
  proxy.sort(0, Qt::DescendingOrder);
  EXPECT_EQ(proxy.index(0, 0).data().toString(), "c");
}

// Only a column that says how to write a cell takes a change, through its own role, and the row
// holds it; the others refuse and stay.
TEST(RowTableModel, CellsChangeOnlyWhereTheColumnWritesTheRow) {
  TRowTableModel<TRow> model(Columns());
  model.AppendRows({{"a", 1.5, false}});
  model.AppendRows({});
  ASSERT_EQ(model.rowCount(), 1);
  EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
  EXPECT_TRUE(model.flags(model.index(0, 2)) & Qt::ItemIsUserCheckable);
  EXPECT_TRUE(model.setData(model.index(0, 0), "z", Qt::EditRole));
  EXPECT_FALSE(model.setData(model.index(0, 1), "7", Qt::EditRole));
  EXPECT_FALSE(model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole));
  EXPECT_TRUE(model.setData(model.index(0, 2), Qt::Checked, Qt::CheckStateRole));
  EXPECT_FALSE(model.setData(model.index(0, 2), "x", Qt::EditRole));
  EXPECT_FALSE(model.setData(model.index(5, 0), "beyond", Qt::EditRole));
  EXPECT_EQ(model.Rows()[0].Name, "z");
  EXPECT_EQ(model.Rows()[0].Rating, 1.5);
  EXPECT_TRUE(model.Rows()[0].Ticked);
  EXPECT_EQ(model.index(0, 2).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  EXPECT_FALSE(model.index(0, 2).data(Qt::DisplayRole).isValid());
  EXPECT_FALSE(model.index(0, 1).data(Qt::EditRole).isValid());
  EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Rating");
  EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(), "Ticked");
  EXPECT_FALSE(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).isValid());
  EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
}

// A row colour paints the whole row with dark text (light colours stay readable under a dark
// skin); a row without one, and every row of a model without a colour, keeps the view's colours.
// A hint shows only in the columns that give one.
TEST(RowTableModel, RowColoursAndHintsShowOnlyWhereGiven) {
  class TColouredModel : public TRowTableModel<TRow> {
   public:
    TColouredModel() : TRowTableModel(Columns()) {}
    using TRowTableModel::SetRowColour;
  };
  std::vector<TRowColumn<TRow>> columns = Columns();
  columns[0].Hint = [](const TRow& r) { return QString::fromStdString("Name " + r.Name); };
  TRowTableModel<TRow> plain(columns);
  plain.SetRows({{"a", 1, true}});
  EXPECT_EQ(plain.index(0, 0).data(Qt::ToolTipRole).toString(), "Name a");
  EXPECT_FALSE(plain.index(0, 1).data(Qt::ToolTipRole).isValid());
  EXPECT_FALSE(plain.index(0, 0).data(Qt::BackgroundRole).isValid());

  TColouredModel model;
  model.SetRowColour([](const TRow& r) { return r.Ticked ? QColor(Qt::yellow) : QColor(); });
  model.SetRows({{"a", 1, true}, {"b", 2, false}});
  for (int column = 0; column < model.columnCount(); ++column) {
    EXPECT_EQ(model.index(0, column).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    EXPECT_EQ(model.index(0, column).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    EXPECT_FALSE(model.index(1, column).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model.index(1, column).data(Qt::ForegroundRole).isValid());
  }
}

}  // namespace
}  // namespace zvk
