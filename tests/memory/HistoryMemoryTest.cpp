// The memory a long history costs: a history of one line of megabytes (inside the readers'
// bound) loads, saves and joins the pools at a small multiple of its size. This program counts
// every byte the heap hands out through the global allocation functions, so the figure is the
// program's own, whatever the allocator or a sanitizer keeps besides.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>

#include "ApplicationUtils.h"
#include "Fighter.h"
#include "FighterListUtils.h"
#include "RecordHistory.h"
#include "TextFile.h"
#include "WritableRoot.h"

namespace {

std::atomic<size_t> gLive{0};
std::atomic<size_t> gPeak{0};
// Each block carries its size in front, kept to the alignment new gives.
constexpr size_t kHeader = alignof(std::max_align_t);

void* Allocate(size_t size) {
  auto* block = static_cast<unsigned char*>(std::malloc(size + kHeader));
  if (!block) throw std::bad_alloc();
  *reinterpret_cast<size_t*>(block) = size;
  const size_t live = gLive.fetch_add(size) + size;
  size_t peak = gPeak.load();
  while (live > peak && !gPeak.compare_exchange_weak(peak, live)) {
  }
  return block + kHeader;
}

void Release(void* pointer) noexcept {
  if (!pointer) return;
  unsigned char* block = static_cast<unsigned char*>(pointer) - kHeader;
  gLive.fetch_sub(*reinterpret_cast<size_t*>(block));
  std::free(block);
}

}  // namespace

void* operator new(size_t size) {
  return Allocate(size);
}
void* operator new[](size_t size) {
  return Allocate(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* pointer) noexcept {
  Release(pointer);
}
void operator delete[](void* pointer) noexcept {
  Release(pointer);
}
void operator delete(void* pointer, size_t) noexcept {
  Release(pointer);
}
void operator delete[](void* pointer, size_t) noexcept {
  Release(pointer);
}
void operator delete(void* pointer, const std::nothrow_t&) noexcept {
  Release(pointer);
}
void operator delete[](void* pointer, const std::nothrow_t&) noexcept {
  Release(pointer);
}

namespace zvk {
namespace {

constexpr size_t kSize = size_t{24} << 20;

// The highest heap in use above what was in use when it was made, in multiples of the file.
struct TPeak {
  size_t Base = gLive.load();
  TPeak() { gPeak.store(Base); }
  double Times() const { return static_cast<double>(gPeak.load() - Base) / kSize; }
};

// A fighter "Long Line" in LW whose history is one line of kSize bytes: a line of no fight at all,
// a fight whose description is that long, or a fight whose round is a number that long.
void WriteLongHistory(const test::WritableRoot& root, const std::string& kind) {
  TFighter fighter;
  fighter.Name = "Long Line";
  fighter.WeightClass = 2;
  fighter.SaveToFolder(root.Path("Fighters/LW/"));
  const std::string head = "Long Line;Other;Event;League;";
  std::string line;
  if (kind == "no fight") {
    line.assign(kSize, 'x');
  } else if (kind == "long description") {
    line = head + "1;1:00;KO;1;1;0;0;0;1;0;1;";
    line += std::string(kSize - line.size() - 3, 'd') + ";5";
  } else {
    line = head + std::string(kSize - head.size() - 40, '7') + ";1:00;KO;1;1;0;0;0;1;0;1;D;5";
  }
  WriteBytes(root.Path("Records/Long Line.txt"), line + "\r\n");
}

TEST(HistoryMemory, ALongOneLineHistoryLoadsAndSavesAtAboutThreeTimesItsSize) {
  for (const char* kind : {"no fight", "long description", "long number"}) {
    test::WritableRoot root;
    WriteLongHistory(root, kind);
    const std::string records = root.Path("Records/");
    double load = 0, save = 0;
    {
      TPeak peak;
      TFighter fighter;
      fighter.LoadFromFile(root.Path("Fighters/LW/Long Line.txt"), records);
      load = peak.Times();
      TFightResult fight;
      fight.Fighter = "Long Line";
      fight.Opponent = fight.Event = fight.Time = fight.Method = fight.ResultDesc = "x";
      fighter.History.Fights.push_back(fight);
      ASSERT_TRUE(fighter.SaveHistory(records, {}).Saved);
      save = peak.Times();
      EXPECT_EQ(fighter.History.Count() + fighter.History.UnreadLines.size(), 2u) << kind;
    }
    std::cout << kind << ": load " << load << "x, load and save " << save << "x the file\n";
    EXPECT_LE(load, 2.2) << kind;
    EXPECT_LE(save, 3.2) << kind;
    // Written back whole, the new fight after it.
    EXPECT_EQ(ReadLines(records + "Long Line.txt").size(), 2u);
  }
}

// Start-up loads every pool, then the organization's rosters again: the pools' second load
// replaces a class's fighters without holding both loads of his history at once.
TEST(HistoryMemory, APoolWithALongOneLineHistoryLoadsAtAboutThreeTimesItsSize) {
  test::WritableRoot root;
  WriteLongHistory(root, "long description");
  TApplicationUtils utils(root.program, nullptr, false);
  TPeak peak;
  TFighterListUtils pools(utils);
  std::array<TStrings, TFighterListUtils::ClassCount> rosters;
  rosters[2] = {"Long Line"};
  pools.LoadRosters(rosters);
  EXPECT_EQ(pools.FighterCount(), 1);
  std::cout << "pools and rosters: " << peak.Times() << "x the file\n";
  EXPECT_LE(peak.Times(), 3.2);
}

}  // namespace
}  // namespace zvk
