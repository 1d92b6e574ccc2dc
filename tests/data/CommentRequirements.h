// What the plain commentary of data/EN-Comments must hold for the engine and the views to read
// it: the Misc.txt lines read by index and what each holds, the lines that take parameters, the
// plain commentary lists with their minimum sizes, and the macros the play-by-play expands.
// The move-record, injury and position lists are described in MoveListRequirements.h.
#pragma once

#include <array>
#include <string_view>

#include "ApplicationUtils.h"

namespace zvk::test {

// A Misc.txt line that some reader takes by index (counted from 0). Every index below the
// highest one that is not listed here is a placeholder that nothing reads.
struct MiscLineRead {
  int Index;
  std::string_view Holds;
};

inline constexpr std::array kMiscLinesRead{
    MiscLineRead{1, "judge's card prefix, before a fighter's name and his round scores"},
    MiscLineRead{3, "decision won on all three cards"},
    MiscLineRead{4, "decision won on two cards, lost on one"},
    MiscLineRead{5, "decision won on two cards, one card even"},
    MiscLineRead{6, "draw with one card for a fighter and two even"},
    MiscLineRead{7, "draw; also the result detail of a drawn history entry"},
    MiscLineRead{11, "statistics label: punches"},
    MiscLineRead{12, "statistics label: kicks"},
    MiscLineRead{13, "statistics label: takedowns"},
    MiscLineRead{14, "statistics label: clinch strikes"},
    MiscLineRead{15, "statistics label: submissions"},
    MiscLineRead{16, "statistics label: ground strikes"},
    MiscLineRead{17, "heading of the post-fight statistics block"},
    MiscLineRead{18, "post-fight damage label"},
    MiscLineRead{19, "ground-time label"},
    MiscLineRead{20, "head location 1 (the %location text)"},
    MiscLineRead{21, "head location 2, named with [SIDE] \"left\""},
    MiscLineRead{22, "head location 3"},
    MiscLineRead{23, "head location 4, named with [SIDE] \"left\""},
    MiscLineRead{24, "head location 5"},
    MiscLineRead{25, "head location 6"},
    MiscLineRead{26, "head location 7"},
    MiscLineRead{27, "head location 8"},
    MiscLineRead{40, "result type of a knockout"},
    MiscLineRead{41, "result type of a referee stoppage"},
    MiscLineRead{42, "result type of a submission; also the results window's label for them"},
    MiscLineRead{43, "result type of a doctor stoppage"},
    MiscLineRead{46, "result type of a decision, set before the judges' verdict"},
    MiscLineRead{47, "arena label before a fighter's record"},
    MiscLineRead{48, "statistics label: clinch attempts"},
    MiscLineRead{49, "statistics label: clinch damage"},
    MiscLineRead{50, "statistics label: ground damage"},
    MiscLineRead{52, "arena word for damage dealt"},
    MiscLineRead{53, "arena word for damage received"},
    MiscLineRead{54, "arena damage label"},
    MiscLineRead{57, "pre-fight introduction"},
    MiscLineRead{58, "reaction class 0; also a match-maker hype choice"},
    MiscLineRead{59, "reaction class 1; also a match-maker hype choice"},
    MiscLineRead{60, "reaction class 2; also a match-maker hype choice"},
    MiscLineRead{61, "reaction class 3"},
    MiscLineRead{62, "reaction class 4"},
    MiscLineRead{63, "reaction class 5"},
    MiscLineRead{64, "reaction class 6, the best"},
    MiscLineRead{65, "event-card information text"},
    MiscLineRead{72, "results window: fights played"},
    MiscLineRead{73, "results window: super heavyweight class"},
    MiscLineRead{74, "results window: heavyweight class"},
    MiscLineRead{75, "results window: light heavyweight class"},
    MiscLineRead{76, "results window: middleweight class"},
    MiscLineRead{77, "results window: welterweight class"},
    MiscLineRead{78, "results window: lightweight class"},
    MiscLineRead{79, "results window: featherweight class"},
    MiscLineRead{80, "results window: bantamweight class"},
    MiscLineRead{81, "results window: the word after a class name"},
    MiscLineRead{82, "results window: knockouts and referee stoppages"},
    MiscLineRead{84, "results window: decisions"},
    MiscLineRead{86, "results window: average duration"},
    MiscLineRead{89, "results window: total duration"},
    MiscLineRead{90, "the choice that stands for all organizations"},
    MiscLineRead{91, "event and venue of a fight outside a card; popularity with no fights"},
    MiscLineRead{92, "record announcement prefix, after \"*****\""},
    MiscLineRead{93, "record: most damage in one fight"},
    MiscLineRead{94, "record: most damage with one hit"},
    MiscLineRead{95, "record: fastest knockout"},
    MiscLineRead{96, "record: fastest submission"},
    MiscLineRead{97, "round banner, before the round number"},
    MiscLineRead{98, "earlier meetings: their count"},
    MiscLineRead{99, "earlier meetings: wins of the first fighter"},
    MiscLineRead{100, "earlier meetings: none"},
    MiscLineRead{101, "earlier meetings: losses of the first fighter"},
    MiscLineRead{102, "result type and detail when the towel is thrown"},
    MiscLineRead{103, "foul name: groin strike"},
    MiscLineRead{104, "foul name: eye poke"},
    MiscLineRead{105, "foul name: headbutt"},
    MiscLineRead{107, "title retained"},
    MiscLineRead{108, "new champion"},
    MiscLineRead{109, "tournament extra round"},
    MiscLineRead{110, "ranking-point change of zero or more"},
    MiscLineRead{111, "ranking-point change below zero"},
    MiscLineRead{112, "record: best fight, after \"*****\""},
    MiscLineRead{113, "record: worst fight, after \"*****\""},
    MiscLineRead{114, "winning streak"},
    MiscLineRead{115, "losing streak"},
    MiscLineRead{116, "popularity, lowest"},
    MiscLineRead{117, "popularity, low"},
    MiscLineRead{118, "popularity, middle"},
    MiscLineRead{119, "popularity, high"},
    MiscLineRead{120, "popularity, top (also a negative total)"},
};

// Misc.txt must hold at least kMiscLinesRequired lines (ApplicationUtils.h: the simulator checks
// it at start-up), up to the last index read above.
static_assert(kMiscLinesRequired == kMiscLinesRead.back().Index + 1);

// Misc.txt lines that take parameters: the line must hold Needs and no %param above Passed.
struct MiscParamLine {
  int Index;
  std::string_view Needs;
  int Passed;
};

inline constexpr std::array kMiscParamLines{
    MiscParamLine{98, "%param1", 1},   // the count; read alone when the record is even
    MiscParamLine{99, "%param2", 2},   // appended to line 98: wins
    MiscParamLine{101, "%param2", 2},  // appended to line 98: losses
    MiscParamLine{107, "%param1", 1},  // weight-class name
    MiscParamLine{108, "%param1", 1},  // weight-class name
    MiscParamLine{110, "%param1", 1},  // change formatted "0.00"
    MiscParamLine{111, "%param1", 1},  // change formatted "0.00", with its minus sign
    MiscParamLine{114, "%param1", 1},  // streak length
    MiscParamLine{115, "%param1", 1},  // streak length
};

// Misc.txt lines written through the full macro expansion. Lines 98, 99 and 101 get only the
// fighter macros and their parameters; every other line read is shown or stored as it stands,
// so it holds no macro at all.
inline constexpr std::array kMiscLinesWithMacros{57,  92,  93,  94,  95,  96,  100, 107,
                                                 108, 110, 111, 112, 113, 114, 115};
inline constexpr std::array kMiscLinesWithFighterMacrosOnly{98, 99, 101};
inline constexpr std::array<std::string_view, 4> kFighterMacros{"%a1", "%a2", "%d1", "%d2"};

// A plain commentary list: one random non-empty line is drawn and written whole.
struct PlainCommentList {
  std::string_view File;
  int MinLines;
  int Params;  // highest %param the engine fills in its lines
};

// Lists that no reader draws from still have to exist: a missing one stops the loading of every
// list after it.
inline constexpr std::array kPlainCommentLists{
    PlainCommentList{"FirstRound.txt", 8, 0}, PlainCommentList{"EndRound.txt", 8, 0},
    PlainCommentList{"StandingKO.txt", 8, 0}, PlainCommentList{"GroundKO.txt", 8, 0},
    PlainCommentList{"TKORefStoppage.txt", 8, 0}, PlainCommentList{"SubRefStoppage.txt", 8, 0},
    PlainCommentList{"TowelThrow.txt", 8, 0}, PlainCommentList{"RefStandUp.txt", 8, 0},
    PlainCommentList{"RefStandUpOneFighter.txt", 8, 0},
    PlainCommentList{"RefBreakClinch.txt", 8, 0},
    PlainCommentList{"RefAware.txt", 8, 1},  // %param1: the foul's name
    PlainCommentList{"RefNotAware.txt", 8, 0},
    PlainCommentList{"RefYellowCard.txt", 1, 0},         // never read
    PlainCommentList{"RefDiscountsOnePoint.txt", 8, 1},  // %param1: the foul's name
    PlainCommentList{"RefGivesTimeToRecover.txt", 8, 0},
    PlainCommentList{"RefRestartCenter.txt", 8, 0}, PlainCommentList{"Confidence.txt", 8, 0},
    PlainCommentList{"NoConfidence.txt", 8, 0}, PlainCommentList{"FavouriteFighter.txt", 8, 0},
    PlainCommentList{"Winner.txt", 8, 0}, PlainCommentList{"Draw.txt", 8, 0},
    PlainCommentList{"NoAction.txt", 8, 0}, PlainCommentList{"MoveForward.txt", 8, 0},
    PlainCommentList{"MoveBackward.txt", 8, 0}, PlainCommentList{"Tired.txt", 8, 0},
    PlainCommentList{"Exhausted.txt", 8, 0}, PlainCommentList{"GoodShape.txt", 8, 0},
    PlainCommentList{"Hurt.txt", 8, 0}, PlainCommentList{"VeryHurt.txt", 8, 0},
    PlainCommentList{"Healthy.txt", 8, 0}, PlainCommentList{"Bleeding.txt", 8, 0},
    PlainCommentList{"Cutman.txt", 8, 0}, PlainCommentList{"RoundWinner.txt", 8, 0},
    PlainCommentList{"RoundEven.txt", 8, 0}, PlainCommentList{"TitleFight.txt", 8, 0},
    PlainCommentList{"CrowdSlightlyBoo.txt", 20,
                     0},  // drawn many times a fight PlainCommentList{"CrowdBoo.txt", 20, 0},  //
                          // drawn many times a fight
    PlainCommentList{"DangerousStriker.txt", 8, 0}, PlainCommentList{"DangerousGnP.txt", 8, 0},
    PlainCommentList{"DangerousSub.txt", 8, 0}, PlainCommentList{"DangerousClinch.txt", 8, 0},
    PlainCommentList{"Staggered.txt", 20,
                     0},  // drawn many times a fight PlainCommentList{"OneStandUp.txt", 8, 0},
    PlainCommentList{"BothStandUp.txt", 8, 0},
    PlainCommentList{"OneSided.txt", 8, 0},  // read only when FightOneSided.txt is missing
    PlainCommentList{"FightOneSided.txt", 8, 0}, PlainCommentList{"EvenMatch.txt", 8, 0},
    PlainCommentList{"Odds1.txt", 8, 0}, PlainCommentList{"Odds2.txt", 8, 0},
    PlainCommentList{"FightAwful.txt", 8, 0}, PlainCommentList{"FightBad.txt", 8, 0},
    PlainCommentList{"FightAverage.txt", 8, 0}, PlainCommentList{"FightGreat.txt", 8, 0},
    PlainCommentList{"FightAwesome.txt", 8, 0}, PlainCommentList{"BadFighter.txt", 8, 0},
    PlainCommentList{"AverageFighter.txt", 8, 0}, PlainCommentList{"GreatFighter.txt", 8, 0},
    PlainCommentList{"Upset.txt", 8, 0},
    PlainCommentList{"DoctorCheckCuts.txt", 1, 0},  // never read
    // Told after the wound that made the doctor stop the fight, the wounded fighter first.
    PlainCommentList{"DoctorStoppageCuts.txt", 8, 0},
    PlainCommentList{"DoctorAllowCuts.txt", 1, 0},  // never read
};

// NoAction.txt is drawn through the move-record reader and only its first field is shown, so
// a ';' in one of its lines would cut the text short.
inline constexpr std::array<std::string_view, 1> kPlainListsReadAsMoveRecords{"NoAction.txt"};

// Every macro the play-by-play replaces, in the order it replaces them. "%time_and_round" starts
// with "%time", so a scan must try the longer name first.
inline constexpr std::array<std::string_view, 17> kCommentMacros{"%site",
                                                                 "%HoldSite",
                                                                 "%holdSite",
                                                                 "%movename",
                                                                 "%a1",
                                                                 "%a2",
                                                                 "%d1",
                                                                 "%d2",
                                                                 "%ref",
                                                                 "[SIDE]",
                                                                 "%location",
                                                                 "%method",
                                                                 "%time_and_round",
                                                                 "%time",
                                                                 "%round",
                                                                 "%organization",
                                                                 "%venue"};

// Parameters are "%param" followed by their number from 1.
inline constexpr std::string_view kParamMacroPrefix{"%param"};

// Macros whose value is set only by a particular step, so in the plain lists they may appear
// only in the lists written after that step: a stale move or an unset result would show.
struct MacroScope {
  std::string_view Macro;
  std::array<std::string_view, 2> OnlyIn;  // empty: in no plain list
};

inline constexpr std::array kPlainListMacroScopes{
    MacroScope{"%movename", {"SubRefStoppage.txt", ""}},  // the locked hold's name
    MacroScope{"%method", {"Winner.txt", "Draw.txt"}},    // set by the finish or the judges
    MacroScope{"%location", {"", ""}},                    // set by a move draw
    MacroScope{"[SIDE]", {"", ""}},                       // set by a move draw
};

}  // namespace zvk::test
