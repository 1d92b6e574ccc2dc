// The main window's "Configuration" page. It owns its controls under their fixed object names, by
// which the tests find them, and writes each preference into the utilities the moment its control
// changes (from code as from the user). What needs more than a preference (the skins, the default
// organization, the speed, Quick Sim, the tools' buttons) the window connects to.
#pragma once

#include <QWidget>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSlider;

namespace zvk {
class TApplicationUtils;
class TFollowingText;
}  // namespace zvk

namespace zvk::simulator {

class TConfigurationPage : public QWidget {
  Q_OBJECT

 public:
  explicit TConfigurationPage(TApplicationUtils& utils, QWidget* parent = nullptr);

  // Sets the time, the check boxes and the parameter bars from the preferences (each writes back
  // what it shows: the same value). The skin, organization, speed and Quick Sim controls are the
  // window's to set.
  void ShowPreferences();

  // Lines the log memo keeps; the trace log itself and its saved files are not cut.
  static constexpr int kLogMemoLines = 5000;

  QRadioButton* rbOldTime = nullptr;   // rgTimeConfig item 0 "Old ZVK time"
  QRadioButton* rbTextTime = nullptr;  // rgTimeConfig item 1 "In text time"
  QButtonGroup* rgTimeConfig = nullptr;
  QCheckBox* cbColorComments = nullptr;
  QCheckBox* cbSaveRecords = nullptr;
  QCheckBox* cbEnableMoral = nullptr;
  QCheckBox* cbSHowRecords = nullptr;
  QCheckBox* cbRandomCardNames = nullptr;
  QCheckBox* cbLineBreaks = nullptr;
  QCheckBox* cbRankingMods = nullptr;
  QCheckBox* cbFightPreparation = nullptr;
  QCheckBox* cbCaps = nullptr;
  QCheckBox* cbStatsModification = nullptr;
  QCheckBox* cbTaleOfTheTape = nullptr;
  QCheckBox* cbPlaySounds = nullptr;
  QCheckBox* cbMemoryLeaksPrev = nullptr;
  QCheckBox* cbDisableSkins = nullptr;
  QComboBox* cbDefaultOrg = nullptr;
  QComboBox* cbDefaultSkin = nullptr;
  QSlider* tbRandomness = nullptr;
  QSlider* tbKOFreq = nullptr;
  QSlider* tbSubFreq = nullptr;
  QSlider* tbInjuryFreq = nullptr;
  QSlider* tbSimSpeed = nullptr;
  QCheckBox* cbQUickSim = nullptr;
  QPushButton* btReloadComments = nullptr;
  QPushButton* btLoadPreferences = nullptr;
  QPushButton* btSavePreferences = nullptr;
  QPushButton* btCreateLog = nullptr;
  QPushButton* btDeleteLogs = nullptr;
  QPushButton* btDeleteRecords = nullptr;
  QPushButton* btReloadOrgs = nullptr;
  QPushButton* btCheckFightersComp = nullptr;
  TFollowingText* mLog = nullptr;
  // The suite's programs ("ZVK 2 applications"): the window starts them.
  QPushButton* btFighterEditor = nullptr;
  QPushButton* btKelmark = nullptr;
  QPushButton* btQuillar = nullptr;

 private:
  QGroupBox* BuildApplicationsGroup();
  // A preference and the control that shows and writes it.
  struct TPreferenceBox {
    QCheckBox* TConfigurationPage::*Box;
    bool TApplicationUtils::*Field;
  };
  struct TPreferenceBar {
    QSlider* TConfigurationPage::*Bar;
    int TApplicationUtils::*Field;
  };
  static const std::vector<TPreferenceBox>& PreferenceBoxes();
  static const std::vector<TPreferenceBar>& PreferenceBars();

  TApplicationUtils& utils_;
};

}  // namespace zvk::simulator
