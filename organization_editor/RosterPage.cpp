// The "Fighters" page: the fighters of the ticked weight classes in a grid with an "Under
// contract" tick, applied to the rosters by "Save List"; and the champions dialog.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include "BandHeader.h"
#include "Champions.h"
#include "KelmarkMain.h"
#include "MessageWindow.h"
#include "NamedLines.h"
#include "Numbers.h"
#include "RosterModel.h"
#include "RosterTicks.h"

namespace zvk::kelmark {

// Builds the page and stores its controls in the form's members, which the click handlers below
// use. It has to run before any of them is called, since they use RosterModel and ClassBoxes
// without checking for null.
QWidget* TForm1::BuildFightersPage() {
  auto* page = new QWidget;

  auto* list = new QGroupBox(tr("List"), page);
  list->setToolTip(tr("The weight classes \"Load List\" shows"));
  auto* boxes = new QGridLayout(list);
  // The boxes go four to a row: k = 5 lands in row 1, column 1. ClassBoxes shares its index with
  // ClassNames and FighterLists->ClassLists, and LoadFighters depends on that to pair each tick
  // with its list.
  for (int k = 0; k < TFighterListUtils::ClassCount; ++k) {
    const QString code = QString::fromLatin1(TFighterListUtils::ClassNames[k]);
    auto* box = new QCheckBox(code, list);
    box->setObjectName(QStringLiteral("cb") + code);
    boxes->addWidget(box, k / 4, k % 4);
    ClassBoxes[static_cast<size_t>(k)] = box;
  }

  btLoadFighters = new QPushButton(tr("Load Lis&t"), page);
  btnSelectAll = new QPushButton(tr("Select &All"), page);
  brnDeselectAll = new QPushButton(tr("&Deselect All"), page);
  btSaveList = new QPushButton(tr("Sa&ve List"), page);
  btSetChampions = new QPushButton(tr("Set &MMA Champions"), page);
  btKickboxingChampions = new QPushButton(tr("Set &Kickboxing Champions"), page);
  // The kickboxing champions button starts disabled, and nothing on this page enables it.
  btKickboxingChampions->setEnabled(false);
  btLoadFighters->setToolTip(tr("Show the fighters of the ticked weight classes"));
  btnSelectAll->setToolTip(tr("Tick \"Under contract\" on every row"));
  brnDeselectAll->setToolTip(tr("Clear \"Under contract\" on every row"));
  btSaveList->setToolTip(tr("Apply the ticks to the organization's rosters"));
  connect(btLoadFighters, &QPushButton::clicked, this, &TForm1::btLoadFightersClick);
  connect(btnSelectAll, &QPushButton::clicked, this, &TForm1::btnSelectAllClick);
  connect(brnDeselectAll, &QPushButton::clicked, this, &TForm1::brnDeselectAllClick);
  connect(btSaveList, &QPushButton::clicked, this, &TForm1::btSaveListClick);
  connect(btSetChampions, &QPushButton::clicked, this, &TForm1::btSetChampionsClick);
  connect(btKickboxingChampions, &QPushButton::clicked, this, &TForm1::btKickboxingChampionsClick);

  // The model and its sort proxy are parented to the form, not the page, so they are destroyed
  // with the form.
  RosterModel = new TRosterModel(this);
  RosterSort = new QSortFilterProxyModel(this);
  RosterSort->setSourceModel(RosterModel);
  // Sorting compares each cell's SortRole value, not its displayed text.
  RosterSort->setSortRole(TRosterModel::SortRole);
  RosterSort->setSortCaseSensitivity(Qt::CaseInsensitive);
  cxMainTable = new QTableView(page);
  cxMainTable->setObjectName(QStringLiteral("cxMainTable"));
  cxMainTable->setModel(RosterSort);
  cxMainTable->setSortingEnabled(true);
  cxMainTable->sortByColumn(-1, Qt::AscendingOrder);  // the pools' order until a header is clicked
  cxMainTable->setAlternatingRowColors(true);
  cxMainTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxMainTable->setWordWrap(false);
  cxMainTable->verticalHeader()->hide();
  // Each row's height is the font height plus 8 pixels.
  cxMainTable->verticalHeader()->setDefaultSectionSize(cxMainTable->fontMetrics().height() + 8);
  QHeaderView* header = cxMainTable->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Interactive);
  // Name and Nickname share the spare width; the other three columns are sized to their contents.
  header->setSectionResizeMode(TRosterModel::colName, QHeaderView::Stretch);
  header->setSectionResizeMode(TRosterModel::colNickname, QHeaderView::Stretch);
  header->setSectionResizeMode(TRosterModel::colWeightclass, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(TRosterModel::colPercent, QHeaderView::ResizeToContents);
  header->setSectionResizeMode(TRosterModel::colUnderContract, QHeaderView::ResizeToContents);

  auto* commands = new QVBoxLayout;
  commands->addWidget(btLoadFighters);
  commands->addWidget(btnSelectAll);
  commands->addWidget(brnDeselectAll);
  commands->addWidget(btSaveList);
  commands->addSpacing(12);
  commands->addWidget(btSetChampions);
  commands->addWidget(btKickboxingChampions);
  commands->addStretch(1);
  auto* side = new QVBoxLayout;
  side->addWidget(list);
  side->addLayout(commands, 1);

  // The bands of the grid: the fighter's own columns, and what he is to the organization.
  QVector<int> bandOfColumn(TRosterModel::colCount, 0);
  bandOfColumn[TRosterModel::colUnderContract] = 1;
  cxMainTableBands =
      new TBandHeader(cxMainTable, {tr("Fighter"), tr("Org related")}, bandOfColumn, page);
  cxMainTableBands->setObjectName(QStringLiteral("cxMainTableBands"));
  auto* grid = new QVBoxLayout;
  // With no spacing, the band header sits directly on the table's own header.
  grid->setSpacing(0);
  grid->addWidget(cxMainTableBands);
  grid->addWidget(cxMainTable, 1);

  auto* layout = new QHBoxLayout(page);
  layout->addLayout(side);
  layout->addLayout(grid, 1);
  return page;
}

void TForm1::btLoadFightersClick() {
  AddLogEntry("btLoadFightersClick");
  LoadFighters();
}

// The grid is cleared first, so reloading never doubles the rows. Without FighterLists it stays
// empty. Rows follow the order of ClassNames, one ticked class after another.
void TForm1::LoadFighters() {
  RosterModel->Clear();
  if (!FighterLists) return;
  for (int k = 0; k < TFighterListUtils::ClassCount; ++k) {
    if (!ClassBoxes[static_cast<size_t>(k)]->isChecked()) continue;
    AddLogEntry("LoadFighters", TFighterListUtils::ClassNames[k]);
    loadFighterList(FighterLists->ClassLists[static_cast<size_t>(k)]);
  }
}

void TForm1::loadFighterList(const TFighterList& list) {
  AddLogEntry("loadFighterList", "Size: " + IntToStr(static_cast<int>(list.size())));
  TRosterRows rows;
  rows.reserve(list.size());
  // The logged index continues from the rows already in the model. With 12 rows from earlier
  // classes, three fighters are logged as 12, 13 and 14.
  int row = RosterModel->rowCount();
  // All of a class's rows are built first and then appended to the model in a single call.
  for (const PFighter& fighter : list) {
    AddLogEntry("addRow", fighter->Name + " index: " + IntToStr(row++));
    rows.push_back(RosterRowOf(*fighter, *Organization, *AppUtils));
  }
  RosterModel->Append(std::move(rows));
}

// This changes only the model's rows. The organization's rosters are untouched until "Save List".
void TForm1::btnSelectAllClick() {
  RosterModel->SetAllUnderContract(true);
}

void TForm1::brnDeselectAllClick() {
  RosterModel->SetAllUnderContract(false);
}

// The rosters are copied before the ticks are applied, so Modified is set only when something
// actually changed. Saving unchanged ticks leaves Modified as it was, and nothing here clears it.
void TForm1::btSaveListClick() {
  const auto before = Organization->Rosters;
  ApplyRosterTicks(RosterModel->Rows(), *Organization);
  if (Organization->Rosters != before) Modified = true;
  UpdateWarningIcons();
  ShowMessage(tr("Saved"), MessageText(msListApplied, "Fighters") + " ", TmessageWindow::mkWarning);
}

void TForm1::btSetChampionsClick() {
  // The kind and the organization are both set before the modal exec. The Champions copy is
  // compared after the dialog closes, so Modified follows only a real change to that list.
  fChampions->ChampionsKind = 1;
  fChampions->Organization = Organization;
  const TStrings before = Organization->Champions;
  fChampions->exec();
  if (Organization->Champions != before) Modified = true;
}

void TForm1::btKickboxingChampionsClick() {
  // Kind 2 pairs with KBChampions, which is the list compared afterwards.
  fChampions->ChampionsKind = 2;
  fChampions->Organization = Organization;
  const TStrings before = Organization->KBChampions;
  fChampions->exec();
  if (Organization->KBChampions != before) Modified = true;
}

}  // namespace zvk::kelmark
