/*
 * Builds a card of bouts for the card builder it shares with the main window, either a simple card
 * or a tournament, from the choices made in three steps. The constructor builds the controls, then
 * fills the hype and organization lists. Picking an organization emits OrganizationChosen so the
 * window can switch to it, and the card's organization is then read back from cards_.Card. "Create
 * card" gathers the controls into a TWizardRequest, passes it with bout makers bound to the
 * builder to MakeSimpleCard or MakeTournament, and TakeBouts replaces the builder's bouts and
 * emits CardChanged; the dialog accepts only when bouts were taken.
 */
#include "MatchMakerWizard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "CardBuilder.h"
#include "FightCard.h"
#include "MessageWindow.h"
#include "OrganizationList.h"
#include "RandomSource.h"
#include "Text1252.h"

namespace zvk::simulator {

// The card builder and the organization list are received by reference and are used until the
// dialog closes, including by the lambdas that Makers returns.
TfMatchMakerWizard::TfMatchMakerWizard(const QStringList& hypes,
                                       const std::vector<TOrganizationEntry>& entries,
                                       TCardBuilder& cards, const TOrganizationList& organizations,
                                       QWidget* parent)
    : QDialog(parent), cards_(cards), organizations_(organizations), entries_(entries) {
  setObjectName(QStringLiteral("fMatchMakerWizard"));
  setWindowTitle(tr("Match Maker Wizard"));
  // BuildForm must run first: FormCreate fills combos that only exist once it has made them.
  BuildForm();
  FormCreate(hypes);
}

void TfMatchMakerWizard::BuildForm() {
  auto* layout = new QVBoxLayout(this);

  auto* step1 = new QGroupBox(tr("Step 1: Select Card Type"));
  auto* step1Layout = new QHBoxLayout(step1);
  cbSimpleCard = new QRadioButton(tr("&Simple Card"));
  cbSimpleCard->setObjectName(QStringLiteral("cbSimpleCard"));
  // Simple Card starts checked, so btOKClick takes the simple-card path unless Tournament is
  // picked.
  cbSimpleCard->setChecked(true);
  cbTournament = new QRadioButton(tr("&Tournament"));
  cbTournament->setObjectName(QStringLiteral("cbTournament"));
  step1Layout->addWidget(cbSimpleCard);
  step1Layout->addWidget(cbTournament);
  step1Layout->addStretch(1);
  layout->addWidget(step1);

  auto* step2 = new QGroupBox(tr("Step 2: Select organization"));
  auto* step2Layout = new QHBoxLayout(step2);
  cbOrganizations = new QComboBox;
  cbOrganizations->setObjectName(QStringLiteral("cbOrganizations"));
  cbOrganizations->setMinimumContentsLength(24);
  cbOrganizations->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  auto* organizationLabel = new QLabel(tr("&Organization:"));
  organizationLabel->setBuddy(cbOrganizations);
  step2Layout->addWidget(organizationLabel);
  step2Layout->addWidget(cbOrganizations, 1);
  layout->addWidget(step2);

  auto* step3 = new QGroupBox(tr("Step 3: Select Card Details"));
  auto* step3Layout = new QGridLayout(step3);
  seNumberFighters = new QSpinBox;
  seNumberFighters->setObjectName(QStringLiteral("seNumberFighters"));
  // The upper bound of 64 matches the largest tournament size that btOKClick accepts.
  seNumberFighters->setRange(2, 64);
  seNumberFighters->setToolTip(tr("Fighters on the card: two a bout"));
  auto* participantsLabel = new QLabel(tr("# &Participants"));
  participantsLabel->setBuddy(seNumberFighters);
  cbQuality = new QComboBox;
  cbQuality->setObjectName(QStringLiteral("cbQuality"));
  cbQuality->setToolTip(tr("The least crowd reaction a bout must draw"));
  auto* qualityLabel = new QLabel(tr("&Hype >"));
  qualityLabel->setBuddy(cbQuality);
  cbSameWC = new QCheckBox(tr("All fights of the same &weight class"));
  cbSameWC->setObjectName(QStringLiteral("cbSameWC"));
  cbTournamentType = new QCheckBox(tr("Tour&nament"));
  cbTournamentType->setObjectName(QStringLiteral("cbTournamentType"));
  cbTournamentWeight = new QComboBox;
  cbTournamentWeight->setObjectName(QStringLiteral("cbTournamentWeight"));
  // Nine entries, with index 0 as Open weight; TournamentWeightClass maps the index to the weight
  // class, and btRandomWeightClick draws an index among these nine.
  cbTournamentWeight->addItems({tr("Open weight"), tr("Superheavyweight"), tr("Heavyweight"),
                                tr("Light Heavyweight"), tr("Middleweight"), tr("Welterweight"),
                                tr("Lightweight"), tr("Featherweight"), tr("Bantamweight")});
  cbTournamentWeight->setCurrentIndex(0);
  cbTournamentWeight->setToolTip(tr("The weight class of the tournament"));
  btRandomWeight = new QPushButton(tr("&Random"));
  btRandomWeight->setObjectName(QStringLiteral("btRandomWeight"));
  btRandomWeight->setToolTip(tr("Pick a weight at random"));
  cbDontRepeat = new QCheckBox(tr("&Don't repeat fighters"));
  cbDontRepeat->setObjectName(QStringLiteral("cbDontRepeat"));
  TeLabel3 = new QLabel(tr("Please note that current fights will be overwritten"));
  TeLabel3->setObjectName(QStringLiteral("TeLabel3"));
  TeLabel3->setWordWrap(true);
  QFont note = TeLabel3->font();
  note.setItalic(true);
  TeLabel3->setFont(note);

  step3Layout->addWidget(participantsLabel, 0, 0);
  step3Layout->addWidget(seNumberFighters, 0, 1);
  step3Layout->addWidget(qualityLabel, 1, 0);
  step3Layout->addWidget(cbQuality, 1, 1, 1, 2);
  step3Layout->addWidget(cbSameWC, 2, 0, 1, 3);
  auto* weightRow = new QHBoxLayout;
  weightRow->addWidget(cbTournamentType);
  weightRow->addWidget(cbTournamentWeight, 1);
  weightRow->addWidget(btRandomWeight);
  step3Layout->addLayout(weightRow, 3, 0, 1, 3);
  step3Layout->addWidget(cbDontRepeat, 4, 0, 1, 3);
  step3Layout->addWidget(TeLabel3, 5, 0, 1, 3);
  step3Layout->setColumnStretch(2, 1);
  layout->addWidget(step3);

  auto* buttons = new QHBoxLayout;
  btOK = new QPushButton(tr("&Create card"));
  btOK->setObjectName(QStringLiteral("btOK"));
  btOK->setDefault(true);
  btCancel = new QPushButton(tr("Cancel"));
  btCancel->setObjectName(QStringLiteral("btCancel"));
  buttons->addStretch(1);
  buttons->addWidget(btOK);
  buttons->addWidget(btCancel);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetMinimumSize);

  connect(cbSimpleCard, &QRadioButton::clicked, this, [this] { cbSimpleCardClick(); });
  // This uses toggled rather than clicked, so it also runs when clicking Simple Card unchecks
  // Tournament, which keeps the tournament box in step with the radio.
  connect(cbTournament, &QRadioButton::toggled, this, [this] { cbTournamentClick(); });
  connect(cbOrganizations, &QComboBox::currentIndexChanged, this,
          [this] { cbOrganizationsChange(); });
  connect(cbTournamentWeight, &QComboBox::currentIndexChanged, this,
          [this] { cbTournamentWeightChange(); });
  connect(btRandomWeight, &QPushButton::clicked, this, [this] { btRandomWeightClick(); });
  connect(btOK, &QPushButton::clicked, this, [this] { btOKClick(); });
  connect(btCancel, &QPushButton::clicked, this, [this] { btCancelClick(); });
}

void TfMatchMakerWizard::FormCreate(const QStringList& hypes) {
  cbQuality->clear();
  cbQuality->addItems(hypes);
  // The Quality request is the combo's index, so "Any hype" has the index hypes.size(), just after
  // the passed hypes.
  cbQuality->addItem(tr("Any hype"));
  cbQuality->setCurrentIndex(3);
  // Filling the list selects nothing; picking the window's organization then runs the handler as
  // a user's choice does.
  const QSignalBlocker blocker(cbOrganizations);
  cbOrganizations->clear();
  for (const TOrganizationEntry& entry : entries_)
    cbOrganizations->addItem(entry.Text);
  // Leaving no entry selected means a later PickOrganization always changes the index, even to
  // entry 0, and so its handler always runs.
  cbOrganizations->setCurrentIndex(-1);
}

void TfMatchMakerWizard::PickOrganization(const std::string& name) {
  // When the name is not in the list, findText gives -1 and nothing is selected; the handler's
  // early return covers that case.
  cbOrganizations->setCurrentIndex(cbOrganizations->findText(ToQString(name), Qt::MatchExactly));
}

void TfMatchMakerWizard::cbOrganizationsChange() {
  // An index of -1 comes from clearing or from a name that was not found, and then there is no
  // entry to report.
  if (cbOrganizations->currentIndex() < 0) return;
  // The list is the window's, entry for entry (the first, every organization, included).
  const int entry = cbOrganizations->currentIndex();
  // The index is emitted with the organization so the window can select the same row. The
  // all-organizations entry sends a fresh empty organization instead of looking up its text by
  // name.
  emit OrganizationChosen(
      entry, entries_[static_cast<size_t>(entry)].AllOrganizations
                 ? std::make_shared<TOrganization>()
                 : organizations_.FindOrganization(FromQString(cbOrganizations->currentText())));
}

void TfMatchMakerWizard::cbSimpleCardClick() {
  cbTournamentType->setChecked(false);
}

void TfMatchMakerWizard::cbTournamentClick() {
  cbTournamentType->setChecked(cbTournament->isChecked());
}

void TfMatchMakerWizard::cbTournamentWeightChange() {
  // Only for a tournament: a specific weight (index above 0) forces every fight into the same
  // weight class, and Open weight clears that.
  if (cbTournamentType->isChecked()) cbSameWC->setChecked(cbTournamentWeight->currentIndex() > 0);
}

void TfMatchMakerWizard::btRandomWeightClick() {
  cbTournamentWeight->setCurrentIndex(Random(9));
}

int TfMatchMakerWizard::TournamentWeightClass() const {
  return zvk::TournamentWeightClass(cbTournamentWeight->currentIndex());
}

bool TfMatchMakerWizard::TooFewFighters(int weightClass, int bouts) const {
  const POrganization& organization = cards_.Card->Organization;
  // A card without an organization counts as having too few fighters.
  return !organization || zvk::TooFewFighters(*organization, weightClass, bouts);
}

TWizardRequest TfMatchMakerWizard::Request() const {
  TWizardRequest request;
  request.Participants = seNumberFighters->value();
  request.Quality = cbQuality->currentIndex();
  request.SameWeightClass = cbSameWC->isChecked();
  request.DontRepeat = cbDontRepeat->isChecked();
  request.WeightClass = TournamentWeightClass();
  return request;
}

TBoutMakers TfMatchMakerWizard::Makers() const {
  const TCardBuilder& cards = cards_;
  // The makers capture the builder by reference, so they are only valid while it lives; btOKClick
  // uses them at once.
  return {[&cards](bool sameClass) { return cards.MakeRandomBout(sameClass); },
          [&cards](int weightClass) { return cards.MakeBoutInClass(weightClass); }};
}

void TfMatchMakerWizard::btOKClick() {
  const TWizardRequest request = Request();
  // The spin box range starts at 2, so this check only guards values that arrive some other way.
  if (request.Participants < 1) return;
  TFightCard& card = *cards_.Card;
  const TOrganization noOrganization;
  // With no organization on the card, an empty one is passed instead so the makers always have an
  // object to read.
  const TOrganization& organization = card.Organization ? *card.Organization : noOrganization;
  if (cbSimpleCard->isChecked()) {
    const TWizardCard made = MakeSimpleCard(request, organization, Makers());
    // The card's tournament flag and organization are set whatever the outcome; closes only
    // decides whether the dialog is accepted.
    const bool closes = ReportOutcome(made);
    card.Tournament = false;
    // The organization is looked up by the combo's current text.
    card.Organization =
        organizations_.FindOrganization(FromQString(cbOrganizations->currentText()));
    if (closes) accept();
    return;
  }
  // The size is checked here, with its message, before any bout is made, so the later
  // WrongTournamentSize outcome needs no message of its own.
  if (!ValidWizardTournamentSize(request.Participants)) {
    TmessageWindow::Show(this, tr("Create tournamen"),
                         tr("Tournaments must have 4, 8, 16, 32 or 64 fighters"),
                         TmessageWindow::mkWarning, true, true);
    return;
  }
  const TWizardCard made = MakeTournament(request, organization, Makers());
  const bool closes = ReportOutcome(made);
  if (!closes) return;
  // The tournament flag is set only when bouts were taken; the card keeps its current
  // organization.
  card.Tournament = true;
  accept();
}

bool TfMatchMakerWizard::ReportOutcome(const TWizardCard& made) {
  // Returns whether the dialog should close, which is true only for the outcomes that took bouts.
  switch (made.Outcome) {
    case TWizardOutcome::TooFewFighters:
      // Nothing was made: the card keeps its bouts and the wizard stays open.
      TmessageWindow::Show(this, tr("Not enough fighters"),
                           tr("Card cannot be created. The organization has not enough fighters"),
                           TmessageWindow::mkWarning, false, true);
      return false;
    case TWizardOutcome::WrongTournamentSize:
      return false;
    case TWizardOutcome::SomeBoutsMissing:
      TakeBouts(made);
      TmessageWindow::Show(this, tr("Troubles creating the card!"),
                           tr("The wizard had some problems creating the card with "
                              "these parameters. Only a few of the fights has been "
                              "created"),
                           TmessageWindow::mkWarning, false, true);
      return true;
    case TWizardOutcome::Created:
      TakeBouts(made);
      return true;
  }
  // This is reached only by a value outside the listed outcomes.
  return true;
}

void TfMatchMakerWizard::TakeBouts(const TWizardCard& made) {
  // A new shared copy of the made bouts replaces the builder's list, and the card is pointed at
  // the same list, so both see one list. The bouts that were there before are dropped, as the
  // dialog's note warns.
  cards_.Bouts = std::make_shared<TBoutList>(made.Bouts);
  cards_.Card->Bouts = cards_.Bouts;
  emit CardChanged();
}

void TfMatchMakerWizard::btCancelClick() {
  // Closes without touching the card or its bouts.
  reject();
}

}  // namespace zvk::simulator
