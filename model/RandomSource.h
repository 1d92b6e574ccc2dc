// The one random source. Random(n) is uniform in 0..n-1, and 0 for n <= 0; every call is one draw
// whatever n is, so a scripted source in the tests sees every roll in order.
#pragma once

#include <cstdint>
#include <random>

namespace zvk {

class IRandomSource {
 public:
  virtual ~IRandomSource() = default;
  virtual int Random(int n) = 0;
};

// The program's source: a Mersenne twister, seeded from the clock unless a seed is given.
class TSeededRandom : public IRandomSource {
 public:
  TSeededRandom();
  explicit TSeededRandom(std::uint64_t seed);
  void Seed(std::uint64_t seed);
  int Random(int n) override;

 private:
  std::mt19937_64 engine_;
};

// The source every dice operation uses. Until one is installed it is a clock-seeded
// TSeededRandom owned here.
IRandomSource& CurrentRandom();
// Installs a source (nullptr restores the built-in one); returns the one it replaces.
IRandomSource* SetCurrentRandom(IRandomSource* source);

// Random(n) on the current source.
int Random(int n);

// Installs a source for the lifetime of the guard (tests, benchmarks, headless runs).
class TRandomScope {
 public:
  explicit TRandomScope(IRandomSource& source) : previous_(SetCurrentRandom(&source)) {}
  ~TRandomScope() { SetCurrentRandom(previous_); }
  TRandomScope(const TRandomScope&) = delete;
  TRandomScope& operator=(const TRandomScope&) = delete;

 private:
  IRandomSource* previous_;
};

}  // namespace zvk
