/*
 * Shows and edits the current fight card: the constructor builds a name panel, a wrapped banner,
 * four tabs and the buttons, then FormCreate fills them from the card held by the fighter
 * explorer. Option controls write straight into that card, and the stars, figures, reputation
 * arrows and bout grid are read from the explorer's bouts and the played card. Saving and Make the
 * champion work on the played card; Finish Card asks the window to play through a signal and
 * closes once the edited card is finished. Every widget must exist before FormCreate runs.
 */
#include "CardDetails.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <array>
#include <vector>

#include "ApplicationUtils.h"
#include "CardFigures.h"
#include "Errors.h"
#include "ExceptionGuard.h"
#include "FighterExplorer.h"
#include "MessageWindow.h"
#include "NamedLines.h"
#include "Numbers.h"
#include "OrganizationEditing.h"
#include "OrganizationExplorer.h"
#include "Paths.h"
#include "PictureCache.h"
#include "RandomSource.h"
#include "RowTableModel.h"
#include "ScaledPicture.h"
#include "Text1252.h"
#include "TextFile.h"
#include "Venues.h"

namespace zvk::simulator {

// ---- The "Fight Card" grid ----

// The card's bouts as the details show them: names, referee, reaction, the placement and title
// flags as check marks, and the result.
struct TCardBoutRow {
  // Strings ready for display, one row per bout of the explorer's list.
  QString Fighter1, Fighter2, Referee, Reaction, ResultType, Result;
  // Index 0 to 4 is main event, co-main event, main card, prelim fight and title bout, the order
  // of the flag columns and of FillMatchMakerGrid.
  std::array<bool, 5> Flags{};  // main event .. title bout
};

// A read-only table model over those rows, its columns fixed by Columns() and its rows replaced
// whole by SetRows.
class TCardBoutsModel : public TRowTableModel<TCardBoutRow> {
 public:
  using TRow = TCardBoutRow;
  explicit TCardBoutsModel(QObject* parent) : TRowTableModel(Columns(), parent) {}

 private:
  static std::vector<TColumn> Columns() {
    // A text column shows the field itself and uses the same value as its hint.
    auto text = [](const char* header, QString TCardBoutRow::*field) {
      TColumn column;
      column.Header = QObject::tr(header);
      column.Display = [field](const TCardBoutRow& row) -> QVariant { return row.*field; };
      column.Hint = column.Display;
      return column;
    };
    // A check mark to read, not a box to tick: the details change no bout.
    auto flag = [](const char* header, int index) {
      TColumn column;
      column.Header = QObject::tr(header);
      column.Display = [index](const TCardBoutRow& row) -> QVariant {
        return row.Flags[static_cast<size_t>(index)] ? QString(QChar(0x2713)) : QString();
      };
      // Flags sort on 1 and 0 through the sort role rather than on the check-mark text.
      column.Sort = [index](const TCardBoutRow& row) -> QVariant {
        return row.Flags[static_cast<size_t>(index)] ? 1 : 0;
      };
      column.Alignment = Qt::AlignCenter;
      return column;
    };
    // This order is the table's column order; each flag column's index selects its entry in Flags.
    return {text("Fighter", &TCardBoutRow::Fighter1),
            text("Fighter", &TCardBoutRow::Fighter2),
            text("Referee", &TCardBoutRow::Referee),
            text("Reaction", &TCardBoutRow::Reaction),
            flag("Main Event", 0),
            flag("Co-Main Event", 1),
            flag("Main Card", 2),
            flag("Prelim Fight", 3),
            flag("Title Bout", 4),
            text("Result Type", &TCardBoutRow::ResultType),
            text("Result", &TCardBoutRow::Result)};
  }
};

namespace {

QString Text(const std::string& s) {
  return ToQString(s);
}

QLabel* Heading(const QString& text) {
  auto* label = new QLabel(text);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

// The designed size of a star picture (110 x 22) and of a reputation arrow (32 x 32).
constexpr QSize kStarSize(110, 22);
constexpr QSize kArrowSize(32, 32);

// The three region arrays are read side by side by index, giving caption, label name and picture
// name of one region, in the index order of lbReputation, imReputation and the figures' reputation
// entries.
const char* const kRegionCaptions[kShownRegionCount] = {
    "North America", "South America", "Europe", "Asia", "Japan", "Australia"};
const char* const kRegionLabelNames[kShownRegionCount] = {
    "lbNAmerica", "lbSAmerica", "lbEurope", "lbAsia", "lbJapan", "lbAustralia"};
const char* const kRegionPictureNames[kShownRegionCount] = {
    "imNARep", "imSARep", "imEuroRep", "imAsiaRep", "imJapanRep", "ImAustraliaRep"};

}  // namespace

// ---- Building the dialog ----

TfCardDetails::TfCardDetails(const TApplicationUtils& utils, TFighterExplorer& fighters,
                             const PFightCard& playedCard, TOrganizationExplorer& organizations,
                             QWidget* parent)
    : QDialog(parent),
      utils_(utils),
      fighters_(fighters),
      playedCard_(playedCard),
      organizations_(organizations) {
  setObjectName(QStringLiteral("fCardDetails"));
  setWindowTitle(tr("Card Details"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildNamePanel());

  lbCardInfo = new QLabel;
  lbCardInfo->setObjectName(QStringLiteral("lbCardInfo"));
  QFont bold = lbCardInfo->font();
  bold.setBold(true);
  lbCardInfo->setFont(bold);
  lbCardInfo->setAlignment(Qt::AlignCenter);
  lbCardInfo->setWordWrap(true);
  // A wrapped banner keeps the height of all its lines, however short the dialog is.
  lbCardInfo->installEventFilter(this);
  layout->addWidget(lbCardInfo);

  pcDetails = new QTabWidget;
  pcDetails->setObjectName(QStringLiteral("pcDetails"));
  // The tab order matters: FormCreate opens a finished card on index 1, the Card Info tab.
  pcDetails->addTab(BuildOptionsTab(), tr("Card &Options"));
  pcDetails->addTab(BuildInfoTab(), tr("Card &Info"));
  pcDetails->addTab(BuildReputationTab(), tr("&Reputation Result"));
  pcDetails->addTab(BuildFightCardTab(), tr("Fight C&ard"));
  layout->addWidget(pcDetails, 1);

  auto* buttons = new QHBoxLayout;
  btFinishCard = new QPushButton(tr("&Finish Card"));
  btFinishCard->setObjectName(QStringLiteral("btFinishCard"));
  TeButton1 = new QPushButton(tr("&Save Card"));
  TeButton1->setObjectName(QStringLiteral("TeButton1"));
  TeButton3 = new QPushButton(tr("&Close"));
  TeButton3->setObjectName(QStringLiteral("TeButton3"));
  // Close is the default button, so Enter closes the dialog unless a filter takes the key first,
  // as the name edit's does.
  TeButton3->setDefault(true);
  buttons->addWidget(btFinishCard);
  buttons->addStretch(1);
  buttons->addWidget(TeButton1);
  buttons->addWidget(TeButton3);
  layout->addLayout(buttons);

  connect(btConfirmName, &QPushButton::clicked, this, [this] { btConfirmNameClick(); });
  // Enter in the name confirms the name; the dialog's default button ("Close") must not see it.
  edName->installEventFilter(this);
  connect(btRandomName, &QPushButton::clicked, this, [this] { btRandomNameClick(); });
  connect(cbOrganizations, &QComboBox::currentIndexChanged, this,
          [this] { cbOrganizationsChange(); });
  connect(cbVenues, &QComboBox::currentIndexChanged, this, [this] { cbVenuesChange(); });
  connect(btRandomVenue, &QPushButton::clicked, this, [this] { btRandomVenueClick(); });
  connect(cbIsOnPPV, &QCheckBox::toggled, this, [this] { cbIsOnPPVClick(); });
  connect(cbBroadcastedFree, &QCheckBox::toggled, this, [this] { cbBroadcastedFreeClick(); });
  connect(cbDontFullyRecover, &QCheckBox::toggled, this, [this] { cbDontFullyRecoverClick(); });
  connect(cbDontAffectHype, &QCheckBox::toggled, this, [this] { cbDontAffectHypeClick(); });
  connect(cbTournament, &QCheckBox::toggled, this, [this] { cbTournamentClick(); });
  connect(edCardNotes, &QLineEdit::textChanged, this, [this] { edCardNotesChange(); });
  connect(btMakeChampion, &QPushButton::clicked, this, [this] { btMakeChampionClick(); });
  connect(btFinishCard, &QPushButton::clicked, this, [this] { btFinishCardClick(); });
  connect(TeButton1, &QPushButton::clicked, this, [this] { TeButton1Click(); });
  connect(TeButton3, &QPushButton::clicked, this, [this] { TeButton3Click(); });

  setTabOrder(edName, btConfirmName);
  setTabOrder(btConfirmName, btRandomName);
  setTabOrder(btRandomName, pcDetails);
  setTabOrder(pcDetails, cbOrganizations);
  setTabOrder(cbOrganizations, cbVenues);
  setTabOrder(cbVenues, btRandomVenue);
  setTabOrder(btRandomVenue, cbIsOnPPV);
  setTabOrder(cbIsOnPPV, cbBroadcastedFree);
  setTabOrder(cbBroadcastedFree, cbDontFullyRecover);
  setTabOrder(cbDontFullyRecover, cbDontAffectHype);
  setTabOrder(cbDontAffectHype, cbTournament);
  setTabOrder(cbTournament, btMakeChampion);
  setTabOrder(btMakeChampion, edCardNotes);
  setTabOrder(edCardNotes, cxMatchMakerTable);
  setTabOrder(cxMatchMakerTable, btFinishCard);
  setTabOrder(btFinishCard, TeButton1);
  setTabOrder(TeButton1, TeButton3);

  // A file of the data root that fails to read goes to the program's error handler; the steps
  // after it are skipped and the dialog opens with what was filled.
  GuardCall([this] { FormCreate(); });
}

// Builds two panels in the same place, pName showing the name and pEditName holding the edit and
// its buttons; one is visible at a time, starting with pName, and lbNameDblClick and
// btConfirmNameClick swap them.
QWidget* TfCardDetails::BuildNamePanel() {
  auto* top = new QWidget;
  auto* topLayout = new QHBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);

  auto* names = new QWidget;
  auto* namesLayout = new QVBoxLayout(names);
  namesLayout->setContentsMargins(0, 0, 0, 0);

  pName = new QWidget;
  pName->setObjectName(QStringLiteral("pName"));
  auto* nameLayout = new QVBoxLayout(pName);
  nameLayout->setContentsMargins(0, 0, 0, 0);
  lbName = new QLabel(tr("Default Card Name"));
  lbName->setObjectName(QStringLiteral("lbName"));
  QFont big = lbName->font();
  big.setBold(true);
  // The name is drawn bold at 1.6 times the default size, 9 points becoming 14.4.
  big.setPointSizeF(big.pointSizeF() * 1.6);
  lbName->setFont(big);
  lbName->setWordWrap(true);
  lbName->setCursor(Qt::IBeamCursor);
  lbName->setToolTip(tr("Double click to change card's name"));
  // The filter turns a double click on the name into lbNameDblClick.
  lbName->installEventFilter(this);
  TeLabel16 = new QLabel(tr("(Double click to change card's name)"));
  TeLabel16->setObjectName(QStringLiteral("TeLabel16"));
  nameLayout->addWidget(lbName);
  nameLayout->addWidget(TeLabel16);

  pEditName = new QWidget;
  pEditName->setObjectName(QStringLiteral("pEditName"));
  auto* editLayout = new QHBoxLayout(pEditName);
  editLayout->setContentsMargins(0, 0, 0, 0);
  edName = new QLineEdit(tr("Default Card Name"));
  edName->setObjectName(QStringLiteral("edName"));
  btConfirmName = new QPushButton(tr("C&onfirm"));
  btConfirmName->setObjectName(QStringLiteral("btConfirmName"));
  btConfirmName->setToolTip(tr("Confirm the card's name"));
  // Without auto-default these buttons would become Enter's target while focused, beside the name
  // edit's own Enter handling.
  btConfirmName->setAutoDefault(false);
  btRandomName = new QPushButton(tr("Ra&ndom Name"));
  btRandomName->setObjectName(QStringLiteral("btRandomName"));
  btRandomName->setToolTip(tr("Generate random event name."));
  btRandomName->setAutoDefault(false);
  editLayout->addWidget(edName, 1);
  editLayout->addWidget(btConfirmName);
  editLayout->addWidget(btRandomName);
  pEditName->hide();

  namesLayout->addWidget(pName);
  namesLayout->addWidget(pEditName);
  namesLayout->addStretch(1);
  topLayout->addWidget(names, 1);

  // The logo is drawn at 150 x 90.
  imOrg = new TScaledPicture(QSize(150, 90));
  imOrg->setObjectName(QStringLiteral("imOrg"));
  topLayout->addWidget(imOrg);
  return top;
}

QWidget* TfCardDetails::BuildOptionsTab() {
  auto* page = new QWidget;
  auto* pageLayout = new QVBoxLayout(page);
  auto* box = new QGroupBox(tr("Options"));
  gbOptions = box;
  gbOptions->setObjectName(QStringLiteral("gbOptions"));
  auto* form = new QFormLayout(box);

  cbOrganizations = new QComboBox;
  cbOrganizations->setObjectName(QStringLiteral("cbOrganizations"));
  cbOrganizations->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  auto* orgLabel = new QLabel(tr("Or&ganization:"));
  orgLabel->setBuddy(cbOrganizations);
  form->addRow(orgLabel, cbOrganizations);

  auto* venueRow = new QHBoxLayout;
  cbVenues = new QComboBox;
  cbVenues->setObjectName(QStringLiteral("cbVenues"));
  cbVenues->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  btRandomVenue = new QPushButton(tr("Ran&dom"));
  btRandomVenue->setObjectName(QStringLiteral("btRandomVenue"));
  btRandomVenue->setToolTip(tr("Choose random venue"));
  btRandomVenue->setAutoDefault(false);
  venueRow->addWidget(cbVenues);
  venueRow->addWidget(btRandomVenue);
  venueRow->addStretch(1);
  auto* venueLabel = new QLabel(tr("&Venue:"));
  venueLabel->setBuddy(cbVenues);
  form->addRow(venueLabel, venueRow);

  lbCapacity = new QLabel(tr("Capacity:"));
  lbCapacity->setObjectName(QStringLiteral("lbCapacity"));
  lbCapacityValue = new QLabel(QStringLiteral("0"));
  lbCapacityValue->setObjectName(QStringLiteral("lbCapacityValue"));
  form->addRow(lbCapacity, lbCapacityValue);

  const auto check = [&form](QCheckBox*& checkBox, const char* name, const QString& caption) {
    checkBox = new QCheckBox(caption);
    checkBox->setObjectName(QString::fromLatin1(name));
    form->addRow(checkBox);
  };
  check(cbIsOnPPV, "cbIsOnPPV", tr("Is on &PPV"));
  check(cbBroadcastedFree, "cbBroadcastedFree", tr("&Broadcast free"));
  check(cbDontFullyRecover, "cbDontFullyRecover",
        tr("Fighters doesn't fully r&ecover between fights"));
  check(cbDontAffectHype, "cbDontAffectHype", tr("Event doesn't affect Organization re&putation"));
  check(cbTournament, "cbTournament", tr("&Tournament"));

  pageLayout->addWidget(box);
  pageLayout->addStretch(1);
  return page;
}

QWidget* TfCardDetails::BuildInfoTab() {
  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);

  auto* excitement = new QGroupBox(tr("Excitement"));
  auto* grid = new QGridLayout(excitement);
  grid->addWidget(Heading(tr("Before Event")), 0, 1, Qt::AlignCenter);
  grid->addWidget(Heading(tr("After Event")), 0, 2, Qt::AlignCenter);
  const auto star = [](const char* name) {
    auto* picture = new TScaledPicture(kStarSize);
    picture->setObjectName(QString::fromLatin1(name));
    return picture;
  };
  // Each row names the two member pointers the loop fills through star, so one pass creates and
  // places both pictures of a row, before-event left and after-event right.
  const struct {
    QString Caption;
    TScaledPicture** Before;
    const char* BeforeName;
    TScaledPicture** After;
    const char* AfterName;
  } rows[] = {
      {tr("Main Event"), &imMainEventExcitement, "imMainEventExcitement", &imMainEventAfter,
       "imMainEventAfter"},
      {tr("Main Card"), &imMainCardExcitement, "imMainCardExcitement", &imMainCardAfter,
       "imMainCardAfter"},
      {tr("Prelim Card"), &imPrelimExcitement, "imPrelimExcitement", &imPrelimCardAfter,
       "imPrelimCardAfter"},
      {tr("Overall"), &imOverallExcitement, "imOverallExcitement", &imFinalQuality,
       "imFinalQuality"},
  };
  int r = 1;
  for (const auto& row : rows) {
    grid->addWidget(new QLabel(row.Caption), r, 0);
    *row.Before = star(row.BeforeName);
    *row.After = star(row.AfterName);
    grid->addWidget(*row.Before, r, 1);
    grid->addWidget(*row.After, r, 2);
    ++r;
  }
  // The empty row after the four rows takes the spare height, keeping the stars at the top.
  grid->setRowStretch(r, 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  layout->addWidget(excitement, 3);

  auto* results = new QGroupBox(tr("Results"));
  auto* form = new QFormLayout(results);
  // Result values can be selected with the mouse and wrap when long.
  const auto value = [](QLabel*& label, const char* name, const QString& text) {
    label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
  };
  value(lbAttendance, "lbAttendance", QStringLiteral("0"));
  value(lbPPVBuy, "lbPPVBuy", QStringLiteral("0"));
  value(lbBestFight, "lbBestFight", QStringLiteral("-"));
  value(lbKOTN, "lbKOTN", QStringLiteral("-"));
  value(lbSOTN, "lbSOTN", QStringLiteral("-"));
  value(lbWorstFight, "lbWorstFight", QStringLiteral("-"));
  value(lbTournamentWinner, "lbTournamentWinner", QStringLiteral("-"));
  form->addRow(tr("Attendance"), lbAttendance);
  form->addRow(tr("Pay-Per-View Buy"), lbPPVBuy);
  form->addRow(tr("Fight of the night"), lbBestFight);
  form->addRow(tr("KO of the night"), lbKOTN);
  form->addRow(tr("Sub of the night"), lbSOTN);
  form->addRow(tr("Worst fight"), lbWorstFight);

  auto* winnerRow = new QHBoxLayout;
  btMakeChampion = new QPushButton(tr("&Make the champion"));
  btMakeChampion->setObjectName(QStringLiteral("btMakeChampion"));
  btMakeChampion->setToolTip(tr("Make this fighter the champion of his weightclass"));
  btMakeChampion->setIcon(
      QIcon(TPictureCache::Get(FindDataFile(utils_.ImagesDir, "BeltIcon.png"))));
  btMakeChampion->setAutoDefault(false);
  // Stays disabled until ShowFigures reports that the played card allows making a champion.
  btMakeChampion->setEnabled(false);
  winnerRow->addWidget(lbTournamentWinner, 1);
  winnerRow->addWidget(btMakeChampion);
  form->addRow(tr("Tournament Winner"), winnerRow);

  edCardNotes = new QLineEdit;
  edCardNotes->setObjectName(QStringLiteral("edCardNotes"));
  auto* notesLabel = new QLabel(tr("&Notes"));
  notesLabel->setBuddy(edCardNotes);
  form->addRow(notesLabel, edCardNotes);
  layout->addWidget(results, 4);
  return page;
}

QWidget* TfCardDetails::BuildReputationTab() {
  auto* page = new QWidget;
  auto* outer = new QVBoxLayout(page);
  auto* box = new QGroupBox(tr("Reputation change by region"));
  auto* grid = new QGridLayout(box);
  for (int i = 0; i < kShownRegionCount; ++i) {
    const auto k = static_cast<size_t>(i);
    auto* picture = new TScaledPicture(kArrowSize);
    picture->setObjectName(QString::fromLatin1(kRegionPictureNames[i]));
    imReputation[k] = picture;
    auto* label = new QLabel(QStringLiteral("-"));
    label->setObjectName(QString::fromLatin1(kRegionLabelNames[i]));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbReputation[k] = label;
    // Two columns of three regions.
    const int row = i % 3;
    const int column = (i / 3) * 4;  // a stretching gap after each column of regions
    // Region 4, for example, sits in row 1 at columns 4, 5 and 6; columns 3 and 7 stay empty and
    // take the stretch.
    grid->addWidget(picture, row, column);
    grid->addWidget(new QLabel(tr(kRegionCaptions[i])), row, column + 1);
    grid->addWidget(label, row, column + 2);
  }
  grid->setHorizontalSpacing(12);
  grid->setColumnStretch(3, 1);
  grid->setColumnStretch(7, 1);
  outer->addWidget(box);
  outer->addStretch(1);
  return page;
}

QWidget* TfCardDetails::BuildFightCardTab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  MatchMakerModel = new TCardBoutsModel(this);
  auto* proxy = new QSortFilterProxyModel(this);
  proxy->setSourceModel(MatchMakerModel);
  // Sorting goes by SortRole, so flag columns sort by their 0 or 1 values.
  proxy->setSortRole(SortRole);
  cxMatchMakerTable = new QTableView;
  cxMatchMakerTable->setObjectName(QStringLiteral("cxMatchMakerTable"));
  cxMatchMakerTable->setModel(proxy);
  cxMatchMakerTable->setSortingEnabled(true);
  cxMatchMakerTable->sortByColumn(-1, Qt::AscendingOrder);  // the card's own order at first
  cxMatchMakerTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxMatchMakerTable->setAlternatingRowColors(true);
  cxMatchMakerTable->verticalHeader()->hide();
  cxMatchMakerTable->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(cxMatchMakerTable);
  return page;
}

// The resize is only observed, so the banner still gets its normal handling; the double click and
// the Enter keys are consumed so neither the label nor the dialog's default button sees them.
bool TfCardDetails::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lbCardInfo && event->type() == QEvent::Resize) FitCardInfo();
  if (watched == lbName && event->type() == QEvent::MouseButtonDblClick) {
    lbNameDblClick();
    return true;
  }
  if (watched == edName && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      btConfirmNameClick();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfCardDetails::FitCardInfo() {
  // heightForWidth gives the height the wrapped text needs at the current width, or a non-positive
  // value when the label cannot tell; only a positive, changed height is applied, so a resize it
  // causes does not set the same minimum again.
  const int height = lbCardInfo->heightForWidth(lbCardInfo->width());
  if (height > 0 && height != lbCardInfo->minimumHeight()) lbCardInfo->setMinimumHeight(height);
}

// The edited card is the explorer's current card; PlayedCard below is the one held for playing and
// saving, and the two are reached separately.
TFightCard& TfCardDetails::Card() const {
  return *fighters_.Card;
}

TFightCard& TfCardDetails::PlayedCard() const {
  return *playedCard_;
}

void TfCardDetails::SetStars(TScaledPicture* picture, const std::string& file) {
  if (file.empty()) return;  // a part without bouts keeps its picture
  picture->SetPicture(TPictureCache::Get(FindDataFile(utils_.ImagesDir, file)));
}

// ---- Creation ----

void TfCardDetails::FormCreate() {
  // Fills every widget from the edited card in the order the handlers need: lists are filled with
  // signals blocked and then selected so their handler runs once, and the venue is selected after
  // the banner, which stores it in the card through cbVenuesChange.
  const TApplicationUtils& u = utils_;
  TFightCard& c = Card();
  // The star pictures before anything is rated.
  for (TScaledPicture* p :
       {imMainEventExcitement, imMainCardExcitement, imPrelimExcitement, imOverallExcitement,
        imMainEventAfter, imMainCardAfter, imPrelimCardAfter, imFinalQuality})
    SetStars(p, "0Stars.png");

  // Filling a list selects nothing: only the card's own entry is selected, through its handler.
  {
    const QSignalBlocker quiet(cbOrganizations);
    for (const std::string& name : organizations_.OrganizationNames())
      cbOrganizations->addItem(Text(name));
    // Adding to an empty combo makes the first item current; setting -1 makes the selection below
    // a real change, so the handler runs even when the card's organization is the first name,
    // while a name not in the list leaves the combo at -1 and nothing runs.
    cbOrganizations->setCurrentIndex(-1);
  }
  cbOrganizations->setCurrentIndex(cbOrganizations->findText(Text(c.Organization->Name)));
  edCardNotes->setText(Text(c.Notes));

  VenueLines = ReadVenueLines(u.UtilsDir);
  {
    const QSignalBlocker quiet(cbVenues);
    for (const std::string& name : VenueNames(VenueLines))
      cbVenues->addItem(Text(name));
    cbVenues->setCurrentIndex(-1);
  }
  // The index is only looked up here; selecting it runs cbVenuesChange, which rereads the venue
  // file, shows the capacity and holds the card at that venue.
  const int venueIndex = VenueIndex(VenueLines, c.Venue);

  // The box is the inverse of AffectsHype; checking it runs cbDontAffectHypeClick, which writes
  // the same value back.
  cbDontAffectHype->setChecked(!c.AffectsHype);
  gbOptions->setEnabled(!c.Finished);
  btFinishCard->setEnabled(!c.Finished);
  // A played card's options are greyed: the dialog opens on its results, where the banner points.
  if (c.Finished) pcDetails->setCurrentIndex(1);
  // A card still carrying the default name gets a drawn one when the option is on, written into
  // the card itself.
  if (u.GenerateCardNames && c.Name == "Default Card Name") c.Name = RandomEventName();
  edName->setText(Text(c.Name));
  lbName->setText(Text(c.Name));

  ShowCardInfo();
  cbIsOnPPV->setChecked(c.OnPPV);
  cbDontFullyRecover->setChecked(c.DontFullyRecover);
  cbBroadcastedFree->setChecked(c.FreeBroadcast);
  cbVenues->setCurrentIndex(venueIndex);
  cbTournament->setChecked(c.Tournament);
  // ShowLogo throws when neither the organization logo nor the fallback reads, and under the
  // constructor's guard the grid then stays unfilled.
  ShowFigures();
  ShowLogo();
  FillMatchMakerGrid();
}

void TfCardDetails::ShowCardInfo() {
  lbCardInfo->setText(Text(CardInfoText(Card(), utils_.MiscLine(mlCardInfo))));
  FitCardInfo();
}

// Before-event stars, attendance and PPV buys are always refreshed; after-event stars, awards,
// tournament winner, champion button and reputation change only once the card's results are ready,
// keeping their zero-star pictures and dashes until then.
void TfCardDetails::ShowFigures() {
  const TFightCard& c = Card();
  const TCardFigures f =
      CardFigures(c, *fighters_.Bouts, PlayedCard(), &TFighterExplorer::BoutExcitement);
  SetStars(imMainEventExcitement, f.Before[static_cast<size_t>(TCardPart::MainEvent)]);
  SetStars(imMainCardExcitement, f.Before[static_cast<size_t>(TCardPart::MainCard)]);
  SetStars(imPrelimExcitement, f.Before[static_cast<size_t>(TCardPart::Prelim)]);
  SetStars(imOverallExcitement, f.OverallBefore);
  lbAttendance->setText(Text(f.Attendance));
  lbPPVBuy->setText(Text(f.PPVBuys));
  if (!c.ResultsReady) return;
  lbWorstFight->setText(Text(f.WorstFight));
  lbBestFight->setText(Text(f.BestFight));
  lbKOTN->setText(Text(f.KOOfTheNight));
  lbSOTN->setText(Text(f.SubOfTheNight));
  SetStars(imFinalQuality, f.OverallAfter);
  SetStars(imMainEventAfter, f.After[static_cast<size_t>(TCardPart::MainEvent)]);
  SetStars(imMainCardAfter, f.After[static_cast<size_t>(TCardPart::MainCard)]);
  SetStars(imPrelimCardAfter, f.After[static_cast<size_t>(TCardPart::Prelim)]);
  lbTournamentWinner->setText(Text(f.TournamentWinner));
  btMakeChampion->setEnabled(f.CanMakeChampion);
  // One label and arrow per shown region, in the index order of the region arrays.
  for (size_t i = 0; i < static_cast<size_t>(kShownRegionCount); ++i) {
    lbReputation[i]->setText(Text(f.Reputation[i]));
    imReputation[i]->SetPicture(
        TPictureCache::Get(FindDataFile(utils_.ImagesDir, f.ReputationPictures[i])));
  }
}

void TfCardDetails::ShowLogo() {
  const TApplicationUtils& u = utils_;
  const std::string& acronym = Card().Organization->Acronym;
  QPixmap logo;
  // An acronym that is not a file name names no logo (it would reach outside the Logos folder).
  if (IsSafeFileName(acronym)) logo = TPictureCache::Get(LogoPath(u.OrganizationsDir, acronym));
  if (logo.isNull()) {
    const std::string fallback = FindDataFile(u.ImagesDir, "ZVK-logo.jpg");
    logo = TPictureCache::Get(fallback);
    // With no picture at all the error leaves this method and imOrg keeps what it showed.
    if (logo.isNull()) throw EFileError("Cannot open file \"" + fallback + "\".");
  }
  imOrg->SetPicture(logo);
}

// Rebuilds the grid from the explorer's bouts in their own order: empty entries are skipped, a
// missing fighter or referee shows as an empty cell, and SetRows replaces every earlier row.
void TfCardDetails::FillMatchMakerGrid() {
  std::vector<TCardBoutsModel::TRow> rows;
  for (const PBout& bout : *fighters_.Bouts) {
    if (!bout) continue;
    TCardBoutsModel::TRow row;
    row.Fighter1 = Text(bout->Fighter1 ? bout->Fighter1->Name : std::string());
    row.Fighter2 = Text(bout->Fighter2 ? bout->Fighter2->Name : std::string());
    row.Referee = Text(bout->Referee ? bout->Referee->Name : std::string());
    row.Reaction = Text(fighters_.ReactionText(bout->Reaction));
    row.Flags = {bout->MainEvent, bout->CoMainEvent, bout->MainCard, bout->PrelimFight,
                 bout->TitleBout};
    row.ResultType = Text(bout->ResultType);
    row.Result = Text(bout->ResultText);
    rows.push_back(std::move(row));
  }
  MatchMakerModel->SetRows(std::move(rows));
  cxMatchMakerTable->resizeColumnsToContents();
}

// ---- Options ----

void TfCardDetails::cbOrganizationsChange() {
  // The index is -1 while no entry is selected, and the card's organization is then left alone.
  if (cbOrganizations->currentIndex() < 0) return;
  Card().Organization =
      organizations_.FindOrganization(FromQString(cbOrganizations->currentText()));
  ShowLogo();
}

void TfCardDetails::cbVenuesChange() {
  if (cbVenues->currentIndex() < 0) return;
  // The venue file is reread on each change so the capacity and the venue held by the card follow
  // the file as it is now; a name no longer in the file leaves both untouched.
  VenueLines = ReadVenueLines(utils_.UtilsDir);
  const auto venue = FindVenue(VenueLines, FromQString(cbVenues->currentText()));
  if (!venue) return;
  lbCapacityValue->setText(Text(venue->CapacityText));
  HoldAtVenue(Card(), *venue);
}

void TfCardDetails::btRandomVenueClick() {
  // When the drawn index differs from the current one, the handler runs twice, once from the
  // signal and once below, with the same result.
  cbVenues->setCurrentIndex(Random(cbVenues->count()));
  // The same venue drawn again is still chosen again.
  cbVenuesChange();
}

// Each option handler writes its control straight into the edited card; nothing is kept to undo
// it.
void TfCardDetails::cbIsOnPPVClick() {
  Card().OnPPV = cbIsOnPPV->isChecked();
}

void TfCardDetails::cbBroadcastedFreeClick() {
  Card().FreeBroadcast = cbBroadcastedFree->isChecked();
}

void TfCardDetails::cbDontFullyRecoverClick() {
  Card().DontFullyRecover = cbDontFullyRecover->isChecked();
}

void TfCardDetails::cbDontAffectHypeClick() {
  // Checked means AffectsHype is false.
  Card().AffectsHype = !cbDontAffectHype->isChecked();
}

void TfCardDetails::cbTournamentClick() {
  Card().Tournament = cbTournament->isChecked();
}

void TfCardDetails::edCardNotesChange() {
  Card().Notes = FromQString(edCardNotes->text());
}

// ---- The name ----

void TfCardDetails::lbNameDblClick() {
  // The edit starts from the name shown and is fully selected, so typing replaces it.
  pName->hide();
  edName->setText(lbName->text());
  pEditName->show();
  edName->setFocus();
  edName->selectAll();
}

void TfCardDetails::btConfirmNameClick() {
  const std::string name = FromQString(edName->text());
  // The name becomes the stored card's file name ("<name> <organization>.txt").
  const std::string problem =
      FileNameProblem(name, name + " " + Card().Organization->Name + ".txt");
  // A rejected name keeps the edit open with focus for another try; the card and the label keep
  // the old name.
  if (!problem.empty()) {
    TmessageWindow::Show(this, tr("Card name"),
                         tr("The card cannot be named so: %1").arg(ToQString(problem)),
                         TmessageWindow::mkWarning, false, true);
    edName->setFocus();
    return;
  }
  // Label, panels and card change only after the check, the card getting the converted text.
  lbName->setText(edName->text());
  pEditName->hide();
  Card().Name = name;
  pName->show();
}

void TfCardDetails::btRandomNameClick() {
  // A drawn name only fills the edit and reaches the card through Confirm.
  edName->setText(Text(RandomEventName()));
}

std::string TfCardDetails::RandomEventName() const {
  return zvk::RandomEventName(utils_.UtilsDir);
}

// ---- Buttons ----

namespace {

// How many bouts a stored event holds, for the question; empty when it does not read.
QString StoredBoutsText(const std::string& path) {
  // The text starts with a space as it follows the quoted path in the question: 1 bout gives "
  // with 1 bout", 3 give " with 3 bouts"; an unreadable file leaves the count out.
  TFightCard stored;
  try {
    stored.LoadFromFile(path);
  } catch (const EZvkError&) {
    return {};
  }
  const size_t n = stored.BoutLines.size();
  return (n == 1 ? QObject::tr(" with %1 bout") : QObject::tr(" with %1 bouts")).arg(n);
}

// Whether the file holds exactly these lines (a file that does not read does not).
bool HoldsLines(const std::string& path, const TStrings& lines) {
  TStrings held;
  try {
    // A missing file or any read error counts as not holding the lines, so only a file identical
    // line for line does.
    return ReadLinesIfPresent(path, held) && held == lines;
  } catch (const EZvkError&) {
    return false;
  }
}

}  // namespace

// Saves the played card, not the edited one, into the events folder, and only once it is finished;
// a name unusable as a file name stops before any question.
void TfCardDetails::TeButton1Click() {
  TFightCard& played = PlayedCard();
  if (!played.Finished) {
    TmessageWindow::Show(this, tr("Card not saved"), tr("Card must be played before saving"),
                         TmessageWindow::mkWarning, false, true);
    return;
  }
  const std::string& events = utils_.EventsDir;
  std::string path;
  std::string stored;
  try {
    path = played.FilePath(events);
    stored = played.StoredEventPath(events);
  } catch (const EFileError& e) {
    // A name that cannot be a file name: nothing is written.
    TmessageWindow::Show(this, tr("Card not saved"), ToQString(e.what()), TmessageWindow::mkWarning,
                         false, true);
    return;
  }
  // Another event stored under the same name (Random Name draws from a short list) is the user's
  // record of a night: it is replaced only when the user says so. Saving the same card again
  // changes nothing and needs no question.
  if (!stored.empty() && !HoldsLines(stored, played.ToLines())) {
    // freeName is another stored name the card could take, empty when none is offered, in which
    // case "No" writes nothing.
    const std::string freeName = played.FreeStoredName(events);
    const int n = played.BoutCount();
    // One bout and several bouts get separate sentences; %4 is the stored file's bout count or
    // nothing.
    QString text =
        (n == 1 ? tr("The stored event \"%1\" of %2 is saved in \"%3\"%4. Replace it "
                     "with this card of %5 bout?")
                : tr("The stored event \"%1\" of %2 is saved in \"%3\"%4. Replace it "
                     "with this card of %5 bouts?"))
            .arg(ToQString(played.Name), ToQString(played.Organization->Name),
                 ToQString(ShownPath(stored)), StoredBoutsText(stored), QString::number(n));
    if (!freeName.empty())
      text += tr("\r\n\"No\" saves this card as \"%1\" instead.").arg(ToQString(freeName));
    // Enter answers "No": replacing destroys the stored night, keeping both destroys nothing.
    const int answer =
        TmessageWindow::Show(this, tr("Replace stored event"), text, TmessageWindow::mkWarning,
                             true, true, TmessageWindow::mrNo);
    // Three outcomes: "No" with a free name renames the card and saves under its new path, OK
    // replaces the stored file, and any other answer returns.
    if (answer == TmessageWindow::mrNo && !freeName.empty()) {
      played.Name = freeName;  // the name the stored event and the events list show
      edName->setText(Text(Card().Name));
      lbName->setText(Text(Card().Name));
      // The path is rebuilt from the new name, so the file matches the name the events list shows.
      path = played.FilePath(events);
    } else if (answer != TmessageWindow::mrOK) {
      return;  // closed, or "No" without a free name: nothing is written
    } else {
      path = stored;
    }
  }
  played.SaveToFile(path);
  played.Stored = true;  // closing the program loses nothing of it now
  // The events list shows the stored card at once.
  emit StoredEventsChanged();
  TmessageWindow::Show(this, tr("Card Saved"),
                       tr("Card has been saved in %1").arg(ToQString(ShownPath(path))),
                       TmessageWindow::mkSuccess, false, true);
}

// When the window's slot is connected directly, it has run before emit returns; the dialog then
// closes as accepted only if the edited card is finished, and stays open otherwise.
void TfCardDetails::btFinishCardClick() {
  emit PlayCardRequested();
  if (Card().Finished) accept();
}

void TfCardDetails::btMakeChampionClick() {
  // No candidate means the played card gives no winner to crown, and nothing happens.
  const auto candidate = ChampionCandidate(PlayedCard());
  if (!candidate) return;
  const TFighter& winner = *candidate->Winner;
  const std::string question = ChampionQuestion(winner, utils_.WeightClassName(winner.WeightClass));
  // Only OK goes on; declining or closing the question changes no title.
  if (TmessageWindow::Show(this, tr("Make the champion"), ToQString(question),
                           TmessageWindow::mkWarning, true, true) != TmessageWindow::mrOK)
    return;
  // The title is the one of the organization the final was fought in.
  TOrganization& organization = *candidate->Organization;
  MakeChampion(organization, winner);
  // Through the organization list, which merges what the organization editor wrote meanwhile.
  organizations_.SaveOrganization(candidate->Organization);
}

void TfCardDetails::TeButton3Click() {
  reject();
}

}  // namespace zvk::simulator
