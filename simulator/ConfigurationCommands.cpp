// The window's side of the Configuration page: the handlers that do more than store their
// control's state (the skins, the default organization, the speed, Quick Sim) and the tools'
// buttons.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>

#include "ApplicationUtils.h"
#include "ConfigurationPage.h"
#include "Errors.h"
#include "ExceptionGuard.h"
#include "FightEngine.h"
#include "Main.h"
#include "OrganizationExplorer.h"
#include "Skins.h"
#include "Text1252.h"

namespace zvk::simulator {

void TForm1::ConnectConfigurationPage() {
  const TConfigurationPage& c = *Configuration;
  connect(c.cbDisableSkins, &QCheckBox::toggled, this, [this] { cbDisableSkinsClick(); });
  connect(c.cbDefaultOrg, &QComboBox::currentIndexChanged, this, [this] { cbDefaultOrgChange(); });
  connect(c.cbDefaultSkin, &QComboBox::currentIndexChanged, this,
          [this] { cbDefaultSkinChange(); });
  connect(c.tbSimSpeed, &QSlider::valueChanged, this, [this] { tbSimSpeedChange(); });
  connect(c.cbQUickSim, &QCheckBox::toggled, this, [this] { cbQUickSimClick(); });
  const auto command = [this](QPushButton* button, void (TForm1::*handler)()) {
    connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
  };
  command(c.btReloadComments, &TForm1::btReloadCommentsClick);
  command(c.btLoadPreferences, &TForm1::btLoadPreferencesClick);
  command(c.btSavePreferences, &TForm1::btSavePreferencesClick);
  command(c.btCreateLog, &TForm1::btCreateLogClick);
  command(c.btDeleteLogs, &TForm1::btDeleteLogsClick);
  command(c.btDeleteRecords, &TForm1::btDeleteRecordsClick);
  command(c.btReloadOrgs, &TForm1::btReloadOrgsClick);
  command(c.btCheckFightersComp, &TForm1::btCheckFightersCompClick);
  command(c.btFighterEditor, &TForm1::btFighterEditorClick);
  command(c.btKelmark, &TForm1::btKelmarkClick);
  command(c.btQuillar, &TForm1::btQuillarClick);
}

void TForm1::cbDefaultOrgChange() {
  // Only the preference: the current organization and the pools change through the fighter
  // page's organization list.
  AppUtils->DefaultOrganization =
      OrganizationExplorer
          ->FindOrganization(FromQString(Configuration->cbDefaultOrg->currentText()))
          ->Name;
}

void TForm1::cbDefaultSkinChange() {
  const std::string name = FromQString(Configuration->cbDefaultSkin->currentData().toString());
  AppUtils->SkinName = name;
  if (name.empty() || Configuration->cbDisableSkins->isChecked()) return;
  QString error;
  // A skin that cannot be read keeps the current look and is reported; whoever selected it
  // (start-up, "Load Preferences") goes on with its other steps.
  if (!ApplySkin(AppUtils->UtilsDir + "Skins/", name, &error))
    GuardCall([&] { throw EFileError(FromQString(error)); });
  MarkStrategyGroupsForTheLook();
}

void TForm1::cbDisableSkinsClick() {
  const bool disabled = Configuration->cbDisableSkins->isChecked();
  Configuration->cbDefaultSkin->setEnabled(!disabled);
  AppUtils->DisableSkins = disabled;
  if (disabled)
    DisableSkins();
  else
    cbDefaultSkinChange();
  MarkStrategyGroupsForTheLook();
}

void TForm1::MarkStrategyGroupsForTheLook() {
  // The strategy marks take the red that reads on the new look.
  UpdateGeneralStrategy(0);
  UpdateGeneralStrategy(1);
}

void TForm1::tbSimSpeedChange() {
  Engine->tbSimSpeedChange(Configuration->tbSimSpeed->value());
}

void TForm1::cbQUickSimClick() {
  Engine->cbQUickSimClick(Configuration->cbQUickSim->isChecked());
}

}  // namespace zvk::simulator
