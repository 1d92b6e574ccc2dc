/*
 * Plays many seeded bouts on one reused engine, tallies how they ended, and formats the tallies as
 * tables. LoadCasts pairs each organization, or the one asked for by name or acronym, with the
 * referees it can load. PlayBouts draws the class, pair, cast and referee from TPairDice, runs
 * each bout to its end and keeps a TBoutOutcome. Figures reduces the outcomes to three headline
 * shares. FormatTable and FormatFighters turn the outcomes into tables by method, round and
 * ranking gap, and by fighter.
 */
#include "BoutTable.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "Errors.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "FighterListUtils.h"
#include "Headless.h"
#include "NamedLines.h"
#include "OrganizationList.h"
#include "Paths.h"
#include "RandomSource.h"
#include "Referee.h"
#include "TextUtils.h"

namespace zvk::bouttable {
namespace {

// A bout longer than this is a fault of the data, not a bout; it is counted as it stands.
constexpr int kMaxTicks = 100000;

// A submission whose result text equals the towel line counts as a towel. Every finish kind not
// listed falls to the default: a draw when there is no winner, otherwise a decision.
TMethod MethodOf(const TFightEngine& e) {
  switch (e.State.FinishKind) {
    case fkKnockout:
      return mdKO;
    case fkRefereeStoppage:
      return mdTKO;
    case fkSubmission:
      return e.State.ResultMethod == e.MiscLine(mlTowel) ? mdTowel : mdSubmission;
    case fkDoctorStoppage:
      return mdDoctor;
    default:
      return e.State.WinnerSlot < 0 ? mdDraw : mdDecision;
  }
}

// Sums the fighter's attributes; FormatTable compares these sums to find closely matched pairs.
double AttributeSum(const TFighter& f) {
  double sum = 0;
  for (int i = 0; i < AttributeCount; ++i)
    sum += f.Attribute(static_cast<TAttribute>(i));
  return sum;
}

// Five characters wide with one decimal: 3 of 8 gives " 37.5", and a zero total gives "  0.0"
// instead of dividing by zero.
std::string Percent(int part, int total) {
  char text[16];
  std::snprintf(text, sizeof text, "%5.1f", total > 0 ? 100.0 * part / total : 0.0);
  return text;
}

// Text already at or past the width is returned whole, not cut, so a long label pushes the rest of
// its row to the right.
std::string Padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}
std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Equal ranking points mean no fighter is better ranked; such bouts are left out of the ranking
// figures.
bool BetterRankedKnown(const TBoutOutcome& o) {
  return o.RankingPoints[0] != o.RankingPoints[1];
}
// Gives slot 1 on a tie, so it is only meaningful after BetterRankedKnown.
int BetterRankedSlot(const TBoutOutcome& o) {
  return o.RankingPoints[0] > o.RankingPoints[1] ? 0 : 1;
}

// The gaps in ranking points the table groups bouts by: a lower bound each.
constexpr std::array<double, 6> kGaps = {0, 25, 50, 100, 150, 200};

}  // namespace

// An empty name keeps every organization; otherwise the name or acronym must match through
// SameText. Referee files that cannot be found are skipped. Throws EFileError when no organization
// remains.
std::vector<TCast> LoadCasts(const TApplicationUtils& utils, const std::string& wanted) {
  TOrganizationList list(utils.OrganizationsDir, utils.EventsDir);
  list.loadOrgList();
  std::vector<TCast> casts;
  for (const POrganization& org : list.Organizations) {
    if (!wanted.empty() && !SameText(org->Name, wanted) && !SameText(org->Acronym, wanted))
      continue;
    TCast cast;
    cast.Organization = org;
    for (const std::string& name : org->Referees) {
      const std::string path = FindDataFile(utils.RefereesDir, name + ".txt");
      if (!FileExists(path)) continue;
      auto referee = std::make_shared<TReferee>();
      referee->LoadFromFile(path);
      cast.Referees.push_back(std::move(referee));
    }
    // An organization without a usable list still gets a bout: the referee's defaults.
    if (cast.Referees.empty()) cast.Referees.push_back(std::make_shared<TReferee>());
    casts.push_back(std::move(cast));
  }
  if (casts.empty())
    throw EFileError(wanted.empty() ? "no organization in " + utils.OrganizationsDir
                                    : "no organization named " + wanted);
  return casts;
}

// Unlike ReadBouts, one engine serves every bout. The dice are drawn in the order class, first
// fighter, second fighter, cast, referee, so reordering these draws changes every bout a seed
// gives.
std::vector<TBoutOutcome> PlayBouts(const std::string& dataRoot, const TBoutTableOptions& options) {
  auto utils = std::make_shared<TApplicationUtils>(AsFolder(JoinPath(dataRoot, "ZVK")));
  TFighterListUtils pools(*utils);
  std::vector<int> classes;
  for (int c = 0; c < TFighterListUtils::ClassCount; ++c)
    if (pools.ClassLists[c].size() >= 2) classes.push_back(c);
  if (classes.empty()) throw EFileError("no weight class of " + dataRoot + " holds two fighters");
  const std::vector<TCast> casts = LoadCasts(*utils, options.Organization);

  TSilentView view;
  TManualClock clock;
  TFightEngine engine(utils, view, clock);
  engine.cbQUickSimClick(true);
  TPairDice pairs(options.Seed);
  std::vector<TBoutOutcome> outcomes;
  outcomes.reserve(static_cast<std::size_t>(std::max(0, options.Bouts)));
  for (int i = 0; i < options.Bouts; ++i) {
    // The class is drawn at random here, so the bouts per class vary with the seed.
    const int cls = classes[pairs.Below(static_cast<int>(classes.size()))];
    const TFighterList& pool = pools.ClassLists[cls];
    const int n = static_cast<int>(pool.size());
    const int a = pairs.Below(n);
    // The offset 1 + Below(n - 1) lies between 1 and n - 1, so a fighter never meets himself.
    const int b = (a + 1 + pairs.Below(n - 1)) % n;
    const TCast& cast = casts[pairs.Below(static_cast<int>(casts.size()))];
    const PReferee& referee = cast.Referees[pairs.Below(static_cast<int>(cast.Referees.size()))];

    // Copies: a bout changes its fighters (modifiers, health), and the next bout of the same
    // fighter starts from his file as it stands.
    auto bout = std::make_shared<TBout>();
    bout->Fighter1 = std::make_shared<TFighter>(*pool[a]);
    bout->Fighter2 = std::make_shared<TFighter>(*pool[b]);
    bout->Referee = referee;
    bout->Organization = cast.Organization;
    bout->RoundsOverride = options.Rounds;
    bout->MinutesOverride = options.Minutes;

    // Each bout gets its own dice from the seed and its index, so a bout's play does not depend on
    // the bouts played before it.
    TSeededRandom dice(options.Seed * 1000003ULL + static_cast<std::uint64_t>(i));
    TRandomScope scope(dice);
    engine.Organization = cast.Organization;
    engine.CurrentBout = bout;
    engine.PrepareFight();
    engine.btPlayClick();
    // The same kMaxTicks cap; a bout stopped by the cap is recorded as it stands.
    for (int ticks = 0; clock.Enabled() && ticks < kMaxTicks; ++ticks)
      engine.Timer1Timer();
    // Cleared after each bout so the reused engine's list does not grow from one bout to the next.
    engine.PlayedBouts.clear();

    TBoutOutcome o;
    o.WeightClass = cls;
    for (int s = 0; s < 2; ++s) {
      // Names, ranking points and attribute sums are taken from the pool's fighters, not the
      // played copies.
      const TFighter& f = *pool[s == 0 ? a : b];
      o.Names[s] = f.Name;
      o.RankingPoints[s] = f.RankingPoints();
      o.AttributeSums[s] = AttributeSum(f);
    }
    o.Method = MethodOf(engine);
    o.Round = bout->Round;
    // A draw records no winner even if the engine set a winner slot.
    o.Winner = o.Method == mdDraw ? -1 : engine.State.WinnerSlot;
    outcomes.push_back(std::move(o));
  }
  return outcomes;
}

// Draws count as decisions. The submission spread is the highest class share minus the lowest: 2
// of 10 bouts (20%) and 1 of 20 (5%) give 15 points.
TWorldFigures Figures(const std::vector<TBoutOutcome>& outcomes) {
  TWorldFigures f;
  f.Bouts = static_cast<int>(outcomes.size());
  int ranked = 0, betterWins = 0, decisions = 0;
  std::map<int, std::pair<int, int>> subsByClass;  // submissions, bouts
  for (const TBoutOutcome& o : outcomes) {
    if (BetterRankedKnown(o)) {
      ++ranked;
      betterWins += o.Winner == BetterRankedSlot(o) ? 1 : 0;
    }
    decisions += o.Method == mdDecision || o.Method == mdDraw ? 1 : 0;
    auto& [subs, bouts] = subsByClass[o.WeightClass];
    subs += o.Method == mdSubmission ? 1 : 0;
    ++bouts;
  }
  f.BetterRankedWins = ranked > 0 ? 100.0 * betterWins / ranked : 0;
  f.Decisions = f.Bouts > 0 ? 100.0 * decisions / f.Bouts : 0;
  double lo = 100, hi = 0;
  for (const auto& [cls, counts] : subsByClass) {
    // counts.second is at least 1 for every class in the map, because a class enters the map only
    // with a bout.
    const double share = 100.0 * counts.first / counts.second;
    lo = std::min(lo, share);
    hi = std::max(hi, share);
  }
  f.SubmissionSpread = subsByClass.empty() ? 0 : hi - lo;
  return f;
}

// Method shares are given overall and for each class that has bouts. Finishes are counted by
// round. The better-ranked fighter's record is given by ranking gap and for close pairs. The
// Figures summary closes the table.
std::string FormatTable(const std::vector<TBoutOutcome>& outcomes) {
  const int total = static_cast<int>(outcomes.size());
  std::string out;
  auto line = [&out](const std::string& text) { out += text + "\n"; };

  // Methods overall and by class.
  std::array<std::array<int, mdCount>, TFighterListUtils::ClassCount> byClass{};
  std::array<int, mdCount> all{};
  std::array<int, TFighterListUtils::ClassCount> classBouts{};
  for (const TBoutOutcome& o : outcomes) {
    // Method and weight class index the arrays directly, so they must stay below mdCount and
    // ClassCount.
    ++all[o.Method];
    ++byClass[o.WeightClass][o.Method];
    ++classBouts[o.WeightClass];
  }
  std::string head = Padded("How bouts end (%)", 18) + "    all";
  for (int c = 0; c < TFighterListUtils::ClassCount; ++c)
    if (classBouts[c] > 0) head += "  " + RightAligned(TFighterListUtils::ClassNames[c], 5);
  line(head);
  for (int m = 0; m < mdCount; ++m) {
    std::string row = Padded(MethodNames[m], 18) + "  " + Percent(all[m], total);
    for (int c = 0; c < TFighterListUtils::ClassCount; ++c)
      if (classBouts[c] > 0) row += "  " + Percent(byClass[c][m], classBouts[c]);
    line(row);
  }
  std::string bouts = Padded("bouts", 18) + "  " + RightAligned(std::to_string(total), 5);
  for (int c = 0; c < TFighterListUtils::ClassCount; ++c)
    if (classBouts[c] > 0) bouts += "  " + RightAligned(std::to_string(classBouts[c]), 5);
  line(bouts);
  line("");

  // Finishes by round.
  std::map<int, int> rounds;
  int finishes = 0;
  for (const TBoutOutcome& o : outcomes)
    if (o.Method != mdDecision && o.Method != mdDraw) {
      ++rounds[o.Round];
      ++finishes;
    }
  std::string byRound = "Finishes by round (% of " + std::to_string(finishes) + " finishes):";
  for (const auto& [round, count] : rounds)
    byRound += "  round " + std::to_string(round) + " " + Percent(count, finishes);
  line(byRound);
  line("");

  // The better-ranked fighter, by the gap in ranking points.
  line("Better-ranked fighter by gap in ranking points:");
  line("  gap            bouts   wins %  loses %  draws %  decisions %");
  std::array<std::array<int, 4>, kGaps.size()> gaps{};  // bouts, wins, losses, decisions+draws
  std::array<int, 4> overall{};
  for (const TBoutOutcome& o : outcomes) {
    if (!BetterRankedKnown(o)) continue;
    const double gap = std::abs(o.RankingPoints[0] - o.RankingPoints[1]);
    // Picks the largest lower bound not above the gap: a gap of 120 steps down from 200 to 100,
    // which lands in the row "100-150". The gap is never negative, so the loop stops at index 0.
    std::size_t g = kGaps.size() - 1;
    while (gap < kGaps[g])
      --g;
    // Each bout adds to its gap row and to the overall row.
    for (auto* row : {&gaps[g], &overall}) {
      ++(*row)[0];
      (*row)[1] += o.Winner == BetterRankedSlot(o) ? 1 : 0;
      (*row)[2] += o.Winner == 1 - BetterRankedSlot(o) ? 1 : 0;
      (*row)[3] += o.Method == mdDecision || o.Method == mdDraw ? 1 : 0;
    }
  }
  auto gapRow = [&](const std::string& label, const std::array<int, 4>& r) {
    line("  " + Padded(label, 13) + "  " + Padded(std::to_string(r[0]), 6) + "  " +
         Percent(r[1], r[0]) + "    " + Percent(r[2], r[0]) + "    " +
         Percent(r[0] - r[1] - r[2], r[0]) + "        " + Percent(r[3], r[0]));
  };
  for (std::size_t g = 0; g < kGaps.size(); ++g) {
    const std::string lo = std::to_string(static_cast<int>(kGaps[g]));
    gapRow(g + 1 < kGaps.size() ? lo + "-" + std::to_string(static_cast<int>(kGaps[g + 1]))
                                : lo + " and more",
           gaps[g]);
  }
  gapRow("all", overall);

  // Closely matched pairs: attribute sums within 5.
  std::array<int, 4> close{};
  for (const TBoutOutcome& o : outcomes) {
    // Close pairs must also have a better-ranked fighter, since their row is measured against him.
    if (std::abs(o.AttributeSums[0] - o.AttributeSums[1]) > 5 || !BetterRankedKnown(o)) continue;
    ++close[0];
    close[1] += o.Winner == BetterRankedSlot(o) ? 1 : 0;
    close[2] += o.Winner == 1 - BetterRankedSlot(o) ? 1 : 0;
    close[3] += o.Method == mdDecision || o.Method == mdDraw ? 1 : 0;
  }
  gapRow("close pairs", close);
  line("  (close pairs: attribute sums within 5 of each other)");
  line("");

  const TWorldFigures f = Figures(outcomes);
  char summary[256];
  std::snprintf(summary, sizeof summary,
                "Better-ranked wins %.1f%%; decisions %.1f%%; submission shares of the classes "
                "span %.1f points",
                f.BetterRankedWins, f.Decisions, f.SubmissionSpread);
  line(summary);
  return out;
}

// Rows are keyed by name, so fighters with the same name are merged; the class and points come
// from the last outcome seen. The sort runs by class, then by points from highest; being stable,
// it keeps name order on ties.
std::string FormatFighters(const std::vector<TBoutOutcome>& outcomes) {
  struct TRow {
    int Class = 0;
    double Points = 0;
    int Bouts = 0, Wins = 0, Losses = 0, KOs = 0, Submissions = 0, Stopped = 0, Submitted = 0;
  };
  std::map<std::string, TRow> rows;
  for (const TBoutOutcome& o : outcomes)
    for (int s = 0; s < 2; ++s) {
      TRow& r = rows[o.Names[s]];
      r.Class = o.WeightClass;
      r.Points = o.RankingPoints[s];
      ++r.Bouts;
      if (o.Winner == s) {
        ++r.Wins;
        r.KOs += o.Method == mdKO || o.Method == mdTKO ? 1 : 0;
        r.Submissions += o.Method == mdSubmission ? 1 : 0;
      } else if (o.Winner == 1 - s) {
        ++r.Losses;
        r.Stopped += o.Method == mdKO || o.Method == mdTKO ? 1 : 0;
        r.Submitted += o.Method == mdSubmission ? 1 : 0;
      }
    }
  std::vector<std::pair<std::string, TRow>> sorted(rows.begin(), rows.end());
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& x, const auto& y) {
    if (x.second.Class != y.second.Class) return x.second.Class < y.second.Class;
    return x.second.Points > y.second.Points;
  });
  std::string out =
      "                                                     won by           lost by\n"
      "class  fighter                      points  bouts  wins %  KO/TKO  sub  KO/TKO  sub\n";
  for (const auto& [name, r] : sorted) {
    char text[160];
    // Each row is formatted into a 160-byte buffer; snprintf cuts off anything longer.
    std::snprintf(text, sizeof text, "%-5s  %-27s  %6.1f  %5d   %s  %6d  %3d  %6d  %3d\n",
                  TFighterListUtils::ClassNames[r.Class], name.c_str(), r.Points, r.Bouts,
                  Percent(r.Wins, r.Bouts).c_str(), r.KOs, r.Submissions, r.Stopped, r.Submitted);
    out += text;
  }
  return out;
}

}  // namespace zvk::bouttable
