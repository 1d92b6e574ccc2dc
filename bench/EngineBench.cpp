// A whole bout with its play-by-play: the seeded headless bout of the shipped data root (the one
// the engine's signature test hashes), played with a manual clock and Quick Sim to its end. The
// counters give the ticks of a bout and the time of one tick; the second benchmark plays the same
// bout with a trace log attached, as the simulator runs it.
#include <benchmark/benchmark.h>

#include "ShippedBout.h"
#include "TraceLog.h"

namespace {

using namespace zvk;

const test::ShippedWorld& World() {
  static const test::ShippedWorld world = test::LoadShippedWorld(ZVK_DATA_ROOT);
  return world;
}

void ReportTicks(benchmark::State& state, int ticks) {
  state.counters["ticks"] = ticks;
  state.counters["per_tick"] =
      benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_HeadlessBout(benchmark::State& state) {
  test::ShippedBoutRunner runner(World());
  int ticks = 0;
  for (auto _ : state) {
    ticks = runner.Play(test::kShippedSeed);
    benchmark::DoNotOptimize(runner.Engine.PlayByPlay.data());
  }
  ReportTicks(state, ticks);
  state.counters["lines"] = static_cast<double>(runner.Engine.PlayByPlay.size());
}
BENCHMARK(BM_HeadlessBout)->Unit(benchmark::kMicrosecond);

// The simulator's trace log keeps at most about a thousand lines, so a long run costs the same
// per bout as the first one.
void BM_HeadlessBoutWithTraceLog(benchmark::State& state) {
  TTraceLog log = TTraceLog::Simulator(nullptr);
  test::ShippedBoutRunner runner(World(), &log);
  int ticks = 0;
  for (auto _ : state)
    ticks = runner.Play(test::kShippedSeed);
  ReportTicks(state, ticks);
}
BENCHMARK(BM_HeadlessBoutWithTraceLog)->Unit(benchmark::kMicrosecond);

}  // namespace
