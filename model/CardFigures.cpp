/*
 * Computes the texts and picture names of the card-details window from a built card, its bout list
 * and the card being played. Expected excitement is averaged per card part with PartMean. For the
 * whole card it comes from OverallExcitement, which weights each bout once by its highest place.
 * Achieved ratings are averaged the same way once results are ready. ChampionCandidate finds the
 * last tournament bout's winner and organization, and MakeChampion writes his name into that
 * organization's list of champions.
 */
#include "CardFigures.h"

#include "ApplicationUtils.h"
#include "Errors.h"
#include "Numbers.h"

namespace zvk {

namespace {

// The four groups of the overall excitement, in the order a bout is tested against them.
struct TWeightedGroup {
  // Member pointer to the TBout flag that puts a bout in this group.
  bool TBout::*Flag;
  double Weight;
};
// Highest place comes first, so a bout flagged both main event and main card counts only as main
// event.
constexpr TWeightedGroup kOverallGroups[] = {{&TBout::MainEvent, 5.0},
                                             {&TBout::CoMainEvent, 4.0},
                                             {&TBout::MainCard, 3.0},
                                             {&TBout::PrelimFight, 1.5}};

std::string VersusOf(const PBout& bout) {
  // A null bout shows as "-", the same as TCardFigures' defaults.
  return bout ? bout->VersusText() : "-";
}

std::string WinnerOf(const PBout& bout) {
  return bout ? bout->WinnerText() : "-";
}

}  // namespace

bool InCardPart(const TBout& bout, TCardPart part) {
  switch (part) {
    case TCardPart::MainEvent:
      // The main event part joins the main and co-main events; a bout flagged only as tournament
      // is in no part.
      return bout.MainEvent || bout.CoMainEvent;
    case TCardPart::MainCard:
      return bout.MainCard;
    case TCardPart::Prelim:
      return bout.PrelimFight;
  }
  return false;
}

std::optional<double> PartMean(const TBoutList& bouts, TCardPart part, const TBoutValue& value) {
  double sum = 0.0;
  int count = 0;
  for (const PBout& bout : bouts)
    if (bout && InCardPart(*bout, part)) {
      sum += value(*bout);
      ++count;
    }
  // A part without bouts gives none instead of dividing by zero.
  if (count == 0) return std::nullopt;
  return sum / count;
}

TWeightedExcitement OverallExcitement(const TBoutList& bouts, const TBoutValue& excitement) {
  constexpr size_t kGroups = std::size(kOverallGroups);
  std::array<double, kGroups> sums{};
  std::array<int, kGroups> counts{};
  for (const PBout& bout : bouts) {
    if (!bout) continue;
    for (size_t g = 0; g < kGroups; ++g)
      if ((*bout).*kOverallGroups[g].Flag) {
        sums[g] += excitement(*bout);
        ++counts[g];
        // The break keeps each bout in one group only.
        break;
      }
  }
  TWeightedExcitement overall;
  for (size_t g = 0; g < kGroups; ++g)
    if (counts[g] > 0) {
      // Example: one main event at 4.0 and two main-card bouts averaging 3.0 give Total 4×5 + 3×3
      // = 29 and Scale 5×5 + 5×3 = 40. Groups without bouts add to neither, so the star picture
      // rates only against the groups present.
      overall.Total += sums[g] / counts[g] * kOverallGroups[g].Weight;
      overall.Scale += 5.0 * kOverallGroups[g].Weight;
    }
  return overall;
}

std::string AttendanceText(const TFightCard& card) {
  return IntToStr(card.Attendance) + " (" +
         IntToStr(TApplicationUtils::IntPercent(card.Capacity, card.Attendance)) + "%)";
}

std::string CardInfoText(const TFightCard& card, const std::string& instruction) {
  // The instruction says how to play the card: once it is played it would send the user back
  // to a button that is locked.
  if (card.ResultsReady)
    return "The card has been played: its results are on the Card Info and Reputation Result "
           "tabs, its bouts on the Fight Card tab.";
  if (card.Finished)
    return "The card is under way: its results appear here when the last bout is over.";
  return instruction;
}

std::string ReputationPictureFile(double change) {
  if (change > 0) return "UpReputation.png";
  if (change == 0) return "EqualRep.png";
  return "DownReputation.png";
}

TCardFigures CardFigures(const TFightCard& built, const TBoutList& bouts, const TFightCard& played,
                         const TBoutValue& excitement) {
  TCardFigures figures;
  const auto rating = [](const TBout& bout) { return bout.Rating; };
  for (int p = 0; p < kCardPartCount; ++p)
    if (const auto mean = PartMean(bouts, static_cast<TCardPart>(p), excitement))
      figures.Before[static_cast<size_t>(p)] =
          TApplicationUtils::StarPictureFile(kExcitementStarScale, *mean);
  const TWeightedExcitement overall = OverallExcitement(bouts, excitement);
  figures.OverallBefore = TApplicationUtils::StarPictureFile(overall.Scale, overall.Total);
  figures.Attendance = AttendanceText(built);
  figures.PPVBuys = IntToStr(built.PPVBuys);
  // Without results, the After pictures, fights of the night, tournament winner and reputation
  // texts keep their defaults.
  if (!built.ResultsReady) return figures;

  figures.WorstFight = VersusOf(built.WorstBout());
  figures.BestFight = VersusOf(built.BestBout());
  figures.KOOfTheNight = WinnerOf(built.KOOfTheNight);
  figures.SubOfTheNight = WinnerOf(built.SubmissionOfTheNight);
  figures.OverallAfter = TApplicationUtils::StarPictureFile(kRatingStarScale, built.Quality);
  for (int p = 0; p < kCardPartCount; ++p)
    if (const auto mean = PartMean(bouts, static_cast<TCardPart>(p), rating))
      figures.After[static_cast<size_t>(p)] =
          TApplicationUtils::StarPictureFile(kRatingStarScale, *mean);
  if (played.Tournament) {
    const PFighter winner = played.TournamentWinner();
    if (!winner->Name.empty()) figures.TournamentWinner = winner->Name;
    // An empty name would make the weight class vacant, not give it a champion.
    figures.CanMakeChampion = ChampionCandidate(played).has_value();
  }
  for (int r = 0; r < kShownRegionCount; ++r) {
    // Regions are read from kFirstRegion on, so Reputation[0] shows HypeChanges[kFirstRegion].
    const double change = built.HypeChanges[static_cast<size_t>(kFirstRegion + r)];
    figures.Reputation[static_cast<size_t>(r)] = FormatFloat("0.00", change);
    figures.ReputationPictures[static_cast<size_t>(r)] = ReputationPictureFile(change);
  }
  return figures;
}

std::optional<TChampionCandidate> ChampionCandidate(const TFightCard& played) {
  if (!played.Tournament || !played.Bouts) return std::nullopt;
  PBout last;
  // Every bout is scanned, so the last tournament bout in card order is kept.
  for (const PBout& bout : *played.Bouts)
    if (bout && bout->Tournament) last = bout;
  if (!last) return std::nullopt;
  PFighter winner = played.TournamentWinner();
  if (!winner || winner->Name.empty()) return std::nullopt;
  // A bout the card controller never set up holds a new, unnamed organization.
  POrganization organization = last->Organization && !last->Organization->Name.empty()
                                   ? last->Organization
                                   : played.Organization;
  if (!organization) return std::nullopt;
  return TChampionCandidate{std::move(winner), std::move(organization)};
}

std::string ChampionQuestion(const TFighter& winner, const std::string& weightClassName) {
  return "Are you sure you want to make " + winner.Name + " the " + weightClassName + " champion?";
}

void MakeChampion(TOrganization& organization, const TFighter& winner) {
  const int weightClass = winner.WeightClass;
  if (weightClass < 0 || weightClass >= kWeightClassCount) throw EListError(weightClass);
  // A short list read from a file still names every class up to the winner's.
  if (organization.Champions.size() <= static_cast<size_t>(weightClass))
    organization.Champions.resize(static_cast<size_t>(weightClass) + 1);
  organization.Champions[static_cast<size_t>(weightClass)] = winner.Name;
}

}  // namespace zvk
