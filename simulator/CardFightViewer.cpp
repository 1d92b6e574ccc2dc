/*
 * Shows stored bout lines as a read-only table of three columns that the user can sort. The opener
 * fills BoutLines and then calls ShowBouts, which rebuilds the model from those lines. Rows start
 * in card order and re-sort when a header is clicked. Close rejects the dialog.
 */
#include "CardFightViewer.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "Text1252.h"

namespace zvk::simulator {

TfCardFights::TfCardFights(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("fCardFights"));
  setWindowTitle(tr("Card Fights"));
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(this);
  FightsModel = new QStandardItemModel(0, 3, this);
  FightsModel->setHorizontalHeaderLabels({tr("Fighter"), tr("Fighter"), tr("Result")});
  cxFightHistory = new QTableView;
  cxFightHistory->setObjectName(QStringLiteral("cxFightHistory"));
  cxFightHistory->setModel(FightsModel);
  cxFightHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxFightHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxFightHistory->setSortingEnabled(true);
  cxFightHistory->sortByColumn(-1, Qt::AscendingOrder);  // card order until a header is clicked
  cxFightHistory->verticalHeader()->hide();
  cxFightHistory->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(cxFightHistory);
  auto* buttons = new QDialogButtonBox;
  btClose = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
  btClose->setObjectName(QStringLiteral("btClose"));
  layout->addWidget(buttons);
  connect(btClose, &QPushButton::clicked, this, [this] { btCloseClick(); });
  resize(720, 420);
}

void TfCardFights::ShowBouts() {
  // Emptying the model first lets ShowBouts run again without the earlier rows staying in the
  // grid.
  FightsModel->removeRows(0, FightsModel->rowCount());
  for (const std::string& line : BoutLines) {
    const TStrings fields = SplitFields(line);
    QList<QStandardItem*> row;
    for (size_t field : {size_t{0}, size_t{1}, size_t{4}}) {
      // A line split into only three fields still gives a row: the Result cell (field 4) stays
      // empty instead of indexing past the end.
      auto* item = new QStandardItem(field < fields.size() ? ToQString(fields[field]) : QString());
      item->setEditable(false);
      row.push_back(item);
    }
    FightsModel->appendRow(row);
  }
  cxFightHistory->resizeColumnsToContents();
}

void TfCardFights::btCloseClick() {
  reject();
}

}  // namespace zvk::simulator
