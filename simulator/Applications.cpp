// Starting the sibling programs (the fighter editor, the organization editor, the comment-file
// maker) with or without a file to open, the organization page's "Refresh", the about box and the
// match-maker wizard. Programs start detached; nothing but the command line passes to them.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include "About.h"
#include "ApplicationUtils.h"
#include "FightCard.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "FighterExplorer.h"
#include "FightersExplorerPage.h"
#include "Main.h"
#include "MatchMakerWizard.h"
#include "MessageWindow.h"
#include "NamedLines.h"
#include "OrganizationExplorer.h"
#include "OrganizationExplorerPage.h"
#include "Paths.h"
#include "ProgramLauncher.h"
#include "Text1252.h"

namespace zvk::simulator {

namespace {

// A program of the runnable root: its name with the platform's ending, the path made plain.
QString ProgramPath(const std::string& folder, const std::string& name) {
#if defined(_WIN32)
  const std::string file = name + ".exe";
#else
  const std::string& file = name;
#endif
  return QDir::cleanPath(PathToQString(JoinPath(folder, file)));
}

// The editors and the comment-file maker are optional parts of a data root: a missing one is
// not started, and the user is told where it was looked for.
bool Runnable(const QString& program) {
  const QFileInfo info(program);
  return info.isFile() && info.isExecutable();
}

}  // namespace

void TForm1::ConnectCardFlowControls() {
  connect(OrganizationPage->btOpenOrgInEditor, &QPushButton::clicked, this,
          [this] { btOpenOrgInEditorClick(); });
  connect(FightersPage->btMatchMakerWizard, &QPushButton::clicked, this,
          [this] { btMatchMakerWizardClick(); });
  connect(FightersPage->OpeninEditor1, &QAction::triggered, this,
          [this] { OpenFighterInEditor(FocusedFighter()); });
  // "Refresh" of the organization page rereads every organization, as "Reload Organizations".
  connect(OrganizationPage->TeEffectButton2, &QPushButton::clicked, this,
          [this] { btReloadOrgsClick(); });
  connect(FightersPage->Fighterinfo1, &QAction::triggered, this, [this] {
    if (const PFighter fighter = FocusedFighter()) ShowFighterProfile(fighter->FileName, this);
  });
}

bool TForm1::StartProgram(const QString& program, const QStringList& args, const QString& name) {
  if (!Runnable(program)) {
    TmessageWindow::Show(this, tr("Program not found"),
                         tr("%1 is not installed: no program was found at \"%2\".")
                             .arg(name, QDir::toNativeSeparators(program)),
                         TmessageWindow::mkWarning, false, true);
    return false;
  }
  if (!Launcher->StartDetached(program, args)) {
    TmessageWindow::Show(
        this, tr("Program not started"),
        tr("%1 could not be started from \"%2\".").arg(name, QDir::toNativeSeparators(program)),
        TmessageWindow::mkWarning, false, true);
    return false;
  }
  return true;
}

QString TForm1::FighterEditorPath() const {
  return ProgramPath(AppUtils->AppPath + "../", "Rostel2");
}

QString TForm1::OrganizationEditorPath() const {
  return ProgramPath(AppUtils->OrganizationsDir, "Kelmark");
}

void TForm1::btFighterEditorClick() {
  StartProgram(FighterEditorPath(), {}, tr("The Fighters Editor (Rostel2)"));
}

void TForm1::btKelmarkClick() {
  StartProgram(OrganizationEditorPath(), {}, tr("The Organizations Editor (Kelmark)"));
}

void TForm1::btQuillarClick() {
  StartProgram(ProgramPath(AppUtils->AppPath + "../Quillar/", "Quillar"), {}, tr("Quillar"));
}

void TForm1::OpenFighterInEditor(const std::shared_ptr<TFighter>& fighter) {
  // A row whose fighter has left the pools opens nothing.
  if (!fighter || fighter->FileName.empty()) return;
  // One argument, blanks and all; the editor still joins several, for older callers.
  StartProgram(FighterEditorPath(), {PathToQString(fighter->FileName)},
               tr("The Fighters Editor (Rostel2)"));
}

void TForm1::btOpenOrgInEditorClick() {
  const QString editor = OrganizationEditorPath();
  const QString name = tr("The Organizations Editor (Kelmark)");
  if (!Runnable(editor)) {
    StartProgram(editor, {}, name);  // says where it was looked for
    return;
  }
  const TOrganization& organization = *Organization();
  std::string path;
  if (IsSafeFileName(organization.Acronym))
    path = FindDataFile(AppUtils->OrganizationsDir,
                        TOrganization::OrganizationFileName(organization.Acronym));
  if (path.empty() || !FileExists(path)) {
    // Kelmark would be handed a file that does not exist: it opens empty instead, and the user
    // knows why.
    TmessageWindow::Show(this, tr("Open in Editor"),
                         organization.Name.empty()
                             ? tr("No organization is not saved in a file yet. The Organizations "
                                  "Editor opens without it.")
                             : tr("%1 is not saved in a file yet. The Organizations Editor opens "
                                  "without it.")
                                   .arg(ToQString(organization.Name)),
                         TmessageWindow::mkWarning, false, true);
    StartProgram(editor, {}, name);
    return;
  }
  StartProgram(editor, {QDir::cleanPath(PathToQString(path))}, name);
}

void TForm1::btAboutClick() {
  TfABout about(this, AppUtils->UtilsDir, *Launcher);
  about.exec();
}

void TForm1::btMatchMakerWizardClick() {
  // A started card is offered to be cleared first; "No" keeps it as it is and the wizard opens
  // all the same (its "Cancel" then leaves the card untouched).
  if (FighterExplorer->Card->Finished) btClearCardClick();
  const std::unique_ptr<TfMatchMakerWizard> wizard = NewMatchMakerWizard();
  wizard->exec();
}

std::unique_ptr<TfMatchMakerWizard> TForm1::NewMatchMakerWizard() {
  QStringList hypes;
  for (int line = mlReaction0; line <= mlReaction2; ++line)
    hypes << ToQString(Engine->MiscLine(line));
  std::vector<TOrganizationEntry> entries;
  const QComboBox& organizations = *FightersPage->cbOrganizations;
  for (int i = 0; i < organizations.count(); ++i)
    entries.push_back({organizations.itemText(i), organizations.itemData(i).toBool()});
  auto wizard = std::make_unique<TfMatchMakerWizard>(hypes, entries, *FighterExplorer,
                                                     *OrganizationExplorer, this);
  connect(wizard.get(), &TfMatchMakerWizard::OrganizationChosen, this,
          [this](int entry, const POrganization& organization) {
            SetOrganization(organization);
            FighterExplorer->Card->Organization = Organization();
            // The window's list runs its own handler, which loads that organization's rosters.
            FightersPage->cbOrganizations->setCurrentIndex(entry);
          });
  connect(wizard.get(), &TfMatchMakerWizard::CardChanged, this, [this] { RefreshCardGrid(); });
  // Opening picks the window's organization as a user's choice does, so the card takes it.
  wizard->PickOrganization(Organization()->Name);
  return wizard;
}

}  // namespace zvk::simulator
