#include "RecordPage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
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

}  // namespace

TRecordPage::TRecordPage(TFighter& fighter, QWidget* parent) : QWidget(parent), fighter_(fighter) {
  auto* layout = new QVBoxLayout(this);
  RecordModel = new TRecordGridModel(this);
  cxRecordTable = new QTableView;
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
  if (problem.Row >= 0 && problem.Column >= 0)
    cxRecordTable->setCurrentIndex(RecordModel->index(problem.Row, problem.Column));
  else if (problem.Row >= 0)
    cxRecordTable->selectRow(problem.Row);
  return false;
}

void TRecordPage::btAddRecordClick() {
  RecordModel->AddEmptyRow();
  cxRecordTable->scrollToBottom();
}

void TRecordPage::btDeleteRecordsClick() {
  const int answer =
      TmessageWindow::Show(window(), tr("Delete records"),
                           tr("Are you sure you want to delete ALL the records for this fighter?"),
                           TmessageWindow::mkWarning, true);
  if (answer == TmessageWindow::mrOK) RecordModel->SetRows({});
}

void TRecordPage::TeButton2Click() {
  LoadRecordGrid();
}

void TRecordPage::btSimpleRecordsClick() {
  btAddRecord->setEnabled(!btAddRecord->isEnabled());
  for (int column : kSimpleModeColumns)
    cxRecordTable->setColumnHidden(column, !cxRecordTable->isColumnHidden(column));
  if (btAddRecord->isEnabled()) {
    btSimpleRecords->setText(tr("Simple mode"));
  } else {
    btSimpleRecords->setText(tr("Full mode"));
    LoadRecordGrid();
  }
}

}  // namespace zvk::rostel
