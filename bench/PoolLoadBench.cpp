// Loading the fighter pools of a large data root: 8,000 fighter files (1,000 per weight class),
// each with a three-fight history, generated once into a temporary root. The second benchmark
// reads the same files' bytes alone, the floor that parsing is measured against.
#include <benchmark/benchmark.h>

#include <memory>

#include "ApplicationUtils.h"
#include "FighterListUtils.h"
#include "Organization.h"
#include "OrganizationList.h"
#include "SyntheticFighters.h"
#include "TextFile.h"
#include "WritableRoot.h"

namespace {

using namespace zvk;

constexpr int kPerClass = 1000;

struct TBigRoot {
  test::WritableRoot root;
  std::unique_ptr<TApplicationUtils> utils;
  TStrings files;  // every fighter and history file

  TBigRoot() {
    utils = std::make_unique<TApplicationUtils>(root.program, nullptr, false);
    files = bench::WriteSyntheticFighters(*utils, kPerClass, "Fighter");
  }
};

TBigRoot& Root() {
  static TBigRoot root;
  return root;
}

void BM_LoadPools(benchmark::State& state) {
  TBigRoot& root = Root();
  for (auto _ : state) {
    TFighterListUtils pools(*root.utils);
    if (pools.FighterCount() != TFighterListUtils::ClassCount * kPerClass)
      state.SkipWithError("not every fighter loaded");
    benchmark::DoNotOptimize(pools.ClassLists);
  }
  state.counters["files"] = static_cast<double>(root.files.size());
}
BENCHMARK(BM_LoadPools)->Unit(benchmark::kMillisecond);

void BM_ReadBytesAlone(benchmark::State& state) {
  TBigRoot& root = Root();
  for (auto _ : state) {
    size_t total = 0;
    for (const std::string& path : root.files)
      total += ReadBytes(path).size();
    benchmark::DoNotOptimize(total);
  }
  state.counters["files"] = static_cast<double>(root.files.size());
}
BENCHMARK(BM_ReadBytesAlone)->Unit(benchmark::kMillisecond);

// A stale roster against a class folder of 1,000 files: names without a file (state.range(0) of
// them) and the class's first ten fighters. Each miss is a look-up in the folder's one index.
void BM_StaleRoster(benchmark::State& state) {
  TBigRoot& root = Root();
  TStrings roster;
  roster.reserve(static_cast<size_t>(state.range(0)) + 10);
  for (int i = 0; i < state.range(0); ++i)
    roster.push_back("Long Gone Fighter " + std::to_string(i));
  for (int i = 0; i < 10; ++i)
    roster.push_back("LW Fighter " + std::to_string(i));
  TFighterListUtils pools(*root.utils, nullptr, false);
  for (auto _ : state) {
    pools.LoadClassFromNames(roster, 2);
    if (pools.ClassLists[2].size() != 10) state.SkipWithError("the named fighters did not load");
  }
  state.counters["names"] = static_cast<double>(roster.size());
}
BENCHMARK(BM_StaleRoster)->Arg(10000)->Arg(2000000)->Unit(benchmark::kMillisecond);

// What a stale roster of two million names adds to the simulator's start: the organizations
// folder read (the roster among them) and the organization's rosters loaded into the pools.
void BM_StartWithStaleRoster(benchmark::State& state) {
  TBigRoot& root = Root();
  const std::string organizations = root.utils->OrganizationsDir;
  TOrganization league;
  league.Name = "Stale League";
  league.Acronym = "STL";
  league.Referees = {"The Referee"};
  for (int i = 0; i < 2000000; ++i)
    league.Rosters[2].push_back("Long Gone Fighter " + std::to_string(i));
  for (int i = 0; i < 10; ++i)
    league.Rosters[2].push_back("LW Fighter " + std::to_string(i));
  league.Save(organizations, league.Acronym);
  league = TOrganization();
  TFighterListUtils pools(*root.utils, nullptr, false);
  for (auto _ : state) {
    TOrganizationList list(organizations, root.utils->EventsDir);
    list.loadOrgList();
    if (list.Organizations.size() != 1) state.SkipWithError("the organization did not load");
    pools.LoadRosters(list.Organizations.front()->Rosters);
    if (pools.ClassLists[2].size() != 10) state.SkipWithError("the named fighters did not load");
  }
}
BENCHMARK(BM_StartWithStaleRoster)->Unit(benchmark::kMillisecond);

}  // namespace
