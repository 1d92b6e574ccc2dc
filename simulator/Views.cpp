// What opens the fighter profile, the champions and records and the fight results from the main
// window and its dialogs.
#include <QAction>
#include <QPushButton>

#include "ApplicationUtils.h"
#include "ArenaPage.h"
#include "FightEngine.h"
#include "FighterListUtils.h"
#include "Main.h"
#include "OrganizationExplorerPage.h"
#include "ScaledPicture.h"
#include "ViewFighter.h"
#include "ViewRecords.h"
#include "ViewResults.h"

namespace zvk::simulator {

// Makes the two arena fighter pictures open the profiles of slots 0 and 1, and makes the
// organization page's button open the records.
void TForm1::ConnectViews() {
  connect(ArenaPage->Panels[0].imFighter, &TScaledPicture::clicked, this,
          [this] { imFighter1Click(); });
  connect(ArenaPage->Panels[1].imFighter, &TScaledPicture::clicked, this,
          [this] { imFighter2Click(); });
  connect(OrganizationPage->btShowOrgRecords, &QPushButton::clicked, this,
          [this] { btShowOrgRecordsClick(); });
}

void TForm1::ShowFighterProfile(const std::string& fighterFile, QWidget* owner) {
  // A null owner falls back to the main window. The view lives on the stack, so Execute blocks
  // until it is closed.
  TfViewFighter view(*AppUtils, *Launcher, owner ? owner : this);
  view.FighterFile = fighterFile;
  view.Execute();
}

void TForm1::imFighter1Click() {
  ShowFighterProfile(SlotFighter(0).FileName, this);
}

void TForm1::imFighter2Click() {
  ShowFighterProfile(SlotFighter(1).FileName, this);
}

void TForm1::btShowOrgRecordsClick() {
  // Each click makes a fresh dialog, so it shows the organization as it is now.
  TfViewRecords view(*Organization(), *AppUtils, *FighterLists, *Launcher, this);
  view.exec();
}

void TForm1::btFightHistoryClick() {
  // The played bouts are taken at the click, and OpenFightViewer serves as the hook that opens a
  // bout's play-by-play.
  TfViewResults view(Engine->PlayedBouts, *AppUtils, OpenFightViewer, this);
  view.exec();
}

}  // namespace zvk::simulator
