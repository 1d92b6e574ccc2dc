// A bare engine for the exchange mechanics (move records, damage, initiative, action choice): no
// data root, a scripted random source, two fighters in their slots with round numbers (every
// attribute 10, preparation 100, full pools) and a bout in round 1. Scripting helpers name the
// dice as the rules do, so a test reads as the sequence of rolls it expects.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "EngineFakes.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "Organization.h"
#include "RandomSource.h"
#include "ScriptedRandom.h"
#include "TextUtils.h"
#include "TraceLines.h"
#include "TraceLog.h"

namespace zvk::test {

inline PFighter MakeMechanicsFighter(const std::string& name, double attribute = 10) {
  auto f = std::make_shared<TFighter>();
  f->Name = name;
  for (int i = 0; i < AttributeCount; ++i)
    f->Attribute(static_cast<TAttribute>(i)) = attribute;
  f->Preparation = 100;  // so that no rating rolls a preparation of its own
  f->Health = f->Toughness * 5;
  f->Stamina = f->Conditioning * 5;
  f->StaminaLossFactor = 1;
  return f;
}

class MechanicsTest : public ::testing::Test {
 protected:
  MechanicsTest()
      : Utils(std::make_shared<TApplicationUtils>("/no-such-zvk-root/ZVK/", nullptr, false)),
        Engine(Utils, View, Clock, &Log),
        A(MakeMechanicsFighter("Ann Alpha")),
        B(MakeMechanicsFighter("Bea Beta")),
        Bout(std::make_shared<TBout>()) {
    Bout->Fighter1 = A;
    Bout->Fighter2 = B;
    Bout->Round = 1;
    Engine.CurrentBout = Bout;
    Engine.Fighters = {A, B};
  }

  // Every scripted roll must have been asked for: a roll the rules name but the code skips is a
  // fault as much as an extra one.
  void TearDown() override { EXPECT_EQ(Rnd.Remaining(), 0u) << "scripted draws left over"; }

  // A randomness roll (1..20 with the randomness preference 0) that comes up v.
  void Roll(int v) { Rnd.Then(v - 1, 20); }
  // D, the ten-sided die.
  void Die(int v) { Rnd.Then(v - 1, 10); }
  // A plain Random(n) draw.
  void Draw(int value, int n) { Rnd.Then(value, n); }
  // UR(x) for an x without a fraction: the upper half of 0..x coming up as result.
  void UR(double x, int result) {
    const int h = static_cast<int>(x) / 2;
    Rnd.Then(result - h - 1, h);
  }
  // U(n): n div 2 + Random(n div 2) + 1 coming up as result.
  void U(int n, int result) { Rnd.Then(result - n / 2 - 1, n / 2); }
  // B(x): five draws of Random(Round(x)), each coming up value.
  void Bell(int n, int value) {
    for (int i = 0; i < 5; ++i)
      Rnd.Then(value, n);
  }
  // A cut or injury check (randomness 0, resistance 0) whose roll comes up roll, whose
  // resistance draw is 0 and whose two bells come up hi and lo (each draw of the bell that value).
  void WoundCheck(int roll, int hi, int lo) {
    Roll(roll);
    Draw(0, 20);
    Bell(175, hi);
    Bell(50, lo);
  }
  // A wound check that finds nothing for any blow below 48 x the injury chance.
  void NoWound() { WoundCheck(1, 174, 49); }
  // The foul check's Random(120): a clean fighter fouls only on 0.
  void NoFoul() { Rnd.Then(119, 120); }
  void Foul() { Rnd.Then(0, 120); }

  // Trace lines written so far, without their time stamps: "[tag] detail".
  std::vector<std::string> Traces() const { return TraceLines(Log); }
  bool Traced(const std::string& tagAndDetail) const {
    for (const std::string& t : Traces())
      if (t == tagAndDetail) return true;
    return false;
  }

  std::shared_ptr<TApplicationUtils> Utils;
  RecordingView View;
  ManualClock Clock;
  TTraceLog Log;
  TFightEngine Engine;
  PFighter A;
  PFighter B;
  PBout Bout;
  ScriptedRandom Rnd;
  TRandomScope Scope{Rnd};
};

}  // namespace zvk::test
