/*
 * Builds the "Fight Results" dialog from the played bouts: a sortable grid with one row per bout,
 * and a statistics page of counts and durations. The constructor keeps only the non-null bouts in
 * bouts_, builds both pages and calls FormCreate. FormCreate loads the grid, then builds the
 * TFightResultsStatistics once from the same bouts. Each Show method reads that object, so they
 * must run after it is emplaced. The grid shows the model through a sort proxy, and FocusedBout
 * maps the proxy's current row back to the model to find the bout that double-click and "View
 * fight" hand to the viewer hook.
 */
#include "ViewResults.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "ApplicationUtils.h"
#include "FighterListUtils.h"
#include "Text1252.h"
#include "Widgets.h"

namespace zvk::simulator {

// ---- The results grid ----

namespace {

// Each column is given a function on a TBout. The wrapper turns it into one on a PBout by
// dereferencing, which relies on the constructor having dropped every null bout.
std::vector<TRowColumn<PBout>> FightHistoryColumns() {
  auto column = [](const char* header, std::function<QVariant(const TBout&)> display) {
    TRowColumn<PBout> c;
    c.Header = QObject::tr(header);
    // display is moved into the wrapping lambda, so the returned column owns it once column
    // returns.
    c.Display = [display = std::move(display)](const PBout& b) -> QVariant { return display(*b); };
    return c;
  };
  return {column("Fighter",
                 [](const TBout& b) -> QVariant {
                   // A bout without this fighter shows an empty cell instead of dereferencing
                   // null; the second fighter's column does the same.
                   return b.Fighter1 ? ToQString(b.Fighter1->Name) : QString();
                 }),
          column("Fighter",
                 [](const TBout& b) -> QVariant {
                   return b.Fighter2 ? ToQString(b.Fighter2->Name) : QString();
                 }),
          column("Result Type", [](const TBout& b) -> QVariant { return ToQString(b.ResultType); }),
          column("Result", [](const TBout& b) -> QVariant { return ToQString(b.ResultText); })};
}

}  // namespace

TFightHistoryModel::TFightHistoryModel(QObject* parent)
    : TRowTableModel(FightHistoryColumns(), parent) {}

// ---- The window ----

TfViewResults::TfViewResults(std::vector<PBout> playedBouts, const TApplicationUtils& utils,
                             TViewFightHook viewFight, QWidget* parent)
    : QDialog(parent), utils_(utils), viewFight_(std::move(viewFight)) {
  // A bout slot the engine left empty would have nothing to show.
  for (PBout& b : playedBouts)
    if (b) bouts_.push_back(std::move(b));
  setObjectName(QStringLiteral("fViewResults"));
  setWindowTitle(tr("Fight Results"));
  auto* layout = new QVBoxLayout(this);
  auto* tabs = new QTabWidget;
  tabs->setObjectName(QStringLiteral("pcResults"));

  auto* results = new QWidget;
  results->setObjectName(QStringLiteral("tsFightResults"));
  auto* resultsLayout = new QVBoxLayout(results);
  cxFightHistory = new TFightHistoryModel(this);
  cxFightHistory->setObjectName(QStringLiteral("cxFightHistory"));
  cxFightHistorySorted = new QSortFilterProxyModel(this);
  cxFightHistorySorted->setSourceModel(cxFightHistory);
  // The proxy sorts by the value each cell gives for SortRole, not by its shown text.
  cxFightHistorySorted->setSortRole(SortRole);
  cxGrid2 = new QTableView;
  cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
  cxGrid2->setModel(cxFightHistorySorted);
  cxGrid2->setSortingEnabled(true);
  // Column -1 clears the sort, so the proxy keeps the model's row order until a header is clicked.
  cxGrid2->sortByColumn(-1, Qt::AscendingOrder);  // the order they were played
  cxGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
  // At most one row is selected, so the focused row names a single bout.
  cxGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
  cxGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGrid2->verticalHeader()->setVisible(false);
  cxGrid2->horizontalHeader()->setStretchLastSection(true);
  cxGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
  cxGrid2->setToolTip(tr("Double-click or right-click a bout to view its play-by-play"));
  resultsLayout->addWidget(cxGrid2);
  PopupMenu1 = new QMenu(this);
  Viewfight1 = PopupMenu1->addAction(tr("&View fight"));
  Viewfight1->setObjectName(QStringLiteral("Viewfight1"));
  connect(Viewfight1, &QAction::triggered, this, [this] { Viewfight1Click(); });
  connect(cxGrid2, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(cxGrid2->viewport()->mapToGlobal(at)); });
  // Double-click and the menu action share one handler, so both open the focused bout.
  connect(cxGrid2, &QAbstractItemView::doubleClicked, this, [this] { Viewfight1Click(); });
  tabs->addTab(results, tr("Fight &results"));

  auto* statistics = new QWidget;
  statistics->setObjectName(QStringLiteral("tsFightsStatistics"));
  auto* grid = new QGridLayout(statistics);
  lbNumFights = ValueLabel("lbNumFights", tr("Fights Played:"));
  lbAverageDuration = ValueLabel("lbAverageDuration", tr("Average duration:"));
  lbTotalDuration = ValueLabel("lbTotalDuration", tr("Total duration:"));
  lbMostUsedOrg = ValueLabel("lbMostUsedOrg", tr("Most used organization:"));
  lbMostUsedRef = ValueLabel("lbMostUsedRef", tr("Most used referee:"));
  // Each class label is named "lb" + class name + "Bouts" and starts with its caption;
  // ShowClassBouts later replaces the text from the statistics.
  for (int c = kWeightClassCount - 1; c >= 0; --c) {
    const std::string name = std::string("lb") + TFighterListUtils::ClassNames[c] + "Bouts";
    ClassBoutLabels[static_cast<size_t>(c)] = ValueLabel(
        name.c_str(), tr("# %1 Bouts:").arg(QString::fromLatin1(TFighterListUtils::ClassNames[c])));
  }
  lbTKO = ValueLabel("lbTKO", tr("(T)KOs:"));
  lbSubmissions = ValueLabel("lbSubmissions", tr("Submissions:"));
  lbInjuries = ValueLabel("lbInjuries", tr("Injuries:"));
  lbDecissions = ValueLabel("lbDecissions", tr("Decissions:"));
  lbDisq = ValueLabel("lbDisq", tr("Disqualification:"));
  // Three columns: the fights, the weight classes (heaviest first), the ways they ended.
  const QList<QLabel*> fights = {lbNumFights, lbAverageDuration, lbTotalDuration, lbMostUsedOrg,
                                 lbMostUsedRef};
  for (int i = 0; i < fights.size(); ++i)
    grid->addWidget(fights[i], i, 0);
  // Heaviest class first: with eight classes, c = 7 lands on row 0 and c = 0 on row 7 of the
  // middle column.
  for (int c = kWeightClassCount - 1; c >= 0; --c)
    grid->addWidget(ClassBoutLabels[static_cast<size_t>(c)], kWeightClassCount - 1 - c, 1);
  const QList<QLabel*> ends = {lbTKO, lbSubmissions, lbInjuries, lbDecissions, lbDisq};
  for (int i = 0; i < ends.size(); ++i)
    grid->addWidget(ends[i], i, 2);
  // The row below the tallest column, the eight class rows, takes the spare height, so the labels
  // stay at the top.
  grid->setRowStretch(kWeightClassCount, 1);
  grid->setHorizontalSpacing(24);
  // Equal stretch gives each of the three columns an equal share of the width.
  for (int column = 0; column < 3; ++column)
    grid->setColumnStretch(column, 1);
  tabs->addTab(statistics, tr("Fights &Statistics"));
  layout->addWidget(tabs, 1);

  auto* buttons = new QHBoxLayout;
  btFELoadList = new QPushButton(tr("&Close"));
  btFELoadList->setObjectName(QStringLiteral("btFELoadList"));
  btFELoadList->setDefault(true);
  buttons->addStretch(1);
  buttons->addWidget(btFELoadList);
  layout->addLayout(buttons);
  connect(btFELoadList, &QPushButton::clicked, this, [this] { btFELoadListClick(); });
  resize(760, 480);
  // Runs once, after the model and every label exist, since FormCreate writes into them.
  FormCreate();
}

void TfViewResults::FormCreate() {
  // The grid is filled before the statistics exist; it needs only bouts_.
  FillResultsGrid();
  // statistics_ is an optional, so it can be built here from the filtered bouts and the Misc
  // captions rather than in the initializer list. Every Show method below dereferences it.
  statistics_.emplace(bouts_, utils_.Misc);
  ShowFightCount();
  ShowAverageDuration();
  ShowTotalDuration();
  ShowClassBouts();
  ShowResultTypes();
}

void TfViewResults::FillResultsGrid() {
  cxFightHistory->SetBouts(bouts_);
  // Column widths are fitted after the rows arrive, so they match the longest names and results.
  cxGrid2->resizeColumnsToContents();
}

void TfViewResults::ShowFightCount() {
  lbNumFights->setText(ToQString(statistics_->NumFights));
}

void TfViewResults::ShowAverageDuration() {
  lbAverageDuration->setText(ToQString(statistics_->AverageDuration));
}

void TfViewResults::ShowTotalDuration() {
  lbTotalDuration->setText(ToQString(statistics_->TotalDuration));
}

void TfViewResults::ShowClassBouts() {
  // The same heaviest-first order as the layout; each label takes the entry of its own class.
  for (int c = kWeightClassCount - 1; c >= 0; --c)
    ClassBoutLabels[static_cast<size_t>(c)]->setText(
        ToQString(statistics_->ClassBouts[static_cast<size_t>(c)]));
}

void TfViewResults::ShowResultTypes() {
  lbTKO->setText(ToQString(statistics_->TKO));
  lbSubmissions->setText(ToQString(statistics_->Submissions));
  lbDecissions->setText(ToQString(statistics_->Decissions));
}

// Counts over the same filtered bouts that the grid and the statistics page use.
int TfViewResults::CountResultType(const std::string& text) const {
  return TFightResultsStatistics::CountResultType(bouts_, text);
}

int TfViewResults::CountClassBouts(int weightClass) const {
  return TFightResultsStatistics::CountClassBouts(bouts_, weightClass);
}

PBout TfViewResults::FocusedBout() const {
  // currentIndex is in the proxy's rows, which differ from the model's once the user sorts.
  const QModelIndex shown = cxGrid2->currentIndex();
  if (!shown.isValid()) return nullptr;
  // Mapping back gives the model row. With no sort the two are equal; after a sort, shown row 0
  // may be model row 3.
  const QModelIndex source = cxFightHistorySorted->mapToSource(shown);
  if (!source.isValid()) return nullptr;
  // BoutAt uses at(), which throws for a row outside the model; mapToSource of a valid index gives
  // a row inside it.
  return cxFightHistory->BoutAt(source.row());
}

void TfViewResults::Viewfight1Click() {
  const PBout bout = FocusedBout();
  // Nothing opens when there is no focused bout, when the bout has no play-by-play lines to show,
  // or when there is no viewer hook.
  if (!bout || bout->PBPLines.empty() || !viewFight_) return;
  // The hook gets this dialog as owner and shows the viewer without blocking.
  viewFight_(bout, this);
}

void TfViewResults::btFELoadListClick() {
  // Closes the dialog, which ends the exec that opened it.
  close();
}

}  // namespace zvk::simulator
