// The "Configuration" page: the preferences the controls write the moment they change, the
// simulation parameters and speed, the tools and the log memo.
#include "ConfigurationPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "ApplicationUtils.h"
#include "FollowingText.h"
#include "TickedSlider.h"
#include "Widgets.h"

namespace zvk::simulator {

namespace {

// Returns a TTickedSlider as a plain QSlider. The page step equals the tick interval, so Page Up
// and Page Down jump exactly one tick.
QSlider* TrackBar(const char* name, int minimum, int maximum, int tickInterval) {
  auto* bar = new TTickedSlider(Qt::Horizontal);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setRange(minimum, maximum);
  bar->setTickPosition(QSlider::TicksBelow);
  bar->setTickInterval(tickInterval);
  bar->setPageStep(tickInterval);
  return bar;
}

// A frequency bar stores its preference as it stands, and a lower preference gives more of what
// the bar names (TApplicationUtils::FrequencyHigh); so the bar is drawn and driven turned, keeping
// "High" at the right end and the right arrow key moving towards it.
QSlider* FrequencyBar(const char* name) {
  // The range always runs from the smaller constant to the larger one, whichever of the two is
  // High.
  constexpr int high = TApplicationUtils::FrequencyHigh, low = TApplicationUtils::FrequencyLow;
  QSlider* bar = TrackBar(name, std::min(high, low), std::max(high, low), 2);
  // Both inversions apply only when High is the smaller value, which puts the smaller value at the
  // right end and makes the right arrow move towards it. Otherwise the bar keeps its normal
  // direction.
  bar->setInvertedAppearance(high < low);
  bar->setInvertedControls(high < low);
  return bar;
}

// A track bar with its caption above and the words of its ends below.
QWidget* TrackBarRow(QSlider* bar, const QString& caption, const QStringList& ends) {
  // A grid layout with no margins lets the row line up with the other controls in its group box.
  auto* row = new QWidget;
  auto* layout = new QGridLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(caption);
  // As the buddy of the bar, the caption's mnemonic (such as Alt+R) moves the focus to the bar.
  label->setBuddy(bar);
  // The caption and the bar span every end column, so the end labels sit under the bar's length.
  layout->addWidget(label, 0, 0, 1, static_cast<int>(ends.size()));
  layout->addWidget(bar, 1, 0, 1, static_cast<int>(ends.size()));
  for (int i = 0; i < ends.size(); ++i) {
    auto* end = new QLabel(ends[i]);
    // The first end is aligned left and the last right, and any between them is centred. Three
    // ends give left, centre and right. Two give left and right.
    Qt::Alignment align =
        i == 0 ? Qt::AlignLeft : (i == ends.size() - 1 ? Qt::AlignRight : Qt::AlignHCenter);
    end->setAlignment(align);
    layout->addWidget(end, 2, i);
  }
  return row;
}

}  // namespace

// Each entry pairs a check box member with the boolean preference it shows and writes.
// ShowPreferences and the constructor's connections both walk this table, so one entry here wires
// a new box both ways. The table is built once, on the first call.
const std::vector<TConfigurationPage::TPreferenceBox>& TConfigurationPage::PreferenceBoxes() {
  static const std::vector<TPreferenceBox> boxes = {
      {&TConfigurationPage::cbSaveRecords, &TApplicationUtils::SaveRecords},
      {&TConfigurationPage::cbCaps, &TApplicationUtils::CapsLock},
      {&TConfigurationPage::cbSHowRecords, &TApplicationUtils::ShowRecordsOnPBP},
      {&TConfigurationPage::cbColorComments, &TApplicationUtils::ColorComments},
      {&TConfigurationPage::cbEnableMoral, &TApplicationUtils::EnableMoral},
      {&TConfigurationPage::cbRandomCardNames, &TApplicationUtils::GenerateCardNames},
      {&TConfigurationPage::cbLineBreaks, &TApplicationUtils::LineBreaksInPBP},
      {&TConfigurationPage::cbRankingMods, &TApplicationUtils::ShowRankingMods},
      {&TConfigurationPage::cbFightPreparation, &TApplicationUtils::TrainingStatus},
      {&TConfigurationPage::cbMemoryLeaksPrev, &TApplicationUtils::MemoryManagement}};
  return boxes;
}

// Like the box table, for the four bars and their integer preferences.
const std::vector<TConfigurationPage::TPreferenceBar>& TConfigurationPage::PreferenceBars() {
  static const std::vector<TPreferenceBar> bars = {
      {&TConfigurationPage::tbRandomness, &TApplicationUtils::Randomness},
      {&TConfigurationPage::tbKOFreq, &TApplicationUtils::KOFrequency},
      {&TConfigurationPage::tbSubFreq, &TApplicationUtils::SubFrequency},
      {&TConfigurationPage::tbInjuryFreq, &TApplicationUtils::InjuryFrequency}};
  return bars;
}

void TConfigurationPage::ShowPreferences() {
  const TApplicationUtils& u = utils_;
  (u.OldTimeAppearance ? rbOldTime : rbTextTime)->setChecked(true);
  // setChecked and setValue fire the connections made in the constructor only when a state
  // changes, and those connections write back the same value they were given.
  for (const TPreferenceBox& p : PreferenceBoxes())
    (this->*p.Box)->setChecked(u.*p.Field);
  for (const TPreferenceBar& p : PreferenceBars())
    (this->*p.Bar)->setValue(u.*p.Field);
  // cbStatsModification is not in the box table, so its state is set here by itself.
  cbStatsModification->setChecked(u.StatsModifications);
}

// The three launch buttons share one row. The stretch after them keeps them at the left edge.
QGroupBox* TConfigurationPage::BuildApplicationsGroup() {
  auto* group = new QGroupBox(tr("ZVK 2 applications"));
  group->setObjectName(QStringLiteral("gbApplications"));
  auto* layout = new QVBoxLayout(group);
  auto* row = new QHBoxLayout;
  btFighterEditor =
      Button("btFighterEditor", tr("Fighters &Editor"), tr("Start Rostel2, the fighter editor"));
  btKelmark = Button("btKelmark", tr("Org E&ditor"), tr("Start Kelmark, the organization editor"));
  btQuillar = Button("btQuillar", tr("&Quillar"),
                     tr("Start Quillar, the comment-file maker, when it is installed"));
  for (QPushButton* button : {btFighterEditor, btKelmark, btQuillar})
    row->addWidget(button);
  row->addStretch(1);
  layout->addLayout(row);
  auto* note = new QLabel(
      tr("Please note that you may need to click reload buttons  or restart the sim after using "
         "these applications"));
  note->setWordWrap(true);
  layout->addWidget(note);
  return group;
}

// utils_ is a reference: the preferences object must outlive the page, since every connection
// writes into it.
TConfigurationPage::TConfigurationPage(TApplicationUtils& utils, QWidget* parent)
    : QWidget(parent), utils_(utils) {
  setObjectName(QStringLiteral("tsConfiguration"));
  auto* grid = new QGridLayout(this);

  // "Simulator configuration"
  auto* config = new QGroupBox(tr("Simulator configuration"));
  auto* configLayout = new QVBoxLayout(config);
  auto* time = new QGroupBox(tr("Time Appearance"));
  time->setObjectName(QStringLiteral("rgTimeConfig"));
  auto* timeLayout = new QHBoxLayout(time);
  rbOldTime = new QRadioButton(tr("Old ZVK time"));
  rbTextTime = new QRadioButton(tr("In text time"));
  // In text time is the designed default until ShowPreferences sets the saved choice.
  rbTextTime->setChecked(true);
  // How the play-by-play tells the fight clock.
  rbOldTime->setToolTip(tr("The Play by Play shows the clock before every action, as \"**1:05\""));
  rbTextTime->setToolTip(
      tr("The Play by Play tells the clock in words every few seconds, as \"The clock says 1:05 "
         "in the 1st round\""));
  rgTimeConfig = new QButtonGroup(this);
  // The ids matter: the handler at the end of the constructor treats id 0 as the old ZVK time.
  rgTimeConfig->addButton(rbOldTime, 0);
  rgTimeConfig->addButton(rbTextTime, 1);
  timeLayout->addWidget(rbOldTime);
  timeLayout->addWidget(rbTextTime);
  timeLayout->addStretch(1);
  configLayout->addWidget(time);
  cbColorComments = Check("cbColorComments", tr("Color comments"),
                          tr("There will be color comments in the Play by Play"));
  cbSaveRecords = Check("cbSaveRecords", tr("Save records"),
                        tr("Fights will be saved in the fighters' records"));
  cbEnableMoral = Check("cbEnableMoral", tr("Enable moral feature"),
                        tr("Fighters' moral will be affected by past fights, who is their "
                           "opponents, etc."));
  cbSHowRecords = Check("cbSHowRecords", tr("Show records on PBP"),
                        tr("The records that have been broken will be shown in the Play by Play"));
  cbRandomCardNames = Check("cbRandomCardNames", tr("Generate Card Names"),
                            tr("When creating a new card the sim will choose a name randomly. "
                               "You will be able to change it."));
  cbLineBreaks = Check("cbLineBreaks", tr("Line breaks in PBP"),
                       tr("Line breaks between actions chunks will be placed in the Play by Play "
                          "text"));
  cbRankingMods = Check("cbRankingMods", tr("Show Ranking Modifications"),
                        tr("After a fight the sim will write how many ranking points a fighter "
                           "won or lost"));
  cbFightPreparation = Check("cbFightPreparation", tr("Enable fighters training status"),
                             tr("Fighters' preparation for a fight will be variable depending on "
                                "his stats"));
  cbCaps = Check("cbCaps", tr("CAPS lock"), tr("The Play by Play will be in upper case"));
  cbStatsModification = Check("cbStatsModification", tr("Enable fighters stats modifications"));
  cbTaleOfTheTape = Check("cbTaleOfTheTape", tr("Show Tale of the tape"));
  cbPlaySounds = Check("cbPlaySounds", tr("Play Sounds"));
  // The form's designed states; start-up then shows the preferences.
  for (QCheckBox* box :
       {cbColorComments, cbSaveRecords, cbEnableMoral, cbSHowRecords, cbRandomCardNames})
    box->setChecked(true);
  auto* checks = new QGridLayout;
  const QList<QCheckBox*> boxes = {cbColorComments,     cbSaveRecords,      cbEnableMoral,
                                   cbSHowRecords,       cbRandomCardNames,  cbLineBreaks,
                                   cbRankingMods,       cbFightPreparation, cbCaps,
                                   cbStatsModification, cbTaleOfTheTape,    cbPlaySounds};
  // Index i goes to row i % 6 and column i / 6. The twelve boxes form two columns of six, and the
  // seventh box, cbRankingMods (index 6), starts column 1 at row 0.
  for (int i = 0; i < boxes.size(); ++i)
    checks->addWidget(boxes[i], i % 6, i / 6);
  configLayout->addLayout(checks);
  configLayout->addStretch(1);
  grid->addWidget(config, 0, 0);

  // "Simulation Parameters"
  auto* parameters = new QGroupBox(tr("Simulation Parameters"));
  auto* parametersLayout = new QVBoxLayout(parameters);
  // Randomness runs from 0 to 20 in steps of 1. Its two end words, Normal and High, sit at the
  // ends.
  tbRandomness = TrackBar("tbRandomness", 0, 20, 1);
  tbKOFreq = FrequencyBar("tbKOFreq");
  tbSubFreq = FrequencyBar("tbSubFreq");
  tbInjuryFreq = FrequencyBar("tbInjuryFreq");
  const QStringList lowNormalHigh = {tr("Low"), tr("Normal"), tr("High")};
  parametersLayout->addWidget(
      TrackBarRow(tbRandomness, tr("Simulation &Randomness"), {tr("Normal"), tr("High")}));
  parametersLayout->addWidget(TrackBarRow(tbKOFreq, tr("&KO Frequency"), lowNormalHigh));
  parametersLayout->addWidget(TrackBarRow(tbSubFreq, tr("Su&bmission Frequency"), lowNormalHigh));
  parametersLayout->addWidget(
      TrackBarRow(tbInjuryFreq, tr("In&jury/Cut Frequency"), lowNormalHigh));
  parametersLayout->addStretch(1);
  grid->addWidget(parameters, 0, 1);

  // "Simulation": the speed bar and Quick Sim.
  auto* simulation = new QGroupBox(tr("Simulation"));
  auto* simulationLayout = new QVBoxLayout(simulation);
  tbSimSpeed = TrackBar("tbSimSpeed", 0, 7, 1);
  // The speed bar starts at 5 of its 0 to 7 range.
  tbSimSpeed->setValue(5);
  simulationLayout->addWidget(
      TrackBarRow(tbSimSpeed, tr("Simulation &speed"), {tr("Slow"), tr("Fast")}));
  cbQUickSim =
      Check("cbQUickSim", tr("&Quick Sim"), tr("Bouts run at full speed, round after round"));
  simulationLayout->addWidget(cbQUickSim);
  simulationLayout->addStretch(1);

  // "Preferences"
  auto* preferences = new QGroupBox(tr("Preferences"));
  auto* preferencesLayout = new QFormLayout(preferences);
  cbDefaultOrg = new QComboBox;
  cbDefaultOrg->setObjectName(QStringLiteral("cbDefaultOrg"));
  cbDefaultSkin = new QComboBox;
  cbDefaultSkin->setObjectName(QStringLiteral("cbDefaultSkin"));
  for (QComboBox* combo : {cbDefaultOrg, cbDefaultSkin}) {
    // Both combos are sized for at least 20 characters, so a long organization or skin name does
    // not make the column jump.
    combo->setMinimumContentsLength(20);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  }
  auto* orgLabel = new QLabel(tr("Default &Organization"));
  orgLabel->setBuddy(cbDefaultOrg);
  auto* skinLabel = new QLabel(tr("Default S&kin"));
  skinLabel->setBuddy(cbDefaultSkin);
  preferencesLayout->addRow(orgLabel, cbDefaultOrg);
  preferencesLayout->addRow(skinLabel, cbDefaultSkin);
  cbDisableSkins =
      Check("cbDisableSkins", tr("&Disable Skins (Skins may cause Win Vista / Win 7 issues)"));
  cbMemoryLeaksPrev = Check("cbMemoryLeaksPrev", tr("Enable &Memory Management"));
  preferencesLayout->addRow(cbDisableSkins);
  preferencesLayout->addRow(cbMemoryLeaksPrev);
  // Three columns, so the page fits the height of a small screen.
  auto* third = new QVBoxLayout;
  third->addWidget(simulation);
  // The stretch factor of 1 gives the Preferences box the spare height of the third column.
  third->addWidget(preferences, 1);
  grid->addLayout(third, 0, 2);

  // "Tools"
  auto* tools = new QGroupBox(tr("Tools"));
  auto* toolsLayout = new QGridLayout(tools);
  btReloadComments = Button("btReloadComments", tr("Reload Co&mments"));
  btLoadPreferences = Button("btLoadPreferences", tr("&Load Preferences"));
  btSavePreferences = Button("btSavePreferences", tr("Sa&ve Preferences Now"));
  btCreateLog = Button("btCreateLog", tr("Create Lo&g"));
  btDeleteLogs = Button("btDeleteLogs", tr("Delete Lo&gs"));
  btDeleteRecords = Button("btDeleteRecords", tr("Dele&te Records"),
                           tr("Deletes the fighters' histories, the organizations' records and "
                              "the stored events"));
  btReloadOrgs = Button("btReloadOrgs", tr("Reload Orga&nizations"));
  btCheckFightersComp = Button("btCheckFightersComp", tr("Check Fighters Com&patibility"));
  // Two rows, so the page keeps a sensible width at large scaling.
  const QList<QPushButton*> toolButtons = {btReloadComments, btLoadPreferences,  btSavePreferences,
                                           btCreateLog,      btDeleteLogs,       btDeleteRecords,
                                           btReloadOrgs,     btCheckFightersComp};
  // Index i goes to row i / 4 and column i % 4. btDeleteRecords (index 5) lands at row 1, column
  // 1.
  for (int i = 0; i < toolButtons.size(); ++i)
    toolsLayout->addWidget(toolButtons[i], i / 4, i % 4);
  // Stretching the empty fifth column keeps the buttons at their natural width at the left.
  toolsLayout->setColumnStretch(4, 1);
  grid->addWidget(tools, 1, 0, 1, 2);

  auto* log = new QGroupBox(tr("Log"));
  auto* logLayout = new QVBoxLayout(log);
  mLog = new TFollowingText;
  mLog->setObjectName(QStringLiteral("mLog"));
  mLog->setReadOnly(true);
  // Once the memo holds kLogMemoLines blocks, the oldest lines are dropped as new ones arrive.
  mLog->setMaximumBlockCount(kLogMemoLines);
  mLog->setLineWrapMode(QPlainTextEdit::NoWrap);
  logLayout->addWidget(mLog);
  grid->addWidget(BuildApplicationsGroup(), 1, 2);
  grid->addWidget(log, 2, 0, 1, 3);
  // Row 2 takes all the spare height, so the log grows with the window and the groups above keep
  // their size.
  grid->setRowStretch(2, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);

  // Every control writes its preference the moment it changes, from code as from the user.
  for (const TPreferenceBox& p : PreferenceBoxes()) {
    // The member pointer is copied out so that the lambda captures it by value.
    bool TApplicationUtils::*field = p.Field;
    connect(this->*p.Box, &QCheckBox::toggled, this,
            [this, field](bool on) { utils_.*field = on; });
  }
  for (const TPreferenceBar& p : PreferenceBars()) {
    int TApplicationUtils::*field = p.Field;
    connect(this->*p.Bar, &QSlider::valueChanged, this,
            [this, field](int v) { utils_.*field = v; });
  }
  connect(rgTimeConfig, &QButtonGroup::idToggled, this, [this](int, bool on) {
    // idToggled fires for the button turned off as well as the one turned on. Writing only on the
    // "on" event sets the preference once per change.
    if (on) utils_.OldTimeAppearance = rgTimeConfig->checkedId() == 0;
  });
}

}  // namespace zvk::simulator
