// The engine's seams: everything it needs from the world outside one bout. The simulator's main
// window implements them; tests and headless runs use recording fakes (tests/support) and a
// manual clock driven by a loop of ticks.
#pragma once

#include <memory>
#include <string>

#include "MessageKinds.h"

namespace zvk {

class TFighter;
class TOrganization;

// The arena panels a view redraws from the engine's state. The engine says which ones changed;
// the view reads the fighters and the bout itself and never writes back into them.
enum TEnginePanel : unsigned {
  epNone = 0,
  epGeneralStrategy0 = 1u << 0,  // strategy page of slot 0
  epGeneralStrategy1 = 1u << 1,  // strategy page of slot 1
  epStatistics = 1u << 2,
  epInjuryImage = 1u << 3,
  epHPandStamina = 1u << 4,
  epMoral = 1u << 5,
  epPerformance = 1u << 6,
  epPreparation = 1u << 7,  // the two preparation labels (TBoutState::PreparationText)
  epInitiatives = 1u << 8,  // the initiative count label: slot 0 "/" slot 1
};

// The window controls whose enabled state the engine decides.
enum class TEngineControl {
  btPlay,
  tsStrategy1,
  tsStrategy2,
  cbEnableMoral,
  cbQUickSim,
  tbSimSpeed,
  btNextFightCard,  // "Next fight in the card"
};

class IFightView {
 public:
  virtual ~IFightView() = default;
  // One play-by-play line was appended to the engine's lines (TFightEngine::PlayByPlay()).
  virtual void PBPLineAppended(const std::string& line) = 0;
  // The play-by-play was emptied (a fight is prepared or repeated).
  virtual void PBPCleared() = 0;
  virtual void PanelsChanged(unsigned panels) = 0;
  virtual void SetControlEnabled(TEngineControl control, bool enabled) = 0;
  // The play-by-play should take the input focus (Play does this).
  virtual void FocusPlayByPlay() = 0;
  // A message window of a TMessageKind. With yesNo it returns mrOK or mrNo (a TMessageAnswer);
  // otherwise its result is ignored.
  virtual int ShowMessage(const std::string& caption, const std::string& text, int kind,
                          bool yesNo) = 0;
  // A fight has been closed (its result is in TFightEngine::CurrentBout): in card mode the
  // window refreshes its card grid from the card's bouts.
  virtual void BoutFinished() = 0;
  // The card details of TFightEngine::CurrentCard are to be shown; a card played to its end is
  // the card being built again.
  virtual void CardFinished() = 0;
  virtual void ShowArenaPage() = 0;
  // Gives unused memory back to the system before a fight (asked only with the
  // memory-management preference on).
  virtual void TrimWorkingSet() = 0;
};

// Told of every text the play-by-play takes, as it is written: the template as drawn (before its
// macros were replaced) and the line or lines it became. A commentary check holds each line
// against the engine's state at that moment; the engine reads nothing back.
class IPlayByPlayWitness {
 public:
  virtual ~IPlayByPlayWitness() = default;
  // acting and other are null for a fixed text of the program (WriteText).
  virtual void TextWritten(const TFighter* acting, const TFighter* other, const std::string& text,
                           const std::string& written) = 0;
};

// The fight clock (the window's Timer1). While enabled, the owner calls
// TFightEngine::Timer1Timer once per interval; a headless run calls it in a loop while Enabled().
class IFightClock {
 public:
  virtual ~IFightClock() = default;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual bool Enabled() const = 0;
  virtual void SetInterval(int milliseconds) = 0;
  virtual int Interval() const = 0;
};

// Saving and reloading what an event card changes: every organization, then the stored events.
class IOrganizationStore {
 public:
  virtual ~IOrganizationStore() = default;
  virtual void SaveOrganizations() = 0;
  virtual void ReloadOrganizations() = 0;
  virtual void ReloadStoredEvents() = 0;
  // A loaded organization by name, or null: after a reload the engine finds its organizations
  // again through this, so that no object of before the reload stays in use.
  virtual std::shared_ptr<TOrganization> FindOrganization(const std::string& name) {
    (void)name;
    return nullptr;
  }
};

}  // namespace zvk
