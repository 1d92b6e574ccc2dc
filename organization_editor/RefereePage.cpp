// The "Referees" group of the Organization page: every referee of the referees folder with a tick
// for this organization, a card of the current referee's ratings, and the referee editor.
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "KelmarkMain.h"
#include "MessageWindow.h"
#include "NamedLines.h"
#include "RefereeEditor.h"
#include "RefereeModel.h"
#include "RefereeRows.h"
#include "Text1252.h"

namespace zvk::kelmark {

// Lays out the grid, the rating card and a column of buttons side by side, with stretch 3:2
// between grid and card. The card stays disabled until a row is current.
QWidget* TForm1::BuildRefereeGroup() {
  auto* group = new QGroupBox(tr("Referees"));

  cxRefTable = new TRefereeModel(this);
  cxRefGrid = new QTableView(group);
  cxRefGrid->setObjectName(QStringLiteral("cxRefGrid"));
  cxRefGrid->setModel(cxRefTable);
  cxRefGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxRefGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  cxRefGrid->setAlternatingRowColors(true);
  cxRefGrid->setWordWrap(false);
  cxRefGrid->verticalHeader()->hide();
  cxRefGrid->verticalHeader()->setDefaultSectionSize(cxRefGrid->fontMetrics().height() + 8);
  cxRefGrid->horizontalHeader()->setSectionResizeMode(TRefereeModel::colName, QHeaderView::Stretch);
  cxRefGrid->horizontalHeader()->setSectionResizeMode(TRefereeModel::colTick,
                                                      QHeaderView::ResizeToContents);
  cxRefGrid->setToolTip(
      tr("Tick the referees who work for this organization; a name can be edited"));
  cxRefGrid->setMinimumHeight(120);
  // The card is refreshed both when the current row moves and when SetRows resets the model and
  // replaces every row.
  connect(cxRefGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { ShowRefereeDetails(); });
  connect(cxRefTable, &QAbstractItemModel::modelReset, this, [this] { ShowRefereeDetails(); });

  cxRefDetails = new QGroupBox(tr("Ratings"), group);
  cxRefDetails->setObjectName(QStringLiteral("cxRefDetails"));
  auto* card = new QFormLayout(cxRefDetails);
  // Spin box k edits rating k of the current row. Its caption comes from RatingCaptions, which is
  // in the same order as RatingField.
  for (int k = 0; k < TRefereeModel::RatingCount; ++k) {
    auto* spin = new QSpinBox(cxRefDetails);
    spin->setRange(1, 10);
    spin->setToolTip(tr("1 to 10"));
    card->addRow(tr(TRefereeModel::RatingCaptions[k]), spin);
    connect(spin, &QSpinBox::valueChanged, this, [this, k](int value) {
      // currentIndex().row() is -1 when no row is current, and SetRating ignores that row.
      cxRefTable->SetRating(cxRefGrid->currentIndex().row(), k, value);
    });
    RefDetailSpins[static_cast<size_t>(k)] = spin;
  }
  cxRefDetails->setEnabled(false);

  btCreateRef = new QPushButton(tr("Create new &referee"), group);
  btLoadRef = new QPushButton(tr("Load refer&ees"), group);
  btSaveRefs = new QPushButton(tr("Sa&ve referees"), group);
  btCreateRef->setToolTip(tr("Write a new referee file; \"Load referees\" lists him"));
  btLoadRef->setToolTip(tr("Read every referee of the referees folder"));
  btSaveRefs->setToolTip(
      tr("Write every referee listed and make the ticked ones this organization's"));
  // Saving an empty grid would empty the organization's referee list: nothing to save until the
  // referees are read.
  btSaveRefs->setEnabled(false);
  connect(btCreateRef, &QPushButton::clicked, this, &TForm1::btCreateRefClick);
  connect(btLoadRef, &QPushButton::clicked, this, &TForm1::btLoadRefClick);
  connect(btSaveRefs, &QPushButton::clicked, this, &TForm1::btSaveRefsClick);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(btLoadRef);
  buttons->addWidget(btSaveRefs);
  buttons->addWidget(btCreateRef);
  buttons->addStretch(1);

  auto* layout = new QHBoxLayout(group);
  layout->addWidget(cxRefGrid, 3);
  layout->addWidget(cxRefDetails, 2);
  layout->addLayout(buttons);
  return group;
}

void TForm1::ShowRefereeDetails() {
  const int row = cxRefGrid->currentIndex().row();
  // any is false on an empty grid or with no current row; the card is then disabled and each spin
  // shows its minimum, 1.
  const bool any = row >= 0 && row < cxRefTable->rowCount();
  cxRefDetails->setEnabled(any);
  for (int k = 0; k < TRefereeModel::RatingCount; ++k) {
    QSpinBox* spin = RefDetailSpins[static_cast<size_t>(k)];
    // Showing a referee writes nothing back: a rating outside 1..10 read from his file shows
    // clamped and is saved clamped, but stays as read until then.
    const QSignalBlocker block(spin);
    spin->setValue(any ? cxRefTable->Rating(row, k) : spin->minimum());
  }
}

bool TForm1::IsOrganizationReferee(const std::string& name) const {
  return zvk::IsOrganizationReferee(*Organization, name);
}

void TForm1::btCreateRefClick() {
  AddLogEntry("btCreateRefClick");
  // The editor is a stack object run modally by exec(), so it is destroyed once closed. Its
  // callbacks route messages through this form's ShowMessage and build the saved text from
  // msSavedIn.
  TfReferee editor(
      AppUtils->RefereesDir,
      [this](const QString& caption, const std::string& text, int kind) {
        ShowMessage(caption, text, kind);
      },
      [this](const std::string& folder) {
        return MessageText(msSavedIn, "Referee", ShownPath(folder));
      },
      this);
  editor.exec();
}

void TForm1::btLoadRefClick() {
  AddLogEntry("btLoadRefClick");
  // Loading replaces Referees and SkippedReferees, and the grid is then rebuilt from them with
  // fresh ticks. Names or ratings edited in the grid but not yet saved are lost.
  loadReferees();
  FillRefereeGrid();
}

void TForm1::loadReferees() {
  AddLogEntry("loadReferees");
  // A broken file costs only its own referee; the message says which file and why.
  TStrings failures;
  // Cleared before each read so it holds only this read's skipped entries, which btSaveRefsClick
  // later passes to SaveRefereeRows.
  SkippedReferees.clear();
  Referees = LoadRefereeFolder(AppUtils->RefereesDir, failures, &SkippedReferees);
  if (failures.empty()) return;
  std::string text =
      FromQString(tr("These referee files cannot be read; their referees are left out:"));
  for (const std::string& failure : failures)
    text += "\n" + failure;
  ShowMessage(tr("Load referees"), text, TmessageWindow::mkWarning);
}

void TForm1::FillRefereeGrid() {
  // Rows are built from Referees with ticks taken from the organization. The first row becomes
  // current so the card shows it.
  cxRefTable->SetRows(RefereeRowsOf(Referees, *Organization));
  if (cxRefTable->rowCount() > 0) cxRefGrid->setCurrentIndex(cxRefTable->index(0, 0));
  // Enabled even when the folder held no referees, since the grid now reflects a read.
  btSaveRefs->setEnabled(true);
}

void TForm1::btSaveRefsClick() {
  AddLogEntry("btSaveRefsClick");
  // The organization's list is copied first, so Modified is set only when saving changes which
  // referees it names; re-saving the same ticks rewrites files but leaves Modified alone.
  const TStrings before = Organization->Referees;
  SaveRefereeRows(cxRefTable->Rows(), AppUtils->RefereesDir, *Organization, SkippedReferees);
  if (Organization->Referees != before) Modified = true;
  UpdateWarningIcons();
  ShowMessage(tr("Saved"), MessageText(msListApplied, "Referees") + " ", TmessageWindow::mkWarning);
}

}  // namespace zvk::kelmark
