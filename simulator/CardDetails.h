// The event card details: the dialog in which an event is set up before it is played (name,
// organization, venue, broadcast and recovery options, tournament, notes) and read afterwards
// (excitement expected and achieved, attendance, buys, fights of the night, the tournament winner
// and making him champion, reputation changes, the bouts). It keeps no card of its own: the
// options write through to the card being built, and "Save Card" and the champion work on the
// card being played. The figures come from model/CardFigures.h; the dialog only places them.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "FightCard.h"
#include "SplitStrings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;

namespace zvk::simulator {

class TForm1;
class TScaledPicture;
class TCardBoutsModel;

class TfCardDetails : public QDialog {
  Q_OBJECT

 public:
  explicit TfCardDetails(TForm1& form);

  // The lines of venues.txt, read at creation and by every venue change.
  TStrings VenueLines;

  void FormCreate();
  void cbOrganizationsChange();
  void cbVenuesChange();
  void btRandomVenueClick();
  void cbIsOnPPVClick();
  void cbBroadcastedFreeClick();
  void cbDontFullyRecoverClick();
  void cbDontAffectHypeClick();
  void cbTournamentClick();
  void edCardNotesChange();
  void lbNameDblClick();
  void btConfirmNameClick();
  void btRandomNameClick();
  void TeButton1Click();  // "Save Card"
  void btFinishCardClick();
  void btMakeChampionClick();
  void TeButton3Click();  // "Close"
  std::string RandomEventName() const;
  void ShowLogo();
  void ShowCardInfo();
  void FillMatchMakerGrid();
  // The pictures and labels of the "Card Info" and "Reputation Result" tabs.
  void ShowFigures();

  // ---- Controls ----
  QWidget* pName = nullptr;
  QLabel* lbName = nullptr;
  QLabel* TeLabel16 = nullptr;
  TScaledPicture* imOrg = nullptr;
  QWidget* pEditName = nullptr;
  QLineEdit* edName = nullptr;
  QPushButton* btConfirmName = nullptr;
  QPushButton* btRandomName = nullptr;
  QLabel* lbCardInfo = nullptr;
  QTabWidget* pcDetails = nullptr;

  QWidget* gbOptions = nullptr;
  QComboBox* cbOrganizations = nullptr;
  QComboBox* cbVenues = nullptr;
  QPushButton* btRandomVenue = nullptr;
  QLabel* lbCapacity = nullptr;
  QLabel* lbCapacityValue = nullptr;
  QCheckBox* cbIsOnPPV = nullptr;
  QCheckBox* cbBroadcastedFree = nullptr;
  QCheckBox* cbDontFullyRecover = nullptr;
  QCheckBox* cbDontAffectHype = nullptr;
  QCheckBox* cbTournament = nullptr;

  TScaledPicture* imMainEventExcitement = nullptr;
  TScaledPicture* imMainCardExcitement = nullptr;
  TScaledPicture* imPrelimExcitement = nullptr;
  TScaledPicture* imOverallExcitement = nullptr;
  TScaledPicture* imMainEventAfter = nullptr;
  TScaledPicture* imMainCardAfter = nullptr;
  TScaledPicture* imPrelimCardAfter = nullptr;
  TScaledPicture* imFinalQuality = nullptr;
  QLabel* lbAttendance = nullptr;
  QLabel* lbPPVBuy = nullptr;
  QLabel* lbBestFight = nullptr;
  QLabel* lbKOTN = nullptr;
  QLabel* lbSOTN = nullptr;
  QLabel* lbWorstFight = nullptr;
  QLabel* lbTournamentWinner = nullptr;
  QPushButton* btMakeChampion = nullptr;
  QLineEdit* edCardNotes = nullptr;

  // North America .. Australia: the change and its picture.
  std::array<QLabel*, 6> lbReputation{};  // lbNAmerica, lbSAmerica, lbEurope, lbAsia, lbJapan,
                                          // lbAustralia
  std::array<TScaledPicture*, 6> imReputation{};  // imNARep .. ImAustraliaRep

  QTableView* cxMatchMakerTable = nullptr;
  TCardBoutsModel* MatchMakerModel = nullptr;

  QPushButton* btFinishCard = nullptr;
  QPushButton* TeButton3 = nullptr;  // "Close"
  QPushButton* TeButton1 = nullptr;  // "Save Card"

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildNamePanel();
  QWidget* BuildOptionsTab();
  QWidget* BuildInfoTab();
  QWidget* BuildReputationTab();
  QWidget* BuildFightCardTab();
  TFightCard& Card() const;        // the card being built
  TFightCard& PlayedCard() const;  // the card being played
  void SetStars(TScaledPicture* picture, const std::string& file);

  TForm1& form_;
};

}  // namespace zvk::simulator
