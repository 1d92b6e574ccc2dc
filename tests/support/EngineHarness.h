// An engine over the fixture root tests/fixtures/engine-root, with recording fakes, a manual clock
// and two fighters whose strategies are complete, for the engine's tests.
#pragma once

#include <memory>
#include <string>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "EngineFakes.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "Organization.h"
#include "RandomSource.h"
#include "Referee.h"
#include "ScriptedRandom.h"
#include "TraceLog.h"

namespace zvk::test {

inline std::string EngineRootProgramFolder() {
  return std::string(ZVK_FIXTURES) + "/engine-root/ZVK/";
}

// A fighter with every attribute at the given value and a complete strategy.
inline PFighter MakeEngineFighter(const std::string& name, const std::string& nickname,
                                  double attribute = 10) {
  auto f = std::make_shared<TFighter>();
  f->Name = name;
  f->Nickname = nickname;
  for (int i = 0; i < AttributeCount; ++i)
    f->Attribute(static_cast<TAttribute>(i)) = attribute;
  TStrategy& s = f->Strategy;
  s.Punching = s.Kicking = s.Takedowns = s.Clinching = 25;
  s.CPunching = s.CKnees = s.CTakedowns = s.AvoidClinch = 25;
  s.Sub = s.GnP = s.Positioning = s.LnP = s.StandUp = 20;
  f->StaminaLossFactor = 1;
  return f;
}

// The draws of the two moral effects of a set-up with the moral preference off (every fighter's
// moral is 0 then), scripted so that each effect is 0: UR(0) = 0 + Random(0) + 1 = 1 and a bell
// B(12) of five 1s, for slot 0 then slot 1. The fixture's confidence lists are empty, so their
// comments draw nothing.
inline void ScriptNeutralConfidence(ScriptedRandom& dice) {
  for (int slot = 0; slot < 2; ++slot) {
    dice.Then(0, 0);
    for (int i = 0; i < 5; ++i)
      dice.Then(1, 12);
  }
}

struct EngineHarness {
  EngineHarness()
      : Utils(std::make_shared<TApplicationUtils>(EngineRootProgramFolder())),
        Engine(Utils, View, Clock, &Log) {
    Utils->EnableMoral = false;
  }

  // A bout of two fresh fighters under a referee and a cage organization of three 5-minute
  // rounds, made current and prepared.
  TBout& PrepareBout(PFighter a = MakeEngineFighter("Ann Alpha", "The Axe"),
                     PFighter b = MakeEngineFighter("Bea Beta", "The Bolt")) {
    auto bout = std::make_shared<TBout>();
    bout->Fighter1 = std::move(a);
    bout->Fighter2 = std::move(b);
    bout->Referee->Name = "Ray Ref";
    bout->Organization->Name = "Test League";
    Engine.CurrentBout = bout;
    Engine.PrepareFight();
    return *bout;
  }
  // The same with the set-up's confidence effects scripted to 0 (the moral preference off, no
  // histories: the set-up draws nothing else), for tests of what the fighters' own attributes do.
  TBout& PrepareBoutWithoutConfidence(PFighter a = MakeEngineFighter("Ann Alpha", "The Axe"),
                                      PFighter b = MakeEngineFighter("Bea Beta", "The Bolt")) {
    ScriptedRandom dice;
    ScriptNeutralConfidence(dice);
    TRandomScope scope(dice);
    return PrepareBout(std::move(a), std::move(b));
  }

  std::shared_ptr<TApplicationUtils> Utils;
  RecordingView View;
  ManualClock Clock;
  TTraceLog Log;
  TFightEngine Engine;
};

}  // namespace zvk::test
