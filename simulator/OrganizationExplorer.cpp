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
#include "Main.h"
#include "Numbers.h"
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

TOrganizationExplorer::TOrganizationExplorer(TForm1& form, std::string organizationsDir,
                                             std::string eventsDir, TTraceLog* log)
    : TOrganizationList(std::move(organizationsDir), std::move(eventsDir), log), form_(form) {}

void TOrganizationExplorer::ClearLogoStrip() {
  const auto logos =
      form_.panelOrgElements->findChildren<TOrganizationLogo*>(Qt::FindDirectChildrenOnly);
  for (auto it = logos.rbegin(); it != logos.rend(); ++it)
    delete *it;
}

void TOrganizationExplorer::BuildLogoStrip() {
  ClearLogoStrip();
  auto* grid = static_cast<QGridLayout*>(form_.panelOrgElements->layout());
  const std::string logos = JoinPath(form_.AppUtils->OrganizationsDir, "Logos/");
  const std::string fallback = form_.AppUtils->ImagesDir + "ZVK-logo.jpg";
  constexpr int kPerRow = 10;
  int index = 0;
  for (const POrganization& organization : Organizations) {
    if (organization->FighterCount() < 3) continue;
    auto* logo = new TOrganizationLogo(organization->Name, form_.panelOrgElements);
    logo->setObjectName(QStringLiteral("imLogo%1").arg(index + 1));
    QPixmap picture;
    if (IsSafeFileName(organization->Acronym))
      picture = TPictureCache::Get(logos + FileNameOf(organization->Acronym + ".jpg"));
    logo->SetPicture(picture.isNull() ? TPictureCache::Get(fallback) : picture);
    const std::string name = organization->Name;
    QObject::connect(logo, &TScaledPicture::clicked, &form_, [this, name] { LogoClick(name); });
    // Row 0 holds the strip's caption; a cell leaves room for the grown logo.
    grid->addWidget(logo, 1 + index / kPerRow, index % kPerRow, Qt::AlignCenter);
    ++index;
  }
  grid->setColumnStretch(kPerRow, 1);
}

void TOrganizationExplorer::LogoClick(const std::string& organizationName) {
  QComboBox* combo = form_.cbOrganizations;
  const int entry = combo->findText(ToQString(organizationName), Qt::MatchExactly);
  // Entry 0 is the all-organizations entry, whatever its text.
  if (entry <= 0) {
    form_.LogLines.AddLogEntry("LogoClick", "not in the organization list: " + organizationName);
    return;
  }
  if (combo->currentIndex() != entry)
    combo->setCurrentIndex(entry);  // runs the organization switch
  else
    form_.cbOrganizationsChange();
}

void TOrganizationExplorer::ShowOrganization() {
  const TOrganization& org = *form_.Organization();
  SetText(form_.lbOrganization, org.Name + " (" + org.Acronym + ")");
  SetText(form_.lbChairman, org.Chairman);
  SetText(form_.lbPresident, org.President);
  SetText(form_.lbHeadQuarters, org.Headquarters);
  SetText(form_.lbBestRep, org.BestRegionText());
  SetText(form_.lbWorstRep, org.WorstRegionText());
  const double hype = org.Hype();
  SetText(form_.lbOrgHype, HypeText(hype));
  SetText(form_.lbFavouriteFighters, FavouriteFightersText());
  // The band colours sit on a dark chip that every skin leaves alone, so yellow and lime stay
  // readable on a light skin; the bands too dark for the chip (red, green, blue) are shown in the
  // first lighter shade of their hue that reads on it.
  const THypeColour colour = HypeColour(hype);
  form_.lbOrgHype->setStyleSheet(
      QStringLiteral("color: %1; font-weight: %2; background: %3; border-radius: 3px; "
                     "padding: 1px 6px;")
          .arg(StyleColour(ReadableColour(colour.Colour, kHypeChip)),
               colour.Bold ? QStringLiteral("bold") : QStringLiteral("normal"),
               StyleColour(kHypeChip)));
  SetText(form_.lbBudget, BudgetText(org.Budget));
  SetText(form_.lbFightersUnderContract, IntToStr(form_.FighterLists->FighterCount()));
  // A missing logo leaves the picture shown before.
  if (IsSafeFileName(org.Acronym)) {
    const QPixmap logo = TPictureCache::Get(
        JoinPath(form_.AppUtils->OrganizationsDir, "Logos/" + FileNameOf(org.Acronym + ".jpg")));
    if (!logo.isNull()) form_.imOrg->SetPicture(logo);
  }
  ShowEvents();
  for (int r = 1; r <= 6; ++r)
    SetText(form_.lbRegionReps[static_cast<size_t>(r)],
            FormatFloat("0.00", ClampFinite(org.RegionHype[static_cast<size_t>(r)])));
  ShowChampions();
}

void TOrganizationExplorer::ShowEvents() {
  // A reload makes new card objects: the event shown is found again by its name (one stored
  // file per name and organization).
  const PFightCard current = form_.FocusedStoredEvent();
  form_.cxEventsModel->SetEvents(EventsOf(form_.Organization()->Name));
  if (!current) return;
  for (int row = 0; row < form_.cxEventsModel->rowCount(); ++row) {
    if (form_.cxEventsModel->EventAt(row)->Name != current->Name) continue;
    auto* proxy = static_cast<QSortFilterProxyModel*>(form_.cxEvents->model());
    form_.cxEvents->setCurrentIndex(proxy->mapFromSource(form_.cxEventsModel->index(row, 0)));
    break;
  }
}

std::string TOrganizationExplorer::FavouriteFightersText() const {
  return zvk::FavouriteFightersText(form_.FighterLists->FavouriteFighters(*form_.Organization()));
}

void TOrganizationExplorer::ShowChampions() {
  const TOrganization& org = *form_.Organization();
  for (int c = kWeightClassCount - 1; c >= 0; --c)
    SetText(form_.lbChamps[static_cast<size_t>(c)], ChampionText(org, c));
  for (int c = kWeightClassCount - 1; c >= 0; --c)
    ShowContenders(c);
  ShowRecords();
}

void TOrganizationExplorer::ShowContenders(int weightClass) {
  if (weightClass < 0 || weightClass >= kWeightClassCount) return;
  const auto names =
      Contenders(form_.FighterLists->RankedClass(weightClass), *form_.Organization(), weightClass);
  for (size_t i = 0; i < names.size(); ++i)
    SetText(form_.lbContenders[static_cast<size_t>(weightClass)][i], names[i]);
}

void TOrganizationExplorer::ShowRecords() {
  const TOrganization& org = *form_.Organization();
  // The records' wording wants all eight champion lines; a short list written by hand shows the
  // missing titles vacant here rather than stopping the page half filled.
  TOrganization padded;
  const bool shortList = org.Champions.size() < static_cast<size_t>(kWeightClassCount);
  if (shortList) {
    padded = org;
    padded.Champions.resize(kWeightClassCount);
  }
  const TChampionsAndRecords texts(shortList ? padded : org, form_.AppUtils->Misc);
  SetText(form_.lbFastKO, texts.FastKO);
  SetText(form_.lbFastSub, texts.FastSub);
  SetText(form_.lbMoreDamageHit, texts.MoreDamHit);
  SetText(form_.lbMoreDmageFight, texts.MoreDamageFight);
  SetText(form_.lbBestFight, texts.BestFight);
  SetText(form_.lbWorstFight, texts.WorstFight);
}

std::string TOrganizationExplorer::RecordText(const TOrganizationRecord& record) const {
  return TChampionsAndRecords::RecordText(record, form_.AppUtils->Misc);
}

}  // namespace zvk::simulator
