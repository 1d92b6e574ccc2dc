#include "BoutMaking.h"

#include <cmath>
#include <cstdlib>

#include "NamedLines.h"
#include "Numbers.h"
#include "Paths.h"
#include "TextFile.h"

namespace zvk {

int ReactionOf(const TFighter& f1, const TFighter& f2) {
  // The same share of the fights' scores goes to both ratings: it moves them against the
  // thresholds without changing the gap.
  const double p =
      (static_cast<double>(f1.History.TotalFightScore()) + f2.History.TotalFightScore()) / 100.0;
  const double r1 = f1.RankingPoints() + p;
  const double r2 = f2.RankingPoints() + p;
  // Weight classes come from files and may be any int: the distance is taken wide.
  const double w =
      std::fabs(static_cast<double>(f1.WeightClass) - static_cast<double>(f2.WeightClass)) + 1;
  const double gap = w * std::fabs(r1 - r2) / 2;
  // A gap beyond any int (ratings or classes from hand-edited files) counts as the widest band.
  const long long e = std::isfinite(gap) && gap < 1e15 ? RoundHalfEven(gap) : 1000;
  const auto both = [&](double limit) { return r1 > limit && r2 > limit; };
  if (e <= 20) return both(300) ? 6 : both(275) ? 5 : both(250) ? 4 : 3;
  if (e <= 35) return both(275) ? 5 : both(250) ? 4 : 3;
  if (e <= 999) return both(250) ? 3 : w == 1 ? 2 : w == 2 ? 1 : 0;
  return 3;
}

double BoutExcitement(const TBout& bout) {
  // Class 5 lies between a good fight (3) and a dream fight (5): it promises 4.
  static constexpr double kBase[] = {0, 0.5, 1, 1.5, 3, 4, 5};
  double excitement = bout.Reaction >= 0 && bout.Reaction <= 6 ? kBase[bout.Reaction] : 0;
  if (bout.TitleBout) excitement += 0.5;
  const double points = (bout.Fighter1 ? bout.Fighter1->RankingPoints() : 0.0) +
                        (bout.Fighter2 ? bout.Fighter2->RankingPoints() : 0.0);
  const double x = points / 400;
  if (x > 0) excitement += x;
  // Ratings from hand-edited files may be anything: the promise stays within 0..5.
  if (!(excitement <= 5)) excitement = 5;
  return excitement;
}

int PopularityIndex(const TRecordHistory& history) {
  if (history.Count() == 0) return mlNoEvent;
  const int t = history.TotalFightScore();
  const bool one = history.Count() == 1;
  if (t < 0) return mlPopularity4;
  if (t <= 50) return one ? mlPopularity1 : mlPopularity0;
  if (t <= 100) return mlPopularity1;
  if (t <= 200) return one ? mlPopularity3 : mlPopularity2;
  if (t <= 400) return mlPopularity3;
  if (t <= 9999) return one ? mlPopularity3 : mlPopularity4;
  return mlPopularity4;
}

std::string PopularityText(const TFighter& fighter, const TStrings& misc) {
  return LineAt(misc, PopularityIndex(fighter.History));
}

std::string ReactionText(int reaction, const TStrings& misc) {
  if (reaction < 0 || reaction > mlReaction6 - mlReaction0) return std::string();
  return LineAt(misc, mlReaction0 + reaction);
}

namespace {

PReferee ReadReferee(const std::string& path) {
  auto referee = std::make_shared<TReferee>();
  referee->LoadFromFile(path);
  return referee;
}

}  // namespace

std::string BoutRefereeFile(const std::string& refereesDir, const std::string& name) {
  // The name comes from the organization's file: one that is no file name never leaves the
  // referees folder.
  if (IsSafeFileName(name)) {
    std::string path = FindNamedFile(refereesDir, name + ".txt");
    if (FileExists(path)) return path;
  }
  return FindDataFile(refereesDir, "The Referee.txt");
}

PReferee NewBoutReferee(const TOrganization& organization, const std::string& refereesDir) {
  return ReadReferee(BoutRefereeFile(refereesDir, organization.RandomReferee()));
}

PReferee LoadRefereeNamed(const std::string& refereesDir, const std::string& name) {
  CheckFileName(name);
  return ReadReferee(FindNamedFile(refereesDir, name + ".txt"));
}

}  // namespace zvk
