// A bare engine for the engine's readers of text: no data root, two fighters and a bout whose
// texts the input gives.
#pragma once

#include <memory>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "EngineFakes.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "RandomSource.h"
#include "TraceLog.h"

namespace zvk::fuzz {

struct BareEngine {
  std::shared_ptr<TApplicationUtils> Utils =
      std::make_shared<TApplicationUtils>("/no-such-zvk-root/ZVK/", nullptr, false);
  test::RecordingView View;
  test::ManualClock Clock;
  TTraceLog Log = TTraceLog::Editor();
  TFightEngine Engine{Utils, View, Clock, &Log};
  PFighter A = std::make_shared<TFighter>();
  PFighter B = std::make_shared<TFighter>();
  PBout Bout = std::make_shared<TBout>();
  TSeededRandom Dice{5};
  TRandomScope Scope{Dice};

  BareEngine() {
    Utils->Misc = {"zero", "one", "%a1 two [SIDE]"};
    Bout->Fighter1 = A;
    Bout->Fighter2 = B;
    Bout->Round = 1;
    Engine.CurrentBout = Bout;
    Engine.Fighters = {A, B};
  }
};

}  // namespace zvk::fuzz
