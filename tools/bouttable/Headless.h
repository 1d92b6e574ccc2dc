// What the bout table and the reading share to play bouts headlessly: a window whose lines and
// messages go nowhere, a clock that only says whether it runs (the run's loop is its timer), the
// pairings' own dice and the organizations of a root with their referees.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "EngineInterfaces.h"
#include "Organization.h"
#include "Referee.h"

namespace zvk {
class TApplicationUtils;
}

namespace zvk::bouttable {

class TSilentView : public IFightView {
 public:
  void PBPLineAppended(const std::string&) override {}
  void PBPCleared() override {}
  void PanelsChanged(unsigned) override {}
  void SetControlEnabled(TEngineControl, bool) override {}
  void FocusPlayByPlay() override {}
  int ShowMessage(const std::string&, const std::string&, int, bool) override { return mrOK; }
  void BoutFinished() override {}
  void CardFinished() override {}
  void ShowArenaPage() override {}
  void TrimWorkingSet() override {}
};

class TManualClock : public IFightClock {
 public:
  void Start() override { enabled_ = true; }
  void Stop() override { enabled_ = false; }
  bool Enabled() const override { return enabled_; }
  void SetInterval(int milliseconds) override { interval_ = milliseconds; }
  int Interval() const override { return interval_; }

 private:
  bool enabled_ = false;
  int interval_ = 0;
};

// The pairings' own dice, apart from the engine's, so that a pairing never depends on how many
// draws the bout before it took.
class TPairDice {
 public:
  explicit TPairDice(std::uint64_t seed) : state_(seed) {}
  int Below(int n) {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return n <= 0 ? 0 : static_cast<int>(z % static_cast<std::uint64_t>(n));
  }

 private:
  std::uint64_t state_;
};

// An organization of the root and the referees of its list that have a file.
struct TCast {
  POrganization Organization;
  std::vector<PReferee> Referees;
};

// The root's organizations (only the one named, by name or acronym, when wanted is not empty),
// each with its referees; one without a usable list gets a referee of the defaults. Throws when
// no organization is found.
std::vector<TCast> LoadCasts(const TApplicationUtils& utils, const std::string& wanted);

}  // namespace zvk::bouttable
