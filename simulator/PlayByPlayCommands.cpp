// The main window's play-by-play commands (save, save with format, copy), the viewers of a bout's
// and a stored event's fights, the card's files and grid exports in the Custom folder, and
// "Delete Records".
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTableView>
#include <QTextCursor>
#include <set>

#include "ApplicationUtils.h"
#include "ArenaPage.h"
#include "BBCodeSaver.h"
#include "CardFightViewer.h"
#include "CustomFiles.h"
#include "FightEngine.h"
#include "FightViewer.h"
#include "FighterExplorer.h"
#include "FighterListUtils.h"
#include "FightersExplorerPage.h"
#include "FlowLayout.h"
#include "GridExport.h"
#include "Main.h"
#include "MessageWindow.h"
#include "Numbers.h"
#include "OrganizationExplorer.h"
#include "OrganizationExplorerPage.h"
#include "Paths.h"
#include "SaveFileDialog.h"
#include "Text1252.h"
#include "Widgets.h"

namespace zvk::simulator {

// Each button and popup action of the arena page is tied to its handler here, and "Save" and "Copy
// All" in the popup reach the same handlers as their buttons. OpenFightViewer is a callback, so
// the results window can open viewers without knowing this window.
void TForm1::ConnectPlayByPlayCommands() {
  connect(ArenaPage->btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
  connect(ArenaPage->btSaveCode, &QPushButton::clicked, this, [this] { btSaveCodeClick(); });
  connect(ArenaPage->btCopy, &QPushButton::clicked, this, [this] { btCopyClick(); });
  connect(ArenaPage->btFightHistory, &QPushButton::clicked, this,
          [this] { btFightHistoryClick(); });
  connect(ArenaPage->Save1, &QAction::triggered, this, [this] { Save1Click(); });
  connect(ArenaPage->Copy1, &QAction::triggered, this, [this] { Copy1Click(); });
  connect(ArenaPage->CopyAll1, &QAction::triggered, this, [this] { CopyAll1Click(); });
  // "View fight" of the results window opens its viewers here; they belong to that window.
  OpenFightViewer = [this](const PBout& bout, QWidget* owner) {
    // A null bout opens nothing. A null owner makes the main window the viewer's parent.
    if (bout) TfViewFight::OpenBout(owner ? owner : this, *bout, AppUtils->CustomDir);
  };
}

// The events list's "View Fights" and the fighter page's popup actions each call the TForm1
// handler of the same name.
void TForm1::ConnectGridCommands() {
  connect(OrganizationPage->ViewFights1, &QAction::triggered, this, [this] { ViewFights1Click(); });
  connect(FightersPage->SeePBP1, &QAction::triggered, this, [this] { SeePBP1Click(); });
  connect(FightersPage->ExporttoExcel1, &QAction::triggered, this,
          [this] { ExporttoExcel1Click(); });
  connect(FightersPage->ExporttoHTML1, &QAction::triggered, this, [this] { ExporttoHTML1Click(); });
  connect(FightersPage->ExportasText1, &QAction::triggered, this, [this] { ExportasText1Click(); });
  connect(FightersPage->SavePBPstofiles1, &QAction::triggered, this,
          [this] { SavePBPstofiles1Click(); });
  connect(FightersPage->ExporttoExcel2, &QAction::triggered, this,
          [this] { ExporttoExcel2Click(); });
  connect(FightersPage->ExporttoHTML2, &QAction::triggered, this, [this] { ExporttoHTML2Click(); });
}

// ---- The arena's play-by-play ----

bool TForm1::PlayByPlayToSave(const QString& caption, TStrings& lines) {
  // FlushText runs before the lines are read, as in btCopyClick, so saving and copying both read
  // the view after the same step.
  FlushText();
  lines = TfViewFight::LinesOf(*ArenaPage->reText);
  // Before any fight there is nothing to save, and no names to call the file by.
  if (!lines.empty() && Engine->CurrentBout) return true;
  // On refusal the lines may already be filled, but the caller stops on false and never uses them.
  TmessageWindow::Show(this, caption,
                       tr("There is no play-by-play to save yet: prepare a fight "
                          "first."),
                       TmessageWindow::mkWarning, false, true);
  return false;
}

void TForm1::btSaveClick() {
  TStrings lines;
  if (!PlayByPlayToSave(tr("Save"), lines)) return;
  // The title reads "A vs B" from slots 0 and 1; PBPFileName combines it with the local time into
  // the suggested file name.
  const std::string title = SlotFighter(0).Name + " vs " + SlotFighter(1).Name;
  const std::string path = ChooseSaveFile(this, tr("Save PBP"), AppUtils->CustomDir,
                                          PBPFileName(title, LocalNow()), kTextFiles);
  // An empty path means the dialog was cancelled, so nothing is written and no message is shown.
  if (path.empty()) return;
  SavePeopleText(path, lines);
  TmessageWindow::Show(this, tr("Save"), tr("File saved %1").arg(ToQString(ShownPath(path))),
                       TmessageWindow::mkSuccess, false, true);
}

void TForm1::Save1Click() {
  btSaveClick();
}

void TForm1::btSaveCodeClick() {
  TStrings lines;
  if (!PlayByPlayToSave(tr("Save with Format"), lines)) return;
  // The dialog reads the fighters, the referee and the lines from its fields, so they must all be
  // set before exec.
  TfSaveFormat dialog(this, AppUtils->CustomDir, &LogLines);
  dialog.Fighter1Name = SlotFighter(0).Name;
  dialog.Fighter1Nickname = SlotFighter(0).Nickname;
  dialog.Fighter2Name = SlotFighter(1).Name;
  dialog.Fighter2Nickname = SlotFighter(1).Nickname;
  // PlayByPlayToSave guaranteed a current bout; its referee may still be null, which gives an
  // empty name.
  dialog.RefereeName = Engine->CurrentBout->Referee ? Engine->CurrentBout->Referee->Name : "";
  dialog.Lines = std::move(lines);
  dialog.exec();
}

void TForm1::btCopyClick() {
  FlushText();
  // toPlainText takes the whole text whatever is selected, unlike Copy1Click, which copies only
  // the selection.
  QGuiApplication::clipboard()->setText(ArenaPage->reText->toPlainText());
  // The whole text went to the clipboard; nothing stays selected.
  QTextCursor cursor = ArenaPage->reText->textCursor();
  cursor.clearSelection();
  ArenaPage->reText->setTextCursor(cursor);
}

void TForm1::Copy1Click() {
  // selectedText separates paragraphs with U+2029, which is replaced with '\n' so the pasted text
  // has ordinary line breaks; an empty selection puts an empty string on the clipboard.
  QString text = ArenaPage->reText->textCursor().selectedText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  QGuiApplication::clipboard()->setText(text);
}

void TForm1::CopyAll1Click() {
  // Lines arrive once per event-loop turn, so the text cannot change while it is copied.
  btCopyClick();
}

// ---- Viewers ----

TfViewFight* TForm1::ViewBoutPBP(const PBout& bout) {
  // A null bout returns nullptr, so callers must check the result before using the viewer.
  if (!bout) return nullptr;
  return TfViewFight::OpenBout(this, *bout, AppUtils->CustomDir);
}

void TForm1::ViewStoredEvent(const PFightCard& event) {
  if (!event) return;
  // Events are found by name: two stored events of one name show the first one's bouts.
  PFightCard shown = event;
  // If no stored event has the name, the event passed in is shown as it is; null entries of the
  // list are skipped.
  for (const PFightCard& candidate : OrganizationExplorer->Events)
    if (candidate && candidate->Name == event->Name) {
      shown = candidate;
      break;
    }
  // The modal dialog gets its own copy of the chosen card's bout lines before ShowBouts fills it.
  TfCardFights dialog(this);
  dialog.BoutLines = shown->BoutLines;
  dialog.ShowBouts();
  dialog.exec();
}

void TForm1::ViewFights1Click() {
  // The row shown, through the list's sorting: not the event at that place of the unsorted list.
  if (const PFightCard event = OrganizationPage->FocusedStoredEvent()) ViewStoredEvent(event);
}

void TForm1::SeePBP1Click() {
  // FocusedBoutIndex can be negative or past the end of the list; an index outside 0..size-1 opens
  // nothing.
  const int index = FocusedBoutIndex();
  const TBoutList& bouts = *FighterExplorer->Bouts;
  if (index >= 0 && index < static_cast<int>(bouts.size()))
    ViewBoutPBP(bouts[static_cast<size_t>(index)]);
}

// ---- Files of the card ----

void TForm1::SavePBPstofiles1Click() {
  LogLines.AddLogEntry("SavePBPstofiles1Click", "");
  const PFightCard& card = Engine->CurrentCard;
  // A missing card and a card with no bouts get the same warning, so SaveCardPBPs only ever
  // receives a card that has bouts.
  if (!card || card->BoutCount() == 0) {
    TmessageWindow::Show(this, tr("PBP Saved"),
                         tr("No card has been played yet: there are no fights to "
                            "save."),
                         TmessageWindow::mkWarning, false, true);
    return;
  }
  // A non-empty problem text means the name cannot become a folder name; the text is added to the
  // warning.
  if (const std::string problem = CardNameProblem(card->Name); !problem.empty()) {
    TmessageWindow::Show(this, tr("PBP Saved"),
                         tr("The card's name cannot name its folder. %1").arg(ToQString(problem)),
                         TmessageWindow::mkWarning, false, true);
    return;
  }
  // The card's folder may hold the files of an earlier export of a card of that name.
  const TStrings existing = CardPBPsThatExist(AppUtils->CustomDir, *card);
  // The count picks the wording: one file gives the singular text with %2 as 1, two or more give
  // the plural.
  if (!existing.empty()) {
    const QString text =
        (existing.size() == 1
             ? tr("The folder \"%1\" already holds %2 file of these fights' names. Replace them "
                  "with this card's?")
             : tr("The folder \"%1\" already holds %2 files of these fights' names. Replace them "
                  "with this card's?"))
            .arg(ToQString(
                     ShownPath(AsFolder(JoinPath(AppUtils->CustomDir, FileNameOf(card->Name))))),
                 QString::number(existing.size()));
    // The question defaults to mrNo, and any answer except mrOK leaves the existing files in
    // place.
    if (TmessageWindow::Show(this, tr("Replace files"), text, TmessageWindow::mkWarning, true, true,
                             TmessageWindow::mrNo) != TmessageWindow::mrOK)
      return;
  }
  // SaveCardPBPs returns the folder it wrote to, and that folder is the path the success message
  // shows.
  const std::string folder = SaveCardPBPs(AppUtils->CustomDir, *card);
  TmessageWindow::Show(
      this, tr("PBP Saved"),
      tr("PBP fights from the card have been saved in %1").arg(ToQString(ShownPath(folder))),
      TmessageWindow::mkSuccess, false, true);
}

void TForm1::ExportasText1Click() {
  // The card comes from the fighter explorer, not from Engine->CurrentCard, and its name is
  // checked as a file name before the dialog opens.
  const TFightCard& card = *FighterExplorer->Card;
  if (const std::string problem = CardNameProblem(card.Name); !problem.empty()) {
    TmessageWindow::Show(this, tr("Card saved"),
                         tr("The card's name cannot name its file. %1").arg(ToQString(problem)),
                         TmessageWindow::mkWarning, false, true);
    return;
  }
  const std::string path = ChooseSaveFile(this, tr("Export as Text"), AppUtils->CustomDir,
                                          card.Name + ".txt", kTextFiles);
  if (path.empty()) return;
  // The text is a summary of the explorer's bouts, not the play-by-play of each fight.
  SavePeopleText(path, CardSummaryLines(*FighterExplorer->Bouts));
  TmessageWindow::Show(this, tr("Card saved"),
                       tr("Card saved in %1").arg(ToQString(ShownPath(path))),
                       TmessageWindow::mkSuccess, false, true);
}

// Shared by the four grid exports, this returns the saved path, or an empty string when the name
// is refused or the dialog is cancelled. For example, "Fighter List" with html true suggests
// "Fighter List.html" and filters for web pages.
std::string TForm1::ExportGridFile(const QTableView& view, const std::string& baseName, bool html,
                                   const QString& caption, const std::string& messagePrefix) {
  const std::string fileName = baseName + (html ? ".html" : ".xlsx");
  // Both the base name and the name with its extension are checked, since either can make the file
  // impossible to create.
  if (const std::string problem = FileNameProblem(baseName, fileName); !problem.empty()) {
    TmessageWindow::Show(this, caption,
                         tr("The file cannot be named so. %1").arg(ToQString(problem)),
                         TmessageWindow::mkWarning, false, true);
    return std::string();
  }
  // The dialog asks where to export; the caption of the message afterwards says what was saved.
  const std::string path =
      ChooseSaveFile(this, html ? tr("Export to HTML") : tr("Export to Excel"), AppUtils->CustomDir,
                     fileName, html ? kWebPages : kWorkbooks);
  if (path.empty()) return std::string();
  // The base name also goes to the exporter along with the path.
  if (html)
    ExportGridToHtml(view, PathToQString(path), ToQString(baseName));
  else
    ExportGridToXlsx(view, PathToQString(path), ToQString(baseName));
  // messagePrefix is a plain std::string joined to the shown path, so unlike the caption it is not
  // translated.
  TmessageWindow::Show(this, caption, ToQString(messagePrefix + ShownPath(path)),
                       TmessageWindow::mkSuccess, false, true);
  return path;
}

// The Excel1 and HTML1 exports take the matchmaker table and name the file after the fighter
// explorer's card.
void TForm1::ExporttoExcel1Click() {
  ExportGridFile(*FightersPage->cxMatchMakerTable, FighterExplorer->Card->Name, false,
                 tr("Card saved"), "Card saved in ");
}

void TForm1::ExporttoHTML1Click() {
  ExportGridFile(*FightersPage->cxMatchMakerTable, FighterExplorer->Card->Name, true,
                 tr("Card saved"), "Card saved in ");
}

// The Excel2 and HTML2 exports take the main fighter table under the fixed name "Fighter List".
void TForm1::ExporttoExcel2Click() {
  ExportGridFile(*FightersPage->cxMainTable, "Fighter List", false, tr("Fighter list saved"),
                 "Fighter list saved in ");
}

void TForm1::ExporttoHTML2Click() {
  ExportGridFile(*FightersPage->cxMainTable, "Fighter List", true, tr("Fighter list saved"),
                 "Fighter list saved in ");
}

// ---- Delete Records ----

void TForm1::btDeleteRecordsClick() {
  // The user is told exactly which files go before anything goes, and what went afterwards; the
  // question answers "No" on Enter, as its "OK" cannot be undone.
  const std::string& records = AppUtils->RecordsDir;
  const std::string& organizations = AppUtils->OrganizationsDir;
  const std::string& events = AppUtils->EventsDir;
  // The same listing is shown in the question and then passed to DeleteSavedRecords, so both work
  // from one list.
  const TSavedRecords listed = ListSavedRecords(records, organizations, events);
  if (listed.Count() == 0) {
    TmessageWindow::Show(this, tr("Delete records"), tr("There are no saved records to delete."),
                         TmessageWindow::mkWarning, false, true);
    return;
  }
  // A kind with no files gives an empty string and so no line; three histories give "\r\nFight
  // histories: 3, in" followed by the folder.
  const auto folderLine = [](size_t n, const QString& kind, const std::string& folder) {
    if (n == 0) return QString();
    return tr("\r\n%1: %2, in \"%3\"").arg(kind, QString::number(n), ToQString(ShownPath(folder)));
  };
  const QString text =
      tr("Are you sure you want to delete all the saved records?\r\n\r\nThis deletes for good:") +
      folderLine(listed.Histories.size(), tr("Fight histories"), records) +
      folderLine(listed.OrganizationRecords.size(), tr("Organization records files"),
                 OrganizationRecordsDir(organizations)) +
      folderLine(listed.StoredEvents.size(), tr("Stored events"), events) +
      tr("\r\n\r\nFighters, organizations, rosters and champions are kept.");
  // mrNo is the default answer, so pressing Enter cancels.
  const int answer =
      TmessageWindow::Show(this, tr("Delete records"), text, TmessageWindow::mkWarning, true, true,
                           TmessageWindow::mrNo);
  if (answer != TmessageWindow::mrOK) return;
  TStrings failed;
  // Every path that could not be deleted is added to failed; the returned value describes what was
  // deleted and is reported through Text().
  const TSavedRecords deleted = DeleteSavedRecords(listed, records, organizations, events, failed);
  // The reload runs even when some deletions failed, so the views show whatever files remain.
  ReloadDeletedRecords();
  QString report = tr("Deleted %1.").arg(ToQString(deleted.Text()));
  for (const std::string& path : failed)
    report += tr("\r\nCould not delete \"%1\".").arg(ToQString(ShownPath(path)));
  // Any failure turns the report into a warning, and each path that could not be deleted gets its
  // own line.
  TmessageWindow::Show(this, tr("Records deleted"), report,
                       failed.empty() ? TmessageWindow::mkSuccess : TmessageWindow::mkWarning,
                       false, true);
}

// The set collects every fighter from the lists, the engine and the bouts, so a fighter held in
// several places is reloaded only once.
void TForm1::ReloadDeletedRecords() {
  // Every fighter held anywhere reads his history again (none, or one that could not be
  // deleted), so no view and no later save brings the deleted fights back.
  std::set<TFighter*> fighters;
  // Null fighters, and bouts that are null, are skipped.
  const auto add = [&fighters](const PFighter& fighter) {
    if (fighter) fighters.insert(fighter.get());
  };
  const auto addBout = [&add](const PBout& bout) {
    if (bout) {
      add(bout->Fighter1);
      add(bout->Fighter2);
    }
  };
  for (const PFighter& fighter : FighterLists->AllFighters())
    add(fighter);
  for (const PFighter& fighter : Engine->Fighters)
    add(fighter);
  for (const PBout& bout : *FighterExplorer->Bouts)
    addBout(bout);
  if (Engine->CurrentCard && Engine->CurrentCard->Bouts)
    for (const PBout& bout : *Engine->CurrentCard->Bouts)
      addBout(bout);
  // CurrentBout may be null; addBout skips it.
  addBout(Engine->CurrentBout);
  for (const PBout& bout : Engine->PlayedBouts)
    addBout(bout);
  // One index of the records folder is built and shared by every fighter's LoadHistory, instead of
  // each fighter scanning the folder.
  const TFolderIndex records(AppUtils->RecordsDir);
  for (TFighter* fighter : fighters) {
    // Clearing first means the old in-memory fights do not stay beside whatever LoadHistory reads
    // back.
    fighter->History.Clear();
    fighter->LoadHistory(AppUtils->RecordsDir, &records);
  }

  // The organizations' records go back to their defaults (or what is left in their files); the
  // objects stay the same, so the arena, the card and the explorers keep pointing at them.
  std::set<TOrganization*> organizations;
  for (const POrganization& organization : OrganizationExplorer->Organizations)
    if (organization) organizations.insert(organization.get());
  // The window's organization and the organizations of both cards join the set, so one also held
  // by the explorer is reset only once.
  for (const POrganization& organization :
       {Organization(), FighterExplorer->Card->Organization,
        Engine->CurrentCard ? Engine->CurrentCard->Organization : POrganization()})
    if (organization) organizations.insert(organization.get());
  const std::string recordsDir = OrganizationRecordsDir(AppUtils->OrganizationsDir);
  for (TOrganization* organization : organizations) {
    // A default-constructed TOrganization supplies the default records, which LoadRecords then
    // overwrites with whatever its files still hold.
    organization->Records = TOrganization().Records;
    organization->LoadRecords(recordsDir, &LogLines);
  }

  // The stored events, the records sheet and the fighter info are refreshed only after fighters
  // and organizations have been reloaded.
  ReloadStoredEvents();
  OrganizationExplorer->ShowRecords();
  UpdateFightersInfo();
  // The fighter grid shows record columns: a grid already listed is listed again; one never
  // loaded stays empty, as at start-up.
  const auto* shown =
      qobject_cast<const QSortFilterProxyModel*>(FightersPage->cxMainTable->model());
  // An empty or missing source model means the grid was never filled, so it is left empty; a proxy
  // with rows is filled again.
  if (shown && shown->sourceModel() && shown->sourceModel()->rowCount() > 0) FillFighterGrid();
}

}  // namespace zvk::simulator
