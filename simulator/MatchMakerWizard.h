// The match-maker wizard: fills the card being built with a simple card of random main-card bouts
// or the first round of a tournament, drawn from the fighter pools of the organization chosen.
// The pairing rules are model/MatchMaking.h's; the wizard asks, draws through the card builder's
// bout makers and shows the outcome. It is given the card builder, the loaded organizations and
// the window's organization list; what the window must do (switch to the organization chosen,
// show the new card) it asks through its signals.
#pragma once

#include <QDialog>
#include <QStringList>
#include <string>
#include <vector>

#include "MatchMaking.h"
#include "Organization.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace zvk {
class TCardBuilder;
class TOrganizationList;
}  // namespace zvk

namespace zvk::simulator {

// An entry of the organization list as the window's list holds it: its caption, and whether it
// stands for every organization's fighters (a flag, as an organization may bear any name).
struct TOrganizationEntry {
  QString Text;
  bool AllOrganizations = false;
};

class TfMatchMakerWizard : public QDialog {
  Q_OBJECT

 public:
  // hypes: the captions of the three least hypes (Misc's reaction classes 0 to 2); entries: the
  // window's organization list, entry for entry. The list opens with nothing picked: the window
  // picks its organization once it has connected the signals (PickOrganization).
  TfMatchMakerWizard(const QStringList& hypes, const std::vector<TOrganizationEntry>& entries,
                     TCardBuilder& cards, const TOrganizationList& organizations, QWidget* parent);

  void FormCreate(const QStringList& hypes);
  // Picks the entry of that name, running cbOrganizationsChange as a user's choice does; an
  // organization not in the list leaves nothing picked.
  void PickOrganization(const std::string& name);
  void cbOrganizationsChange();
  void cbSimpleCardClick();
  void cbTournamentClick();
  void cbTournamentWeightChange();
  void btRandomWeightClick();
  void btOKClick();
  void btCancelClick();
  bool TooFewFighters(int weightClass, int bouts) const;
  int TournamentWeightClass() const;
  // What the controls ask for.
  TWizardRequest Request() const;

  QRadioButton* cbSimpleCard = nullptr;
  QRadioButton* cbTournament = nullptr;
  QComboBox* cbOrganizations = nullptr;
  QSpinBox* seNumberFighters = nullptr;
  QComboBox* cbQuality = nullptr;
  QCheckBox* cbSameWC = nullptr;
  QCheckBox* cbTournamentType = nullptr;
  QComboBox* cbTournamentWeight = nullptr;
  QPushButton* btRandomWeight = nullptr;
  QCheckBox* cbDontRepeat = nullptr;
  QLabel* TeLabel3 = nullptr;
  QPushButton* btOK = nullptr;
  QPushButton* btCancel = nullptr;

 signals:
  // An entry of the organization list was picked (its index in the window's list) with the
  // organization it stands for (a new empty one for every organization's fighters): the window
  // makes it its organization and the card's, and picks the same entry in its own list.
  void OrganizationChosen(int entry, const zvk::POrganization& organization);
  // The card's bouts were replaced: the card grid shows them again.
  void CardChanged();

 private:
  void BuildForm();
  // Makes the card's bouts the ones drawn and refills the card grid.
  void TakeBouts(const TWizardCard& made);
  // Shows the message of a card that was refused or made short; true when the wizard closes.
  bool ReportOutcome(const TWizardCard& made);
  TBoutMakers Makers() const;

  TCardBuilder& cards_;
  const TOrganizationList& organizations_;
  std::vector<TOrganizationEntry> entries_;
};

}  // namespace zvk::simulator
