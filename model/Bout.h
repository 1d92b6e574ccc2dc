// One bout between two fighters: who fights under which referee and organization, its placement
// on the card, its rule overrides, how far it went, its result, both corners' statistics, the
// play-by-play and its rating. A bout refers to its fighters, referee and organization and owns
// none of them.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "Fighter.h"
#include "Organization.h"
#include "Referee.h"
#include "SplitStrings.h"
#include "Statistic.h"

namespace zvk {

class TBout {
 public:
  TBout() { Init(); }
  // New fighters, referee, statistics, organization and play-by-play; "N/A" results, Winner and
  // RoundsOverride -1, overrides and tournament flags cleared. Other fields are left as they are,
  // as the engine reuses a bout and resets the rest itself.
  void Init();

  PFighter Fighter1;
  PFighter Fighter2;
  int Winner = -1;  // 0 Fighter1, 1 Fighter2, -1 none (unfought or drawn)
  PReferee Referee;
  POrganization Organization;
  int Round = 0;     // 1-based; after the fight the last round fought
  int Seconds = 0;   // elapsed in the current round
  int Reaction = 0;  // crowd reaction class 0..6
  double Rating = 0.0;
  std::string ResultText = "N/A";
  std::string ResultType = "N/A";
  bool TitleBout = false;
  std::array<TStatistic, 2> Statistics{};  // slot 0 Fighter1, slot 1 Fighter2
  bool MainEvent = false;
  bool CoMainEvent = false;
  bool PrelimFight = false;  // preliminary bouts do not count for pay-per-view buys
  bool MainCard = false;
  bool Tournament = false;
  bool TournamentPaired = false;  // its winner already stands in a later tournament bout
  std::string EventName;
  TStrings PBPLines;
  bool RatingFloored = false;
  int RoundsOverride = -1;  // 0 or less: the organization's
  bool NoTimeLimits = false;
  int MinutesOverride = 0;  // 0 or less: the organization's
  bool CatchWeight = false;
  std::string TitleHolder;

  // Rule getters: the bout's overrides before the organization's mixed-martial-arts rules.
  int GetRounds() const;
  int GetFirstRoundMinutes() const;
  int GetNextRoundMinutes() const;
  int GetRoundMinutes(int round) const;
  bool GetNoTimeLimits() const;
  // The current round's length in seconds, counted wide: a file may give any int of minutes.
  long long RoundSeconds() const;
  // The clock has reached the current round's length, in a bout with time limits.
  bool AtTheBell() const;

  // Seconds of fight time up to Round and Seconds, with the bout's own round minutes.
  int FightDuration() const;
  // The rating computed afresh, stored in Rating (uncapped); 0 when the bout has no duration or
  // no score to compare with.
  double ComputeRating();
  // Rating := ComputeRating, capped at 750; returns the rating before the cap.
  double UpdateRating();
  double GetRating();  // Rating, rated first when it is exactly 0
  double ActivityRate() const;

  // Statistics of slot 0 or 1; another slot changes nothing. The clinch flag is tested first, and
  // the clinch and ground damage go through their own adders below.
  void AddDamageDealt(int slot, bool inClinch, double amount, bool onGround);
  void AddDamageReceived(int slot, bool inClinch, double amount, bool onGround);
  void AddClinchDamageDealt(int slot, double amount);
  void AddGroundDamageDealt(int slot, double amount);
  void AddClinchDamageReceived(int slot, double amount);
  void AddGroundDamageReceived(int slot, double amount);
  void AddStrikes(int slot, int kind, int thrown, int landed);  // kinds 0..6, others ignored
  void AddGroundTime(int slot, int seconds);

  std::string PlacementText() const;
  std::string VersusText() const;
  std::string SummaryText() const;
  // Winner " ( vs " loser ")"; a bout without a winner names Fighter1 first, as for a draw.
  std::string WinnerText() const;
  // Fighter1;Fighter2;Round;Seconds;ResultText;RefereeName; for the card file.
  std::string ToLine() const;

  // The fighter in the winner's role (Fighter1 for a draw or an unfought bout) and the other.
  const PFighter& WinnerFighter() const { return Winner == 1 ? Fighter2 : Fighter1; }
  const PFighter& LoserFighter() const { return Winner == 1 ? Fighter1 : Fighter2; }
};

using PBout = std::shared_ptr<TBout>;

}  // namespace zvk
