// A random source for tests that plays back a script of draws. Each entry may name the n it
// expects, so a test pins both the order of the rolls and what each one was asked for.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>

#include "RandomSource.h"

namespace zvk::test {

class ScriptedRandom : public IRandomSource {
 public:
  static constexpr int kAnyN = -1000000;

  // Queue a draw that returns value; with expectedN set, the call must ask for exactly that n.
  ScriptedRandom& Then(int value, int expectedN = kAnyN) {
    script_.push_back({value, expectedN});
    return *this;
  }
  // When the script runs out, further draws return this value instead of failing.
  ScriptedRandom& ThenAlways(int value) {
    fallback_ = value;
    hasFallback_ = true;
    return *this;
  }

  int Random(int n) override {
    ++draws_;
    if (script_.empty()) {
      if (hasFallback_) return Fit(fallback_, n);
      throw std::logic_error("ScriptedRandom: unexpected draw " + std::to_string(draws_) +
                             " with n = " + std::to_string(n));
    }
    Entry e = script_.front();
    script_.pop_front();
    if (e.expectedN != kAnyN && e.expectedN != n)
      throw std::logic_error("ScriptedRandom: draw " + std::to_string(draws_) +
                             " asked for n = " + std::to_string(n) + ", the script expects " +
                             std::to_string(e.expectedN));
    return Fit(e.value, n);
  }

  bool Finished() const { return script_.empty(); }
  size_t Remaining() const { return script_.size(); }
  int Draws() const { return draws_; }

 private:
  struct Entry {
    int value;
    int expectedN;
  };
  // A scripted value is returned as written when it fits 0..n-1; n <= 0 always gives 0.
  static int Fit(int value, int n) {
    if (n <= 0) return 0;
    if (value < 0) return 0;
    return value >= n ? n - 1 : value;
  }
  std::deque<Entry> script_;
  int draws_ = 0;
  int fallback_ = 0;
  bool hasFallback_ = false;
};

}  // namespace zvk::test
