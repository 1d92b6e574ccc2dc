/*
 * Implements the event card. Its file is 17 header lines followed by bout lines, written by
 * ToLines and read by LoadFromFile; the card also finds the path and a free name under which it is
 * stored in the events folder. A cursor hands out the bouts in turn, and the tournament bracket
 * grows the shared bout list as winners are paired. The end-of-card economics are computed from
 * each bout's Reaction and Rating. Every walk over the bouts goes through ForEachBout, and a null
 * organization reads as a default one, so a card may lack either.
 */
#include "FightCard.h"

#include <algorithm>

#include "Errors.h"
#include "LineReader.h"
#include "Numbers.h"
#include "Paths.h"
#include "RandomSource.h"
#include "TextFile.h"
#include "TextUtils.h"

namespace zvk {

namespace {

// Name, organization, venue, buys, attendance, one hype line per region, notes and region; the
// bout lines start after these.
constexpr int kHeaderLines = 17;
// The hype of region kFirstRegion is at line index 5 and each later region follows it, so the
// notes come at index 15 and the region at 16.
constexpr int kFirstHypeLine = 5;

const TOrganization& OrganizationOf(const POrganization& organization) {
  // A card whose Organization is null reads the name and hype of a default-constructed
  // organization instead.
  static const TOrganization kDefaults;
  return organization ? *organization : kDefaults;
}

// The card builder's list may hold a bout slot that was never filled; every walk skips it.
template <typename F>
void ForEachBout(const PBoutList& bouts, F&& f) {
  if (!bouts) return;
  for (const PBout& bout : *bouts)
    if (bout) f(bout);
}

// fileName given: the length of the file name is checked too, and blamed on name.
void CheckCardName(const std::string& name, const char* what, const std::string& fileName = {}) {
  // FileNameProblem gives an empty text for an acceptable name; otherwise its explanation follows
  // the card's own sentence.
  std::string problem = fileName.empty() ? FileNameProblem(name) : FileNameProblem(name, fileName);
  if (!problem.empty())
    throw EFileError("The card cannot be saved: the " + std::string(what) +
                     " is not a valid file name. " + problem);
}

// The referee file, or "The Referee.txt" in the same folder when the organization's pick has no
// file (an organization without referees picks "Unknown Ref").
std::string RefereePath(const std::string& refereeFile) {
  // The folder keeps its trailing separator, and a bare "Ref.txt" gives an empty folder with the
  // name itself.
  const size_t slash = refereeFile.find_last_of("/\\");
  const std::string folder = slash == std::string::npos ? "" : refereeFile.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? refereeFile : refereeFile.substr(slash + 1);
  std::string path = FindDataFile(folder, name);
  if (FileExists(path)) return path;
  return FindDataFile(folder, "The Referee.txt");
}

}  // namespace

TStrings TFightCard::ToLines() const {
  TStrings lines;
  // Room for the header plus either the bout list or the stored bout lines, whichever is longer.
  lines.reserve(kHeaderLines + std::max<size_t>(BoutCount(), BoutLines.size()));
  lines.push_back(SingleLine(Name));
  lines.push_back(SingleLine(OrganizationOf(Organization).Name));
  lines.push_back(SingleLine(Venue));
  lines.push_back(IntToStr(PPVBuys));
  lines.push_back(IntToStr(Attendance));
  for (int r = kFirstRegion; r <= kLastRegion; ++r)
    lines.push_back(FormatFloat("0.00", HypeChanges[r]));
  lines.push_back(SingleLine(Notes));
  lines.push_back(IntToStr(Region));
  // A stored card that was loaded has its bouts as lines only: they are written back unchanged.
  if (Bouts)
    ForEachBout(Bouts, [&](const PBout& bout) { lines.push_back(bout->ToLine()); });
  else
    for (const std::string& line : BoutLines)
      lines.push_back(SingleLine(line));
  return lines;
}

void TFightCard::SaveToFile(const std::string& path) const {
  WriteLines(path, ToLines());
}

std::string TFightCard::FilePath(const std::string& eventsFolder) const {
  const std::string fileName = FileBaseName() + ".txt";
  const std::string& organization = OrganizationOf(Organization).Name;
  // Each name is first checked alone; the combined check then weighs the whole file name's length
  // against the longer name. For a 250-byte organization name and the card "Fight Night", the
  // message blames the organization name.
  CheckCardName(Name, "card name");
  CheckCardName(organization, "organization name");
  // Too long together: the longer name is the one to shorten (a 250-byte organization name, not
  // the card's few words).
  if (FileNameOf(organization).size() > FileNameOf(Name).size())
    CheckCardName(organization, "organization name", fileName);
  else
    CheckCardName(Name, "card name", fileName);
  return JoinPath(eventsFolder, FileNameOf(fileName));
}

std::string TFightCard::StoredEventPath(const std::string& eventsFolder) const {
  const std::string exact = FilePath(eventsFolder);
  const std::string found = FindNamedFile(eventsFolder, FileBaseName() + ".txt");
  // A stored file found under a name that differs only in case is preferred over the exact path,
  // so saving replaces it instead of adding a second file.
  return FileExists(found) ? found : (FileExists(exact) ? exact : std::string());
}

std::string TFightCard::FreeStoredName(const std::string& eventsFolder) const {
  // The candidate shares the organization, so each trial name goes through the same file-name
  // rules and the same events folder.
  TFightCard candidate;
  candidate.Organization = Organization;
  for (int n = 2; n <= 999; ++n) {
    // "Fight Night" tries "Fight Night 2", then "Fight Night 3", and returns the first name that
    // has no stored event.
    candidate.Name = Name + " " + IntToStr(n);
    try {
      if (candidate.StoredEventPath(eventsFolder).empty()) return candidate.Name;
    } catch (const EFileError&) {
      return {};  // a longer name only gets longer
    }
  }
  return {};
}

void TFightCard::SaveToFolder(const std::string& eventsFolder) const {
  SaveToFile(FilePath(eventsFolder));
}

void TFightCard::LoadFromFile(const std::string& path) {
  // FileKind caps the file at one megabyte.
  const TStrings lines = ReadLines(path, FileKind);
  TLineReader in(lines, path);
  try {
    Name = in.Text(0);
    // A stored card knows its organization by name only.
    Organization = std::make_shared<TOrganization>();
    Organization->Name = in.Text(1);
    Venue = in.Text(2);
    PPVBuys = in.Int(3);
    Attendance = in.Int(4);
    for (int r = kFirstRegion; r <= kLastRegion; ++r)
      HypeChanges[r] = in.Real(static_cast<size_t>(kFirstHypeLine + r - kFirstRegion));
    Notes = in.Text(15);
    Region = in.Int(16);
  } catch (...) {
    in.Rethrow();
  }
  // The lines after the header are the bouts, kept as text; Bouts is not rebuilt from them.
  BoutLines.assign(lines.begin() + kHeaderLines, lines.end());
}

std::string TFightCard::FileBaseName() const {
  return Name + " " + OrganizationOf(Organization).Name;
}

PBout TFightCard::NextBout() {
  if (!HasNextBout()) return nullptr;
  // Returns the bout at the cursor, then advances the cursor, so successive calls walk the list in
  // order, including tournament bouts appended later.
  return (*Bouts)[BoutCursor++];
}

bool TFightCard::HasNextBout() const {
  // A negative cursor counts as having no bout, just like one at or past the end.
  return Bouts && BoutCursor >= 0 && BoutCursor <= static_cast<int>(Bouts->size()) - 1;
}

bool TFightCard::HasBoutToPlay() const {
  // Stays true while tournament bouts remain to be paired, even after the list has run out,
  // because those bouts exist only once AdvanceTournament appends them.
  return HasNextBout() || (Tournament && TournamentBoutsLeft > 0);
}

int TFightCard::TotalBouts() const {
  return BoutCount() + (Tournament ? std::max(0, TournamentBoutsLeft) : 0);
}

void TFightCard::InitTournament() {
  // A bracket of n first-round bouts needs n - 1 more bouts to reach one winner; 4 first-round
  // bouts need two semi-finals and a final, so 3. Any other count starts no bracket.
  int count = 0;
  ForEachBout(Bouts, [&](const PBout& bout) { count += bout->Tournament ? 1 : 0; });
  switch (count) {
    case 2:
      TournamentBoutsLeft = 1;
      break;
    case 4:
      TournamentBoutsLeft = 3;
      break;
    case 8:
      TournamentBoutsLeft = 7;
      break;
    case 16:
      TournamentBoutsLeft = 15;
      break;
    case 32:
      TournamentBoutsLeft = 31;
      break;
    default:
      TournamentBoutsLeft = 0;
  }
}

void TFightCard::AdvanceTournament(const std::string& refereeFile,
                                   const POrganization& organization) {
  // There is nothing to pair without a list, or once the last bracket bout has been added.
  if (!Bouts || TournamentBoutsLeft <= 0) return;
  // For example, 4 finished first-round bouts give two new bouts, taking the count left from 3 to
  // 1; once those two are fought, they form the final and the count reaches 0.
  std::vector<PBout> ready;
  ForEachBout(Bouts, [&](const PBout& bout) {
    // A bout counts as finished once its ResultText is no longer "N/A"; TournamentPaired keeps a
    // winner from advancing twice.
    if (bout->Tournament && bout->ResultText != "N/A" && !bout->TournamentPaired)
      ready.push_back(bout);
  });
  // Two ready bouts at a time, in bout order; an odd one waits for its partner's bout.
  for (size_t k = 0; k + 1 < ready.size() && TournamentBoutsLeft > 0; k += 2) {
    // The referee path is resolved and read again for each new bout, so every new bout holds its
    // own referee.
    auto referee = std::make_shared<TReferee>();
    // Without the organization's pick and without "The Referee.txt" the bout still gets a
    // referee: "The Referee" with the middle ratings. A file that is there but broken raises
    // before anything is marked.
    const std::string path = RefereePath(refereeFile);
    if (FileExists(path))
      referee->LoadFromFile(path);
    else
      referee->Name = "The Referee";
    auto bout = std::make_shared<TBout>();
    bout->Fighter1 = ready[k]->WinnerFighter();
    bout->Fighter2 = ready[k + 1]->WinnerFighter();
    // Without an organization argument, the new bout keeps its default organization.
    if (organization) bout->Organization = organization;
    bout->Tournament = true;
    bout->MainCard = true;
    bout->Referee = std::move(referee);
    ready[k]->TournamentPaired = true;
    ready[k + 1]->TournamentPaired = true;
    // The new bout is a tournament bout that is not yet paired, so once fought it becomes ready
    // for the next call.
    Bouts->push_back(std::move(bout));
    --TournamentBoutsLeft;
  }
}

PFighter TFightCard::TournamentWinner() const {
  PBout last;
  // The final is appended last, so the last tournament bout in list order is the last bout of the
  // bracket.
  if (Tournament)
    ForEachBout(Bouts, [&](const PBout& bout) {
      if (bout->Tournament) last = bout;
    });
  if (!last || last->ResultText == "N/A" || !last->WinnerFighter())
    return std::make_shared<TFighter>();
  return last->WinnerFighter();
}

PBout TFightCard::BestBout() const {
  double best = 0.0;
  PBout chosen;
  ForEachBout(Bouts, [&](const PBout& bout) {
    // The comparison is strictly greater, so a later bout of equal rating does not replace the
    // first one, and a card whose ratings are all 0 or less gives no bout.
    if (bout->Rating > best) {
      best = bout->Rating;
      chosen = bout;
    }
  });
  return chosen;
}

PBout TFightCard::WorstBout() const {
  double worst = 2147483647.0;
  PBout chosen;
  ForEachBout(Bouts, [&](const PBout& bout) {
    // The comparison is strictly less, so the first of equal ratings is kept.
    if (bout->Rating < worst) {
      worst = bout->Rating;
      chosen = bout;
    }
  });
  return chosen;
}

PFighter TFightCard::FindFighter(const std::string& name) const {
  PFighter found;
  ForEachBout(Bouts, [&](const PBout& bout) {
    // Later bouts overwrite earlier matches, so the fighter returned comes from the last bout that
    // names him.
    if (bout->Fighter1 && bout->Fighter1->Name == name)
      found = bout->Fighter1;
    else if (bout->Fighter2 && bout->Fighter2->Name == name)
      found = bout->Fighter2;
  });
  return found ? found : std::make_shared<TFighter>();
}

int TFightCard::PPVReactionPoints() const {
  int points = 0;
  ForEachBout(Bouts, [&](const PBout& bout) {
    // Prelims are left out of the pay-per-view figures. Each main-card bout adds its Reaction plus
    // one, so a Reaction of 0 still counts one point.
    if (!bout->PrelimFight) points += bout->Reaction + 1;
  });
  return points;
}

double TFightCard::PPVRatingSum() const {
  double sum = 0.0;
  ForEachBout(Bouts, [&](const PBout& bout) {
    if (!bout->PrelimFight) sum += bout->Rating;
  });
  return sum;
}

int TFightCard::ReactionPoints() const {
  int points = 0;
  ForEachBout(Bouts, [&](const PBout& bout) { points += bout->Reaction + 1; });
  return points;
}

double TFightCard::RatingSum() const {
  double sum = 0.0;
  ForEachBout(Bouts, [&](const PBout& bout) { sum += bout->Rating; });
  return sum;
}

int TFightCard::UpperHalfRandom(int n) {
  // For example, n = 3000 gives 1500 + Random(1500) + 1.
  return n / 2 + Random(n / 2) + 1;
}

double TFightCard::OwnRegionHype() const {
  // Region indexes HypeChanges only when IsRegion accepts it.
  return IsRegion(Region) ? HypeChanges[static_cast<size_t>(Region)] : 0.0;
}

void TFightCard::ComputePPVBuys() {
  if (!OnPPV) return;
  // Without a region there is no hype to scale by; the buys stay as they were.
  if (!IsRegion(Region)) return;
  // For example, reaction points 20 and a rating sum of 700 give a = 140. That falls in the
  // 51..150 band, so the buys are 25000 + Random(15000) before the regional scaling.
  const int a = RoundHalfEven(PPVReactionPoints() * PPVRatingSum() / 100.0);
  if (a >= 0 && a <= 50)
    PPVBuys = 25000 + Random(10000);
  else if (a >= 51 && a <= 150)
    PPVBuys = 25000 + Random(15000);
  else if (a >= 151 && a <= 200)
    PPVBuys = 50000 + Random(20000);
  else if (a >= 201 && a <= 300)
    PPVBuys = 75000 + Random(25000);
  else if (a >= 301 && a <= 400)
    PPVBuys = 150000 + Random(50000);
  else if (a >= 401 && a <= 600)
    PPVBuys = 300000 + Random(100000);
  else if (a >= 601 && a <= 750)
    PPVBuys = 600000 + Random(150000);
  else if (a >= 751 && a <= 9999)
    PPVBuys = 1000000 + Random(250000);
  // The buys are scaled by the organization's hype in the card's region, read as a percent: a hype
  // of 80 keeps 80 % of the buys.
  PPVBuys = RoundHalfEven(PPVBuys * OrganizationOf(Organization).RegionHype[Region] / 100.0);
  // A free broadcast keeps only a five-hundredth of the buys.
  if (FreeBroadcast) PPVBuys = RoundHalfEven(PPVBuys / 500.0);
}

void TFightCard::ComputeAttendance() {
  // Every bout counts here, prelims included.
  double c = ReactionPoints() * RatingSum();
  const int n = BoutCount();
  // For example, reaction points 30 and a rating sum of 500 give 15000, which 6 bouts divide by 75
  // to get 200. A card of 14 bouts would divide by 5 × 14 + 100 = 170. A card without bouts
  // divides by nothing.
  if (n >= 1 && n <= 3)
    c /= 50.0;
  else if (n >= 4 && n <= 8)
    c /= 75.0;
  else if (n >= 9 && n <= 12)
    c /= 100.0;
  else if (n >= 13 && n <= 999)
    c /= 5.0 * n + 100.0;
  const int e = RoundHalfEven(c);
  int attendance = 0;
  // An e of 200 falls in 101..200, giving UpperHalfRandom(7000) + 100 seats; an e below 1 leaves
  // the attendance at 0.
  if (e >= 1 && e <= 100)
    attendance = UpperHalfRandom(3000);
  else if (e >= 101 && e <= 200)
    attendance = UpperHalfRandom(7000) + 100;
  else if (e >= 201 && e <= 350)
    attendance = UpperHalfRandom(14000) + 500;
  else if (e >= 351 && e <= 500)
    attendance = UpperHalfRandom(30000) + 1000;
  else if (e >= 501 && e <= 9999)
    attendance = UpperHalfRandom(75000) + 2500;
  // The venue's Capacity caps the result, so a card with a Capacity of 0 has no attendance.
  Attendance = std::min(attendance, Capacity);
}

void TFightCard::ComputeQuality() {
  double sum = 0.0;
  // Each bout's GetRating is summed, and the sum is averaged over BoutCount.
  ForEachBout(Bouts, [&](const PBout& bout) { sum += bout->GetRating(); });
  Quality = SafeDivide(sum, BoutCount());
}

void TFightCard::ComputeHypeChanges() {
  // A card that does not affect hype sets only its own region's change to 0; the other regions
  // keep the values they held.
  if (!AffectsHype) {
    if (IsRegion(Region)) HypeChanges[Region] = 0.0;
    return;
  }
  const TOrganization& organization = OrganizationOf(Organization);
  const double home = IsRegion(Region) ? organization.RegionHype[Region] : 0.0;
  // For example, a Quality of 130 and a home hype of 65 give b = 1.0.
  double b = SafeDivide(Quality, home + 65.0);
  const int n = BoutCount();
  if (n >= 1 && n <= 4)
    b -= 1.0;
  else if (n >= 10 && n <= 16)
    b *= 1.25;
  // Continuing the example, b = 1.0 is not above 1.5, so x = -1.0; on pay-per-view without a free
  // broadcast, x becomes -1.15.
  double x = b > 1.5 ? b / 2.0 : b - 2.0;
  if (FreeBroadcast)
    x *= 1.2;
  else if (OnPPV)
    x *= 1.15;
  // RegionHypeChange turns x into each region's change, given the card's region and broadcast
  // flags.
  for (int i = kFirstRegion; i <= kLastRegion; ++i)
    HypeChanges[i] = organization.RegionHypeChange(i, Region, x, FreeBroadcast, OnPPV);
}

}  // namespace zvk
