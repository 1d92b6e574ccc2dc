// The engine's signature: the seeded, headless bout of the shipped data root (two fixed fighters
// of the shipped world, a fixed seed, Quick Sim with a manual clock) and the hash of its
// play-by-play. Any change to the engine's dice order, texts or steps, or to the shipped texts and
// fighters it reads, moves the hash. A change that moves it must say so in its commit message,
// with the new value pinned here.
#include <gtest/gtest.h>

#include "ShippedBout.h"

namespace zvk {
namespace {

constexpr std::uint64_t kSignature = 0x181ccf4e14b3c24aull;

TEST(EngineSignature, SeededBoutOfTheShippedWorld) {
  const test::ShippedWorld world = test::LoadShippedWorld(ZVK_DATA_ROOT);
  test::ShippedBoutRunner runner(world);
  const int ticks = runner.Play(test::kShippedSeed);
  const TFightEngine& e = runner.Engine;

  EXPECT_FALSE(runner.Clock.Enabled());
  EXPECT_TRUE(e.State.FightFinished);
  EXPECT_GT(ticks, 0);
  EXPECT_EQ(runner.View.LineCount, e.PlayByPlay().size());
  const std::uint64_t hash = test::PlayByPlayHash(e.GetPBPLines());
  EXPECT_EQ(hash, kSignature) << std::hex << "0x" << hash << std::dec << " after " << ticks
                              << " ticks, " << e.PlayByPlay().size() << " lines";

  // The same seed plays the same bout again on the same engine, fighters and data.
  test::ShippedBoutRunner again(world);
  again.Play(test::kShippedSeed);
  EXPECT_EQ(again.Engine.GetPBPLines(), e.GetPBPLines());
}

}  // namespace
}  // namespace zvk
