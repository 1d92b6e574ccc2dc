// The rows of the exchange action table: what fills the common course of an exchange for each
// action that follows it. Read by ExchangeActions.cpp (the course) and defined in ActionTable.cpp
// (one row per action, so an action's whole behaviour reads in one place).
#pragma once

#include <array>

#include "ApplicationUtils.h"
#include "FightEngine.h"
#include "Fighter.h"

namespace zvk {

// A value the table reads from a fighter: one effective attribute, or the mean of two. The clinch
// average is not an attribute but stands where one would.
constexpr int kClinchAverage = AttributeCount;
constexpr int kNoValue = -1;

struct TTableValue {
  int first = kNoValue;
  int second = kNoValue;  // kNoValue: the first alone, else (first + second) / 2
};

// Where the move list comes from.
enum TMoveChoice : unsigned char {
  mcByLevel,           // lists[level - 1]
  mcKneesOnGround,     // side mount: the head list on UR(Aggressiveness) >= 12; else the side list
  mcPoke,              // the ground poke when the attacker is down, else the standing one
  mcClinchTakedown,    // by the attacker's clinch-takedown style
  mcClinch,            // by the attacker's clinch style
  mcGroundPosition,    // the positioning lists by ground position, side and hooks
  mcStrikesFromGuard,  // lists[level - 1], or the taken back's by level when the back is taken
};

// A fixed amount added to the attack score.
enum TScoreBonus : unsigned char {
  sbNone,
  sbPlus3,         // the clinch entry
  sbGroundStrike,  // GetGroundStrikeBonus
  sbMinusLevel,    // the fancy kick: the attack level taken from the sum
};

struct TScoreTerms {
  TTableValue main;
  std::array<int, 4> extras;  // TAttribute values
};

// What follows the success text, in the order of the row.
enum TExchangeStep : unsigned char {
  esEnd,
  esDamage,
  esPosition,
  esKO,
  esInjury,
  esCut,
  esStats,
  esGroundActive,    // the attacker's ground inactivity := 0
  esGroundInactive,  // the attacker's ground inactivity + 1
  esFancyBonus,      // the attacker's own fancy bonus := the row's success bonus
  esDownTurns,       // the attacker's down turns := 3
  esRoundPoints,     // 5 striking points to the attacker
  esRoundPoint,      // 1 striking point (positioning)
  esFoulPenalty,     // Round(damage / 20) to the victim's foul penalty
  esReferee,         // the referee looks at the foul
};

// Damage of a landed move: (DamageRating + ratingAdd) x d x level x num / den + add, or a fixed
// amount. The factor is held as a fraction so that 0.6 of a value rounds as 0.6 of it would.
struct TDamageTerms {
  bool deals = false;
  double fixed = 0;  // > 0: this amount, whatever the scores
  double ratingAdd = 0;
  int num = 1;
  int den = 1;
  double add = 0;
};

enum TFailureInactivity : unsigned char {
  fiNone,
  fiBeforeText,  // the attacker's ground inactivity + 1 before the failure text
  fiAfterText,   // ... after it
};

struct TExchangeRow {
  const char* trace = "";
  TMoveChoice choice = mcByLevel;
  std::array<TStrings TApplicationUtils::*, 3> lists;  // by level (1, 2, 3)
  TTableValue levelAttack;                             // kNoValue: no attack level
  TTableValue levelDefence;
  TScoreTerms attack;
  TScoreTerms defence;
  TScoreBonus bonus = sbNone;
  bool tiredness = true;
  int strikeKind = -1;              // -1: no strike counters
  bool landedCountsThrown = false;  // the clinch entry counts StrikesThrown as its successes
  TDamageTerms damage;
  std::array<TExchangeStep, 10> success{};
  int fancyOnSuccess = 0;
  int fancyOnFailure = 0;  // 0: none
  TFailureInactivity failureInactivity = fiNone;
  bool defenderInactiveFirst = false;   // the downed defender's ground inactivity + 1 first
  bool refereeBreaksOnFailure = false;  // an ordinary failure: the referee may break the clinch
  int foulMiscLine = 0;                 // the foul's name in Misc.txt, for the referee
};

// The row of an action code that follows the common course, or nullptr.
const TExchangeRow* FindExchangeRow(int code);
// The clinch strikes by style (1 Thai, 2 dirty boxing, 3 grappling; the knees take 2 as 3).
const TExchangeRow& PunchClinchRow(int style);
const TExchangeRow& KickClinchRow(int style);
const TExchangeRow& PositioningRow();

double TableValue(const TFighter& fighter, TTableValue value);

}  // namespace zvk
