// The organization explorer: its events list model, its logos, and the filling of the
// "Organization Explorer" page from the current organization and the fighter pools.
#include "OrganizationExplorer.h"

#include <QComboBox>
#include <QEnterEvent>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTableView>

#include "ApplicationUtils.h"
#include "ChampionsAndRecords.h"
#include "FighterListUtils.h"
#include "Numbers.h"
#include "OrganizationExplorerPage.h"
#include "OrganizationTexts.h"
#include "Paths.h"
#include "PictureCache.h"
#include "Text1252.h"
#include "TextContrast.h"

namespace zvk::simulator {

namespace {

// The dark chip under the world reputation ($BBGGRR).
constexpr int kHypeChip = 0x202020;

// A $BBGGRR colour as a style sheet colour.
QString StyleColour(int bbggrr) {
  return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF).name();
}

void SetText(QLabel* label, const std::string& text) {
  if (label) label->setText(ToQString(text));
}

}  // namespace

// ---- The events list ----

namespace {

// The card's own region's hype change; a card of no region made none.
double HypeOf(const TFightCard& card) {
  return IsRegion(card.Region) ? card.HypeChanges[card.Region] : 0.0;
}

std::vector<TRowColumn<PFightCard>> EventColumns() {
  using TColumn = TRowColumn<PFightCard>;
  using TValue = std::function<QVariant(const PFightCard&)>;
  // Every cell's text is also its hint (a long name or note is read in full there).
  auto column = [](const char* header, TValue display, TValue sort = {}) {
    TColumn c;
    c.Header = QObject::tr(header);
    c.Display = display;
    c.Hint = std::move(display);
    c.Sort = std::move(sort);
    if (c.Sort) c.Alignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
  };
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
            return ToQString(FormatFloat("0.00", HypeOf(*card)));
          },
          [](const PFightCard& card) -> QVariant { return ClampFinite(HypeOf(*card)); }),
      column("Notes", [](const PFightCard& card) -> QVariant { return ToQString(card->Notes); })};
}

}  // namespace

TStoredEventsModel::TStoredEventsModel(QObject* parent) : TRowTableModel(EventColumns(), parent) {}

PFightCard TStoredEventsModel::EventAt(int row) const {
  if (row < 0 || static_cast<size_t>(row) >= Rows().size()) return nullptr;
  return Rows()[static_cast<size_t>(row)];
}

// ---- Logos ----

TOrganizationLogo::TOrganizationLogo(const std::string& organizationName, QWidget* parent)
    : TScaledPicture(QSize(kWidth, kHeight), parent), name_(organizationName) {
  setFixedSize(kWidth, kHeight);
  setCursor(Qt::PointingHandCursor);
  setToolTip(ToQString(organizationName));
}

void TOrganizationLogo::enterEvent(QEnterEvent* event) {
  setFixedSize(kWidth + kGrowth, kHeight + kGrowth);
  TScaledPicture::enterEvent(event);
}

void TOrganizationLogo::leaveEvent(QEvent* event) {
  setFixedSize(kWidth, kHeight);
  TScaledPicture::leaveEvent(event);
}

// ---- The explorer ----

TOrganizationExplorer::TOrganizationExplorer(TOrganizationExplorerView view,
                                             std::string organizationsDir, std::string eventsDir,
                                             TTraceLog* log)
    : TOrganizationList(std::move(organizationsDir), std::move(eventsDir), log),
      view_(std::move(view)) {}

void TOrganizationExplorer::ClearLogoStrip() {
  const auto logos =
      view_.Page.panelOrgElements->findChildren<TOrganizationLogo*>(Qt::FindDirectChildrenOnly);
  for (auto it = logos.rbegin(); it != logos.rend(); ++it)
    delete *it;
}

void TOrganizationExplorer::BuildLogoStrip() {
  ClearLogoStrip();
  auto* grid = static_cast<QGridLayout*>(view_.Page.panelOrgElements->layout());
  const std::string logos = JoinPath(view_.Utils.OrganizationsDir, "Logos/");
  const std::string fallback = view_.Utils.ImagesDir + "ZVK-logo.jpg";
  constexpr int kPerRow = 10;
  int index = 0;
  for (const POrganization& organization : Organizations) {
    if (organization->FighterCount() < 3) continue;
    auto* logo = new TOrganizationLogo(organization->Name, view_.Page.panelOrgElements);
    logo->setObjectName(QStringLiteral("imLogo%1").arg(index + 1));
    QPixmap picture;
    if (IsSafeFileName(organization->Acronym))
      picture = TPictureCache::Get(logos + FileNameOf(organization->Acronym + ".jpg"));
    logo->SetPicture(picture.isNull() ? TPictureCache::Get(fallback) : picture);
    const std::string name = organization->Name;
    QObject::connect(logo, &TScaledPicture::clicked, &view_.Page,
                     [this, name] { LogoClick(name); });
    // Row 0 holds the strip's caption; a cell leaves room for the grown logo.
    grid->addWidget(logo, 1 + index / kPerRow, index % kPerRow, Qt::AlignCenter);
    ++index;
  }
  grid->setColumnStretch(kPerRow, 1);
}

void TOrganizationExplorer::LogoClick(const std::string& organizationName) {
  view_.PickOrganization(organizationName);
}

void TOrganizationExplorer::ShowOrganization() {
  const TOrganization& org = *view_.Organization();
  SetText(view_.Page.lbOrganization, org.Name + " (" + org.Acronym + ")");
  SetText(view_.Page.lbChairman, org.Chairman);
  SetText(view_.Page.lbPresident, org.President);
  SetText(view_.Page.lbHeadQuarters, org.Headquarters);
  SetText(view_.Page.lbBestRep, org.BestRegionText());
  SetText(view_.Page.lbWorstRep, org.WorstRegionText());
  const double hype = org.Hype();
  SetText(view_.Page.lbOrgHype, HypeText(hype));
  SetText(view_.Page.lbFavouriteFighters, FavouriteFightersText());
  // The band colours sit on a dark chip that every skin leaves alone, so yellow and lime stay
  // readable on a light skin; the bands too dark for the chip (red, green, blue) are shown in the
  // first lighter shade of their hue that reads on it.
  const THypeColour colour = HypeColour(hype);
  view_.Page.lbOrgHype->setStyleSheet(
      QStringLiteral("color: %1; font-weight: %2; background: %3; border-radius: 3px; "
                     "padding: 1px 6px;")
          .arg(StyleColour(ReadableColour(colour.Colour, kHypeChip)),
               colour.Bold ? QStringLiteral("bold") : QStringLiteral("normal"),
               StyleColour(kHypeChip)));
  SetText(view_.Page.lbBudget, BudgetText(org.Budget));
  SetText(view_.Page.lbFightersUnderContract, IntToStr(view_.Lists.FighterCount()));
  // A missing logo leaves the picture shown before.
  if (IsSafeFileName(org.Acronym)) {
    const QPixmap logo = TPictureCache::Get(
        JoinPath(view_.Utils.OrganizationsDir, "Logos/" + FileNameOf(org.Acronym + ".jpg")));
    if (!logo.isNull()) view_.Page.imOrg->SetPicture(logo);
  }
  ShowEvents();
  for (int r = 1; r <= 6; ++r)
    SetText(view_.Page.lbRegionReps[static_cast<size_t>(r)],
            FormatFloat("0.00", ClampFinite(org.RegionHype[static_cast<size_t>(r)])));
  ShowChampions();
}

void TOrganizationExplorer::ShowEvents() {
  // A reload makes new card objects: the event shown is found again by its name (one stored
  // file per name and organization).
  const PFightCard current = view_.Page.FocusedStoredEvent();
  view_.Page.cxEventsModel->SetEvents(EventsOf(view_.Organization()->Name));
  if (!current) return;
  for (int row = 0; row < view_.Page.cxEventsModel->rowCount(); ++row) {
    if (view_.Page.cxEventsModel->EventAt(row)->Name != current->Name) continue;
    auto* proxy = static_cast<QSortFilterProxyModel*>(view_.Page.cxEvents->model());
    view_.Page.cxEvents->setCurrentIndex(
        proxy->mapFromSource(view_.Page.cxEventsModel->index(row, 0)));
    break;
  }
}

std::string TOrganizationExplorer::FavouriteFightersText() const {
  return zvk::FavouriteFightersText(view_.Lists.FavouriteFighters(*view_.Organization()));
}

void TOrganizationExplorer::ShowChampions() {
  const TOrganization& org = *view_.Organization();
  for (int c = kWeightClassCount - 1; c >= 0; --c)
    SetText(view_.Page.lbChamps[static_cast<size_t>(c)], ChampionText(org, c));
  for (int c = kWeightClassCount - 1; c >= 0; --c)
    ShowContenders(c);
  ShowRecords();
}

void TOrganizationExplorer::ShowContenders(int weightClass) {
  if (weightClass < 0 || weightClass >= kWeightClassCount) return;
  const auto names =
      Contenders(view_.Lists.RankedClass(weightClass), *view_.Organization(), weightClass);
  for (size_t i = 0; i < names.size(); ++i)
    SetText(view_.Page.lbContenders[static_cast<size_t>(weightClass)][i], names[i]);
}

void TOrganizationExplorer::ShowRecords() {
  const TOrganization& org = *view_.Organization();
  // The records' wording wants all eight champion lines; a short list written by hand shows the
  // missing titles vacant here rather than stopping the page half filled.
  TOrganization padded;
  const bool shortList = org.Champions.size() < static_cast<size_t>(kWeightClassCount);
  if (shortList) {
    padded = org;
    padded.Champions.resize(kWeightClassCount);
  }
  const TChampionsAndRecords texts(shortList ? padded : org, view_.Utils.Misc);
  SetText(view_.Page.lbFastKO, texts.FastKO);
  SetText(view_.Page.lbFastSub, texts.FastSub);
  SetText(view_.Page.lbMoreDamageHit, texts.MoreDamHit);
  SetText(view_.Page.lbMoreDmageFight, texts.MoreDamageFight);
  SetText(view_.Page.lbBestFight, texts.BestFight);
  SetText(view_.Page.lbWorstFight, texts.WorstFight);
}

std::string TOrganizationExplorer::RecordText(const TOrganizationRecord& record) const {
  return TChampionsAndRecords::RecordText(record, view_.Utils.Misc);
}

}  // namespace zvk::simulator
