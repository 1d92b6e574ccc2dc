// The match-maker wizard: fills the card being built with a simple card of random main-card bouts
// or the first round of a tournament, drawn from the fighter pools of the organization chosen.
// The pairing rules are model/MatchMaking.h's; the wizard asks, draws through the card builder's
// bout makers and shows the outcome.
#pragma once

#include <QDialog>

#include "MatchMaking.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace zvk::simulator {

class TForm1;

class TfMatchMakerWizard : public QDialog {
  Q_OBJECT

 public:
  explicit TfMatchMakerWizard(TForm1& form);

  void FormCreate();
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

 private:
  void BuildForm();
  // Makes the card's bouts the ones drawn and refills the card grid.
  void TakeBouts(const TWizardCard& made);
  // Shows the message of a card that was refused or made short; true when the wizard closes.
  bool ReportOutcome(const TWizardCard& made);
  TBoutMakers Makers() const;

  TForm1& form_;
};

}  // namespace zvk::simulator
