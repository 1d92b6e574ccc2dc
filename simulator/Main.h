// The simulator's main window: it keeps every shared object of the program for its lifetime, owns
// the fight engine, implements the engine's view, clock and organization store, and holds the
// arena, the explorers' pages and the Configuration page. No fight rule lives here: the handlers
// forward to the engine and the model, and the panels only show what those hold.
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "Bout.h"
#include "EngineInterfaces.h"
#include "FightCard.h"
#include "Organization.h"
#include "ProgramLauncher.h"
#include "TraceLog.h"

class QCloseEvent;
class QGroupBox;
class QTableView;
class QTabWidget;

namespace zvk {
class TApplicationUtils;
class TFightEngine;
class TFighter;
class TFighterListUtils;
}  // namespace zvk

namespace zvk::simulator {

class TArenaPage;
class TConfigurationPage;
class TFighterExplorer;
class TFighterPanel;
class TFightersExplorerPage;
class TOrganizationExplorer;
class TOrganizationExplorerPage;
class TfCardDetails;
class TfViewFight;
class TfMatchMakerWizard;
class TfSingleFight;

class TForm1 : public QMainWindow,
               public IFightView,
               public IFightClock,
               public IOrganizationStore {
  Q_OBJECT

 public:
  static constexpr const char* kVersion = "2.0.7.2";

  // appPath is the program's folder (ZVK/ of a data root, ending in '/'). The window is built and
  // FormCreate runs: a file of the data root that fails to read reports through the error handler
  // and start-up goes on.
  explicit TForm1(const std::string& appPath, QWidget* parent = nullptr);
  ~TForm1() override;

  // ---- Shared objects, kept for the program's lifetime ----
  TTraceLog LogLines;
  std::shared_ptr<TApplicationUtils> AppUtils;
  std::unique_ptr<TFighterListUtils> FighterLists;
  std::unique_ptr<TFighterExplorer> FighterExplorer;
  std::unique_ptr<TOrganizationExplorer> OrganizationExplorer;
  std::unique_ptr<TFightEngine> Engine;  // the bout's state: fighters, bout, card, organization

  // The organization selected (the engine's), and setting it.
  const POrganization& Organization() const;
  void SetOrganization(POrganization organization);

  // ---- Start-up, closing and errors (Main.cpp; the window's memory in WindowSettings.cpp) ----
  // The error log's file name for a time: "logError dd-mm-yyyy hh-nn-ss.txt".
  static std::string ErrorLogName(const std::tm& time);
  void FormCreate();
  // Start-up stopped at a required data file it cannot do without (reported in the "Error" box):
  // the program ends without showing the window, and closing writes nothing.
  bool StartFailed() const { return startFailed_; }
  void FormClose();
  // What the window remembers between runs (WindowSettings.cpp): its geometry and maximised
  // state, the splitters and the explorers' choices, in WindowSettingsPath() beside
  // Preferences.txt.
  QString WindowSettingsPath() const;
  void SaveWindowSettings();
  void RestoreWindowSettings();
  // The program's error handler: stops the fight, logs the error with the state lines, saves the
  // error log and shows the "Error" box.
  void ApplicationEvents1Exception(const std::string& message, const std::string& className);
  // The handler for the exception being handled (inside a catch block).
  void HandleCurrentError(const QString& message);
  void btCreateLogClick();
  void btDeleteLogsClick();
  void btLoadPreferencesClick();
  void btSavePreferencesClick();
  // The preferences shown in their controls (their handlers run); at start-up the default
  // organization also becomes the current one, with its pools and the card's organization.
  void PreferencesToControls(bool startUp);
  void btReloadCommentsClick();
  // ---- Event card details (CardPlay.cpp) ----
  // "Card details" and the end of a played card: the card being built in a new modal dialog.
  void btViewCardClick();
  // The card details of the card being built and of the engine's played card, over the window
  // and connected to its commands ("Finish Card" plays the card, "Save Card" reloads the stored
  // events); the caller owns it and shows it.
  std::unique_ptr<TfCardDetails> NewCardDetails();

  // ---- Organizations, pools and the single fight (Main.cpp) ----
  void cbOrganizationsChange();
  void UpdateFighterLists();
  void btSingleFightClick();
  // The single fight dialog over the window, its profile and bout requests connected.
  std::unique_ptr<TfSingleFight> NewSingleFight();

  // ---- Fighters Explorer: the fighter grid (FighterGridCommands.cpp) ----
  // Refills the grid from the pools: the checked classes, retired fighters when shown.
  void FillFighterGrid();
  // The fighter of the grid's current row (by its name and class in the pools), or null.
  std::shared_ptr<TFighter> FocusedFighter() const;
  void Removefromview1Click();
  void btFELoadListClick();
  void btCheckFightersCompClick();
  void btReloadOrgsClick();
  // Fills cbOrganizations (the all-organizations entry, then the active organizations) and
  // cbDefaultOrg (every organization) from the loaded list; callers block the handlers.
  void FillOrganizationLists();
  // Whether the organization list shows its first entry, every organization's fighters.
  bool AllOrganizationsShown() const;
  void PopupMenu1Popup();

  // ---- Arena panels (ArenaPanels.cpp) ----
  void UpdateFightersInfo();
  void UpdateHPandStamina();
  void UpdateFightersInjuryImage();
  void UpdateStatisticsInForm();
  void UpdatePerformance();
  void UpdateMoral();
  void UpdateMoralColors();
  void UpdateGeneralStrategy(int slot);
  // Marks a strategy group whose total keeps the fight from beginning (title and hint).
  void MarkStrategyGroup(QGroupBox* box, bool incomplete);
  void UpdatePreparation();
  void UpdateInitiatives();
  // The round and the fight clock beside the bout's title.
  void UpdateClock();
  // "bout n of N" of the replays or the card under way, hidden when there are none.
  void UpdateSeriesProgress();
  void btStopSeriesClick();
  void btShowLateralPanelClick();

  // ---- Fighter profile, champions and records, fight results (Views.cpp) ----
  // The profile of a fighter file in a view owned by owner, shown modally; nothing opens when
  // no file is there (an empty fighter, a file removed since).
  void ShowFighterProfile(const std::string& fighterFile, QWidget* owner);
  void imFighter1Click();  // the arena's fighter pictures
  void imFighter2Click();
  // "Records" of the organization page: the champions and records of the selected organization.
  void btShowOrgRecordsClick();
  // "View Fight Results": the bouts played since start and their statistics.
  void btFightHistoryClick();
  // Starts the editors; tests put a fake in.
  std::unique_ptr<IProgramLauncher> Launcher = std::make_unique<TProgramLauncher>();
  // Opens a played bout's play-by-play in a viewer owned by owner, without blocking; the results
  // window's "View fight" calls it (left empty, "View fight" opens nothing).
  std::function<void(const std::shared_ptr<TBout>& bout, QWidget* owner)> OpenFightViewer;

  // ---- Strategy editing (ArenaStrategy.cpp) ----
  // A strategy spin (spin: the index in TFighterPanel::Spins) writes its fighter's strategy field.
  void StrategySpinChange(int slot, int spin);
  // A style combo (list: StyleLists() index) writes its fighter's style field.
  void StyleComboChange(int slot, int list);
  // The technique boxes (elbows, stomps, soccer kicks, knees ...) write their fighter's flags.
  void TechniqueClick(int slot);
  // A quick strategy of a group (0 standing, 1 clinch, 2 ground) and its row.
  void QuickStrategyClick(int group, int item);
  int QuickStrategySlot = 0;  // the fighter slot the quick-strategy menus apply to
  void Small1Click(int pointSize);

  // ---- The card grid (the card being built; CardGrid.cpp) ----
  // Refills the card grid from FighterExplorer's bouts, keeping the focused row where it can.
  void RefreshCardGrid();
  // The focused bout's index in FighterExplorer->Bouts, -1 for none; focusing one.
  int FocusedBoutIndex() const;
  void SetFocusedBout(int index);
  // The fighter grid's "Add to fight" items, for the fighter of its focused row (null: nothing).
  void Addtofight1Click(const std::shared_ptr<TFighter>& fighter);
  void Addtofightandfindandopponent1Click(const std::shared_ptr<TFighter>& fighter);
  void AddtofightandfindandopponentSW1Click(const std::shared_ptr<TFighter>& fighter);
  void PopupMenu2Popup();
  void Moveup1Click();
  void Movedown1Click();
  void Deletefight1Click();
  void itleBout1Click();   // "Title Bout" (the item itleBout1)
  void N11Click(int tag);  // a rounds item: 1..10, 0 for "No time limits"
  void Catchweight1Click();
  void Mainevent1Click();
  void CoMainevent1Click();
  void Maincard1Click();
  void Prelimevent1Click();
  void ournament1Click();  // "Tournament" (the item ournament1)
  // A "Change referee" item: the referee's own name (a menu caption would turn '&' into a
  // mnemonic).
  void RefereePopupClick(const std::string& refereeName);
  void btClearCardClick();

  // ---- Configuration page (ConfigurationCommands.cpp) ----
  // After the look changed: the strategy marks take the red that reads on it.
  void MarkStrategyGroupsForTheLook();
  void cbDefaultOrgChange();
  void cbDefaultSkinChange();
  void cbDisableSkinsClick();
  void tbSimSpeedChange();
  void cbQUickSimClick();

  // ---- Card play and repeats (CardPlay.cpp) ----
  // "Play the card": the card being built, with its bouts, is played bout after bout.
  void btPlayCardClick();
  void btNextFightCardClick();
  void btRepeatFightClick();
  // The next 100 fights are replays of the current one.
  void TeEffectButton1Click();
  // The card's end: the played card's details (the card details dialog).
  void ShowPlayedCardDetails();
  // Shows the fighters of a bout the engine prepared since the last call (card play and replays
  // prepare the next bout inside a tick, where the engine cannot reach the panels).
  void ShowPreparedBout();
  // The engine's organization store: the loaded organization of that name, or null, so that card
  // play takes the new objects after it reloaded them.
  POrganization FindOrganization(const std::string& name) override;

  // ---- The sibling programs, the about box and the match-maker wizard (Applications.cpp) ----
  void btFighterEditorClick();
  void btKelmarkClick();
  void btQuillarClick();
  // The fighter editor with the fighter's file (nothing for a fighter without one).
  void OpenFighterInEditor(const std::shared_ptr<TFighter>& fighter);
  void btOpenOrgInEditorClick();
  void btAboutClick();
  void btMatchMakerWizardClick();
  // The match-maker wizard over the window, its organization list connected to the window's and
  // the window's organization picked in it.
  std::unique_ptr<TfMatchMakerWizard> NewMatchMakerWizard();
  // The editors' places in the runnable root.
  QString FighterEditorPath() const;
  QString OrganizationEditorPath() const;
  // Starts a program of the runnable root detached; false, and nothing said, when it is missing.
  // Starts program (called name in a message) with args; a program missing from its place, or
  // one that would not start, is said so with the path looked for, and false is returned.
  bool StartProgram(const QString& program, const QStringList& args, const QString& name);

 private:
  // Connects the arena's card play, repeat and about buttons (CardPlay.cpp).
  void ConnectCardPlayButtons();
  // Connects the controls whose commands open the editors, the wizard or a profile.
  void ConnectCardFlowControls();
  std::shared_ptr<TBout> shownBout_;

 public:
  // ---- The engine's view (Main.cpp; CardFinished in CardPlay.cpp) ----
  void PBPLineAppended(const std::string& line) override;
  void PBPCleared() override;
  void PanelsChanged(unsigned panels) override;
  void SetControlEnabled(TEngineControl control, bool enabled) override;
  void FocusPlayByPlay() override;
  int ShowMessage(const std::string& caption, const std::string& text, int kind,
                  bool yesNo) override;
  void BoutFinished() override;
  void CardFinished() override;
  void ShowArenaPage() override;
  void TrimWorkingSet() override;

  // ---- The engine's clock, Timer1 (Main.cpp) ----
  void Start() override;
  void Stop() override;
  bool Enabled() const override;
  void SetInterval(int milliseconds) override;
  int Interval() const override;
  // One tick: the engine's exchange, then the text it wrote shown at once.
  void Timer1Timer();
  // Shows the play-by-play and trace lines written since the last call (they are gathered so a
  // tick appends its text in one go).
  void FlushText();

  // ---- The organization list, its page and the engine's organization store
  // (OrganizationCommands.cpp) ----
  void SaveOrganizations() override;
  void ReloadOrganizations() override;
  void ReloadStoredEvents() override;
  // After a reload of the organizations: the window's, the cards' and the bouts' organizations
  // become the reloaded ones of their names, and the page shows them.
  void FindOrganizationsAgain();
  void OrgExplorerShow();  // the page is shown: the logo strip is rebuilt
  // An organization's logo was clicked: it is picked in the organization list by its name (the
  // lists may have been reloaded since the strip was built), running the organization switch.
  void PickOrganization(const std::string& name);
  void btPreviousClick();
  void btNextClick();

  // ---- Play-by-play saving, viewers and exports (PlayByPlayCommands.cpp) ----
  // The arena's play-by-play into lines, or false with a warning under caption when there is no
  // fight's play-by-play to save.
  bool PlayByPlayToSave(const QString& caption, TStrings& lines);
  void btSaveClick();
  void Save1Click();
  void btSaveCodeClick();
  void btCopyClick();
  void Copy1Click();
  void CopyAll1Click();
  void SavePBPstofiles1Click();
  void ExportasText1Click();
  void btDeleteRecordsClick();
  // "View Fights" of the events list: the stored event of the row shown.
  void ViewFights1Click();
  // The card grid's "View PBP", "Export to Excel", "Export to HTML".
  void SeePBP1Click();
  void ExporttoExcel1Click();
  void ExporttoHTML1Click();
  // The fighter grid's "Export to Excel", "Export to HTML": the grid as shown, "Fighter List".
  void ExporttoExcel2Click();
  void ExporttoHTML2Click();
  // A viewer of the bout's play-by-play, shown without blocking; none without play-by-play.
  TfViewFight* ViewBoutPBP(const PBout& bout);
  // The stored events named as this one: the first of them is shown in "Card Fights".
  void ViewStoredEvent(const PFightCard& event);
  // Exports a grid as its view shows it into the Custom folder as baseName + ".html" or ".xlsx",
  // then says caption with messagePrefix + the file's path; a base name that cannot be a file name
  // is refused with a message. Returns the path written (empty when refused).
  std::string ExportGridFile(const QTableView& view, const std::string& baseName, bool html,
                             const QString& caption, const std::string& messagePrefix);
  // Resets what "Delete Records" removed: histories, organization records, stored events.
  void ReloadDeletedRecords();

  // ---- The pages (each also as its tab's QWidget, tsArena .. tsConfiguration) ----
  QTabWidget* pcMain = nullptr;
  TArenaPage* ArenaPage = nullptr;
  TFightersExplorerPage* FightersPage = nullptr;
  TOrganizationExplorerPage* OrganizationPage = nullptr;
  TConfigurationPage* Configuration = nullptr;
  QWidget* tsArena = nullptr;
  QWidget* tsFightersExplorer = nullptr;
  QWidget* tsOrganizationExplorer = nullptr;
  QWidget* tsConfiguration = nullptr;
  QTimer Timer1;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildWindow();
  // Connects the play-by-play's buttons and popup items to their commands
  // (PlayByPlayCommands.cpp).
  void ConnectPlayByPlayCommands();
  // The grids' view and export items, once every page is built.
  void ConnectGridCommands();
  // Connects the arena page's controls to the window's commands.
  void ConnectArenaPage();
  // Connects the Fighters Explorer page's controls to the window's commands.
  void ConnectFightersExplorerPage();
  // Connects the card grid's popup and buttons to the card commands (CardGrid.cpp).
  void ConnectCardGrid();
  // Connects the Configuration page's commands and the changes that need the window.
  void ConnectConfigurationPage();
  // Connects the Organization Explorer page's buttons and its showing.
  void ConnectOrganizationExplorerPage();
  void ConnectFighterPanel(TFighterPanel& panel);
  // Connects what opens the profile, records and results views.
  void ConnectViews();
  // Fills the style lists of both panels from the utilities folder.
  void LoadStyleLists();
  void ScheduleFlush();
  // The fighter in a slot (never null).
  TFighter& SlotFighter(int slot);
  // Runs a step of start-up; an exception it throws goes to the error handler and the next step
  // runs.
  template <typename F>
  void Step(F&& f);
  // Reports the required data files that are missing or too short in one "Error" box (with the
  // error log); false when one of them is needed to start at all.
  bool ReportRequiredFiles();
  // Says at start-up when fighter files, their histories, organization files or stored cards could
  // not be read, so a fighter left out of the lists does not go unnoticed.
  void ReportUnreadFiles();

  bool closing_ = false;
  bool startFailed_ = false;
  // Body pictures found missing: each is traced once, not after every exchange.
  std::set<std::string> missingPictures_;
  bool flushScheduled_ = false;
  QStringList pendingPBP_;
  QStringList pendingLog_;
};

}  // namespace zvk::simulator
