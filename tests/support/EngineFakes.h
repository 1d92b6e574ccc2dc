// Recording fakes of the engine's seams: a view that keeps what it was told, a manual clock that
// a test (or a headless run) drives with a loop of ticks, and an organization store that counts
// its calls.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "EngineInterfaces.h"

namespace zvk::test {

class RecordingView : public IFightView {
 public:
  struct Message {
    std::string Caption;
    std::string Text;
    int Kind;
    bool YesNo;
  };

  void PBPLineAppended(const std::string& line) override { Lines.push_back(line); }
  void PBPCleared() override {
    Lines.clear();
    ++Clears;
  }
  void PanelsChanged(unsigned panels) override {
    Panels |= panels;
    ++PanelUpdates;
  }
  void SetControlEnabled(TEngineControl control, bool enabled) override {
    Enabled[control] = enabled;
  }
  void FocusPlayByPlay() override { ++Focus; }
  int ShowMessage(const std::string& caption, const std::string& text, int kind,
                  bool yesNo) override {
    Messages.push_back({caption, text, kind, yesNo});
    return Answer;
  }
  void BoutFinished() override { ++BoutsFinished; }
  void CardFinished() override { ++CardsFinished; }
  void ShowArenaPage() override { ++ArenaShown; }
  void TrimWorkingSet() override { ++Trims; }

  // Whether a control was last set enabled; a control never set reads as unknown (-1).
  int IsEnabled(TEngineControl control) const {
    auto it = Enabled.find(control);
    return it == Enabled.end() ? -1 : (it->second ? 1 : 0);
  }

  std::vector<std::string> Lines;  // the play-by-play as the view has been told it
  int Clears = 0;
  unsigned Panels = 0;  // every panel flag seen
  int PanelUpdates = 0;
  std::map<TEngineControl, bool> Enabled;
  int Focus = 0;
  std::vector<Message> Messages;
  int Answer = mrOK;  // what ShowMessage returns
  int BoutsFinished = 0;
  int CardsFinished = 0;
  int ArenaShown = 0;
  int Trims = 0;
};

// A clock that never fires by itself: a test calls the engine's tick while Enabled().
class ManualClock : public IFightClock {
 public:
  void Start() override {
    enabled_ = true;
    ++Starts;
  }
  void Stop() override {
    enabled_ = false;
    ++Stops;
  }
  bool Enabled() const override { return enabled_; }
  void SetInterval(int milliseconds) override { interval_ = milliseconds; }
  int Interval() const override { return interval_; }

  int Starts = 0;
  int Stops = 0;

 private:
  bool enabled_ = false;
  int interval_ = 500;  // the window timer's designer interval
};

class RecordingStore : public IOrganizationStore {
 public:
  void SaveOrganizations() override { Calls.push_back("SaveOrganizations"); }
  void ReloadOrganizations() override { Calls.push_back("ReloadOrganizations"); }
  void ReloadStoredEvents() override { Calls.push_back("ReloadStoredEvents"); }
  std::vector<std::string> Calls;
};

}  // namespace zvk::test
