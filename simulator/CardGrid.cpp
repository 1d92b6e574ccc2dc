// The window's side of the card grid on the Fighters Explorer page: the card being built, its popup
// commands, "Clear Card", "Play the card" and the fighter grid's "Add to fight" items. The card's
// rules are the card builder's (model/CardBuilder.h); these handlers pass the focused bout or
// fighter and show the outcome, in a Messages.txt line (read from the file when shown) or a text
// of their own.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "AppMessages.h"
#include "ApplicationUtils.h"
#include "ArenaPage.h"
#include "FightCard.h"
#include "FightEngine.h"
#include "FighterExplorer.h"
#include "FightersExplorerPage.h"
#include "Main.h"
#include "MatchMakerModel.h"
#include "MessageWindow.h"
#include "NamedLines.h"
#include "Text1252.h"

namespace zvk::simulator {

namespace {

// A menu caption that shows the text as it is: '&' would otherwise mark a mnemonic.
QString LiteralCaption(const QString& text) {
  // Doubling each '&' keeps a referee name such as "A&B" showing as "A&B" instead of underlining
  // "B".
  QString caption = text;
  caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return caption;
}

}  // namespace

void TForm1::ConnectCardGrid() {
  connect(FightersPage->btPlayCard, &QPushButton::clicked, this, [this] { btPlayCardClick(); });
  // The list order gives each round item its tag: N11 sends 1 and N101 sends 10. "No time limits"
  // sends 0 through the same handler.
  const QList<QAction*> rounds = {FightersPage->N11, FightersPage->N21, FightersPage->N31,
                                  FightersPage->N41, FightersPage->N51, FightersPage->N61,
                                  FightersPage->N71, FightersPage->N81, FightersPage->N91,
                                  FightersPage->N101};
  for (int tag = 1; tag <= 10; ++tag)
    connect(rounds[tag - 1], &QAction::triggered, this, [this, tag] { N11Click(tag); });
  connect(FightersPage->PopupMenu2, &QMenu::aboutToShow, this, [this] { PopupMenu2Popup(); });
  connect(FightersPage->Moveup1, &QAction::triggered, this, [this] { Moveup1Click(); });
  connect(FightersPage->Movedown1, &QAction::triggered, this, [this] { Movedown1Click(); });
  connect(FightersPage->Deletefight1, &QAction::triggered, this, [this] { Deletefight1Click(); });
  connect(FightersPage->itleBout1, &QAction::triggered, this, [this] { itleBout1Click(); });
  connect(FightersPage->Notimelimits1, &QAction::triggered, this, [this] { N11Click(0); });
  connect(FightersPage->Catchweight1, &QAction::triggered, this, [this] { Catchweight1Click(); });
  connect(FightersPage->Mainevent1, &QAction::triggered, this, [this] { Mainevent1Click(); });
  connect(FightersPage->CoMainevent1, &QAction::triggered, this, [this] { CoMainevent1Click(); });
  connect(FightersPage->Maincard1, &QAction::triggered, this, [this] { Maincard1Click(); });
  connect(FightersPage->Prelimevent1, &QAction::triggered, this, [this] { Prelimevent1Click(); });
  connect(FightersPage->ournament1, &QAction::triggered, this, [this] { ournament1Click(); });
  connect(FightersPage->btClearCard, &QPushButton::clicked, this, [this] { btClearCardClick(); });
  // The grid is filled once when the connections are made, so it shows the card that already
  // exists.
  RefreshCardGrid();
}

void TForm1::RefreshCardGrid() {
  // The grid is built before start-up makes the explorer.
  if (!FightersPage->MatchMakerModel || !FighterExplorer) return;
  // The focus is read before the model is replaced, because SetRows may reset the table's current
  // index.
  const int focused = FocusedBoutIndex();
  // Every text is worded before the grid changes: a Misc line missing raises here and the grid
  // keeps its rows.
  std::vector<TMatchMakerModel::TRow> rows;
  rows.reserve(FighterExplorer->Bouts->size());
  for (const PBout& bout : *FighterExplorer->Bouts) {
    TMatchMakerModel::TRow row;
    row.Fighter1 = ToQString(bout->Fighter1->Name);
    row.Fighter2 = ToQString(bout->Fighter2->Name);
    row.Referee = ToQString(bout->Referee->Name);
    row.Reaction = ToQString(FighterExplorer->ReactionText(bout->Reaction));
    // The flags go in the same order the model reads them: main event, co-main, main card, prelim,
    // title, tournament.
    row.Flags = {bout->MainEvent,   bout->CoMainEvent, bout->MainCard,
                 bout->PrelimFight, bout->TitleBout,   bout->Tournament};
    row.ResultType = ToQString(bout->ResultType);
    row.Result = ToQString(bout->ResultText);
    row.Rounds = bout->GetRounds();
    rows.push_back(std::move(row));
  }
  FightersPage->MatchMakerModel->SetRows(std::move(rows));
  // The old focus is clamped to the new row count. With the focus on row 4 and four rows left,
  // min(4, 3) focuses row 3. An empty card gives -1, which clears the focus. No focus (-1) stays
  // -1.
  SetFocusedBout(std::min(focused, FightersPage->MatchMakerModel->rowCount() - 1));
}

// Gives -1 when there is no table or no current cell. The popup handlers pass this -1 on to the
// explorer unchanged.
int TForm1::FocusedBoutIndex() const {
  if (!FightersPage->cxMatchMakerTable) return -1;
  const QModelIndex current = FightersPage->cxMatchMakerTable->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void TForm1::SetFocusedBout(int index) {
  if (!FightersPage->cxMatchMakerTable) return;
  // Any index outside the rows, -1 included, leaves the table with no current cell instead of a
  // stale one.
  if (index < 0 || index >= FightersPage->MatchMakerModel->rowCount()) {
    FightersPage->cxMatchMakerTable->setCurrentIndex(QModelIndex());
    return;
  }
  FightersPage->cxMatchMakerTable->setCurrentIndex(FightersPage->MatchMakerModel->index(index, 0));
  // The current index alone does not highlight the row: selectRow marks the whole bout.
  FightersPage->cxMatchMakerTable->selectRow(index);
}

// ---- The fighter grid's "Add to fight" items ----

void TForm1::Addtofight1Click(const std::shared_ptr<TFighter>& fighter) {
  // The entry is logged even when no fighter was given.
  LogLines.AddLogEntry("Addtofight1Click", "");
  if (!fighter) return;
  // Only SameFighter is reported. Any other outcome refreshes the grid and focuses the last bout,
  // where the fighter was placed.
  if (FighterExplorer->AddToFight(fighter) == TAddToFight::SameFighter) {
    TmessageWindow::Show(
        this, tr("Match Maker"),
        tr("%1 cannot fight himself: choose another fighter for the second corner.")
            .arg(ToQString(fighter->Name)),
        TmessageWindow::mkWarning, false, true);
    return;
  }
  RefreshCardGrid();
  // If the card has no bouts, the size minus one is -1, which clears the focus.
  SetFocusedBout(static_cast<int>(FighterExplorer->Bouts->size()) - 1);
}

namespace {

// Both "find an opponent" items: the same steps, the opponent of any class or of the fighter's.
void AddWithOpponent(TForm1& form, const std::string& tag, const PFighter& fighter,
                     bool sameClass) {
  form.LogLines.AddLogEntry(tag, "");
  TFighterExplorer& explorer = *form.FighterExplorer;
  // The half-filled check runs before the fighter is looked at, so even a call with no fighter
  // warns when the last bout lacks its second corner.
  if (!explorer.LastBoutComplete()) {
    TAppMessages messages;
    // The messages are loaded from UtilsDir each time this warning is shown, so edits to the file
    // show without a restart.
    messages.Load(form.AppUtils->UtilsDir);
    TmessageWindow::Show(&form, QObject::tr("Match Maker"),
                         ToQString(messages.Text(msLastBoutHalfFilled)), TmessageWindow::mkWarning,
                         false, true);
    return;
  }
  if (!fighter) return;
  // sameClass limits the search to the fighter's weight class. The warning worded below follows
  // the same flag.
  PFighter opponent = explorer.FindOpponent(*fighter, sameClass);
  if (!opponent) {
    TmessageWindow::Show(&form, QObject::tr("Match Maker"),
                         (sameClass ? QObject::tr("No opponent could be found for %1 in his "
                                                  "weight class.")
                                    : QObject::tr("No opponent could be found for %1."))
                             .arg(ToQString(fighter->Name)),
                         TmessageWindow::mkWarning, false, true);
    return;
  }
  // The found opponent goes into the new bout, and the grid then focuses that last bout just as a
  // plain "Add to fight" does.
  explorer.AddBout(fighter, std::move(opponent));
  form.RefreshCardGrid();
  form.SetFocusedBout(static_cast<int>(explorer.Bouts->size()) - 1);
}

}  // namespace

void TForm1::Addtofightandfindandopponent1Click(const std::shared_ptr<TFighter>& fighter) {
  AddWithOpponent(*this, "Addtofightandfindandopponent1Click", fighter, false);
}

void TForm1::AddtofightandfindandopponentSW1Click(const std::shared_ptr<TFighter>& fighter) {
  AddWithOpponent(*this, "AddtofightandfindandopponentSW1Click", fighter, true);
}

// ---- The card grid's popup ----

void TForm1::PopupMenu2Popup() {
  // The items are the main window's: clearing the submenu would leave them alive.
  for (QAction* item : FightersPage->Changereferee1->actions()) {
    // The old referee items are taken out of the submenu first and deleted later, so the submenu
    // is not left with a dangling action while Qt is still handling the popup.
    FightersPage->Changereferee1->removeAction(item);
    item->deleteLater();
  }
  const POrganization& organization = FighterExplorer->Card->Organization;
  // With no organization, or one with an empty name, the submenu stays empty.
  if (!organization || organization->Name.empty()) return;
  for (const std::string& name : organization->Referees) {
    QAction* item = FightersPage->Changereferee1->addAction(LiteralCaption(ToQString(name)));
    // Making the form the parent means the form owns the item, which is then freed by the
    // deleteLater of the next popup.
    item->setParent(this);
    // The name is captured by value, so the item still knows its referee after the organization's
    // list changes.
    connect(item, &QAction::triggered, this, [this, name] { RefereePopupClick(name); });
  }
}

void TForm1::Moveup1Click() {
  const int i = FocusedBoutIndex();
  // Row 0 cannot move up, and -1 means no bout is focused. In either case nothing changes.
  if (i <= 0) return;
  FighterExplorer->MoveUp(i);
  RefreshCardGrid();
  // The focus follows the moved bout to its new row.
  SetFocusedBout(i - 1);
}

void TForm1::Movedown1Click() {
  const int i = FocusedBoutIndex();
  // With three bouts, i = 2 is the last row and 2 >= 2 stops the move. A card with no bouts stops
  // here as well.
  if (i < 0 || i >= static_cast<int>(FighterExplorer->Bouts->size()) - 1) return;
  FighterExplorer->MoveDown(i);
  RefreshCardGrid();
  SetFocusedBout(i + 1);
}

void TForm1::Deletefight1Click() {
  const int i = FocusedBoutIndex();
  // The focus is not set again: RefreshCardGrid keeps the old index clamped, so the bout that took
  // the deleted bout's row is focused.
  if (i < 0) return;
  FighterExplorer->DeleteFight(i);
  RefreshCardGrid();
}

void TForm1::itleBout1Click() {
  const std::string problem = FighterExplorer->SetTitleBout(FocusedBoutIndex());
  // An empty string means the title was set. Any other text is the reason it was refused, and the
  // grid is then left as it was.
  if (!problem.empty()) {
    TmessageWindow::Show(this, tr("This fight cannot be a title fight"), ToQString(problem),
                         TmessageWindow::mkWarning, false, true);
    return;
  }
  RefreshCardGrid();
}

void TForm1::N11Click(int tag) {
  // tag is the number of rounds from the menu, 1 to 10, or 0 for "No time limits".
  FighterExplorer->SetRounds(FocusedBoutIndex(), tag);
  RefreshCardGrid();
}

void TForm1::Catchweight1Click() {
  FighterExplorer->SetCatchWeight(FocusedBoutIndex());
  RefreshCardGrid();
}

void TForm1::Mainevent1Click() {
  FighterExplorer->Place(FocusedBoutIndex(), TCardPlacement::MainEvent);
  RefreshCardGrid();
}

void TForm1::CoMainevent1Click() {
  FighterExplorer->Place(FocusedBoutIndex(), TCardPlacement::CoMainEvent);
  RefreshCardGrid();
}

void TForm1::Maincard1Click() {
  FighterExplorer->Place(FocusedBoutIndex(), TCardPlacement::MainCard);
  RefreshCardGrid();
}

void TForm1::Prelimevent1Click() {
  FighterExplorer->Place(FocusedBoutIndex(), TCardPlacement::Prelim);
  RefreshCardGrid();
}

void TForm1::ournament1Click() {
  FighterExplorer->Place(FocusedBoutIndex(), TCardPlacement::Tournament);
  RefreshCardGrid();
}

void TForm1::RefereePopupClick(const std::string& refereeName) {
  FighterExplorer->ChangeReferee(FocusedBoutIndex(), refereeName);
  RefreshCardGrid();
}

void TForm1::btClearCardClick() {
  // Enter answers "No": the card being built is gone once cleared.
  const int answer =
      TmessageWindow::Show(this, tr("Delete card"),
                           tr("Are you sure you want to delete the "
                              "card?"),
                           TmessageWindow::mkWarning, true, true, TmessageWindow::mrNo);
  // Only an explicit OK clears the card. No, and closing the window, keep it.
  if (answer != TmessageWindow::mrOK) return;
  FighterExplorer->Clear(Organization());
  RefreshCardGrid();
  // The engine drops its card after the grid is emptied, so the arena has nothing left from the
  // old card.
  Engine->ClearCard();
  // No card is under way any more: nothing for "Next Fight" to prepare.
  ArenaPage->btNextFightCard->setEnabled(false);
  UpdateSeriesProgress();
}

}  // namespace zvk::simulator
