// A seeded, headless bout over the shipped data root (data/): two fixed fighters of the shipped
// world under its referee and organization, played with a manual clock and Quick Sim to its end.
// The engine's signature test and its benchmark both play it, so the figures and the hash speak
// of the same bout.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "EngineFakes.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "Organization.h"
#include "Paths.h"
#include "RandomSource.h"
#include "Referee.h"
#include "TextFile.h"

namespace zvk::test {

// The bout's cast: two lightweights of the shipped world, its own named referee and the
// organization they fight for.
inline constexpr const char* kShippedFighter1 = "LW/Colm Hennessy.txt";
inline constexpr const char* kShippedFighter2 = "LW/Naoki Fukuda.txt";
inline constexpr const char* kShippedReferee = "The Referee.txt";
inline constexpr const char* kShippedOrganization = "MFL";
// The seed of the signature bout.
inline constexpr std::uint64_t kShippedSeed = 20261212;

struct ShippedWorld {
  std::shared_ptr<TApplicationUtils> Utils;
  PFighter Fighter1;
  PFighter Fighter2;
  PReferee Referee;
  POrganization Organization;
};

// Loads the cast from a data root (its program folder is dataRoot/ZVK/). The preferences stay at
// their defaults, so the bout does not follow whatever the shipped Preferences.txt holds; Quick
// Sim is switched on by the caller through the engine, as the window's box does.
inline ShippedWorld LoadShippedWorld(const std::string& dataRoot) {
  ShippedWorld w;
  const std::string root = AsFolder(dataRoot);
  w.Utils = std::make_shared<TApplicationUtils>(root + "ZVK/");
  for (auto [fighter, file] :
       {std::pair{&w.Fighter1, kShippedFighter1}, std::pair{&w.Fighter2, kShippedFighter2}}) {
    *fighter = std::make_shared<TFighter>();
    (*fighter)->LoadFromFile(w.Utils->FightersDir + file, w.Utils->RecordsDir);
  }
  w.Referee = std::make_shared<TReferee>();
  w.Referee->LoadFromFile(w.Utils->RefereesDir + kShippedReferee);
  w.Organization = std::make_shared<TOrganization>();
  w.Organization->Load(w.Utils->OrganizationsDir, kShippedOrganization);
  return w;
}

// An engine over the shipped world with a manual clock and a view that only keeps the count of
// lines (a headless run needs no more).
struct ShippedBoutRunner {
  class CountingView : public RecordingView {
   public:
    void PBPLineAppended(const std::string&) override { ++LineCount; }
    // Answered "OK" and counted, not kept: a long run of cards asks at every card.
    int ShowMessage(const std::string&, const std::string&, int, bool) override {
      ++MessageCount;
      return mrOK;
    }
    size_t LineCount = 0;
    size_t MessageCount = 0;
  };

  explicit ShippedBoutRunner(const ShippedWorld& world, TTraceLog* log = nullptr)
      : World(world), Engine(world.Utils, View, Clock, log) {
    Engine.cbQUickSimClick(true);
  }

  // Prepares a fresh bout of the cast and plays it with the given seed: Play, then ticks while
  // the clock runs (Quick Sim starts each next round itself). Returns the number of ticks.
  // roundsOverride above 0 sets the bout's number of rounds.
  int Play(std::uint64_t seed, int roundsOverride = -1) {
    TSeededRandom dice(seed);
    TRandomScope scope(dice);
    auto bout = std::make_shared<TBout>();
    bout->Fighter1 = World.Fighter1;
    bout->Fighter2 = World.Fighter2;
    bout->Referee = World.Referee;
    bout->Organization = World.Organization;
    bout->RoundsOverride = roundsOverride;
    Engine.CurrentBout = std::move(bout);
    Engine.PrepareFight();
    Engine.btPlayClick();
    int ticks = 0;
    // A bout of the shipped rules ends in far fewer ticks; the bound keeps a fault from hanging.
    while (Clock.Enabled() && ticks < 100000) {
      Engine.Timer1Timer();
      ++ticks;
    }
    return ticks;
  }

  const ShippedWorld& World;
  CountingView View;
  ManualClock Clock;
  TFightEngine Engine;
};

// One seeded bout of many: two fighters of one weight class of the shipped world and a seed.
struct SeededPair {
  PFighter Fighter1;
  PFighter Fighter2;
  std::uint64_t Seed = 0;
};

// Pairs over every weight-class folder of the shipped world: in each class (files in name order)
// fighter i meets fighter i + step for steps 1, 2, ... until perClass pairs are made, each with a
// seed of its own, so the bouts cover many pairings and not one bout's luck.
inline std::vector<SeededPair> SeededPairs(const ShippedWorld& world, int perClass) {
  namespace fs = std::filesystem;
  std::vector<std::string> classes;
  for (const auto& entry : fs::directory_iterator(world.Utils->FightersDir))
    if (entry.is_directory()) classes.push_back(entry.path().string());
  std::sort(classes.begin(), classes.end());
  std::vector<SeededPair> pairs;
  std::uint64_t seed = kShippedSeed;
  for (const std::string& folder : classes) {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file() && entry.path().extension() == ".txt")
        files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    std::vector<PFighter> fighters;
    for (const std::string& file : files) {
      auto f = std::make_shared<TFighter>();
      f->LoadFromFile(file, world.Utils->RecordsDir);
      fighters.push_back(std::move(f));
    }
    const size_t n = fighters.size();
    int made = 0;
    for (size_t step = 1; step < n && made < perClass; ++step)
      for (size_t i = 0; i < n && made < perClass; i += 2, ++made)
        pairs.push_back({fighters[i], fighters[(i + step) % n], ++seed});
  }
  return pairs;
}

// The shipped world with another pair of fighters in the corners.
inline ShippedWorld WithPair(const ShippedWorld& world, const SeededPair& pair) {
  ShippedWorld w = world;
  w.Fighter1 = pair.Fighter1;
  w.Fighter2 = pair.Fighter2;
  return w;
}

// FNV-1a, 64 bits, of the play-by-play joined as a file stores it (CR LF after every line).
inline std::uint64_t PlayByPlayHash(const TStrings& lines) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : JoinLines(lines)) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace zvk::test
