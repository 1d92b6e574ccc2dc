// The window's side of the Organization Explorer page and of the organization list: showing the
// page, stepping and picking organizations, and the engine's organization store (saving,
// reloading, finding the reloaded organizations again).
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "FightEngine.h"
#include "FighterExplorer.h"
#include "FightersExplorerPage.h"
#include "Main.h"
#include "OrganizationExplorer.h"
#include "OrganizationExplorerPage.h"
#include "Text1252.h"

namespace zvk::simulator {

void TForm1::ConnectOrganizationExplorerPage() {
  connect(OrganizationPage->btPrevious, &QPushButton::clicked, this, [this] { btPreviousClick(); });
  connect(OrganizationPage->btNext, &QPushButton::clicked, this, [this] { btNextClick(); });
  connect(pcMain, &QTabWidget::currentChanged, this, [this] {
    if (pcMain->currentWidget() == tsOrganizationExplorer) OrgExplorerShow();
  });
}

void TForm1::OrgExplorerShow() {
  OrganizationExplorer->BuildLogoStrip();
}

void TForm1::PickOrganization(const std::string& name) {
  const int entry = FightersPage->cbOrganizations->findText(ToQString(name), Qt::MatchExactly);
  // Entry 0 is the all-organizations entry, whatever its text.
  if (entry <= 0) {
    LogLines.AddLogEntry("LogoClick", "not in the organization list: " + name);
    return;
  }
  if (FightersPage->cbOrganizations->currentIndex() != entry)
    FightersPage->cbOrganizations->setCurrentIndex(entry);  // runs the organization switch
  else
    cbOrganizationsChange();
}

void TForm1::btNextClick() {
  const int last = FightersPage->cbOrganizations->count() - 1;
  if (last < 1) return;  // no organization besides the all-organizations entry
  const int index = FightersPage->cbOrganizations->currentIndex();
  FightersPage->cbOrganizations->setCurrentIndex(index < last ? index + 1 : 1);
}

void TForm1::btPreviousClick() {
  const int last = FightersPage->cbOrganizations->count() - 1;
  if (last < 1) return;
  const int index = FightersPage->cbOrganizations->currentIndex();
  FightersPage->cbOrganizations->setCurrentIndex(index >= 2 ? index - 1 : last);
}

// ---- The engine's organization store ----

void TForm1::SaveOrganizations() {
  OrganizationExplorer->SaveOrganizations();
}

void TForm1::ReloadOrganizations() {
  OrganizationExplorer->loadOrgList();
  FindOrganizationsAgain();
}

void TForm1::ReloadStoredEvents() {
  OrganizationExplorer->LoadEvents();
  OrganizationExplorer->ShowEvents();
}

void TForm1::FindOrganizationsAgain() {
  const TOrganizationExplorer& list = *OrganizationExplorer;
  Engine->FindOrganizationsAgain();
  if (const PFightCard& card = FighterExplorer->Card) {
    list.FindAgain(card->Organization);
    if (card->Bouts)
      for (const PBout& bout : *card->Bouts)
        if (bout) list.FindAgain(bout->Organization);
  }
  if (FighterExplorer->Bouts)
    for (const PBout& bout : *FighterExplorer->Bouts)
      if (bout) list.FindAgain(bout->Organization);
  // The page follows: the organization shown is the reloaded one, and so is the strip.
  if (!Organization()->Name.empty()) OrganizationExplorer->ShowOrganization();
  if (pcMain->currentWidget() == tsOrganizationExplorer) OrganizationExplorer->BuildLogoStrip();
}

}  // namespace zvk::simulator
