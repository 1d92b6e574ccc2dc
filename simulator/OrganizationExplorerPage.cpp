// The "Organization Explorer" page of the main window: the logo strip, the organization's
// information, reputation, events and champions, and the events list's current event. The
// organization explorer fills it; the window's side is OrganizationCommands.cpp.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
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
#include "Bout.h"
#include "ElidedLabel.h"
#include "FightEngine.h"
#include "FighterExplorer.h"
#include "FightersExplorerPage.h"
#include "OrganizationExplorer.h"
#include "OrganizationExplorerPage.h"
#include "PictureCache.h"
#include "ReputationMap.h"
#include "ScaledPicture.h"
#include "Text1252.h"
#include "Widgets.h"

namespace zvk::simulator {

namespace {

// A value that wraps onto more lines; a word too long for the page is cut rather than let widen
// it.
QLabel* WrappedLabel(const char* name) {
  auto* label = new QLabel;
  label->setObjectName(QString::fromLatin1(name));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setWordWrap(true);
  label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 16);
  return label;
}

QLabel* Caption(const QString& text) {
  auto* label = new QLabel(text);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

TOrganizationExplorerPage::TOrganizationExplorerPage(const std::string& imagesDir, QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("tsOrganizationExplorer"));
  auto* layout = new QVBoxLayout(this);

  // The logo strip: its logos are made each time the page is shown.
  panelOrgElements = new QFrame;
  panelOrgElements->setObjectName(QStringLiteral("panelOrgElements"));
  static_cast<QFrame*>(panelOrgElements)->setFrameShape(QFrame::StyledPanel);
  auto* strip = new QGridLayout(panelOrgElements);
  strip->setHorizontalSpacing(20);
  strip->setVerticalSpacing(12);
  // Each cell holds a grown logo, so hovering never shifts its neighbours.
  for (int column = 0; column < 10; ++column)
    strip->setColumnMinimumWidth(column, TOrganizationLogo::kWidth + TOrganizationLogo::kGrowth);
  auto* select = new QLabel(tr("Select an organization to load"));
  select->setObjectName(QStringLiteral("lbSelectOrganization"));
  strip->addWidget(select, 0, 0, 1, 10);
  layout->addWidget(panelOrgElements);

  pcOrganization = new QTabWidget;
  pcOrganization->setObjectName(QStringLiteral("pcOrganization"));
  layout->addWidget(pcOrganization, 1);

  // "Organization Information"
  auto* info = new QWidget;
  info->setObjectName(QStringLiteral("tsOrganizationInformation"));
  auto* infoLayout = new QGridLayout(info);
  lbOrganization = ElidedValue("lbOrganization");
  QFont nameFont = lbOrganization->font();
  nameFont.setBold(true);
  nameFont.setPointSizeF(nameFont.pointSizeF() * 1.4);
  lbOrganization->setFont(nameFont);
  lbChairman = ElidedValue("lbChairman");
  lbPresident = ElidedValue("lbPresident");
  lbHeadQuarters = ElidedValue("lbHeadQuarters");
  lbOrgHype = ElidedValue("lbOrgHype");
  lbBestRep = ElidedValue("lbBestRep");
  lbWorstRep = ElidedValue("lbWorstRep");
  lbBudget = ElidedValue("lbBudget");
  lbFightersUnderContract = ElidedValue("lbFightersUnderContract");
  lbFavouriteFighters = WrappedLabel("lbFavouriteFighters");
  const std::pair<QString, QLabel*> rows[] = {
      {tr("Organization Name:"), lbOrganization},
      {tr("Chairman:"), lbChairman},
      {tr("President:"), lbPresident},
      {tr("Headquarters:"), lbHeadQuarters},
      {tr("World Reputation:"), lbOrgHype},
      {tr("Best reputation:"), lbBestRep},
      {tr("Worst Reputation:"), lbWorstRep},
      {tr("Budget:"), lbBudget},
      {tr("Fighters under contract:"), lbFightersUnderContract},
      {tr("Favourite Fighters:"), lbFavouriteFighters},
  };
  int row = 0;
  for (const auto& [caption, value] : rows) {
    infoLayout->addWidget(Caption(caption), row, 0, Qt::AlignLeft | Qt::AlignTop);
    // The reputation's chip hugs its figure through its alignment, not a size policy: a grid
    // column is no wider than its narrowest fixed item, which elided every value beside it.
    infoLayout->addWidget(value, row, 1, value == lbOrgHype ? Qt::AlignLeft : Qt::Alignment());
    ++row;
  }
  imOrg = new TScaledPicture(QSize(240, 220));
  imOrg->setObjectName(QStringLiteral("imOrg"));
  imOrg->setMinimumSize(160, 140);
  infoLayout->addWidget(imOrg, 0, 2, row, 1);
  infoLayout->setColumnStretch(1, 1);
  infoLayout->setColumnStretch(2, 1);
  btPrevious = Button("btPrevious", tr("Pre&vious Organization"), tr("Load previous organization"));
  btNext = Button("btNext", tr("&Next Organization"), tr("Load next organization"));
  btOpenOrgInEditor = Button("btOpenOrgInEditor", tr("Open in &Editor"),
                             tr("Open this organization in the Organizations Editor"));
  btShowOrgRecords = Button("btShowOrgRecords", tr("Recor&ds"), tr("Champions and records"));
  TeEffectButton2 = Button("TeEffectButton2", tr("Re&fresh"), tr("Refresh Information"));
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button :
       {btPrevious, btNext, btOpenOrgInEditor, btShowOrgRecords, TeEffectButton2})
    buttons->addWidget(button);
  buttons->addStretch(1);
  infoLayout->addLayout(buttons, row + 1, 0, 1, 3);
  infoLayout->setRowStretch(row + 2, 1);
  pcOrganization->addTab(info, tr("Organization &Information"));

  // "Reputation": the six named regions over the world map.
  auto* reputation = new QWidget;
  reputation->setObjectName(QStringLiteral("tsReputation"));
  auto* repLayout = new QVBoxLayout(reputation);
  auto* map = new TReputationMap;
  map->setObjectName(QStringLiteral("imWorldMap"));
  // Decoded when the sheet is first drawn, not at start. Without the picture the figures keep
  // their places on the sheet's background.
  map->SetPicturePath(imagesDir + "WorldMap.png");
  const struct {
    const char* name;
    const char* region;
  } regions[] = {{"lbNorthAmericaRep", "North America"},
                 {"lbSouthAmericaRep", "South America"},
                 {"lbEuropeRep", "Europe"},
                 {"lbAsiaRep", "Asia"},
                 {"lbJapanRep", "Japan"},
                 {"lbAustraliaRep", "Australia"}};
  for (int r = 1; r <= 6; ++r) {
    QLabel* value = ElidedValue(regions[r - 1].name, QStringLiteral("50,00"));
    QFont big = value->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    value->setFont(big);
    value->setToolTip(tr("Reputation in %1").arg(tr(regions[r - 1].region)));
    map->SetFigure(r, tr(regions[r - 1].region), value);
    lbRegionReps[static_cast<size_t>(r)] = value;
  }
  repLayout->addWidget(map, 1);
  pcOrganization->addTab(reputation, tr("Re&putation"));

  // "Events": the stored cards of the organization.
  auto* events = new QWidget;
  events->setObjectName(QStringLiteral("tsEvents"));
  auto* eventsLayout = new QVBoxLayout(events);
  cxEvents = new QTableView;
  cxEvents->setObjectName(QStringLiteral("cxEvents"));
  cxEventsModel = new TStoredEventsModel(this);
  auto* sorted = new QSortFilterProxyModel(this);
  sorted->setSourceModel(cxEventsModel);
  sorted->setSortRole(SortRole);
  cxEvents->setModel(sorted);
  cxEvents->setSortingEnabled(true);
  cxEvents->sortByColumn(-1, Qt::AscendingOrder);  // list order until a header is clicked
  cxEvents->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxEvents->setSelectionMode(QAbstractItemView::SingleSelection);
  cxEvents->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxEvents->setAlternatingRowColors(true);
  cxEvents->verticalHeader()->hide();
  cxEvents->horizontalHeader()->setStretchLastSection(true);
  cxEvents->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  cxEvents->setColumnWidth(TStoredEventsModel::ecName, 260);
  cxEvents->setColumnWidth(TStoredEventsModel::ecVenue, 200);
  cxEvents->setContextMenuPolicy(Qt::CustomContextMenu);
  PopupMenu3 = new QMenu(this);
  PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
  ViewFights1 = PopupMenu3->addAction(tr("&View Fights"));
  ViewFights1->setObjectName(QStringLiteral("ViewFights1"));
  connect(cxEvents, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu3->popup(cxEvents->viewport()->mapToGlobal(at)); });
  // A double click or Enter on an event is "View Fights" too.
  connect(cxEvents, &QAbstractItemView::activated, ViewFights1, &QAction::trigger);
  eventsLayout->addWidget(cxEvents);
  pcOrganization->addTab(events, tr("Even&ts"));

  // "Champions and Records"
  auto* champions = new QWidget;
  champions->setObjectName(QStringLiteral("tsChampions"));
  auto* champLayout = new QGridLayout(champions);
  static const char* const kClasses[kWeightClassCount][2] = {
      {"BW", "Bantamweight"}, {"FW", "Featherweight"},    {"LW", "Lightweight"},
      {"WW", "Welterweight"}, {"MW", "Middleweight"},     {"LHW", "Light Heavyweight"},
      {"HW", "Heavyweight"},  {"SHW", "SuperHeavyweight"}};
  const QPixmap belt = TPictureCache::Get(imagesDir + "BeltIcon.png");
  for (int c = 0; c < kWeightClassCount; ++c) {
    const QString cls = QString::fromLatin1(kClasses[c][0]);
    auto* box = new QGroupBox(tr(kClasses[c][1]));
    auto* boxLayout = new QGridLayout(box);
    auto* beltIcon = new QLabel;
    if (!belt.isNull())
      beltIcon->setPixmap(belt.scaledToHeight(16 * devicePixelRatio(), Qt::SmoothTransformation));
    beltIcon->setToolTip(tr("Champion"));
    QLabel* champ = ElidedValue(qPrintable(QStringLiteral("lb%1Champ").arg(cls)), tr("Vacant"));
    QFont bold = champ->font();
    bold.setBold(true);
    champ->setFont(bold);
    boxLayout->addWidget(beltIcon, 0, 0);
    boxLayout->addWidget(champ, 0, 1);
    lbChamps[static_cast<size_t>(c)] = champ;
    for (int k = 0; k < 3; ++k) {
      QLabel* contender =
          ElidedValue(qPrintable(QStringLiteral("lb%1Cont%2").arg(cls).arg(k + 1)), tr("Vacant"));
      boxLayout->addWidget(new QLabel(QStringLiteral("%1.").arg(k + 1)), k + 1, 0, Qt::AlignRight);
      boxLayout->addWidget(contender, k + 1, 1);
      lbContenders[static_cast<size_t>(c)][static_cast<size_t>(k)] = contender;
    }
    boxLayout->setColumnStretch(1, 1);
    champLayout->addWidget(box, c / 4, c % 4);
  }
  auto* records = new QGroupBox(tr("Records"));
  auto* recordsLayout = new QGridLayout(records);
  lbFastKO = WrappedLabel("lbFastKO");
  lbFastSub = WrappedLabel("lbFastSub");
  lbMoreDmageFight = WrappedLabel("lbMoreDmageFight");
  lbMoreDamageHit = WrappedLabel("lbMoreDamageHit");
  lbBestFight = WrappedLabel("lbBestFight");
  lbWorstFight = WrappedLabel("lbWorstFight");
  const std::pair<QString, QLabel*> recordRows[] = {
      {tr("Fastest KO"), lbFastKO},
      {tr("Fastest Submission"), lbFastSub},
      {tr("More Damage in a fight"), lbMoreDmageFight},
      {tr("More Damage in a hit"), lbMoreDamageHit},
      {tr("Best fight"), lbBestFight},
      {tr("Worst fight"), lbWorstFight},
  };
  int recordRow = 0;
  for (const auto& [caption, value] : recordRows) {
    recordsLayout->addWidget(Caption(caption), recordRow / 2, (recordRow % 2) * 2);
    recordsLayout->addWidget(value, recordRow / 2, (recordRow % 2) * 2 + 1);
    ++recordRow;
  }
  recordsLayout->setColumnStretch(1, 1);
  recordsLayout->setColumnStretch(3, 1);
  champLayout->addWidget(records, 2, 0, 1, 4);
  champLayout->setRowStretch(3, 1);
  pcOrganization->addTab(champions, tr("C&hampions and Records"));
}

PFightCard TOrganizationExplorerPage::FocusedStoredEvent() const {
  const QModelIndex shown = cxEvents->currentIndex();
  if (!shown.isValid()) return nullptr;
  const auto* sorted = static_cast<const QSortFilterProxyModel*>(cxEvents->model());
  return cxEventsModel->EventAt(sorted->mapToSource(shown).row());
}

}  // namespace zvk::simulator
