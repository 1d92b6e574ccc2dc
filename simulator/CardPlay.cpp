// Card play in the window: "Play the card" on the card page, the arena's "Next fight in the
// card", "Repeat fight" and the hundred replays, the card's end, and the card details that set
// the card up and show its results. The engine plays the card (engine/CardPlay.cpp); the window
// gives it the card being built and shows what it prepared.
#include <QPushButton>
#include <QTimer>

#include "ArenaPage.h"
#include "Bout.h"
#include "CardDetails.h"
#include "ExceptionGuard.h"
#include "FightCard.h"
#include "FightEngine.h"
#include "FighterExplorer.h"
#include "Main.h"
#include "OrganizationExplorer.h"

namespace zvk::simulator {

void TForm1::ConnectCardPlayButtons() {
  connect(ArenaPage->btAbout, &QPushButton::clicked, this, [this] { btAboutClick(); });
  connect(ArenaPage->btNextFightCard, &QPushButton::clicked, this,
          [this] { btNextFightCardClick(); });
  connect(ArenaPage->btRepeatFight, &QPushButton::clicked, this, [this] { btRepeatFightClick(); });
  connect(ArenaPage->TeEffectButton1, &QPushButton::clicked, this,
          [this] { TeEffectButton1Click(); });
}

void TForm1::btPlayCardClick() {
  // The card goes with the bouts being built.
  Engine->btPlayCardClick(FighterExplorer->GetCard());
  ShowPreparedBout();
  UpdateSeriesProgress();
}

void TForm1::btNextFightCardClick() {
  Engine->btNextFightCardClick();
  ShowPreparedBout();
  UpdateSeriesProgress();
}

void TForm1::btRepeatFightClick() {
  // Refused ("Please, reload the fighters"), the arena stays as it is.
  if (Engine->btRepeatFightClick()) ShowPreparedBout();
}

void TForm1::TeEffectButton1Click() {
  // Without a fight to repeat the engine has said so, and the arena stays as it is.
  if (!Engine->TeEffectButton1Click()) return;
  ShowPreparedBout();  // after a finished fight the first replay is under way
  UpdateSeriesProgress();
}

void TForm1::ShowPreparedBout() {
  if (Engine->CurrentBout == shownBout_) return;
  shownBout_ = Engine->CurrentBout;
  UpdateFightersInfo();
}

POrganization TForm1::FindOrganization(const std::string& name) {
  return OrganizationExplorer->FindLoaded(name);
}

void TForm1::CardFinished() {
  FlushText();
  UpdateSeriesProgress();
  // The played card is the card being built again, so its details and the grid show its
  // results.
  if (const PFightCard& card = Engine->CurrentCard) {
    FighterExplorer->Card = card;
    if (card->Bouts) FighterExplorer->Bouts = card->Bouts;
  }
  RefreshCardGrid();
  // The card's end runs inside the clock's tick: the details open once the tick has returned.
  QTimer::singleShot(0, this, [this] { GuardCall([this] { ShowPlayedCardDetails(); }); });
}

void TForm1::ShowPlayedCardDetails() {
  btViewCardClick();
}

std::unique_ptr<TfCardDetails> TForm1::NewCardDetails() {
  auto dialog = std::make_unique<TfCardDetails>(*AppUtils, *FighterExplorer, Engine->CurrentCard,
                                                *OrganizationExplorer, this);
  // Direct: "Finish Card" closes the dialog only when the card was finished by the time the play
  // returns.
  connect(
      dialog.get(), &TfCardDetails::PlayCardRequested, this, [this] { btPlayCardClick(); },
      Qt::DirectConnection);
  connect(dialog.get(), &TfCardDetails::StoredEventsChanged, this,
          [this] { ReloadStoredEvents(); });
  return dialog;
}

void TForm1::btViewCardClick() {
  NewCardDetails()->exec();
}

}  // namespace zvk::simulator
