// One event: a named card of an organization at a venue in a region, its bouts, an optional
// single-elimination tournament, its broadcast options and, once played, its economics (quality,
// pay-per-view buys, attendance, hype change per region). Stored as a card file in the events
// folder. A card refers to its organization and bouts and owns neither.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Bout.h"
#include "Fighter.h"
#include "Organization.h"
#include "SplitStrings.h"

namespace zvk {

// The bout list is the card builder's; the card is given it and appends tournament bouts to it.
using TBoutList = std::vector<PBout>;
using PBoutList = std::shared_ptr<TBoutList>;

class TFightCard {
 public:
  std::string Name = "Default Card Name";
  POrganization Organization = std::make_shared<TOrganization>();
  int Region = 0;   // 1..10, index into the organization's RegionHype
  PBoutList Bouts;  // none until the card's owner assigns one
  bool Tournament = false;
  int TournamentBoutsLeft = 0;
  double Quality = 0.0;
  int BoutCursor = 0;
  bool OnPPV = false;
  bool FreeBroadcast = false;
  std::string Venue;
  int Capacity = 0;
  bool DontFullyRecover = false;
  bool Finished = false;      // started: its options are locked
  bool ResultsReady = false;  // every bout played and the results computed
  bool Stored = false;        // saved to the events folder in this run (not part of the file)
  int PPVBuys = 0;
  int Attendance = 0;
  TRegionValues HypeChanges{};  // indexed by region 1..10
  bool AffectsHype = true;
  std::string Notes;
  TStrings BoutLines;  // the bout lines of a stored card, filled only by LoadFromFile
  double BestSubmissionScore = 0.0;
  double BestKOScore = 0.0;
  PBout SubmissionOfTheNight;
  PBout KOOfTheNight;

  // The card file: 17 positional lines, then one TBout::ToLine per bout of Bouts, or, for a card
  // without a bout list (a loaded one), its BoutLines as they were read.
  TStrings ToLines() const;
  void SaveToFile(const std::string& path) const;  // EFileError when it cannot be written
  // Where the card is stored in the events folder: FileBaseName + ".txt". Throws EFileError when
  // the card's or the organization's name cannot be part of a file name.
  std::string FilePath(const std::string& eventsFolder) const;
  void SaveToFolder(const std::string& eventsFolder) const;  // SaveToFile(FilePath(...))
  // The stored event this card would replace: the file of FilePath, or one whose name differs
  // from it only in case; empty when the events folder holds none (EFileError as FilePath).
  std::string StoredEventPath(const std::string& eventsFolder) const;
  // A name under which the card replaces no stored event of its organization: Name + " 2",
  // " 3" ... up to " 999"; empty when none of those is free or can be a file name.
  std::string FreeStoredName(const std::string& eventsFolder) const;
  // Reads a stored card: the header fields, a new Organization holding only its name, and the bout
  // lines into BoutLines; Bouts is left alone. Throws EFileError for a missing file, EListError for
  // fewer than 17 lines and EConvertError for a number that does not read.
  void LoadFromFile(const std::string& path);
  // Seventeen lines and a bout line per bout: a card file of a megabyte is not one.
  static constexpr TFileKind FileKind{"stored card", size_t{1} << 20};
  std::string FileBaseName() const;  // Name + " " + the organization's name

  // The bout cursor.
  PBout NextBout();  // the bout at BoutCursor, then the cursor moves on; none past the end
  bool HasNextBout() const;
  // Whether card play has another bout to prepare: one after the cursor, or a tournament bout
  // still to be paired.
  bool HasBoutToPlay() const;
  // The bouts the card will have played at its end: its bouts and the tournament bouts still to
  // be paired.
  int TotalBouts() const;

  // Tournaments. InitTournament sets TournamentBoutsLeft from the number of tournament bouts
  // (2, 4, 8, 16 or 32; 0 otherwise). AdvanceTournament pairs the winners of the finished and
  // unpaired tournament bouts two by two in bout order into new bouts (a drawn bout advances
  // Fighter1) while tournament bouts are left; each new bout gets a referee read from
  // refereeFile, or from "The Referee.txt" beside it when that file is missing.
  void InitTournament();
  void AdvanceTournament(const std::string& refereeFile, const POrganization& organization);
  // The winner of the last tournament bout; a new empty fighter when the card holds no tournament
  // or that bout is not fought yet.
  PFighter TournamentWinner() const;

  PBout BestBout() const;   // highest stored Rating above 0, the first of equals
  PBout WorstBout() const;  // lowest stored Rating, the first of equals
  PFighter FindFighter(const std::string& name) const;  // the last bout's match, or a new fighter

  // Economics, run in this order at the card's end.
  void ComputePPVBuys();
  void ComputeAttendance();
  void ComputeQuality();
  void ComputeHypeChanges();
  // The hype change of the card's own region, as the events list shows it; 0 for a card of no
  // region, which changed none.
  double OwnRegionHype() const;
  int PPVReactionPoints() const;
  double PPVRatingSum() const;
  int ReactionPoints() const;
  double RatingSum() const;
  static int UpperHalfRandom(int n);  // n div 2 + Random(n div 2) + 1

  int BoutCount() const { return Bouts ? static_cast<int>(Bouts->size()) : 0; }
};

using PFightCard = std::shared_ptr<TFightCard>;

}  // namespace zvk
