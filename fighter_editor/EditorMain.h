// Rostel2's one window: it edits one fighter at a time (CurrentFighter). The form is made of
// pages, each in its own files and owning its controls: the "Bio" group (BioPage.h) and the tabs
// "Stats" (StatsPage.h), "Strategies" (StrategiesPage.h), "Fighter Record" (RecordPage.h),
// "Stunts" and "Relationships" (PlaceholderPages.h). Every control writes its field of the
// fighter the moment its value changes, and UpdateEditor has each page show the whole fighter, so
// the handlers are the only path from a control to the fighter. The window keeps the fighter, the
// folders, the trace log and the messages the pages share, and runs the commands of the button
// row: load, save, clear, random, log and the older-layout import.
#pragma once

#include <QMainWindow>
#include <QSize>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "AppMessages.h"
#include "Fighter.h"
#include "TraceLog.h"
#include "WeightClasses.h"

class QAction;
class QCloseEvent;
class QMenu;
class QPushButton;
class QTabWidget;

namespace zvk::rostel {

class TBioPage;
class TRecordPage;
class TStatsPage;
class TStrategiesPage;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // appFolder is the data root (the program's own folder); tests pass a temporary root.
  explicit TForm1(const std::string& appFolder, QWidget* parent = nullptr);

  // The size the window opens at: room for every page's controls at the usual font sizes, within
  // a 1366 x 768 screen with its title bar and task bar.
  static constexpr QSize kDefaultSize{980, 680};
  ~TForm1() override;

  // Start-up's last steps, once the window and the message window can show messages: the
  // command-line arguments joined with single blanks name a fighter file to load.
  void StartWithArguments(const QStringList& arguments);

  // Fields.
  TFighter CurrentFighter;
  std::string AppFolder, UtilsFolder, RecordsFolder, FightersFolder, TeamsFolder, PicsFolder,
      LogFolder;
  TWeightBoundaries WeightBoundaries;
  std::string LoadedFolder, LoadedFileName;
  // The name the loaded fighter had when he was read: while he keeps it, his history is his own
  // to write over. Emptied with LoadedFolder and LoadedFileName.
  std::string LoadedName;
  // The files this window wrote for the fighter since he was loaded or made (TFighterSavePaths::
  // OwnFiles): saving him again never asks about them. Emptied with LoadedFolder.
  std::vector<std::string> OwnFiles;
  // The loaded (or last saved) fighter file's bytes as this window read or wrote them: a save
  // finding other bytes there asks before writing over another program's change.
  std::string LoadedBytes;
  // Set by every edit of the form or the record grid; cleared when a fighter is loaded, saved,
  // cleared or drawn at random. Close, "Clear all", "Create Random" and loading another fighter
  // ask before throwing the edits away.
  bool Modified = false;
  TTraceLog Log;
  TAppMessages Messages;
  int GeneratorWeightClass = -1;
  int GeneratorAbility = -1;

  // File choosers; tests replace them (an empty answer is Cancel). The picture's is the Bio
  // page's (TBioPage::ChoosePictureFile).
  std::function<QString()> ChooseFighterFile;
  std::function<QStringList()> ChooseFighterFiles;

  // Start-up and commands.
  void loadFighterFromParam(const std::string& path);
  // Loads a fighter file with its history into the cleared form (message line 1 when it fails).
  void LoadFighterFile(const std::string& path);
  // The class folder name for the class selected in cbWeights; false (after message line 1) when
  // WeightClassPrefix.txt cannot give one.
  bool getWeightClassPrefix(std::string& prefix);
  void AddLogEntry(const std::string& tag, const std::string& detail = {});
  // Shows message line n of Messages.txt, its parameters filled in and an error text appended.
  int ShowMessageLine(int line, const QString& title, int kind,
                      const std::vector<std::string>& params = {}, const std::string& error = {});
  void ApplicationEvents1Exception(const QString& message);

  void InitStats();
  void UpdateEditor();
  void btClearClick();
  void btSaveLogClick();
  void btCloseClick();
  void btAutoStratsClick();
  void btLoadFighterClick();
  void btSaveClick();
  void btRandomFighterClick();
  void btLoadOldFighterClick();
  void btZVK16BatchClick();
  // True when nothing unsaved is in the form, or the user agreed to discard it ("Discard" /
  // "Cancel", Cancel on Enter).
  bool MayDiscardChanges();

  // The pages.
  TBioPage* Bio;
  TStatsPage* Stats;
  TStrategiesPage* Strategies;
  TRecordPage* Record;

  // The window's own controls.
  QTabWidget* TePageControl1;
  QPushButton* btAutoStrats;
  QPushButton* btLoadFighter;
  QPushButton* btSave;
  QPushButton* btSaveLog;
  QPushButton* btClear;
  QPushButton* btClose;
  QPushButton* btRandomFighter;
  QPushButton* btImport;  // its menu: the two older-layout commands below
  QMenu* PopupMenu1;
  QAction* acLoadOldFighter;
  QAction* acZVK16Batch;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildWindow();
  QWidget* BuildButtons();
  void BuildPopupMenu();
  void FormCreate();

  std::string ClassFolderOf(const std::string& prefix) const;
  // Forgets the file the fighter came from and the files written for him (a new fighter).
  void ForgetLoadedFiles();
  // "Replace fighter": Enter and Cancel keep the other fighter.
  bool AskReplaceFighter(const std::string& text);
  // "Changed by another program": the loaded file holds what another program wrote since it was
  // read here. Enter and Cancel write nothing.
  bool AskReplaceChangedFile(const std::string& path);
  // Every edit signal of the form's controls and the record grid sets Modified.
  void WatchEdits();
  // Remembers the bytes of the fighter file now loaded or written.
  void RememberLoadedBytes();
  // Every class folder WeightClassPrefix.txt names, where a fighter of a name may be saved.
  std::vector<std::string> ClassFolders() const;
};

}  // namespace zvk::rostel
