#include "EditorMain.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <filesystem>

#include "ApplicationUtils.h"
#include "CommaLocale.h"
#include "Errors.h"
#include "FighterGenerator.h"
#include "FighterRatings.h"
#include "FighterSave.h"
#include "MessageWindow.h"
#include "Numbers.h"
#include "OldFighterLayout.h"
#include "Paths.h"
#include "PictureBox.h"
#include "PictureCache.h"
#include "RadarChart.h"
#include "RecordGridModel.h"
#include "ScrollingPage.h"
#include "Skins.h"
#include "StrategyShares.h"
#include "Text1252.h"
#include "TextFile.h"
#include "TwoColourBar.h"

namespace zvk::rostel {

namespace {

struct TAttributeSpin {
  const char* Name;
  const char* Caption;
  TAttribute Attribute;
};

// In the order UpdateEditor sets them.
constexpr TAttributeSpin kAttributeSpins[AttributeCount] = {
    {"spPunches", "Punches", atPunches},
    {"spKicks", "Kicks", atKicks},
    {"spClinch", "Clinch Striking", atClinchStriking},
    {"spClinchGrappling", "Clinch Grappling", atClinchGrappling},
    {"spStrength", "Strength", atStrength},
    {"spAgility", "Agility", atAgility},
    {"spDodging", "Dodging", atDodging},
    {"spHeart", "Heart", atHeart},
    {"spTD", "Takedowns", atTakedowns},
    {"spTDDef", "Takedowns def", atTDDef},
    {"spGandP", "Ground'n'Pound", atGnP},
    {"spGroundGame", "Ground Game", atGroundGame},
    {"spSubmission", "Submissions", atSubmissions},
    {"spSubmissionDef", "Submissions def", atSubDef},
    {"spConditioning", "Conditioning", atConditioning},
    {"spToughness", "Toughness", atToughness},
    {"spControl", "Control", atControl},
    {"spAggressiveness", "Aggressiveness", atAggressiveness},
    {"spKORes", "KO Resistance", atKORes},
};

// "&Auto Strats" sets them in this order (indexes into StrategyShares()).
constexpr int kDrawStratsOrder[] = {0, 1, 2, 3, 8, 9, 10, 11, 12, 4, 5, 6, 7};

struct TIndexCombo {
  const char* Name;
  const char* Caption;
  const char* File;
  int TFighter::*Field;
  bool Trace;
};

const TIndexCombo kIndexCombos[] = {
    {"cbFightingStyle", "Fighting style", "Style.txt", &TFighter::FightingStyle, true},
    {"cbDirtyFighting", "Dirty fighting", "Dirty.txt", &TFighter::DirtyFighting, true},
    {"cbFancyPunches", "Fancy punches", "Fancy.txt", &TFighter::FancyPunches, true},
    {"cbFancyKicks", "Fancy kicks", "Fancy.txt", &TFighter::FancyKicks, true},
    {"cbFancySubs", "Fancy submissions", "Fancy.txt", &TFighter::FancySubs, true},
    {"cbTactical", "Tactical", "Tactical.txt", &TFighter::Tactical, true},
    {"cbCutRes", "Cut resistance", "Resistance.txt", &TFighter::CutRes, true},
    {"cbInjuryRes", "Injury resistance", "Resistance.txt", &TFighter::InjuryRes, true},
    {"cbCareerStatus", "Career status", "CareerStatus.txt", &TFighter::CareerStatus, false},
};
enum {
  icFightingStyle,
  icDirty,
  icFancyPunches,
  icFancyKicks,
  icFancySubs,
  icTactical,
  icCutRes,
  icInjuryRes,
  icCareerStatus
};

struct TTechniqueBox {
  const char* Name;
  const char* Caption;
  bool TFighter::*Field;
  bool Trace;
};

// In the order UpdateEditor sets them.
const TTechniqueBox kTechniqueBoxes[] = {
    {"cbGi", "Fighter wears gi", &TFighter::WearsGi, true},
    {"cbStomps", "Uses stomps", &TFighter::UsesStomps, true},
    {"cbElbows", "Uses elbows  on ground", &TFighter::UsesElbows, true},
    {"cbSoccerKicks", "Uses soccer kicks", &TFighter::UsesSoccerKicks, true},
    {"cbUseKnees", "Uses knees on ground", &TFighter::UsesKnees, true},
    {"cbRetired", "Retired", &TFighter::Retired, true},
    {"cbPullsGuard", "Pulls Guard", &TFighter::PullsGuard, false},
    {"cbThaiClinch", "Thai clinch", &TFighter::ThaiClinch, false},
    {"cbDirtyBoxing", "Dirty boxing", &TFighter::DirtyBoxing, false},
    {"cbJudoTD", "Judo takedown", &TFighter::JudoTD, false},
    {"cbWrestlingTD", "Wrestling takedown", &TFighter::WrestlingTD, false},
    {"cbEasySubs", "Easy Submissions", &TFighter::EasySubs, false},
    {"cbTechSubs", "Technical Submissions", &TFighter::TechSubs, false},
};
enum {
  tbGi,
  tbStomps,
  tbElbows,
  tbSoccerKicks,
  tbKnees,
  tbRetired,
  tbPullsGuard,
  tbThaiClinch,
  tbDirtyBoxing,
  tbJudoTD,
  tbWrestlingTD,
  tbEasySubs,
  tbTechSubs
};

// The columns "Simple Mode" hides.
constexpr int kSimpleModeColumns[] = {rcEvent,         rcFightQuality,   rcFightHype, rcTitleBout,
                                      rcChampionAfter, rcChampionBefore, rcResultType};

const char* const kRatingNames[5] = {"Striking", "Ground", "Defense", "Fitness", "Mental"};

QString Q(const std::string& text) {
  return ToQString(text);
}

QSpinBox* IntSpin(const char* name, int min, int max, int value) {
  auto* spin = new QSpinBox;
  spin->setObjectName(name);
  spin->setRange(min, max);
  spin->setValue(value);
  spin->setLocale(CommaLocale());
  return spin;
}

QLabel* Buddy(const char* caption, QWidget* control) {
  auto* label = new QLabel(caption);
  label->setBuddy(control);
  return label;
}

}  // namespace

TForm1::TForm1(const std::string& appFolder, QWidget* parent)
    : QMainWindow(parent), Log(TTraceLog::Editor()) {
  AppFolder = AsFolder(appFolder);
  BuildWindow();
  // The editors' message window writes every message it shows into the program's trace log.
  TmessageWindow::SetTraceHook(
      [this](const std::string& tag, const std::string& text) { Log.AddLogEntry(tag, text); });
  // A required list that cannot be read stops start-up at its step; the window opens as far as
  // it got and the handler reports why.
  try {
    FormCreate();
  } catch (const std::exception& e) {
    ApplicationEvents1Exception(Q(e.what()));
  }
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
  UtilsFolder = AppFolder + "Utils/";
  RecordsFolder = AppFolder + "Records/";
  FightersFolder = AppFolder + "Fighters/";
  TeamsFolder = AppFolder + "Teams/";
  PicsFolder = AppFolder + "Pics/";
  LogFolder = AppFolder + "Log/";
  TmessageWindow::SetImagesDir(UtilsFolder + "Images/");
  try {
    Messages.Load(UtilsFolder);
  } catch (const EZvkError& e) {
    // Without the catalogue every message still shows its title and the error that caused it.
    Log.AddLine(e.what());
  }
  WeightBoundaries = TWeightBoundaries::Load(UtilsFolder);
  LoadTeams();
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
    ApplicationEvents1Exception(Q(e.what()));
  }
  InitStats();
  FillCombo(cbWeights, "FullWeightClass.txt");
  for (size_t i = 0; i < std::size(kIndexCombos); ++i)
    FillCombo(IndexCombos[i], kIndexCombos[i].File);
  FillCombo(cbCountry, "Country list.txt");
  btClearClick();
  QSpiderGraph1->SetAxes({"Striking", "Ground", "Defense", "Fitness", "Mental"});
  DrawMean();
}

void TForm1::FillCombo(QComboBox* combo, const char* file) {
  const TStrings lines = ReadLines(FindDataFile(UtilsFolder, file));
  QStringList items;
  for (const std::string& line : lines)
    items << Q(line);
  combo->addItems(items);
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
  return TmessageWindow::Show(this, title, Q(text), kind);
}

void TForm1::ApplicationEvents1Exception(const QString& message) {
  Log.AddLine(FromQString(message));
  try {
    Log.SaveToFile(
        JoinPath(LogFolder, "logEditor Error" + FormatFileDateTime(LocalNow()) + ".txt"));
  } catch (const std::exception&) {
    // The box below matters more than the log file: it must show even when the log cannot be
    // written.
  }
  TmessageWindow::Show(this, "Error", message, TmessageWindow::mkError);
}

void TForm1::LoadTeams() {
  AddLogEntry("LoadTeams");
  QStringList items;
  for (const std::string& file : ListFolder(TeamsFolder, "txt"))
    items << Q(NameOfFile(file.substr(0, file.size() - 4)));
  cbTeam->addItems(items);
}

bool TForm1::getWeightClassPrefix(std::string& prefix) {
  AddLogEntry("getWeightClassPrefix");
  if (ReadWeightClassPrefix(UtilsFolder, cbWeights->currentIndex(), prefix)) return true;
  ShowMessageLine(1, "Error", TmessageWindow::mkError,
                  {ShownPath(WeightClassPrefixPath(UtilsFolder))});
  return false;
}

std::string TForm1::ClassFolderOf(const std::string& prefix) const {
  return AsFolder(JoinPath(FightersFolder, prefix));
}

std::vector<std::string> TForm1::ClassFolders() const {
  std::vector<std::string> folders;
  std::string prefix;
  for (int c = 0; c < cbWeights->count(); ++c)
    if (ReadWeightClassPrefix(UtilsFolder, c, prefix)) folders.push_back(ClassFolderOf(prefix));
  return folders;
}

std::string TForm1::Pics(const std::string& file) const {
  return JoinPath(PicsFolder, file);
}

void TForm1::loadFighterFromParam(const std::string& path) {
  AddLogEntry("loadFighterFromParam", ShownPath(path));
  btClearClick();
  LoadFighterFile(path);
}

void TForm1::LoadFighterFile(const std::string& path) {
  // The folder is kept absolute: it names the file a later save removes.
  const std::filesystem::path p = std::filesystem::absolute(path);
  LoadedFolder = AsFolder(p.parent_path().string());
  LoadedFileName = p.filename().string();
  try {
    // A missing file would load nothing and say nothing: name it instead.
    if (!FileExists(path)) throw EFileError("File not found.");
    CurrentFighter.LoadFromFile(path, RecordsFolder);
    LoadedName = CurrentFighter.Name;
    LoadRecordGrid();
    UpdateEditor();
  } catch (const EZvkError& e) {
    ShowMessageLine(1, "Error", TmessageWindow::mkError, {ShownPath(path)}, e.what());
    btClearClick();
  }
}

// ---------------------------------------------------------------------------------------------
// Window layout.

void TForm1::BuildWindow() {
  setWindowTitle("Rostel");
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(BuildBio());
  TePageControl1 = new QTabWidget;
  TePageControl1->setObjectName("TePageControl1");
  // Each page scrolls when the window is lower than it: the window keeps within a 1366 x 768
  // screen under every skin, with the buttons below (Save fighter among them) always in reach.
  TePageControl1->addTab(ScrollingPage(BuildStatsPage()), "Stats");
  TePageControl1->addTab(ScrollingPage(BuildStrategiesPage()), "Strategies");
  TePageControl1->addTab(BuildRecordPage(), "Fighter Record");  // its grid scrolls already
  TePageControl1->addTab(ScrollingPage(BuildStuntsPage()), "Stunts");
  TePageControl1->addTab(ScrollingPage(BuildRelationshipsPage()), "Relationships");
  layout->addWidget(TePageControl1, 1);
  layout->addWidget(BuildButtons());
  setCentralWidget(central);
  resize(kDefaultSize);

  // The older-layout commands have no button on the window; they live in a menu of their own.
  QMenu* tools = menuBar()->addMenu("&Import");
  acLoadOldFighter =
      tools->addAction("Load ZVK 1.6 Fighter...", this, [this] { btLoadOldFighterClick(); });
  acZVK16Batch =
      tools->addAction("ZVK 1.6 Batch Converter...", this, [this] { btZVK16BatchClick(); });
  acLoadOldFighter->setToolTip("Read a fighter file of the older 1.6 layout into the form");
  acZVK16Batch->setToolTip(
      "Give fighter files automatic strategies, a career status and techniques and save them "
      "into their class folders");
  tools->setToolTipsVisible(true);
}

QWidget* TForm1::BuildBio() {
  gbBio = new QGroupBox("Bio");
  gbBio->setObjectName("gbBio");
  auto* grid = new QGridLayout(gbBio);

  edName = new QLineEdit;
  edName->setObjectName("edName");
  edName->setMaxLength(50);
  edNickName = new QLineEdit;
  edNickName->setObjectName("edNickName");
  edNickName->setMaxLength(50);
  spHeightFeet = IntSpin("spHeightFeet", 4, 9, 6);
  spHeightInches = IntSpin("spHeightInches", 0, 11, 0);
  spWeight = IntSpin("spWeight", 100, 450, 180);
  spWeight->setSuffix(" lbs");
  spHeightFeet->setSuffix(" ft");
  spHeightInches->setSuffix(" in");
  spBirthYear = IntSpin("spBirthYear", 1950, 2100, 1985);
  spSherdog = IntSpin("spSherdog", 0, 99999, 0);
  cbWeights = new QComboBox;
  cbWeights->setObjectName("cbWeights");
  cbCountry = new QComboBox;
  cbCountry->setObjectName("cbCountry");
  cbCountry->setEditable(true);
  cbCountry->lineEdit()->setMaxLength(50);
  cbCountry->setInsertPolicy(QComboBox::NoInsert);
  cbTeam = new QComboBox;
  cbTeam->setObjectName("cbTeam");
  cbTeam->setEditable(true);
  cbTeam->lineEdit()->setMaxLength(50);
  cbTeam->setInsertPolicy(QComboBox::NoInsert);
  cbTeam->setToolTip("A team without a team file gets its files when the fighter is saved");
  cbCareerStatus = new QComboBox;
  cbCareerStatus->setObjectName("cbCareerStatus");
  lbCm = new QLabel;
  lbCm->setObjectName("lbCm");
  lbKg = new QLabel;
  lbKg->setObjectName("lbKg");
  imFlag = new QLabel;
  imFlag->setObjectName("imFlag");
  imFlag->setMinimumSize(32, 20);
  FighterPic = new TPictureBox(QSize(120, 160));
  FighterPic->setObjectName("FighterPic");
  btAddPicture = new QPushButton("&Add Picture");
  btAddPicture->setObjectName("TeButton5");
  btAddPicture->setToolTip("Copy a JPEG picture into the Pics folder under the fighter's name");

  auto* height = new QHBoxLayout;
  height->addWidget(spHeightFeet);
  height->addWidget(spHeightInches);
  height->addWidget(lbCm);
  height->addStretch();
  auto* weight = new QHBoxLayout;
  weight->addWidget(spWeight);
  weight->addWidget(lbKg);
  weight->addStretch();
  auto* country = new QHBoxLayout;
  country->addWidget(cbCountry, 1);
  country->addWidget(imFlag);

  grid->addWidget(Buddy("&Name", edName), 0, 0);
  grid->addWidget(edName, 0, 1);
  grid->addWidget(Buddy("Nic&kname", edNickName), 0, 2);
  grid->addWidget(edNickName, 0, 3);
  grid->addWidget(Buddy("&Height", spHeightFeet), 1, 0);
  grid->addLayout(height, 1, 1);
  grid->addWidget(Buddy("&Weight", spWeight), 1, 2);
  grid->addLayout(weight, 1, 3);
  grid->addWidget(Buddy("&Birth year", spBirthYear), 2, 0);
  grid->addWidget(spBirthYear, 2, 1);
  grid->addWidget(Buddy("Sherdog ID", spSherdog), 2, 2);
  grid->addWidget(spSherdog, 2, 3);
  grid->addWidget(Buddy("Wei&ght class", cbWeights), 3, 0);
  grid->addWidget(cbWeights, 3, 1);
  grid->addWidget(Buddy("C&ountry", cbCountry), 3, 2);
  grid->addLayout(country, 3, 3);
  grid->addWidget(Buddy("&Team", cbTeam), 4, 0);
  grid->addWidget(cbTeam, 4, 1);
  grid->addWidget(Buddy("Career stat&us", cbCareerStatus), 4, 2);
  auto* career = new QHBoxLayout;
  career->addWidget(cbCareerStatus, 1);
  cbRetired = new QCheckBox("&Retired");
  cbRetired->setObjectName("cbRetired");
  career->addWidget(cbRetired);
  grid->addLayout(career, 4, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  auto* picture = new QVBoxLayout;
  picture->addWidget(FighterPic, 1);
  picture->addWidget(btAddPicture);
  grid->addLayout(picture, 0, 4, 6, 1);

  connect(edName, &QLineEdit::textChanged, this, &TForm1::edNameChange);
  connect(edNickName, &QLineEdit::textChanged, this, [this](const QString& t) {
    AddLogEntry("edNickNameChange");
    CurrentFighter.Nickname = FromQString(t);
  });
  connect(spHeightFeet, &QSpinBox::valueChanged, this, [this](int v) {
    AddLogEntry("spHeightFeetChange");
    CurrentFighter.HeightFeet = v;
    lbCm->setText(Q(HeightText(spHeightFeet->value(), spHeightInches->value())));
  });
  connect(spHeightInches, &QSpinBox::valueChanged, this, [this](int v) {
    AddLogEntry("spHeightInchesChange");
    CurrentFighter.HeightInches = v;
    lbCm->setText(Q(HeightText(spHeightFeet->value(), spHeightInches->value())));
  });
  connect(spWeight, &QSpinBox::valueChanged, this, &TForm1::spWeightChange);
  connect(spWeight, &QSpinBox::editingFinished, this,
          [this] { spWeightChange(spWeight->value()); });
  connect(spBirthYear, &QSpinBox::valueChanged, this, [this](int v) {
    AddLogEntry("spBirthYearChange");
    CurrentFighter.BirthYear = v;
  });
  connect(spSherdog, &QSpinBox::valueChanged, this, [this](int v) {
    AddLogEntry("spSherdogChange");
    CurrentFighter.SherdogId = v;
  });
  connect(cbWeights, &QComboBox::currentIndexChanged, this, &TForm1::cbWeightsChange);
  connect(cbCountry, &QComboBox::currentTextChanged, this, &TForm1::cbCountryChange);
  connect(cbTeam, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    AddLogEntry("cbTeamChange");
    CurrentFighter.TeamName = FromQString(t);
  });
  connect(btAddPicture, &QPushButton::clicked, this, &TForm1::TeButton5Click);
  return gbBio;
}

QWidget* TForm1::BuildStatsPage() {
  auto* page = new QWidget;
  auto* layout = new QHBoxLayout(page);

  auto* attributes = new QGroupBox("Attributes");
  auto* grid = new QGridLayout(attributes);
  for (int i = 0; i < AttributeCount; ++i) {
    auto* spin = new QDoubleSpinBox;
    spin->setObjectName(kAttributeSpins[i].Name);
    spin->setDecimals(2);
    spin->setRange(1.0, 20.0);
    spin->setSingleStep(1.0);
    spin->setValue(1.0);
    spin->setLocale(CommaLocale());
    spin->setToolTip("1 to 20");
    AttributeSpins[i] = spin;
    const int row = i % 10, column = (i / 10) * 2;
    grid->addWidget(Buddy(kAttributeSpins[i].Caption, spin), row, column);
    grid->addWidget(spin, row, column + 1);
    connect(spin, &QDoubleSpinBox::valueChanged, this,
            [this, i](double v) { AttributeChange(i, v); });
    connect(spin, &QDoubleSpinBox::editingFinished, this,
            [this, i] { AttributeChange(i, AttributeSpins[i]->value()); });
  }
  // The two resistance levels sit with the attributes they temper.
  for (int c : {icInjuryRes, icCutRes}) {
    auto* combo = new QComboBox;
    combo->setObjectName(kIndexCombos[c].Name);
    IndexCombos.resize(std::size(kIndexCombos), nullptr);
    IndexCombos[c] = combo;
    const int row = c == icInjuryRes ? 9 : 10;
    grid->addWidget(Buddy(kIndexCombos[c].Caption, combo), row, 2);
    grid->addWidget(combo, row, 3);
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  layout->addWidget(attributes, 3);

  auto* evaluation = new QGroupBox("Evaluation");
  evaluation->setObjectName("gbEvaluation");
  auto* eval = new QGridLayout(evaluation);
  const char* barNames[5] = {"pbStriking", "pbGround", "pbDefense", "pbFitness", "pbMental"};
  const char* labelNames[5] = {"lbStriking", "lbGround", "lbDefense", "lbFitness", "lbMental"};
  for (int i = 0; i < 5; ++i) {
    RatingBars[i] = new TTwoColourBar(QColor(255, 0, 0), QColor(0, 255, 0));
    RatingBars[i]->setRange(0, 100);
    RatingBars[i]->setTextVisible(false);
    RatingBars[i]->setObjectName(barNames[i]);
    RatingLabels[i] = new QLabel;
    RatingLabels[i]->setObjectName(labelNames[i]);
    RatingLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    eval->addWidget(new QLabel(kRatingNames[i]), i, 0);
    eval->addWidget(RatingBars[i], i, 1);
    eval->addWidget(RatingLabels[i], i, 2);
  }
  lbMean = new QLabel;
  lbMean->setObjectName("lbMean");
  lbMean->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* overall = new QLabel("Overall");
  QFont bold = overall->font();
  bold.setBold(true);
  overall->setFont(bold);
  lbMean->setFont(bold);
  eval->addWidget(overall, 5, 0);
  eval->addWidget(lbMean, 5, 2);
  QSpiderGraph1 = new TRadarChart;
  QSpiderGraph1->setObjectName("QSpiderGraph1");
  eval->addWidget(QSpiderGraph1, 6, 0, 1, 3);
  eval->setRowStretch(6, 1);
  lbSum = new QLabel;
  lbSum->setObjectName("lbSum");
  eval->addWidget(lbSum, 7, 0, 1, 3);
  eval->setColumnStretch(1, 1);
  layout->addWidget(evaluation, 2);
  return page;
}

QWidget* TForm1::BuildStrategiesPage() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);

  auto* styles = new QGroupBox("Style");
  auto* form = new QFormLayout(styles);
  IndexCombos.resize(std::size(kIndexCombos), nullptr);
  for (int c : {icFightingStyle, icTactical, icDirty, icFancyPunches, icFancyKicks, icFancySubs}) {
    auto* combo = new QComboBox;
    combo->setObjectName(kIndexCombos[c].Name);
    IndexCombos[c] = combo;
    form->addRow(kIndexCombos[c].Caption, combo);
  }
  IndexCombos[icCareerStatus] = cbCareerStatus;
  for (size_t c = 0; c < std::size(kIndexCombos); ++c) {
    connect(IndexCombos[c], &QComboBox::currentIndexChanged, this, [this, c](int index) {
      if (kIndexCombos[c].Trace) AddLogEntry(std::string(kIndexCombos[c].Name) + "Change");
      CurrentFighter.*kIndexCombos[c].Field = index;
    });
  }
  layout->addWidget(styles, 0, 0);

  auto* background = new QGroupBox("MMA Background");
  auto* bg = new QGridLayout(background);
  TechniqueBoxes.resize(std::size(kTechniqueBoxes), nullptr);
  for (size_t i = 0; i < std::size(kTechniqueBoxes); ++i) {
    auto* box = i == tbRetired ? nullptr : new QCheckBox(kTechniqueBoxes[i].Caption);
    if (!box) continue;
    box->setObjectName(kTechniqueBoxes[i].Name);
    TechniqueBoxes[i] = box;
  }
  auto group = [&](const char* caption, std::initializer_list<int> boxes) {
    auto* g = new QGroupBox(caption);
    auto* v = new QVBoxLayout(g);
    for (int b : boxes)
      v->addWidget(TechniqueBoxes[b]);
    v->addStretch();
    return g;
  };
  bg->addWidget(group("Clinch striking", {tbThaiClinch, tbDirtyBoxing}), 0, 0);
  bg->addWidget(group("Clinch takedown", {tbWrestlingTD, tbJudoTD}), 1, 0);
  bg->addWidget(group("Submissions", {tbEasySubs, tbTechSubs}), 2, 0);
  bg->addWidget(group("General", {tbGi, tbStomps, tbSoccerKicks, tbElbows, tbKnees, tbPullsGuard}),
                0, 1, 2, 1);
  auto* environment = new QGroupBox("Preferred environment");
  auto* env = new QVBoxLayout(environment);
  env->addWidget(new QCheckBox("Ring"));
  env->addWidget(new QCheckBox("Cage"));
  environment->setEnabled(false);
  bg->addWidget(environment, 2, 1);
  layout->addWidget(background, 1, 0);

  TechniqueBoxes[tbRetired] = cbRetired;  // made with the bio group, beside the career status
  for (size_t i = 0; i < std::size(kTechniqueBoxes); ++i) {
    connect(TechniqueBoxes[i], &QCheckBox::toggled, this, [this, i](bool on) {
      if (kTechniqueBoxes[i].Trace) AddLogEntry(std::string(kTechniqueBoxes[i].Name) + "Click");
      CurrentFighter.*kTechniqueBoxes[i].Field = on;
    });
  }

  gpStriking = new QGroupBox(StrategyGroupName(sgStanding));
  gpClinching = new QGroupBox(StrategyGroupName(sgClinch));
  gpGround = new QGroupBox(StrategyGroupName(sgGround));
  gpStriking->setObjectName("gpStriking");
  gpClinching->setObjectName("gpClinching");
  gpGround->setObjectName("gpGround");
  QGroupBox* groups[3] = {gpStriking, gpClinching, gpGround};
  QFormLayout* forms[3];
  for (int g = 0; g < 3; ++g)
    forms[g] = new QFormLayout(groups[g]);
  for (size_t i = 0; i < StrategyShares().size(); ++i) {
    const TStrategyShare& share = StrategyShares()[i];
    auto* spin = IntSpin(share.Name, INT_MIN, INT_MAX, 0);
    spin->setSuffix(" %");
    StrategySpins.push_back(spin);
    forms[share.Group]->addRow(share.Caption, spin);
    connect(spin, &QSpinBox::valueChanged, this, [this, i](int v) { StrategyChange(int(i), v); });
  }
  auto* strategies = new QVBoxLayout;
  for (QGroupBox* g : groups)
    strategies->addWidget(g);
  strategies->addStretch();
  layout->addLayout(strategies, 0, 1, 2, 1);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);
  return page;
}

QWidget* TForm1::BuildRecordPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  RecordModel = new TRecordGridModel(this);
  cxRecordTable = new QTableView;
  cxRecordTable->setObjectName("cxRecordTable");
  cxRecordTable->setModel(RecordModel);
  cxRecordTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  cxRecordTable->horizontalHeader()->setStretchLastSection(true);
  cxRecordTable->setAlternatingRowColors(true);
  cxRecordTable->setToolTip(
      "Result: W, L or D. Result Type: KO, TKO, SUB, INJ, DISQ, DECISSION, DRAW, NC or REF. "
      "Reals take a decimal comma.");
  layout->addWidget(cxRecordTable, 1);
  auto* buttons = new QHBoxLayout;
  btAddRecord = new QPushButton("New Result");
  btAddRecord->setObjectName("btAddRecord");
  btDeleteRecords = new QPushButton("Delete Records");
  btDeleteRecords->setObjectName("btDeleteRecords");
  btSimpleRecords = new QPushButton("Simple Mode");
  btSimpleRecords->setObjectName("btSimpleRecords");
  TeButton2 = new QPushButton("Reload Records");
  TeButton2->setObjectName("TeButton2");
  btSimpleRecords->setToolTip("Hide or show the less used columns");
  TeButton2->setToolTip("Fill the grid again from the fighter, dropping unsaved edits");
  for (QPushButton* b : {btAddRecord, btDeleteRecords, btSimpleRecords, TeButton2})
    buttons->addWidget(b);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(btAddRecord, &QPushButton::clicked, this, &TForm1::btAddRecordClick);
  connect(btDeleteRecords, &QPushButton::clicked, this, &TForm1::btDeleteRecordsClick);
  connect(btSimpleRecords, &QPushButton::clicked, this, &TForm1::btSimpleRecordsClick);
  connect(TeButton2, &QPushButton::clicked, this, &TForm1::TeButton2Click);
  return page;
}

QWidget* TForm1::BuildStuntsPage() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  const std::pair<const char*, std::vector<const char*>> groups[] = {
      {"Physical stunts",
       {"Iron chin", "Pain resistance", "Injury resistance", "Great stamina", "Fast recovery",
        "Great power", "Heavy hands"}},
      {"Mental stunts",
       {"Hard training", "Killer instinct", "Great motivation", "Special motivation", "Ambition",
        "Intimidation power", "Charisma"}},
      {"Technical stunts",
       {"Striking master", "Submission master", "Wrestling master", "Shadow", "Surgical strikes",
        "Lightning fast", "Counter attacks"}},
  };
  int column = 0;
  for (const auto& [caption, boxes] : groups) {
    auto* g = new QGroupBox(caption);
    auto* v = new QVBoxLayout(g);
    for (const char* b : boxes)
      v->addWidget(new QCheckBox(b));
    g->setEnabled(false);
    layout->addWidget(g, 0, column++);
  }
  layout->addWidget(new QLabel("Yet To Be Implemented"), 1, 0, 1, 3, Qt::AlignCenter);
  layout->setRowStretch(2, 1);
  return page;
}

QWidget* TForm1::BuildRelationshipsPage() {
  auto* page = new QWidget;
  auto* layout = new QGridLayout(page);
  auto* person = new QComboBox;
  auto* relation = new QComboBox;
  auto* create = new QPushButton("Create");
  auto* grid = new QTableView;
  auto* model = new QStandardItemModel(0, 2, page);
  model->setHorizontalHeaderLabels({"Relation with", "Type"});
  grid->setModel(model);
  grid->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(new QLabel("Person"), 0, 0);
  layout->addWidget(person, 0, 1);
  layout->addWidget(new QLabel("Relation"), 0, 2);
  layout->addWidget(relation, 0, 3);
  layout->addWidget(create, 0, 4);
  layout->addWidget(grid, 1, 0, 1, 5);
  layout->addWidget(new QLabel("Yet To Be Implemented"), 2, 0, 1, 5, Qt::AlignCenter);
  for (QWidget* w : std::initializer_list<QWidget*>{person, relation, create, grid})
    w->setEnabled(false);
  return page;
}

QWidget* TForm1::BuildButtons() {
  auto* panel = new QWidget;
  panel->setObjectName("TePanel1");
  auto* layout = new QHBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  btAutoStrats = new QPushButton("&Auto Strats");
  btAutoStrats->setObjectName("btAutoStrats");
  btAutoStrats->setToolTip("Derive the three strategy groups from the attributes");
  btLoadFighter = new QPushButton("&Load Fighter");
  btLoadFighter->setObjectName("btLoadFighter");
  btSave = new QPushButton("&Save fighter");
  btSave->setObjectName("btSave");
  btSave->setToolTip("Save the fighter into the folder of its weight class, with its history");
  btSaveLog = new QPushButton("Create Log");
  btSaveLog->setObjectName("btSaveLog");
  btClear = new QPushButton("&Clear all");
  btClear->setObjectName("btClear");
  btClose = new QPushButton("C&lose");
  btClose->setObjectName("btClose");
  btRandomFighter = new QPushButton("Create Random");
  btRandomFighter->setObjectName("btRandomFighter");
  btRandomFighter->setToolTip("Create Random Fighter. Right click to see options.");
  for (QPushButton* b : {btAutoStrats, btLoadFighter, btSave, btSaveLog, btClear, btRandomFighter})
    layout->addWidget(b);
  layout->addStretch();
  layout->addWidget(btClose);
  connect(btAutoStrats, &QPushButton::clicked, this, &TForm1::btAutoStratsClick);
  connect(btLoadFighter, &QPushButton::clicked, this, &TForm1::btLoadFighterClick);
  connect(btSave, &QPushButton::clicked, this, &TForm1::btSaveClick);
  connect(btSaveLog, &QPushButton::clicked, this, &TForm1::btSaveLogClick);
  connect(btClear, &QPushButton::clicked, this, &TForm1::btClearClick);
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
  auto submenu = [this](const char* title, std::vector<std::pair<const char*, int>> items,
                        int* target) {
    QMenu* menu = PopupMenu1->addMenu(title);
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const auto& [caption, tag] : items) {
      QAction* action = menu->addAction(caption);
      action->setCheckable(true);
      action->setChecked(tag == -1);
      action->setData(tag);
      group->addAction(action);
      connect(action, &QAction::triggered, this, [target, tag = tag] { *target = tag; });
    }
  };
  submenu("Weightclass",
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
  submenu("Ability", {{"All", -1}, {"Can", 0}, {"Average", 1}, {"Prospect", 2}, {"Elite", 3}},
          &GeneratorAbility);
}

// ---------------------------------------------------------------------------------------------
// The form's handlers.

void TForm1::edNameChange(const QString& text) {
  AddLogEntry("edNameChange");
  CurrentFighter.Name = FromQString(text);
  const std::string own = FileNameOf(CurrentFighter.Name + ".jpg");
  if (IsSafeFileName(CurrentFighter.Name) && FileExists(Pics(own))) {
    PicturePath = Pics(own);
    ShowPicture(PicturePath);
  } else {
    PicturePath = Pics("Default.jpg");
  }
}

void TForm1::ShowPicture(const std::string& path) {
  FighterPic->SetPicture(TPictureCache::Get(path));
}

void TForm1::spWeightChange(int value) {
  AddLogEntry("spWeightChange");
  CurrentFighter.Weight = value;
  cbWeights->setCurrentIndex(WeightBoundaries.ClassOfWeight(value));
  lbKg->setText(Q(WeightText(value)));
}

void TForm1::cbWeightsChange(int index) {
  AddLogEntry("cbWeightsChange");
  if (index >= 0 && index < WeightBoundaries.Count()) {
    const double weight = WeightBoundaries.WeightInClass(index, CurrentFighter.Weight);
    if (weight != CurrentFighter.Weight) spWeight->setValue(RoundHalfEven(weight));
  }
  CurrentFighter.WeightClass = index;
}

void TForm1::cbCountryChange(const QString& text) {
  AddLogEntry("cbCountryChange");
  CurrentFighter.Country = FromQString(text);
  if (!IsSafeFileName(CurrentFighter.Country)) return;
  const std::string flag =
      JoinPath(UtilsFolder, "Flags/" + FileNameOf(CurrentFighter.Country + ".bmp"));
  if (FileExists(flag)) imFlag->setPixmap(TPictureCache::Get(flag));
}

void TForm1::AttributeChange(int index, double value) {
  AddLogEntry(std::string(kAttributeSpins[index].Name) + "Change");
  CurrentFighter.Attribute(kAttributeSpins[index].Attribute) = value;
  ShowAttributeColour(AttributeSpins[index], ChangeColor(value));
}

void TForm1::ShowAttributeColour(QDoubleSpinBox* spin, const QColor& colour) {
  // Black is the middle band: the skin's own text colour says that on every background. The
  // bands' dark shades are made lighter on a dark skin, where they would not read.
  if (colour == QColor(0, 0, 0)) {
    spin->setStyleSheet({});
    return;
  }
  QColor shown = colour;
  if (spin->palette().color(QPalette::Base).lightness() < 128) {
    shown = QColor((colour.red() * 55 + 255 * 45) / 100, (colour.green() * 55 + 255 * 45) / 100,
                   (colour.blue() * 55 + 255 * 45) / 100);
  }
  spin->setStyleSheet(QString("color: %1").arg(shown.name()));
}

void TForm1::StrategyChange(int index, int value) {
  const TStrategyShare& share = StrategyShares()[static_cast<size_t>(index)];
  AddLogEntry(std::string(share.Name) + "Change");
  CurrentFighter.Strategy.*share.Field = value;
  switch (share.Group) {
    case sgStanding:
      CheckGeneralStrats();
      break;
    case sgClinch:
      CheckClinchStrats();
      break;
    case sgGround:
      CheckGroundStrats();
      break;
  }
}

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
  // Each control is set from the fighter as it stands at that moment: the weight's handler
  // derives the class, which the class combo then takes.
  TFighter& f = CurrentFighter;
  edName->setText(Q(f.Name));
  edNickName->setText(Q(f.Nickname));
  spHeightFeet->setValue(f.HeightFeet);
  spHeightInches->setValue(f.HeightInches);
  spWeight->setValue(RoundHalfEven(f.Weight));
  spBirthYear->setValue(f.BirthYear);
  spSherdog->setValue(f.SherdogId);
  cbWeights->setCurrentIndex(f.WeightClass);
  cbCountry->setCurrentText(Q(f.Country));
  for (int c : {icFightingStyle, icDirty, icFancyPunches, icFancyKicks, icFancySubs, icTactical})
    IndexCombos[c]->setCurrentIndex(f.*kIndexCombos[c].Field);
  for (size_t i = 0; i < StrategyShares().size(); ++i)
    StrategySpins[i]->setValue(f.Strategy.*StrategyShares()[i].Field);
  for (int b : {tbGi, tbStomps, tbElbows, tbSoccerKicks, tbKnees})
    TechniqueBoxes[b]->setChecked(f.*kTechniqueBoxes[b].Field);
  for (int c : {icCutRes, icInjuryRes})
    IndexCombos[c]->setCurrentIndex(f.*kIndexCombos[c].Field);
  for (int b : {tbRetired, tbPullsGuard, tbThaiClinch, tbDirtyBoxing, tbJudoTD, tbWrestlingTD,
                tbEasySubs, tbTechSubs})
    TechniqueBoxes[b]->setChecked(f.*kTechniqueBoxes[b].Field);
  for (int i = 0; i < AttributeCount; ++i)
    AttributeSpins[i]->setValue(f.Attribute(kAttributeSpins[i].Attribute));
  cbTeam->setCurrentText(Q(f.TeamName));
  cbCareerStatus->setCurrentIndex(f.CareerStatus);
}

void TForm1::btClearClick() {
  AddLogEntry("btClearClick");
  CurrentFighter = TFighter();
  CurrentFighter.HeaderNumber = 2;
  LoadedFolder.clear();
  LoadedFileName.clear();
  LoadedName.clear();
  PicturePath.clear();
  if (FileExists(Pics("Default.jpg"))) ShowPicture(Pics("Default.jpg"));
  imFlag->clear();
  for (QLineEdit* edit : {edName, edNickName})
    edit->setText({});
  for (QComboBox* combo : findChildren<QComboBox*>()) {
    // Emptying a level's list must not write "none" (-1) into the new fighter: UpdateEditor
    // shows his own levels next, so the form reads the same at start-up and after every Clear all.
    const bool level =
        std::find(IndexCombos.begin(), IndexCombos.end(), combo) != IndexCombos.end();
    const QSignalBlocker blocker(level ? combo : nullptr);
    if (combo->isEditable())
      combo->setCurrentText({});
    else
      combo->setCurrentIndex(-1);
  }
  for (QSpinBox* spin : findChildren<QSpinBox*>())
    spin->setValue(0);
  for (QDoubleSpinBox* spin : AttributeSpins)
    spin->setValue(0);
  spHeightFeet->setValue(6);
  spHeightInches->setValue(0);
  spWeight->setValue(180);
  spBirthYear->setValue(1985);
  IndexCombos[icInjuryRes]->setCurrentIndex(1);
  IndexCombos[icCutRes]->setCurrentIndex(1);
  InitStats();
  UpdateEditor();
  // The grid follows the new fighter, so no fights of the previous one are saved under his name.
  LoadRecordGrid();
}

void TForm1::btSaveLogClick() {
  const std::string path =
      JoinPath(LogFolder, "logEditor" + FormatFileDateTime(LocalNow()) + ".txt");
  Log.SaveToFile(path);
  ShowMessageLine(13, "Log saved", TmessageWindow::mkSuccess, {"Log", ShownPath(LogFolder)});
}

void TForm1::btCloseClick() {
  close();
}

// ---------------------------------------------------------------------------------------------
// Rating displays.

QColor TForm1::ChangeColor(double value) {
  AddLogEntry("ChangeColor");
  const TRgb colour = AttributeColour(value);
  DrawMean();
  CountPoints();
  return QColor(colour.Red, colour.Green, colour.Blue);
}

void TForm1::DrawMean() {
  AddLogEntry("DrawMean");
  const TFighter& f = CurrentFighter;
  const double ratings[5] = {f.StrikingPercent(), f.GroundPercent(), f.DefensePercent(),
                             f.FitnessPercent(), f.MentalPercent()};
  for (int i = 0; i < 5; ++i) {
    RatingBars[i]->setValue(RoundHalfEven(ratings[i]));
    RatingLabels[i]->setText(Q(RatingText(ratings[i])));
  }
  lbMean->setText(Q(RatingText(f.OverallPercent())));
  QSpiderGraph1->RemoveFirstLine();
  // Single precision, as the chart always drew them.
  QVector<double> values;
  for (double r : ratings)
    values << static_cast<float>(r);
  QSpiderGraph1->AddLine("Fighter", values, QColor(30, 110, 200));
}

void TForm1::CountPoints() {
  AddLogEntry("CountPoints");
  lbSum->setText(Q(FighterPointsText(CurrentFighter)));
}

void TForm1::CheckGeneralStrats() {
  AddLogEntry("CheckGeneralStrats");
  gpStriking->setTitle(Q(StrategyGroupCaption(CurrentFighter.Strategy, sgStanding)));
}

void TForm1::CheckClinchStrats() {
  AddLogEntry("CheckClinchStrats");
  gpClinching->setTitle(Q(StrategyGroupCaption(CurrentFighter.Strategy, sgClinch)));
}

void TForm1::CheckGroundStrats() {
  AddLogEntry("CheckGroundStrats");
  gpGround->setTitle(Q(StrategyGroupCaption(CurrentFighter.Strategy, sgGround)));
}

void TForm1::btAutoStratsClick() {
  AddLogEntry("btAutoStratsClick");
  DrawStrats();
}

void TForm1::DrawStrats() {
  AddLogEntry("DrawStrats");
  CurrentFighter.AutoStrategy();
  for (int i : kDrawStratsOrder)
    StrategySpins[i]->setValue(CurrentFighter.Strategy.*StrategyShares()[i].Field);
}

// ---------------------------------------------------------------------------------------------
// Loading, saving and the picture.

void TForm1::btLoadFighterClick() {
  AddLogEntry("btLoadFighterClick");
  btClearClick();
  const QString chosen =
      ChooseFighterFile
          ? ChooseFighterFile()
          : QFileDialog::getOpenFileName(this, "Load Fighter", PathToQString(FightersFolder),
                                         "Text Files (*.txt);;Any File (*)");
  if (chosen.isEmpty()) return;
  LoadFighterFile(PathFromQString(chosen));
}

void TForm1::btSaveClick() {
  AddLogEntry("btSaveClick");
  if (const std::string reason = CurrentFighter.IncompleteReason(); !reason.empty()) {
    ShowMessageLine(3, "Error", TmessageWindow::mkError, {}, reason);
    return;
  }
  if (!ReadRecordGrid()) return;
  std::string prefix;
  if (!getWeightClassPrefix(prefix)) return;  // never into the Fighters folder itself
  const std::string classFolder = ClassFolderOf(prefix);
  try {
    TFighterSavePaths paths{classFolder, RecordsFolder,  TeamsFolder,
                            {},          ClassFolders(), LoadedName};
    if (!LoadedFileName.empty()) paths.LoadedFile = JoinPath(LoadedFolder, LoadedFileName);
    // Another fighter's files go only when the user says so.
    const TSaveClash clash = FilesASaveWouldReplace(CurrentFighter, paths);
    if (!clash.Empty() &&
        TmessageWindow::Show(this, "Replace fighter", Q(SaveClashText(CurrentFighter.Name, clash)),
                             TmessageWindow::mkWarning, true, false,
                             TmessageWindow::mrNo) != TmessageWindow::mrOK)
      return;
    if (TeamNeedsFiles(TeamsFolder, CurrentFighter.TeamName)) AddLogEntry("CreateTeam");
    SaveFighterFiles(CurrentFighter, paths, !clash.Empty());
    ShowMessageLine(0, "Saved", TmessageWindow::mkSuccess, {ShownPath(classFolder)});
  } catch (const EZvkError& e) {
    ShowMessageLine(2, "Error", TmessageWindow::mkError, {ShownPath(classFolder)}, e.what());
  }
}

void TForm1::TeButton5Click() {
  AddLogEntry("TeButton5Click");
  if (edName->text().isEmpty()) {
    ShowMessageLine(4, "Error", TmessageWindow::mkError);
    return;
  }
  const QString chosen =
      ChoosePictureFile
          ? ChoosePictureFile()
          : QFileDialog::getOpenFileName(this, "Add Picture", {},
                                         "JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)");
  if (chosen.isEmpty()) return;
  const std::string target = Pics(FileNameOf(FromQString(edName->text()) + ".jpg"));
  try {
    CheckFileName(FromQString(edName->text()));
    WriteBytes(target, ReadBytes(PathFromQString(chosen)));
  } catch (const EZvkError& e) {
    TmessageWindow::Show(this, "Error", Q(std::string("Error ") + e.what()),
                         TmessageWindow::mkError);
    return;
  }
  PicturePath = target;
  // The file may have replaced one the cache holds.
  TPictureCache::Clear();
  const QPixmap picture = TPictureCache::Get(PicturePath);
  if (picture.isNull())
    ShowMessageLine(1, "Error", TmessageWindow::mkError, {ShownPath(PicturePath)},
                    "Not a picture.");
  else
    FighterPic->SetPicture(picture);
}

// ---------------------------------------------------------------------------------------------
// The fight-history grid.

void TForm1::LoadRecordGrid() {
  RecordModel->SetRows(RecordRowsOf(CurrentFighter.History, CurrentFighter.Name));
}

bool TForm1::ReadRecordGrid() {
  const TRecordGridProblem problem =
      ReadRecordRows(RecordModel->Rows(), CurrentFighter.Name, CurrentFighter.History);
  switch (problem.Kind) {
    case TRecordGridProblem::None:
      return true;
    case TRecordGridProblem::WrongRecord:
      TmessageWindow::Show(this, "Wrong record", "You must fill all the record field before saving",
                           TmessageWindow::mkError);
      break;
    case TRecordGridProblem::InvalidResult:
      TmessageWindow::Show(this, "Invalid record", Q(InvalidResultText(problem.Cell)),
                           TmessageWindow::mkError);
      break;
    case TRecordGridProblem::InvalidResultType:
      TmessageWindow::Show(this, "Invalid record", Q(InvalidResultTypeText(problem.Cell)),
                           TmessageWindow::mkError);
      break;
  }
  if (problem.Row >= 0) cxRecordTable->selectRow(problem.Row);
  return false;
}

void TForm1::btAddRecordClick() {
  RecordModel->AddEmptyRow();
  cxRecordTable->scrollToBottom();
}

void TForm1::btDeleteRecordsClick() {
  const int answer = TmessageWindow::Show(
      this, "Delete records", "Are you sure you want to delete ALL the records for this fighter?",
      TmessageWindow::mkWarning, true);
  if (answer == TmessageWindow::mrOK) RecordModel->SetRows({});
}

void TForm1::TeButton2Click() {
  LoadRecordGrid();
}

void TForm1::btSimpleRecordsClick() {
  btAddRecord->setEnabled(!btAddRecord->isEnabled());
  for (int column : kSimpleModeColumns)
    cxRecordTable->setColumnHidden(column, !cxRecordTable->isColumnHidden(column));
  if (btAddRecord->isEnabled()) {
    btSimpleRecords->setText("Simple mode");
  } else {
    btSimpleRecords->setText("Full mode");
    LoadRecordGrid();
  }
}

// ---------------------------------------------------------------------------------------------
// Random fighters and the older layout.

void TForm1::btRandomFighterClick() {
  TRandomFighterGenerator generator(UtilsFolder + "Names/", UtilsFolder, GeneratorWeightClass,
                                    GeneratorAbility);
  const std::vector<std::string> folders = ClassFolders();
  TFighter fighter = generator.GenerateUntaken(
      [&](const std::string& name) { return FighterNameTaken(folders, RecordsFolder, name); });
  CurrentFighter = fighter;
  LoadedFolder.clear();
  LoadedFileName.clear();
  LoadedName.clear();
  UpdateEditor();
  // The grid shows the new fighter's (empty) history: rows of the previous fighter would
  // otherwise be saved under the new name.
  LoadRecordGrid();
}

void TForm1::btLoadOldFighterClick() {
  AddLogEntry("btLoadOldFighterClick");
  btClearClick();
  const QString chosen = ChooseFighterFile
                             ? ChooseFighterFile()
                             : QFileDialog::getOpenFileName(this, "Load ZVK 1.6 Fighter",
                                                            PathToQString(FightersFolder),
                                                            "Text Files (*.txt);;Any File (*)");
  if (chosen.isEmpty()) return;
  const std::string path = PathFromQString(chosen);
  TStrings lines;
  try {
    lines = ReadLines(path);
  } catch (const EZvkError& e) {
    ShowMessageLine(1, "Error", TmessageWindow::mkError, {ShownPath(path)}, e.what());
  }
  TOldFighter old;
  try {
    old = ReadOldFighter(lines, path);
  } catch (const EZvkError& e) {
    ShowMessageLine(1, "Error", TmessageWindow::mkError, {ShownPath(path)}, e.what());
    return;
  }
  for (const auto& [attribute, value] : old.Attributes)
    for (int i = 0; i < AttributeCount; ++i)
      if (kAttributeSpins[i].Attribute == attribute) AttributeSpins[i]->setValue(value);
  edName->setText(Q(old.Name));
  edNickName->setText(Q(old.Nickname));
  cbCountry->setCurrentText(Q(old.Country));
  spBirthYear->setValue(old.BirthYear);
  spSherdog->setValue(old.SherdogId);
  IndexCombos[icDirty]->setCurrentIndex(old.DirtyFighting);
  cbTeam->setCurrentText(Q(old.Team));
  if (old.HeightRead) {
    spHeightFeet->setValue(old.HeightFeet);
    spHeightInches->setValue(old.HeightInches);
  } else {
    ShowMessageLine(5, "Error", TmessageWindow::mkError);
  }
  if (old.WeightRead) {
    spWeight->setValue(old.Weight);
    spWeightChange(spWeight->value());
  } else {
    ShowMessageLine(6, "Error", TmessageWindow::mkError);
  }
}

void TForm1::btZVK16BatchClick() {
  AddLogEntry("btZVK16BatchClick");
  btClearClick();
  const QStringList files = ChooseFighterFiles
                                ? ChooseFighterFiles()
                                : QFileDialog::getOpenFileNames(this, "ZVK 1.6 Batch Converter",
                                                                PathToQString(FightersFolder),
                                                                "Text Files (*.txt);;Any File (*)");
  if (files.isEmpty()) return;
  QApplication::processEvents();
  for (const QString& file : files) {
    const std::string path = PathFromQString(file);
    try {
      if (!FileExists(path)) throw EFileError("File not found.");
      TFighter loaded;
      loaded.LoadFromFile(path, RecordsFolder);
      CurrentFighter = loaded;
      UpdateEditor();
      TFighter converted = CurrentFighter;
      converted.AutoStrategy();
      converted.CareerStatus = RandomCareerStatus(converted.BirthYear);
      RandomTechniques(converted);
      std::string prefix;
      if (!getWeightClassPrefix(prefix)) return;
      // Another fighter saved under the name is replaced only when the user says so; No leaves
      // him and this file unconverted.
      TFighterSavePaths paths{ClassFolderOf(prefix), RecordsFolder, TeamsFolder, path,
                              ClassFolders(),        converted.Name};
      const TSaveClash clash = FilesASaveWouldReplace(converted, paths);
      const bool replace = !clash.FighterFiles.empty();
      if (replace &&
          TmessageWindow::Show(this, "Replace fighter", Q(SaveClashText(converted.Name, clash)),
                               TmessageWindow::mkWarning, true, false,
                               TmessageWindow::mrNo) != TmessageWindow::mrOK)
        continue;
      SaveConvertedFighter(converted, paths, replace);
    } catch (const EZvkError&) {
      TmessageWindow::Show(this, "Uncompatible Fighters", Q(ShownPath(path) + "\n"),
                           TmessageWindow::mkWarning);
      return;
    }
  }
}

}  // namespace zvk::rostel
