// Builds the sample world of the default data root: fighters of every weight class with their
// fight histories, referees, teams, the three organizations with rosters, champions, referee
// lists and records, and two stored event cards. Every file goes through the model's own writers,
// so the world reads back by construction.
//
// The world comes from a past that the generator plays out: a run of events of the three
// organizations, each pairing fighters of its roster by class, so that every fight stands in both
// fighters' histories with mirrored results and the champions are the winners of the last title
// bouts. The draws come from a seeded generator of our own with integer arithmetic only, so the
// same tables give the same world on every machine. Before the fighters are written they are
// brought onto the engine's scale (ShapeForPlay), so that the world plays like the sport:
// tools/bouttable measures it.
//
// Usage: zvk_worldgen [--clean] <data root>
// The data root must already hold Utils (name lists, venues, event names, weight-class
// prefixes). --clean first deletes the .txt files of the folders the world is written to.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Bout.h"
#include "Errors.h"
#include "FightCard.h"
#include "Fighter.h"
#include "Numbers.h"
#include "Organization.h"
#include "Paths.h"
#include "RecordHistory.h"
#include "Referee.h"
#include "SplitStrings.h"
#include "Team.h"
#include "TextFile.h"
#include "TextUtils.h"
#include "WorldTables.h"

namespace zvk::worldgen {
namespace {

constexpr std::uint64_t kSeed = 0x5A564B2025ULL;
constexpr int kCurrentYear = 2025;
constexpr int kEventCount = 96;
// The organizations take turns: the largest holds every second event.
constexpr std::array<int, 4> kEventPattern = {orgMFL, orgKCS, orgMFL, orgRCC};
constexpr int kFreeAgentsPerClass = 1;
// Bringing the world onto the engine's scale (ShapeForPlay): its own dice; how much of each
// fighter's distance from his class's middle stays; what KO resistance and toughness gain; how
// far below his class's best Submissions a fighter's SubDef may lie; among how many of a class's
// best one submission specialist at most.
constexpr std::uint64_t kPlaySeed = kSeed ^ 0x504C4159ULL;
constexpr double kSpreadKept = 0.5;
constexpr double kDurability = 4;
constexpr double kSubDefReach = 4;
constexpr std::size_t kStyleTop = 5;

// splitmix64: small, fast and the same everywhere.
class TDice {
 public:
  explicit TDice(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  int Range(int lo, int hi) { return lo + Below(hi - lo + 1); }
  // A multiple of 1/1000 in lo..hi.
  double Real(double lo, double hi) { return lo + (hi - lo) * Below(1001) / 1000.0; }
  bool Percent(int chance) { return Below(100) < chance; }
  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
      std::swap(items[i], items[Below(i + 1)]);
  }
  // An index drawn by integer weights.
  template <std::size_t N>
  int Weighted(const std::array<int, N>& weights) {
    int total = 0;
    for (int w : weights)
      total += w;
    int r = Below(total);
    for (std::size_t i = 0; i < N; ++i) {
      if (r < weights[i]) return static_cast<int>(i);
      r -= weights[i];
    }
    return 0;
  }

 private:
  std::uint64_t state_;
};

double Round2(double v) {
  return RoundHalfEven(v * 100.0) / 100.0;
}
double RoundHalf(double v) {
  return RoundHalfEven(v * 2.0) / 2.0;
}

// Where the fighters of each organization come from, by origin (the order of Origins).
constexpr std::array<std::array<int, 12>, orgCount + 1> kOriginWeights = {{
    {4, 3, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1},  // MFL
    {1, 1, 0, 0, 0, 1, 0, 1, 4, 3, 3, 1},  // KCS
    {0, 1, 0, 3, 2, 2, 3, 1, 0, 0, 0, 1},  // RCC
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},  // free agents
}};

// How each origin's fighters tend to fight (the order of TArchetype).
constexpr std::array<std::array<int, arCount>, 12> kArchetypeWeights = {{
    {3, 1, 4, 1, 0, 2, 2, 3},  // USA
    {1, 1, 1, 5, 1, 2, 2, 1},  // BRA
    {4, 1, 1, 1, 0, 3, 2, 1},  // MEX
    {3, 2, 1, 1, 0, 2, 3, 1},  // ENG
    {3, 1, 1, 2, 0, 2, 2, 1},  // IRL
    {1, 5, 0, 1, 0, 1, 2, 0},  // NED
    {2, 1, 2, 1, 1, 2, 2, 2},  // POL
    {1, 1, 3, 1, 4, 1, 2, 2},  // RUS
    {1, 2, 1, 2, 4, 1, 3, 1},  // JPN
    {2, 3, 1, 1, 1, 1, 3, 1},  // KOR
    {1, 7, 0, 0, 0, 1, 1, 0},  // THA
    {2, 2, 2, 1, 0, 3, 2, 1},  // AUS
}};

// Attribute changes by weight class: lighter fighters are quicker and fitter, heavier ones
// stronger.
constexpr std::array<double, 8> kClassStrength = {-1.5, -1, -0.5, 0, 0.5, 1, 1.5, 2};
constexpr std::array<double, 8> kClassAgility = {1.5, 1, 0.5, 0, 0, -0.5, -1, -1.5};
constexpr std::array<double, 8> kClassConditioning = {1, 0.5, 0.5, 0, 0, -0.5, -1, -1.5};
// The ability of an organization's fighters: attribute level, lowest and highest.
constexpr std::array<std::array<double, 2>, orgCount + 1> kLevels = {
    {{12.5, 16}, {10.5, 14}, {8.5, 12}, {7, 13}}};

// The attributes in the order of TArchetypeInfo::Offsets.
constexpr std::array<TAttribute, 19> kAttributeOrder = {
    atStrength,   atAgility,        atConditioning,    atKORes,     atToughness, atPunches,
    atKicks,      atClinchStriking, atClinchGrappling, atTakedowns, atGnP,       atSubmissions,
    atGroundGame, atAggressiveness, atControl,         atHeart,     atDodging,   atSubDef,
    atTDDef};

struct TWorldFighter {
  PFighter F;
  int Class = 0;
  int Org = -1;        // the organization holding his contract now, -1 for none
  int OrgBefore = -1;  // the one he fought for until SwitchEvent
  int SwitchEvent = 0;
  int StartEvent = 0;  // his first possible event
  int Remaining = 0;   // fights still to have
  int Archetype = 0;
  const TOrigin* Origin = nullptr;
  double Power = 0;  // mean attribute, what wins fights
  int LastEvent = -100;
  int LastOpponent = -1;

  int OrgAt(int event) const { return event < SwitchEvent ? OrgBefore : Org; }
};

struct TPastBout {
  int A = 0, B = 0;  // slots 0 and 1
  int Winner = -1;   // 0, 1 or -1 for a draw
  bool Title = false;
  int Placement = 0;  // 0 prelim, 1 main card, 2 co-main event, 3 main event
  int Round = 0;
  int Seconds = 0;
  int Duration = 0;
  std::string Method;
  int ResultType = fkDecision;
  std::string Detail;
  double Rating = 0;
  int Reaction = 0;
  int ScoreA = 0, ScoreB = 0;
  double Damage = 0;     // dealt by the winner (slot 0 for a draw)
  double HitDamage = 0;  // the hardest single blow, for knockouts
  std::string Referee;
};

struct TPastEvent {
  int Org = 0;
  std::string Name;
  std::string Venue;
  int Capacity = 0;
  int Region = 1;
  std::vector<TPastBout> Bouts;
};

struct TVenue {
  std::string Name;
  int Capacity = 0;
  int Region = 0;
};

std::string FormatFightTime(int seconds) {
  const std::string s = IntToStr(seconds % 60);
  return IntToStr(seconds / 60) + ":" + (s.size() < 2 ? "0" + s : s);
}

class TWorldBuilder {
 public:
  explicit TWorldBuilder(std::string root) : root_(AsFolder(root)), dice_(kSeed) {}

  void Run(bool clean) {
    ReadInputs();
    if (clean) CleanOutput();
    BuildOrganizations();
    BuildFighters();
    PlayPast();
    CrownKickboxers();
    ShapeForPlay();
    WriteFighters();
    WriteReferees();
    WriteTeams();
    WriteOrganizations();
    WriteCards();
    Verify();
    Report();
  }

 private:
  std::string root_;
  TDice dice_;
  TStrings classFolders_;
  std::vector<TVenue> venues_;
  TStrings eventNames_;
  std::map<std::string, std::pair<TStrings, TStrings>> names_;  // code -> first names, surnames
  std::array<POrganization, orgCount> orgs_;
  std::vector<TWorldFighter> fighters_;
  std::vector<TPastEvent> events_;
  std::array<std::array<int, 8>, orgCount> champions_{};
  std::array<TStrings, orgCount> kbChampions_;

  std::string Folder(const std::string& name) const { return AsFolder(JoinPath(root_, name)); }

  void ReadInputs() {
    const std::string utils = Folder("Utils");
    classFolders_ = ReadLines(JoinPath(utils, "WeightClassPrefix.txt"));
    if (classFolders_.size() < 8)
      throw EFileError("WeightClassPrefix.txt holds fewer than 8 lines");
    for (const std::string& line : ReadLines(JoinPath(utils, "venues.txt"))) {
      TStrings fields;
      SplitString(line, ';', fields);
      if (fields.size() < 3) continue;
      venues_.push_back({fields[0], StrToInt(Trim(fields[1])), StrToInt(Trim(fields[2]))});
    }
    eventNames_ = ReadLines(JoinPath(utils, "EventsNames.txt"));
    const std::string namesFolder = AsFolder(JoinPath(utils, "Names"));
    for (const TOrigin& origin : Origins) {
      names_[origin.Code] = {
          ReadLines(JoinPath(namesFolder, std::string(origin.Code) + "_Names.txt")),
          ReadLines(JoinPath(namesFolder, std::string(origin.Code) + "_Surnames.txt"))};
    }
  }

  // Only the .txt files of the world's own folders go; logos and pictures stay.
  void CleanOutput() {
    std::vector<std::string> folders = {"Records",
                                        "Referees",
                                        "Teams",
                                        "Teams/Records",
                                        "Teams/Members",
                                        "Organizations",
                                        "Organizations/Fighters",
                                        "Organizations/RefList",
                                        "Organizations/Champions",
                                        "Organizations/Records",
                                        "Organizations/Events"};
    for (const std::string& prefix : classFolders_)
      folders.push_back("Fighters/" + prefix);
    for (const std::string& name : folders) {
      const std::string folder = Folder(name);
      for (const std::string& file : ListFolder(folder, "txt"))
        DeleteFileIfPresent(JoinPath(folder, file));
    }
  }

  void BuildOrganizations() {
    for (int o = 0; o < orgCount; ++o) {
      const TOrganizationInfo& info = OrganizationInfos[o];
      auto org = std::make_shared<TOrganization>();
      org->Name = info.Name;
      org->Acronym = info.Acronym;
      org->Headquarters = info.Headquarters;
      org->Chairman = info.Chairman;
      org->President = info.President;
      org->Budget = info.Budget;
      for (int r = 0; r < 6; ++r)
        org->RegionHype[r + 1] = info.Hype[r];
      for (const char* referee : info.RefereeList)
        if (referee) org->Referees.push_back(referee);
      orgs_[o] = org;
    }
    // The league: a cage, five-round title bouts, round-by-round judging, and kickboxing too.
    TOrganization& mfl = *orgs_[orgMFL];
    mfl.ElbowsAllowed = true;
    mfl.ExtraRounds = 2;
    mfl.JudgingSystem = 1;
    mfl.StrikingImportance = 6;
    mfl.AggressivenessImportance = 4;
    mfl.CrowdBoo = true;
    mfl.PromotesKickboxing = true;
    mfl.KBKneesAllowed = true;
    mfl.KBTitleBoutRounds = 5;
    // The series: a ring with a ten-minute first round, knees, stomps and soccer kicks on the
    // ground, yellow cards and judges who reward the fighter who pushes the pace.
    TOrganization& kcs = *orgs_[orgKCS];
    kcs.Ring = true;
    kcs.KneesAllowed = true;
    kcs.StompsAllowed = true;
    kcs.SoccerKicksAllowed = true;
    kcs.GiAllowed = true;
    kcs.MinsFirstRound = 10;
    kcs.ExtraRounds = 1;
    kcs.GroundImportance = 4;
    kcs.AggressivenessImportance = 7;
    kcs.YellowCards = true;
    kcs.CrowdBoo = true;
    kcs.PromotesKickboxing = true;
    kcs.KBKneesAllowed = true;
    kcs.KBElbowsAllowed = true;
    kcs.KBTitleBoutRounds = 5;
    // The circuit: a small cage show with elbows and judges who like grappling.
    TOrganization& rcc = *orgs_[orgRCC];
    rcc.ElbowsAllowed = true;
    rcc.JudgingSystem = 1;
    rcc.GroundImportance = 6;
  }

  std::string NewName(const TOrigin& origin, std::set<std::string>& used,
                      std::set<std::string>& usedSurnames) {
    const auto& [firsts, surnames] = names_.at(origin.Code);
    for (int attempt = 0; attempt < 200; ++attempt) {
      const std::string surname = surnames[dice_.Below(static_cast<int>(surnames.size()))];
      if (attempt < 100 && usedSurnames.count(surname)) continue;
      const std::string name = firsts[dice_.Below(static_cast<int>(firsts.size()))] + " " + surname;
      if (used.count(name)) continue;
      used.insert(name);
      usedSurnames.insert(surname);
      return name;
    }
    throw EFileError(std::string("no free name left for origin ") + origin.Code);
  }

  static int CareerStatusOf(int age) {
    if (age <= 22) return 0;
    if (age <= 26) return 1;
    if (age <= 33) return 2;
    if (age <= 37) return 3;
    return 4;
  }

  void SetBody(TFighter& f, int cls) {
    static constexpr std::array<int, 8> kBoundary = {135, 145, 155, 170, 185, 205, 265, 999};
    switch (cls) {
      case 0:
        f.HeightFeet = 5;
        f.HeightInches = dice_.Range(2, 7);
        break;
      case 1:
        f.HeightFeet = 5;
        f.HeightInches = dice_.Range(4, 9);
        break;
      case 2:
        f.HeightFeet = 5;
        f.HeightInches = dice_.Range(6, 11);
        break;
      case 3:
      case 4:
        f.HeightFeet = 5 + dice_.Below(2);
        f.HeightInches = f.HeightFeet == 6 ? dice_.Range(0, cls == 3 ? 1 : 3) : dice_.Range(8, 11);
        break;
      case 5:
        f.HeightFeet = 6;
        f.HeightInches = dice_.Range(0, 4);
        break;
      case 6:
        f.HeightFeet = 6;
        f.HeightInches = dice_.Range(1, 6);
        break;
      default:
        f.HeightFeet = 6 + (dice_.Percent(25) ? 1 : 0);
        f.HeightInches = f.HeightFeet == 7 ? dice_.Range(0, 2) : dice_.Range(3, 11);
        break;
    }
    if (cls == 6)
      f.Weight = dice_.Range(215, 265);
    else if (cls == 7)
      f.Weight = dice_.Range(268, 340);
    else
      f.Weight = kBoundary[cls] - (dice_.Percent(60) ? 0 : dice_.Range(1, 3));
  }

  void SetAttributes(TWorldFighter& w, double level, int status) {
    TFighter& f = *w.F;
    const TArchetypeInfo& a = Archetypes[w.Archetype];
    double sum = 0;
    for (int i = 0; i < 19; ++i) {
      double v = level + a.Offsets[i] + dice_.Real(-1.5, 1.5);
      if (kAttributeOrder[i] == atStrength) v += kClassStrength[w.Class];
      if (kAttributeOrder[i] == atAgility) v += kClassAgility[w.Class];
      if (kAttributeOrder[i] == atConditioning)
        v += kClassConditioning[w.Class] - (status == 4 ? 1 : 0);
      if (kAttributeOrder[i] == atControl) v += status >= 3 ? 1 : (status == 0 ? -1 : 0);
      v = std::clamp(RoundHalf(v), 1.0, 20.0);
      f.Attribute(kAttributeOrder[i]) = v;
      sum += v;
    }
    w.Power = sum / 19 - (status == 4 ? 0.5 : 0);
  }

  // A group of percentages near the archetype's, totalling exactly 100.
  template <std::size_t N>
  static std::array<int, N> StrategyGroup(const std::array<int, N>& base, TDice& dice) {
    std::array<int, N> v{};
    int total = 0;
    for (std::size_t i = 0; i < N; ++i) {
      v[i] = std::max(0, base[i] + dice.Range(-5, 5));
      total += v[i];
    }
    int scaled = 0;
    for (std::size_t i = 0; i < N; ++i) {
      v[i] = total > 0 ? v[i] * 100 / total : 0;
      scaled += v[i];
    }
    *std::max_element(v.begin(), v.end()) += 100 - scaled;
    return v;
  }

  // The strategy, styles and techniques of his archetype, drawn with the given dice.
  static void SetStyle(TWorldFighter& w, int org, TDice& dice) {
    TFighter& f = *w.F;
    const TArchetypeInfo& a = Archetypes[w.Archetype];
    const auto s = StrategyGroup(a.Standing, dice);
    f.Strategy.Punching = s[0];
    f.Strategy.Kicking = s[1];
    f.Strategy.Takedowns = s[2];
    f.Strategy.Clinching = s[3];
    const auto c = StrategyGroup(a.Clinch, dice);
    f.Strategy.CPunching = c[0];
    f.Strategy.CKnees = c[1];
    f.Strategy.CTakedowns = c[2];
    f.Strategy.AvoidClinch = c[3];
    const auto g = StrategyGroup(a.Ground, dice);
    f.Strategy.Sub = g[0];
    f.Strategy.GnP = g[1];
    f.Strategy.Positioning = g[2];
    f.Strategy.LnP = g[3];
    f.Strategy.StandUp = g[4];
    f.FightingStyle = dice.Range(a.Style[0], a.Style[1]);
    f.Tactical = dice.Range(a.Tactic[0], a.Tactic[1]);

    const int arch = w.Archetype;
    const bool striker = arch == arBoxer || arch == arKickboxer || arch == arBrawler;
    f.DirtyFighting = arch == arBrawler ? dice.Range(1, 3) : (dice.Percent(15) ? 1 : 0);
    f.FancyPunches =
        arch == arBoxer ? dice.Range(1, 3) : (arch == arBrawler ? dice.Range(0, 2) : dice.Below(2));
    f.FancyKicks = arch == arKickboxer ? dice.Range(2, 4)
                                       : (striker || arch == arAllRounder ? dice.Below(2) : 0);
    f.FancySubs = arch == arJiujitsu ? dice.Range(2, 4) : (arch == arJudoka ? dice.Range(1, 2) : 0);
    f.ThaiClinch = arch == arKickboxer || (f.ClinchStriking >= 14 && dice.Percent(50));
    f.DirtyBoxing =
        arch == arBoxer || arch == arBrawler || (f.ClinchStriking >= 14 && dice.Percent(50));
    f.WrestlingTD =
        arch == arWrestler || arch == arGroundPounder || (arch == arAllRounder && dice.Percent(60));
    f.JudoTD = arch == arJudoka || (arch == arJiujitsu && dice.Percent(50));
    f.EasySubs = !striker || dice.Percent(30);
    f.TechSubs = (arch == arJiujitsu || arch == arJudoka) && f.Submissions >= 14;
    f.PullsGuard = arch == arJiujitsu && dice.Percent(50);
    f.WearsGi = arch == arJiujitsu && org == orgKCS && dice.Percent(50);
    // The series allows knees, stomps and soccer kicks on the ground; its fighters use them.
    const bool groundStrikes = org == orgKCS || arch == arBrawler;
    f.UsesElbows =
        arch == arGroundPounder || arch == arWrestler || arch == arBrawler || dice.Percent(30);
    f.UsesKnees = (groundStrikes || arch == arKickboxer) && dice.Percent(70);
    f.UsesStomps = groundStrikes && dice.Percent(40);
    f.UsesSoccerKicks = groundStrikes && dice.Percent(40);
  }

  void BuildFighters() {
    std::set<std::string> used, usedSurnames;
    for (const TRefereeInfo& r : Referees)
      used.insert(r.Name);
    std::vector<std::string> nicknames(std::begin(Nicknames), std::end(Nicknames));
    dice_.Shuffle(nicknames);
    std::size_t nextNickname = 0;

    for (int cls = 0; cls < 8; ++cls) {
      std::vector<int> contracts;
      for (int o = 0; o < orgCount; ++o)
        for (int i = 0; i < OrganizationInfos[o].FightersPerClass; ++i)
          contracts.push_back(o);
      for (int i = 0; i < kFreeAgentsPerClass; ++i)
        contracts.push_back(-1);

      for (int org : contracts) {
        TWorldFighter w;
        w.F = std::make_shared<TFighter>();
        TFighter& f = *w.F;
        w.Class = cls;
        w.Org = org;
        const int weightRow = org < 0 ? orgCount : org;
        w.Origin = &Origins[dice_.Weighted(kOriginWeights[weightRow])];
        const int originIndex = static_cast<int>(w.Origin - Origins);
        w.Archetype = dice_.Weighted(kArchetypeWeights[originIndex]);

        f.HeaderNumber = 2;
        f.Name = NewName(*w.Origin, used, usedSurnames);
        if (nextNickname >= nicknames.size()) throw EFileError("more fighters than nicknames");
        f.Nickname = nicknames[nextNickname++];
        f.Country = w.Origin->Country;
        f.TeamName = w.Origin->Teams[dice_.Below(2)];
        f.WeightClass = cls;
        f.BirthYear = dice_.Range(1983, 2004);
        const int age = kCurrentYear - f.BirthYear;
        f.CareerStatus = CareerStatusOf(age);
        SetBody(f, cls);
        SetAttributes(w, dice_.Real(kLevels[weightRow][0], kLevels[weightRow][1]), f.CareerStatus);
        SetStyle(w, org, dice_);

        // A career: older fighters started earlier and want more fights.
        static constexpr std::array<std::array<int, 2>, 5> kStart = {
            {{72, 86}, {40, 66}, {8, 46}, {0, 20}, {0, 8}}};
        static constexpr std::array<std::array<int, 2>, 5> kFights = {
            {{1, 4}, {4, 8}, {7, 13}, {11, 17}, {13, 19}}};
        w.StartEvent = dice_.Range(kStart[f.CareerStatus][0], kStart[f.CareerStatus][1]);
        w.Remaining = dice_.Range(kFights[f.CareerStatus][0], kFights[f.CareerStatus][1]);
        const bool asian = f.Country == std::string("Japan") ||
                           f.Country == std::string("South Korea") ||
                           f.Country == std::string("Thailand");
        if (org == orgMFL && dice_.Percent(60)) {
          w.OrgBefore = asian ? orgKCS : orgRCC;
          w.SwitchEvent = std::min(kEventCount * 8 / 10, w.StartEvent + dice_.Range(12, 40));
        } else if (org == orgKCS && !asian && dice_.Percent(40)) {
          w.OrgBefore = orgRCC;
          w.SwitchEvent = std::min(kEventCount * 8 / 10, w.StartEvent + dice_.Range(12, 30));
        } else if (org < 0) {
          // Released, or retired after his last fight.
          w.OrgBefore = dice_.Below(orgCount);
          w.SwitchEvent = dice_.Range(kEventCount * 6 / 10, kEventCount * 95 / 100);
          w.StartEvent = std::min(w.StartEvent, w.SwitchEvent - 12);
          f.Retired = f.CareerStatus >= 3;
        } else {
          w.OrgBefore = org;
        }
        fighters_.push_back(std::move(w));
      }
    }
  }

  // Events of the fighter's organizations from the given event on.
  int FutureEvents(const TWorldFighter& w, int from) const {
    int n = 0;
    for (int t = from; t < kEventCount; ++t)
      if (w.OrgAt(t) == kEventPattern[t % kEventPattern.size()]) ++n;
    return n;
  }

  bool Eligible(const TWorldFighter& w, int event, int org) const {
    return w.Remaining > 0 && event >= w.StartEvent && w.OrgAt(event) == org;
  }

  double Urgency(const TWorldFighter& w, int event) const {
    return static_cast<double>(w.Remaining) / std::max(1, FutureEvents(w, event));
  }

  TVenue PickVenue(int org) {
    const TOrganizationInfo& info = OrganizationInfos[org];
    std::vector<int> regions;
    for (int r : info.VenueRegions)
      if (r > 0) regions.push_back(r);
    const int region = regions[dice_.Below(static_cast<int>(regions.size()))];
    std::vector<const TVenue*> fit;
    for (const TVenue& v : venues_)
      if (v.Region == region && v.Capacity >= info.VenueCapacity[0] &&
          v.Capacity <= info.VenueCapacity[1])
        fit.push_back(&v);
    if (fit.empty())
      for (const TVenue& v : venues_)
        if (v.Capacity >= info.VenueCapacity[0] && v.Capacity <= info.VenueCapacity[1])
          fit.push_back(&v);
    return *fit[dice_.Below(static_cast<int>(fit.size()))];
  }

  // The ranking-point change of a result, as the simulator computes it after a fight.
  static double RankingChange(double own, double other, int result) {
    if (result < 0) return other > own ? other * 0.05 : own * 0.03;
    if (result == 1) {
      double k = other > own ? (other > 2 * own ? 0.12 : 0.08) : (own <= 2 * other ? 0.08 : 0.05);
      return other * k;
    }
    double k = other > own ? (other > 2 * own ? 0.03 : 0.05) : (own <= 2 * other ? 0.05 : 0.10);
    return -own * k;
  }

  void DecideBout(TPastBout& b, const TOrganization& org) {
    TWorldFighter& a = fighters_[b.A];
    TWorldFighter& c = fighters_[b.B];
    // Close matches are coin tosses; a gap of three points in the mean attribute wins two in three.
    const double d = a.Power - c.Power;
    const double pA = 0.5 + d / (2 * ((d < 0 ? -d : d) + 1.5));
    const bool draw = dice_.Percent(2);
    b.Winner = draw ? -1 : (dice_.Below(1000) < static_cast<int>(pA * 1000) ? 0 : 1);
    const int rounds = org.Rounds + (b.Title ? org.ExtraRounds : 0);
    auto roundSeconds = [&](int r) { return (r == 1 ? org.MinsFirstRound : org.MinsRounds) * 60; };

    const TWorldFighter& winner = b.Winner == 1 ? c : a;
    const TWorldFighter& loser = b.Winner == 1 ? a : c;
    const auto& finishes = Archetypes[winner.Archetype].Finishes;
    const int glassJaw = loser.F->KORes < 10 ? 10 : 0;
    const int roll = dice_.Below(100);
    if (draw) {
      b.Method = "Decision";
      b.ResultType = fkDecision;
      b.Detail = "Draw";
    } else if (roll < 3) {
      b.Method = "Doctor Stoppage";
      b.ResultType = fkDoctorStoppage;
      b.Detail = DoctorReasons[dice_.Below(std::size(DoctorReasons))];
    } else if (roll < 3 + finishes[0] + glassJaw) {
      b.Method = "KO";
      b.ResultType = fkKnockout;
      b.Detail = KnockoutBlows[dice_.Below(std::size(KnockoutBlows))];
    } else if (roll < 3 + finishes[0] + glassJaw + finishes[1]) {
      b.Method = "TKO";
      b.ResultType = fkRefereeStoppage;
      b.Detail = StoppageBlows[dice_.Below(std::size(StoppageBlows))];
    } else if (roll < 3 + finishes[0] + glassJaw + finishes[1] + finishes[2]) {
      b.Method = "Submission";
      b.ResultType = fkSubmission;
      b.Detail = Submissions[dice_.Below(std::size(Submissions))];
    } else {
      b.Method = "Decision";
      b.ResultType = fkDecision;
      b.Detail = Decisions[dice_.Below(std::size(Decisions))];
    }
    if (b.ResultType == fkDecision) {
      b.Round = rounds;
      b.Seconds = roundSeconds(rounds);
    } else {
      b.Round = std::min(dice_.Below(rounds), dice_.Below(rounds)) + 1;
      b.Seconds = dice_.Range(25, roundSeconds(b.Round) - 1);
    }
    b.Duration = b.Seconds;
    for (int r = 1; r < b.Round; ++r)
      b.Duration += roundSeconds(r);

    // Scores, rating and crowd reaction the way the simulator would have stored them.
    const bool finished = b.ResultType != fkDecision;
    const int winnerScore =
        static_cast<int>(20 + b.Duration / 6.0 * dice_.Real(0.8, 1.4) + (finished ? 10 : 0));
    const int loserScore = std::max(5, static_cast<int>(winnerScore * dice_.Real(0.35, 0.95)));
    b.ScoreA = b.Winner == 1 ? loserScore : winnerScore;
    b.ScoreB = b.Winner == 1 ? winnerScore : loserScore;
    const double total = b.ScoreA + b.ScoreB;
    const double balance =
        static_cast<double>(std::min(b.ScoreA, b.ScoreB)) / std::max(b.ScoreA, b.ScoreB) + 1;
    const double placement =
        b.Title ? 1.25 : (b.Placement >= 2 ? 1.15 : (b.Placement == 1 ? 1.05 : 1.0));
    b.Rating = std::min(750.0, Round2(total * balance * (total / b.Duration) * placement));
    b.Reaction = std::clamp(
        static_cast<int>(((a.Power + c.Power) / 2 - 8.5) / 1.1) + (b.Title ? 1 : 0), 0, 6);
    b.Damage = Round2(25 + b.Duration / 10.0 * dice_.Real(0.6, 1.2) + (finished ? 25 : 0));
    b.HitDamage = b.ResultType == fkKnockout ? Round2(dice_.Real(12, 30)) : 0;
  }

  TFightResult ResultFor(const TPastBout& b, const TPastEvent& e, bool slotA, bool championBefore) {
    const TWorldFighter& self = fighters_[slotA ? b.A : b.B];
    const TWorldFighter& other = fighters_[slotA ? b.B : b.A];
    TFightResult r;
    r.Fighter = self.F->Name;
    r.Opponent = other.F->Name;
    r.Event = e.Name;
    r.Organization = orgs_[e.Org]->Name;
    r.Round = b.Round;
    r.Time = FormatFightTime(b.Seconds);
    r.Method = b.Method;
    r.FightQuality = b.Rating;
    r.FightHype = b.Reaction;
    r.FightScore = slotA ? b.ScoreA : b.ScoreB;
    r.TitleBout = b.Title;
    // Asked twice at the same moment, before the title changes hands, as the simulator does.
    r.ChampionBefore = championBefore;
    r.ChampionAfter = championBefore;
    r.Result = b.Winner < 0 ? -1 : ((b.Winner == 0) == slotA ? 1 : 0);
    r.ResultType = b.ResultType;
    r.ResultDesc = b.Detail;
    r.RankingPoints =
        Round2(RankingChange(self.F->RankingPoints(), other.F->RankingPoints(), r.Result));
    return r;
  }

  void RecordBout(const TPastBout& b, const TPastEvent& e) {
    TWorldFighter& a = fighters_[b.A];
    TWorldFighter& c = fighters_[b.B];
    const int cls = a.Class;
    const bool aChampion = champions_[e.Org][cls] == b.A + 1;
    const bool cChampion = champions_[e.Org][cls] == b.B + 1;
    // Slot 0's result goes in first, so slot 1's change sees slot 0's new points.
    a.F->History.Fights.push_back(ResultFor(b, e, true, aChampion));
    c.F->History.Fights.push_back(ResultFor(b, e, false, cChampion));
    if (b.Title) champions_[e.Org][cls] = (b.Winner == 1 ? b.B : b.A) + 1;
    a.Remaining--;
    c.Remaining--;
    a.LastEvent = c.LastEvent = static_cast<int>(events_.size());
    a.LastOpponent = b.B;
    c.LastOpponent = b.A;
  }

  void PlayPast() {
    std::array<int, orgCount> held{};
    std::array<std::array<int, 8>, orgCount> lastTitle{};
    std::array<std::vector<std::string>, orgCount> nameDecks;
    for (int o = 0; o < orgCount; ++o) {
      nameDecks[o] = eventNames_;
      dice_.Shuffle(nameDecks[o]);
    }

    for (int t = 0; t < kEventCount; ++t) {
      const int o = kEventPattern[t % kEventPattern.size()];
      const TOrganization& org = *orgs_[o];
      TPastEvent e;
      e.Org = o;
      const int number = ++held[o];
      e.Name = org.Acronym + " " + IntToStr(number) + " - " +
               nameDecks[o][(number - 1) % nameDecks[o].size()];
      const TVenue venue = PickVenue(o);
      e.Venue = venue.Name;
      e.Capacity = venue.Capacity;
      e.Region = venue.Region;

      std::set<int> booked;
      std::vector<TPastBout> bouts;
      const int cap = OrganizationInfos[o].BoutsPerEvent;

      // Titles first: a champion who moved on leaves his belt behind; a rested champion defends
      // against the best-ranked contender; a vacant belt goes to the two best.
      std::vector<int> classes = {0, 1, 2, 3, 4, 5, 6, 7};
      dice_.Shuffle(classes);
      for (int cls : classes) {
        int& champ = champions_[o][cls];
        if (champ > 0 && fighters_[champ - 1].OrgAt(t) != o) champ = 0;
        if (bouts.size() >= 2 || number < 3) continue;
        std::vector<int> contenders;
        for (int i = 0; i < static_cast<int>(fighters_.size()); ++i)
          if (fighters_[i].Class == cls && i + 1 != champ && !booked.count(i) &&
              Eligible(fighters_[i], t, o))
            contenders.push_back(i);
        std::sort(contenders.begin(), contenders.end(), [&](int x, int y) {
          return fighters_[x].F->RankingPoints() > fighters_[y].F->RankingPoints();
        });
        TPastBout b;
        b.Title = true;
        if (champ > 0) {
          if (!Eligible(fighters_[champ - 1], t, o) || number - lastTitle[o][cls] < 3 ||
              contenders.empty())
            continue;
          b.A = champ - 1;
          b.B = contenders.front();
        } else {
          if (contenders.size() < 2 || !dice_.Percent(60)) continue;
          b.A = contenders[0];
          b.B = contenders[1];
        }
        lastTitle[o][cls] = number;
        booked.insert(b.A);
        booked.insert(b.B);
        bouts.push_back(b);
      }

      // The rest of the card: the fighters who need fights most, each against the nearest in
      // strength and ranking whom he did not just meet.
      dice_.Shuffle(classes);
      for (int cls : classes) {
        std::vector<int> wanting;
        for (int i = 0; i < static_cast<int>(fighters_.size()); ++i) {
          const TWorldFighter& w = fighters_[i];
          if (w.Class != cls || booked.count(i) || !Eligible(w, t, o)) continue;
          const double urgency = Urgency(w, t) * (w.LastEvent >= t - 2 ? 0.5 : 1.0);
          if (urgency >= 0.9 || dice_.Below(1000) < static_cast<int>(urgency * 1300))
            wanting.push_back(i);
        }
        std::sort(wanting.begin(), wanting.end(), [&](int x, int y) {
          const double ux = Urgency(fighters_[x], t), uy = Urgency(fighters_[y], t);
          return ux != uy ? ux > uy : x < y;
        });
        while (wanting.size() >= 2 && static_cast<int>(bouts.size()) < cap) {
          const int first = wanting.front();
          const TWorldFighter& a = fighters_[first];
          int best = -1;
          double bestCost = 0;
          for (std::size_t k = 1; k < wanting.size(); ++k) {
            const TWorldFighter& b = fighters_[wanting[k]];
            double cost = std::abs(a.Power - b.Power) +
                          std::abs(a.F->RankingPoints() - b.F->RankingPoints()) / 40 +
                          dice_.Real(0, 1.5);
            if (a.LastOpponent == wanting[k]) cost += 5;
            if (best < 0 || cost < bestCost) {
              best = static_cast<int>(k);
              bestCost = cost;
            }
          }
          TPastBout b;
          // The better-ranked fighter takes the first corner.
          const int second = wanting[best];
          const bool firstLeads = a.F->RankingPoints() >= fighters_[second].F->RankingPoints();
          b.A = firstLeads ? first : second;
          b.B = firstLeads ? second : first;
          booked.insert(first);
          booked.insert(second);
          bouts.push_back(b);
          wanting.erase(wanting.begin() + best);
          wanting.erase(wanting.begin());
        }
      }
      if (bouts.empty()) continue;

      // Placement: title bouts top the card; otherwise the strongest pairings do.
      std::stable_sort(bouts.begin(), bouts.end(), [&](const TPastBout& x, const TPastBout& y) {
        if (x.Title != y.Title) return x.Title;
        return fighters_[x.A].Power + fighters_[x.B].Power >
               fighters_[y.A].Power + fighters_[y.B].Power;
      });
      const std::size_t mainCard = std::min<std::size_t>(bouts.size(), bouts.size() / 2 + 1);
      for (std::size_t i = 0; i < bouts.size(); ++i)
        bouts[i].Placement = i == 0 ? 3 : (i == 1 ? 2 : (i < mainCard ? 1 : 0));
      // Run from the first prelim to the main event.
      std::reverse(bouts.begin(), bouts.end());
      for (TPastBout& b : bouts) {
        DecideBout(b, org);
        const TStrings& refs = org.Referees;
        b.Referee = refs[dice_.Below(static_cast<int>(refs.size()))];
        RecordBout(b, e);
      }
      e.Bouts = std::move(bouts);
      events_.push_back(std::move(e));
    }
    // A champion who left after his organization's last event gives the belt up as well.
    for (int o = 0; o < orgCount; ++o)
      for (int& champ : champions_[o])
        if (champ > 0 && fighters_[champ - 1].Org != o) champ = 0;
  }

  // The engine turns an edge in attributes into a win far more surely than the sport turns an
  // edge in class: with the fighters as drawn, the one with more ranking points won 79% of random
  // same-class bouts, one bout in seventeen went to the judges, and lightweight, whose three best
  // were all submission specialists, ended 44% by submission against 13-22% elsewhere (the
  // figures of tools/bouttable). The past above is played with the fighters as drawn; what is
  // written is brought onto the engine's scale here, with dice of its own, so that names,
  // careers, champions and cards stay as they were: each fighter closer to his class's middle,
  // harder to knock out and to hurt, and his class's submission game learnt in defence.
  void ShapeForPlay() {
    TDice dice(kPlaySeed);
    RestyleSpecialists(dice);
    std::array<double, 8> classLevel{};
    std::array<int, 8> classCount{};
    std::array<double, 8> bestSubmissions{};
    for (const TWorldFighter& w : fighters_) {
      classLevel[w.Class] += MeanAttribute(*w.F);
      ++classCount[w.Class];
      bestSubmissions[w.Class] = std::max(bestSubmissions[w.Class], w.F->Submissions);
    }
    for (int c = 0; c < 8; ++c)
      classLevel[c] /= std::max(1, classCount[c]);
    for (TWorldFighter& w : fighters_) {
      TFighter& f = *w.F;
      // Closer to the class's middle, his strengths and weaknesses kept.
      const double shift = (kSpreadKept - 1) * (MeanAttribute(f) - classLevel[w.Class]);
      for (TAttribute a : kAttributeOrder) {
        double v = f.Attribute(a) + shift;
        if (a == atKORes || a == atToughness) v += kDurability;
        // Everyone in a class learns to defend what its best grappler does.
        if (a == atSubDef) v = std::max(v, bestSubmissions[w.Class] - kSubDefReach);
        f.Attribute(a) = std::clamp(RoundHalf(v), 1.0, 20.0);
      }
    }
  }

  static double MeanAttribute(const TFighter& f) {
    double sum = 0;
    for (TAttribute a : kAttributeOrder)
      sum += f.Attribute(a);
    return sum / static_cast<double>(kAttributeOrder.size());
  }

  // Among each class's best by standing, one submission specialist at most: the others have
  // since rebuilt their game on the feet, in a striking style their origin favours. The standing
  // (mean attribute) stays; the archetype's strengths and weaknesses, strategy and techniques
  // are the new style's.
  void RestyleSpecialists(TDice& dice) {
    for (int cls = 0; cls < 8; ++cls) {
      std::vector<int> best;
      for (int i = 0; i < static_cast<int>(fighters_.size()); ++i)
        if (fighters_[i].Class == cls) best.push_back(i);
      std::stable_sort(best.begin(), best.end(),
                       [&](int x, int y) { return fighters_[x].Power > fighters_[y].Power; });
      if (best.size() > kStyleTop) best.resize(kStyleTop);
      bool kept = false;
      for (int i : best) {
        const int arch = fighters_[i].Archetype;
        if (arch != arJiujitsu && arch != arJudoka) continue;
        if (kept) Restyle(fighters_[i], dice);
        kept = true;
      }
    }
  }

  static void Restyle(TWorldFighter& w, TDice& dice) {
    const int origin = static_cast<int>(w.Origin - Origins);
    std::array<int, arCount> weights{};
    for (int a : {arBoxer, arKickboxer, arBrawler})
      weights[a] = kArchetypeWeights[origin][a];
    if (weights[arBoxer] + weights[arKickboxer] + weights[arBrawler] == 0) weights[arBoxer] = 1;
    const int to = dice.Weighted(weights);
    const auto& before = Archetypes[w.Archetype].Offsets;
    const auto& after = Archetypes[to].Offsets;
    double drift = 0;
    for (std::size_t i = 0; i < kAttributeOrder.size(); ++i)
      drift += after[i] - before[i];
    drift /= static_cast<double>(kAttributeOrder.size());
    for (std::size_t i = 0; i < kAttributeOrder.size(); ++i) {
      double& v = w.F->Attribute(kAttributeOrder[i]);
      v = std::clamp(RoundHalf(v + after[i] - before[i] - drift), 1.0, 20.0);
    }
    w.Archetype = to;
    SetStyle(w, w.Org, dice);
  }

  void WriteFighters() {
    const std::string records = Folder("Records");
    for (TWorldFighter& w : fighters_) {
      w.F->SaveToFolder(Folder("Fighters/" + classFolders_[w.Class]));
      if (!w.F->History.Fights.empty()) w.F->SaveHistory(records);
    }
  }

  void WriteReferees() {
    for (const TRefereeInfo& info : Referees) {
      TReferee r;
      r.Name = info.Name;
      r.TKOAwareness = info.Ratings[0];
      r.SubmissionAwareness = info.Ratings[1];
      r.Strictness = info.Ratings[2];
      r.StandUpTendency = info.Ratings[3];
      r.BreakClinchTendency = info.Ratings[4];
      r.Professionalism = info.Ratings[5];
      r.BeginQuote = info.BeginQuote;
      r.SaveToFolder(Folder("Referees"));
    }
  }

  // The team files as the fighter editor writes them for a new team, with the members filled in.
  void WriteTeams() {
    std::map<std::string, TStrings> members;
    for (const TWorldFighter& w : fighters_)
      members[w.F->TeamName].push_back(w.F->Name);
    for (const auto& [name, list] : members) {
      TTeam team;
      team.Name = name;
      team.Members = list;
      team.SaveToFolder(Folder("Teams"));
    }
  }

  // The six records from the organization's own past bouts.
  void SetRecords(int o) {
    TOrganization& org = *orgs_[o];
    org.Records.assign(rsRecordCount, TOrganizationRecord{});
    auto fill = [&](int slot, const TPastEvent& e, const TPastBout& b, bool byWinner, double value,
                    int time) {
      TOrganizationRecord& r = org.Records[slot];
      const bool bFirst = byWinner && b.Winner == 1;
      r.Holder = fighters_[bFirst ? b.B : b.A].F->Name;
      r.Opponent = fighters_[bFirst ? b.A : b.B].F->Name;
      r.Value = value;
      r.Time = time;
      r.Event = e.Name;
      r.Venue = e.Venue;
    };
    const TPastBout* best = nullptr;
    const TPastBout* worst = nullptr;
    const TPastBout* ko = nullptr;
    const TPastBout* sub = nullptr;
    const TPastBout* damage = nullptr;
    const TPastBout* hit = nullptr;
    std::map<const TPastBout*, const TPastEvent*> eventOf;
    for (const TPastEvent& e : events_) {
      if (e.Org != o) continue;
      for (const TPastBout& b : e.Bouts) {
        eventOf[&b] = &e;
        if (!best || b.Rating >= best->Rating) best = &b;
        if (!worst || b.Rating < worst->Rating) worst = &b;
        if (b.ResultType == fkKnockout && (!ko || b.Duration < ko->Duration)) ko = &b;
        if (b.ResultType == fkSubmission && (!sub || b.Duration < sub->Duration)) sub = &b;
        if (!damage || b.Damage > damage->Damage) damage = &b;
        if (b.HitDamage > 0 && (!hit || b.HitDamage > hit->HitDamage)) hit = &b;
      }
    }
    if (best) fill(rsBestFight, *eventOf[best], *best, false, best->Rating, best->Duration);
    if (worst) fill(rsWorstFight, *eventOf[worst], *worst, false, worst->Rating, worst->Duration);
    if (ko) fill(rsFastestKO, *eventOf[ko], *ko, true, 0, ko->Duration);
    if (sub) fill(rsFastestSubmission, *eventOf[sub], *sub, true, 0, sub->Duration);
    if (damage) fill(rsMostDamageFight, *eventOf[damage], *damage, true, damage->Damage, 0);
    if (hit) fill(rsMostDamageHit, *eventOf[hit], *hit, true, hit->HitDamage, 0);
  }

  // The organization's fighters, best-ranked first, as a matchmaker would read them.
  std::vector<const TWorldFighter*> RankedRoster(int o) const {
    std::vector<const TWorldFighter*> roster;
    for (const TWorldFighter& w : fighters_)
      if (w.Org == o) roster.push_back(&w);
    std::stable_sort(roster.begin(), roster.end(),
                     [](const TWorldFighter* x, const TWorldFighter* y) {
                       return x->F->RankingPoints() > y->F->RankingPoints();
                     });
    return roster;
  }

  // Kickboxing belts go to the best pure strikers of the roster, as they fought in the past; a
  // few stay vacant.
  void CrownKickboxers() {
    for (int o = 0; o < orgCount; ++o) {
      kbChampions_[o].assign(8, "");
      if (!orgs_[o]->PromotesKickboxing) continue;
      const std::vector<const TWorldFighter*> roster = RankedRoster(o);
      for (int cls = 0; cls < 8; ++cls) {
        if (dice_.Percent(o == orgMFL ? 20 : 40)) continue;
        const TWorldFighter* best = nullptr;
        double bestStriking = 0;
        for (const TWorldFighter* w : roster) {
          const double striking = w->F->Punches + w->F->Kicks + w->F->ClinchStriking;
          if (w->Class == cls && striking > bestStriking) {
            best = w;
            bestStriking = striking;
          }
        }
        if (best) kbChampions_[o][cls] = best->F->Name;
      }
    }
  }

  void WriteOrganizations() {
    for (int o = 0; o < orgCount; ++o) {
      TOrganization& org = *orgs_[o];
      const std::vector<const TWorldFighter*> roster = RankedRoster(o);
      for (const TWorldFighter* w : roster)
        org.Rosters[w->Class].push_back(w->F->Name);

      org.Champions.assign(8, "");
      for (int cls = 0; cls < 8; ++cls)
        if (champions_[o][cls] > 0) org.Champions[cls] = fighters_[champions_[o][cls] - 1].F->Name;
      org.KBChampions = kbChampions_[o];
      SetRecords(o);
      org.Save(Folder("Organizations"), org.Acronym);
    }
  }

  std::string ResultTextOf(const TPastBout& b) const {
    const std::string& a = fighters_[b.A].F->Name;
    const std::string& c = fighters_[b.B].F->Name;
    if (b.Winner < 0) return a + " and " + c + " fight to a draw";
    const std::string& w = b.Winner == 0 ? a : c;
    const std::string& l = b.Winner == 0 ? c : a;
    return w + " defeats " + l + " by " + b.Method + " (" + b.Detail + ")";
  }

  // The last card of the league and of the series, as the card details window stores them.
  void WriteCards() {
    for (int o : {orgMFL, orgKCS}) {
      const TPastEvent* last = nullptr;
      for (const TPastEvent& e : events_)
        if (e.Org == o) last = &e;
      if (!last) continue;
      const TOrganization& org = *orgs_[o];
      TFightCard card;
      card.Name = last->Name;
      card.Organization = orgs_[o];
      card.Venue = last->Venue;
      card.Capacity = last->Capacity;
      card.Region = last->Region;
      card.OnPPV = o == orgMFL;
      card.Finished = true;
      card.ResultsReady = true;
      card.Attendance = last->Capacity * dice_.Range(82, 99) / 100;
      card.PPVBuys = card.OnPPV ? dice_.Range(180, 320) * 1000 : 0;
      card.Bouts = std::make_shared<TBoutList>();
      for (const TPastBout& b : last->Bouts) {
        auto bout = std::make_shared<TBout>();
        bout->Fighter1 = fighters_[b.A].F;
        bout->Fighter2 = fighters_[b.B].F;
        bout->Organization = orgs_[o];
        bout->Referee = std::make_shared<TReferee>();
        bout->Referee->Name = b.Referee;
        bout->Winner = b.Winner;
        bout->Round = b.Round;
        bout->Seconds = b.Seconds;
        bout->Rating = b.Rating;
        bout->Reaction = b.Reaction;
        bout->TitleBout = b.Title;
        bout->MainEvent = b.Placement == 3;
        bout->CoMainEvent = b.Placement == 2;
        bout->MainCard = b.Placement == 1;
        bout->PrelimFight = b.Placement == 0;
        bout->EventName = last->Name;
        bout->ResultType = b.Method;
        bout->ResultText = ResultTextOf(b);
        card.Bouts->push_back(bout);
      }
      // The event's own region moves most; the others follow a little or not at all.
      for (int r = kFirstRegion; r <= kLastRegion; ++r) {
        if (r == card.Region)
          card.HypeChanges[r] = Round2(org.RegionHype[r] / 150 * 1.4 + 0.1);
        else if (r <= 6 && dice_.Percent(static_cast<int>(org.RegionHype[r] / 2)))
          card.HypeChanges[r] = Round2(org.RegionHype[card.Region] / 200 * dice_.Real(0.3, 1.2));
      }
      int titles = 0;
      for (const TPastBout& b : last->Bouts)
        titles += b.Title ? 1 : 0;
      card.Notes = std::string(titles == 0 ? "No title on the line"
                                           : (titles == 1 ? "One title on the line"
                                                          : "Two titles on the line")) +
                   "; " + IntToStr(card.Attendance) + " fans at " + card.Venue + ".";
      card.SaveToFolder(Folder("Organizations/Events"));
    }
  }

  // Reads everything back with the model's own readers and checks that the world holds
  // together: every fight stands mirrored in the opponent's history, every roster, champion and
  // referee list names someone who exists, and every card names fighters of the world.
  void Verify() const {
    auto fail = [](const std::string& what) { throw EFileError("world check: " + what); };
    std::map<std::string, int> classOf;
    std::map<std::string, TRecordHistory> histories;
    for (const TWorldFighter& w : fighters_) {
      TFighter f;
      f.LoadFromFile(w.F->FilePath(Folder("Fighters/" + classFolders_[w.Class])),
                     Folder("Records"));
      if (f.Name != w.F->Name) fail("fighter file of " + w.F->Name + " does not read back");
      if (!f.StrategyComplete()) fail("strategy of " + f.Name + " is not complete");
      for (int i = 0; i < AttributeCount; ++i) {
        const double v = f.Attribute(static_cast<TAttribute>(i));
        if (v < 1 || v > 20) fail("attribute out of 1..20 for " + f.Name);
      }
      if (f.History.Count() != w.F->History.Count())
        fail("history of " + f.Name + " does not read back");
      classOf[f.Name] = w.Class;
      histories[f.Name] = f.History;
    }
    for (const auto& [name, history] : histories) {
      for (const TFightResult& r : history.Fights) {
        const auto opponent = histories.find(r.Opponent);
        if (opponent == histories.end())
          fail(name + " fought " + r.Opponent + ", who is not in the world");
        const int mirrored = r.Result < 0 ? -1 : 1 - r.Result;
        const auto& theirs = opponent->second.Fights;
        const bool found = std::any_of(theirs.begin(), theirs.end(), [&](const TFightResult& o) {
          return o.Opponent == name && o.Event == r.Event && o.Result == mirrored &&
                 o.Round == r.Round && o.Time == r.Time && o.Method == r.Method &&
                 o.TitleBout == r.TitleBout;
        });
        if (!found) fail(name + " vs " + r.Opponent + " at " + r.Event + " is not mirrored");
      }
    }
    std::set<std::string> referees;
    for (const std::string& file : ListFolder(Folder("Referees"), "txt")) {
      TReferee r;
      r.LoadFromFile(JoinPath(Folder("Referees"), file));
      referees.insert(r.Name);
    }
    if (!referees.count("The Referee")) fail("The Referee is missing");
    for (int o = 0; o < orgCount; ++o) {
      TOrganization org;
      org.Load(Folder("Organizations"), orgs_[o]->Acronym);
      for (int cls = 0; cls < 8; ++cls) {
        for (const std::string& name : org.Rosters[cls]) {
          const auto it = classOf.find(name);
          if (it == classOf.end() || it->second != cls) fail(org.Acronym + " roster names " + name);
        }
        for (const TStrings* list : {&org.Champions, &org.KBChampions}) {
          const std::string& champion = (*list)[cls];
          const auto& roster = org.Rosters[cls];
          if (!champion.empty() &&
              std::find(roster.begin(), roster.end(), champion) == roster.end())
            fail(org.Acronym + " champion " + champion + " is not on the roster");
        }
      }
      for (const std::string& name : org.Referees)
        if (!referees.count(name)) fail(org.Acronym + " referee list names " + name);
    }
    for (const std::string& file : ListFolder(Folder("Organizations/Events"), "txt")) {
      TFightCard card;
      card.LoadFromFile(JoinPath(Folder("Organizations/Events"), file));
      for (const std::string& line : card.BoutLines) {
        TStrings fields;
        SplitString(line, ';', fields);
        if (fields.size() < 6 || !classOf.count(fields[0]) || !classOf.count(fields[1]) ||
            !referees.count(fields[5]))
          fail(file + " holds a bout line that names nobody of the world: " + line);
      }
    }
  }

  void Report() const {
    int fights = 0;
    for (const TPastEvent& e : events_)
      fights += static_cast<int>(e.Bouts.size());
    std::printf("%zu fighters, %zu events, %d bouts, %zu referees\n", fighters_.size(),
                events_.size(), fights, std::size(Referees));
    for (int o = 0; o < orgCount; ++o) {
      std::printf("%s:", orgs_[o]->Acronym.c_str());
      for (int cls = 0; cls < 8; ++cls)
        std::printf(
            " [%s %s]", classFolders_[cls].c_str(),
            champions_[o][cls] > 0 ? fighters_[champions_[o][cls] - 1].F->Name.c_str() : "vacant");
      std::printf("\n");
    }
  }
};

}  // namespace
}  // namespace zvk::worldgen

int main(int argc, char** argv) {
  bool clean = false;
  std::string root;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--clean")
      clean = true;
    else
      root = arg;
  }
  if (root.empty()) {
    std::fprintf(stderr, "usage: zvk_worldgen [--clean] <data root>\n");
    return 2;
  }
  try {
    zvk::worldgen::TWorldBuilder(root).Run(clean);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zvk_worldgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
