// The window's side of the Fighters Explorer page: which pools the fighter grid lists and in which
// colours, its popup's commands ("Remove from view", the "Add to fight" items are the card grid's),
// "Load List" / "Refresh data", the organization lists, and the Configuration page's "Reload
// Organizations" and "Check Fighters Compatibility".
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "ApplicationUtils.h"
#include "ConfigurationPage.h"
#include "FightCard.h"
#include "FightEngine.h"
#include "FightViewer.h"
#include "FighterExplorer.h"
#include "FighterGridModel.h"
#include "FighterListUtils.h"
#include "FightersExplorerPage.h"
#include "Main.h"
#include "MessageWindow.h"
#include "NamedLines.h"
#include "OrganizationExplorer.h"
#include "OrganizationTexts.h"
#include "Paths.h"
#include "Text1252.h"

namespace zvk::simulator {

void TForm1::ConnectFightersExplorerPage() {
  TFightersExplorerPage* page = FightersPage;
  page->FighterGridModel->SetColourOf([this](const TFighterGridRow& row) {
    return FighterRowColour(row.Name(), row.WeightClass(), *Organization(), *FighterLists,
                            FightersPage->cbSHowRetired->isChecked());
  });
  connect(page->cbOrganizations, &QComboBox::currentIndexChanged, this,
          [this] { cbOrganizationsChange(); });
  connect(page->btFELoadList, &QPushButton::clicked, this, [this] { btFELoadListClick(); });
  connect(page->TeButton2, &QPushButton::clicked, this, [this] { btFELoadListClick(); });
  connect(page->Addtofight1, &QAction::triggered, this,
          [this] { Addtofight1Click(FocusedFighter()); });
  connect(page->Addtofightandfindandopponent1, &QAction::triggered, this,
          [this] { Addtofightandfindandopponent1Click(FocusedFighter()); });
  connect(page->AddtofightandfindandopponentSW1, &QAction::triggered, this,
          [this] { AddtofightandfindandopponentSW1Click(FocusedFighter()); });
  connect(page->Removefromview1, &QAction::triggered, this, [this] { Removefromview1Click(); });
  connect(page->PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
  ConnectCardGrid();
}

// ---- Filling the grid ----

void TForm1::FillFighterGrid() {
  FightersPage->FighterGridModel->Fill(
      ListedFighters(*FighterLists, FightersPage->FighterGridFilter()), AppUtils->WeightClasses,
      AppUtils->Misc);
}

std::shared_ptr<TFighter> TForm1::FocusedFighter() const {
  const TFighterGridRow* row = FightersPage->FocusedRow();
  return row ? FighterLists->FindFighter(row->Name(), row->WeightClass()) : nullptr;
}

// ---- The popup ----

void TForm1::PopupMenu1Popup() {
  FightersPage->PopupMenu1Popup(!FighterExplorer->Card->Finished);
}

void TForm1::Removefromview1Click() {
  const TFighterGridRow* row = FightersPage->FocusedRow();
  if (!row) return;
  const int at = FightersPage->cxMainTable->currentIndex().row();
  // A fighter the pools no longer hold (reloaded since the grid was filled) removes nobody.
  FighterLists->RemoveFighter(row->Name(), row->WeightClass());
  FillFighterGrid();
  // The next fighter takes the removed one's place under the cursor.
  const int rows = FightersPage->FighterGridProxy->rowCount();
  if (rows > 0)
    FightersPage->cxMainTable->setCurrentIndex(
        FightersPage->FighterGridProxy->index(std::min(at, rows - 1), 0));
}

// ---- Loading ----

void TForm1::btFELoadListClick() {
  if (!AllOrganizationsShown()) {
    UpdateFighterLists();
    OrganizationExplorer->ShowOrganization();
  } else {
    FighterLists->loadFighters();
  }
  FillFighterGrid();
}

void TForm1::btCheckFightersCompClick() {
  // The fighter files of the last load, then the organization files, rosters and stored cards
  // that could not be read: everything the lists left out. Then the history lines that did not
  // read, by file and line: their fighters are listed with their other fights.
  TStrings lines;
  for (size_t i = 0; i < FighterLists->IncompatibleFiles.size(); ++i) {
    lines.push_back(ShownPath(FighterLists->IncompatibleFiles[i]));
    // Why, below it: a history too long to read or that is no file leaves the fighter out too.
    if (i < FighterLists->IncompatibleProblems.size())
      lines.push_back("    " + FighterLists->IncompatibleProblems[i]);
  }
  for (const std::string& path : OrganizationExplorer->LoadFailures())
    lines.push_back(ShownPath(path));
  for (const std::string& problem : FighterLists->HistoryProblems)
    lines.push_back(FromQString(tr("Fight history %1").arg(ToQString(problem))));
  if (lines.empty()) {
    // An empty list would look like a window that failed to fill.
    TmessageWindow::Show(this, tr("Check Fighters Compatibility"),
                         tr("All fighter files are compatible."), TmessageWindow::mkSuccess, false,
                         true);
    return;
  }
  TfViewFight view(this, AppUtils->CustomDir);
  view.setWindowTitle(tr("List of non-compatible fighters"));
  view.Title = "List of non-compatible fighters";
  view.SetLines(lines);
  view.exec();
}

void TForm1::FillOrganizationLists() {
  FightersPage->cbOrganizations->clear();
  // The first entry stands for every organization; its flag, not its caption, says so, as an
  // organization may bear any name.
  FightersPage->cbOrganizations->addItem(ToQString(Engine->MiscLine(mlAllOrganizations)), true);
  for (const std::string& name : OrganizationExplorer->ActiveOrganizationNames())
    FightersPage->cbOrganizations->addItem(ToQString(name));
  Configuration->cbDefaultOrg->clear();
  for (const std::string& name : OrganizationExplorer->OrganizationNames())
    Configuration->cbDefaultOrg->addItem(ToQString(name));
}

bool TForm1::AllOrganizationsShown() const {
  return FightersPage->cbOrganizations->currentData().toBool();
}

void TForm1::btReloadOrgsClick() {
  OrganizationExplorer->loadOrgList();
  ReloadStoredEvents();
  SetOrganization(OrganizationExplorer->FindOrganization(AppUtils->DefaultOrganization));

  // New organization files are offered, removed ones no longer: both lists are filled again and
  // keep the entry they showed when it is still there.
  const QString shownOrganization = FightersPage->cbOrganizations->currentText();
  const QString shownDefault = Configuration->cbDefaultOrg->currentText();
  {
    const QSignalBlocker b1(FightersPage->cbOrganizations), b2(Configuration->cbDefaultOrg);
    FillOrganizationLists();
    FightersPage->cbOrganizations->setCurrentIndex(
        FightersPage->cbOrganizations->findText(shownOrganization, Qt::MatchExactly));
    Configuration->cbDefaultOrg->setCurrentIndex(
        Configuration->cbDefaultOrg->findText(shownDefault, Qt::MatchExactly));
  }
  // Selecting runs the handlers when the entry changes, as a user's pick does.
  const QString organization = ToQString(AppUtils->DefaultOrganization);
  Configuration->cbDefaultOrg->setCurrentIndex(
      Configuration->cbDefaultOrg->findText(organization, Qt::MatchExactly));
  FightersPage->cbOrganizations->setCurrentIndex(
      FightersPage->cbOrganizations->findText(organization, Qt::MatchExactly));
  FindOrganizationsAgain();
  // Says what was read, and whether anything was left out.
  const size_t failures = OrganizationExplorer->LoadFailures().size();
  TmessageWindow::Show(this, tr("Reload Organizations"),
                       ToQString(ReloadReportText(OrganizationExplorer->Organizations.size(),
                                                  OrganizationExplorer->Events.size(), failures)),
                       failures == 0 ? TmessageWindow::mkSuccess : TmessageWindow::mkWarning, false,
                       true);
}

}  // namespace zvk::simulator
