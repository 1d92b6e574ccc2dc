// The exchange action table: one row for each action that follows the common course of an
// exchange (ExchangeActions.cpp). A row holds everything the action does: its move lists, the
// values of its attack level and of both scores, its strike counters, its damage, what follows a
// landed move in order and what a failure adds.
#include "ExchangeRows.h"
#include "NamedLines.h"

namespace zvk {

namespace {

using U = TApplicationUtils;
using TLists = std::array<TStrings TApplicationUtils::*, 3>;

// Builds a value read from a single attribute; the second half is kNoValue, which TableValue takes
// as the sign to read only the first key.
constexpr TTableValue V(int attribute) {
  return {attribute, kNoValue};
}
// Builds a value that averages two keys, which TableValue halves. For example, effective values 60
// and 80 give 70. Either key may be kClinchAverage.
constexpr TTableValue Mean(int a, int b) {
  return {a, b};
}
// Gives one move list per attack level, in level order. Several rows pass their level-2 list again
// as the level-3 list.
constexpr TLists ByLevel(TStrings U::*l1, TStrings U::*l2, TStrings U::*l3) {
  return {l1, l2, l3};
}
// Puts the same list in all three level slots, so the row draws from that one list whatever level
// is reached.
constexpr TLists One(TStrings U::*list) {
  return {list, list, list};
}
// Sets damage to the fraction num/den and sets deals to true. For example, Times(3, 2) is 1.5 and
// Times(2, 5) is 0.4.
constexpr TDamageTerms Times(int num, int den) {
  return {.deals = true, .num = num, .den = den};
}
// Uses a factor of one. kNoDamage, below it, does not set deals to true the way Times does.
constexpr TDamageTerms kPlain = Times(1, 1);
constexpr TDamageTerms kNoDamage{};

// Success courses shared by several rows.
constexpr std::array<TExchangeStep, 10> kStandingStrike = {esDamage, esPosition, esKO,
                                                           esInjury, esCut,      esStats};
// Like kStandingStrike, but it opens with esGroundActive and moves esPosition after the knockout,
// injury and cut checks. Every course array has ten slots, and the slots left unlisted are
// value-initialised.
constexpr std::array<TExchangeStep, 10> kGroundStrike = {
    esGroundActive, esDamage, esKO, esInjury, esCut, esPosition, esStats};
// Follows the standing course with esFancyBonus put first.
constexpr std::array<TExchangeStep, 10> kFancyStrike = {esFancyBonus, esDamage, esPosition, esKO,
                                                        esInjury,     esCut,    esStats};

// Score terms shared by several rows.
constexpr TScoreTerms kPunchAttack = {V(atPunches),
                                      {atStrength, atAgility, atDodging, atClinchStriking}};
// Score terms are a value followed by four attributes. This set differs from kPunchAttack only in
// using atAggressiveness where that one uses atClinchStriking.
constexpr TScoreTerms kKickAttack = {V(atKicks),
                                     {atStrength, atAgility, atDodging, atAggressiveness}};
// Shared by all four GroundStrike rows and by kStrikesFromGuard.
constexpr TScoreTerms kGnPAttack = {V(atGnP), {atStrength, atAgility, atGroundGame, atPunches}};
// The ground-strike rows defend with this set.
constexpr TScoreTerms kGroundDefence = {V(atDodging),
                                        {atStrength, atAgility, atDodging, atGroundGame}};
// Shared by kTakedown, kSlam and kSupplex.
constexpr TScoreTerms kTakedownDefence = {V(atTDDef),
                                          {atStrength, atAgility, atDodging, atClinchGrappling}};

// Uses strike kind 0, like kFancyPunch, kPullGuard and kCapitalizeStanding. Its damage keeps a
// factor of one.
constexpr TExchangeRow kPunch = {
    .trace = "ActPunch",
    .choice = mcByLevel,
    .lists = ByLevel(&U::Punch1, &U::Punch2, &U::Punch3),
    .levelAttack = V(atPunches),
    .levelDefence = V(atDodging),
    .attack = kPunchAttack,
    .defence = {V(atDodging), {atStrength, atAgility, atPunches, atClinchStriking}},
    .bonus = sbNone,
    .tiredness = true,
    .strikeKind = 0,
    .damage = kPlain,
    .success = kStandingStrike,
};

// Kicks deal 1.5 times the plain damage and use strike kind 1.
constexpr TExchangeRow kKick = {
    .trace = "ActKick",
    .choice = mcByLevel,
    .lists = ByLevel(&U::Kick1, &U::Kick2, &U::Kick3),
    .levelAttack = V(atKicks),
    .levelDefence = V(atDodging),
    .attack = kKickAttack,
    .defence = {V(atDodging), {atStrength, atAgility, atDodging, atControl}},
    .bonus = sbNone,
    .tiredness = true,
    .strikeKind = 1,
    .damage = Times(3, 2),
    .success = kStandingStrike,
};

// Has no lists and no level values: its moves come from mcClinch. It gets the sbPlus3 bonus, deals
// no damage, and a success only changes the position and the stats. landedCountsThrown is set only
// here.
constexpr TExchangeRow kClinch = {
    .trace = "ActClinch",
    .choice = mcClinch,
    .lists = {},
    .levelAttack = {},
    .levelDefence = {},
    .attack = {V(atClinchGrappling), {atStrength, atAgility, atDodging, atClinchGrappling}},
    .defence = {V(atClinchGrappling), {atStrength, atAgility, atDodging, atClinchGrappling}},
    .bonus = sbPlus3,
    .tiredness = true,
    .strikeKind = 6,
    .landedCountsThrown = true,
    .damage = kNoDamage,
    .success = {esPosition, esStats},
};

// Uses strike kind 5, which it shares with the clinch takedown, the slam and the suplex. It deals
// a quarter of the damage. esDownTurns comes first here, whereas kClinchTakedown runs esDamage
// before it.
constexpr TExchangeRow kTakedown = {
    .trace = "ActTakedown",
    .choice = mcByLevel,
    .lists = One(&U::Takedown1),
    .levelAttack = V(atTakedowns),
    .levelDefence = V(atTDDef),
    .attack = {V(atTakedowns), {atStrength, atAgility, atDodging, atClinchGrappling}},
    .defence = kTakedownDefence,
    .bonus = sbNone,
    .tiredness = true,
    .strikeKind = 5,
    .damage = Times(1, 4),
    .success = {esDownTurns, esDamage, esRoundPoints, esPosition, esInjury, esCut, esKO, esStats},
};

// The clinch punches, one row per style.
constexpr TExchangeRow PunchClinch(TLists lists, TDamageTerms damage) {
  // The clinch punch rows differ only in their lists and damage. Both the level and the scores
  // average an attribute with atClinchStriking, and a failure sets refereeBreaksOnFailure.
  return {
      .trace = "ActPunchClinch",
      .choice = mcByLevel,
      .lists = lists,
      .levelAttack = Mean(atPunches, atClinchStriking),
      .levelDefence = Mean(atDodging, atClinchStriking),
      .attack = {Mean(atPunches, atClinchStriking),
                 {atStrength, atAgility, atDodging, atClinchStriking}},
      .defence = {Mean(atDodging, atClinchStriking),
                  {atStrength, atAgility, atClinchGrappling, atClinchStriking}},
      .bonus = sbNone,
      .tiredness = true,
      .strikeKind = 2,
      .damage = damage,
      .success = kStandingStrike,
      .refereeBreaksOnFailure = true,
  };
}
// Style 1 in PunchClinchRow.
constexpr TExchangeRow kThaiPunch =
    PunchClinch(ByLevel(&U::ThaiPunch1, &U::ThaiPunch2, &U::ThaiPunch3), kPlain);
// Style 2 in PunchClinchRow.
constexpr TExchangeRow kDirtyBoxingPunch =
    PunchClinch(ByLevel(&U::DirtyBoxing1, &U::DirtyBoxing2, &U::DirtyBoxing3), kPlain);
// Reuses GrapplingPunch2 at level 3 and deals 0.6 of the damage. PunchClinchRow falls back to this
// row for any style other than 1 or 2.
constexpr TExchangeRow kGrapplingPunch = PunchClinch(
    ByLevel(&U::GrapplingPunch1, &U::GrapplingPunch2, &U::GrapplingPunch2), Times(6, 10));

// The clinch knees, one row per style.
constexpr TExchangeRow KickClinch(TLists lists, TDamageTerms damage) {
  // The level defence uses kClinchAverage, which TableValue resolves through ClinchAverage,
  // whereas the defence score averages atDodging with atClinchStriking.
  return {
      .trace = "ActKickClinch",
      .choice = mcByLevel,
      .lists = lists,
      .levelAttack = Mean(atKicks, atClinchStriking),
      .levelDefence = Mean(atDodging, kClinchAverage),
      .attack = {Mean(atKicks, atClinchStriking),
                 {atStrength, atAgility, atDodging, atClinchStriking}},
      .defence = {Mean(atDodging, atClinchStriking),
                  {atStrength, atAgility, atDodging, atClinchGrappling}},
      .bonus = sbNone,
      .tiredness = true,
      .strikeKind = 2,
      .damage = damage,
      .success = kStandingStrike,
      .refereeBreaksOnFailure = true,
  };
}
// Style 1 in KickClinchRow.
constexpr TExchangeRow kThaiKnee =
    KickClinch(ByLevel(&U::ThaiKnee1, &U::ThaiKnee2, &U::ThaiKnee3), kPlain);
// Reuses GrapplingKnee2 at level 3 and deals half the damage. KickClinchRow returns this row for
// every style except 1.
constexpr TExchangeRow kGrapplingKnee =
    KickClinch(ByLevel(&U::GrapplingKnee1, &U::GrapplingKnee2, &U::GrapplingKnee2), Times(1, 2));

// Its moves come from mcClinchTakedown, with no lists. The attack uses one attribute for the level
// and the value, while the defence averages takedown defence with clinch grappling. A failure lets
// the referee break the clinch.
constexpr TExchangeRow kClinchTakedown = {
    .trace = "ActClinchTakedown",
    .choice = mcClinchTakedown,
    .lists = {},
    .levelAttack = V(atClinchGrappling),
    .levelDefence = Mean(atClinchGrappling, atTDDef),
    .attack = {V(atClinchGrappling), {atStrength, atAgility, atClinchStriking, atTakedowns}},
    .defence = {Mean(atTDDef, atClinchGrappling),
                {atStrength, atAgility, atDodging, atClinchGrappling}},
    .bonus = sbNone,
    .tiredness = true,
    .strikeKind = 5,
    .damage = Times(1, 4),
    .success = {esDamage, esDownTurns, esPosition, esKO, esInjury, esCut, esStats},
    .refereeBreaksOnFailure = true,
};

// Ground and pound and its kin: the finish checks come before the position change.
constexpr TExchangeRow GroundStrike(const char* trace, TMoveChoice choice, TLists lists,
                                    TScoreTerms attack) {
  // All four ground-strike rows share the level attributes, the defence, the sbGroundStrike bonus,
  // strike kind 3 and fiAfterText. Only the trace, the move choice, the lists and the attack terms
  // vary.
  return {
      .trace = trace,
      .choice = choice,
      .lists = lists,
      .levelAttack = V(atGnP),
      .levelDefence = V(atDodging),
      .attack = attack,
      .defence = kGroundDefence,
      .bonus = sbGroundStrike,
      .tiredness = true,
      .strikeKind = 3,
      .damage = kPlain,
      .success = kGroundStrike,
      .failureInactivity = fiAfterText,
  };
}
// Has three separate level lists.
constexpr TExchangeRow kGnP =
    GroundStrike("ActGnP", mcByLevel, ByLevel(&U::GnP1, &U::GnP2, &U::GnP3), kGnPAttack);
// Shares kGnP's attack terms; only the trace and the lists differ.
constexpr TExchangeRow kGnPElbows = GroundStrike(
    "ActGnPElbows", mcByLevel, ByLevel(&U::GnPElbows1, &U::GnPElbows2, &U::GnPElbows3), kGnPAttack);
// Draws from one list at every level.
constexpr TExchangeRow kCapitalizeGround =
    GroundStrike("ActCapitalizeGround", mcByLevel, One(&U::CapitalizeGround), kGnPAttack);
// Its moves come from mcKneesOnGround. Its attack swaps atPunches for atKicks among the four
// attributes.
constexpr TExchangeRow kKneesOnGround =
    GroundStrike("ActKneesOnGround", mcKneesOnGround, {},
                 {V(atGnP), {atStrength, atAgility, atGroundGame, atKicks}});

// Has no ground bonus, unlike the GroundStrike rows. It deals 0.4 of the damage, and its course
// runs esInjury before esPosition.
constexpr TExchangeRow kStrikesFromGuard = {
    .trace = "ActStrikesFromGuard",
    .choice = mcStrikesFromGuard,
    .lists = ByLevel(&U::StrikesFromGuard1, &U::StrikesFromGuard2, &U::StrikesFromGuard2),
    .levelAttack = V(atGnP),
    .levelDefence = V(atDodging),
    .attack = kGnPAttack,
    .defence = kGroundDefence,
    .bonus = sbNone,
    .tiredness = true,
    .strikeKind = 3,
    .damage = Times(2, 5),  // divided by 2.5
    .success = {esGroundActive, esDamage, esInjury, esPosition, esCut, esKO, esStats},
    .failureInactivity = fiAfterText,
};

// Deals no factor but a ratingAdd of 1.25, and does not tire. Level 1 draws plain punches, and
// levels 2 and 3 draw FancyPunch1. It adds 20 fancy points on success and 5 on failure.
constexpr TExchangeRow kFancyPunch = {
    .trace = "ActFancyPunch",
    .choice = mcByLevel,
    .lists = ByLevel(&U::Punch1, &U::FancyPunch1, &U::FancyPunch1),
    .levelAttack = V(atPunches),
    .levelDefence = V(atDodging),
    .attack = kPunchAttack,
    .defence = {V(atDodging), {atStrength, atAgility, atDodging, atControl}},
    .bonus = sbNone,
    .tiredness = false,
    .strikeKind = 0,
    .damage = {.deals = true, .ratingAdd = 1.25},
    .success = kFancyStrike,
    .fancyOnSuccess = 20,
    .fancyOnFailure = 5,
};

constexpr TExchangeRow kFancyKick = {
    .trace = "ActFancyKick",
    .choice = mcByLevel,
    .lists = ByLevel(&U::Kick1, &U::FancyKicks1, &U::FancyKicks1),
    .levelAttack = V(atKicks),
    .levelDefence = V(atDodging),
    .attack = {V(atKicks), {atStrength, atAgility, atDodging, atClinchStriking}},
    .defence = {V(atDodging), {atStrength, atAgility, atDodging, atClinchStriking}},
    .bonus = sbMinusLevel,
    .tiredness = false,
    .strikeKind = 1,
    .damage = {.deals = true, .ratingAdd = 1.75, .add = 0.5},
    .success = kFancyStrike,
    .fancyOnSuccess = 20,
    .fancyOnFailure = 5,
};

// The fouls: a landed one adds to the victim's foul penalty and calls the referee.
constexpr TExchangeRow kHeadbutt = {
    .trace = "ActHeadbutt",
    .choice = mcByLevel,
    .lists = One(&U::Headbutt),
    .levelAttack = V(atGroundGame),
    .levelDefence = V(atGroundGame),
    .attack = {V(atGroundGame), {atStrength, atAgility, atDodging, atClinchGrappling}},
    .defence = {V(atGroundGame), {atStrength, atAgility, atDodging, atClinchGrappling}},
    .bonus = sbNone,
    .tiredness = true,
    .strikeKind = 2,
    .damage = kPlain,
    .success = {esDamage, esInjury, esFoulPenalty, esPosition, esReferee, esStats},
    .foulMiscLine = mlFoulHeadbutt,
};

// Its moves come from mcPoke. It deals a fixed damage of 1, and a failure lets the referee break.
constexpr TExchangeRow kPoke = {
    .trace = "ActPoke",
    .choice = mcPoke,
    .lists = {},
    .levelAttack = V(atPunches),
    .levelDefence = V(atDodging),
    .attack = {V(atPunches), {atStrength, atAgility, atDodging, atClinchGrappling}},
    .defence = {V(atDodging), {atStrength, atAgility, atDodging, atClinchGrappling}},
    .bonus = sbNone,
    .tiredness = true,
    .strikeKind = 2,
    .damage = {.deals = true, .fixed = 1},
    .success = {esDamage, esFoulPenalty, esPosition, esReferee, esStats},
    .refereeBreaksOnFailure = true,
    .foulMiscLine = mlFoulEyePoke,
};

// Is filed under acGroinKick but draws from the GroinKnee list.
constexpr TExchangeRow kGroinKick = {
    .trace = "ActGroinKick",
    .choice = mcByLevel,
    .lists = One(&U::GroinKnee),
    .levelAttack = Mean(atKicks, atClinchStriking),
    .levelDefence = Mean(atDodging, atClinchStriking),
    .attack = {Mean(atKicks, atClinchStriking),
               {atStrength, atAgility, atDodging, atAggressiveness}},
    .defence = {Mean(atDodging, atClinchStriking),
                {atStrength, atAgility, atDodging, atClinchGrappling}},
    .bonus = sbNone,
    .tiredness = true,
    .strikeKind = 2,
    .damage = kPlain,
    .success = {esDamage, esFoulPenalty, esPosition, esReferee, esStats},
    .refereeBreaksOnFailure = true,
    .foulMiscLine = mlFoulGroin,
};

// Adds 10 fancy points on success and nothing on failure. Its level and attack average strength
// with takedowns.
constexpr TExchangeRow kSlam = {
    .trace = "ActSlam",
    .choice = mcByLevel,
    .lists = One(&U::Slam),
    .levelAttack = Mean(atStrength, atTakedowns),
    .levelDefence = V(atTDDef),
    .attack = {Mean(atStrength, atTakedowns),
               {atStrength, atAgility, atConditioning, atClinchGrappling}},
    .defence = kTakedownDefence,
    .bonus = sbNone,
    .tiredness = true,
    .strikeKind = 5,
    .damage = Times(1, 2),
    .success = {esFancyBonus, esDamage, esRoundPoints, esKO, esPosition, esInjury, esCut, esStats},
    .fancyOnSuccess = 10,
};

// The attack value is atStrength, and atTakedowns takes strength's usual place among the four
// attributes.
constexpr TExchangeRow kSupplex = {
    .trace = "ActSupplex",
    .choice = mcByLevel,
    .lists = One(&U::Supplex1),
    .levelAttack = V(atStrength),
    .levelDefence = V(atTDDef),
    .attack = {V(atStrength), {atTakedowns, atAgility, atDodging, atClinchGrappling}},
    .defence = kTakedownDefence,
    .bonus = sbNone,
    .tiredness = true,
    .strikeKind = 5,
    .damage = kPlain,
    .success = {esDamage, esRoundPoints, esPosition, esInjury, esCut, esKO, esStats},
};

// Kicks and stomps on a downed opponent. Their level reads the punches, not the kicks.
constexpr TExchangeRow GroundKicks(const char* trace, TStrings U::*list) {
  // Both rows take the kick attack and 1.5 damage, yet their level reads atPunches.
  return {
      .trace = trace,
      .choice = mcByLevel,
      .lists = One(list),
      .levelAttack = V(atPunches),
      .levelDefence = V(atDodging),
      .attack = kKickAttack,
      .defence = {V(atDodging), {atStrength, atAgility, atGroundGame, atClinchGrappling}},
      .bonus = sbNone,
      .tiredness = true,
      .strikeKind = 1,
      .damage = Times(3, 2),
      .success = kStandingStrike,
  };
}
constexpr TExchangeRow kSoccerKicks = GroundKicks("ActSoccerKicks", &U::SoccerKicks);
constexpr TExchangeRow kStomps = GroundKicks("ActStomps", &U::Stomps);

// Sets defenderInactiveFirst and deals 0.2 of the damage. Its course has no cut step.
constexpr TExchangeRow kStandKickToGround = {
    .trace = "ActStandKickToGround",
    .choice = mcByLevel,
    .lists = One(&U::StandingToGround1),
    .levelAttack = V(atKicks),
    .levelDefence = V(atDodging),
    .attack = kKickAttack,
    .defence = {V(atDodging), {atStrength, atAgility, atDodging, atKicks}},
    .bonus = sbNone,
    .tiredness = true,
    .strikeKind = 1,
    .damage = Times(1, 5),
    .success = {esDamage, esPosition, esKO, esInjury, esStats},
    .defenderInactiveFirst = true,
};

// Strike kind -1, like kMoveToGround and kPositioning. The level reads atKicks alone while the
// attack averages kicks with ground game. It opens with esGroundInactive, ends without esStats,
// and on failure uses fiBeforeText.
constexpr TExchangeRow kGroundKicksToStand = {
    .trace = "ActGroundKicksToStand",
    .choice = mcByLevel,
    .lists = One(&U::GroundToStanding1),
    .levelAttack = V(atKicks),
    .levelDefence = V(atDodging),
    .attack = {Mean(atKicks, atGroundGame), {atStrength, atAgility, atDodging, atGroundGame}},
    .defence = {V(atDodging), {atStrength, atAgility, atDodging, atKicks}},
    .bonus = sbNone,
    .tiredness = true,
    .strikeKind = -1,
    .damage = Times(1, 5),
    .success = {esGroundInactive, esDamage, esPosition, esKO, esInjury},
    .failureInactivity = fiBeforeText,
};

// Moving the fight to the ground; the trace log names it "ActTakedown".
constexpr TExchangeRow kMoveToGround = {
    .trace = "ActTakedown",
    .choice = mcByLevel,
    .lists = One(&U::MoveToGround),
    .levelAttack = V(atGroundGame),
    .levelDefence = V(atAgility),
    .attack = {V(atGroundGame), {atStrength, atAgility, atControl, atDodging}},
    .defence = {V(atAgility), {atStrength, atGroundGame, atDodging, atKicks}},
    .bonus = sbNone,
    .tiredness = true,
    .strikeKind = -1,
    .damage = kNoDamage,
    .success = {esPosition},
};

// The level reads punches against dodging, while the scores average takedowns with agility against
// strength. It deals no damage.
constexpr TExchangeRow kPullGuard = {
    .trace = "ActPullGuard",
    .choice = mcByLevel,
    .lists = One(&U::PullGuard1),
    .levelAttack = V(atPunches),
    .levelDefence = V(atDodging),
    .attack = {Mean(atTakedowns, atAgility),
               {atStrength, atAgility, atSubmissions, atClinchGrappling}},
    .defence = {V(atStrength), {atDodging, atAgility, atTDDef, atClinchGrappling}},
    .bonus = sbNone,
    .tiredness = true,
    .strikeKind = 0,
    .damage = kNoDamage,
    .success = {esPosition, esRoundPoints, esStats},
};

// Takes kPunchAttack and kStandingStrike from the standing punch, and draws from one list.
constexpr TExchangeRow kCapitalizeStanding = {
    .trace = "ActCapitalizeStanding",
    .choice = mcByLevel,
    .lists = One(&U::CapitalizeStanding),
    .levelAttack = V(atPunches),
    .levelDefence = V(atDodging),
    .attack = kPunchAttack,
    .defence = {V(atDodging), {atStrength, atAgility, atPunches, atClinchGrappling}},
    .bonus = sbNone,
    .tiredness = true,
    .strikeKind = 0,
    .damage = kPlain,
    .success = kStandingStrike,
};

// The rows by action code; codes of another shape (or no action) hold nullptr.
constexpr std::array<const TExchangeRow*, acLastCode + 1> kRowsByCode = [] {
  // Value-initialisation leaves every slot nullptr. Only the codes assigned below get a row, and
  // assigning the same code twice keeps the later row.
  std::array<const TExchangeRow*, acLastCode + 1> rows{};
  rows[acPunch] = &kPunch;
  rows[acKick] = &kKick;
  rows[acClinch] = &kClinch;
  rows[acTakedown] = &kTakedown;
  rows[acDirtyBoxingPunch] = &kDirtyBoxingPunch;
  rows[acThaiPunch] = &kThaiPunch;
  rows[acClinchTakedown] = &kClinchTakedown;
  rows[acGnP] = &kGnP;
  rows[acFancyPunch] = &kFancyPunch;
  rows[acFancyKick] = &kFancyKick;
  rows[acHeadbutt] = &kHeadbutt;
  rows[acEyePoke] = &kPoke;
  rows[acGroinKick] = &kGroinKick;
  rows[acSlam] = &kSlam;
  rows[acSuplex] = &kSupplex;
  rows[acSoccerKicks] = &kSoccerKicks;
  rows[acStomps] = &kStomps;
  rows[acKickToGround] = &kStandKickToGround;
  rows[acMoveToGround] = &kMoveToGround;
  rows[acStrikesFromGuard] = &kStrikesFromGuard;
  rows[acGroundKicksToStand] = &kGroundKicksToStand;
  rows[acPullGuard] = &kPullGuard;
  rows[acGnPElbows] = &kGnPElbows;
  rows[acCapitalizeStanding] = &kCapitalizeStanding;
  rows[acCapitalizeGround] = &kCapitalizeGround;
  rows[acKneesOnGround] = &kKneesOnGround;
  rows[acThaiKnee] = &kThaiKnee;
  rows[acGrapplingKnee] = &kGrapplingKnee;
  rows[acGrapplingPunch] = &kGrapplingPunch;
  return rows;
}();

}  // namespace

// Positioning runs the course once its own step has found a ground position.
constexpr TExchangeRow kPositioning = {
    .trace = "ActPositioning",
    .choice = mcGroundPosition,
    .lists = {},
    .levelAttack = V(atPunches),
    .levelDefence = V(atDodging),
    .attack = {V(atPunches), {atStrength, atAgility, atDodging, atClinchGrappling}},
    .defence = {V(atDodging), {atStrength, atAgility, atDodging, atClinchGrappling}},
    .bonus = sbNone,
    .tiredness = true,
    .strikeKind = -1,
    .damage = kNoDamage,
    .success = {esRoundPoint, esPosition},
    .failureInactivity = fiAfterText,
};

// kPositioning lies outside the anonymous namespace and outside kRowsByCode, so FindExchangeRow
// never returns it; this is the way to reach it.
const TExchangeRow& PositioningRow() {
  return kPositioning;
}

// Returns nullptr for any code below 0 or above acLastCode, and for any code in range that was
// given no row. For example, -1 gives nullptr.
const TExchangeRow* FindExchangeRow(int code) {
  if (code < 0 || code >= static_cast<int>(kRowsByCode.size())) return nullptr;
  return kRowsByCode[static_cast<size_t>(code)];
}

// Style 1 gives the Thai row and 2 the dirty-boxing row. Any other value, including 0 and
// negatives, gives the grappling row.
const TExchangeRow& PunchClinchRow(int style) {
  switch (style) {
    case 1:
      return kThaiPunch;
    case 2:
      return kDirtyBoxingPunch;
    default:
      return kGrapplingPunch;
  }
}

// Has no dirty-boxing knee: every style except 1 gets the grappling knee.
const TExchangeRow& KickClinchRow(int style) {
  return style == 1 ? kThaiKnee : kGrapplingKnee;
}

// Resolves each key either to ClinchAverage, for kClinchAverage, or to the fighter's effective
// attribute.
double TableValue(const TFighter& fighter, TTableValue value) {
  const auto one = [&fighter](int key) {
    return key == kClinchAverage ? fighter.ClinchAverage()
                                 : fighter.Effective(static_cast<TAttribute>(key));
  };
  // A single-key value is read as is.
  if (value.second == kNoValue) return one(value.first);
  // The two resolved keys are averaged in double, so 61 and 70 give 65.5.
  return (one(value.first) + one(value.second)) / 2;
}

}  // namespace zvk
