// The event card details: the dialog in which an event is set up before it is played (name,
// organization, venue, broadcast and recovery options, tournament, notes) and read afterwards
// (excitement expected and achieved, attendance, buys, fights of the night, the tournament winner
// and making him champion, reputation changes, the bouts). It keeps no card of its own: the
// options write through to the card being built, and "Save Card" and the champion work on the
// card being played. The figures come from model/CardFigures.h; the dialog only places them.
// What it asks of the main window (playing the card, showing the stored events again) it asks
// through its signals.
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

namespace zvk {
class TApplicationUtils;
}  // namespace zvk

namespace zvk::simulator {

class TFighterExplorer;
class TOrganizationExplorer;
class TScaledPicture;
class TCardBoutsModel;

class TfCardDetails : public QDialog {
  Q_OBJECT

 public:
  // The card being built and its bouts are the explorer's, read afresh at each use: the card's
  // end makes the played card the one being built. playedCard is the engine's own pointer to the
  // card being played, held by reference because playing a card replaces it.
  TfCardDetails(const TApplicationUtils& utils, TFighterExplorer& fighters,
                const PFightCard& playedCard, TOrganizationExplorer& organizations,
                QWidget* parent = nullptr);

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

 signals:
  // "Finish Card": the card being built is to be played. Connected directly: the dialog reads
  // whether the card was finished as soon as the signal returns.
  void PlayCardRequested();
  // "Save Card" wrote an event to the events folder: the events list is to be read again.
  void StoredEventsChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The banner's least height: every line of its text wrapped at its width.
  void FitCardInfo();
  QWidget* BuildNamePanel();
  QWidget* BuildOptionsTab();
  QWidget* BuildInfoTab();
  QWidget* BuildReputationTab();
  QWidget* BuildFightCardTab();
  TFightCard& Card() const;        // the card being built
  TFightCard& PlayedCard() const;  // the card being played
  void SetStars(TScaledPicture* picture, const std::string& file);

  const TApplicationUtils& utils_;
  TFighterExplorer& fighters_;
  const PFightCard& playedCard_;
  TOrganizationExplorer& organizations_;
};

}  // namespace zvk::simulator
