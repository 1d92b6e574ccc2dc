// The "Fighters Explorer" page (TFightersExplorerPage): its controls, built here (the card grid's
// in CardGrid.cpp), and the window's fighter side of it: which pools the grid lists and how, its
// bands, colours, filter box and detail pane, "Remove from view", "Load List" / "Refresh data", and
// the Configuration page's "Reload Organizations" and "Check Fighters Compatibility".
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "ApplicationUtils.h"
#include "BandHeader.h"
#include "Bout.h"
#include "ConfigurationPage.h"
#include "ExceptionGuard.h"
#include "FightCard.h"
#include "FightEngine.h"
#include "FightViewer.h"
#include "FighterExplorer.h"
#include "FighterGridModel.h"
#include "FighterListUtils.h"
#include "FightersExplorerPage.h"
#include "Main.h"
#include "MessageWindow.h"
#include "NamedLines.h"
#include "OrganizationExplorer.h"
#include "OrganizationTexts.h"
#include "Paths.h"
#include "Text1252.h"
#include "Widgets.h"

namespace zvk::simulator {

namespace {

QAction* Item(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

// Widths that fit the captions and the usual values, so nothing is measured over every row.
void SetColumnWidths(QTableView* table) {
  const QFontMetrics metrics(table->font());
  // Room for the skins' header padding and the sort arrow.
  const int pad = metrics.horizontalAdvance(QLatin1Char('M')) * 3;
  for (int c = 0; c < kFighterGridColumnCount; ++c) {
    const TFighterGridColumn& column = FighterGridColumns[static_cast<size_t>(c)];
    int chars = column.Kind == TGridValueKind::Text ? 12 : 5;
    if (c == kGridNameColumn || c == 33) chars = 18;
    if (c == 1 || c == 27) chars = 14;
    if (c == kGridPercentColumn) chars = 5;
    const int caption = metrics.horizontalAdvance(QString::fromLatin1(column.Caption));
    const int value = metrics.horizontalAdvance(QString(chars, QLatin1Char('n')));
    table->horizontalHeader()->resizeSection(c, std::max(caption, value) + pad);
  }
}

}  // namespace

TFightersExplorerPage::TFightersExplorerPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tsFightersExplorer"));
  auto* layout = new QVBoxLayout(this);

  // ---- The filters above the grid ----
  auto* top = new QHBoxLayout;
  auto* list = new QGroupBox(tr("List"));
  auto* listLayout = new QGridLayout(list);
  cbBW = Check("cbBW", QStringLiteral("BW"), tr("Bantamweights"));
  cbFW = Check("cbFW", QStringLiteral("FW"), tr("Featherweights"));
  cbLW = Check("cbLW", QStringLiteral("LW"), tr("Lightweights"));
  cbWW = Check("cbWW", QStringLiteral("WW"), tr("Welterweights"));
  cbMW = Check("cbMW", QStringLiteral("MW"), tr("Middleweights"));
  cbLHW = Check("cbLHW", QStringLiteral("LHW"), tr("Light heavyweights"));
  cbHW = Check("cbHW", QStringLiteral("HW"), tr("Heavyweights"));
  cbSHW = Check("cbSHW", QStringLiteral("SHW"), tr("Super heavyweights"));
  const QCheckBox* classes[] = {cbBW, cbFW, cbLW, cbWW, cbMW, cbLHW, cbHW, cbSHW};
  for (int i = 0; i < 8; ++i)
    listLayout->addWidget(const_cast<QCheckBox*>(classes[i]), i / 4, i % 4);
  cbSHowRetired = Check("cbSHowRetired", tr("Show retired fi&ghters"),
                        tr("Retired fighters are listed too, on a silver background"));
  listLayout->addWidget(cbSHowRetired, 2, 0, 1, 4);
  top->addWidget(list);

  auto* show = new QGroupBox(tr("Show"));
  auto* showLayout = new QVBoxLayout(show);
  cbStats = Check("cbStats", tr("Statistic&s"), tr("Show the fighters' attributes"));
  cbRecord = Check("cbRecord", tr("R&ecord"), tr("Show the fighters' records"));
  cbMatchMaker = Check("cbMatchMaker", tr("&Match Maker"), tr("Show the card being built"));
  cbStats->setChecked(true);
  cbRecord->setChecked(true);
  cbMatchMaker->setChecked(true);
  showLayout->addWidget(cbStats);
  showLayout->addWidget(cbRecord);
  showLayout->addWidget(cbMatchMaker);
  showLayout->addStretch(1);
  top->addWidget(show);

  auto* from = new QGroupBox(tr("From"));
  auto* fromLayout = new QGridLayout(from);
  cbOrganizations = new QComboBox;
  cbOrganizations->setObjectName(QStringLiteral("cbOrganizations"));
  cbOrganizations->setMinimumContentsLength(24);
  cbOrganizations->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cbOrganizations->setToolTip(tr("The organization whose rosters are listed"));
  auto* label = new QLabel(tr("&Organization:"));
  label->setBuddy(cbOrganizations);
  btFELoadList = new QPushButton(tr("Load Lis&t"));
  btFELoadList->setObjectName(QStringLiteral("btFELoadList"));
  btFELoadList->setToolTip(tr("Read the fighters again and list the checked weight classes"));
  TeButton2 = new QPushButton(tr("Refres&h data"));
  TeButton2->setObjectName(QStringLiteral("TeButton2"));
  TeButton2->setToolTip(tr("Read the fighters again and list the checked weight classes"));
  fromLayout->addWidget(label, 0, 0);
  fromLayout->addWidget(cbOrganizations, 0, 1, 1, 2);
  fromLayout->addWidget(btFELoadList, 1, 1);
  fromLayout->addWidget(TeButton2, 1, 2);
  top->addWidget(from);
  top->addStretch(1);
  layout->addLayout(top);

  // ---- The filter box, never shown at start ----
  FilterBox = new QWidget;
  FilterBox->setObjectName(QStringLiteral("FilterBox"));
  auto* filterLayout = new QHBoxLayout(FilterBox);
  filterLayout->setContentsMargins(0, 0, 0, 0);
  edFilter = new QLineEdit;
  edFilter->setObjectName(QStringLiteral("edFilter"));
  edFilter->setClearButtonEnabled(true);
  edFilter->setPlaceholderText(tr("Text, or on a number column a condition such as > 15"));
  edFilter->setToolTip(
      tr("Lists only the rows whose chosen column holds this text; on a number "
         "column: =, <>, <, <=, >, >= and a number"));
  cbFilterColumn = new QComboBox;
  cbFilterColumn->setObjectName(QStringLiteral("cbFilterColumn"));
  cbFilterColumn->addItem(tr("Any text column"), -1);
  for (int c : FighterGridLayout)
    if (c != kGridWeightClassIDColumn)
      cbFilterColumn->addItem(
          QString::fromLatin1(FighterGridColumns[static_cast<size_t>(c)].Caption), c);
  auto* filterLabel = new QLabel(tr("&Filter:"));
  filterLabel->setBuddy(edFilter);
  auto* inLabel = new QLabel(tr("in"));
  filterLayout->addWidget(filterLabel);
  filterLayout->addWidget(edFilter, 1);
  filterLayout->addWidget(inLabel);
  filterLayout->addWidget(cbFilterColumn);
  FilterBox->hide();
  layout->addWidget(FilterBox);

  // ---- The grid with its band row and the detail pane ----
  FighterGridModel = new TFighterGridModel(this);
  FighterGridProxy = new TFighterGridProxy(FighterGridModel, this);
  cxMainTable = new QTableView;
  cxMainTable->setObjectName(QStringLiteral("cxMainTable"));
  cxMainTable->setModel(FighterGridProxy);
  cxMainTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxMainTable->setSelectionMode(QAbstractItemView::SingleSelection);
  cxMainTable->setEditTriggers(QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed);
  cxMainTable->setAlternatingRowColors(true);
  cxMainTable->setWordWrap(false);
  cxMainTable->verticalHeader()->hide();
  cxMainTable->verticalHeader()->setDefaultSectionSize(cxMainTable->fontMetrics().height() + 6);
  cxMainTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  cxMainTable->setContextMenuPolicy(Qt::CustomContextMenu);
  // Rows stay in pool order until a column header is clicked.
  cxMainTable->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  cxMainTable->horizontalHeader()->setSortIndicatorShown(true);
  cxMainTable->setSortingEnabled(true);
  cxMainTable->horizontalHeader()->setSectionsMovable(false);
  SetColumnWidths(cxMainTable);
  for (int v = 0; v < kFighterGridColumnCount; ++v) {
    const int logical = FighterGridLayout[static_cast<size_t>(v)];
    cxMainTable->horizontalHeader()->moveSection(
        cxMainTable->horizontalHeader()->visualIndex(logical), v);
  }
  cxMainTable->setColumnHidden(kGridWeightClassIDColumn, true);

  QStringList bands;
  for (int b = 0; b < kFighterGridBandCount; ++b)
    bands << QString::fromLatin1(FighterGridBandCaption(b));
  QVector<int> bandOfColumn;
  for (const TFighterGridColumn& column : FighterGridColumns)
    bandOfColumn << column.Band;
  cxMainTableBands = new TBandHeader(cxMainTable, bands, bandOfColumn);
  cxMainTableBands->setObjectName(QStringLiteral("cxMainTableBands"));

  auto* gridPane = new QWidget;
  auto* gridLayout = new QVBoxLayout(gridPane);
  gridLayout->setContentsMargins(0, 0, 0, 0);
  gridLayout->setSpacing(0);
  gridLayout->addWidget(cxMainTableBands);
  gridLayout->addWidget(cxMainTable, 1);

  auto* detail = new QGroupBox(tr("Record breakdown"));
  detail->setObjectName(QStringLiteral("gbRecordBreakdown"));
  auto* detailLayout = new QVBoxLayout(detail);
  cxGrid1TableView1 = new QTableView;
  cxGrid1TableView1->setObjectName(QStringLiteral("cxGrid1TableView1"));
  auto* detailModel = new QStandardItemModel(1, kFighterDetailCount, cxGrid1TableView1);
  QStringList detailCaptions;
  for (const char* caption : FighterDetailCaptions)
    detailCaptions << QString::fromLatin1(caption);
  detailModel->setHorizontalHeaderLabels(detailCaptions);
  cxGrid1TableView1->setModel(detailModel);
  cxGrid1TableView1->verticalHeader()->hide();
  cxGrid1TableView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGrid1TableView1->setSelectionMode(QAbstractItemView::NoSelection);
  cxGrid1TableView1->setFocusPolicy(Qt::NoFocus);
  cxGrid1TableView1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  cxGrid1TableView1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cxGrid1TableView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cxGrid1TableView1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  const int detailHeight = cxGrid1TableView1->horizontalHeader()->sizeHint().height() +
                           cxGrid1TableView1->verticalHeader()->defaultSectionSize() +
                           2 * cxGrid1TableView1->frameWidth();
  cxGrid1TableView1->setFixedHeight(detailHeight);
  cxGrid1TableView1->setToolTip(tr("The record of the fighter of the current row"));
  detailLayout->addWidget(cxGrid1TableView1);
  gridLayout->addWidget(detail);

  pnCardGrid = new QWidget;
  pnCardGrid->setObjectName(QStringLiteral("pnCardGrid"));
  BuildCardGridPanel(pnCardGrid);

  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->setObjectName(QStringLiteral("spFightersExplorer"));
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(gridPane);
  splitter->addWidget(pnCardGrid);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  layout->addWidget(splitter, 1);

  // ---- The grid's popup ----
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Addtofight1 = Item(PopupMenu1, "Addtofight1", tr("Add to fight"));
  Addtofightandfindandopponent1 =
      Item(PopupMenu1, "Addtofightandfindandopponent1", tr("Add to fight and find and opponent"));
  AddtofightandfindandopponentSW1 = Item(PopupMenu1, "AddtofightandfindandopponentSW1",
                                         tr("Add to fight and find and opponent (SW)"));
  PopupMenu1->addSeparator();
  OpeninEditor1 = Item(PopupMenu1, "OpeninEditor1", tr("Open in Editor"));
  Fighterinfo1 = Item(PopupMenu1, "Fighterinfo1", tr("Fighter info"));
  PopupMenu1->addSeparator();
  Removefromview1 = Item(PopupMenu1, "Removefromview1", tr("Remove from view"));
  Filter1 = Item(PopupMenu1, "Filter1", tr("Show Filter Box"));
  PopupMenu1->addSeparator();
  ExporttoHTML2 = Item(PopupMenu1, "ExporttoHTML2", tr("Export to HTML"));
  ExporttoExcel2 = Item(PopupMenu1, "ExporttoExcel2", tr("Export to Excel"));
  // The grid's own keys for its two view commands.
  Removefromview1->setShortcut(QKeySequence::Delete);
  Filter1->setShortcut(QKeySequence::Find);
  for (QAction* action : {Removefromview1, Filter1}) {
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    cxMainTable->addAction(action);
  }

  // ---- Connections ----
  // Colours follow the switch as soon as the rows are drawn again.
  connect(cbSHowRetired, &QCheckBox::toggled, cxMainTable->viewport(),
          qOverload<>(&QWidget::update));
  connect(cxMainTable, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    PopupMenu1->popup(cxMainTable->viewport()->mapToGlobal(at));
  });
  const auto applyFilter = [this] {
    if (!FilterBoxShown()) {
      FighterGridProxy->SetCondition(-1, std::string());
      return;
    }
    FighterGridProxy->SetCondition(cbFilterColumn->currentData().toInt(),
                                   FromQString(edFilter->text()));
  };
  connect(edFilter, &QLineEdit::textChanged, this, applyFilter);
  connect(cbFilterColumn, &QComboBox::currentIndexChanged, this, applyFilter);
  for (int i = 0; i < kFighterDetailCount; ++i)
    detailModel->setData(detailModel->index(0, i), Qt::AlignCenter, Qt::TextAlignmentRole);
  const auto showDetail = [this, detail, detailModel] {
    const QModelIndex current = cxMainTable->currentIndex();
    const bool any = current.isValid();
    const TFighterGridRow* row =
        any ? &FighterGridModel->Row(FighterGridProxy->mapToSource(current).row()) : nullptr;
    for (int i = 0; i < kFighterDetailCount; ++i)
      detailModel->setData(detailModel->index(0, i),
                           row ? QVariant(row->Detail[static_cast<size_t>(i)]) : QVariant());
    // A group's title takes all the width it asks for: a long name is elided, whole in the hint.
    const QString name = row ? ToQString(row->Name()) : QString();
    const QString shown = detail->fontMetrics().elidedText(
        name, Qt::ElideRight, detail->fontMetrics().averageCharWidth() * 32);
    detail->setTitle(row ? tr("Record breakdown: %1").arg(shown) : tr("Record breakdown"));
    detail->setToolTip(shown != name ? name : QString());
  };
  connect(cxMainTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this, showDetail);
  connect(FighterGridProxy, &QAbstractItemModel::modelReset, this, showDetail);
  connect(FighterGridProxy, &QAbstractItemModel::layoutChanged, this, showDetail);
  connect(FighterGridProxy, &QAbstractItemModel::rowsRemoved, this, showDetail);

  QWidget::setTabOrder(cbBW, cbFW);
}

bool TFightersExplorerPage::FilterBoxShown() const {
  return !FilterBox->isHidden();
}

void TForm1::ConnectFightersExplorerPage() {
  TFightersExplorerPage* page = FightersPage;
  page->FighterGridModel->SetColourOf([this](const TFighterGridRow& row) {
    return FighterRowColour(row.Name(), row.WeightClass(), *Organization(), *FighterLists,
                            FightersPage->cbSHowRetired->isChecked());
  });
  connect(page->cbOrganizations, &QComboBox::currentIndexChanged, this,
          [this] { cbOrganizationsChange(); });
  connect(page->btFELoadList, &QPushButton::clicked, this, [this] { btFELoadListClick(); });
  connect(page->TeButton2, &QPushButton::clicked, this, [this] { btFELoadListClick(); });
  connect(page->cbStats, &QCheckBox::toggled, this, [this] { cbStatsClick(); });
  connect(page->cbRecord, &QCheckBox::toggled, this, [this] { cbRecordClick(); });
  connect(page->cbMatchMaker, &QCheckBox::toggled, this, [this] { cbMatchMakerClick(); });
  connect(page->Addtofight1, &QAction::triggered, this,
          [this] { Addtofight1Click(FocusedFighter()); });
  connect(page->Addtofightandfindandopponent1, &QAction::triggered, this,
          [this] { Addtofightandfindandopponent1Click(FocusedFighter()); });
  connect(page->AddtofightandfindandopponentSW1, &QAction::triggered, this,
          [this] { AddtofightandfindandopponentSW1Click(FocusedFighter()); });
  connect(page->Removefromview1, &QAction::triggered, this, [this] { Removefromview1Click(); });
  connect(page->Filter1, &QAction::triggered, this, [this] { Filter1Click(); });
  connect(page->PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
  ConnectCardGrid();
}

// ---- Filling the grid ----

TFighterGridFilter TForm1::FighterGridFilter() const {
  TFighterGridFilter filter;
  const QCheckBox* classes[] = {FightersPage->cbBW, FightersPage->cbFW, FightersPage->cbLW,
                                FightersPage->cbWW, FightersPage->cbMW, FightersPage->cbLHW,
                                FightersPage->cbHW, FightersPage->cbSHW};
  for (size_t i = 0; i < filter.Classes.size(); ++i)
    filter.Classes[i] = classes[i]->isChecked();
  filter.ShowRetired = FightersPage->cbSHowRetired->isChecked();
  return filter;
}

void TForm1::FillFighterGrid() {
  FightersPage->FighterGridModel->Fill(ListedFighters(*FighterLists, FighterGridFilter()),
                                       AppUtils->WeightClasses, AppUtils->Misc);
}

std::shared_ptr<TFighter> TForm1::FocusedFighter() const {
  const QModelIndex current = FightersPage->cxMainTable->currentIndex();
  if (!current.isValid()) return nullptr;
  const TFighterGridRow& row = FightersPage->FighterGridModel->Row(
      FightersPage->FighterGridProxy->mapToSource(current).row());
  return FighterLists->FindFighter(row.Name(), row.WeightClass());
}

// ---- Bands, filter box, popup ----

void TForm1::cbMatchMakerClick() {
  const bool shown = FightersPage->cbMatchMaker->isChecked();
  FightersPage->cxMatchMakerTable->setVisible(shown);
  // The layouts measure the card side again at once, without the grid.
  FightersPage->cxMatchMakerTable->parentWidget()->layout()->activate();
  FightersPage->pnCardGrid->layout()->activate();
  // Without the grid the card side keeps only its buttons: the fighter grid takes the room.
  FightersPage->pnCardGrid->setMaximumHeight(
      shown ? QWIDGETSIZE_MAX : FightersPage->pnCardGrid->minimumSizeHint().height());
}

void TForm1::cbStatsClick() {
  FightersPage->cxMainTableBands->SetBandVisible(gbStats, FightersPage->cbStats->isChecked());
}

void TForm1::cbRecordClick() {
  FightersPage->cxMainTableBands->SetBandVisible(gbRecord, FightersPage->cbRecord->isChecked());
}

bool TForm1::FilterBoxShown() const {
  return FightersPage->FilterBoxShown();
}

void TForm1::Filter1Click() {
  FightersPage->FilterBox->setVisible(!FilterBoxShown());
  // A hidden box filters nothing; its text comes back with it.
  FightersPage->FighterGridProxy->SetCondition(
      FilterBoxShown() ? FightersPage->cbFilterColumn->currentData().toInt() : -1,
      FilterBoxShown() ? FromQString(FightersPage->edFilter->text()) : std::string());
  if (FilterBoxShown()) FightersPage->edFilter->setFocus();
}

void TForm1::PopupMenu1Popup() {
  FightersPage->Filter1->setText(FilterBoxShown() ? tr("Hide Filter Box") : tr("Show Filter Box"));
  const bool rows = FightersPage->FighterGridProxy->rowCount() > 0;
  const bool open = rows && !FighterExplorer->Card->Finished;
  for (QAction* add : {FightersPage->Addtofight1, FightersPage->Addtofightandfindandopponent1,
                       FightersPage->AddtofightandfindandopponentSW1})
    add->setEnabled(open);
  for (QAction* item :
       {FightersPage->OpeninEditor1, FightersPage->Fighterinfo1, FightersPage->Removefromview1})
    item->setEnabled(rows);
}

void TForm1::Removefromview1Click() {
  const QModelIndex current = FightersPage->cxMainTable->currentIndex();
  if (!current.isValid()) return;
  const int at = current.row();
  const TFighterGridRow& row = FightersPage->FighterGridModel->Row(
      FightersPage->FighterGridProxy->mapToSource(current).row());
  // A fighter the pools no longer hold (reloaded since the grid was filled) removes nobody.
  FighterLists->RemoveFighter(row.Name(), row.WeightClass());
  FillFighterGrid();
  // The next fighter takes the removed one's place under the cursor.
  const int rows = FightersPage->FighterGridProxy->rowCount();
  if (rows > 0)
    FightersPage->cxMainTable->setCurrentIndex(
        FightersPage->FighterGridProxy->index(std::min(at, rows - 1), 0));
}

// ---- Loading ----

void TForm1::btFELoadListClick() {
  if (!AllOrganizationsShown()) {
    UpdateFighterLists();
    OrganizationExplorer->ShowOrganization();
  } else {
    FighterLists->loadFighters();
  }
  FillFighterGrid();
}

void TForm1::btCheckFightersCompClick() {
  // The fighter files of the last load, then the organization files, rosters and stored cards
  // that could not be read: everything the lists left out. Then the history lines that did not
  // read, by file and line: their fighters are listed with their other fights.
  TStrings lines;
  for (const std::string& path : FighterLists->IncompatibleFiles)
    lines.push_back(ShownPath(path));
  for (const std::string& path : OrganizationExplorer->LoadFailures())
    lines.push_back(ShownPath(path));
  for (const std::string& problem : FighterLists->HistoryProblems)
    lines.push_back("Fight history " + problem);
  if (lines.empty()) {
    // An empty list would look like a window that failed to fill.
    TmessageWindow::Show(this, QStringLiteral("Check Fighters Compatibility"),
                         QStringLiteral("All fighter files are compatible."),
                         TmessageWindow::mkSuccess, false, true);
    return;
  }
  TfViewFight view(this, AppUtils->CustomDir);
  view.setWindowTitle(tr("List of non-compatible fighters"));
  view.Title = "List of non-compatible fighters";
  view.SetLines(lines);
  view.exec();
}

void TForm1::FillOrganizationLists() {
  FightersPage->cbOrganizations->clear();
  // The first entry stands for every organization; its flag, not its caption, says so, as an
  // organization may bear any name.
  FightersPage->cbOrganizations->addItem(ToQString(Engine->MiscLine(mlAllOrganizations)), true);
  for (const std::string& name : OrganizationExplorer->ActiveOrganizationNames())
    FightersPage->cbOrganizations->addItem(ToQString(name));
  Configuration->cbDefaultOrg->clear();
  for (const std::string& name : OrganizationExplorer->OrganizationNames())
    Configuration->cbDefaultOrg->addItem(ToQString(name));
}

bool TForm1::AllOrganizationsShown() const {
  return FightersPage->cbOrganizations->currentData().toBool();
}

void TForm1::btReloadOrgsClick() {
  OrganizationExplorer->loadOrgList();
  ReloadStoredEvents();
  SetOrganization(OrganizationExplorer->FindOrganization(AppUtils->DefaultOrganization));

  // New organization files are offered, removed ones no longer: both lists are filled again and
  // keep the entry they showed when it is still there.
  const QString shownOrganization = FightersPage->cbOrganizations->currentText();
  const QString shownDefault = Configuration->cbDefaultOrg->currentText();
  {
    const QSignalBlocker b1(FightersPage->cbOrganizations), b2(Configuration->cbDefaultOrg);
    FillOrganizationLists();
    FightersPage->cbOrganizations->setCurrentIndex(
        FightersPage->cbOrganizations->findText(shownOrganization, Qt::MatchExactly));
    Configuration->cbDefaultOrg->setCurrentIndex(
        Configuration->cbDefaultOrg->findText(shownDefault, Qt::MatchExactly));
  }
  // Selecting runs the handlers when the entry changes, as a user's pick does.
  const QString organization = ToQString(AppUtils->DefaultOrganization);
  Configuration->cbDefaultOrg->setCurrentIndex(
      Configuration->cbDefaultOrg->findText(organization, Qt::MatchExactly));
  FightersPage->cbOrganizations->setCurrentIndex(
      FightersPage->cbOrganizations->findText(organization, Qt::MatchExactly));
  FindOrganizationsAgain();
  // Says what was read, and whether anything was left out.
  const size_t failures = OrganizationExplorer->LoadFailures().size();
  TmessageWindow::Show(this, QStringLiteral("Reload Organizations"),
                       ToQString(ReloadReportText(OrganizationExplorer->Organizations.size(),
                                                  OrganizationExplorer->Events.size(), failures)),
                       failures == 0 ? TmessageWindow::mkSuccess : TmessageWindow::mkWarning, false,
                       true);
}

}  // namespace zvk::simulator
