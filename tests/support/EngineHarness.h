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
#include "Referee.h"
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

  std::shared_ptr<TApplicationUtils> Utils;
  RecordingView View;
  ManualClock Clock;
  TTraceLog Log;
  TFightEngine Engine;
};

}  // namespace zvk::test
