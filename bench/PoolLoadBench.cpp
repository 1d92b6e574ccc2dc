// Loading the fighter pools of a large data root: 8,000 fighter files (1,000 per weight class),
// each with a three-fight history, generated once into a temporary root. The second benchmark
// reads the same files' bytes alone, the floor that parsing is measured against.
#include <benchmark/benchmark.h>

#include <memory>

#include "ApplicationUtils.h"
#include "FighterListUtils.h"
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
    for (int c = 0; c < TFighterListUtils::ClassCount; ++c) {
      std::string folder = utils->FightersDir + TFighterListUtils::ClassNames[c] + "/";
      for (int i = 0; i < kPerClass; ++i) {
        TFighter f;
        f.Name = std::string(TFighterListUtils::ClassNames[c]) + " Fighter " + std::to_string(i);
        f.Nickname = "The Bench";
        f.Country = "Nowhere";
        f.WeightClass = c;
        f.Strength = 10 + i % 10;
        f.Punches = 8.5 + i % 7;
        for (int k = 0; k < 3; ++k) {
          TFightResult r;
          r.Fighter = f.Name;
          r.Opponent = "Opponent " + std::to_string(k);
          r.Event = "Bench Night " + std::to_string(k);
          r.Organization = "Bench League";
          r.Round = 1 + k;
          r.Time = "3:21";
          r.Method = "Decision";
          r.Result = k % 2;
          r.ResultType = 4;
          r.RankingPoints = 2.5;
          r.ResultDesc = "Unanimous";
          r.FightScore = 40 + k;
          f.History.Fights.push_back(r);
        }
        f.SaveToFolder(folder);
        f.History.SaveToFile(f.HistoryPath(utils->RecordsDir));
        files.push_back(f.FilePath(folder));
        files.push_back(f.HistoryPath(utils->RecordsDir));
      }
    }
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

}  // namespace
