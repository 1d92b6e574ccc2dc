// The Configuration page's handlers that do more than store their control's state.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>

#include "ApplicationUtils.h"
#include "Errors.h"
#include "ExceptionGuard.h"
#include "FightEngine.h"
#include "Main.h"
#include "OrganizationExplorer.h"
#include "Skins.h"
#include "Text1252.h"

namespace zvk::simulator {

void TForm1::rgTimeConfigClick() {
  AppUtils->OldTimeAppearance = rgTimeConfig->checkedId() == 0;
}

void TForm1::cbDefaultOrgChange() {
  // Only the preference: the current organization and the pools change through the fighter
  // page's organization list.
  AppUtils->DefaultOrganization =
      OrganizationExplorer->FindOrganization(FromQString(cbDefaultOrg->currentText()))->Name;
}

void TForm1::cbDefaultSkinChange() {
  const std::string name = FromQString(cbDefaultSkin->currentData().toString());
  AppUtils->SkinName = name;
  if (name.empty() || cbDisableSkins->isChecked()) return;
  QString error;
  // A skin that cannot be read keeps the current look and is reported; whoever selected it
  // (start-up, "Load Preferences") goes on with its other steps.
  if (!ApplySkin(AppUtils->UtilsDir + "Skins/", name, &error))
    GuardCall([&] { throw EFileError(FromQString(error)); });
  MarkStrategyGroupsForTheLook();
}

void TForm1::cbDisableSkinsClick() {
  const bool disabled = cbDisableSkins->isChecked();
  cbDefaultSkin->setEnabled(!disabled);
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
  Engine->tbSimSpeedChange(tbSimSpeed->value());
}

void TForm1::cbQUickSimClick() {
  Engine->cbQUickSimClick(cbQUickSim->isChecked());
}

}  // namespace zvk::simulator
