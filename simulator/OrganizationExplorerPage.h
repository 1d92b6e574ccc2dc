// The main window's "Organization Explorer" page: the logo strip, the organization's information,
// reputation, events and champions. It owns its controls under their fixed object names, by which
// the tests find them; the organization explorer (TOrganizationExplorer) fills them, the window
// connects the buttons that change the window's organization and the events list's commands.
#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "FightCard.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;

namespace zvk::simulator {

class TScaledPicture;
class TStoredEventsModel;

class TOrganizationExplorerPage : public QWidget {
  Q_OBJECT

 public:
  // imagesDir: where the champions' belt icon is.
  explicit TOrganizationExplorerPage(const std::string& imagesDir, QWidget* parent = nullptr);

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
