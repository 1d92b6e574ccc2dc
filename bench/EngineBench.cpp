// A whole bout with its play-by-play: the seeded headless bout of the shipped data root (the one
// the engine's signature test hashes), played with a manual clock and Quick Sim to its end. The
// counters give the ticks of a bout and the time of one tick; the second benchmark plays the same
// bout with a trace log attached, as the simulator runs it. BM_SeededBouts plays many seeded bouts
// over different pairs of every weight class, so its time per bout is not one bout's luck.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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

// One bout per iteration, cycling through 16 pairs of each weight class with their seeds; the
// time of an iteration is the time of one bout with its play-by-play.
void BM_SeededBouts(benchmark::State& state) {
  const std::vector<test::SeededPair> pairs = test::SeededPairs(World(), 16);
  std::vector<test::ShippedWorld> worlds;
  worlds.reserve(pairs.size());
  for (const test::SeededPair& pair : pairs)
    worlds.push_back(test::WithPair(World(), pair));
  std::vector<std::unique_ptr<test::ShippedBoutRunner>> runners;
  for (const test::ShippedWorld& w : worlds)
    runners.push_back(std::make_unique<test::ShippedBoutRunner>(w));
  size_t next = 0;
  long long ticks = 0;
  for (auto _ : state) {
    ticks += runners[next]->Play(pairs[next].Seed);
    benchmark::DoNotOptimize(runners[next]->Engine.PlayByPlay.data());
    next = (next + 1) % runners.size();
  }
  state.counters["bouts"] = static_cast<double>(pairs.size());
  state.counters["ticks_per_bout"] =
      static_cast<double>(ticks) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SeededBouts)->Unit(benchmark::kMicrosecond);

}  // namespace
