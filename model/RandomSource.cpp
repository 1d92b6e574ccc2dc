/*
 * Supplies the program's dice: a seeded 64-bit Mersenne twister and a slot for a replacement
 * source. CurrentRandom gives the installed source or, if none is set, a clock-seeded built-in
 * made on first use, and the free Random forwards each roll there.
 */
#include "RandomSource.h"

#include <chrono>

namespace zvk {

TSeededRandom::TSeededRandom()
    : engine_(static_cast<std::uint64_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

TSeededRandom::TSeededRandom(std::uint64_t seed) : engine_(seed) {}

void TSeededRandom::Seed(std::uint64_t seed) {
  engine_.seed(seed);
}

int TSeededRandom::Random(int n) {
  // The draw comes before the n check, so even n <= 0 advances the engine by one step. With a top
  // half of 2^31 and n = 6, (2^31 * 6) >> 32 gives 3.
  std::uint64_t draw = engine_();
  if (n <= 0) return 0;
  // Multiply-shift keeps the draw count at one per call and the bias below 2^-32.
  return static_cast<int>(((draw >> 32) * static_cast<std::uint64_t>(n)) >> 32);
}

namespace {
IRandomSource*& Installed() {
  // Only a pointer is held here; the installed source is not owned, so it must outlive its
  // installation.
  static IRandomSource* source = nullptr;
  return source;
}
TSeededRandom& BuiltIn() {
  static TSeededRandom source;
  return source;
}
}  // namespace

IRandomSource& CurrentRandom() {
  IRandomSource* source = Installed();
  return source ? *source : BuiltIn();
}

IRandomSource* SetCurrentRandom(IRandomSource* source) {
  IRandomSource* previous = Installed();
  Installed() = source;
  return previous;
}

int Random(int n) {
  return CurrentRandom().Random(n);
}

}  // namespace zvk
