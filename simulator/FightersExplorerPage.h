// The main window's "Fighters Explorer" page: the weight-class and pool filters, the fighter grid
// with its bands, filter box, record breakdown and popup, and the card grid (the card being built)
// with its buttons and popup. It owns its controls under their fixed object names, by which the
// tests find them; the window fills the grids and connects the controls to its commands.
#pragma once

#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace zvk {
class TBandHeader;
struct TFighterGridFilter;
struct TFighterGridRow;
}  // namespace zvk

namespace zvk::simulator {

class TFighterGridModel;
class TFighterGridProxy;
class TMatchMakerModel;

class TFightersExplorerPage : public QWidget {
  Q_OBJECT

 public:
  explicit TFightersExplorerPage(QWidget* parent = nullptr);

  // Whether the filter box is shown (a hidden box filters nothing).
  bool FilterBoxShown() const;
  // "Show Filter Box" / "Hide Filter Box" of the grid's popup.
  void Filter1Click();
  // The pools the grid lists: the checked classes, retired fighters when shown.
  TFighterGridFilter FighterGridFilter() const;
  // The grid's current row, or null.
  const TFighterGridRow* FocusedRow() const;
  // Before the grid's popup shows: the fighter items need a row, and the "Add to fight" items a
  // card that still takes bouts.
  void PopupMenu1Popup(bool cardOpen);
  // The statistics and record bands, and the card grid, shown exactly while checked.
  void cbStatsClick();
  void cbRecordClick();
  void cbMatchMakerClick();

  QCheckBox* cbBW = nullptr;
  QCheckBox* cbFW = nullptr;
  QCheckBox* cbLW = nullptr;
  QCheckBox* cbWW = nullptr;
  QCheckBox* cbMW = nullptr;
  QCheckBox* cbLHW = nullptr;
  QCheckBox* cbHW = nullptr;
  QCheckBox* cbSHW = nullptr;
  QCheckBox* cbSHowRetired = nullptr;
  QCheckBox* cbStats = nullptr;
  QCheckBox* cbRecord = nullptr;
  QCheckBox* cbMatchMaker = nullptr;
  QPushButton* btFELoadList = nullptr;
  QPushButton* TeButton2 = nullptr;   // "Refresh data"
  QTableView* cxMainTable = nullptr;  // model(): the sort/filter proxy
  TBandHeader* cxMainTableBands = nullptr;
  TFighterGridModel* FighterGridModel = nullptr;
  TFighterGridProxy* FighterGridProxy = nullptr;
  QTableView* cxGrid1TableView1 = nullptr;  // the current row's record breakdown
  QWidget* FilterBox = nullptr;
  QComboBox* cbFilterColumn = nullptr;
  QLineEdit* edFilter = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* Addtofight1 = nullptr;
  QAction* Addtofightandfindandopponent1 = nullptr;
  QAction* AddtofightandfindandopponentSW1 = nullptr;
  QAction* OpeninEditor1 = nullptr;
  QAction* Fighterinfo1 = nullptr;
  QAction* Removefromview1 = nullptr;
  QAction* Filter1 = nullptr;
  QAction* ExporttoHTML2 = nullptr;
  QAction* ExporttoExcel2 = nullptr;
  QComboBox* cbOrganizations = nullptr;  // entry 0: every organization (its item data true)

  // ---- The card grid ----
  QWidget* pnCardGrid = nullptr;  // the card grid's side of the page goes in here
  QTableView* cxMatchMakerTable = nullptr;
  TMatchMakerModel* MatchMakerModel = nullptr;
  QMenu* PopupMenu2 = nullptr;
  QAction* Moveup1 = nullptr;
  QAction* Movedown1 = nullptr;
  QMenu* Changereferee1 = nullptr;
  QMenu* Rules1 = nullptr;
  // "Title Bout"; its fixed object name, by which the tests find it, lacks the "T".
  QAction* itleBout1 = nullptr;
  QMenu* Rounds1 = nullptr;
  QAction* N11 = nullptr;
  QAction* N21 = nullptr;
  QAction* N31 = nullptr;
  QAction* N41 = nullptr;
  QAction* N51 = nullptr;
  QAction* N61 = nullptr;
  QAction* N71 = nullptr;
  QAction* N81 = nullptr;
  QAction* N91 = nullptr;
  QAction* N101 = nullptr;
  QAction* Notimelimits1 = nullptr;
  QAction* Catchweight1 = nullptr;
  QMenu* Eventcategory1 = nullptr;
  QAction* Mainevent1 = nullptr;
  QAction* CoMainevent1 = nullptr;
  QAction* Maincard1 = nullptr;
  QAction* Prelimevent1 = nullptr;
  // "Tournament"; its fixed object name, by which the tests find it, lacks the "T".
  QAction* ournament1 = nullptr;
  QAction* SeePBP1 = nullptr;
  QAction* ExporttoHTML1 = nullptr;
  QAction* ExporttoExcel1 = nullptr;
  QAction* ExportasText1 = nullptr;
  QAction* SavePBPstofiles1 = nullptr;
  QAction* Deletefight1 = nullptr;
  QPushButton* btClearCard = nullptr;
  QPushButton* btViewCard = nullptr;          // "Card details": connected by its dialog's owner
  QPushButton* btMatchMakerWizard = nullptr;  // connected by the wizard's owner
  QPushButton* btPlayCard = nullptr;          // "Play the card"

 private:
  // Fills host (the page's card side) with the card grid, its buttons and its popup.
  void BuildCardGridPanel(QWidget* host);
};

}  // namespace zvk::simulator
