// A whole bout with its play-by-play: the seeded headless bout of the shipped data root (the one
// the engine's signature test hashes), played with a manual clock and Quick Sim to its end. The
// counters give the ticks of a bout and the time of one tick; the second benchmark plays the same
// bout with a trace log attached, as the simulator runs it. BM_SeededBouts plays many seeded bouts
// over different pairs of every weight class, so its time per bout is not one bout's luck.
// BM_StoredCard plays a whole stored card of the shipped world bout after bout to its end, and
// BM_SoakTenThousandBouts plays 10,000 bouts in one engine and reports its memory as it goes.
// Every bout is whole: play-by-play, colour commentary, the judges when it goes the distance, the
// result, statistics, rating and organization records; nothing is saved to a file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Bout.h"
#include "FightCard.h"
#include "FighterListUtils.h"
#include "ProcessMemory.h"
#include "ShippedBout.h"
#include "StoredCard.h"
#include "TraceLog.h"

namespace {

using namespace zvk;
using zvk::bench::HeapInUseKiB;
using zvk::bench::ResidentKiB;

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
    benchmark::DoNotOptimize(runner.Engine.PlayByPlay().data());
  }
  ReportTicks(state, ticks);
  state.counters["lines"] = static_cast<double>(runner.Engine.PlayByPlay().size());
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
    benchmark::DoNotOptimize(runners[next]->Engine.PlayByPlay().data());
    next = (next + 1) % runners.size();
  }
  state.counters["bouts"] = static_cast<double>(pairs.size());
  state.counters["ticks_per_bout"] =
      static_cast<double>(ticks) / static_cast<double>(state.iterations());
  // On the benchmark's CPU time: whole bouts one core plays in a second.
  state.counters["bouts_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SeededBouts)->Unit(benchmark::kMicrosecond);

// The stored card "KCS 24" of the shipped world played again as a new card of its organization:
// one iteration plays every bout of a fresh copy to the card's end (economics and hype included),
// with Quick Sim handing over from bout to bout. No organization store: nothing is saved.
void BM_StoredCard(benchmark::State& state) {
  const TApplicationUtils& utils = *World().Utils;
  const TFighterListUtils pools(utils, nullptr);
  const std::string storedFile = "KCS 24 - Proving Grounds Kestrel Combat Series.txt";
  TFightCard stored;
  stored.LoadFromFile(utils.EventsDir + storedFile);
  const POrganization org =
      test::FindByName(test::LoadOrganizations(utils), stored.Organization->Name);
  if (!org) {
    state.SkipWithError("the stored card's organization is not in the shipped world");
    return;
  }
  const PFightCard card =
      test::ReplayOfStoredCard(utils, pools, storedFile, org, "KCS 25 - Played Again");
  test::ShippedBoutRunner::CountingView view;
  test::ManualClock clock;
  TFightEngine engine(World().Utils, view, clock);
  engine.Organization = org;
  engine.cbQUickSimClick(true);
  TSeededRandom dice(test::kShippedSeed);
  TRandomScope scope(dice);
  long long ticks = 0;
  for (auto _ : state) {
    const PFightCard play = test::FreshCopy(*card);
    engine.btPlayCardClick(play);
    engine.btPlayClick();
    for (int n = 0; clock.Enabled() && n < 1000000; ++n, ++ticks)
      engine.Timer1Timer();
    if (!play->ResultsReady) {
      state.SkipWithError("the card did not play to its end");
      return;
    }
  }
  state.counters["bouts"] = card->BoutCount();
  state.counters["ticks_per_card"] =
      static_cast<double>(ticks) / static_cast<double>(state.iterations());
  state.counters["cards_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StoredCard)->Unit(benchmark::kMillisecond);

// 10,000 whole bouts in one engine, cycling through the seeded pairs of every weight class. The
// engine keeps the last 1000 played bouts with their play-by-play, so from the thousandth bout on
// the memory must stay flat: the heap in use and the resident memory are sampled after every
// thousandth bout, and the counters give them after 1,000 and after 10,000 bouts and the largest
// of the samples after the first. The heap moves a little from sample to sample because the kept
// bouts are different bouts with play-by-plays of their own lengths.
void BM_SoakTenThousandBouts(benchmark::State& state) {
  constexpr int kBouts = 10000;
  constexpr int kSample = 1000;
  const std::vector<test::SeededPair> pairs = test::SeededPairs(World(), 16);
  test::ShippedWorld world = World();
  test::ShippedBoutRunner runner(world);
  std::vector<double> heap, rss;
  for (auto _ : state) {
    heap.clear();
    rss.clear();
    for (int n = 0; n < kBouts; ++n) {
      const test::SeededPair& pair = pairs[static_cast<size_t>(n) % pairs.size()];
      world.Fighter1 = pair.Fighter1;
      world.Fighter2 = pair.Fighter2;
      runner.Play(pair.Seed + static_cast<std::uint64_t>(n));
      if ((n + 1) % kSample == 0) {
        heap.push_back(HeapInUseKiB());
        rss.push_back(ResidentKiB());
      }
    }
  }
  state.counters["heap_KiB_at_1000"] = heap.front();
  state.counters["heap_KiB_at_10000"] = heap.back();
  state.counters["heap_KiB_max_after_1000"] = *std::max_element(heap.begin() + 1, heap.end());
  state.counters["rss_KiB_at_1000"] = rss.front();
  state.counters["rss_KiB_at_10000"] = rss.back();
  state.counters["rss_KiB_max_after_1000"] = *std::max_element(rss.begin() + 1, rss.end());
  state.counters["played_kept"] = static_cast<double>(runner.Engine.PlayedBouts.size());
  state.counters["bouts_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kBouts, benchmark::Counter::kIsRate);
  if (std::getenv("ZVK_SOAK_SAMPLES"))
    for (size_t k = 0; k < heap.size(); ++k)
      std::printf("after %zu bouts: heap %.0f KiB, resident %.0f KiB\n", (k + 1) * kSample, heap[k],
                  rss[k]);
}
BENCHMARK(BM_SoakTenThousandBouts)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
