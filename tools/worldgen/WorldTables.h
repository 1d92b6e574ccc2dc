// The invented names and figures of the sample world: nicknames, teams, referees, the three
// organizations and the fighting archetypes. Fighter names are drawn from the random
// generator's own name lists under Utils/Names, so the sample world and the generator speak
// with one voice.
#pragma once

#include <array>

namespace zvk::worldgen {

inline constexpr const char* Nicknames[] = {
    "The Anvil",      "Lamplighter",    "Cold Front",     "Breakwater",
    "Cinderblock",    "The Locksmith",  "Slow Burn",      "Harbor Bell",
    "Tin Soldier",    "The Glacier",    "Quarry",         "Night Ferry",
    "The Surveyor",   "Backdraft",      "Weathervane",    "The Undertow",
    "Granite Jaw",    "Ropeburn",       "The Tailor",     "Kettle",
    "Lighthouse",     "Millstone",      "The Apothecary", "Sandpaper",
    "Tidewater",      "The Foreman",    "Hailstone",      "Pinwheel",
    "The Farrier",    "Gravel",         "Night Shift",    "The Cartographer",
    "Deadbolt",       "Fencepost",      "Pilot Light",    "The Ferryman",
    "Crowbar",        "Slingshot",      "Brushfire",      "The Auctioneer",
    "Bellows",        "Tightrope",      "The Archivist",  "Ironbark",
    "Sledge",         "Lowtide",        "The Orchard",    "Thistle",
    "Harpoon",        "Moth",           "Sawtooth",       "The Deacon",
    "Flint",          "Quicksand",      "Rivet",          "Tollgate",
    "The Clockmaker", "Whetstone",      "Bramble",        "Cobblestone",
    "The Shepherd",   "Tumbleweed",     "The Warden",     "Hinge",
    "Driftwood",      "Salt",           "Snowplow",       "The Stoker",
    "Lantern Jaw",    "Kingfisher",     "Crosscurrent",   "Magpie",
    "Foghorn",        "Bandsaw",        "The Prospector", "Tarmac",
    "Counterweight",  "Burrow",         "The Beekeeper",  "Nightjar",
    "Scarecrow",      "Halfmoon",       "The Sculptor",   "Brickyard",
    "Cannonball",     "Ferret",         "Mudslide",       "The Organist",
    "Firefly",        "Loom",           "Tectonic",       "The Almanac",
    "Keel",           "Bonfire",        "Steeple",        "The Abbot",
    "Wasp",           "Anchor",         "Coalminer",      "Trapdoor",
    "Turnstile",      "The Bookkeeper", "Sparrowhawk",    "Heron",
    "Bracket",        "The Librarian",  "Marrow",         "Gunpowder",
    "Bronze",         "Granary",        "Pickaxe",        "The Quartermaster",
    "Falconer",       "Ratchet",        "Sundial",        "The Stonecutter",
    "Badger",         "Thunderclap",    "Piston",         "Outrider",
    "The Navigator",  "Jackknife",      "Whirlpool",      "Tinder",
    "The Cooper",     "Plow",           "Rookery",        "Barricade",
    "Wolfram",        "Lodestone",      "The Tinker",     "Ember",
    "Silo",           "Harrow",         "Brass",          "Spindle",
    "The Miller",     "Crossbow",       "Iceberg",        "Copperplate",
    "Longbow",        "Cask",           "Nettle",         "Penknife",
    "Tuning Fork",    "Goshawk",        "Bedrock",        "Boatswain",
    "Chisel",         "Hatchet",        "Kiln",           "Larkspur",
    "Mistral",        "Obsidian",       "Paddock",        "Quill",
    "Rampart",        "Scaffold",       "Trellis",        "Umber",
    "Vesper",         "Windlass",       "Yardarm",        "Zephyr",
};

// One origin of the name lists (Utils/Names/<Code>_Names.txt and _Surnames.txt) with the
// country its fighters carry and the teams they train with.
struct TOrigin {
  const char* Code;
  const char* Country;
  std::array<const char*, 2> Teams;
};

inline constexpr TOrigin Origins[] = {
    {"USA", "United States", {"Ironclad Athletics", "Blue Canyon MMA"}},
    {"BRA", "Brazil", {"Equipe Tempestade", "Casa do Tatame"}},
    {"MEX", "Mexico", {"Gimnasio Lobo Rojo", "Blue Canyon MMA"}},
    {"ENG", "England", {"Foundry Fight Club", "Highline Combat Lab"}},
    {"IRL", "Ireland", {"Greenhollow Combat Academy", "Foundry Fight Club"}},
    {"NED", "Netherlands", {"Lowlands Muay Thai", "Highline Combat Lab"}},
    {"POL", "Poland", {"Vistula Fighters", "Taiga Combat Sambo"}},
    {"RUS", "Russia", {"Taiga Combat Sambo", "Vistula Fighters"}},
    {"JPN", "Japan", {"Kurotora Dojo", "Team Yamakaze"}},
    {"KOR", "South Korea", {"Hwarang Forge", "Team Yamakaze"}},
    {"THA", "Thailand", {"Rattana Gym", "Lowlands Muay Thai"}},
    {"AUS", "Australia", {"Southern Reef Fight Team", "Highline Combat Lab"}},
};

struct TRefereeInfo {
  const char* Name;
  std::array<int, 6> Ratings;  // TKO, submission, strictness, stand-up, clinch break, professional
  const char* BeginQuote;
};

inline constexpr TRefereeInfo Referees[] = {
    {"The Referee", {5, 5, 5, 5, 5, 5}, "Protect yourselves at all times. Touch gloves and fight."},
    {"Gordon Ashcombe", {7, 6, 8, 6, 5, 9}, "Clean fight, gentlemen. Listen to my voice."},
    {"Luis Terrazas", {6, 7, 5, 4, 6, 8}, "When I say stop, you stop. Let's have a good one."},
    {"Hiroyuki Mochida", {4, 5, 7, 7, 7, 8}, "Respect each other. Fight hard, fight fair."},
    {"Dale Brightwater",
     {8, 6, 4, 6, 6, 6},
     "Nothing below the belt, nothing to the back of the head."},
    {"Sandra Quell", {6, 8, 6, 5, 4, 9}, "Tap or go to sleep is your choice, not mine. Go!"},
    {"Pieter Vanloon", {5, 4, 6, 8, 8, 7}, "Keep working or I stand you up. Fight!"},
    {"Marek Sobolewski", {7, 7, 8, 5, 5, 7}, "Hands up, chins down. Begin."},
    {"Oliver Hutchence", {3, 4, 3, 3, 3, 4}, "Right then, off you go."},
    {"Renato Cavalheiro", {6, 9, 5, 4, 5, 8}, "Defend yourselves and I let it go. Fight!"},
    {"Jin-ho Baek", {7, 6, 7, 6, 7, 8}, "Follow my commands. Good luck to both of you."},
    {"Colm Devereux", {5, 5, 6, 7, 6, 6}, "Keep it clean and keep it busy."},
    {"Walter Pryce", {9, 7, 6, 5, 5, 7}, "I will not let a man take needless punishment. Fight."},
    {"Keiko Tamura", {6, 6, 9, 6, 6, 9}, "Any foul and you lose a point. Begin."},
};

// The organizations, from the largest and best known to the smallest.
enum TOrgIndex : int { orgMFL, orgKCS, orgRCC, orgCount };

struct TOrganizationInfo {
  const char* Name;
  const char* Acronym;
  const char* Headquarters;
  const char* Chairman;
  const char* President;
  int Budget;
  std::array<double, 6> Hype;  // regions 1..6
  int FightersPerClass;
  int BoutsPerEvent;
  std::array<const char*, 6> RefereeList;  // empty entries end the list
  std::array<int, 6> VenueRegions;         // regions its events visit, 0 for none
  std::array<int, 2> VenueCapacity;        // the sizes of hall it books
};

inline constexpr TOrganizationInfo OrganizationInfos[orgCount] = {
    {"Meridian Fighting League",
     "MFL",
     "Port Calloway, United States",
     "Douglas Halvorsen",
     "Celia Marchetti",
     4,
     {82, 64, 58, 41, 38, 55},
     8,
     9,
     {"Gordon Ashcombe", "Luis Terrazas", "Sandra Quell", "Dale Brightwater", "Walter Pryce",
      "Keiko Tamura"},
     {1, 1, 1, 2, 3, 6},
     {9000, 40000}},
    {"Kestrel Combat Series",
     "KCS",
     "Shiomi Bay, Japan",
     "Tetsuo Hanamura",
     "Mika Oyamada",
     2,
     {22, 30, 26, 60, 78, 24},
     5,
     8,
     {"Hiroyuki Mochida", "Jin-ho Baek", "Renato Cavalheiro", "Keiko Tamura", "The Referee",
      nullptr},
     {5, 5, 5, 4, 4, 6},
     {5000, 40000}},
    {"Redwater Cage Circuit",
     "RCC",
     "Millrace, England",
     "Graham Oldcastle",
     "Niamh Kearsley",
     1,
     {12, 8, 46, 10, 6, 14},
     4,
     7,
     {"Marek Sobolewski", "Colm Devereux", "Pieter Vanloon", "Oliver Hutchence", "The Referee",
      nullptr},
     {3, 3, 3, 3, 1, 0},
     {0, 11000}},
};

// How a fighter fights: attribute offsets from his level, his three strategy groups, and the
// styles and finishes that go with it.
enum TArchetype : int {
  arBoxer,
  arKickboxer,
  arWrestler,
  arJiujitsu,
  arJudoka,
  arBrawler,
  arAllRounder,
  arGroundPounder,
  arCount
};

struct TArchetypeInfo {
  const char* Label;
  // Offsets in the order of the attributes: Strength, Agility, Conditioning, KORes, Toughness,
  // Punches, Kicks, ClinchStriking, ClinchGrappling, Takedowns, GnP, Submissions, GroundGame,
  // Aggressiveness, Control, Heart, Dodging, SubDef, TDDef.
  std::array<double, 19> Offsets;
  std::array<int, 4> Standing;  // Punching, Kicking, Takedowns, Clinching
  std::array<int, 4> Clinch;    // CPunching, CKnees, CTakedowns, AvoidClinch
  std::array<int, 5> Ground;    // Sub, GnP, Positioning, LnP, StandUp
  std::array<int, 2> Style;     // range of the fighting style (Style.txt)
  std::array<int, 2> Tactic;    // range of the tactic (Tactical.txt)
  // Chances in percent of a win by knockout, referee stoppage and submission (the rest go to
  // the judges).
  std::array<int, 3> Finishes;
};

inline constexpr TArchetypeInfo Archetypes[arCount] = {
    {"boxer",
     {0, 1, 0, 1, 0, 4, -2, 1, -1, -3, -1, -3, -3, 0, 0, 0, 3, -1, 1},
     {65, 10, 5, 20},
     {45, 10, 5, 40},
     {5, 20, 10, 5, 60},
     {2, 3},
     {1, 3},
     {40, 20, 3}},
    {"kickboxer",
     {0, 2, 0, 0, 0, 2, 4, 3, 1, -3, -1, -3, -2, 0, 0, 0, 1, -1, 0},
     {40, 40, 5, 15},
     {20, 55, 5, 20},
     {5, 20, 10, 5, 60},
     {2, 3},
     {2, 4},
     {38, 20, 4}},
    {"wrestler",
     {1, 0, 2, 0, 1, -1, -3, 0, 3, 4, 1, -1, 1, 0, 3, 0, -1, 1, 4},
     {25, 5, 45, 25},
     {25, 10, 50, 15},
     {10, 30, 25, 30, 5},
     {1, 3},
     {2, 3},
     {6, 22, 12}},
    {"jiu-jitsu",
     {-1, 0, 0, 0, 0, -2, -2, -2, 1, 0, 0, 5, 4, 0, 1, 0, -1, 4, 0},
     {30, 10, 25, 35},
     {15, 10, 60, 15},
     {50, 10, 30, 5, 5},
     {1, 2},
     {2, 3},
     {4, 8, 48}},
    {"judoka",
     {1, 0, 0, 0, 0, -1, -2, 0, 4, 3, 0, 2, 2, 0, 1, 0, 0, 2, 2},
     {25, 10, 25, 40},
     {15, 15, 60, 10},
     {35, 20, 30, 10, 5},
     {1, 2},
     {2, 3},
     {8, 15, 35}},
    {"brawler",
     {2, 0, -1, 1, 2, 2, 0, 1, 0, -1, 0, -3, -2, 4, -2, 3, -3, -2, 0},
     {70, 10, 5, 15},
     {60, 20, 5, 15},
     {5, 45, 15, 10, 25},
     {4, 4},
     {0, 1},
     {45, 22, 2}},
    {"all-rounder",
     {0.5, 0.5, 1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 1, 0.5, 0.5, 0.5, 0.5},
     {40, 20, 20, 20},
     {30, 30, 30, 10},
     {15, 35, 30, 10, 10},
     {2, 2},
     {1, 3},
     {20, 16, 18}},
    {"ground-and-pound",
     {2, 0, 0, 0, 1, 0, -2, 0, 1, 3, 4, -1, 1, 1, 2, 0, 0, 0, 2},
     {30, 5, 40, 25},
     {30, 15, 45, 10},
     {10, 55, 20, 10, 5},
     {3, 3},
     {1, 2},
     {8, 32, 8}},
};

// The finishing blows and holds that the fight results name.
inline constexpr const char* KnockoutBlows[] = {
    "Left hook",   "Right cross",        "Head kick", "Uppercut",  "Overhand right",
    "Flying knee", "Spinning back fist", "Knee",      "Body kick", "Straight left",
};
inline constexpr const char* StoppageBlows[] = {
    "Punches", "Ground and pound", "Elbows", "Knees", "Leg kicks", "Punches to the body",
};
inline constexpr const char* Submissions[] = {
    "Rear naked choke", "Armbar",       "Triangle choke", "Guillotine choke", "Kimura",
    "Heel hook",        "Arm triangle", "Kneebar",        "Anaconda choke",   "Ankle lock",
};
inline constexpr const char* DoctorReasons[] = {
    "Cut above the eye",
    "Broken nose",
    "Swollen eye",
    "Knee injury",
};
inline constexpr const char* Decisions[] = {
    "Unanimous Decision",
    "Unanimous Decision",
    "Split Decision",
    "Majority Decision",
};

}  // namespace zvk::worldgen
