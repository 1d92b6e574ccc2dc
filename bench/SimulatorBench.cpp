// The simulator's window on the offscreen platform over a copy of the shipped data root: start-up
// to the first shown window, the window's work per Quick Sim tick (the engine's exchange, the
// panels it changed and the text it wrote), the memory of a long Quick Sim run, and the Fighters
// Explorer's grid (fill, filter box, sort) over 8,000 generated fighters.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "ApplicationUtils.h"
#include "ArenaPage.h"
#include "Bout.h"
#include "CardDetailsCloser.h"
#include "ConfigurationPage.h"
#include "FightCard.h"
#include "FightEngine.h"
#include "FighterExplorer.h"
#include "FighterListUtils.h"
#include "FightersExplorerPage.h"
#include "Main.h"
#include "MessageWindow.h"
#include "ProcessMemory.h"
#include "SplitStrings.h"
#include "SyntheticFighters.h"
#include "TextFile.h"
#include "WritableRoot.h"

namespace {

using namespace zvk;
using zvk::bench::ResidentKiB;

QApplication& App() {
  static int argc = 1;
  static char name[] = "zvk_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: at exit Qt's own global objects may already be gone, and an application
  // object destroyed after them crashes the program once every figure is out.
  static QApplication* const app = new QApplication(argc, argv);
  return *app;
}

struct RootCopy {
  test::WritableRoot root;
  RootCopy() {
    std::filesystem::copy(ZVK_DATA_ROOT, root.dir.Folder(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
  }
};

// A new bout of two fighters of one class, prepared and started as Quick Sim plays it.
void StartRandomBout(simulator::TForm1& form) {
  const TFighterPair pair = form.FighterLists->RandomPairSameClass();
  auto bout = std::make_shared<TBout>();
  bout->Fighter1 = pair.first;
  bout->Fighter2 = pair.second;
  bout->Organization = form.Organization();
  form.Engine->CurrentBout = bout;
  form.Engine->PrepareFight();
  form.UpdateFightersInfo();
  form.ArenaPage->btPlay->click();
}

void BM_SimulatorStartUp(benchmark::State& state) {
  App();
  RootCopy copy;
  for (auto _ : state) {
    simulator::TForm1 form(copy.root.program);
    form.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(&form);
  }
}
BENCHMARK(BM_SimulatorStartUp)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_QuickSimTick(benchmark::State& state) {
  App();
  RootCopy copy;
  simulator::TForm1 form(copy.root.program);
  form.show();
  form.Configuration->cbQUickSim->setChecked(true);
  for (auto _ : state) {
    if (!form.Enabled()) StartRandomBout(form);
    form.Timer1Timer();
    form.FlushText();
  }
}
BENCHMARK(BM_QuickSimTick)->Unit(benchmark::kMicrosecond);

// 1,000 bouts played to their end; the counters give the resident memory after the first 100
// and after the last, in KiB.
void BM_ThousandQuickSimBouts(benchmark::State& state) {
  App();
  RootCopy copy;
  simulator::TForm1 form(copy.root.program);
  form.show();
  form.Configuration->cbQUickSim->setChecked(true);
  double after100 = 0, after1000 = 0;
  for (auto _ : state) {
    for (int bout = 1; bout <= 1000; ++bout) {
      StartRandomBout(form);
      for (int tick = 0; form.Enabled() && tick < 5000; ++tick)
        form.Timer1Timer();
      form.FlushText();
      QApplication::processEvents();
      if (bout == 100) after100 = ResidentKiB();
    }
    after1000 = ResidentKiB();
  }
  state.counters["rss_after_100_KiB"] = after100;
  state.counters["rss_after_1000_KiB"] = after1000;
}
BENCHMARK(BM_ThousandQuickSimBouts)->Unit(benchmark::kMillisecond)->Iterations(1);

// The stored card "MFL 48 - Embers" of the shipped world, its bouts rebuilt from the pools,
// played from "Play the card" to its end with Quick Sim as the window's clock plays it: one tick
// per timer event, the event loop run between ticks. The counters give the longest tick within a
// bout, the longest tick that ends a bout and prepares the next one, the tick that ends the card
// (figures, organizations saved and read again, stored events read again), and the longest turn
// of the event loop between two ticks (drawing what the tick changed) or after the last (opening
// the played card's details).
void BM_StoredCardQuickSim(benchmark::State& state) {
  App();
  RootCopy copy;
  TmessageWindow::SetAnswerHook([](const QString&, const QString&, int) { return 6; });
  // The card's end opens its details modally; the event-loop turn that opens it counts, then
  // the window is closed as a user would.
  const test::CardDetailsCloser closer;
  simulator::TForm1 form(copy.root.program);
  form.show();
  form.Configuration->cbQUickSim->setChecked(true);
  form.Configuration->cbSaveRecords->setChecked(true);
  const TStrings lines =
      ReadLines(form.AppUtils->EventsDir + "MFL 48 - Embers Meridian Fighting League.txt");
  double inBoutMs = 0, betweenBoutsMs = 0, cardEndMs = 0, eventTurnMs = 0;
  for (auto _ : state) {
    auto card = std::make_shared<TFightCard>();
    card->Name = "MFL 49 - Bench";
    card->Venue = "Coralbay Entertainment Centre";
    card->Capacity = 12000;
    card->Region = 1;
    card->Organization = form.Organization();
    auto bouts = std::make_shared<TBoutList>();
    for (size_t i = 17; i < lines.size(); ++i) {
      TStrings fields;
      SplitString(lines[i], ';', fields);
      if (fields.size() < 2) continue;
      PFighter f1, f2;
      for (int c = 0; c < TFighterListUtils::ClassCount; ++c) {
        if (!f1 || f1->Name.empty()) f1 = form.FighterLists->FindFighter(fields[0], c);
        if (!f2 || f2->Name.empty()) f2 = form.FighterLists->FindFighter(fields[1], c);
      }
      if (!f1 || !f2 || f1->Name.empty() || f2->Name.empty()) continue;
      auto bout = std::make_shared<TBout>();
      bout->Fighter1 = f1;
      bout->Fighter2 = f2;
      bout->Organization = form.Organization();
      bout->MainCard = true;
      bouts->push_back(bout);
    }
    form.FighterExplorer->Bouts = bouts;
    form.FighterExplorer->Card = card;
    form.FightersPage->btPlayCard->click();
    // The ticks are the loop's own, each timed apart from the event loop's turn that follows it.
    form.Timer1.setInterval(24 * 3600 * 1000);
    form.ArenaPage->btPlay->click();
    QElapsedTimer clock;
    while (form.Engine->CardMode && form.Enabled()) {
      const PBout before = form.Engine->CurrentBout;
      clock.start();
      form.Timer1Timer();
      const double tick = clock.nsecsElapsed() / 1e6;
      if (!form.Engine->CardMode)
        cardEndMs = std::max(cardEndMs, tick);
      else if (form.Engine->CurrentBout != before)
        betweenBoutsMs = std::max(betweenBoutsMs, tick);
      else
        inBoutMs = std::max(inBoutMs, tick);
      clock.start();
      QApplication::processEvents();
      eventTurnMs = std::max(eventTurnMs, clock.nsecsElapsed() / 1e6);
    }
    // The turn after the last tick opens the played card's details (and the closer shuts them).
    clock.start();
    QApplication::processEvents();
    eventTurnMs = std::max(eventTurnMs, clock.nsecsElapsed() / 1e6);
    state.counters["bouts"] = static_cast<double>(bouts->size());
  }
  state.counters["in_bout_ms"] = inBoutMs;
  state.counters["between_bouts_ms"] = betweenBoutsMs;
  state.counters["card_end_ms"] = cardEndMs;
  state.counters["event_turn_ms"] = eventTurnMs;
  TmessageWindow::SetAnswerHook({});
}
BENCHMARK(BM_StoredCardQuickSim)->Unit(benchmark::kMillisecond)->Iterations(3);
// The Fighters Explorer's grid over a generated root of 8,000 more fighters (1,000 per class, each
// with a three-fight history) beside the shipped ones, every class checked, all organizations.
struct TBigGridWindow {
  RootCopy copy;
  std::unique_ptr<simulator::TForm1> form;

  TBigGridWindow() {
    bench::WriteSyntheticFighters(TApplicationUtils(copy.root.program, nullptr, false), 1000,
                                  "Grid Fighter");
    form = std::make_unique<simulator::TForm1>(copy.root.program);
    form->resize(1400, 900);
    form->show();
    form->pcMain->setCurrentWidget(form->tsFightersExplorer);
    simulator::TFightersExplorerPage& page = *form->FightersPage;
    page.cbOrganizations->setCurrentIndex(0);  // every fighter file
    for (QCheckBox* box : {page.cbBW, page.cbFW, page.cbLW, page.cbWW, page.cbMW, page.cbLHW,
                           page.cbHW, page.cbSHW, page.cbSHowRetired})
      box->setChecked(true);
    QApplication::processEvents();
  }
};

TBigGridWindow& BigGrid() {
  App();
  static TBigGridWindow window;
  return window;
}

// Filling the grid from the pools as "Load List" does after reading them, drawn once.
void BM_FighterGridFill(benchmark::State& state) {
  simulator::TForm1& form = *BigGrid().form;
  for (auto _ : state) {
    form.FillFighterGrid();
    QApplication::processEvents();
  }
  state.counters["rows"] = form.FightersPage->cxMainTable->model()->rowCount();
}
BENCHMARK(BM_FighterGridFill)->Unit(benchmark::kMillisecond);

// A condition typed into the filter box over the filled grid, drawn once; two conditions take
// turns so every iteration filters anew.
void BM_FighterGridFilter(benchmark::State& state) {
  simulator::TForm1& form = *BigGrid().form;
  form.FillFighterGrid();
  if (!form.FightersPage->FilterBoxShown()) form.FightersPage->Filter1Click();
  const QString texts[] = {QStringLiteral("grid fighter 12"), QStringLiteral("portugal")};
  int turn = 0;
  for (auto _ : state) {
    form.FightersPage->edFilter->setText(texts[turn++ % 2]);
    QApplication::processEvents();
  }
  state.counters["rows"] = form.FightersPage->cxMainTable->model()->rowCount();
  form.FightersPage->edFilter->clear();
}
BENCHMARK(BM_FighterGridFilter)->Unit(benchmark::kMillisecond);

// Sorting the filled grid by a number column, then by a text column.
void BM_FighterGridSort(benchmark::State& state) {
  simulator::TForm1& form = *BigGrid().form;
  form.FillFighterGrid();
  int turn = 0;
  for (auto _ : state) {
    form.FightersPage->cxMainTable->sortByColumn(turn++ % 2 ? 6 : 0, Qt::AscendingOrder);
    QApplication::processEvents();
  }
  form.FightersPage->cxMainTable->sortByColumn(-1, Qt::AscendingOrder);
}
BENCHMARK(BM_FighterGridSort)->Unit(benchmark::kMillisecond);

}  // namespace
