// What the engine makes of bad data: garbage lines in the comment lists it draws move records and
// texts from, and fighters, organizations and referees whose files held values far outside their
// ranges. Every operation either goes on or raises one of the system's own errors (the index
// error of an injury line without a name), never a crash, a sanitizer report or a raw std::
// exception, and a bout over such values still comes to an end of its clock.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "EngineFakes.h"
#include "Errors.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "Organization.h"
#include "RandomSource.h"
#include "Referee.h"
#include "ShippedBout.h"
#include "TraceLog.h"

namespace zvk {
namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kMinInt = std::numeric_limits<int>::min();

// Runs an engine step; only the system's own errors may come out of it.
template <typename F>
void ExpectGoesOnOrRaisesTheSystemsError(const std::string& what, F&& step) {
  try {
    step();
  } catch (const EZvkError&) {
  } catch (const std::exception& e) {
    ADD_FAILURE() << what << ": " << typeid(e).name() << ": "
                  << std::string(e.what()).substr(0, 200);
  } catch (...) {
    ADD_FAILURE() << what << ": an exception of no known kind";
  }
}

// Lines a hand-edited comment file may hold. Move records are read by field, texts by their
// macros, injury lines by their two fields.
std::vector<std::string> GarbageLines() {
  std::string binary;
  for (int c = 1; c < 256; ++c)
    binary.push_back(static_cast<char>(c));
  std::string manyFields;
  for (int i = 0; i < 20000; ++i)
    manyFields += "%a1;" + std::to_string(i) + ";";
  return {
      "",
      ";",
      ";;;;;;;;;;;;;;;;",
      "a;b;c;99999999999999999999;x;2147483647;-2147483648;%movename;-5;12.5;y;z;1e9;999;-999",
      "a;b;c;-2147483648;x;-1;2147483647;f;2147483647;2147483647;y;z;-2147483648;18;19",
      "a;b;c;7",
      "only text, no fields",
      std::string("nul\0inside;b;c;3", 16),
      binary,
      std::string(100000, '%'),
      std::string(100000, '['),
      manyFields,
      "%a1%a2%d1%d2%ref[SIDE]%location%method%time_and_round%time%round%site%HoldSite%holdSite"
      "%organization%venue%movename%param1%param2%param3",
      "%%a1%[[SIDE]%locatio%tim%param%param0%param99999999999999999999",
      "[SIDE][SIDE][SIDE;%location;%location;3",
      "text\r\nwith\rline\nbreaks;b;c;2\r\n",
  };
}

// A bare engine over no data root: the lists are set by each test, Misc holds only a few lines
// (the location texts and the other indexed lines read past its end), and the fighters' names
// hold macro marks themselves, which the later steps of an expansion meet again.
class EngineGarbageLines : public ::testing::Test {
 protected:
  EngineGarbageLines()
      : Utils(std::make_shared<TApplicationUtils>("/no-such-zvk-root/ZVK/", nullptr, false)),
        Engine(Utils, View, Clock, &Log),
        A(std::make_shared<TFighter>()),
        B(std::make_shared<TFighter>()),
        Bout(std::make_shared<TBout>()),
        Scope(Dice) {
    Utils->Misc = {"zero", "one", "%a1 two [SIDE]"};
    A->Name = "%d1 [SIDE] %a1 %";
    A->Nickname = "%location%param1";
    B->Name = "[";
    B->Nickname = "%%%%";
    Bout->Fighter1 = A;
    Bout->Fighter2 = B;
    Bout->Referee->Name = "%ref";
    Bout->Round = 1;
    Engine.CurrentBout = Bout;
    Engine.Fighters = {A, B};
  }

  std::shared_ptr<TApplicationUtils> Utils;
  test::RecordingView View;
  test::ManualClock Clock;
  TTraceLog Log;
  TFightEngine Engine;
  PFighter A, B;
  PBout Bout;
  TSeededRandom Dice{5};
  TRandomScope Scope;
};

TEST_F(EngineGarbageLines, MoveRecordsTextsAndInjuryLinesGoOnOrRaiseTheSystemsError) {
  for (const std::string& line : GarbageLines()) {
    const std::string what = "line \"" + line.substr(0, 40) + "\"";
    for (const TStrings& list : {TStrings{line}, TStrings{"", line, ""}}) {
      ExpectGoesOnOrRaisesTheSystemsError(what + " as a move", [&] {
        Engine.SelectMove(list);
        Engine.GetMoveAttempt();
        Engine.GetMoveSuccess();
        Engine.GetMoveFailure();
        Engine.GetMoveFinish();
        for (int code : {Engine.GetMoveLocation(), Engine.GetMoveCounter1(),
                         Engine.GetMoveCounter2(), Engine.GetMoveStrikesThrown(),
                         Engine.GetMoveStrikesLanded(), Engine.GetMoveSubmissionBonus(),
                         Engine.GetMoveSuccessPosition(), Engine.GetMoveFailurePosition()})
          Engine.GetLocationName(code);
        Engine.GetMoveSide(Engine.State.CurrentMove);
        Engine.State.MoveName = line;
        Engine.DisplayComment(*A, *B, Engine.GetMoveAttempt());
      });
      ExpectGoesOnOrRaisesTheSystemsError(what + " as a comment", [&] {
        Engine.DisplayComment(*A, *B, Engine.RetrieveComment(list));
        Engine.DisplayCommentWithParams(*B, *A, {line, "%a1", ""}, line);
        Engine.WriteText(line);
        Engine.WriteBanner(line);
      });
    }
    ExpectGoesOnOrRaisesTheSystemsError(what + " as an injury",
                                        [&] { Engine.GetInjuryComment(line); });
    ExpectGoesOnOrRaisesTheSystemsError(what + " as an injury",
                                        [&] { A->AddInjuryText(Engine.GetInjuryName(line)); });
  }
}

TEST_F(EngineGarbageLines, LocationCodesOutsideTheTableGiveNoText) {
  for (int code : {kMinInt, -1, 9, 21, kMaxInt})
    EXPECT_EQ(Engine.GetLocationName(code), "") << code;
  // Misc.txt too short for the head parts: the location text is empty, not an index error.
  EXPECT_EQ(Engine.GetLocationName(5), "");
}

// ---- Bouts over values no valid file holds ----

using TFighterChange = std::function<void(TFighter&, TFighter&)>;
using TWorldChange = std::function<void(TOrganization&, TReferee&)>;

void EveryAttribute(TFighter& f, double value) {
  for (int i = 0; i < AttributeCount; ++i)
    f.Attribute(static_cast<TAttribute>(i)) = value;
}

struct TBoutCase {
  const char* Name;
  TFighterChange Fighters;
  TWorldChange World;
};

const std::vector<TBoutCase>& BoutCases() {
  static const std::vector<TBoutCase> kCases = {
      // What "99999999999999999999" on an attribute line reads as.
      {"every attribute huge", [](TFighter& a, TFighter& b) { EveryAttribute(a, 1e20); }, {}},
      {"every attribute hugely negative",
       [](TFighter& a, TFighter& b) {
         EveryAttribute(a, -1e20);
         EveryAttribute(b, -7);
       },
       {}},
      {"every attribute zero",
       [](TFighter& a, TFighter& b) {
         EveryAttribute(a, 0);
         EveryAttribute(b, 0);
       },
       {}},
      {"aggressive but frail",
       [](TFighter& a, TFighter& b) {
         a.Aggressiveness = 1e20;
         a.Toughness = a.Conditioning = 0.5;
         b.Aggressiveness = 1e20;
         b.Control = -1e20;
       },
       {}},
      // Complete strategies (each group adds up to 100) whose partial sums do not fit an int.
      {"strategies at the integer limits",
       [](TFighter& a, TFighter& b) {
         for (TFighter* f : {&a, &b}) {
           TStrategy& s = f->Strategy;
           s.Punching = s.Kicking = kMaxInt;
           s.Takedowns = kMinInt;
           s.Clinching = kMinInt + 102;
           s.CPunching = s.CKnees = kMaxInt;
           s.CTakedowns = kMinInt;
           s.AvoidClinch = kMinInt + 102;
           s.Sub = s.GnP = kMaxInt;
           s.Positioning = kMinInt;
           s.LnP = kMinInt + 101;
           s.StandUp = 1;
         }
       },
       {}},
      // The same with the large negative values first, so that the partial sums below them
      // are the ones that do not fit.
      {"strategies at the integer limits, negatives first",
       [](TFighter& a, TFighter& b) {
         for (TFighter* f : {&a, &b}) {
           TStrategy& s = f->Strategy;
           s.Punching = kMinInt;
           s.Kicking = kMinInt + 102;
           s.Takedowns = s.Clinching = kMaxInt;
           s.CPunching = kMinInt;
           s.CKnees = kMinInt + 102;
           s.CTakedowns = s.AvoidClinch = kMaxInt;
           s.GnP = kMinInt;
           s.Sub = kMinInt + 101;
           s.Positioning = s.LnP = kMaxInt;
           s.StandUp = 1;
         }
       },
       {}},
      {"incomplete strategies at the integer limits",
       [](TFighter& a, TFighter& b) {
         a.Strategy.Punching = a.Strategy.Kicking = a.Strategy.Takedowns = kMaxInt;
         b.Strategy.Sub = b.Strategy.GnP = b.Strategy.LnP = kMinInt;
       },
       {}},
      {"fancy and dirty at the integer limits",
       [](TFighter& a, TFighter& b) {
         a.FancyPunches = a.FancyKicks = a.FancySubs = a.DirtyFighting = kMaxInt;
         b.FancyPunches = b.FancyKicks = b.FancySubs = b.DirtyFighting = kMinInt;
         a.Aggressiveness = b.Aggressiveness = 1e20;
       },
       {}},
      {"weight classes, styles and status at the integer limits",
       [](TFighter& a, TFighter& b) {
         a.WeightClass = kMaxInt;
         b.WeightClass = kMinInt;
         a.FightingStyle = a.Tactical = a.CareerStatus = kMaxInt;
         b.FightingStyle = b.Tactical = b.CareerStatus = kMinInt;
         a.HeightFeet = a.HeightInches = kMaxInt;
         a.Weight = 1e20;
         b.Weight = -1e20;
       },
       {}},
      {"round minutes at the largest integer",
       {},
       [](TOrganization& o, TReferee&) { o.MinsFirstRound = o.MinsRounds = kMaxInt; }},
      {"rounds and minutes negative",
       {},
       [](TOrganization& o, TReferee&) {
         o.Rounds = -5;
         o.MinsFirstRound = 0;
         o.MinsRounds = -3;
       }},
      {"rounds at the largest integer",
       {},
       [](TOrganization& o, TReferee&) {
         o.Rounds = kMaxInt;
         o.MinsFirstRound = o.MinsRounds = 1;
       }},
      {"judging weights, hype and referee at the integer limits",
       {},
       [](TOrganization& o, TReferee& r) {
         o.StrikingImportance = o.GroundImportance = kMaxInt;
         o.TechniqueImportance = o.AggressivenessImportance = kMinInt;
         o.ExtraRounds = kMaxInt;
         o.RegionHype.fill(1e20);
         r.TKOAwareness = r.SubmissionAwareness = r.Strictness = kMaxInt;
         r.StandUpTendency = r.BreakClinchTendency = r.Professionalism = kMinInt;
       }},
  };
  return kCases;
}

class CorruptBout : public ::testing::TestWithParam<size_t> {
 protected:
  static void SetUpTestSuite() {
    World = std::make_unique<test::ShippedWorld>(test::LoadShippedWorld(ZVK_DATA_ROOT));
  }
  static void TearDownTestSuite() { World.reset(); }
  static std::unique_ptr<test::ShippedWorld> World;
};

std::unique_ptr<test::ShippedWorld> CorruptBout::World;

TEST_P(CorruptBout, PlaysToTheEndOfItsClockOrRaisesTheSystemsError) {
  const TBoutCase& c = BoutCases()[GetParam()];
  // Copies: the shipped cast stays as loaded for the other cases.
  auto a = std::make_shared<TFighter>(*World->Fighter1);
  auto b = std::make_shared<TFighter>(*World->Fighter2);
  auto organization = std::make_shared<TOrganization>(*World->Organization);
  auto referee = std::make_shared<TReferee>(*World->Referee);
  if (c.Fighters) c.Fighters(*a, *b);
  if (c.World) c.World(*organization, *referee);

  test::ShippedBoutRunner::CountingView view;
  test::ManualClock clock;
  TTraceLog log;
  TFightEngine engine(World->Utils, view, clock, &log);
  engine.cbQUickSimClick(true);
  TSeededRandom dice(20261212);
  TRandomScope scope(dice);
  auto bout = std::make_shared<TBout>();
  bout->Fighter1 = a;
  bout->Fighter2 = b;
  bout->Referee = referee;
  bout->Organization = organization;
  engine.CurrentBout = bout;
  engine.Organization = organization;

  int ticks = 0;
  ExpectGoesOnOrRaisesTheSystemsError(c.Name, [&] {
    engine.PrepareFight();
    engine.btPlayClick();
    // Rounds of endless minutes or without number never end by the clock: the bound stops them.
    while (clock.Enabled() && ticks < 3000) {
      engine.Timer1Timer();
      ++ticks;
    }
  });
  // The mechanics of the exchanges that the bout above may not have reached: every chooser in
  // every state (standing, clinch, either or both down in each ground position, either on top),
  // the ratings, damage, pain and recovery.
  ExpectGoesOnOrRaisesTheSystemsError(std::string(c.Name) + ", the mechanics", [&] {
    for (int state = 0; state < 5; ++state)
      for (int position = -1; position <= 5; ++position)
        for (int top = 0; top < 2; ++top) {
          engine.State.InClinch = state == 1;
          a->OnGround = state == 2 || state == 4;
          b->OnGround = state == 3 || state == 4;
          a->Rocked = b->Rocked = state == 3;
          engine.State.GroundPosition = position;
          engine.State.RearMountHooks = position == 0 ? 2 : -1;
          engine.State.TopFighter = top;
          for (int k = 0; k < 3; ++k) {
            engine.GetFighterAction(*a, *b);
            engine.GetFighterAction(*b, *a);
          }
          engine.CheckPunchesExchange(*a, *b);
          engine.GetStandUpInitiative(*a, *b);
          engine.GetGroundInitiative(*b, *a);
          engine.GetGroundStrikeBonus();
        }
    for (TFighter* f : {a.get(), b.get()}) {
      engine.GetAttackLevel(*f, *a, f->EffectivePunches(), b->EffectiveDodging());
      engine.DamageFighter(*f, *b, f->DamageRating() * 1e3);
      engine.ApplyTiredness(*f, 1e20);
      engine.GetPainLevel(*f);
      engine.ProcessStaminaLoss(*f, true);
      engine.RecoverFromRocked(*f);
      engine.RecoverBetweenRounds(*f);
      engine.RestoreFighter(*f);
      engine.GetClinchStrikeStyle(*f);
      engine.GetClinchStyle(*f);
      engine.GetClinchTakedownStyle(*f);
    }
  });
  ExpectGoesOnOrRaisesTheSystemsError(std::string(c.Name) + ", the bout's figures", [&] {
    // Scores as the exchange actions give them, so that the rating is computed in full.
    a->AddRoundScoreInt(1, 10, true);
    b->AddRoundScoreInt(1, 7, true);
    bout->FightDuration();
    bout->ActivityRate();
    bout->UpdateRating();
    a->FightScore();
    a->RankingPoints();
  });
  EXPECT_GT(view.LineCount, 0u) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(Values, CorruptBout, ::testing::Range<size_t>(0, BoutCases().size()),
                         [](const ::testing::TestParamInfo<size_t>& testInfo) {
                           std::string name;
                           for (char ch : std::string(BoutCases()[testInfo.param].Name))
                             if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                           return name;
                         });

}  // namespace
}  // namespace zvk
