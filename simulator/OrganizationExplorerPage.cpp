// The "Organization Explorer" page of the main window: the logo strip, the organization's
// information, reputation, events and champions, and the events list's current event. It shows
// what the organization explorer hands it; the window's side is OrganizationCommands.cpp.
#include "OrganizationExplorerPage.h"

#include <QAction>
#include <QComboBox>
#include <QEnterEvent>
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
#include "Numbers.h"
#include "PictureCache.h"
#include "ReputationMap.h"
#include "ScaledPicture.h"
#include "Text1252.h"
#include "Widgets.h"

namespace zvk::simulator {

// ---- The events list ----

namespace {

// Builds the six columns of the stored-events table, in the order the model's column numbers use.
// Only Entrance, PPV and Hype are given a sort value.
std::vector<TRowColumn<PFightCard>> EventColumns() {
  using TColumn = TRowColumn<PFightCard>;
  using TValue = std::function<QVariant(const PFightCard&)>;
  // Every cell's text is also its hint (a long name or note is read in full there).
  auto column = [](const char* header, TValue display, TValue sort = {}) {
    // The column is built field by field. Display is copied into Display before it is moved into
    // Hint. Swapping those two lines would leave Display empty.
    TColumn c;
    c.Header = QObject::tr(header);
    c.Display = display;
    c.Hint = std::move(display);
    c.Sort = std::move(sort);
    // A column counts as numeric when it has a sort value, so right alignment marks exactly the
    // Entrance, PPV and Hype columns.
    if (c.Sort) c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
  };
  // The same lambda gives both the shown figure and the sort value, so these columns sort by the
  // raw number.
  auto attendance = [](const PFightCard& card) -> QVariant { return card->Attendance; };
  auto buys = [](const PFightCard& card) -> QVariant { return card->PPVBuys; };
  return {
      column("Event name",
             [](const PFightCard& card) -> QVariant { return ToQString(card->Name); }),
      column("Venue", [](const PFightCard& card) -> QVariant { return ToQString(card->Venue); }),
      column("Entrance", attendance, attendance),
      column("PPV", buys, buys),
      column(
          "Hype",
          [](const PFightCard& card) -> QVariant {
            // The cell shows text with two decimals, but the sort value is the number itself. So
            // 9.50 sorts below 10.00, an order that comparing the texts "9.50" and "10.00" would
            // reverse.
            return ToQString(FormatFloat("0.00", card->OwnRegionHype()));
          },
          [](const PFightCard& card) -> QVariant { return ClampFinite(card->OwnRegionHype()); }),
      column("Notes", [](const PFightCard& card) -> QVariant { return ToQString(card->Notes); })};
}

}  // namespace

// The columns are fixed when the model is made. Rows are handed in later through SetEvents.
TStoredEventsModel::TStoredEventsModel(QObject* parent) : TRowTableModel(EventColumns(), parent) {}

// Returns null for a row outside the list, so a caller holding a stale or invalid row (for example
// -1) gets no card instead of reading past the end.
PFightCard TStoredEventsModel::EventAt(int row) const {
  if (row < 0 || static_cast<size_t>(row) >= Rows().size()) return nullptr;
  return Rows()[static_cast<size_t>(row)];
}

// ---- Logos ----

TOrganizationLogo::TOrganizationLogo(const std::string& organizationName, QWidget* parent)
    : TScaledPicture(QSize(kWidth, kHeight), parent), name_(organizationName) {
  // Starts at the resting size. The hover handlers below switch between this size and the grown
  // one.
  setFixedSize(kWidth, kHeight);
  setCursor(Qt::PointingHandCursor);
  // The tooltip carries the organization's name, which the picture alone may not show.
  setToolTip(ToQString(organizationName));
}

// While the cursor is over the logo it grows by kGrowth in both directions. The base handler still
// runs afterwards.
void TOrganizationLogo::enterEvent(QEnterEvent* event) {
  setFixedSize(kWidth + kGrowth, kHeight + kGrowth);
  TScaledPicture::enterEvent(event);
}

// Leaving puts back the resting size set in the constructor.
void TOrganizationLogo::leaveEvent(QEvent* event) {
  setFixedSize(kWidth, kHeight);
  TScaledPicture::leaveEvent(event);
}

// ---- The page ----

namespace {

// A $BBGGRR colour as a style sheet colour.
QString StyleColour(int bbggrr) {
  // The red byte is the lowest one. For example, 0x0000FF becomes QColor(255, 0, 0), named
  // "#ff0000".
  return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF).name();
}

// A null label is passed over, so a value with no label to show it is simply dropped.
void SetText(QLabel* label, const std::string& text) {
  if (label) label->setText(ToQString(text));
}

// A value that wraps onto more lines; a word too long for the page is cut rather than let widen
// it.
QLabel* WrappedLabel(const char* name) {
  // The label is selectable so its text can be copied, and it wraps instead of widening the page.
  auto* label = new QLabel;
  label->setObjectName(QString::fromLatin1(name));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setWordWrap(true);
  // The floor of sixteen average characters keeps the column from shrinking to nothing while
  // wrapping.
  label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 16);
  return label;
}

// The caption is bold in the label's own font, so it keeps its size and family.
QLabel* Caption(const QString& text) {
  auto* label = new QLabel(text);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

}  // namespace

// Builds the page from top to bottom: the logo strip, then a tab widget holding Information,
// Reputation, Events, and Champions and Records, in that order. The labels created here are what
// the Show methods fill in later.
TOrganizationExplorerPage::TOrganizationExplorerPage(const std::string& imagesDir, QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("tsOrganizationExplorer"));
  auto* layout = new QVBoxLayout(this);

  // The logo strip: its logos are made each time the page is shown.
  panelOrgElements = new QFrame;
  panelOrgElements->setObjectName(QStringLiteral("panelOrgElements"));
  // panelOrgElements was made as a QFrame just above, so this cast reaches its frame shape.
  static_cast<QFrame*>(panelOrgElements)->setFrameShape(QFrame::StyledPanel);
  auto* strip = new QGridLayout(panelOrgElements);
  strip->setHorizontalSpacing(20);
  strip->setVerticalSpacing(12);
  // Each cell holds a grown logo, so hovering never shifts its neighbours.
  for (int column = 0; column < 10; ++column)
    strip->setColumnMinimumWidth(column, TOrganizationLogo::kWidth + TOrganizationLogo::kGrowth);
  // The caption fills row 0 across all ten columns. ShowLogoStrip keeps it and places the logos
  // from row 1 down.
  auto* select = new QLabel(tr("Select an organization to load"));
  select->setObjectName(QStringLiteral("lbSelectOrganization"));
  strip->addWidget(select, 0, 0, 1, 10);
  layout->addWidget(panelOrgElements);

  pcOrganization = new QTabWidget;
  pcOrganization->setObjectName(QStringLiteral("pcOrganization"));
  // A stretch of 1 gives the tabs all the spare height, and the strip keeps its natural height.
  layout->addWidget(pcOrganization, 1);

  // "Organization Information"
  auto* info = new QWidget;
  info->setObjectName(QStringLiteral("tsOrganizationInformation"));
  auto* infoLayout = new QGridLayout(info);
  lbOrganization = ElidedValue("lbOrganization");
  QFont nameFont = lbOrganization->font();
  nameFont.setBold(true);
  // The name is shown bold at 1.4 times the label's point size.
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
  // Each entry takes one grid row, with the caption in column 0 and the value in column 1. After
  // the loop, row holds the number of entries, which is 10.
  int row = 0;
  for (const auto& [caption, value] : rows) {
    infoLayout->addWidget(Caption(caption), row, 0, Qt::AlignLeft | Qt::AlignTop);
    // The reputation's chip hugs its figure through its alignment, not a size policy: a grid
    // column is no wider than its narrowest fixed item, which elided every value beside it.
    infoLayout->addWidget(value, row, 1, value == lbOrgHype ? Qt::AlignLeft : Qt::Alignment());
    ++row;
  }
  // The picture fills column 2 across every caption row. It is never smaller than 160 by 140.
  imOrg = new TScaledPicture(QSize(240, 220));
  imOrg->setObjectName(QStringLiteral("imOrg"));
  imOrg->setMinimumSize(160, 140);
  infoLayout->addWidget(imOrg, 0, 2, row, 1);
  // Columns 1 and 2 share the spare width equally, and the captions keep their own width.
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
  // The buttons sit below the last row across all three columns. The stretch row under them takes
  // any spare height, so the rows stay at the top.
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
  // Regions are numbered 1 to 6 to match RegionReps, so the table is read at r - 1 and
  // lbRegionReps at r. Entry 0 of lbRegionReps is never set.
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
  // The model belongs to the page rather than the view. It is wrapped in a proxy so that sorting
  // never reorders the model's own rows.
  cxEventsModel = new TStoredEventsModel(this);
  auto* sorted = new QSortFilterProxyModel(this);
  sorted->setSourceModel(cxEventsModel);
  // The proxy sorts by each column's sort data instead of its shown text.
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
  // The column numbers of the model and of the view match here, because the proxy only sorts rows
  // and keeps the columns as they are.
  cxEvents->setColumnWidth(TStoredEventsModel::ecName, 260);
  cxEvents->setColumnWidth(TStoredEventsModel::ecVenue, 200);
  cxEvents->setContextMenuPolicy(Qt::CustomContextMenu);
  PopupMenu3 = new QMenu(this);
  PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
  ViewFights1 = PopupMenu3->addAction(tr("&View Fights"));
  ViewFights1->setObjectName(QStringLiteral("ViewFights1"));
  // A table view reports the menu position in its viewport's coordinates. Mapping from the
  // viewport puts the menu under the cursor even with the header above.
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
  // The short names make the object names. For example, class 0 gives "lbBWChamp" and "lbBWCont1"
  // to "lbBWCont3".
  static const char* const kClasses[kWeightClassCount][2] = {
      {"BW", "Bantamweight"}, {"FW", "Featherweight"},    {"LW", "Lightweight"},
      {"WW", "Welterweight"}, {"MW", "Middleweight"},     {"LHW", "Light Heavyweight"},
      {"HW", "Heavyweight"},  {"SHW", "SuperHeavyweight"}};
  // The belt is loaded once for all eight boxes. If it cannot be loaded, each icon label stays
  // empty and only its tooltip remains.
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
    // The boxes fill two rows of four. For example, class 5 lands in row 1, column 1.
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
    // Two records share a grid row, each as a caption and value pair. For example, recordRow 3
    // goes to row 1, columns 2 and 3.
    recordsLayout->addWidget(Caption(caption), recordRow / 2, (recordRow % 2) * 2);
    recordsLayout->addWidget(value, recordRow / 2, (recordRow % 2) * 2 + 1);
    ++recordRow;
  }
  recordsLayout->setColumnStretch(1, 1);
  recordsLayout->setColumnStretch(3, 1);
  // The records box sits under the two rows of classes across all four columns. Row 3 takes the
  // spare height.
  champLayout->addWidget(records, 2, 0, 1, 4);
  champLayout->setRowStretch(3, 1);
  pcOrganization->addTab(champions, tr("C&hampions and Records"));
}

void TOrganizationExplorerPage::ShowLogoStrip(const TLogoStripShown& strip,
                                              std::function<void(const std::string&)> pick) {
  // Only the logos made by earlier calls are removed. The caption label is a direct child too, but
  // it is not a TOrganizationLogo, so it stays.
  const auto old = panelOrgElements->findChildren<TOrganizationLogo*>(Qt::FindDirectChildrenOnly);
  for (auto it = old.rbegin(); it != old.rend(); ++it)
    delete *it;
  auto* grid = static_cast<QGridLayout*>(panelOrgElements->layout());
  constexpr int kPerRow = 10;
  int index = 0;
  for (const TLogoShown& shown : strip.Logos) {
    auto* logo = new TOrganizationLogo(shown.OrganizationName, panelOrgElements);
    logo->setObjectName(QStringLiteral("imLogo%1").arg(index + 1));
    QPixmap picture;
    if (!shown.Picture.empty()) picture = TPictureCache::Get(shown.Picture);
    // A logo whose path is empty, or whose picture fails to load, shows the program's fallback
    // picture.
    logo->SetPicture(picture.isNull() ? TPictureCache::Get(strip.Fallback) : picture);
    const std::string name = shown.OrganizationName;
    // Each logo keeps its own copy of pick and of the name, so the click still works after this
    // call returns.
    connect(logo, &TScaledPicture::clicked, this, [pick, name] { pick(name); });
    // Row 0 holds the strip's caption; a cell leaves room for the grown logo.
    grid->addWidget(logo, 1 + index / kPerRow, index % kPerRow, Qt::AlignCenter);
    ++index;
  }
  // Column 10 holds no logo. Its stretch takes the spare width, so the logos stay packed on the
  // left.
  grid->setColumnStretch(kPerRow, 1);
}

void TOrganizationExplorerPage::ShowOrganization(const TOrganizationShown& shown) {
  SetText(lbOrganization, shown.Title);
  SetText(lbChairman, shown.Chairman);
  SetText(lbPresident, shown.President);
  SetText(lbHeadQuarters, shown.Headquarters);
  SetText(lbBestRep, shown.BestRep);
  SetText(lbWorstRep, shown.WorstRep);
  SetText(lbOrgHype, shown.Hype);
  SetText(lbFavouriteFighters, shown.FavouriteFighters);
  // The reputation gets its band colour, its weight and the dark chip behind it, all in one style
  // sheet.
  lbOrgHype->setStyleSheet(
      QStringLiteral("color: %1; font-weight: %2; background: %3; border-radius: 3px; "
                     "padding: 1px 6px;")
          .arg(StyleColour(shown.HypeColour),
               shown.HypeBold ? QStringLiteral("bold") : QStringLiteral("normal"),
               StyleColour(shown.HypeChip)));
  SetText(lbBudget, shown.Budget);
  SetText(lbFightersUnderContract, shown.FightersUnderContract);
  if (!shown.Logo.empty()) {
    const QPixmap logo = TPictureCache::Get(shown.Logo);
    if (!logo.isNull()) imOrg->SetPicture(logo);
  }
  // Starts at 1 because entry 0 of RegionReps is unused.
  for (size_t r = 1; r < shown.RegionReps.size(); ++r)
    SetText(lbRegionReps[r], shown.RegionReps[r]);
}

void TOrganizationExplorerPage::ShowEvents(std::vector<PFightCard> events) {
  // The current event is read before the rows are replaced, while the view's current index still
  // points into the old rows.
  const PFightCard current = FocusedStoredEvent();
  cxEventsModel->SetEvents(std::move(events));
  if (!current) return;
  for (int row = 0; row < cxEventsModel->rowCount(); ++row) {
    // Events are matched by name, because a reload makes new card objects. The first row with that
    // name wins.
    if (cxEventsModel->EventAt(row)->Name != current->Name) continue;
    auto* proxy = static_cast<QSortFilterProxyModel*>(cxEvents->model());
    // The row is in model order, but the view shows the sorted order, so it is mapped through the
    // proxy before it becomes current.
    cxEvents->setCurrentIndex(proxy->mapFromSource(cxEventsModel->index(row, 0)));
    break;
  }
}

void TOrganizationExplorerPage::ShowChampions(const TChampionsShown& shown) {
  // Both loops are bounded by the label arrays, which have the same sizes as the arrays in
  // TChampionsShown.
  for (size_t c = 0; c < lbChamps.size(); ++c) {
    SetText(lbChamps[c], shown.Champions[c]);
    for (size_t k = 0; k < lbContenders[c].size(); ++k)
      SetText(lbContenders[c][k], shown.Contenders[c][k]);
  }
}

void TOrganizationExplorerPage::ShowRecords(const TRecordsShown& shown) {
  SetText(lbFastKO, shown.FastKO);
  SetText(lbFastSub, shown.FastSub);
  SetText(lbMoreDamageHit, shown.MoreDamageHit);
  SetText(lbMoreDmageFight, shown.MoreDamageFight);
  SetText(lbBestFight, shown.BestFight);
  SetText(lbWorstFight, shown.WorstFight);
}

// Returns the card under the view's current row, or null when no row is current.
PFightCard TOrganizationExplorerPage::FocusedStoredEvent() const {
  const QModelIndex shown = cxEvents->currentIndex();
  if (!shown.isValid()) return nullptr;
  const auto* sorted = static_cast<const QSortFilterProxyModel*>(cxEvents->model());
  // The view's row is in sorted order and is mapped back to the model's row before the lookup.
  return cxEventsModel->EventAt(sorted->mapToSource(shown).row());
}

}  // namespace zvk::simulator
