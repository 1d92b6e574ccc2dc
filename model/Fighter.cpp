/*
 * Holds a fighter's attributes and the ratings the fight engine draws from them: preparation, the
 * health and stamina pools, per-round scores, fouls and injuries. It also covers the fighter file
 * of 63 positional lines, the fight history in the records folder, the editor's completeness check
 * and the automatic strategy. LoadFromFile reads the fields, replaces the history, and then
 * computes preparation and the pools from the new values. Preparation is computed lazily, with 0
 * meaning not yet computed, and every rating scales its attribute sum by it as a percent.
 * Attributes from hand-edited files can be huge, so sums are held finite and int tallies are
 * clamped.
 */
#include "Fighter.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "LineReader.h"
#include "Numbers.h"
#include "Paths.h"
#include "RandomSource.h"
#include "TextFile.h"
#include "TextUtils.h"

namespace zvk {

namespace {

// The nineteen attribute fields in TAttribute order.
constexpr double TFighter::*kAttributes[AttributeCount] = {
    &TFighter::Strength,
    &TFighter::Agility,
    &TFighter::Conditioning,
    &TFighter::KORes,
    &TFighter::Toughness,
    &TFighter::Punches,
    &TFighter::Kicks,
    &TFighter::ClinchStriking,
    &TFighter::ClinchGrappling,
    &TFighter::Takedowns,
    &TFighter::GnP,
    &TFighter::Submissions,
    &TFighter::GroundGame,
    &TFighter::Aggressiveness,
    &TFighter::Control,
    &TFighter::Heart,
    &TFighter::Dodging,
    &TFighter::SubDef,
    &TFighter::TDDef,
};

// The round arrays are indexed from 1 to MaxRounds; every per-round method ignores any other
// round.
bool InRounds(int round) {
  return round >= 1 && round <= MaxRounds;
}

// Attributes are meant to be 1..20, so n stays near 30; this only stops a hand-edited file with
// an absurd Control or Heart from spinning through billions of draws.
constexpr int kMaxPreparationDraws = 1000;

}  // namespace

// Resets the strategy, statistics, team, history and both modifier sets. CareerStatus becomes 2,
// which ComputePreparation maps to a base of 65 with steps of 5.
void TFighter::Init() {
  Strategy = TStrategy();
  Statistic = TStatistic();
  Team = TTeam();
  History.Clear();
  CareerStatus = 2;
  Modifiers.fill(0);
  PreFightModifiers.fill(0);
}

double& TFighter::Attribute(TAttribute index) {
  // A TAttribute indexes kAttributes, and the order of that array decides which field each index
  // reaches.
  return this->*kAttributes[index];
}

double TFighter::Attribute(TAttribute index) const {
  return this->*kAttributes[index];
}

double TFighter::Effective(TAttribute index) const {
  // The effective value adds the fighter's Modifiers entry for the same attribute.
  return this->*kAttributes[index] + Modifiers[index];
}

// A file may hold any finite attribute up to the largest double, and the windows show these
// values: each effective term is held finite before it meets another (so no inf - inf), and so
// is the result. Ordinary values give exactly what the plain formulas give.
double TFighter::AttackRating() {
  // On the base attributes: moral and injuries do not move the attack rating.
  const double p = GetPreparation();
  // For example, preparation 80, Agility 12 and Aggressiveness 10, with bonuses and penalty at 0,
  // give 80 × (3 + 2) / 100 = 4.
  return ClampFinite(p * (Agility / 4 + AttackBonus + Aggressiveness / 5 - FoulPenalty) / 100);
}

double TFighter::DefenseRating() {
  const double p = GetPreparation();
  double rating =
      p *
      (ClampFinite(EffectiveAgility()) / 4 + DefenseBonus + ClampFinite(EffectiveControl()) / 5 -
       ClampFinite(EffectiveAggressiveness()) / 6 - FoulPenalty) /
      100;
  // A rocked fighter loses a flat 7 after the preparation scaling.
  if (Rocked) rating -= 7;
  return ClampFinite(rating);
}

double TFighter::DamageRating() {
  const double p = GetPreparation();
  const double rating =
      p *
      (ClampFinite(EffectiveStrength()) / 2 + DamageBonus +
       RoundHalfEven(EffectiveAggressiveness() / 8) - FoulPenalty + StyleDamageBonus) /
      100;
  // Damage always stays between 1 and 100, whatever the attributes are.
  return std::clamp(ClampFinite(rating), 1.0, 100.0);
}

double TFighter::InitiativeRating() {
  const double p = GetPreparation();
  // InitiativeStreak is added inside the bracket, so it too is scaled by preparation.
  return ClampFinite(p *
                     (ClampFinite(EffectiveAgility()) / 4 + InitiativeBonus +
                      ClampFinite(EffectiveAggressiveness()) / 6 + InitiativeStreak - FoulPenalty) /
                     100);
}

double TFighter::FitnessPercent() const {
  // Fitness and striking add five attributes each without scaling, while the three percents below
  // scale three attributes (3 × 20 = 60) to 100.
  return ClampFinite(Strength + Toughness + Agility + KORes + Conditioning);
}

double TFighter::StrikingPercent() const {
  return ClampFinite(Punches + Kicks + ClinchStriking + ClinchGrappling + Takedowns);
}

double TFighter::GroundPercent() const {
  return ClampFinite((GroundGame + Submissions + GnP) * 100 / 60);
}

double TFighter::MentalPercent() const {
  return ClampFinite((Aggressiveness + Control + Heart) * 100 / 60);
}

double TFighter::DefensePercent() const {
  return ClampFinite((Dodging + TDDef + SubDef) * 100 / 60);
}

// The overall value is the plain mean of the five group values.
double TFighter::OverallPercent() const {
  return ClampFinite((FitnessPercent() + DefensePercent() + GroundPercent() + MentalPercent() +
                      StrikingPercent()) /
                     5);
}

double TFighter::ClinchAverage() const {
  return ClampFinite((ClinchStriking + ClinchGrappling) / 2);
}

double TFighter::RankingPoints() const {
  // Adds all nineteen attributes in kAttributes order, then the ranking points of the history.
  double sum = 0;
  for (auto attribute : kAttributes)
    sum += this->*attribute;
  return ClampFinite(sum + History.TotalRankingPoints());
}

int TFighter::CurrentStreak() const {
  return History.CurrentStreak();
}

bool TFighter::StrategyComplete() const {
  return Strategy.StandingComplete() && Strategy.ClinchComplete() && Strategy.GroundComplete();
}

int TFighter::FightScore() const {
  int sum = 0;
  // Rounds not fought hold 0, so summing over all MaxRounds rounds gives the fight's total;
  // FancyBonus is added once.
  for (int round = 1; round <= MaxRounds; ++round)
    sum += RoundScore(round);
  return sum + Statistic.FancyBonus;
}

int TFighter::RoundScore(int round) const {
  if (!InRounds(round)) return 0;
  return StrikingScore[round] + GroundScore[round] + AggressivenessScore[round] +
         TechniqueScore[round];
}

double TFighter::GetPreparation() {
  // A preparation of 0 means it has not been computed yet.
  if (Preparation == 0) ComputePreparation();
  return Preparation;
}

double TFighter::ComputePreparation() {
  int base = 0;
  int step = 0;  // an unknown status draws Random(0), which is always 0 but still a draw
  switch (CareerStatus) {
    case 0:
    case 4:
      base = 50;
      step = 5;
      break;
    case 1:
    case 3:
      base = 60;
      step = 5;
      break;
    case 2:
      base = 65;
      step = 5;
      break;
    default:
      break;
  }
  // For example, Control 10 and Heart 15 give n = 20, so CareerStatus 2 adds 21 draws of Random(5)
  // to 65, and the total is cut at 100.
  const int n = RoundHalfEven(Control / 2 + Heart);
  double result = base;
  // A negative n, which comes from negative Control or Heart, adds no draws and leaves the base as
  // it is.
  if (n >= 0) {
    // Takes n + 1 draws, but never more than 1000.
    const int draws = n >= kMaxPreparationDraws ? kMaxPreparationDraws : n + 1;
    for (int i = 0; i < draws; ++i)
      result += Random(step);
  }
  if (result > 100) result = 100;
  Preparation = result;
  return Preparation;
}

void TFighter::ComputePools() {
  const double p = GetPreparation();
  // For example, preparation 80 and Toughness 15 give a Health of 60 out of a possible 75, the
  // Toughness × 5 cap that AddHealth keeps.
  Health = p * Toughness * 5 / 100;
  Stamina = p * Conditioning * 5 / 100;
}

void TFighter::AddHealth(double x) {
  // Only the top is capped; a negative x can take Health below 0.
  Health += x;
  if (Health > Toughness * 5) Health = Toughness * 5;
}

void TFighter::AddStamina(double x) {
  Stamina += x;
  if (Stamina > Conditioning * 5) Stamina = Conditioning * 5;
}

int TFighter::AddRoundScore(int round, bool striking, double x) {
  // Rounds half to even before adding: 2.5 adds 2 and 3.5 adds 4.
  return AddRoundScoreInt(round, RoundHalfEven(x), striking);
}

int TFighter::AddRoundScoreInt(int round, int value, bool striking) {
  if (!InRounds(round)) return 0;
  // striking selects the striking tally, otherwise the ground tally is used; the aggressiveness
  // and technique scores are left alone.
  int& entry = striking ? StrikingScore[round] : GroundScore[round];
  // Held within an int: blows of huge fighters add up past it within a round.
  entry = static_cast<int>(std::clamp(static_cast<long long>(entry) + value,
                                      static_cast<long long>(std::numeric_limits<int>::min()),
                                      static_cast<long long>(std::numeric_limits<int>::max())));
  // Returns the tally after the addition and the clamp.
  return entry;
}

void TFighter::ResetRound(int round) {
  if (!InRounds(round)) return;
  StrikingScore[round] = 0;
  GroundScore[round] = 0;
  AggressivenessScore[round] = 0;
  TechniqueScore[round] = 0;
}

void TFighter::ResetRoundScores() {
  for (int round = 1; round <= MaxRounds; ++round)
    ResetRound(round);
}

int TFighter::AddPointDeduction(int round, int points) {
  if (!InRounds(round)) return 0;
  // Deductions accumulate per round, and the round's new total is returned.
  PointDeductions[round] += points;
  return PointDeductions[round];
}

bool TFighter::Wounded() const {
  // Any cut or injury level above 0 counts as wounded.
  return CutLevel > 0 || HeadInjury > 0 || LeftArmInjury > 0 || RightArmInjury > 0 ||
         ChestInjury > 0 || BackInjury > 0 || LeftLegInjury > 0 || RightLegInjury > 0;
}

bool TFighter::FoulCheck() const {
  // Wide: a hand-edited Aggressiveness rounds to the largest int, and the condition adds to it.
  long long p = 0;
  // Health and stamina each add 2 below 20 and 1 below 50.
  if (Health < 20)
    p += 2;
  else if (Health < 50)
    p += 1;
  if (Stamina < 20)
    p += 2;
  else if (Stamina < 50)
    p += 1;
  // For example, Health 40 adds 1, Stamina 60 adds 0 and Aggressiveness 14 adds 2, making p = 3;
  // DirtyFighting 10 then gives 30 points against Random(120).
  p += RoundHalfEven(Aggressiveness / 7);
  // At most about 2^31 * 2^31: still within long long.
  const long long points = p * DirtyFighting;
  // Always drawn, even when the points settle it, so every exchange takes the same dice.
  const int r = Random(120);
  // A foul happens when the points reach the draw.
  return points >= r;
}

void TFighter::AddInjuryText(const std::string& text) {
  // A text that SameText matches against one already held is not added again.
  for (const std::string& held : InjuryTexts)
    if (SameText(held, text)) return;
  InjuryTexts.push_back(text);
}

std::string TFighter::HistoryPath(const std::string& recordsFolder) const {
  return JoinPath(recordsFolder, FileNameOf(Name + ".txt"));
}

void TFighter::LoadHistory(const std::string& recordsFolder, const TFolderIndex* recordsIndex) {
  // A name such as "../x" must not reach outside the records folder.
  if (!IsSafeFileName(Name)) return;
  const std::string file = Name + ".txt";
  // With a folder index, the file is looked up in the index; without one, FindNamedFile searches
  // the folder.
  if (recordsIndex) {
    const std::string path = recordsIndex->FindNamed(file);
    if (!path.empty())
      History.LoadFromFile(path);
    else
      History.AsRead = {HistoryPath(recordsFolder), false, {}};
    return;
  }
  History.LoadFromFile(FindNamedFile(recordsFolder, file));
}

TSharedSaveResult TFighter::SaveHistory(const std::string& folder, const TConflictResolver& ask) {
  CheckFileName(Name, Name + ".txt");
  // Over the file the fighter's history was read from, not a second one beside it.
  return History.SaveShared(FindDataFile(folder, FileNameOf(Name + ".txt")), ask);
}

void TFighter::LoadFromFile(const std::string& path, const std::string& recordsFolder,
                            const TFolderIndex* recordsIndex) {
  TStrings lines;
  // A missing file leaves the fighter as it was; FileName is set only once the file's lines are in
  // hand.
  if (!ReadLinesIfPresent(path, lines, FileKind)) return;
  FileName = path;
  TLineReader in(lines, path);
  // Each helper reads one line by its index through the reader, so a failure carries that line's
  // number.
  const auto line = [&in](int index) -> const std::string& { return in.Text(index); };
  const auto readInt = [&in](int index) { return in.Int(index); };
  const auto readReal = [&in](int index) { return in.Real(index); };
  const auto readBool = [&in](int index) { return in.Bool(index); };
  // The errors name the file and the line, wherever the fighter is loaded.
  try {
    // Field by field in line order, so a broken line leaves the lines before it read.
    HeaderNumber = readInt(0);
    Name = line(1);
    Nickname = line(2);
    HeightFeet = readInt(3);
    HeightInches = readInt(4);
    Weight = readReal(5);
    Country = line(6);
    BirthYear = readInt(7);
    SherdogId = readInt(8);
    Strength = readReal(9);
    Agility = readReal(10);
    Conditioning = readReal(11);
    KORes = readReal(12);
    Toughness = readReal(13);
    Punches = readReal(14);
    Kicks = readReal(15);
    ClinchStriking = readReal(16);
    Takedowns = readReal(17);
    GnP = readReal(18);
    Submissions = readReal(19);
    GroundGame = readReal(20);
    Aggressiveness = readReal(21);
    Control = readReal(22);
    Heart = readReal(23);
    Dodging = readReal(24);
    SubDef = readReal(25);
    TDDef = readReal(26);
    // The strategy lines follow the attributes in group order: general first, then clinch, then
    // ground.
    Strategy.Punching = readInt(27);
    Strategy.Kicking = readInt(28);
    Strategy.Takedowns = readInt(29);
    Strategy.Clinching = readInt(30);
    Strategy.CPunching = readInt(31);
    Strategy.CKnees = readInt(32);
    Strategy.CTakedowns = readInt(33);
    Strategy.AvoidClinch = readInt(34);
    // The file's ground lines run GnP, Sub, Positioning, StandUp, LnP.
    Strategy.GnP = readInt(35);
    Strategy.Sub = readInt(36);
    Strategy.Positioning = readInt(37);
    Strategy.StandUp = readInt(38);
    Strategy.LnP = readInt(39);
    FancyPunches = readInt(40);
    FancyKicks = readInt(41);
    FancySubs = readInt(42);
    DirtyFighting = readInt(43);
    UsesElbows = readBool(44);
    UsesStomps = readBool(45);
    UsesSoccerKicks = readBool(46);
    UsesKnees = readBool(47);
    FightingStyle = readInt(48);
    Tactical = readInt(49);
    WearsGi = readBool(50);
    // Line 53 first: a file too short for it fails before the team and class are taken.
    PullsGuard = readBool(53);
    TeamName = line(51);
    WeightClass = readInt(52);

    // Lines past index 53 are optional. A file of 54 lines has no Retired line and keeps the value
    // held; each later block is read only when the file reaches it.
    const size_t count = lines.size();
    if (count > 54) Retired = readBool(54);
    // A file of 56 or more lines carries its own Clinch Grappling at index 55.
    if (count > 55)
      ClinchGrappling = readReal(55);
    else
      ClinchGrappling = ClinchStriking;  // older files had one clinch attribute
    // Indexes 56 to 62 come as one block, all seven or none, so a file of 60 lines keeps the
    // values already held for them.
    if (count > 62) {
      ThaiClinch = readBool(56);
      DirtyBoxing = readBool(57);
      JudoTD = readBool(58);
      WrestlingTD = readBool(59);
      EasySubs = readBool(60);
      TechSubs = readBool(61);
      CareerStatus = readInt(62);
    }
  } catch (...) {
    in.Rethrow();
  }

  // The file's history replaces the one held: appending would double it on every reload, and
  // the editor would then write the doubled list back.
  History.Clear();
  LoadHistory(recordsFolder, recordsIndex);
  // Preparation is computed afresh instead of through GetPreparation, since the value held may
  // come from the fighter's previous attributes.
  ComputePreparation();
  // The pools follow the new preparation, Toughness and Conditioning.
  ComputePools();
  // Fight-only state is cleared, so a reloaded fighter starts with no injury texts, down turns or
  // cut.
  InjuryTexts.clear();
  DownTurns = 0;
  CutLevel = 0;
}

TStrings TFighter::ToLines() const {
  // Attributes keep at most two decimals with trailing zeros dropped; weight keeps one.
  const auto attribute = [](double value) { return FormatFloat("0.##", value); };
  TStrings lines;
  lines.reserve(63);
  lines.push_back(IntToStr(HeaderNumber));
  lines.push_back(Name);
  lines.push_back(SingleLine(Nickname));
  lines.push_back(IntToStr(HeightFeet));
  lines.push_back(IntToStr(HeightInches));
  lines.push_back(FormatFloat("0.#", Weight));
  lines.push_back(SingleLine(Country));
  lines.push_back(IntToStr(BirthYear));
  lines.push_back(IntToStr(SherdogId));
  // Clinch Grappling is not among these; it is written at index 55, after Retired.
  for (double value : {Strength, Agility, Conditioning, KORes, Toughness, Punches, Kicks,
                       ClinchStriking, Takedowns, GnP, Submissions, GroundGame, Aggressiveness,
                       Control, Heart, Dodging, SubDef, TDDef})
    lines.push_back(attribute(value));
  for (int value : {Strategy.Punching, Strategy.Kicking, Strategy.Takedowns, Strategy.Clinching,
                    Strategy.CPunching, Strategy.CKnees, Strategy.CTakedowns, Strategy.AvoidClinch,
                    Strategy.GnP, Strategy.Sub, Strategy.Positioning, Strategy.StandUp,
                    Strategy.LnP, FancyPunches, FancyKicks, FancySubs, DirtyFighting})
    lines.push_back(IntToStr(value));
  for (bool value : {UsesElbows, UsesStomps, UsesSoccerKicks, UsesKnees})
    lines.push_back(BoolToStr(value));
  lines.push_back(IntToStr(FightingStyle));
  lines.push_back(IntToStr(Tactical));
  lines.push_back(BoolToStr(WearsGi));
  lines.push_back(SingleLine(TeamName));
  lines.push_back(IntToStr(WeightClass));
  // PullsGuard goes at index 53, after the team and weight class, matching the order LoadFromFile
  // reads.
  lines.push_back(BoolToStr(PullsGuard));
  lines.push_back(BoolToStr(Retired));
  lines.push_back(attribute(ClinchGrappling));
  for (bool value : {ThaiClinch, DirtyBoxing, JudoTD, WrestlingTD, EasySubs, TechSubs})
    lines.push_back(BoolToStr(value));
  lines.push_back(IntToStr(CareerStatus));
  return lines;
}

std::string TFighter::FilePath(const std::string& folder) const {
  return JoinPath(folder, FileNameOf(Name + ".txt"));
}

void TFighter::SaveToFolder(const std::string& folder) const {
  CheckFileName(Name, Name + ".txt");
  WriteLines(FilePath(folder), ToLines());
}

int TFighter::Percent(double a, double b) {
  // A b that is 0, negative or NaN gives 0 instead of being divided by.
  if (!(b > 0)) return 0;
  // For example, Percent(1, 4) = 25.
  return RoundHalfEven(a * 100 / b);
}

bool TFighter::IsIncomplete() const {
  return !IncompleteReason().empty();
}

namespace {

struct TShare {
  const char* Caption;
  int TStrategy::*Field;
};

struct TStrategyGroup {
  const char* Caption;
  std::vector<TShare> Shares;
};

// The groups and shares in the order the save checks them, under the editor's captions.
const std::vector<TStrategyGroup>& StrategyGroups() {
  // The ground group is checked in the order GnP, Sub, Positioning, LnP, Stand up, which differs
  // from the file order of its lines.
  static const std::vector<TStrategyGroup> groups = {
      {"General Strategy",
       {{"Punching", &TStrategy::Punching},
        {"Kicking", &TStrategy::Kicking},
        {"Clinching", &TStrategy::Clinching},
        {"Takedowns", &TStrategy::Takedowns}}},
      {"Clinching",
       {{"Dirty Boxing", &TStrategy::CPunching},
        {"Thai Clinch", &TStrategy::CKnees},
        {"Takedowns", &TStrategy::CTakedowns},
        {"Avoid Clinch", &TStrategy::AvoidClinch}}},
      {"Ground",
       {{"GnP", &TStrategy::GnP},
        {"Sub", &TStrategy::Sub},
        {"Positioning", &TStrategy::Positioning},
        {"LnP", &TStrategy::LnP},
        {"Stand up", &TStrategy::StandUp}}},
  };
  return groups;
}

}  // namespace

std::string TFighter::IncompleteReason() const {
  std::vector<std::string> problems;
  // All problems are collected rather than stopping at the first, and they are joined by newlines
  // below; an empty text means the fighter is complete.
  if (Name.empty()) problems.push_back("The name is missing.");
  if (Nickname.empty()) problems.push_back("The nickname is missing.");
  if (HeightFeet == 0) problems.push_back("The height is missing.");
  if (Weight == 0) problems.push_back("The weight is missing.");
  const std::pair<const char*, double> attributes[] = {
      {"Strength", Strength},
      {"Agility", Agility},
      {"Conditioning", Conditioning},
      {"KO Resistance", KORes},
      {"Toughness", Toughness},
      {"Punches", Punches},
      {"Kicks", Kicks},
      {"Clinch Striking", ClinchStriking},
      {"Clinch Grappling", ClinchGrappling},
      {"Takedowns", Takedowns},
      {"Ground'n'Pound", GnP},
      {"Submissions", Submissions},
      {"Ground Game", GroundGame},
      {"Aggressiveness", Aggressiveness},
      {"Control", Control},
      {"Heart", Heart},
      {"Dodging", Dodging},
      {"Submissions def", SubDef},
      {"Takedowns def", TDDef},
  };
  // Every attribute equal to 0, Clinch Grappling included, is reported.
  for (const auto& [caption, value] : attributes)
    if (value == 0) problems.push_back(std::string("The attribute ") + caption + " is 0.");
  // The action choice draws against each share, so a negative one would take from the others.
  for (const TStrategyGroup& group : StrategyGroups()) {
    long long total = 0;
    bool negative = false;
    for (const TShare& share : group.Shares) {
      // Each share is read through its member pointer.
      const int value = Strategy.*share.Field;
      if (value < 0) {
        problems.push_back(std::string(group.Caption) + ": " + share.Caption + " is " +
                           IntToStr(value) + " %; a share cannot be negative.");
        negative = true;
      }
      total += value;
    }
    // A group with a negative share reports only that problem. Otherwise a group whose shares
    // total, for example, 95 gets "General Strategy totals 95 %; it must total 100 %."
    if (!negative && total != 100)
      problems.push_back(std::string(group.Caption) + " totals " + IntToStr(total) +
                         " %; it must total 100 %.");
  }
  if (CareerStatus < 0) problems.push_back("Choose a career status.");
  // Levels below 0 are what an emptied list leaves; no file may hold them.
  const std::pair<const char*, int> levels[] = {
      {"fighting style", FightingStyle},       {"tactic", Tactical},
      {"dirty-fighting level", DirtyFighting}, {"fancy punches level", FancyPunches},
      {"fancy kicks level", FancyKicks},       {"fancy submissions level", FancySubs},
  };
  for (const auto& [caption, value] : levels)
    if (value < 0) problems.push_back(std::string("Choose a ") + caption + ".");
  std::string text;
  for (const std::string& problem : problems)
    text += (text.empty() ? "" : "\n") + problem;
  return text;
}

namespace {

double Power5(double exponent) {
  return std::pow(5.0, exponent);
}

// Rounding can leave a group one point off 100; the rule mends exactly that much on one field.
void CorrectByOne(long long total, int& field) {
  // Only a total of 99 or 101 is mended; any other total is left unchanged.
  if (total == 99) ++field;
  if (total == 101) --field;
}

// The ground group takes lay-and-pray as the remainder, which is negative when the other four
// round up past 100. A negative share would make the engine's chooser skip or double actions, so
// the field is held at 0 and the surplus comes off the largest share, keeping the total at 100.
void ClampAndBalance(std::initializer_list<int*> fields) {
  long long total = 0;
  bool clamped = false;
  for (int* f : fields) {
    if (*f < 0) {
      *f = 0;
      clamped = true;
    }
    total += *f;
  }
  // Only a group that had a field raised to 0 is balanced. The loop stops at a total of 100, or
  // when no share is above 0.
  while (clamped && total > 100) {
    int* largest = *fields.begin();
    for (int* f : fields)
      if (*f > *largest) largest = f;
    if (*largest <= 0) break;
    // For example, Sub 50, GnP 30, Positioning 25 and Stand up 0 leave lay-and-pray at -5. Raised
    // to 0, the total is 105, so 5 comes off Sub, leaving it at 45.
    const long long cut = std::min<long long>(total - 100, *largest);
    *largest -= static_cast<int>(cut);
    total -= cut;
  }
}

}  // namespace

void TFighter::AutoStrategy() {
  const double P = Punches, K = Kicks, CS = ClinchStriking, CG = ClinchGrappling, TD = Takedowns;
  const double G = GnP, S = Submissions, GG = GroundGame, SD = SubDef;
  TStrategy& st = Strategy;

  // A group whose attributes sum to 0 or less keeps its previous shares, though the correction
  // below still runs on them.
  if (P + K + CS + CG + TD > 0) {
    // Each option weighs 5 to the power of its attribute, so one more point multiplies the weight
    // by five. Punching gets 2 extra points, which is 25 times the weight.
    const double punching = Power5(P + 2), kicking = Power5(K), clinching = Power5((CS + CG) / 2),
                 takedowns = Power5(TD);
    // For example, all five attributes at 10 give punching 5^12 and the other three 5^10 each, a
    // total of 28 × 5^10. That makes punching 89 % and the others 4 % each, 101 in all, which
    // CorrectByOne brings back to 88 for punching.
    const double total = punching + kicking + clinching + takedowns;
    st.Punching = std::max(0, Percent(punching, total));
    st.Kicking = std::max(0, Percent(kicking, total));
    st.Clinching = std::max(0, Percent(clinching, total));
    st.Takedowns = std::max(0, Percent(takedowns, total));
  }
  CorrectByOne(static_cast<long long>(st.Punching) + st.Kicking + st.Clinching + st.Takedowns,
               st.Punching);

  if (P + K + CS + CG + TD > 0) {
    // The weight of Avoid Clinch grows as the clinch attributes fall, through 20 - (CS + CG) / 4.
    const double punching = Power5((P + CS) / 2), knees = Power5((K + CS) / 2),
                 takedowns = Power5((CG + TD) / 2), avoid = Power5(20 - (CS + CG) / 4);
    const double total = punching + knees + takedowns + avoid;
    st.AvoidClinch = Percent(avoid, total);
    st.CPunching = std::max(0, Percent(punching, total));
    st.CKnees = std::max(0, Percent(knees, total));
    st.CTakedowns = std::max(0, Percent(takedowns, total));
  }
  CorrectByOne(static_cast<long long>(st.CPunching) + st.CKnees + st.CTakedowns + st.AvoidClinch,
               st.CPunching);

  if (GG + G + S + SD > 0) {
    // The weight of Stand up grows as the four ground attributes fall, while lay-and-pray keeps a
    // fixed weight of 5^10.
    const double sub = Power5(S), gnp = Power5(G), positioning = Power5(GG),
                 standUp = Power5(20 - (GG + G + S + SD) / 6), layAndPray = Power5(10);
    const double total = sub + gnp + positioning + standUp + layAndPray;
    st.StandUp = Percent(standUp, total);
    st.Sub = std::max(0, Percent(sub, total));
    st.GnP = std::max(0, Percent(gnp, total));
    st.Positioning = std::max(0, Percent(positioning, total));
    // Lay-and-pray takes the remainder, so the group totals 100 before CorrectByOne, although
    // lay-and-pray itself may go negative.
    st.LnP = 100 - st.Sub - st.GnP - st.Positioning - st.StandUp;
  }
  CorrectByOne(static_cast<long long>(st.Sub) + st.GnP + st.Positioning + st.LnP + st.StandUp,
               st.Positioning);

  // After the rounding fixes, each group has any negative share raised to 0 and is balanced back
  // to 100.
  ClampAndBalance({&st.Punching, &st.Kicking, &st.Clinching, &st.Takedowns});
  ClampAndBalance({&st.CPunching, &st.CKnees, &st.CTakedowns, &st.AvoidClinch});
  ClampAndBalance({&st.Sub, &st.GnP, &st.Positioning, &st.LnP, &st.StandUp});
}

}  // namespace zvk
