/*
 * Builds the "Fighter Record" tab: a table view over TRecordGridModel, a delegate that limits
 * typing by column kind, and four buttons below. LoadRecordGrid copies the fighter's history and
 * name into the model's rows. Edits stay in the model until ReadRecordGrid turns the rows back
 * into fighter_.History. When it cannot, it shows the problem ReadRecordRows reports and selects
 * the cell it names. Simple mode hides the less used columns and disables "New Result" together,
 * and the custom view keeps Tab from wrapping round to the first cell.
 */
#include "RecordPage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "Fighter.h"
#include "MessageWindow.h"
#include "RecordGridModel.h"
#include "Text1252.h"

namespace zvk::rostel {

namespace {

// The columns "Simple Mode" hides.
constexpr int kSimpleModeColumns[] = {rcEvent,         rcFightQuality,   rcFightHype, rcTitleBout,
                                      rcChampionAfter, rcChampionBefore, rcResultType};

// The grid's cells edit in a line that takes only what the column can hold: digits for a whole
// number, digits with one decimal comma for a real (a point typed becomes the comma), any text
// elsewhere. A letter in "Round" is refused as it is typed, not at the save.
class TRecordCellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) return editor;
    const TRecordCellKind kind = RecordColumnKind(index.column());
    // Integer takes an optional minus and any digits, none included, so an emptied cell still
    // passes: "-12" is accepted, "1a" refused. Real also allows one comma or point followed by
    // digits, as in "3.5" or "3,".
    if (kind == TRecordCellKind::Integer)
      line->setValidator(
          new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d*")), line));
    else if (kind == TRecordCellKind::Real)
      line->setValidator(new QRegularExpressionValidator(
          QRegularExpression(QStringLiteral("-?\\d*([,.]\\d*)?")), line));
    return editor;
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    auto* line = qobject_cast<QLineEdit*>(editor);
    // Real cells always reach the model with a comma: "3.5" is stored as "3,5". Every other editor
    // goes through the base delegate unchanged.
    if (line && RecordColumnKind(index.column()) == TRecordCellKind::Real) {
      model->setData(index, line->text().replace('.', ','), Qt::EditRole);
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }
};

// Tab from the grid's last cell (Shift+Tab from its first) goes on to the next control instead of
// wrapping round to the first fight, where typing would write over it; within the grid Tab moves
// from cell to cell as usual, while editing too.
class TRecordTableView : public QTableView {
 public:
  using QTableView::QTableView;

 protected:
  bool focusNextPrevChild(bool next) override {
    // At the grid's edge, QWidget's own focus chain is used, skipping QTableView's cell-to-cell
    // step, which would wrap round.
    if (AtEnd(next)) return QWidget::focusNextPrevChild(next);
    return QTableView::focusNextPrevChild(next);
  }

  // Tab pressed while a cell is open ends the edit here rather than in focusNextPrevChild, so the
  // edge must be checked here too.
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    if ((next || hint == QAbstractItemDelegate::EditPreviousItem) && AtEnd(next)) {
      // The editor is closed without a hint, so the view does not move to another cell before
      // focus leaves the grid.
      QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
      QWidget::focusNextPrevChild(next);
      return;
    }
    QTableView::closeEditor(editor, hint);
  }

 private:
  // The current cell is the last (next) or the first (!next) the keyboard reaches.
  bool AtEnd(bool next) const {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || !model()) return false;
    const int rows = model()->rowCount();
    // Forward needs the last row and backward the first: with 3 rows, that is row 2 or row 0. In
    // an empty grid rows - 1 is -1, which no valid current row equals.
    if (current.row() != (next ? rows - 1 : 0)) return false;
    const QHeaderView* header = horizontalHeader();
    // Walks visual positions from the far end (right for next, left for previous) and maps each to
    // its logical column, so moved headers are handled. Hidden columns, such as those Simple Mode
    // hides, are skipped, and the first visible column decides.
    for (int v = next ? header->count() - 1 : 0; v >= 0 && v < header->count();
         v += next ? -1 : 1) {
      const int column = header->logicalIndex(v);
      if (!isColumnHidden(column)) return column == current.column();
    }
    return false;
  }
};

}  // namespace

TRecordPage::TRecordPage(TFighter& fighter, QWidget* parent) : QWidget(parent), fighter_(fighter) {
  auto* layout = new QVBoxLayout(this);
  // The model is parented to the page, which deletes it; the view is only given it.
  RecordModel = new TRecordGridModel(this);
  cxRecordTable = new TRecordTableView;
  cxRecordTable->setItemDelegate(new TRecordCellDelegate(cxRecordTable));
  cxRecordTable->setObjectName("cxRecordTable");
  cxRecordTable->setModel(RecordModel);
  cxRecordTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  cxRecordTable->horizontalHeader()->setStretchLastSection(true);
  cxRecordTable->setAlternatingRowColors(true);
  cxRecordTable->setToolTip(
      tr("Result: W, L or D. Result Type: KO, TKO, SUB, INJ, DISQ, DECISSION, DRAW, NC or REF. "
         "Reals take a decimal comma."));
  layout->addWidget(cxRecordTable, 1);
  auto* buttons = new QHBoxLayout;
  btAddRecord = new QPushButton(tr("New Result"));
  btAddRecord->setObjectName("btAddRecord");
  btDeleteRecords = new QPushButton(tr("Delete Records"));
  btDeleteRecords->setObjectName("btDeleteRecords");
  btSimpleRecords = new QPushButton(tr("Simple Mode"));
  btSimpleRecords->setObjectName("btSimpleRecords");
  TeButton2 = new QPushButton(tr("Reload Records"));
  TeButton2->setObjectName("TeButton2");
  btSimpleRecords->setToolTip(tr("Hide or show the less used columns"));
  TeButton2->setToolTip(tr("Fill the grid again from the fighter, dropping unsaved edits"));
  for (QPushButton* b : {btAddRecord, btDeleteRecords, btSimpleRecords, TeButton2})
    buttons->addWidget(b);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(btAddRecord, &QPushButton::clicked, this, &TRecordPage::btAddRecordClick);
  connect(btDeleteRecords, &QPushButton::clicked, this, &TRecordPage::btDeleteRecordsClick);
  connect(btSimpleRecords, &QPushButton::clicked, this, &TRecordPage::btSimpleRecordsClick);
  connect(TeButton2, &QPushButton::clicked, this, &TRecordPage::TeButton2Click);
}

void TRecordPage::LoadRecordGrid() {
  // SetRows replaces every row, so unsaved grid edits are dropped. "Reload Records" and entering
  // simple mode rely on this.
  RecordModel->SetRows(RecordRowsOf(fighter_.History, fighter_.Name));
}

bool TRecordPage::ReadRecordGrid() {
  const std::vector<TRecordRow>& rows = RecordModel->Rows();
  const TRecordGridProblem problem = ReadRecordRows(rows, fighter_.Name, fighter_.History);
  // Each message ends with the row and column it is about, and that cell is selected.
  const QString place = QStringLiteral("\n\n") + ToQString(RecordGridProblemText(problem, rows));
  switch (problem.Kind) {
    case TRecordGridProblem::None:
      return true;
    case TRecordGridProblem::WrongRecord:
      TmessageWindow::Show(window(), tr("Wrong record"),
                           tr("You must fill all the record field before saving") + place,
                           TmessageWindow::mkError);
      break;
    case TRecordGridProblem::InvalidResult:
      TmessageWindow::Show(window(), tr("Invalid record"),
                           ToQString(InvalidResultText(problem.Cell)) + place,
                           TmessageWindow::mkError);
      break;
    case TRecordGridProblem::InvalidResultType:
      TmessageWindow::Show(window(), tr("Invalid record"),
                           ToQString(InvalidResultTypeText(problem.Cell)) + place,
                           TmessageWindow::mkError);
      break;
  }
  // A problem with column -1 concerns a whole row, so the row is selected. With row -1 the
  // selection is left as it is.
  if (problem.Row >= 0 && problem.Column >= 0)
    cxRecordTable->setCurrentIndex(RecordModel->index(problem.Row, problem.Column));
  else if (problem.Row >= 0)
    cxRecordTable->selectRow(problem.Row);
  // Reached only after a message box, so the caller learns that the grid did not read.
  return false;
}

void TRecordPage::btAddRecordClick() {
  RecordModel->AddEmptyRow();
  // The new row is appended last, so scrolling to the bottom brings it into view.
  cxRecordTable->scrollToBottom();
}

void TRecordPage::btDeleteRecordsClick() {
  const int answer =
      TmessageWindow::Show(window(), tr("Delete records"),
                           tr("Are you sure you want to delete ALL the records for this fighter?"),
                           TmessageWindow::mkWarning, true, false, TmessageWindow::mrNo);
  // Any answer but mrOK keeps the rows. Clearing changes only the grid; the history changes only
  // when a save reads the grid.
  if (answer == TmessageWindow::mrOK) RecordModel->SetRows({});
}

void TRecordPage::TeButton2Click() {
  LoadRecordGrid();
}

void TRecordPage::btSimpleRecordsClick() {
  // The enabled state of "New Result" is the page's only record of the mode: enabled means full
  // mode, disabled means simple mode.
  btAddRecord->setEnabled(!btAddRecord->isEnabled());
  // Each listed column's hidden state is flipped, so a second click restores the layout.
  for (int column : kSimpleModeColumns)
    cxRecordTable->setColumnHidden(column, !cxRecordTable->isColumnHidden(column));
  // While simple mode is on, the button reads "Full mode", the mode a click returns to. Entering
  // simple mode also reloads the grid from the fighter.
  if (btAddRecord->isEnabled()) {
    btSimpleRecords->setText(tr("Simple mode"));
  } else {
    btSimpleRecords->setText(tr("Full mode"));
    LoadRecordGrid();
  }
}

}  // namespace zvk::rostel
