// Colour commentary: which remark each member makes, its bands and its edges, and what the
// "Color comments" preference silences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineHarness.h"
#include "ScriptedRandom.h"

namespace zvk {
namespace {

using test::EngineHarness;
using test::MakeEngineFighter;
using test::ScriptedRandom;

struct CommentaryTest : ::testing::Test {
  CommentaryTest() {
    dice.ThenAlways(0);
    // Every list a remark reads holds one line naming itself and the two fighters.
    for (const char* list : {"TitleFight",
                             "Odds1",
                             "Odds2",
                             "MoveForward",
                             "MoveBackward",
                             "Exhausted",
                             "Tired",
                             "GoodShape",
                             "VeryHurt",
                             "Hurt",
                             "Healthy",
                             "DangerousStriker",
                             "DangerousSub",
                             "DangerousClinch",
                             "DangerousGnP",
                             "FightOneSided",
                             "EvenMatch",
                             "Bleeding",
                             "CrowdSlightlyBoo",
                             "CrowdBoo",
                             "Staggered",
                             "OneStandUp",
                             "BothStandUp",
                             "RoundWinner",
                             "RoundEven",
                             "Cutman",
                             "Upset",
                             "BadFighter",
                             "AverageFighter",
                             "GreatFighter",
                             "FightAwful",
                             "FightBad",
                             "FightAverage",
                             "FightGreat",
                             "FightAwesome"})
      *h.Utils->CommentList(list) = {std::string(list) + " %a1/%d1"};
    h.PrepareBout();
    // The remarks read the attributes as they stand: the set-up's confidence effect (1/6 with
    // these dice) is not what they are about.
    A().Modifiers.fill(0);
    B().Modifiers.fill(0);
  }
  TFighter& A() { return *h.Engine.Fighters[0]; }
  TFighter& B() { return *h.Engine.Fighters[1]; }
  TBout& Bout() { return *h.Engine.CurrentBout; }
  // The lines a call wrote.
  template <typename F>
  TStrings Lines(F&& call) {
    const size_t mark = h.Engine.PlayByPlay().size();
    call();
    return TStrings(h.Engine.PlayByPlay().begin() + static_cast<long>(mark),
                    h.Engine.PlayByPlay().end());
  }

  EngineHarness h;
  ScriptedRandom dice;
  TRandomScope scope{dice};
};

TEST_F(CommentaryTest, StaminaAndHealthBands) {
  struct Case {
    double percent;
    const char* stamina;
    const char* health;
  };
  const Case cases[] = {
      {30, "Exhausted", "VeryHurt"}, {31, "Tired", "Hurt"},  {65, "Tired", "Hurt"},
      {70, nullptr, nullptr},        {84, nullptr, nullptr}, {85, "GoodShape", "Healthy"},
      {100, "GoodShape", "Healthy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    // 5 x 10 = 50 is the whole of each pool; the other pool is kept apart from the band.
    A().Stamina = c.percent / 2;
    A().Health = 3;
    const TStrings stamina = Lines([&] { h.Engine.MakeStaminaComment(A(), B()); });
    EXPECT_EQ(stamina,
              c.stamina ? TStrings{std::string(c.stamina) + " Ann Alpha/Bea Beta"} : TStrings{});
    // The health remark follows the health, not the stamina.
    A().Health = c.percent / 2;
    A().Stamina = 3;
    const TStrings health = Lines([&] { h.Engine.MakeToughnessComment(A(), B()); });
    EXPECT_EQ(health,
              c.health ? TStrings{std::string(c.health) + " Ann Alpha/Bea Beta"} : TStrings{});
  }
}

TEST_F(CommentaryTest, StreaksAndPreviousMeetings) {
  h.Utils->Misc[114] = "%a1 won %param1 in a row";
  h.Utils->Misc[98] = "met %param1 times";
  h.Utils->Misc[99] = "won %param2";
  h.Utils->Misc[101] = "lost %param2";
  auto result = [](const char* opponent, int r) {
    TFightResult f;
    f.Fighter = "Ann Alpha";
    f.Opponent = opponent;
    f.Result = r;
    return f;
  };
  A().History.Fights = {result("Bea Beta", 0), result("Bea Beta", 1)};
  EXPECT_TRUE(Lines([&] { h.Engine.MakeStreakComment(A(), B()); }).empty());  // a streak of 1
  EXPECT_EQ(Lines([&] { h.Engine.MakePreviousFightsComment(A(), B()); }),
            (TStrings{"met 2 times"}));
  A().History.Fights.push_back(result("Cid", 1));
  A().History.Fights.push_back(result("Bea Beta", 1));
  EXPECT_EQ(Lines([&] { h.Engine.MakeStreakComment(A(), B()); }),
            (TStrings{"Ann Alpha won 3 in a row"}));
  EXPECT_EQ(Lines([&] { h.Engine.MakePreviousFightsComment(A(), B()); }),
            (TStrings{"met 3 times won 2"}));
  A().History.Fights = {result("Bea Beta", 0)};
  EXPECT_EQ(Lines([&] { h.Engine.MakePreviousFightsComment(A(), B()); }),
            (TStrings{"met 1 times lost 1"}));
  A().History.Fights.clear();
  EXPECT_EQ(Lines([&] { h.Engine.MakePreviousFightsComment(A(), B()); }), (TStrings{"misc 100"}));
}

TEST_F(CommentaryTest, RatingsAfterTheFight) {
  A().StrikingScore[1] = 50;
  B().StrikingScore[1] = 51;
  EXPECT_EQ(Lines([&] { h.Engine.MakeFighterRatingComment(); }),
            (TStrings{"BadFighter Ann Alpha/Bea Beta (50 points)",
                      "AverageFighter Bea Beta/Ann Alpha (51 points)"}));
  h.Engine.State.WinnerSlot = 1;
  h.Engine.State.FinishKind = fkDecision;
  Bout().Rating = 100.4;
  Bout().RatingFloored = true;
  EXPECT_EQ(Lines([&] { h.Engine.MakeFightRatingComment(); }),
            (TStrings{"FightBad Bea Beta/Ann Alpha", "FightOneSided Bea Beta/Ann Alpha"}));
}

// The closing remark tells the fight as a fan saw it: a beating the leader won is one-sided; the
// top tier needs a fight both men made that lasted; a fight one man was hardly in is praised no
// higher than average, whatever its rating.
TEST_F(CommentaryTest, ClosingRemarkFitsTheFight) {
  struct Case {
    const char* name;
    int winnerScore, loserScore;
    double rating;
    int seconds;  // of the first round, the fight's length
    const char* remark;
  };
  const Case cases[] = {
      {"a beating the leader won", 400, 40, 750, 600, "FightOneSided Bea Beta/Ann Alpha"},
      // Rated a fair night's work, the loser was not beaten out of the fight.
      {"a wide win over a fair fighter", 400, 60, 750, 600, "FightAverage Bea Beta/Ann Alpha"},
      {"an even war", 400, 300, 750, 600, "FightAwesome Bea Beta/Ann Alpha"},
      {"an even war of two minutes", 400, 300, 750, 120, "FightGreat Bea Beta/Ann Alpha"},
      {"a lopsided war", 400, 150, 750, 600, "FightGreat Bea Beta/Ann Alpha"},
      {"a comeback from a beating", 40, 400, 750, 600, "FightAverage Bea Beta/Ann Alpha"},
      {"a good fight", 300, 200, 350, 600, "FightGreat Bea Beta/Ann Alpha"},
      {"a dull fight", 30, 20, 40, 600, "FightAwful Bea Beta/Ann Alpha"},
      {"a dull fight ended by a knockout", 30, 20, 40, 600, "FightAverage Bea Beta/Ann Alpha"},
      {"a flat fight ended by the referee", 30, 20, 80, 600, "FightAverage Bea Beta/Ann Alpha"},
  };
  h.Engine.State.WinnerSlot = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    h.Engine.State.FinishKind = name.ends_with("knockout")  ? fkKnockout
                                : name.ends_with("referee") ? fkRefereeStoppage
                                                            : fkDecision;
    B().StrikingScore[1] = c.winnerScore;
    A().StrikingScore[1] = c.loserScore;
    Bout().Round = 1;
    Bout().Seconds = c.seconds;
    Bout().Rating = c.rating;
    EXPECT_EQ(Lines([&] { h.Engine.MakeFightRatingComment(); }), (TStrings{c.remark}));
  }
}

// Ground and pound is a threat from the top: the remark is drawn in any position, said only of
// the fighter on top.
TEST_F(CommentaryTest, GroundAndPoundThreatOnlyFromTheTop) {
  A().GnP = 18;
  A().OnGround = B().OnGround = true;
  h.Engine.State.GroundPosition = 1;
  h.Engine.State.TopFighter = 1;
  EXPECT_TRUE(Lines([&] { h.Engine.MakeDangerousGnPComment(A(), B()); }).empty());
  h.Engine.State.TopFighter = 0;
  EXPECT_EQ(Lines([&] { h.Engine.MakeDangerousGnPComment(A(), B()); }),
            (TStrings{"DangerousGnP Ann Alpha/Bea Beta"}));
}

// The movement remark waits for the mover's action and is told only when the action agrees
// with it: coming forward fits every attack but not resting or waiting; backing off fits waiting
// and what is thrown from range, not closing in.
TEST_F(CommentaryTest, MovementRemarkAgreesWithTheAction) {
  A().Control = 2;  // UR(2) = 2
  A().FightingStyle = 0;
  struct Case {
    const char* name;
    int aggressiveness;  // UR(20) = 11 with a draw of 0: forward; UR(2) = 2: backward
    int action;
    const char* line;  // empty: nothing told
  };
  for (Case c :
       {Case{"forward, takedown", 20, acTakedown, "MoveForward Ann Alpha/Bea Beta"},
        Case{"forward, rest", 20, acRest, ""}, Case{"forward, waiting", 20, acNoAction, ""},
        Case{"backward, jab", 2, acPunch, "MoveBackward Ann Alpha/Bea Beta"},
        Case{"backward, rest", 2, acRest, "MoveBackward Ann Alpha/Bea Beta"},
        Case{"backward, clinch", 2, acClinch, ""},
        Case{"backward, punches exchange", 2, acPunchesExchange, ""}}) {
    SCOPED_TRACE(c.name);
    A().Aggressiveness = c.aggressiveness;
    Bout().Seconds += TFightEngine::kMovementMemorySeconds;  // none told within the minute
    const TStrings lines = Lines([&] {
      h.Engine.MakeMovementComment(A(), B());
      h.Engine.TellMovementComment(c.action);
    });
    EXPECT_EQ(lines, *c.line ? TStrings{c.line} : TStrings{});
  }
  // A remark does not undo the one told within the minute before: Ann told coming forward is not
  // told backing off at the same moment, nor Bea coming forward; a minute on, she may be.
  const auto tell = [&](TFighter& mover, TFighter& other, int aggressiveness) {
    mover.Control = 2;
    mover.FightingStyle = 0;
    mover.Aggressiveness = aggressiveness;
    return Lines([&] {
      h.Engine.MakeMovementComment(mover, other);
      h.Engine.TellMovementComment(acPunch);
    });
  };
  Bout().Seconds = 1000;
  EXPECT_EQ(tell(A(), B(), 20), (TStrings{"MoveForward Ann Alpha/Bea Beta"}));
  EXPECT_TRUE(tell(A(), B(), 2).empty());
  EXPECT_TRUE(tell(B(), A(), 20).empty());
  EXPECT_EQ(tell(B(), A(), 2), (TStrings{"MoveBackward Bea Beta/Ann Alpha"}));
  Bout().Seconds = 1070;
  EXPECT_EQ(tell(B(), A(), 20), (TStrings{"MoveForward Bea Beta/Ann Alpha"}));

  // The difference is clamped to three, and no remark is drawn in the clinch.
  h.Engine.State.InClinch = true;
  A().Aggressiveness = 20;
  EXPECT_TRUE(Lines([&] {
                h.Engine.MakeMovementComment(A(), B());
                h.Engine.TellMovementComment(acPunch);
              }).empty());
}

TEST_F(CommentaryTest, GettingUp) {
  struct Case {
    bool aStood, bStood, aUp, bUp;
    const char* line;
  };
  const Case cases[] = {
      {true, true, false, false, nullptr},
      {false, false, false, true, "OneStandUp Bea Beta/Ann Alpha"},
      {false, false, true, true, "BothStandUp Ann Alpha/Bea Beta"},
      {false, false, true, false, "OneStandUp Ann Alpha/Bea Beta"},
      {false, true, true, true, "OneStandUp Ann Alpha/Bea Beta"},
      {true, false, true, true, "OneStandUp Bea Beta/Ann Alpha"},
      {false, true, false, true, nullptr},
  };
  for (const Case& c : cases) {
    A().OnGround = !c.aUp;
    B().OnGround = !c.bUp;
    EXPECT_EQ(Lines([&] { h.Engine.MakeStandUpComment(A(), B(), c.aStood, c.bStood); }),
              c.line ? TStrings{c.line} : TStrings{});
  }
}

TEST_F(CommentaryTest, ColourCommentsOffSilencesOnlyTheRandomRemarks) {
  Bout().Organization->CrowdBoo = true;
  Bout().Seconds = 150;  // nobody scored: activity rate 0
  A().CutLevel = 5;
  h.Utils->ColorComments = false;
  EXPECT_EQ(Lines([&] { h.Engine.MakeColorComments(A(), B()); }),
            (TStrings{"CrowdBoo Ann Alpha/Bea Beta"}));
  h.Utils->ColorComments = true;
  // In the next round, so that the crowd may say its one line again.
  h.Engine.PrepareRound();
  Bout().Seconds = 150;
  // Roll 1 < 8, Random(8) = 0: the movement remark, which waits for the action; then the
  // bleeding of the cut fighter.
  const TStrings on = Lines([&] {
    h.Engine.MakeColorComments(A(), B());
    h.Engine.TellMovementComment(acRest);
  });
  EXPECT_EQ(on, (TStrings{"Bleeding Ann Alpha/Bea Beta", "CrowdBoo Ann Alpha/Bea Beta",
                          "MoveBackward Ann Alpha/Bea Beta"}));
}

// A long, slow round outlasts a list's memory of its latest draws: the crowd still says each of
// its lines once a round at most, and says it again in the next round.
TEST_F(CommentaryTest, TheCrowdGivesEachLineOnceARound) {
  Bout().Organization->CrowdBoo = true;
  Bout().Seconds = 150;  // nobody scored: activity rate 0
  const TStrings boo = {"CrowdBoo Ann Alpha/Bea Beta"};
  EXPECT_EQ(Lines([&] { h.Engine.MakeCrowdComment(A(), B()); }), boo);
  EXPECT_TRUE(Lines([&] { h.Engine.MakeCrowdComment(A(), B()); }).empty());
  h.Engine.PrepareRound();
  Bout().Seconds = 150;
  EXPECT_EQ(Lines([&] { h.Engine.MakeCrowdComment(A(), B()); }), boo);
}

TEST_F(CommentaryTest, OddsAndUpsetWithoutADivisorSayNothing) {
  B().WeightClass = -1;  // odds value 0
  EXPECT_TRUE(Lines([&] { h.Engine.MakeOddsComment(A(), B()); }).empty());
  B().WeightClass = A().WeightClass;
  EXPECT_EQ(Lines([&] { h.Engine.MakeOddsComment(A(), B()); }),
            (TStrings{"Odds2 Ann Alpha/Bea Beta"}));
  for (int i = 0; i < AttributeCount; ++i)
    B().Attribute(static_cast<TAttribute>(i)) = 0;
  EXPECT_TRUE(Lines([&] { h.Engine.MakeUpsetComment(A(), B()); }).empty());
  EXPECT_EQ(Lines([&] { h.Engine.MakeUpsetComment(B(), A()); }),
            (TStrings{"Upset Bea Beta/Ann Alpha"}));
}

// The round-end remark names the man who had the better of the round just ended, whichever corner
// he is in and whoever leads the fight: a round the second corner dominated is not called even,
// and the first round's rout does not make its winner the leader of a second round he lost.
TEST_F(CommentaryTest, EndOfRoundNamesTheRoundsLeader) {
  struct Case {
    const char* name;
    int round;
    double scoreA, scoreB;
    const char* line;
  };
  for (Case c :
       {Case{"first corner dominates", 1, 30, 0, "RoundWinner Ann Alpha/Bea Beta"},
        Case{"second corner dominates", 1, 0, 30, "RoundWinner Bea Beta/Ann Alpha"},
        Case{"even round", 1, 10, 10, "RoundEven Ann Alpha/Bea Beta"},
        Case{"second round to the man behind", 2, 0, 30, "RoundWinner Bea Beta/Ann Alpha"},
        Case{"close second round to the man behind", 2, 10, 11, "RoundEven Bea Beta/Ann Alpha"}}) {
    SCOPED_TRACE(c.name);
    Bout().Round = c.round;
    A().StrikingScore = {};
    B().StrikingScore = {};
    if (c.round == 2) A().StrikingScore[1] = 500;  // Ann leads the fight on every card
    A().StrikingScore[static_cast<size_t>(c.round)] = c.scoreA;
    B().StrikingScore[static_cast<size_t>(c.round)] = c.scoreB;
    EXPECT_EQ(Lines([&] { h.Engine.MakeEndRoundComment(); }), (TStrings{c.line}));
  }
}

}  // namespace
}  // namespace zvk
