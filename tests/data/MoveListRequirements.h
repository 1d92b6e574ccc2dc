// What the move-record lists, the injury and cut lists and the position texts of data/EN-Comments
// must hold for the engine to read them: for each list its minimum size and the range of every
// integer field. The plain commentary lists and Misc.txt are described in CommentRequirements.h.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace zvk::test {

// A move record is one line of 15 fields split on ';'. The splitter skips empty fields, so an
// empty field would shift every later one: every field must be non-empty.
inline constexpr int kMoveRecordFieldCount = 15;

// Fields 0, 1, 2 and 7: attempt, success, failure and finish texts.
inline constexpr std::array kMoveRecordTextFields{0, 1, 2, 7};

// Fields read as integers: 3 location, 5 and 6 counter kinds, 8 strikes thrown, 9 strikes
// landed, 12 submission bonus, 13 success position, 14 failure position.
inline constexpr std::array kMoveRecordIntegerFields{3, 5, 6, 8, 9, 12, 13, 14};

// Fields the engine never reads; our files hold 0 there so that they stay non-empty.
inline constexpr std::array kMoveRecordUnreadFields{4, 10, 11};

// %location has a value only for the head locations 0..8, and [SIDE] reads "left" only for
// these locations (elsewhere it may be empty), so a record uses them only where they apply.
inline constexpr int kLocationTextMaxCode = 8;
inline constexpr std::array kLeftSideLocations{2, 4, 13, 15, 17, 19};

struct FieldRange {
  int Min;
  int Max;
};

// Ranges are inclusive. Landed strikes never exceed thrown ones in the same record.
struct MoveListRequirement {
  std::string_view File;
  int MinRecords;
  FieldRange Location;         // field 3, body-location code
  FieldRange Counter;          // fields 5 and 6, counter kinds (0, none, always fits)
  FieldRange StrikesThrown;    // field 8
  FieldRange StrikesLanded;    // field 9
  FieldRange SubmissionBonus;  // field 12
  FieldRange SuccessPosition;  // field 13, position-change code
  FieldRange FailurePosition;  // field 14, position-change code
};

inline constexpr std::array kMoveLists{
    // Standing punches.
    MoveListRequirement{"Punch1.txt", 10, {0, 12}, {0, 4}, {1, 8}, {1, 8}, {0, 0}, {0, 2}, {0, 12}},
    MoveListRequirement{"Punch2.txt", 10, {0, 12}, {0, 4}, {1, 8}, {1, 8}, {0, 0}, {0, 2}, {0, 12}},
    MoveListRequirement{"Punch3.txt", 10, {0, 12}, {0, 4}, {1, 8}, {1, 8}, {0, 0}, {0, 2}, {0, 12}},
    MoveListRequirement{
        "FancyPunch1.txt", 10, {0, 12}, {0, 4}, {1, 8}, {1, 8}, {0, 0}, {0, 2}, {0, 12}},
    MoveListRequirement{
        "CapitalizeStanding.txt", 10, {0, 12}, {0, 4}, {1, 8}, {1, 8}, {0, 0}, {0, 2}, {0, 12}},
    // Standing kicks.
    MoveListRequirement{"Kick1.txt", 10, {0, 20}, {0, 4}, {1, 2}, {1, 2}, {0, 0}, {0, 2}, {0, 12}},
    MoveListRequirement{"Kick2.txt", 10, {0, 20}, {0, 4}, {1, 2}, {1, 2}, {0, 0}, {0, 2}, {0, 12}},
    MoveListRequirement{"Kick3.txt", 10, {0, 20}, {0, 4}, {1, 2}, {1, 2}, {0, 0}, {0, 2}, {0, 12}},
    MoveListRequirement{
        "FancyKicks1.txt", 10, {0, 20}, {0, 4}, {1, 2}, {1, 2}, {0, 0}, {0, 2}, {0, 12}},
    // Foul, standing apart.
    MoveListRequirement{
        "StandingEyePoke.txt", 10, {1, 8}, {0, 4}, {1, 1}, {1, 1}, {0, 0}, {0, 0}, {0, 0}},
    // Clinch strikes. Moves drawn in the clinch counter from the clinch (kind 3): a standing
    // punch or takedown would be drawn while the fighters are held.
    MoveListRequirement{
        "ThaiPunch1.txt", 10, {0, 20}, {3, 3}, {1, 6}, {1, 6}, {0, 0}, {0, 2}, {0, 1}},
    MoveListRequirement{
        "ThaiPunch2.txt", 10, {0, 20}, {3, 3}, {1, 6}, {1, 6}, {0, 0}, {0, 2}, {0, 1}},
    MoveListRequirement{
        "ThaiPunch3.txt", 10, {0, 20}, {3, 3}, {1, 6}, {1, 6}, {0, 0}, {0, 2}, {0, 1}},
    MoveListRequirement{
        "DirtyBoxing1.txt", 10, {0, 20}, {3, 3}, {1, 6}, {1, 6}, {0, 0}, {0, 2}, {0, 1}},
    MoveListRequirement{
        "DirtyBoxing2.txt", 10, {0, 20}, {3, 3}, {1, 6}, {1, 6}, {0, 0}, {0, 2}, {0, 1}},
    MoveListRequirement{
        "DirtyBoxing3.txt", 10, {0, 20}, {3, 3}, {1, 6}, {1, 6}, {0, 0}, {0, 2}, {0, 1}},
    MoveListRequirement{
        "GrapplingPunch1.txt", 10, {0, 20}, {3, 3}, {1, 6}, {1, 6}, {0, 0}, {0, 2}, {0, 1}},
    MoveListRequirement{
        "GrapplingPunch2.txt", 10, {0, 20}, {3, 3}, {1, 6}, {1, 6}, {0, 0}, {0, 2}, {0, 1}},
    MoveListRequirement{
        "ThaiKnee1.txt", 10, {0, 20}, {3, 3}, {1, 6}, {1, 6}, {0, 0}, {0, 2}, {0, 1}},
    MoveListRequirement{
        "ThaiKnee2.txt", 10, {0, 20}, {3, 3}, {1, 6}, {1, 6}, {0, 0}, {0, 2}, {0, 1}},
    MoveListRequirement{
        "ThaiKnee3.txt", 10, {0, 20}, {3, 3}, {1, 6}, {1, 6}, {0, 0}, {0, 2}, {0, 1}},
    MoveListRequirement{
        "GrapplingKnee1.txt", 10, {0, 20}, {3, 3}, {1, 6}, {1, 6}, {0, 0}, {0, 2}, {0, 1}},
    MoveListRequirement{
        "GrapplingKnee2.txt", 10, {0, 20}, {3, 3}, {1, 6}, {1, 6}, {0, 0}, {0, 2}, {0, 1}},
    MoveListRequirement{
        "GroinKnee.txt", 10, {0, 20}, {3, 3}, {1, 6}, {1, 6}, {0, 0}, {0, 2}, {0, 1}},
    // Clinch entries.
    MoveListRequirement{"Clinch.txt", 6, {0, 0}, {0, 4}, {1, 1}, {1, 1}, {0, 0}, {12, 12}, {0, 1}},
    MoveListRequirement{
        "ThaiClinch.txt", 6, {0, 0}, {0, 4}, {1, 1}, {1, 1}, {0, 0}, {12, 12}, {0, 1}},
    MoveListRequirement{
        "DirtyClinch.txt", 6, {0, 0}, {0, 4}, {1, 1}, {1, 1}, {0, 0}, {12, 12}, {0, 1}},
    // Takedowns.
    MoveListRequirement{
        "Takedown1.txt", 6, {0, 12}, {0, 4}, {1, 1}, {1, 1}, {0, 0}, {2, 15}, {0, 14}},
    MoveListRequirement{"Slam.txt", 6, {0, 12}, {0, 4}, {1, 1}, {1, 1}, {0, 0}, {2, 15}, {0, 14}},
    MoveListRequirement{
        "Supplex1.txt", 6, {0, 12}, {0, 4}, {1, 1}, {1, 1}, {0, 0}, {2, 15}, {0, 14}},
    MoveListRequirement{
        "JudoTD1.txt", 6, {0, 12}, {3, 3}, {1, 1}, {1, 1}, {0, 0}, {2, 15}, {0, 14}},
    MoveListRequirement{
        "WrestlingTD1.txt", 6, {0, 12}, {3, 3}, {1, 1}, {1, 1}, {0, 0}, {2, 15}, {0, 14}},
    // Guard pull from the clinch.
    MoveListRequirement{
        "PullGuard1.txt", 6, {0, 0}, {0, 3}, {0, 0}, {0, 0}, {0, 0}, {9, 10}, {0, 3}},
    // Strikes from the top.
    MoveListRequirement{"GnP1.txt", 10, {0, 20}, {5, 15}, {1, 8}, {1, 8}, {0, 0}, {0, 13}, {0, 0}},
    MoveListRequirement{"GnP2.txt", 10, {0, 20}, {5, 15}, {1, 8}, {1, 8}, {0, 0}, {0, 13}, {0, 0}},
    MoveListRequirement{"GnP3.txt", 10, {0, 20}, {5, 15}, {1, 8}, {1, 8}, {0, 0}, {0, 13}, {0, 0}},
    MoveListRequirement{
        "GnPElbows1.txt", 10, {0, 20}, {5, 15}, {1, 8}, {1, 8}, {0, 0}, {0, 13}, {0, 0}},
    MoveListRequirement{
        "GnPElbows2.txt", 10, {0, 20}, {5, 15}, {1, 8}, {1, 8}, {0, 0}, {0, 13}, {0, 0}},
    MoveListRequirement{
        "GnPElbows3.txt", 10, {0, 20}, {5, 15}, {1, 8}, {1, 8}, {0, 0}, {0, 13}, {0, 0}},
    MoveListRequirement{
        "CapitalizeGround.txt", 10, {0, 20}, {5, 15}, {1, 8}, {1, 8}, {0, 0}, {0, 13}, {0, 0}},
    MoveListRequirement{
        "KneesOnGroundSide.txt", 10, {0, 20}, {5, 15}, {1, 8}, {1, 8}, {0, 0}, {0, 13}, {0, 0}},
    MoveListRequirement{
        "KneesOnGroundHead.txt", 10, {0, 20}, {5, 15}, {1, 8}, {1, 8}, {0, 0}, {0, 13}, {0, 0}},
    // Strikes from the bottom.
    MoveListRequirement{
        "StrikesFromGuard1.txt", 10, {0, 12}, {8, 10}, {1, 6}, {1, 6}, {0, 0}, {0, 0}, {0, 0}},
    MoveListRequirement{
        "StrikesFromGuard2.txt", 10, {0, 12}, {8, 10}, {1, 6}, {1, 6}, {0, 0}, {0, 0}, {0, 0}},
    // The same strikes told by the fighter whose back is taken.
    MoveListRequirement{
        "StrikesFromBackTaken1.txt", 10, {0, 12}, {8, 10}, {1, 6}, {1, 6}, {0, 0}, {0, 0}, {0, 0}},
    MoveListRequirement{
        "StrikesFromBackTaken2.txt", 10, {0, 12}, {8, 10}, {1, 6}, {1, 6}, {0, 0}, {0, 0}, {0, 0}},
    // Fouls on the ground.
    MoveListRequirement{
        "Headbutt.txt", 10, {0, 8}, {8, 10}, {1, 2}, {1, 2}, {0, 0}, {0, 0}, {0, 0}},
    MoveListRequirement{
        "GroundEyePoke.txt", 10, {0, 8}, {8, 10}, {1, 2}, {1, 2}, {0, 0}, {0, 0}, {0, 0}},
    // Standing over a downed fighter.
    MoveListRequirement{
        "SoccerKicks.txt", 10, {0, 20}, {12, 15}, {1, 3}, {1, 3}, {0, 0}, {0, 0}, {0, 0}},
    MoveListRequirement{
        "Stomps.txt", 10, {0, 20}, {12, 15}, {1, 3}, {1, 3}, {0, 0}, {0, 0}, {0, 0}},
    MoveListRequirement{
        "StandingToGround1.txt", 10, {0, 20}, {12, 15}, {1, 3}, {1, 3}, {0, 0}, {0, 0}, {0, 0}},
    // Kicks up from the ground.
    MoveListRequirement{
        "GroundToStanding1.txt", 10, {0, 20}, {11, 14}, {1, 1}, {1, 1}, {0, 0}, {0, 17}, {0, 0}},
    // Positioning.
    MoveListRequirement{
        "DefInClosedGuardMoves.txt", 10, {0, 0}, {5, 15}, {0, 0}, {0, 0}, {0, 0}, {0, 16}, {0, 16}},
    MoveListRequirement{
        "DefInFullMountMoves.txt", 10, {0, 0}, {5, 15}, {0, 0}, {0, 0}, {0, 0}, {0, 16}, {0, 16}},
    MoveListRequirement{
        "DefInHalfGuardMoves.txt", 10, {0, 0}, {5, 15}, {0, 0}, {0, 0}, {0, 0}, {0, 16}, {0, 16}},
    MoveListRequirement{
        "DefInOpenGuardMoves.txt", 10, {0, 0}, {5, 15}, {0, 0}, {0, 0}, {0, 0}, {0, 16}, {0, 16}},
    MoveListRequirement{
        "DefInRearMountMoves.txt", 10, {0, 0}, {5, 15}, {0, 0}, {0, 0}, {0, 0}, {0, 16}, {0, 16}},
    MoveListRequirement{"DefInRearMountOneHookMoves.txt",
                        10,
                        {0, 0},
                        {5, 15},
                        {0, 0},
                        {0, 0},
                        {0, 0},
                        {0, 16},
                        {0, 16}},
    MoveListRequirement{"DefInRearMountTwoHooksMoves.txt",
                        10,
                        {0, 0},
                        {5, 15},
                        {0, 0},
                        {0, 0},
                        {0, 0},
                        {0, 16},
                        {0, 16}},
    MoveListRequirement{
        "DefInSideMountMoves.txt", 10, {0, 0}, {5, 15}, {0, 0}, {0, 0}, {0, 0}, {0, 16}, {0, 16}},
    MoveListRequirement{
        "InClosedGuardMoves.txt", 10, {0, 0}, {5, 15}, {0, 0}, {0, 0}, {0, 0}, {0, 16}, {0, 16}},
    MoveListRequirement{
        "InFullMountMoves.txt", 10, {0, 0}, {5, 15}, {0, 0}, {0, 0}, {0, 0}, {0, 16}, {0, 16}},
    MoveListRequirement{
        "InHalfGuardMoves.txt", 10, {0, 0}, {5, 15}, {0, 0}, {0, 0}, {0, 0}, {0, 16}, {0, 16}},
    MoveListRequirement{
        "InOpenGuardMoves.txt", 10, {0, 0}, {5, 15}, {0, 0}, {0, 0}, {0, 0}, {0, 16}, {0, 16}},
    MoveListRequirement{
        "InRearMountMoves.txt", 10, {0, 0}, {5, 15}, {0, 0}, {0, 0}, {0, 0}, {0, 16}, {0, 16}},
    MoveListRequirement{"InRearMountOneHookMoves.txt",
                        10,
                        {0, 0},
                        {5, 15},
                        {0, 0},
                        {0, 0},
                        {0, 0},
                        {0, 16},
                        {0, 16}},
    MoveListRequirement{"InRearMountTwoHooksMoves.txt",
                        10,
                        {0, 0},
                        {5, 15},
                        {0, 0},
                        {0, 0},
                        {0, 0},
                        {0, 16},
                        {0, 16}},
    MoveListRequirement{
        "InSideMountMoves.txt", 10, {0, 0}, {5, 15}, {0, 0}, {0, 0}, {0, 0}, {0, 16}, {0, 16}},
    // Submissions.
    MoveListRequirement{
        "FullMountSub1.txt", 6, {0, 20}, {0, 15}, {1, 1}, {1, 1}, {0, 4}, {0, 0}, {0, 16}},
    MoveListRequirement{
        "SideMountSub1.txt", 6, {0, 20}, {0, 15}, {1, 1}, {1, 1}, {0, 4}, {0, 0}, {0, 16}},
    MoveListRequirement{
        "OpenGuardSub1.txt", 6, {0, 20}, {0, 15}, {1, 1}, {1, 1}, {0, 4}, {0, 0}, {0, 16}},
    MoveListRequirement{
        "ClosedGuardSub1.txt", 6, {0, 20}, {0, 15}, {1, 1}, {1, 1}, {0, 4}, {0, 0}, {0, 16}},
    MoveListRequirement{
        "StandingSub1.txt", 6, {0, 20}, {0, 15}, {1, 1}, {1, 1}, {0, 4}, {0, 0}, {0, 16}},
    MoveListRequirement{"RearSub1.txt",
                        6,
                        {0, 20},
                        {0, 15},
                        {1, 1},
                        {1, 1},
                        {0, 4},
                        {0, 0},
                        {0, 16}},
    MoveListRequirement{
        "FancyFullMountSub1.txt", 6, {0, 20}, {0, 15}, {1, 1}, {1, 1}, {0, 4}, {0, 0}, {0, 16}},
    MoveListRequirement{
        "FancySideMountSub1.txt", 6, {0, 20}, {0, 15}, {1, 1}, {1, 1}, {0, 4}, {0, 0}, {0, 16}},
    MoveListRequirement{
        "FancyStandingSub1.txt", 6, {0, 20}, {0, 15}, {1, 1}, {1, 1}, {0, 4}, {0, 0}, {0, 16}},
    MoveListRequirement{
        "FancyClosedGuardSub1.txt", 6, {0, 20}, {0, 15}, {1, 1}, {1, 1}, {0, 4}, {0, 0}, {0, 16}},
    // Slam out of a hold.
    MoveListRequirement{"SlamOut.txt", 6, {0, 12}, {0, 0}, {1, 1}, {1, 1}, {0, 0}, {2, 15}, {0, 0}},
    // Attempt text only.
    MoveListRequirement{"Rest.txt", 6, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    MoveListRequirement{
        "RestInClinch.txt", 6, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    MoveListRequirement{
        "RestOnGround.txt", 6, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    MoveListRequirement{
        "AllowStandUp.txt", 6, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    // Stand-up.
    MoveListRequirement{
        "StandUp.txt", 10, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {17, 17}, {0, 0}},
    MoveListRequirement{
        "StandUpFromTop.txt", 10, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {17, 17}, {0, 0}},
    // Lay and pray, on top and underneath.
    MoveListRequirement{"LnP.txt", 10, {0, 0}, {5, 15}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    MoveListRequirement{
        "LnPFromBottom.txt", 10, {0, 0}, {5, 15}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    // Clinch break.
    MoveListRequirement{
        "BreakClinch.txt", 10, {0, 0}, {3, 3}, {0, 0}, {0, 0}, {0, 0}, {1, 1}, {0, 0}},
    // Following a downed fighter.
    MoveListRequirement{
        "MoveToGround.txt", 10, {0, 0}, {12, 15}, {0, 0}, {0, 0}, {0, 0}, {4, 15}, {0, 0}},
};

// A list of names of several lists, joined in order.
template <size_t... N>
constexpr auto JoinLists(const std::array<std::string_view, N>&... lists) {
  std::array<std::string_view, (N + ...)> all{};
  size_t at = 0;
  ((std::copy(lists.begin(), lists.end(), all.begin() + at), at += N), ...);
  return all;
}

// Lists that word the moves of another list for another position: the engine draws the move from
// the first and tells the record of the second at the same line, so the second mirrors the first
// line for line in every number (location, counters, strikes, positions) and only its words
// differ.
struct MirroredMoveList {
  std::string_view Drawn;
  std::string_view Told;
};
inline constexpr std::array kMirroredMoveLists{
    MirroredMoveList{"StandUp.txt", "StandUpFromTop.txt"},
    MirroredMoveList{"LnP.txt", "LnPFromBottom.txt"},
    MirroredMoveList{"StrikesFromGuard1.txt", "StrikesFromBackTaken1.txt"},
    MirroredMoveList{"StrikesFromGuard2.txt", "StrikesFromBackTaken2.txt"},
};

// The lists of blows, by where they are thrown.
inline constexpr std::array<std::string_view, 10> kStandingStrikeLists{
    "Punch1.txt", "Punch2.txt", "Punch3.txt", "FancyPunch1.txt", "CapitalizeStanding.txt",
    "Kick1.txt",  "Kick2.txt",  "Kick3.txt",  "FancyKicks1.txt", "StandingEyePoke.txt"};
inline constexpr std::array<std::string_view, 14> kClinchStrikeLists{
    "ThaiPunch1.txt",     "ThaiPunch2.txt",   "ThaiPunch3.txt",      "DirtyBoxing1.txt",
    "DirtyBoxing2.txt",   "DirtyBoxing3.txt", "GrapplingPunch1.txt", "GrapplingPunch2.txt",
    "ThaiKnee1.txt",      "ThaiKnee2.txt",    "ThaiKnee3.txt",       "GrapplingKnee1.txt",
    "GrapplingKnee2.txt", "GroinKnee.txt"};
// On the ground, and between a standing and a downed fighter.
inline constexpr std::array<std::string_view, 19> kGroundStrikeLists{"GnP1.txt",
                                                                     "GnP2.txt",
                                                                     "GnP3.txt",
                                                                     "GnPElbows1.txt",
                                                                     "GnPElbows2.txt",
                                                                     "GnPElbows3.txt",
                                                                     "CapitalizeGround.txt",
                                                                     "KneesOnGroundSide.txt",
                                                                     "KneesOnGroundHead.txt",
                                                                     "StrikesFromGuard1.txt",
                                                                     "StrikesFromGuard2.txt",
                                                                     "StrikesFromBackTaken1.txt",
                                                                     "StrikesFromBackTaken2.txt",
                                                                     "Headbutt.txt",
                                                                     "GroundEyePoke.txt",
                                                                     "SoccerKicks.txt",
                                                                     "Stomps.txt",
                                                                     "StandingToGround1.txt",
                                                                     "GroundToStanding1.txt"};
// Their success text says the blow landed and their failure text that it did not, so a success
// text never has it blocked and a failure text never has it hit the head.
inline constexpr auto kStrikeLists =
    JoinLists(kStandingStrikeLists, kClinchStrikeLists, kGroundStrikeLists);

// Words of a blow's success text that say it was stopped (lower case, matched as written).
inline constexpr std::array<std::string_view, 4> kStrikeStoppedWords{"block", "misses",
                                                                     "whistles past", "hits only"};
// A failure text of a blow that has it strike the head: a verb of hitting, then (later in the
// same sentence) a part of the head.
inline constexpr std::array<std::string_view, 6> kStrikeHitVerbs{
    "lands", "hits", "bounces off", "connects", "glances off", "clips"};
inline constexpr std::array<std::string_view, 11> kHeadWords{
    "head", "face", "ear",   "eye",      "temple",   "jaw",
    "chin", "nose", "mouth", "forehead", "%location"};

// Where a text says the fighters end up, and the position-change codes that put them there. A
// text naming one of these places with a code that is not 0 needs one of its codes (the longer
// phrases are matched first and hide the shorter ones inside them: "half guard" is no "guard").
struct PositionPhrase {
  std::string_view Phrase;
  std::array<int, 6> Codes;  // 0 pads
};

inline constexpr std::array kPositionPhrases{
    PositionPhrase{"full guard", {6, 10}},
    PositionPhrase{"closed guard", {6, 10}},
    PositionPhrase{"half guard", {15, 16}},
    PositionPhrase{"open guard", {5, 9}},
    PositionPhrase{"side control", {13, 14}},
    PositionPhrase{"side mount", {13, 14}},
    PositionPhrase{"full mount", {4, 8}},
    PositionPhrase{"into mount", {4, 8}},
    PositionPhrase{"to mount", {4, 8}},
    PositionPhrase{"takes his back", {7, 11}},
    PositionPhrase{"take his back", {7, 11}},
    PositionPhrase{"takes the back", {7, 11}},
    PositionPhrase{"guard", {5, 6, 9, 10, 15, 16}},
};

// Phrases of a text that part the fighters or bring one to his feet. In a list drawn while the
// fighters are tied up or one is down, the code 0 keeps them so, and the next exchange would find
// them where the text says they no longer are. (Drawn while both stand apart, such a text with
// the code 0 is true.)
inline constexpr std::array<std::string_view, 10> kPartingPhrases{
    "separate",    "apart",     "breaks away", "breaks free", "frees himself",
    "to his feet", "stands up", "gets up",     "steps off",   "escapes the clinch"};

// The positioning lists, drawn on the ground by the fighter on top (In...) or underneath (Def...).
inline constexpr std::array<std::string_view, 16> kPositioningLists{
    "DefInClosedGuardMoves.txt",
    "DefInFullMountMoves.txt",
    "DefInHalfGuardMoves.txt",
    "DefInOpenGuardMoves.txt",
    "DefInRearMountMoves.txt",
    "DefInRearMountOneHookMoves.txt",
    "DefInRearMountTwoHooksMoves.txt",
    "DefInSideMountMoves.txt",
    "InClosedGuardMoves.txt",
    "InFullMountMoves.txt",
    "InHalfGuardMoves.txt",
    "InOpenGuardMoves.txt",
    "InRearMountMoves.txt",
    "InRearMountOneHookMoves.txt",
    "InRearMountTwoHooksMoves.txt",
    "InSideMountMoves.txt"};
// Lists drawn only in the clinch, on the ground or with one fighter down.
inline constexpr auto kHeldPositionLists =
    JoinLists(kClinchStrikeLists, kGroundStrikeLists, kPositioningLists,
              std::array<std::string_view, 6>{"JudoTD1.txt", "WrestlingTD1.txt", "PullGuard1.txt",
                                              "BreakClinch.txt", "LnP.txt", "LnPFromBottom.txt"});

// Lists of which only the attempt text is written.
inline constexpr std::array<std::string_view, 4> kAttemptOnlyLists{
    "Rest.txt", "RestInClinch.txt", "RestOnGround.txt", "AllowStandUp.txt"};

// PunchExchange.txt: 15 fields of its own layout. Texts at 0 (opening), 1 (one fighter lands),
// 6 (both land) and 11 (neither lands); the others are punch counts. Field 14 is the second
// fighter's thrown count when neither lands (the engine credits him no landed punch then).
struct PunchExchangeRequirement {
  std::string_view File;
  int MinRecords;
  std::array<int, 4> TextFields;
  std::array<int, 11> CountFields;
  FieldRange Count;
  std::array<std::array<int, 2>, 5> ThrownLandedPairs;  // {thrown, landed} field indexes
};

inline constexpr PunchExchangeRequirement kPunchExchange{
    "PunchExchange.txt",
    8,
    {0, 1, 6, 11},
    {2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14},
    {0, 8},
    {{{2, 3}, {4, 5}, {7, 8}, {9, 10}, {12, 13}}}};

// Injury and cut lines: "text;name", both non-empty. The face lists are drawn only for head
// locations, so they may use %location; the others may use neither %location nor [SIDE].
struct InjuryListRequirement {
  std::string_view File;
  int MinLines;
  bool MayUseLocation;
};

inline constexpr std::array kInjuryLists{
    InjuryListRequirement{"FaceInjuries0.txt", 6, true},
    InjuryListRequirement{"FaceInjuries1.txt", 6, true},
    InjuryListRequirement{"ArmInjuries0.txt", 6, false},
    InjuryListRequirement{"ArmInjuries1.txt", 6, false},
    InjuryListRequirement{"BodyInjuries0.txt", 6, false},
    InjuryListRequirement{"BodyInjuries1.txt", 6, false},
    InjuryListRequirement{"LegInjuries0.txt", 6, false},
    InjuryListRequirement{"LegInjuries1.txt", 6, false},
    InjuryListRequirement{"FaceCuts0.txt", 6, true},
};

// Guards.txt is read by line index: 0 rear mount without hooks, 1 full mount, 2 closed guard,
// 3 side mount, 4 open guard, 5 half guard, 6 and 7 rear mount with one and two hooks, 8 one
// fighter down under a standing opponent.
inline constexpr std::string_view kGuardsFile{"Guards.txt"};
inline constexpr int kGuardsLinesRequired = 9;

// Plain lists that belong with the moves. Only LockingSubmission.txt may use %movename: it is
// written while a hold is locked, when the hold's name is set.
struct MovePlainList {
  std::string_view File;
  int MinLines;
  bool MayUseMoveName;
};

inline constexpr std::array kMovePlainLists{
    // Drawn at nearly every exchange, or every turn of a hold: wide enough not to come back
    // every few lines.
    MovePlainList{"Clinching.txt", 20, false},
    MovePlainList{"Counter.txt", 20, false},
    MovePlainList{"LockingSubmission.txt", 20, true},
};

}  // namespace zvk::test
