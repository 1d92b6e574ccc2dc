#include "EditorMain.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "ApplicationUtils.h"
#include "BioPage.h"
#include "ConflictDialog.h"
#include "EditWatch.h"
#include "ErrorReport.h"
#include "Errors.h"
#include "FighterGenerator.h"
#include "FighterSave.h"
#include "FileProblems.h"
#include "MessageWindow.h"
#include "NamedLines.h"
#include "OldFighterLayout.h"
#include "Paths.h"
#include "PlaceholderPages.h"
#include "RecordGridModel.h"
#include "RecordPage.h"
#include "ScrollingPage.h"
#include "Skins.h"
#include "StatsPage.h"
#include "StrategiesPage.h"
#include "Text1252.h"
#include "TextFile.h"

namespace zvk::rostel {

TForm1::TForm1(const std::string& appFolder, QWidget* parent)
    : QMainWindow(parent), Log(TTraceLog::Editor()) {
  // The folders first: the pages are given the ones they read from.
  AppFolder = AsFolder(appFolder);
  UtilsFolder = AppFolder + "Utils/";
  RecordsFolder = AppFolder + "Records/";
  FightersFolder = AppFolder + "Fighters/";
  TeamsFolder = AppFolder + "Teams/";
  PicsFolder = AppFolder + "Pics/";
  LogFolder = AppFolder + "Log/";
  BuildWindow();
  // The editors' message window writes every message it shows into the program's trace log.
  TmessageWindow::SetTraceHook(
      [this](const std::string& tag, const std::string& text) { Log.AddLogEntry(tag, text); });
  // A required list that cannot be read stops start-up at its step; the window opens as far as
  // it got and the handler reports why.
  try {
    FormCreate();
  } catch (const std::exception& e) {
    ApplicationEvents1Exception(ToQString(e.what()));
  }
  WatchEdits();
  Modified = false;
}

TForm1::~TForm1() {
  TmessageWindow::SetTraceHook({});
}

void TForm1::FormCreate() {
  AddLogEntry("FormCreate");
  CurrentFighter = TFighter();
  CurrentFighter.HeaderNumber = 2;
  CurrentFighter.Weight = 180.0;
  CurrentFighter.HeightFeet = 6;
  TmessageWindow::SetImagesDir(UtilsFolder + "Images/");
  try {
    Messages.Load(UtilsFolder);
  } catch (const EZvkError& e) {
    // Without the catalogue every message still shows its title and the error that caused it.
    Log.AddLine(e.what());
  }
  WeightBoundaries = TWeightBoundaries::Load(UtilsFolder);
  Bio->LoadTeams(TeamsFolder);
  GeneratorWeightClass = -1;
  GeneratorAbility = -1;
  // Preferences.txt missing or short: no theme, the window keeps the plain look. One that cannot
  // be read is reported and start-up goes on without a theme, as in the other two programs.
  try {
    const TSkinPreferences skin = ReadSkinPreferences(UtilsFolder);
    if (skin.Found && !skin.DisableSkins && !skin.SkinName.empty()) {
      QString error;
      if (!ApplySkin(UtilsFolder + "Skins/", skin.SkinName, &error))
        Log.AddLogEntry("FormCreate", FromQString(error));
    } else {
      DisableSkins();
    }
  } catch (const EZvkError& e) {
    DisableSkins();
    ApplicationEvents1Exception(ToQString(e.what()));
  }
  InitStats();
  Bio->LoadLists();
  Strategies->LoadLists(UtilsFolder);
  Stats->LoadLists(UtilsFolder);
  btClearClick();
  Stats->DrawMean();
}

void TForm1::StartWithArguments(const QStringList& arguments) {
  if (arguments.isEmpty()) return;
  loadFighterFromParam(PathFromQString(arguments.join(' ')));
}

void TForm1::AddLogEntry(const std::string& tag, const std::string& detail) {
  Log.AddLogEntry(tag, detail);
}

int TForm1::ShowMessageLine(int line, const QString& title, int kind,
                            const std::vector<std::string>& params, const std::string& error) {
  std::string text;
  if (line >= 0 && line < static_cast<int>(Messages.Messages.size()))
    text = Messages.Messages[line];
  if (!params.empty()) text = FillMessageParams(text, params);
  // The error text is appended after the placeholders are filled, so nothing in it is read as one.
  if (!error.empty()) text += (text.empty() ? "" : " ") + error;
  return TmessageWindow::Show(this, title, ToQString(text), kind);
}

void TForm1::ApplicationEvents1Exception(const QString& message) {
  ReportUnhandledError(
      this, Log, {FromQString(message)},
      JoinPath(LogFolder, "logEditor Error" + FormatFileDateTime(LocalNow()) + ".txt"), message);
}

bool TForm1::getWeightClassPrefix(std::string& prefix) {
  AddLogEntry("getWeightClassPrefix");
  if (ReadWeightClassPrefix(UtilsFolder, Bio->WeightClassIndex(), prefix)) return true;
  ShowMessageLine(msCannotLoad, tr("Error"), TmessageWindow::mkError,
                  {ShownPath(WeightClassPrefixPath(UtilsFolder))});
  return false;
}

std::string TForm1::ClassFolderOf(const std::string& prefix) const {
  return AsFolder(JoinPath(FightersFolder, prefix));
}

std::vector<std::string> TForm1::ClassFolders() const {
  std::vector<std::string> folders;
  std::string prefix;
  for (int c = 0; c < Bio->WeightClassCount(); ++c)
    if (ReadWeightClassPrefix(UtilsFolder, c, prefix)) folders.push_back(ClassFolderOf(prefix));
  return folders;
}

void TForm1::loadFighterFromParam(const std::string& path) {
  AddLogEntry("loadFighterFromParam", ShownPath(path));
  btClearClick();
  LoadFighterFile(path);
}

void TForm1::LoadFighterFile(const std::string& path) {
  // The folder is kept absolute: it names the file a later save removes.
  const std::filesystem::path p = std::filesystem::absolute(path);
  ForgetLoadedFiles();
  LoadedFolder = AsFolder(p.parent_path().string());
  LoadedFileName = p.filename().string();
  try {
    // A missing file would load nothing and say nothing: name it instead, or say what stands
    // there when it is no file (a folder, a pipe, a link in a loop).
    if (const std::string problem = NotAFileText(path); !problem.empty()) throw EFileError(problem);
    CurrentFighter.LoadFromFile(path, RecordsFolder);
    LoadedName = CurrentFighter.Name;
    RememberLoadedBytes();
    Record->LoadRecordGrid();
    UpdateEditor();
    Modified = false;
  } catch (const EZvkError& e) {
    // The message names the file once.
    ShowMessageLine(msCannotLoad, tr("Error"), TmessageWindow::mkError, {ShownPath(path)},
                    ErrorBelowFile(e.what(), path));
    btClearClick();
  }
}

// ---------------------------------------------------------------------------------------------
// Window layout.

void TForm1::BuildWindow() {
  setWindowTitle(tr("Rostel"));
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  Bio = new TBioPage(CurrentFighter, Log, WeightBoundaries, UtilsFolder, PicsFolder);
  connect(Bio, &TBioPage::MessageLine, this,
          [this](int line, const QString& title, int kind, const std::vector<std::string>& params,
                 const std::string& error) { ShowMessageLine(line, title, kind, params, error); });
  layout->addWidget(Bio);
  Stats = new TStatsPage(CurrentFighter, Log);
  Strategies = new TStrategiesPage(CurrentFighter, Log);
  Record = new TRecordPage(CurrentFighter);
  TePageControl1 = new QTabWidget;
  TePageControl1->setObjectName("TePageControl1");
  // Each page scrolls when the window is lower than it: the window keeps within a 1366 x 768
  // screen under every skin, with the buttons below (Save fighter among them) always in reach.
  TePageControl1->addTab(ScrollingPage(Stats), tr("Stats"));
  TePageControl1->addTab(ScrollingPage(Strategies), tr("Strategies"));
  TePageControl1->addTab(Record, tr("Fighter Record"));  // its grid scrolls already
  TePageControl1->addTab(ScrollingPage(BuildStuntsPage()), tr("Stunts"));
  TePageControl1->addTab(ScrollingPage(BuildRelationshipsPage()), tr("Relationships"));
  layout->addWidget(TePageControl1, 1);
  layout->addWidget(BuildButtons());
  setCentralWidget(central);
  resize(kDefaultSize);

  // The older-layout commands live in the menu of the button row's "Import" button: a menu bar
  // would take a row of the pages' room for two commands.
  QMenu* tools = new QMenu(btImport);
  tools->setObjectName("ImportMenu");
  btImport->setMenu(tools);
  acLoadOldFighter =
      tools->addAction(tr("Load ZVK 1.6 Fighter..."), this, [this] { btLoadOldFighterClick(); });
  acZVK16Batch =
      tools->addAction(tr("ZVK 1.6 Batch Converter..."), this, [this] { btZVK16BatchClick(); });
  acLoadOldFighter->setToolTip(tr("Read a fighter file of the older 1.6 layout into the form"));
  acZVK16Batch->setToolTip(
      tr("Give fighter files automatic strategies, a career status and techniques and save them "
         "into their class folders"));
  tools->setToolTipsVisible(true);
}

QWidget* TForm1::BuildButtons() {
  auto* panel = new QWidget;
  panel->setObjectName("TePanel1");
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  btAutoStrats = new QPushButton(tr("&Auto Strats"));
  btAutoStrats->setObjectName("btAutoStrats");
  btAutoStrats->setToolTip(tr("Derive the three strategy groups from the attributes"));
  btLoadFighter = new QPushButton(tr("&Load Fighter"));
  btLoadFighter->setObjectName("btLoadFighter");
  btSave = new QPushButton(tr("&Save fighter"));
  btSave->setObjectName("btSave");
  btSave->setToolTip(tr("Save the fighter into the folder of its weight class, with its history"));
  btSaveLog = new QPushButton(tr("Create Log"));
  btSaveLog->setObjectName("btSaveLog");
  btClear = new QPushButton(tr("&Clear all"));
  btClear->setObjectName("btClear");
  btClose = new QPushButton(tr("C&lose"));
  btClose->setObjectName("btClose");
  btRandomFighter = new QPushButton(tr("Create Random"));
  btRandomFighter->setObjectName("btRandomFighter");
  btRandomFighter->setToolTip(tr("Create Random Fighter. Right click to see options."));
  btImport = new QPushButton(tr("&Import"));
  btImport->setObjectName("btImport");
  btImport->setToolTip(tr("Read fighter files of the older 1.6 layout"));
  for (QPushButton* b :
       {btAutoStrats, btLoadFighter, btSave, btSaveLog, btClear, btRandomFighter, btImport})
    layout->addWidget(b);
  layout->addStretch();
  layout->addWidget(btClose);
  connect(btAutoStrats, &QPushButton::clicked, this, &TForm1::btAutoStratsClick);
  connect(btLoadFighter, &QPushButton::clicked, this, &TForm1::btLoadFighterClick);
  connect(btSave, &QPushButton::clicked, this, &TForm1::btSaveClick);
  connect(btSaveLog, &QPushButton::clicked, this, &TForm1::btSaveLogClick);
  connect(btClear, &QPushButton::clicked, this, [this] {
    if (MayDiscardChanges()) btClearClick();
  });
  connect(btClose, &QPushButton::clicked, this, &TForm1::btCloseClick);
  connect(btRandomFighter, &QPushButton::clicked, this, &TForm1::btRandomFighterClick);
  BuildPopupMenu();
  btRandomFighter->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(btRandomFighter, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(btRandomFighter->mapToGlobal(at)); });
  return panel;
}

void TForm1::BuildPopupMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  auto submenu = [this](const QString& title, std::vector<std::pair<const char*, int>> items,
                        int* target) {
    QMenu* menu = PopupMenu1->addMenu(title);
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const auto& [caption, tag] : items) {
      QAction* action = menu->addAction(tr(caption));
      action->setCheckable(true);
      action->setChecked(tag == -1);
      action->setData(tag);
      group->addAction(action);
      connect(action, &QAction::triggered, this, [target, tag = tag] { *target = tag; });
    }
  };
  submenu(tr("Weightclass"),
          {{"All", -1},
           {"BW", 0},
           {"FW", 1},
           {"LW", 2},
           {"WW", 3},
           {"MW", 4},
           {"LHW", 5},
           {"HW", 6},
           {"SHW", 7}},
          &GeneratorWeightClass);
  submenu(tr("Ability"), {{"All", -1}, {"Can", 0}, {"Average", 1}, {"Prospect", 2}, {"Elite", 3}},
          &GeneratorAbility);
}

// ---------------------------------------------------------------------------------------------
// The fighter and the form.

void TForm1::InitStats() {
  AddLogEntry("InitStats");
  for (int i = 0; i < AttributeCount; ++i)
    CurrentFighter.Attribute(static_cast<TAttribute>(i)) = 1.0;
  CurrentFighter.CutRes = 1;
  CurrentFighter.InjuryRes = 1;
  CurrentFighter.Tactical = 2;
  CurrentFighter.FightingStyle = 2;
}

void TForm1::UpdateEditor() {
  AddLogEntry("UpdateEditor");
  Bio->Show();
  Strategies->Show();
  Stats->Show();
}

void TForm1::btClearClick() {
  AddLogEntry("btClearClick");
  CurrentFighter = TFighter();
  CurrentFighter.HeaderNumber = 2;
  ForgetLoadedFiles();
  Bio->Clear();
  Stats->Clear();
  Strategies->Clear();
  InitStats();
  UpdateEditor();
  // The grid follows the new fighter, so no fights of the previous one are saved under his name.
  Record->LoadRecordGrid();
  Modified = false;
}

void TForm1::btSaveLogClick() {
  const std::string path =
      JoinPath(LogFolder, "logEditor" + FormatFileDateTime(LocalNow()) + ".txt");
  Log.SaveToFile(path);
  ShowMessageLine(msSavedIn, tr("Log saved"), TmessageWindow::mkSuccess,
                  {"Log", ShownPath(LogFolder)});
}

void TForm1::btCloseClick() {
  close();
}

void TForm1::btAutoStratsClick() {
  AddLogEntry("btAutoStratsClick");
  Strategies->DrawStrats();
}

// ---------------------------------------------------------------------------------------------
// Loading and saving.

void TForm1::btLoadFighterClick() {
  AddLogEntry("btLoadFighterClick");
  if (!MayDiscardChanges()) return;
  btClearClick();
  const QString chosen =
      ChooseFighterFile
          ? ChooseFighterFile()
          : QFileDialog::getOpenFileName(this, tr("Load Fighter"), PathToQString(FightersFolder),
                                         tr("Text Files (*.txt);;Any File (*)"));
  if (chosen.isEmpty()) return;
  LoadFighterFile(PathFromQString(chosen));
}

void TForm1::btSaveClick() {
  AddLogEntry("btSaveClick");
  if (const std::string reason = CurrentFighter.IncompleteReason(); !reason.empty()) {
    ShowMessageLine(msFighterIncomplete, tr("Error"), TmessageWindow::mkError, {}, reason);
    return;
  }
  if (!Record->ReadRecordGrid()) return;
  std::string prefix;
  if (!getWeightClassPrefix(prefix)) return;  // never into the Fighters folder itself
  const std::string classFolder = ClassFolderOf(prefix);
  try {
    TFighterSavePaths paths{classFolder,    RecordsFolder, TeamsFolder, {},
                            ClassFolders(), LoadedName,    OwnFiles};
    if (!LoadedFileName.empty()) paths.LoadedFile = JoinPath(LoadedFolder, LoadedFileName);
    // Another fighter's files go only when the user says so.
    // Another program's change to the loaded file is written over only when the user says so.
    if (!paths.LoadedFile.empty() && !LoadedBytes.empty()) {
      std::string now;
      if (ReadBytesIfPresent(paths.LoadedFile, now) && now != LoadedBytes &&
          !AskReplaceChangedFile(paths.LoadedFile))
        return;
    }
    const TFighterSavePlan plan = PlanFighterSave(CurrentFighter, paths);
    const bool replace = !plan.Clash.Empty();
    if (replace && !AskReplaceFighter(SavePlanText(CurrentFighter.Name, plan))) return;
    if (TeamNeedsFiles(TeamsFolder, CurrentFighter.TeamName)) AddLogEntry("CreateTeam");
    // The simulator may have added fights to his history since it was read here.
    bool historyMerged = false;
    const std::string written = SaveFighterFiles(
        CurrentFighter, paths, replace, TConflictDialog::Resolver(this, true), &historyMerged);
    if (written.empty()) return;                  // given up at the question: nothing was written
    if (historyMerged) Record->LoadRecordGrid();  // the grid shows the fights taken in
    // The files just written are the fighter's from now on: the next save goes over them (or
    // moves them, renamed or re-classed) without asking, as over a loaded fighter's.
    const std::filesystem::path file = std::filesystem::absolute(written);
    LoadedFolder = AsFolder(file.parent_path().string());
    LoadedFileName = file.filename().string();
    LoadedName = CurrentFighter.Name;
    RememberLoadedBytes();
    Modified = false;
    if (!plan.MovedFrom.empty())
      std::erase_if(OwnFiles, [&](const std::string& f) { return f == plan.MovedFrom; });
    for (const std::string& own : {written, plan.HistoryFile})
      if (std::find(OwnFiles.begin(), OwnFiles.end(), own) == OwnFiles.end())
        OwnFiles.push_back(own);
    ShowMessageLine(msFighterSaved, tr("Saved"), TmessageWindow::mkSuccess,
                    {ShownPath(classFolder)});
  } catch (const EZvkError& e) {
    ShowMessageLine(msCannotSave, tr("Error"), TmessageWindow::mkError, {ShownPath(classFolder)},
                    e.what());
  }
}

void TForm1::ForgetLoadedFiles() {
  LoadedFolder.clear();
  LoadedFileName.clear();
  LoadedName.clear();
  OwnFiles.clear();
  LoadedBytes.clear();
}

void TForm1::RememberLoadedBytes() {
  LoadedBytes.clear();
  if (LoadedFileName.empty()) return;
  try {
    ReadBytesIfPresent(JoinPath(LoadedFolder, LoadedFileName), LoadedBytes);
  } catch (const EZvkError&) {
    LoadedBytes.clear();  // unreadable now: the save's own checks report it
  }
}

bool TForm1::AskReplaceChangedFile(const std::string& path) {
  const QString text =
      tr("The fighter file %1 was changed by another program since it was loaded here.\n\n"
         "Replace writes this window's fighter over that change; Cancel writes nothing.")
          .arg(ToQString(ShownPath(path)));
  return TmessageWindow::Show(this, tr("Changed by another program"), text,
                              TmessageWindow::mkWarning, true, false, TmessageWindow::mrNo,
                              tr("Replace"), tr("Cancel")) == TmessageWindow::mrOK;
}

void TForm1::WatchEdits() {
  // Every control of the form writes the fighter when its value changes; the loads, the clear
  // and the random fighter clear the flag after they filled the form.
  auto mark = [this] { Modified = true; };
  WatchEditsBelow(centralWidget(), this, mark);
  QAbstractItemModel* grid = Record->RecordModel;
  connect(grid, &QAbstractItemModel::dataChanged, this, mark);
  connect(grid, &QAbstractItemModel::rowsInserted, this, mark);
  connect(grid, &QAbstractItemModel::rowsRemoved, this, mark);
  connect(grid, &QAbstractItemModel::modelReset, this, mark);
}

bool TForm1::MayDiscardChanges() {
  if (!Modified) return true;
  const std::string name = CurrentFighter.Name;
  const QString who =
      name.empty() ? tr("The fighter") : tr("The fighter \"%1\"").arg(ToQString(name));
  return AskDiscardChanges(this, who);
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (MayDiscardChanges())
    event->accept();
  else
    event->ignore();
}

bool TForm1::AskReplaceFighter(const std::string& text) {
  return TmessageWindow::Show(this, tr("Replace fighter"), ToQString(text),
                              TmessageWindow::mkWarning, true, false, TmessageWindow::mrNo,
                              tr("Replace"), tr("Cancel")) == TmessageWindow::mrOK;
}

// ---------------------------------------------------------------------------------------------
// Random fighters and the older layout.

void TForm1::btRandomFighterClick() {
  if (!MayDiscardChanges()) return;
  TRandomFighterGenerator generator(UtilsFolder + "Names/", UtilsFolder, GeneratorWeightClass,
                                    GeneratorAbility);
  const std::vector<std::string> folders = ClassFolders();
  TFighter fighter = generator.GenerateUntaken(
      [&](const std::string& name) { return FighterNameTaken(folders, RecordsFolder, name); });
  CurrentFighter = fighter;
  ForgetLoadedFiles();
  UpdateEditor();
  // The grid shows the new fighter's (empty) history: rows of the previous fighter would
  // otherwise be saved under the new name.
  Record->LoadRecordGrid();
  Modified = false;
}

void TForm1::btLoadOldFighterClick() {
  AddLogEntry("btLoadOldFighterClick");
  if (!MayDiscardChanges()) return;
  btClearClick();
  const QString chosen = ChooseFighterFile
                             ? ChooseFighterFile()
                             : QFileDialog::getOpenFileName(this, tr("Load ZVK 1.6 Fighter"),
                                                            PathToQString(FightersFolder),
                                                            tr("Text Files (*.txt);;Any File (*)"));
  if (chosen.isEmpty()) return;
  const std::string path = PathFromQString(chosen);
  TStrings lines;
  try {
    lines = ReadLines(path);
  } catch (const EZvkError& e) {
    ShowMessageLine(msCannotLoad, tr("Error"), TmessageWindow::mkError, {ShownPath(path)},
                    e.what());
  }
  TOldFighter old;
  try {
    old = ReadOldFighter(lines, path);
  } catch (const EZvkError& e) {
    ShowMessageLine(msCannotLoad, tr("Error"), TmessageWindow::mkError, {ShownPath(path)},
                    ErrorBelowFile(e.what(), path));
    return;
  }
  // The controls take the values as a user's typing would, so their handlers write the fighter.
  Stats->ShowAttributes(old.Attributes);
  Bio->ShowOldFighter(old);
  Strategies->ShowDirtyFighting(old.DirtyFighting);
  if (!old.HeightRead) ShowMessageLine(msHeightUnreadable, tr("Error"), TmessageWindow::mkError);
  if (!old.WeightRead) ShowMessageLine(msWeightUnreadable, tr("Error"), TmessageWindow::mkError);
}

void TForm1::btZVK16BatchClick() {
  AddLogEntry("btZVK16BatchClick");
  if (!MayDiscardChanges()) return;
  btClearClick();
  const QStringList files =
      ChooseFighterFiles ? ChooseFighterFiles()
                         : QFileDialog::getOpenFileNames(this, tr("ZVK 1.6 Batch Converter"),
                                                         PathToQString(FightersFolder),
                                                         tr("Text Files (*.txt);;Any File (*)"));
  if (files.isEmpty()) return;
  QApplication::processEvents();
  for (const QString& file : files) {
    const std::string path = PathFromQString(file);
    try {
      if (const std::string problem = NotAFileText(path); !problem.empty())
        throw EFileError(problem);
      TFighter loaded;
      loaded.LoadFromFile(path, RecordsFolder);
      CurrentFighter = loaded;
      UpdateEditor();
      Modified = false;  // the form shows the file as read; the conversion is saved apart
      TFighter converted = CurrentFighter;
      converted.AutoStrategy();
      converted.CareerStatus = RandomCareerStatus(converted.BirthYear);
      RandomTechniques(converted);
      std::string prefix;
      if (!getWeightClassPrefix(prefix)) return;
      // Another fighter saved under the name is replaced only when the user says so; Cancel leaves
      // him and this file unconverted.
      TFighterSavePaths paths{ClassFolderOf(prefix), RecordsFolder, TeamsFolder, path,
                              ClassFolders(),        converted.Name};
      const TSaveClash clash = FilesASaveWouldReplace(converted, paths);
      const bool replace = !clash.FighterFiles.empty();
      if (replace && !AskReplaceFighter(SaveClashText(converted.Name, clash))) continue;
      SaveConvertedFighter(converted, paths, replace);
    } catch (const EZvkError&) {
      TmessageWindow::Show(this, tr("Uncompatible Fighters"), ToQString(ShownPath(path) + "\n"),
                           TmessageWindow::mkWarning);
      return;
    }
  }
}

}  // namespace zvk::rostel
