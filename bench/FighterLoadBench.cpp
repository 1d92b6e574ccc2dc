// Loading a whole fighter folder: 2,000 fighter files with a history of ten fights each, the size
// of a large data root. Every pool load and every editor start pays this.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Fighter.h"
#include "Paths.h"
#include "RandomSource.h"
#include "TempDir.h"

namespace zvk {
namespace {

// The same two constants size the folder that is written and the check in BM_LoadFighterFolder, so
// changing one keeps the write and the check in step.
constexpr int kFighters = 2000;
constexpr int kFightsEach = 10;

// The folder is written once per run and removed when the program ends.
class TFighterFolder {
 public:
  // Every draw comes from dice seeded with 7, so each run writes the same 2,000 fighters with the
  // same attributes and histories.
  TFighterFolder() {
    TSeededRandom dice(7);
    TRandomScope scope(dice);
    for (int i = 0; i < kFighters; ++i) {
      TFighter f;
      f.HeaderNumber = 2;
      f.Name = "Fighter " + std::to_string(i);
      f.Nickname = "Bench";
      f.Country = "Nowhere";
      // The weight is drawn in tenths: a draw of 437 gives 150 + 43.7 = 193.7.
      f.Weight = 150 + dice.Random(1000) / 10.0;
      for (int a = 0; a < AttributeCount; ++a)
        f.Attribute(TAttribute(a)) = 1 + dice.Random(1900) / 100.0;
      // The four standing shares 40, 30, 20 and 10 add up to 100.
      f.Strategy.Punching = 40;
      f.Strategy.Kicking = 30;
      f.Strategy.Takedowns = 20;
      f.Strategy.Clinching = 10;
      f.Strategy.CPunching = 100;
      f.Strategy.GnP = 100;
      f.TeamName = "Bench Team";
      for (int k = 0; k < kFightsEach; ++k) {
        TFightResult r;
        r.Fighter = f.Name;
        // Opponents are other fighters of the folder, wrapping at the end: fighter 1999 with k = 0
        // meets Fighter 0.
        r.Opponent = "Fighter " + std::to_string((i + k + 1) % kFighters);
        r.Event = "Bench Night " + std::to_string(k);
        r.Organization = "Bench League";
        r.Round = 1 + dice.Random(3);
        r.Time = "2:34";
        r.Method = "Decision";
        r.FightQuality = dice.Random(20000) / 100.0;
        r.FightHype = dice.Random(7);
        r.Result = dice.Random(3) - 1;
        r.ResultType = dice.Random(5);
        r.RankingPoints = dice.Random(4000) / 100.0 - 20;
        r.ResultDesc = "Unanimous";
        r.FightScore = dice.Random(300);
        f.History.Fights.push_back(r);
      }
      // The fighter file and its history go into separate folders, and the load reads them back
      // with both paths.
      f.SaveToFolder(Fighters());
      f.SaveHistory(Records());
    }
  }
  std::string Fighters() const { return dir_.File("Fighters/"); }
  std::string Records() const { return dir_.File("Records/"); }

 private:
  test::TempDir dir_;
};

// The function-local static writes the files on the first call only, so the writing stays outside
// every timed loop.
const TFighterFolder& Folder() {
  static const TFighterFolder folder;
  return folder;
}

void BM_LoadFighterFolder(benchmark::State& state) {
  const TFighterFolder& folder = Folder();
  // Loading runs under its own fixed seed, so any draws made while loading repeat from run to run.
  TSeededRandom dice(11);
  TRandomScope scope(dice);
  for (auto _ : state) {
    // The folder listing is inside the loop, so its cost is part of each iteration.
    const std::vector<std::string> names = ListFolder(folder.Fighters(), "txt");
    std::vector<PFighter> fighters;
    fighters.reserve(names.size());
    for (const std::string& name : names) {
      auto f = std::make_shared<TFighter>();
      f->LoadFromFile(folder.Fighters() + name, folder.Records());
      fighters.push_back(std::move(f));
    }
    // The size test comes first, so back() is reached only when all 2,000 fighters loaded.
    if (fighters.size() != kFighters || fighters.back()->History.Count() != kFightsEach)
      state.SkipWithError("the folder did not load whole");
    benchmark::DoNotOptimize(fighters.data());
  }
  // Reporting 2,000 items per iteration turns the time into fighters loaded per second.
  state.SetItemsProcessed(state.iterations() * kFighters);
}
BENCHMARK(BM_LoadFighterFolder)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zvk
