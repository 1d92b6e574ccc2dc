// Rostel2's one window: it edits one fighter at a time (CurrentFighter). Every control writes its
// field of the fighter the moment its value changes, and UpdateEditor copies the whole fighter into
// the controls, so the handlers are the only path from a control to the fighter.
#pragma once

#include <QMainWindow>
#include <QSize>
#include <QStringList>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "AppMessages.h"
#include "Fighter.h"
#include "TraceLog.h"
#include "WeightClasses.h"

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;

namespace zvk {
class TPictureBox;
class TRadarChart;
class TTwoColourBar;
}  // namespace zvk

namespace zvk::rostel {

class TRecordGridModel;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // appFolder is the data root (the program's own folder); tests pass a temporary root.
  explicit TForm1(const std::string& appFolder, QWidget* parent = nullptr);

  // The size the window opens at: the proportions of the original 779 x 663 form, a little larger
  // for today's fonts, and within a 1366 x 768 screen with its title bar and task bar.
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
  std::string LoadedFolder, LoadedFileName, PicturePath;
  // The name the loaded fighter had when he was read: while he keeps it, his history is his own
  // to write over. Emptied with LoadedFolder and LoadedFileName.
  std::string LoadedName;
  TTraceLog Log;
  TAppMessages Messages;
  int GeneratorWeightClass = -1;
  int GeneratorAbility = -1;

  // File choosers; tests replace them (an empty answer is Cancel).
  std::function<QString()> ChooseFighterFile;
  std::function<QStringList()> ChooseFighterFiles;
  std::function<QString()> ChoosePictureFile;

  // Start-up and commands.
  void loadFighterFromParam(const std::string& path);
  // Loads a fighter file with its history into the cleared form (message line 1 when it fails).
  void LoadFighterFile(const std::string& path);
  void LoadTeams();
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
  void DrawStrats();
  void btLoadFighterClick();
  void btSaveClick();
  void TeButton5Click();
  void btRandomFighterClick();
  void btLoadOldFighterClick();
  void btZVK16BatchClick();
  void LoadRecordGrid();
  bool ReadRecordGrid();
  void btAddRecordClick();
  void btDeleteRecordsClick();
  void btSimpleRecordsClick();
  void TeButton2Click();

  // Rating displays.
  QColor ChangeColor(double value);
  void DrawMean();
  void CountPoints();
  void CheckGeneralStrats();
  void CheckClinchStrats();
  void CheckGroundStrats();

  // Controls (named as the handlers name them; the rest are found by object name).
  QGroupBox* gbBio;
  QLineEdit* edName;
  QLineEdit* edNickName;
  QSpinBox* spHeightFeet;
  QSpinBox* spHeightInches;
  QSpinBox* spWeight;
  QSpinBox* spBirthYear;
  QSpinBox* spSherdog;
  QComboBox* cbWeights;
  QComboBox* cbCountry;
  QComboBox* cbTeam;
  QComboBox* cbCareerStatus;
  QCheckBox* cbRetired;
  QLabel* lbCm;
  QLabel* lbKg;
  QLabel* imFlag;
  TPictureBox* FighterPic;
  QPushButton* btAddPicture;
  QTabWidget* TePageControl1;
  std::array<QDoubleSpinBox*, AttributeCount> AttributeSpins{};
  std::vector<QSpinBox*> StrategySpins;
  std::vector<QComboBox*> IndexCombos;
  std::vector<QCheckBox*> TechniqueBoxes;
  QGroupBox* gpStriking;
  QGroupBox* gpClinching;
  QGroupBox* gpGround;
  std::array<TTwoColourBar*, 5> RatingBars{};  // pbStriking .. pbMental
  std::array<QLabel*, 5> RatingLabels{};       // lbStriking .. lbMental
  QLabel* lbMean;
  QLabel* lbSum;
  TRadarChart* QSpiderGraph1;
  QTableView* cxRecordTable;
  TRecordGridModel* RecordModel;
  QPushButton* btAddRecord;
  QPushButton* btDeleteRecords;
  QPushButton* btSimpleRecords;
  QPushButton* TeButton2;
  QPushButton* btAutoStrats;
  QPushButton* btLoadFighter;
  QPushButton* btSave;
  QPushButton* btSaveLog;
  QPushButton* btClear;
  QPushButton* btClose;
  QPushButton* btRandomFighter;
  QMenu* PopupMenu1;
  QAction* acLoadOldFighter;
  QAction* acZVK16Batch;

 private:
  void BuildWindow();
  QWidget* BuildBio();
  QWidget* BuildStatsPage();
  QWidget* BuildStrategiesPage();
  QWidget* BuildRecordPage();
  QWidget* BuildStuntsPage();
  QWidget* BuildRelationshipsPage();
  QWidget* BuildButtons();
  void BuildPopupMenu();
  void FormCreate();

  // Handlers of Part of the form (each traces under its own name unless said otherwise).
  void edNameChange(const QString& text);
  void spWeightChange(int value);
  void cbWeightsChange(int index);
  void cbCountryChange(const QString& text);
  void AttributeChange(int index, double value);
  void StrategyChange(int index, int value);
  void ShowPicture(const std::string& path);
  void ShowAttributeColour(QDoubleSpinBox* spin, const QColor& colour);
  std::string Pics(const std::string& file) const;
  std::string ClassFolderOf(const std::string& prefix) const;
  // Every class folder WeightClassPrefix.txt names, where a fighter of a name may be saved.
  std::vector<std::string> ClassFolders() const;
  void FillCombo(QComboBox* combo, const char* file);
};

}  // namespace zvk::rostel
