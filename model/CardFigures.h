// The figures of an event card as its details window shows them: the expected excitement of the
// card's parts before the event and their achieved ratings after it, attendance and pay-per-view
// buys, the fights of the night, the tournament winner and the regional reputation changes; and
// making the tournament winner a champion. The window only places these texts and pictures.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "FightCard.h"

namespace zvk {

// The parts of a card rated apart. A bout flagged for several parts counts in each of them; the
// main event part holds the main and the co-main event.
enum class TCardPart { MainEvent = 0, MainCard = 1, Prelim = 2 };
constexpr int kCardPartCount = 3;
bool InCardPart(const TBout& bout, TCardPart part);

using TBoutValue = std::function<double(const TBout&)>;

// The mean of value over the bouts of a part; none when the part holds no bout.
std::optional<double> PartMean(const TBoutList& bouts, TCardPart part, const TBoutValue& value);

// The whole card's expected excitement: each bout counts once, in the first of main event
// (weight 5), co-main event (4), main card (3) and prelim fight (1.5) it is flagged for; each
// group with a bout adds its mean times its weight to Total and 5 times its weight to Scale.
struct TWeightedExcitement {
  double Total = 0.0;
  double Scale = 0.0;
};
TWeightedExcitement OverallExcitement(const TBoutList& bouts, const TBoutValue& excitement);

// The bouts' ratings run 0..750; the pictures after the event rate them on this scale.
constexpr double kRatingStarScale = 500.0;
constexpr double kExcitementStarScale = 5.0;

// The regions whose reputation change is shown: North America .. Australia.
constexpr int kShownRegionCount = 6;

struct TCardFigures {
  // Star picture file names (TApplicationUtils::StarPictureFile), indexed by TCardPart. An empty
  // name leaves the window's picture as it is (a part without bouts, or results not ready).
  std::array<std::string, kCardPartCount> Before;
  std::array<std::string, kCardPartCount> After;
  std::string OverallBefore;
  std::string OverallAfter;
  std::string Attendance;  // "attendance (p%)"
  std::string PPVBuys;
  // "-" where the card has no such bout (or no results yet).
  std::string BestFight = "-";
  std::string KOOfTheNight = "-";
  std::string SubOfTheNight = "-";
  std::string WorstFight = "-";
  std::string TournamentWinner = "-";
  bool CanMakeChampion = false;
  // Changes of regions 1..6 formatted "0.00" and their picture file names; empty before results.
  std::array<std::string, kShownRegionCount> Reputation;
  std::array<std::string, kShownRegionCount> ReputationPictures;
};

// built is the card being built with its bout list bouts; played is the card being played, whose
// tournament winner is shown. The results part is filled only once built's ResultsReady is set.
TCardFigures CardFigures(const TFightCard& built, const TBoutList& bouts, const TFightCard& played,
                         const TBoutValue& excitement);

std::string AttendanceText(const TFightCard& card);
// The line at the top of the details: the instruction (Misc.txt mlCardInfo) while the card is being
// built, then what stands on the card once it has been started and once it has been played.
std::string CardInfoText(const TFightCard& card, const std::string& instruction);
// "UpReputation.png" above 0, "EqualRep.png" at exactly 0, "DownReputation.png" below.
std::string ReputationPictureFile(double change);

// Who can be made champion after a played tournament card, and in which organization: the winner
// of the last tournament bout and that bout's own organization (the card's when the bout holds
// none). None when the card holds no tournament or its last tournament bout is not fought.
struct TChampionCandidate {
  PFighter Winner;
  POrganization Organization;
};
std::optional<TChampionCandidate> ChampionCandidate(const TFightCard& played);

// What the details ask before making the winner champion: "Are you sure you want to make <name>
// the <weight class> champion?".
std::string ChampionQuestion(const TFighter& winner, const std::string& weightClassName);

// The winner's name on the line of his weight class of the organization's mixed-martial-arts
// champions. A weight class outside the list raises EListError and changes nothing.
void MakeChampion(TOrganization& organization, const TFighter& winner);

}  // namespace zvk
