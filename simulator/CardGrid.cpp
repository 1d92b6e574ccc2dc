// The card grid of the Fighters Explorer page: the card being built, its popup commands, "Clear
// Card" and the fighter grid's "Add to fight" items. Every rule is the card builder's
// (model/CardBuilder.h); these handlers pass the focused bout or fighter and show the outcome.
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

// Flag cells show their check box alone, in the middle of the cell: the words of the model are
// for the exports.
class TFlagDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    if (!TMatchMakerModel::IsFlag(index.column())) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    QStyleOptionViewItem check(cell);
    cell.text.clear();
    cell.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasCheckIndicator);
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &check, widget);
    box.moveCenter(option.rect.center());
    check.rect = box;
    check.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_NoChange);
    check.state |= check.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, widget);
  }
};

QAction* Item(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

QMenu* SubMenu(QMenu* menu, const char* name, const QString& caption) {
  QMenu* sub = menu->addMenu(caption);
  sub->setObjectName(QString::fromLatin1(name));
  sub->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Item"));
  return sub;
}

// A menu caption that shows the text as it is: '&' would otherwise mark a mnemonic.
QString LiteralCaption(const QString& text) {
  QString caption = text;
  caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return caption;
}

}  // namespace

void TFightersExplorerPage::BuildCardGridPanel(QWidget* host) {
  auto* layout = new QVBoxLayout(host);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* group = new QGroupBox(tr("Event card"));
  group->setObjectName(QStringLiteral("gbCard"));
  auto* groupLayout = new QVBoxLayout(group);

  MatchMakerModel = new TMatchMakerModel(this);
  cxMatchMakerTable = new QTableView;
  cxMatchMakerTable->setObjectName(QStringLiteral("cxMatchMakerTable"));
  cxMatchMakerTable->setModel(MatchMakerModel);
  cxMatchMakerTable->setItemDelegate(new TFlagDelegate(cxMatchMakerTable));
  // The rows are the card's order, which "Move up" and "Move down" change: no sorting.
  cxMatchMakerTable->setSortingEnabled(false);
  cxMatchMakerTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxMatchMakerTable->setSelectionMode(QAbstractItemView::SingleSelection);
  cxMatchMakerTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxMatchMakerTable->setAlternatingRowColors(true);
  cxMatchMakerTable->setContextMenuPolicy(Qt::CustomContextMenu);
  cxMatchMakerTable->setToolTip(
      tr("The card being built, in card order: right-click a bout to "
         "arrange it"));
  cxMatchMakerTable->verticalHeader()->setVisible(false);
  QHeaderView* header = cxMatchMakerTable->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  header->setSectionResizeMode(TMatchMakerModel::colFighter1, QHeaderView::Stretch);
  header->setSectionResizeMode(TMatchMakerModel::colFighter2, QHeaderView::Stretch);
  header->setSectionResizeMode(TMatchMakerModel::colResult, QHeaderView::Stretch);
  groupLayout->addWidget(cxMatchMakerTable, 1);

  auto* buttons = new QHBoxLayout;
  const auto button = [&](QPushButton*& member, const char* name, const QString& caption,
                          const QString& hint) {
    member = new QPushButton(caption);
    member->setObjectName(QString::fromLatin1(name));
    member->setToolTip(hint);
    buttons->addWidget(member);
  };
  button(btMatchMakerWizard, "btMatchMakerWizard", tr("Match Maker &Wizard..."),
         tr("Let the match maker build a card"));
  button(btViewCard, "btViewCard", tr("Card &details..."),
         tr("Name, venue and options of the card, and its results once played"));
  buttons->addStretch(1);
  button(btClearCard, "btClearCard", tr("C&lear Card"), tr("Delete every bout of the card"));
  groupLayout->addLayout(buttons);
  CardGridButtons = buttons;
  layout->addWidget(group);

  PopupMenu2 = new QMenu(this);
  PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
  Moveup1 = Item(PopupMenu2, "Moveup1", tr("Move &up"));
  Movedown1 = Item(PopupMenu2, "Movedown1", tr("Move &down"));
  PopupMenu2->addSeparator();
  Changereferee1 = SubMenu(PopupMenu2, "Changereferee1", tr("Change &referee"));
  Rules1 = SubMenu(PopupMenu2, "Rules1", tr("R&ules"));
  itleBout1 = Item(Rules1, "itleBout1", tr("&Title Bout"));
  Rounds1 = SubMenu(Rules1, "Rounds1", tr("&Rounds"));
  QAction** rounds[] = {&N11, &N21, &N31, &N41, &N51, &N61, &N71, &N81, &N91, &N101};
  for (int tag = 1; tag <= 10; ++tag) {
    const QString caption = tag < 10 ? QStringLiteral("&%1").arg(tag) : QStringLiteral("1&0");
    QAction* item = Rounds1->addAction(caption);
    item->setObjectName(QStringLiteral("N%1").arg(tag) + QLatin1Char('1'));
    item->setData(tag);
    *rounds[tag - 1] = item;
  }
  Notimelimits1 = Item(Rounds1, "Notimelimits1", tr("&No time limits"));
  Notimelimits1->setData(0);
  Catchweight1 = Item(Rules1, "Catchweight1", tr("&Catch weight"));
  Eventcategory1 = SubMenu(PopupMenu2, "Eventcategory1", tr("&Event category"));
  Mainevent1 = Item(Eventcategory1, "Mainevent1", tr("&Main event"));
  CoMainevent1 = Item(Eventcategory1, "CoMainevent1", tr("&Co-Main event"));
  Maincard1 = Item(Eventcategory1, "Maincard1", tr("Main c&ard"));
  Prelimevent1 = Item(Eventcategory1, "Prelimevent1", tr("&Prelim event"));
  ournament1 = Item(Eventcategory1, "ournament1", tr("&Tournament"));
  PopupMenu2->addSeparator();
  SeePBP1 = Item(PopupMenu2, "SeePBP1", tr("&View PBP"));
  ExporttoHTML1 = Item(PopupMenu2, "ExporttoHTML1", tr("Export to &HTML"));
  ExporttoExcel1 = Item(PopupMenu2, "ExporttoExcel1", tr("Export to E&xcel"));
  ExportasText1 = Item(PopupMenu2, "ExportasText1", tr("Export as Te&xt"));
  SavePBPstofiles1 = Item(PopupMenu2, "SavePBPstofiles1", tr("Export &PBPs"));
  PopupMenu2->addSeparator();
  Deletefight1 = Item(PopupMenu2, "Deletefight1", tr("De&lete fight"));

  // A right click focuses the bout under the pointer before this runs; the menu key keeps the
  // focused bout. The commands act on the focused bout either way.
  connect(cxMatchMakerTable, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    PopupMenu2->popup(cxMatchMakerTable->viewport()->mapToGlobal(at));
  });
}

void TForm1::ConnectCardGrid() {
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
  RefreshCardGrid();
}

void TForm1::RefreshCardGrid() {
  // The grid is built before start-up makes the explorer.
  if (!FightersPage->MatchMakerModel || !FighterExplorer) return;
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
    row.Flags = {bout->MainEvent,   bout->CoMainEvent, bout->MainCard,
                 bout->PrelimFight, bout->TitleBout,   bout->Tournament};
    row.ResultType = ToQString(bout->ResultType);
    row.Result = ToQString(bout->ResultText);
    row.Rounds = bout->GetRounds();
    rows.push_back(std::move(row));
  }
  FightersPage->MatchMakerModel->SetRows(std::move(rows));
  SetFocusedBout(std::min(focused, FightersPage->MatchMakerModel->rowCount() - 1));
}

int TForm1::FocusedBoutIndex() const {
  if (!FightersPage->cxMatchMakerTable) return -1;
  const QModelIndex current = FightersPage->cxMatchMakerTable->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void TForm1::SetFocusedBout(int index) {
  if (!FightersPage->cxMatchMakerTable) return;
  if (index < 0 || index >= FightersPage->MatchMakerModel->rowCount()) {
    FightersPage->cxMatchMakerTable->setCurrentIndex(QModelIndex());
    return;
  }
  FightersPage->cxMatchMakerTable->setCurrentIndex(FightersPage->MatchMakerModel->index(index, 0));
  FightersPage->cxMatchMakerTable->selectRow(index);
}

// ---- The fighter grid's "Add to fight" items ----

void TForm1::Addtofight1Click(const std::shared_ptr<TFighter>& fighter) {
  LogLines.AddLogEntry("Addtofight1Click", "");
  if (!fighter) return;
  if (FighterExplorer->AddToFight(fighter) == TAddToFight::SameFighter) {
    TmessageWindow::Show(
        this, tr("Match Maker"),
        ToQString(fighter->Name + " cannot fight himself: choose another fighter for the "
                                  "second corner."),
        TmessageWindow::mkWarning, false, true);
    return;
  }
  RefreshCardGrid();
  SetFocusedBout(static_cast<int>(FighterExplorer->Bouts->size()) - 1);
}

namespace {

// Both "find an opponent" items: the same steps, the opponent of any class or of the fighter's.
void AddWithOpponent(TForm1& form, const std::string& tag, const PFighter& fighter,
                     bool sameClass) {
  form.LogLines.AddLogEntry(tag, "");
  TFighterExplorer& explorer = *form.FighterExplorer;
  if (!explorer.LastBoutComplete()) {
    TAppMessages messages;
    messages.Load(form.AppUtils->UtilsDir);
    TmessageWindow::Show(&form, QObject::tr("Match Maker"),
                         ToQString(messages.Text(msLastBoutHalfFilled)), TmessageWindow::mkWarning,
                         false, true);
    return;
  }
  if (!fighter) return;
  PFighter opponent = explorer.FindOpponent(*fighter, sameClass);
  if (!opponent) {
    TmessageWindow::Show(&form, QObject::tr("Match Maker"),
                         ToQString("No opponent could be found for " + fighter->Name +
                                   (sameClass ? " in his weight class." : ".")),
                         TmessageWindow::mkWarning, false, true);
    return;
  }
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
    FightersPage->Changereferee1->removeAction(item);
    item->deleteLater();
  }
  const POrganization& organization = FighterExplorer->Card->Organization;
  if (!organization || organization->Name.empty()) return;
  for (const std::string& name : organization->Referees) {
    QAction* item = FightersPage->Changereferee1->addAction(LiteralCaption(ToQString(name)));
    item->setParent(this);
    connect(item, &QAction::triggered, this, [this, name] { RefereePopupClick(name); });
  }
}

void TForm1::Moveup1Click() {
  const int i = FocusedBoutIndex();
  if (i <= 0) return;
  FighterExplorer->MoveUp(i);
  RefreshCardGrid();
  SetFocusedBout(i - 1);
}

void TForm1::Movedown1Click() {
  const int i = FocusedBoutIndex();
  if (i < 0 || i >= static_cast<int>(FighterExplorer->Bouts->size()) - 1) return;
  FighterExplorer->MoveDown(i);
  RefreshCardGrid();
  SetFocusedBout(i + 1);
}

void TForm1::Deletefight1Click() {
  const int i = FocusedBoutIndex();
  if (i < 0) return;
  FighterExplorer->DeleteFight(i);
  RefreshCardGrid();
}

void TForm1::itleBout1Click() {
  const std::string problem = FighterExplorer->SetTitleBout(FocusedBoutIndex());
  if (!problem.empty()) {
    TmessageWindow::Show(this, tr("This fight cannot be a title fight"), ToQString(problem),
                         TmessageWindow::mkWarning, false, true);
    return;
  }
  RefreshCardGrid();
}

void TForm1::N11Click(int tag) {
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
  const int answer = TmessageWindow::Show(this, tr("Delete card"),
                                          tr("Are you sure you want to delete the "
                                             "card?"),
                                          TmessageWindow::mkWarning, true, true);
  if (answer != TmessageWindow::mrOK) return;
  FighterExplorer->Clear(Organization());
  RefreshCardGrid();
  Engine->ClearCard();
  // No card is under way any more: nothing for "Next Fight" to prepare.
  ArenaPage->btNextFightCard->setEnabled(false);
  UpdateSeriesProgress();
}

}  // namespace zvk::simulator
