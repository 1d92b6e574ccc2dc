// Many seeded bouts of a data root, played headlessly by the engine, and the table that says how
// the world plays: how bouts end, overall and by weight class, in which round the finishes come,
// and how often the better-ranked fighter wins for each gap in ranking points. A world's maker
// reads it to see whether the world plays like the sport; the figures are a world's, not the
// engine's, since the engine's rules stay the same for every world.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zvk::bouttable {

struct TBoutTableOptions {
  int Bouts = 10000;
  std::uint64_t Seed = 1;
  // The organization of every bout (name or acronym); empty: each bout draws one of the root's
  // organizations.
  std::string Organization;
  int Rounds = 3;
  int Minutes = 5;  // every round's length; 0 keeps the organization's
};

// How one bout ended, as the table counts it.
enum TMethod : int { mdKO, mdTKO, mdSubmission, mdTowel, mdDoctor, mdDecision, mdDraw, mdCount };
inline constexpr const char* MethodNames[mdCount] = {
    "KO", "TKO (referee)", "Submission", "Towel", "Doctor stoppage", "Decision", "Draw"};

struct TBoutOutcome {
  int WeightClass = 0;
  std::array<std::string, 2> Names;
  std::array<double, 2> RankingPoints{};
  std::array<double, 2> AttributeSums{};
  TMethod Method = mdDecision;
  int Round = 0;    // the round the bout ended in
  int Winner = -1;  // slot 0 or 1; -1 for a draw
};

// Plays the bouts: each a random pair of one weight class (the class drawn first, among those
// with two fighters or more), under a referee of its organization's list, at the preferences'
// defaults, with Quick Sim. The same root, options and seed give the same bouts. Throws when the
// root holds no class with two fighters or no organization.
std::vector<TBoutOutcome> PlayBouts(const std::string& dataRoot, const TBoutTableOptions& options);

// The table as text, one line per row.
std::string FormatTable(const std::vector<TBoutOutcome>& outcomes);

// Every fighter who fought: bouts, wins, losses and how he won, best record first.
std::string FormatFighters(const std::vector<TBoutOutcome>& outcomes);

// The figures a world is judged by.
struct TWorldFigures {
  int Bouts = 0;
  double BetterRankedWins = 0;  // percent of the bouts between fighters of unequal points
  double Decisions = 0;         // percent of all bouts, draws included
  double SubmissionSpread = 0;  // points between the classes' highest and lowest submission share
};
TWorldFigures Figures(const std::vector<TBoutOutcome>& outcomes);

}  // namespace zvk::bouttable
