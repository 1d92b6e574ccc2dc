// Kelmark's main window: one organization at a time on three pages ("Organization" with the
// referees, "Fighting System", "Fighters" with the rosters and champions), and a bottom bar to
// save, load, start a new organization and write the log. Every control writes its field of the
// organization at once; the rules behind the pages live in model/ (OrganizationEditing,
// RosterTicks, RefereeRows).
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppMessages.h"
#include "ApplicationUtils.h"
#include "FighterListUtils.h"
#include "Organization.h"
#include "Referee.h"
#include "TraceLog.h"

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QImage;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSortFilterProxyModel;
class QSpinBox;
class QTabWidget;
class QTableView;
class QToolButton;

namespace zvk {
class TBandHeader;
}

namespace zvk::kelmark {

class TfChampions;
class TRosterModel;
class TRefereeModel;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // Start-up: folders from appPath (the program's folder, one level below the data root), the
  // trace log, an organization of the default values shown in the controls, the fighter pools,
  // the message catalogue and the skin. Errors along the way are shown and the window still
  // opens.
  explicit TForm1(const std::string& appPath, QWidget* parent = nullptr);
  ~TForm1() override;

  // Asks for a file (the file dialogs); tests answer without a dialog.
  using TFileChooser = std::function<QString(QWidget* parent, const QString& caption,
                                             const QString& folder, const QString& filter)>;
  TFileChooser ChooseFile;

  // ---- Start-up and services ----
  std::unique_ptr<TApplicationUtils> AppUtils;
  TTraceLog LogLines;  // the editor's log: every line kept, none shown
  POrganization Organization;
  std::unique_ptr<TFighterListUtils> FighterLists;
  std::vector<TReferee> Referees;  // as "Load referees" read them
  // The stems of the referee files "Load referees" could not read: their names stay on the
  // organization's list when "Save referees" writes it.
  TStrings SkippedReferees;
  TAppMessages Messages;
  TfChampions* fChampions = nullptr;
  // The organization file the organization was loaded from or last saved to; empty for a new
  // one. A save to any other existing file set asks before replacing it.
  std::string LoadedFile;
  // Set by every edit of the pages, the grids and the champions; cleared when an organization is
  // loaded, made new or saved. Closing, "New Organization" and "Load Organization" ask before
  // throwing the edits away.
  bool Modified = false;

  void AddLogEntry(const std::string& tag, const std::string& detail = {});
  // Message line index with its parameters, shown in the message window (and traced).
  std::string MessageText(int index, const std::string& p1 = {}, const std::string& p2 = {}) const;
  int ShowMessage(const QString& caption, const std::string& text, int kind);
  std::string LogFilePath() const;

  void loadOrganizationFromParam(const std::string& path);
  void UpdateWarningIcons();
  void btCreateLogClick();
  void ApplicationEvents1Exception(const QString& message);

  // ---- Organization and Fighting System pages ----
  void ShowOrganization();
  void ShowLogo();
  void btNewOrgClick();
  void btnLoadOrgClick();
  void btnSaveOrgClick();
  // True when nothing unsaved is in the window, or the user agreed to discard it ("Discard" /
  // "Cancel", Cancel on Enter).
  bool MayDiscardChanges();
  void TeButton5Click();
  void TeTabSheet1Show();
  // Steps of the load and logo commands once a file is chosen.
  void LoadOrganizationFrom(const std::string& path);
  void CopyLogoFrom(const std::string& source);

  // ---- Referees (on the Organization page) ----
  void btCreateRefClick();
  void btLoadRefClick();
  void btSaveRefsClick();
  void loadReferees();
  void FillRefereeGrid();
  bool IsOrganizationReferee(const std::string& name) const;

  // ---- Fighters page ----
  void btLoadFightersClick();
  void LoadFighters();
  void loadFighterList(const TFighterList& list);
  void btnSelectAllClick();
  void brnDeselectAllClick();
  void btSaveListClick();
  void btSetChampionsClick();
  void btKickboxingChampionsClick();

  // ---- Controls ----
  QTabWidget* PageControl = nullptr;
  QWidget* TeTabSheet1 = nullptr;  // "Organization"
  QWidget* TeTabSheet2 = nullptr;  // "Fighting System"
  QWidget* TeTabSheet3 = nullptr;  // "Fighters"

  QLineEdit* edName = nullptr;
  QLineEdit* edAcronym = nullptr;
  QLineEdit* edHeadquarters = nullptr;
  QLineEdit* edChairman = nullptr;
  QLineEdit* edPresident = nullptr;
  QComboBox* cbBudget = nullptr;
  // North America, South America, Europe, Asia, Japan, Australia: regions 1..6.
  QDoubleSpinBox* seHypeNAmerica = nullptr;
  QDoubleSpinBox* seHypeSAmerica = nullptr;
  QDoubleSpinBox* seHypeEurope = nullptr;
  QDoubleSpinBox* seHypeAsia = nullptr;
  QDoubleSpinBox* seHypeJapan = nullptr;
  QDoubleSpinBox* seHypeAustralia = nullptr;
  QCheckBox* cbMMA = nullptr;
  QCheckBox* cbKickboxing = nullptr;
  QCheckBox* cbADCC = nullptr;
  QLabel* imLogo = nullptr;
  QPushButton* TeButton5 = nullptr;  // "Load Logo"
  QWidget* imNoFighters = nullptr;
  QWidget* imNoRef = nullptr;

  QTableView* cxRefGrid = nullptr;
  TRefereeModel* cxRefTable = nullptr;
  QGroupBox* cxRefDetails = nullptr;
  std::array<QSpinBox*, 6> RefDetailSpins{};  // in the card's row order
  QPushButton* btCreateRef = nullptr;
  QPushButton* btLoadRef = nullptr;
  QPushButton* btSaveRefs = nullptr;

  QCheckBox* cbElbows = nullptr;
  QCheckBox* cbKnees = nullptr;
  QCheckBox* cbSoccerKicks = nullptr;
  QCheckBox* cbGiAllowed = nullptr;
  QCheckBox* cbStomps = nullptr;
  QCheckBox* cbDoctors = nullptr;
  QCheckBox* cbYellowCards = nullptr;
  QCheckBox* TeCheckBox1 = nullptr;  // "Ref stands up fighters": no field of its own
  QSpinBox* seMinsFirstRound = nullptr;
  QSpinBox* seMinsRounds = nullptr;
  QSpinBox* seExtraRounds = nullptr;
  QCheckBox* cbNoTimeLimits = nullptr;
  QSpinBox* edNumbRounds = nullptr;
  QSpinBox* spKBMinsRound1 = nullptr;
  QSpinBox* spKBMinsNextRounds = nullptr;
  QSpinBox* spKBTitleBoutRounds = nullptr;
  QCheckBox* cbKBNoTimeLimits = nullptr;
  QSpinBox* spKBRounds = nullptr;
  QCheckBox* cbKBElbowsAllowed = nullptr;
  QCheckBox* cbKBKneesAllowed = nullptr;
  QCheckBox* cbKBTakedownsAllowed = nullptr;
  QCheckBox* TeCheckBox2 = nullptr;  // kickboxing "Use Yellow Cards": no field of its own
  QCheckBox* TeCheckBox3 = nullptr;  // kickboxing "Doctors check cuts/injuries": the same
  QSlider* tbStrikingImportance = nullptr;
  QSlider* tbJUdgesTechniqueImportance = nullptr;
  QSlider* tbJudgesAggImportance = nullptr;
  QSlider* tbGroundImportance = nullptr;
  QRadioButton* rbWholeFight = nullptr;
  QRadioButton* rbRoundByRound = nullptr;
  QRadioButton* rbRing = nullptr;
  QRadioButton* rbCage = nullptr;
  QToolButton* Image1 = nullptr;  // the ring's picture: a click checks "Ring"
  QToolButton* Image2 = nullptr;  // the cage's picture: a click checks "Cage"

  std::array<QCheckBox*, TFighterListUtils::ClassCount> ClassBoxes{};  // cbBW .. cbSHW
  QPushButton* btnSelectAll = nullptr;
  QPushButton* brnDeselectAll = nullptr;
  QPushButton* btLoadFighters = nullptr;
  QPushButton* btSaveList = nullptr;
  QPushButton* btSetChampions = nullptr;
  QPushButton* btKickboxingChampions = nullptr;
  QTableView* cxMainTable = nullptr;
  TBandHeader* cxMainTableBands = nullptr;  // "Fighter" over the fighter's columns, "Org related"
  TRosterModel* RosterModel = nullptr;
  QSortFilterProxyModel* RosterSort = nullptr;

  QPushButton* btnSaveOrg = nullptr;
  QPushButton* btnLoadOrg = nullptr;
  QPushButton* btCreateLog = nullptr;
  QPushButton* btNewOrg = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Showing the Organization page (a tab change or the window's first showing) refreshes the
  // warning pictures.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void ApplySkinPreferences();
  QWidget* BuildOrganizationPage();
  QWidget* BuildRefereeGroup();
  QWidget* BuildFightingSystemPage();
  QWidget* BuildFightersPage();
  void ConnectOrganizationControls();
  // Writes every numeric and boolean control's shown value into its field, so a value that a
  // control showed clamped is the value held and saved.
  void StoreShownValues();
  // After the organization changes: the grids show its ticks, not the previous organization's.
  void OrganizationChanged();
  // Every edit signal of the pages and grids sets Modified.
  void WatchEdits();
  // "Replace organization": Enter and Cancel keep the organization saved under the acronym.
  bool AskReplaceOrganization(const std::vector<std::string>& files);
  // What of the grids' ticks "Save referees" and "Save List" have not applied to the organization
  // yet, a line each; empty when nothing.
  std::string UnappliedTicksText() const;
  void ShowRefereeDetails();
  // The hype spins of regions 1..6, in region order.
  std::array<QDoubleSpinBox*, 6> HypeSpins() const;
  void ShowLogoImage(const QImage& image);
  QString OpenFile(const QString& caption, const std::string& folder, const QString& filter);
};

}  // namespace zvk::kelmark
