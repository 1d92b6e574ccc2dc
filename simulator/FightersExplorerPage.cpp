// The "Fighters Explorer" page (TFightersExplorerPage): the weight-class and pool filters, the
// fighter grid with its bands, filter box, record breakdown and popup, and the card grid with its
// buttons and popup. What the commands do with the pools and the card is the window's
// (FighterGridCommands.cpp, CardGrid.cpp).
#include <QAction>
#include <QApplication>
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
#include <QStyle>
#include <QStyledItemDelegate>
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
#include "MatchMakerModel.h"
#include "MessageWindow.h"
#include "NamedLines.h"
#include "OrganizationExplorer.h"
#include "OrganizationTexts.h"
#include "Paths.h"
#include "Text1252.h"
#include "Widgets.h"

namespace zvk::simulator {

namespace {

// Flag cells show their check box alone, in the middle of the cell: the words of the model are
// for the exports.
class TFlagDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // Non-flag columns are drawn by the base delegate unchanged. A flag column gets two passes: the
  // item frame (background, selection, focus) without text or indicator, then the check indicator
  // alone, centred in the cell.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The choice rests on the column alone, so every row of a flag column is drawn this way,
    // whatever its data.
    if (!TMatchMakerModel::IsFlag(index.column())) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    // initStyleOption fills the copy from the model's roles for this index. The check copy is
    // taken before text and features are stripped, so it keeps HasCheckIndicator and checkState
    // for the style calls below.
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    QStyleOptionViewItem check(cell);
    cell.text.clear();
    // With HasDisplay and HasCheckIndicator cleared, CE_ItemViewItem paints only the background,
    // selection and focus of the cell, leaving its middle free for the centred indicator.
    cell.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasCheckIndicator);
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    // The style gives the indicator its size through subElementRect; its place is then replaced by
    // centring it on the whole cell rectangle from option.
    QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &check, widget);
    box.moveCenter(option.rect.center());
    check.rect = box;
    // The state bits are rebuilt from checkState. Qt::Checked gives State_On; Unchecked and
    // PartiallyChecked both give State_Off, so a partial value is drawn as unchecked.
    check.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
    check.state |= check.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, widget);
  }
};

// Adds an action with the caption and gives it the Latin-1 name as object name, so the command can
// be found by that name.
QAction* Item(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

// The submenu and its menu action are two objects, so the action gets the name with "Item"
// appended; for "Rules1" the menu is "Rules1" and its action "Rules1Item".
QMenu* SubMenu(QMenu* menu, const char* name, const QString& caption) {
  QMenu* sub = menu->addMenu(caption);
  sub->setObjectName(QString::fromLatin1(name));
  sub->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Item"));
  return sub;
}

// Widths that fit the captions and the usual values, so nothing is measured over every row.
void SetColumnWidths(QTableView* table) {
  // Widths come from the table's font metrics, so a larger font widens every column in proportion.
  const QFontMetrics metrics(table->font());
  // Room for the skins' header padding and the sort arrow.
  const int pad = metrics.horizontalAdvance(QLatin1Char('M')) * 3;
  for (int c = 0; c < kFighterGridColumnCount; ++c) {
    const TFighterGridColumn& column = FighterGridColumns[static_cast<size_t>(c)];
    // Text columns start at 12 characters and the others at 5; the two checks below replace that
    // for particular columns, and the percent column is set to 5 last, whatever its kind.
    int chars = column.Kind == TGridValueKind::Text ? 12 : 5;
    // The names, the class ("Super Heavyweight") and the excitement words are read whole.
    if (c == kGridNameColumn || c == 2 || c == 33) chars = 18;
    if (c == 1 || c == 27) chars = 14;
    if (c == kGridPercentColumn) chars = 5;
    // Each section gets the wider of caption and sample value, plus the pad. With an 'M' of 10 px
    // the pad is 30 px; a 40 px caption over a 5-'n' value of 30 px gives 70 px.
    const int caption = metrics.horizontalAdvance(QString::fromLatin1(column.Caption));
    const int value = metrics.horizontalAdvance(QString(chars, QLatin1Char('n')));
    // resizeSection here takes the logical index, and the sections are moved only later, so each
    // width stays with its column.
    table->horizontalHeader()->resizeSection(c, std::max(caption, value) + pad);
  }
}

}  // namespace

// The steps run in this order: filters, the hidden filter box, the grid with its band row and
// record breakdown, the card panel, the splitter, the grid popup, and last the connections. The
// connections come last because the handlers reach widgets built in the earlier steps, among them
// the card table.
TFightersExplorerPage::TFightersExplorerPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tsFightersExplorer"));
  auto* layout = new QVBoxLayout(this);

  // ---- The filters above the grid ----
  auto* top = new QHBoxLayout;
  auto* list = new QGroupBox(tr("List"));
  auto* listLayout = new QGridLayout(list);
  cbBW = Check("cbBW", tr("BW"), tr("Bantamweights"));
  cbFW = Check("cbFW", tr("FW"), tr("Featherweights"));
  cbLW = Check("cbLW", tr("LW"), tr("Lightweights"));
  cbWW = Check("cbWW", tr("WW"), tr("Welterweights"));
  cbMW = Check("cbMW", tr("MW"), tr("Middleweights"));
  cbLHW = Check("cbLHW", tr("LHW"), tr("Light heavyweights"));
  cbHW = Check("cbHW", tr("HW"), tr("Heavyweights"));
  cbSHW = Check("cbSHW", tr("SHW"), tr("Super heavyweights"));
  // This array has the same order as the one in FighterGridFilter, which fills filter.Classes by
  // position. The two lists must stay in step.
  const QCheckBox* classes[] = {cbBW, cbFW, cbLW, cbWW, cbMW, cbLHW, cbHW, cbSHW};
  // The boxes sit in two rows of four: i / 4 is the row and i % 4 the column. For example, cbLHW
  // at i = 5 goes to row 1, column 1. The retired box then spans row 2.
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
  // These boxes are checked before any connection exists, so their toggled signals reach no
  // handler. The bands and the card start shown without running cbStatsClick, cbRecordClick or
  // cbMatchMakerClick.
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
  // With a minimum length of 24 characters, the combo's width does not depend on the organization
  // names it holds.
  cbOrganizations->setMinimumContentsLength(24);
  cbOrganizations->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cbOrganizations->setToolTip(tr("The organization whose rosters are listed"));
  auto* label = new QLabel(tr("&Organization:"));
  label->setBuddy(cbOrganizations);
  btFELoadList = Button("btFELoadList", tr("Load Lis&t"),
                        tr("Read the fighters again and list the checked weight classes"));
  TeButton2 = Button("TeButton2", tr("Refres&h data"),
                     tr("Read the fighters again and list the checked weight classes"));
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
  // The data -1 stands for every text column. The same -1 with an empty text is what clears the
  // condition in applyFilter and Filter1Click.
  cbFilterColumn->addItem(tr("Any text column"), -1);
  // The entries follow FighterGridLayout, the visual order, and each carries its logical column
  // index. The weight-class ID column is left out, since it is hidden in the grid.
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
  // Each row is the font's height plus 6 px, set once rather than measured per row.
  cxMainTable->verticalHeader()->setDefaultSectionSize(cxMainTable->fontMetrics().height() + 6);
  cxMainTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  cxMainTable->setContextMenuPolicy(Qt::CustomContextMenu);
  // Rows stay in pool order until a column header is clicked.
  cxMainTable->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  cxMainTable->horizontalHeader()->setSortIndicatorShown(true);
  cxMainTable->setSortingEnabled(true);
  // Users cannot drag columns, so the order set by the loop below holds.
  cxMainTable->horizontalHeader()->setSectionsMovable(false);
  SetColumnWidths(cxMainTable);
  // For each visual place v, the logical column that FighterGridLayout puts there is found
  // wherever it now sits and moved to v. The places before v are already settled, so a move only
  // shifts sections after v. If the layout begins with 5, logical column 5 becomes visual 0.
  for (int v = 0; v < kFighterGridColumnCount; ++v) {
    const int logical = FighterGridLayout[static_cast<size_t>(v)];
    cxMainTable->horizontalHeader()->moveSection(
        cxMainTable->horizontalHeader()->visualIndex(logical), v);
  }
  cxMainTable->setColumnHidden(kGridWeightClassIDColumn, true);

  // The band captions come from the band indexes 0 to kFighterGridBandCount - 1. bandOfColumn
  // gives each logical column's band, in FighterGridColumns order.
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
  // The model has one row with one column per detail. Its parent is the view, so it is deleted
  // with the view.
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
  // The height is the header, one row and the frame on both sides. With both scroll bars off,
  // exactly the one record row shows.
  const int detailHeight = cxGrid1TableView1->horizontalHeader()->sizeHint().height() +
                           cxGrid1TableView1->verticalHeader()->defaultSectionSize() +
                           2 * cxGrid1TableView1->frameWidth();
  cxGrid1TableView1->setFixedHeight(detailHeight);
  cxGrid1TableView1->setToolTip(tr("The record of the fighter of the current row"));
  detailLayout->addWidget(cxGrid1TableView1);
  gridLayout->addWidget(detail);

  // BuildCardGridPanel creates MatchMakerModel, cxMatchMakerTable and PopupMenu2 inside this host;
  // cbMatchMakerClick later resizes this same widget.
  pnCardGrid = new QWidget;
  pnCardGrid->setObjectName(QStringLiteral("pnCardGrid"));
  BuildCardGridPanel(pnCardGrid);

  // The grid is above the card. Extra height is shared 3:2, so 500 px more gives the grid 300 and
  // the card 200. Neither pane can be dragged to nothing.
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
  connect(cbStats, &QCheckBox::toggled, this, [this] { cbStatsClick(); });
  connect(cbRecord, &QCheckBox::toggled, this, [this] { cbRecordClick(); });
  connect(cbMatchMaker, &QCheckBox::toggled, this, [this] { cbMatchMakerClick(); });
  connect(Filter1, &QAction::triggered, this, [this] { Filter1Click(); });
  // Colours follow the switch as soon as the rows are drawn again.
  connect(cbSHowRetired, &QCheckBox::toggled, cxMainTable->viewport(),
          qOverload<>(&QWidget::update));
  // The position comes in viewport coordinates, so it is mapped to the screen through the
  // viewport, not the table.
  connect(cxMainTable, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    PopupMenu1->popup(cxMainTable->viewport()->mapToGlobal(at));
  });
  // A hidden box clears the condition. Otherwise the chosen column's logical index and the whole
  // text are passed, so every keystroke or change of column filters again.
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
  // The alignment is set once. showDetail writes only the display role, so the centring survives
  // each refresh.
  for (int i = 0; i < kFighterDetailCount; ++i)
    detailModel->setData(detailModel->index(0, i), Qt::AlignCenter, Qt::TextAlignmentRole);
  // The current proxy index is mapped to a model row, and that row's Detail values fill the single
  // row. With no current index, every cell gets an empty QVariant and the title loses its name.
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
    // The name is cut to 32 average character widths. The tooltip carries the full name only when
    // cutting changed it, and is empty otherwise.
    const QString shown = detail->fontMetrics().elidedText(
        name, Qt::ElideRight, detail->fontMetrics().averageCharWidth() * 32);
    detail->setTitle(row ? tr("Record breakdown: %1").arg(shown) : tr("Record breakdown"));
    detail->setToolTip(shown != name ? name : QString());
  };
  // Each of the four signals can change or remove the current row: moving the cursor, a reset,
  // sorting (layoutChanged) and removing rows. The breakdown is refreshed on all of them.
  connect(cxMainTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this, showDetail);
  connect(FighterGridProxy, &QAbstractItemModel::modelReset, this, showDetail);
  connect(FighterGridProxy, &QAbstractItemModel::layoutChanged, this, showDetail);
  connect(FighterGridProxy, &QAbstractItemModel::rowsRemoved, this, showDetail);

  QWidget::setTabOrder(cbBW, cbFW);
}

// isHidden reads the box's own flag, so the answer is right even while the page itself is not on
// screen.
bool TFightersExplorerPage::FilterBoxShown() const {
  return !FilterBox->isHidden();
}

// Entry i of Classes is box i in the BW to SHW order, the same order as the constructor's array.
// The retired switch is copied beside them.
TFighterGridFilter TFightersExplorerPage::FighterGridFilter() const {
  TFighterGridFilter filter;
  const QCheckBox* classes[] = {cbBW, cbFW, cbLW, cbWW, cbMW, cbLHW, cbHW, cbSHW};
  for (size_t i = 0; i < filter.Classes.size(); ++i)
    filter.Classes[i] = classes[i]->isChecked();
  filter.ShowRetired = cbSHowRetired->isChecked();
  return filter;
}

// Returns nullptr when the grid has no current index. Otherwise it returns the model row behind
// the current proxy row, not a copy.
const TFighterGridRow* TFightersExplorerPage::FocusedRow() const {
  const QModelIndex current = cxMainTable->currentIndex();
  if (!current.isValid()) return nullptr;
  return &FighterGridModel->Row(FighterGridProxy->mapToSource(current).row());
}

// Shows or hides the card table, then limits the card side's height so that the fighter grid gets
// the room freed.
void TFightersExplorerPage::cbMatchMakerClick() {
  const bool shown = cbMatchMaker->isChecked();
  cxMatchMakerTable->setVisible(shown);
  // The layouts measure the card side again at once, without the grid.
  cxMatchMakerTable->parentWidget()->layout()->activate();
  pnCardGrid->layout()->activate();
  // Without the grid the card side keeps only its buttons: the fighter grid takes the room.
  pnCardGrid->setMaximumHeight(shown ? QWIDGETSIZE_MAX : pnCardGrid->minimumSizeHint().height());
}

// gbStats and gbRecord are band indexes of the band header; only the band's visibility changes,
// and the model stays as it is.
void TFightersExplorerPage::cbStatsClick() {
  cxMainTableBands->SetBandVisible(gbStats, cbStats->isChecked());
}

void TFightersExplorerPage::cbRecordClick() {
  cxMainTableBands->SetBandVisible(gbRecord, cbRecord->isChecked());
}

// Flips the box and sets the proxy condition from the new state. Shown again, the box reapplies
// the text kept in edFilter and takes the focus.
void TFightersExplorerPage::Filter1Click() {
  FilterBox->setVisible(!FilterBoxShown());
  // A hidden box filters nothing; its text comes back with it.
  FighterGridProxy->SetCondition(FilterBoxShown() ? cbFilterColumn->currentData().toInt() : -1,
                                 FilterBoxShown() ? FromQString(edFilter->text()) : std::string());
  if (FilterBoxShown()) edFilter->setFocus();
}

// Run before PopupMenu1 opens, with cardOpen from the caller. The three "Add to fight" items need
// rows and an open card; editor, info and remove need rows only. Filter1 gets the caption for the
// box's state, and the export items are left as they are.
void TFightersExplorerPage::PopupMenu1Popup(bool cardOpen) {
  Filter1->setText(FilterBoxShown() ? tr("Hide Filter Box") : tr("Show Filter Box"));
  const bool rows = FighterGridProxy->rowCount() > 0;
  for (QAction* add : {Addtofight1, Addtofightandfindandopponent1, AddtofightandfindandopponentSW1})
    add->setEnabled(rows && cardOpen);
  for (QAction* item : {OpeninEditor1, Fighterinfo1, Removefromview1})
    item->setEnabled(rows);
}

// Builds the "Event card" group: the card table over its four buttons, and PopupMenu2 with its
// nested Rules, Rounds and Event category submenus.
void TFightersExplorerPage::BuildCardGridPanel(QWidget* host) {
  auto* layout = new QVBoxLayout(host);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* group = new QGroupBox(tr("Event card"));
  group->setObjectName(QStringLiteral("gbCard"));
  auto* groupLayout = new QVBoxLayout(group);

  MatchMakerModel = new TMatchMakerModel(this);
  cxMatchMakerTable = new QTableView;
  cxMatchMakerTable->setObjectName(QStringLiteral("cxMatchMakerTable"));
  cxMatchMakerTable->setModel(MatchMakerModel);
  // The flag delegate is parented to the table, so it lives as long as the table does.
  cxMatchMakerTable->setItemDelegate(new TFlagDelegate(cxMatchMakerTable));
  // The rows are the card's order, which "Move up" and "Move down" change: no sorting.
  cxMatchMakerTable->setSortingEnabled(false);
  cxMatchMakerTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxMatchMakerTable->setSelectionMode(QAbstractItemView::SingleSelection);
  cxMatchMakerTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxMatchMakerTable->setAlternatingRowColors(true);
  cxMatchMakerTable->setContextMenuPolicy(Qt::CustomContextMenu);
  cxMatchMakerTable->setToolTip(
      tr("The card being built, in card order: right-click a bout to "
         "arrange it"));
  cxMatchMakerTable->verticalHeader()->setVisible(false);
  // Every column as wide as its caption and values, names and results whole on one line; the
  // last column takes what room is left, and a card wider than the page scrolls sideways.
  cxMatchMakerTable->setWordWrap(false);
  cxMatchMakerTable->setTextElideMode(Qt::ElideNone);
  QHeaderView* header = cxMatchMakerTable->horizontalHeader();
  // ResizeToContents sizes each section from its caption and cells. With the last section
  // stretched and eliding off, a wider card scrolls sideways.
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  header->setStretchLastSection(true);
  groupLayout->addWidget(cxMatchMakerTable, 1);

  auto* buttons = new QHBoxLayout;
  // The lambda writes the new button through the member reference and appends it to the row, so
  // the four buttons sit in call order.
  const auto button = [&](QPushButton*& member, const char* name, const QString& caption,
                          const QString& hint) {
    member = Button(QString::fromLatin1(name), caption, hint);
    buttons->addWidget(member);
  };
  button(btMatchMakerWizard, "btMatchMakerWizard", tr("Match Maker &Wizard..."),
         tr("Let the match maker build a card"));
  button(btViewCard, "btViewCard", tr("Card &details..."),
         tr("Name, venue and options of the card, and its results once played"));
  buttons->addStretch(1);
  // The stretch before this button keeps the wizard and details buttons on the left, and clear and
  // play on the right.
  button(btClearCard, "btClearCard", tr("C&lear Card"), tr("Delete every bout of the card"));
  button(btPlayCard, "btPlayCard", tr("Play the &card"),
         tr("Play the card bout after bout in the Arena"));
  groupLayout->addLayout(buttons);
  layout->addWidget(group);

  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  Moveup1 = Item(PopupMenu2, "Moveup1", tr("Move &up"));
  Movedown1 = Item(PopupMenu2, "Movedown1", tr("Move &down"));
  PopupMenu2->addSeparator();
  Changereferee1 = SubMenu(PopupMenu2, "Changereferee1", tr("Change &referee"));
  Rules1 = SubMenu(PopupMenu2, "Rules1", tr("R&ules"));
  itleBout1 = Item(Rules1, "itleBout1", tr("&Title Bout"));
  Rounds1 = SubMenu(Rules1, "Rounds1", tr("&Rounds"));
  // Pointers to the ten member pointers let the loop fill N11 to N101 in order: tag t is stored
  // through rounds[t - 1].
  QAction** rounds[] = {&N11, &N21, &N31, &N41, &N51, &N61, &N71, &N81, &N91, &N101};
  for (int tag = 1; tag <= 10; ++tag) {
    // Tags 1 to 9 get a mnemonic on their digit. Tag 10 reads "1&0", with its mnemonic on 0. The
    // object name is "N", the tag, then "1", so tag 3 gives "N31" and tag 10 gives "N101".
    const QString caption = tag < 10 ? QStringLiteral("&%1").arg(tag) : QStringLiteral("1&0");
    QAction* item = Rounds1->addAction(caption);
    item->setObjectName(QStringLiteral("N%1").arg(tag) + QLatin1Char('1'));
    // The item's data is its tag, the number of rounds from 1 to 10.
    item->setData(tag);
    *rounds[tag - 1] = item;
  }
  Notimelimits1 = Item(Rounds1, "Notimelimits1", tr("&No time limits"));
  // In the Rounds submenu, this item's data 0 stands beside the round counts 1 to 10.
  Notimelimits1->setData(0);
  Catchweight1 = Item(Rules1, "Catchweight1", tr("&Catch weight"));
  Eventcategory1 = SubMenu(PopupMenu2, "Eventcategory1", tr("&Event category"));
  Mainevent1 = Item(Eventcategory1, "Mainevent1", tr("&Main event"));
  CoMainevent1 = Item(Eventcategory1, "CoMainevent1", tr("&Co-Main event"));
  Maincard1 = Item(Eventcategory1, "Maincard1", tr("Main c&ard"));
  Prelimevent1 = Item(Eventcategory1, "Prelimevent1", tr("&Prelim event"));
  ournament1 = Item(Eventcategory1, "ournament1", tr("&Tournament"));
  PopupMenu2->addSeparator();
  SeePBP1 = Item(PopupMenu2, "SeePBP1", tr("&View PBP"));
  ExporttoHTML1 = Item(PopupMenu2, "ExporttoHTML1", tr("Export to &HTML"));
  ExporttoExcel1 = Item(PopupMenu2, "ExporttoExcel1", tr("Export to E&xcel"));
  ExportasText1 = Item(PopupMenu2, "ExportasText1", tr("Export as Te&xt"));
  SavePBPstofiles1 = Item(PopupMenu2, "SavePBPstofiles1", tr("Export &PBPs"));
  PopupMenu2->addSeparator();
  Deletefight1 = Item(PopupMenu2, "Deletefight1", tr("De&lete fight"));

  // A right click focuses the bout under the pointer before this runs; the menu key keeps the
  // focused bout. The commands act on the focused bout either way.
  connect(cxMatchMakerTable, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // As in the grid, the position is in viewport coordinates and is mapped to the screen through
    // the viewport.
    PopupMenu2->popup(cxMatchMakerTable->viewport()->mapToGlobal(at));
  });
}

}  // namespace zvk::simulator
