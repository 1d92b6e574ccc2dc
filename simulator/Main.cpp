// The main window: building it, start-up, closing, the error handler, the log buttons, the
// organization switch and the engine's seams.
#include "Main.h"

#include <cxxabi.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "ApplicationUtils.h"
#include "ArenaPage.h"
#include "Bout.h"
#include "ConfigurationPage.h"
#include "ConflictDialog.h"
#include "ElidedLabel.h"
#include "ErrorReport.h"
#include "Errors.h"
#include "ExceptionGuard.h"
#include "FightCard.h"
#include "FightEngine.h"
#include "FighterExplorer.h"
#include "FighterListUtils.h"
#include "FightersExplorerPage.h"
#include "FlowLayout.h"
#include "FollowingText.h"
#include "ListCombos.h"
#include "MessageWindow.h"
#include "Numbers.h"
#include "OrganizationExplorer.h"
#include "OrganizationExplorerPage.h"
#include "OrganizationTexts.h"
#include "Paths.h"
#include "PictureCache.h"
#include "RequiredFiles.h"
#include "SingleFight.h"
#include "Skins.h"
#include "Text1252.h"
#include "TextFile.h"
#include "Widgets.h"

namespace zvk::simulator {

namespace {

// The class name of an exception without its namespace ("EConvertError").
std::string ClassNameOf(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The skin combo's row of the preference's skin: by its file name, or by its name alone, without
// regard to case as the skins folder is searched; -1 for a skin the folder does not hold.
int SkinIndex(const QComboBox& combo, const QString& skin) {
  if (skin.isEmpty()) return -1;
  for (int i = 0; i < combo.count(); ++i)
    if (combo.itemData(i).toString().compare(skin, Qt::CaseInsensitive) == 0 ||
        combo.itemText(i).compare(skin, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

}  // namespace

template <typename F>
void TForm1::Step(F&& f) {
  GuardCall(std::forward<F>(f));
}

TForm1::TForm1(const std::string& appPath, QWidget* parent)
    : QMainWindow(parent), LogLines(TTraceLog::Simulator([this](const std::string& line) {
        pendingLog_.push_back(ToQString(line));
        ScheduleFlush();
      })) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Tavrok 2"));
  SetErrorHandler([this](const QString& message) { HandleCurrentError(message); });
  AppUtils = std::make_shared<TApplicationUtils>(appPath, &LogLines, false);
  Engine = std::make_unique<TFightEngine>(AppUtils, *this, *this, &LogLines, this);
  TmessageWindow::SetImagesDir(AppUtils->ImagesDir);
  Timer1.setInterval(500);
  connect(&Timer1, &QTimer::timeout, this, [this] { GuardCall([this] { Timer1Timer(); }); });
  BuildWindow();
  FormCreate();
}

TForm1::~TForm1() {
  Timer1.stop();
  SetErrorHandler({});
  LogLines.SetSink({});
}

const POrganization& TForm1::Organization() const {
  return Engine->Organization;
}

void TForm1::SetOrganization(POrganization organization) {
  Engine->SelectOrganization(std::move(organization));
}

TFighter& TForm1::SlotFighter(int slot) {
  return *Engine->Fighters[static_cast<size_t>(slot & 1)];
}

// ---- Building the window ----

void TForm1::BuildWindow() {
  pcMain = new QTabWidget;
  pcMain->setObjectName(QStringLiteral("pcMain"));
  ArenaPage = new TArenaPage(AppUtils->ImagesDir);
  tsArena = ArenaPage;
  ConnectArenaPage();
  FightersPage = new TFightersExplorerPage;
  tsFightersExplorer = FightersPage;
  ConnectFightersExplorerPage();
  OrganizationPage = new TOrganizationExplorerPage(AppUtils->ImagesDir);
  tsOrganizationExplorer = OrganizationPage;
  Configuration = new TConfigurationPage(*AppUtils);
  tsConfiguration = Configuration;
  pcMain->addTab(tsArena, tr("&Arena"));
  pcMain->addTab(tsFightersExplorer, tr("F&ighters Explorer"));
  // 'r' is the arena's "Repeat".
  pcMain->addTab(tsOrganizationExplorer, tr("Organi&zation Explorer"));
  pcMain->addTab(tsConfiguration, tr("&Configuration"));
  ConnectCardFlowControls();
  setCentralWidget(pcMain);
  ConnectViews();
  ConnectGridCommands();
  ConnectConfigurationPage();
  ConnectOrganizationExplorerPage();
  connect(FightersPage->btViewCard, &QPushButton::clicked, this, [this] { btViewCardClick(); });
  resize(1280, 800);
}

// ---- Start-up and closing ----

void TForm1::FormCreate() {
  // The catalogue loads file by file (a missing list leaves a trace line). The files start-up
  // needs are then checked by name: Misc.txt is read by index everywhere, so without it nothing
  // else loads and nothing is written; any other one is reported and start-up goes on.
  Step([this] { AppUtils->LoadComments(); });
  try {
    AppUtils->LoadWeightClasses();
  } catch (const EZvkError&) {
    // Reported with the other required files.
  }
  if (!ReportRequiredFiles()) return;
  Step([this] { FighterLists = std::make_unique<TFighterListUtils>(*AppUtils, &LogLines); });
  if (!FighterLists)
    FighterLists = std::make_unique<TFighterListUtils>(*AppUtils, &LogLines, false);
  FighterExplorer = std::make_unique<TFighterExplorer>(*AppUtils, *FighterLists);
  OrganizationExplorer = std::make_unique<TOrganizationExplorer>(
      TOrganizationExplorerView{*OrganizationPage, [this] { return Organization(); }, *FighterLists,
                                *AppUtils,
                                [this](const std::string& name) { PickOrganization(name); }},
      AppUtils->OrganizationsDir, AppUtils->EventsDir, &LogLines);
  // At a card's end and on closing the organization editor, after a fight the fighter editor, may
  // have saved the same lines.
  OrganizationExplorer->AskConflict = TConflictDialog::Resolver(this, false);
  Engine->SetConflictResolver(OrganizationExplorer->AskConflict);
  Step([this] { OrganizationExplorer->loadOrgList(); });
  Step([this] { OrganizationExplorer->LoadEvents(); });

  SetOrganization(std::make_shared<TOrganization>());

  LoadStyleLists();

  {
    // Filling a list selects nothing, as in the form: the handlers run when start-up selects.
    const QSignalBlocker b1(FightersPage->cbOrganizations), b2(Configuration->cbDefaultOrg),
        b3(Configuration->cbDefaultSkin);
    FillOrganizationLists();
    Configuration->cbDefaultSkin->clear();
    // The skin's name shown, its file name kept: Preferences.txt and the editors use the file.
    for (const QString& file : SkinNames(AppUtils->UtilsDir + "Skins/"))
      Configuration->cbDefaultSkin->addItem(QFileInfo(file).completeBaseName(), file);
    for (QComboBox* combo :
         {FightersPage->cbOrganizations, Configuration->cbDefaultOrg, Configuration->cbDefaultSkin})
      combo->setCurrentIndex(-1);
  }

  Step([this] { AppUtils->LoadPreferences(); });
  PreferencesToControls(true);
  ReportUnreadFiles();
  ArenaPage->Panels[0].pcFighter->setCurrentIndex(0);
  ArenaPage->Panels[1].pcFighter->setCurrentIndex(0);
  Step([this] { RestoreWindowSettings(); });
  if (AppUtils->StartMaximized) setWindowState(windowState() | Qt::WindowMaximized);
}

bool TForm1::ReportRequiredFiles() {
  const std::vector<TRequiredFileProblem> problems = CheckRequiredFiles(*AppUtils);
  if (problems.empty()) return true;
  ApplicationEvents1Exception(RequiredFilesReport(problems), "EFileError");
  if (!problems.front().Fatal) return true;
  startFailed_ = true;
  closing_ = true;  // nothing was read, so nothing may be saved over the user's files
  return false;
}

void TForm1::ReportUnreadFiles() {
  const std::string text = UnreadAtStartText(
      FighterLists->IncompatibleFiles.size() + OrganizationExplorer->LoadFailures().size(),
      FighterLists->HistoryProblems.size());
  if (!text.empty())
    TmessageWindow::Show(this, QStringLiteral("Files not read"), ToQString(text),
                         TmessageWindow::mkWarning, false, true);
}

void TForm1::LoadStyleLists() {
  for (TFighterPanel& panel : ArenaPage->Panels) {
    // A missing list leaves its combo empty (start-up has reported it by name); the fighter keeps
    // his style index.
    LoadStyleCombos(panel.StyleCombos, AppUtils->UtilsDir, [this](const std::string& error) {
      LogLines.AddLogEntry("FormCreate", error);
    });
  }
}

void TForm1::PreferencesToControls(bool startUp) {
  TApplicationUtils& u = *AppUtils;
  Configuration->tbSimSpeed->setValue(u.SimSpeed);
  Configuration->cbQUickSim->setChecked(u.QuickSim);
  // Only start-up makes the default organization the current one: "Load Preferences" shows the
  // preference and leaves the organization, the pools and the card being built (perhaps in play)
  // as they are.
  if (startUp) SetOrganization(OrganizationExplorer->FindOrganization(u.DefaultOrganization));
  // Copies first: selecting runs the handlers, which may store what they select.
  const QString organization = ToQString(u.DefaultOrganization);
  const QString skin = ToQString(u.SkinName);
  Configuration->cbDefaultOrg->setCurrentIndex(
      Configuration->cbDefaultOrg->findText(organization, Qt::MatchExactly));
  if (startUp)
    FightersPage->cbOrganizations->setCurrentIndex(
        FightersPage->cbOrganizations->findText(organization, Qt::MatchExactly));
  Configuration->cbDefaultSkin->setCurrentIndex(SkinIndex(*Configuration->cbDefaultSkin, skin));
  // The default may name no loaded organization or no skin of the folder: the preferences keep
  // what the file said, so saving them does not lose it.
  u.DefaultOrganization = FromQString(organization);
  u.SkinName = FromQString(skin);

  const bool disableSkins = u.DisableSkins;
  Configuration->ShowPreferences();
  Configuration->cbDisableSkins->setChecked(disableSkins);
  if (startUp) FighterExplorer->Card->Organization = Organization();
  if (u.DisableSkins) cbDisableSkinsClick();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A bout or card under way first; else the card being built, which closing loses.
  std::string question = closing_ ? std::string() : Engine->CloseQuestion();
  if (!closing_ && question.empty()) question = FighterExplorer->CloseQuestion();
  if (!question.empty()) {
    // The fight waits while the user answers; Enter keeps it, as closing loses what is under way.
    const bool running = Timer1.isActive();
    Timer1.stop();
    const int answer =
        TmessageWindow::Show(this, tr("Close ZVK"), ToQString(question), TmessageWindow::mkWarning,
                             true, false, TmessageWindow::mrNo);
    if (answer != TmessageWindow::mrOK) {
      if (running) Timer1.start();
      event->ignore();
      return;
    }
  }
  FormClose();
  QMainWindow::closeEvent(event);
}

void TForm1::FormClose() {
  if (closing_) return;
  closing_ = true;
  Timer1.stop();
  Step([this] { SaveWindowSettings(); });
  Step([this] { OrganizationExplorer->SaveOrganizations(); });
  Step([this] { AppUtils->SavePreferences(); });
}

// ---- Errors and logs ----

std::string TForm1::ErrorLogName(const std::tm& time) {
  // With the seconds, so two errors in one minute keep both logs.
  return "logError" + FormatFileDateTime(time) + "-" + (time.tm_sec < 10 ? "0" : "") +
         IntToStr(time.tm_sec) + ".txt";
}

void TForm1::HandleCurrentError(const QString& message) {
  std::string className = "Exception";
  if (std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& e) {
      className = ClassNameOf(typeid(e));
    } catch (...) {
    }
  }
  ApplicationEvents1Exception(FromQString(message), className);
}

void TForm1::ApplicationEvents1Exception(const std::string& message, const std::string& className) {
  Timer1.stop();
  const std::string shown = message + " [" + className + "]";
  ReportUnhandledError(
      this, LogLines,
      {shown, std::string("ZVK version: ") + kVersion,
       "Current Comment: " + Engine->State.CurrentMove,
       "Position: " + IntToStr(Engine->State.GroundPosition), "Current Decimal Separator: ,",
       "Rep Left:" + IntToStr(Engine->RepeatCount)},
      JoinPath(AppUtils->LogDir, ErrorLogName(LocalNow())), ToQString(shown), true);
}

void TForm1::btCreateLogClick() {
  LogLines.SaveToFile(JoinPath(AppUtils->LogDir, "log" + FormatFileDate(LocalNow()) + ".txt"));
  TmessageWindow::Show(this, tr("Log saved"), tr("A Log file has been created in the Log folder"),
                       TmessageWindow::mkSuccess, false, true);
}

void TForm1::btDeleteLogsClick() {
  const int answer = TmessageWindow::Show(
      this, tr("Delete Logs"),
      tr("Are sure you want to delete the log folder (Log saves the logs relatives to "
         "ZVK failures)?"),
      TmessageWindow::mkWarning, true, true);
  if (answer == TmessageWindow::mrOK) TApplicationUtils::DeleteFiles("txt", AppUtils->LogDir);
}

void TForm1::btLoadPreferencesClick() {
  AppUtils->LoadPreferences();
  PreferencesToControls(false);
}

void TForm1::btSavePreferencesClick() {
  AppUtils->SavePreferences();
}

void TForm1::btReloadCommentsClick() {
  AppUtils->LoadComments();
}

// ---- Organizations and pools ----

void TForm1::cbOrganizationsChange() {
  // Only a picked entry counts: a list left without a selection picks nobody.
  if (FightersPage->cbOrganizations->currentIndex() < 0) return;
  const bool all = AllOrganizationsShown();
  SetOrganization(all ? std::make_shared<TOrganization>()
                      : OrganizationExplorer->FindOrganization(
                            FromQString(FightersPage->cbOrganizations->currentText())));
  if (!all) {
    UpdateFighterLists();
    OrganizationExplorer->ShowOrganization();
    FighterExplorer->Card->Organization = Organization();
  } else {
    FighterLists->loadFighters();
  }
}

void TForm1::UpdateFighterLists() {
  // A roster's fighter file that does not read is skipped and listed for "Check Fighters
  // Compatibility"; the rest of the rosters still load.
  FighterLists->LoadRosters(Organization()->Rosters);
}

void TForm1::btSingleFightClick() {
  if (Organization()->Name.empty()) {
    TmessageWindow::Show(this, tr("Select an organization"),
                         tr("You have to select an organization before creating a "
                            "fight"),
                         TmessageWindow::mkWarning, false, true);
    return;
  }
  const std::unique_ptr<TfSingleFight> dialog = NewSingleFight();
  dialog->exec();
}

std::unique_ptr<TfSingleFight> TForm1::NewSingleFight() {
  auto dialog =
      std::make_unique<TfSingleFight>(*AppUtils, Organization(), LogLines, *FighterLists, this);
  TfSingleFight* owner = dialog.get();
  connect(
      owner, &TfSingleFight::ProfileRequested, this,
      [this, owner](const std::string& fighterFile) { ShowFighterProfile(fighterFile, owner); });
  connect(owner, &TfSingleFight::BoutChosen, this, [this](const PBout& bout) {
    // A fight or card under way is not ended unasked; it waits while the user answers, and Enter
    // keeps it.
    if (const std::string question = Engine->NewFightQuestion(); !question.empty()) {
      const bool running = Timer1.isActive();
      Timer1.stop();
      if (TmessageWindow::Show(this, tr("Single Fight"), ToQString(question),
                               TmessageWindow::mkWarning, true, false,
                               TmessageWindow::mrNo) != TmessageWindow::mrOK) {
        if (running) Timer1.start();
        return;
      }
    }
    Engine->PrepareFight(bout);
    UpdateFightersInfo();
    UpdateSeriesProgress();  // the replays of the fight before end with it
  });
  return dialog;
}

// ---- The engine's view ----

void TForm1::ScheduleFlush() {
  if (flushScheduled_) return;
  flushScheduled_ = true;
  QTimer::singleShot(0, this, [this] { FlushText(); });
}

void TForm1::FlushText() {
  flushScheduled_ = false;
  if (!pendingPBP_.isEmpty()) {
    ArenaPage->reText->AppendLines(pendingPBP_);
    pendingPBP_.clear();
  }
  if (!pendingLog_.isEmpty()) {
    Configuration->mLog->AppendLines(pendingLog_);
    pendingLog_.clear();
  }
}

void TForm1::PBPLineAppended(const std::string& line) {
  pendingPBP_.push_back(ToQString(line));
  ScheduleFlush();
}

void TForm1::PBPCleared() {
  pendingPBP_.clear();
  ArenaPage->reText->clear();
}

void TForm1::PanelsChanged(unsigned panels) {
  if (panels & epGeneralStrategy0) UpdateGeneralStrategy(0);
  if (panels & epGeneralStrategy1) UpdateGeneralStrategy(1);
  if (panels & epStatistics) UpdateStatisticsInForm();
  if (panels & epInjuryImage) UpdateFightersInjuryImage();
  if (panels & epHPandStamina) UpdateHPandStamina();
  if (panels & epMoral) UpdateMoral();
  if (panels & epPerformance) UpdatePerformance();
  if (panels & epPreparation) UpdatePreparation();
  if (panels & epInitiatives) UpdateInitiatives();
}

void TForm1::SetControlEnabled(TEngineControl control, bool enabled) {
  switch (control) {
    case TEngineControl::btPlay:
      ArenaPage->btPlay->setEnabled(enabled);
      break;
    case TEngineControl::tsStrategy1:
      ArenaPage->Panels[0].tsStrategy->setEnabled(enabled);
      break;
    case TEngineControl::tsStrategy2:
      ArenaPage->Panels[1].tsStrategy->setEnabled(enabled);
      break;
    case TEngineControl::cbEnableMoral:
      Configuration->cbEnableMoral->setEnabled(enabled);
      break;
    case TEngineControl::cbQUickSim:
      Configuration->cbQUickSim->setEnabled(enabled);
      break;
    case TEngineControl::tbSimSpeed:
      Configuration->tbSimSpeed->setEnabled(enabled);
      break;
    case TEngineControl::btNextFightCard:
      ArenaPage->btNextFightCard->setEnabled(enabled);
      break;
  }
}

void TForm1::FocusPlayByPlay() {
  ArenaPage->reText->setFocus();
}

int TForm1::ShowMessage(const std::string& caption, const std::string& text, int kind, bool yesNo) {
  FlushText();
  return TmessageWindow::Show(this, ToQString(caption), ToQString(text), kind, yesNo, true);
}

void TForm1::BoutFinished() {
  FlushText();
  RefreshCardGrid();  // the result of a card's bout shows in the card grid at once
}

void TForm1::ShowArenaPage() {
  pcMain->setCurrentWidget(tsArena);
}

void TForm1::TrimWorkingSet() {
#if defined(__GLIBC__)
  // Hands the freed memory of the last fights back to the system, as the memory-management
  // preference asks; a failure only means nothing was returned.
  malloc_trim(0);
#endif
}

// ---- The engine's clock ----

void TForm1::Start() {
  Timer1.start();
}

void TForm1::Stop() {
  Timer1.stop();
}

bool TForm1::Enabled() const {
  return Timer1.isActive();
}

void TForm1::SetInterval(int milliseconds) {
  Timer1.setInterval(milliseconds);
}

int TForm1::Interval() const {
  return Timer1.interval();
}

void TForm1::Timer1Timer() {
  Engine->Timer1Timer();
  ShowPreparedBout();
  UpdateClock();
  UpdateSeriesProgress();
}

}  // namespace zvk::simulator
