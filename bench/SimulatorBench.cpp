// The simulator's window on the offscreen platform over a copy of the shipped data root: start-up
// to the first shown window, the window's work per Quick Sim tick (the engine's exchange, the
// panels it changed and the text it wrote), and the memory of a long Quick Sim run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "FightEngine.h"
#include "FighterListUtils.h"
#include "Main.h"
#include "WritableRoot.h"

namespace {

using namespace zvk;

QApplication& App() {
  static int argc = 1;
  static char name[] = "zvk_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

struct RootCopy {
  test::WritableRoot root;
  RootCopy() {
    std::filesystem::copy(ZVK_DATA_ROOT, root.dir.Folder(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
  }
};

// Resident memory of the process in KiB.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    status.ignore(1 << 16, '\n');
  }
  return 0;
}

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
  form.btPlay->click();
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
  form.cbQUickSim->setChecked(true);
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
  form.cbQUickSim->setChecked(true);
  long after100 = 0, after1000 = 0;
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
  state.counters["rss_after_100_KiB"] = static_cast<double>(after100);
  state.counters["rss_after_1000_KiB"] = static_cast<double>(after1000);
}
BENCHMARK(BM_ThousandQuickSimBouts)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
