// The main window's "Organization Explorer" page: the logo strip, the organization's information,
// reputation, events and champions. It owns its controls under their fixed object names, by which
// the tests find them, and shows what the organization explorer (TOrganizationExplorer) hands it;
// the window connects the buttons that change the window's organization and the events list's
// commands.
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "FightCard.h"
#include "OrganizationExplorer.h"
#include "RowTableModel.h"
#include "ScaledPicture.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;

namespace zvk::simulator {

// The events list (cxEvents): the stored cards of one organization, one row each; numbers sort as
// numbers.
class TStoredEventsModel : public TRowTableModel<PFightCard> {
 public:
  enum TColumn { ecName, ecVenue, ecEntrance, ecPPV, ecHype, ecNotes, ecCount };

  explicit TStoredEventsModel(QObject* parent = nullptr);
  void SetEvents(std::vector<PFightCard> events) { SetRows(std::move(events)); }
  // The card of a row of this model (not of a sorted view), or null.
  PFightCard EventAt(int row) const;
};

// One organization's logo on the strip: grows while the pointer is on it, and a click picks the
// organization by its name.
class TOrganizationLogo : public TScaledPicture {
  Q_OBJECT

 public:
  static constexpr int kWidth = 60, kHeight = 55, kGrowth = 10;
  TOrganizationLogo(const std::string& organizationName, QWidget* parent = nullptr);
  const std::string& OrganizationName() const { return name_; }

 protected:
  void enterEvent(QEnterEvent* event) override;  // grows by kGrowth
  void leaveEvent(QEvent* event) override;       // back to kWidth x kHeight

 private:
  std::string name_;
};

class TOrganizationExplorerPage : public QWidget, public IOrganizationPage {
  Q_OBJECT

 public:
  // imagesDir: where the champions' belt icon is.
  explicit TOrganizationExplorerPage(const std::string& imagesDir, QWidget* parent = nullptr);

  // What the explorer hands the page.
  void ShowLogoStrip(const TLogoStripShown& strip,
                     std::function<void(const std::string&)> pick) override;
  void ShowOrganization(const TOrganizationShown& shown) override;
  void ShowEvents(std::vector<PFightCard> events) override;
  void ShowChampions(const TChampionsShown& shown) override;
  void ShowRecords(const TRecordsShown& shown) override;

  // The stored event of the events list's current row as shown (sorted), or null.
  PFightCard FocusedStoredEvent() const;

  QWidget* panelOrgElements = nullptr;  // the logo strip
  QTabWidget* pcOrganization = nullptr;
  QLabel* lbOrganization = nullptr;
  QLabel* lbFightersUnderContract = nullptr;
  QLabel* lbOrgHype = nullptr;
  QLabel* lbBestRep = nullptr;
  QLabel* lbWorstRep = nullptr;
  QLabel* lbFavouriteFighters = nullptr;
  QLabel* lbChairman = nullptr;
  QLabel* lbPresident = nullptr;
  QLabel* lbHeadQuarters = nullptr;
  QLabel* lbBudget = nullptr;
  TScaledPicture* imOrg = nullptr;
  QPushButton* btPrevious = nullptr;
  QPushButton* btNext = nullptr;
  QPushButton* btOpenOrgInEditor = nullptr;  // "Open in Editor"
  QPushButton* btShowOrgRecords = nullptr;   // "Records"
  QPushButton* TeEffectButton2 = nullptr;    // "Refresh"
  // Regions 1..6: lbNorthAmericaRep .. lbAustraliaRep (entry 0 unused).
  std::array<QLabel*, 7> lbRegionReps{};
  QTableView* cxEvents = nullptr;
  TStoredEventsModel* cxEventsModel = nullptr;
  QMenu* PopupMenu3 = nullptr;     // the events list's popup
  QAction* ViewFights1 = nullptr;  // "View Fights"
  // Per weight class 0..7 (BW .. SHW): lbBWChamp .., and lbBWCont1..3 ...
  std::array<QLabel*, 8> lbChamps{};
  std::array<std::array<QLabel*, 3>, 8> lbContenders{};
  QLabel* lbFastKO = nullptr;
  QLabel* lbFastSub = nullptr;
  QLabel* lbMoreDmageFight = nullptr;
  QLabel* lbMoreDamageHit = nullptr;
  QLabel* lbBestFight = nullptr;
  QLabel* lbWorstFight = nullptr;
};

}  // namespace zvk::simulator
