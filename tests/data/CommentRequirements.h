// What the plain commentary of data/EN-Comments must hold for the engine and the views to read
// it: the Misc.txt lines read by index and what each holds, the lines that take parameters, the
// plain commentary lists with their minimum sizes, and the macros the play-by-play expands.
// The move-record, injury and position lists are described in MoveListRequirements.h.
#pragma once

#include <array>
#include <string_view>

#include "ApplicationUtils.h"

namespace zvk::test {

// A Misc.txt line that some reader takes by its name in model/NamedLines.h. Every line below the
// highest one that is not listed here is a placeholder that nothing reads.
struct MiscLineRead {
  int Index;
  std::string_view Holds;
};

inline constexpr std::array kMiscLinesRead{
    MiscLineRead{mlJudgeCard, "judge's card prefix, before a fighter's name and his round scores"},
    MiscLineRead{mlDecisionUnanimous, "decision won on all three cards"},
    MiscLineRead{mlDecisionSplit, "decision won on two cards, lost on one"},
    MiscLineRead{mlDecisionMajority, "decision won on two cards, one card even"},
    MiscLineRead{mlDrawOneCard, "draw with one card for a fighter and two even"},
    MiscLineRead{mlDraw, "draw; also the result detail of a drawn history entry"},
    MiscLineRead{mlStatPunches, "statistics label: punches"},
    MiscLineRead{mlStatKicks, "statistics label: kicks"},
    MiscLineRead{mlStatTakedowns, "statistics label: takedowns"},
    MiscLineRead{mlStatClinchStrikes, "statistics label: clinch strikes"},
    MiscLineRead{mlStatSubmissions, "statistics label: submissions"},
    MiscLineRead{mlStatGroundStrikes, "statistics label: ground strikes"},
    MiscLineRead{mlStatHeading, "heading of the post-fight statistics block"},
    MiscLineRead{mlStatDamage, "post-fight damage label"},
    MiscLineRead{mlStatGroundTime, "ground-time label"},
    MiscLineRead{mlHeadLocation1, "head location 1 (the %location text)"},
    MiscLineRead{mlHeadLocation2, "head location 2, named with [SIDE] \"left\""},
    MiscLineRead{mlHeadLocation3, "head location 3"},
    MiscLineRead{mlHeadLocation4, "head location 4, named with [SIDE] \"left\""},
    MiscLineRead{mlHeadLocation5, "head location 5"},
    MiscLineRead{mlHeadLocation6, "head location 6"},
    MiscLineRead{mlHeadLocation7, "head location 7"},
    MiscLineRead{mlHeadLocation8, "head location 8"},
    MiscLineRead{mlKnockout, "result type of a knockout"},
    MiscLineRead{mlRefereeStoppage, "result type of a referee stoppage"},
    MiscLineRead{mlSubmission,
                 "result type of a submission; also the results window's label for them"},
    MiscLineRead{mlDoctorStoppage, "result type of a doctor stoppage"},
    MiscLineRead{mlDecision, "result type of a decision, set before the judges' verdict"},
    MiscLineRead{mlRecordLabel, "arena label before a fighter's record"},
    MiscLineRead{mlStatClinchAttempts, "statistics label: clinch attempts"},
    MiscLineRead{mlStatClinchDamage, "statistics label: clinch damage"},
    MiscLineRead{mlStatGroundDamage, "statistics label: ground damage"},
    MiscLineRead{mlDamageDealt, "arena word for damage dealt"},
    MiscLineRead{mlDamageReceived, "arena word for damage received"},
    MiscLineRead{mlDamageLabel, "arena damage label"},
    MiscLineRead{mlIntroduction, "pre-fight introduction"},
    MiscLineRead{mlReaction0, "reaction class 0; also a match-maker hype choice"},
    MiscLineRead{mlReaction1, "reaction class 1; also a match-maker hype choice"},
    MiscLineRead{mlReaction2, "reaction class 2; also a match-maker hype choice"},
    MiscLineRead{mlReaction3, "reaction class 3"},
    MiscLineRead{mlReaction4, "reaction class 4"},
    MiscLineRead{mlReaction5, "reaction class 5"},
    MiscLineRead{mlReaction6, "reaction class 6, the best"},
    MiscLineRead{mlCardInfo, "event-card information text"},
    MiscLineRead{mlResultsFights, "results window: fights played"},
    MiscLineRead{mlResultsSuperHeavyweight, "results window: super heavyweight class"},
    MiscLineRead{mlResultsHeavyweight, "results window: heavyweight class"},
    MiscLineRead{mlResultsLightHeavyweight, "results window: light heavyweight class"},
    MiscLineRead{mlResultsMiddleweight, "results window: middleweight class"},
    MiscLineRead{mlResultsWelterweight, "results window: welterweight class"},
    MiscLineRead{mlResultsLightweight, "results window: lightweight class"},
    MiscLineRead{mlResultsFeatherweight, "results window: featherweight class"},
    MiscLineRead{mlResultsBantamweight, "results window: bantamweight class"},
    MiscLineRead{mlResultsClassSuffix, "results window: the word after a class name"},
    MiscLineRead{mlResultsKnockouts, "results window: knockouts and referee stoppages"},
    MiscLineRead{mlResultsDecisions, "results window: decisions"},
    MiscLineRead{mlResultsAverageDuration, "results window: average duration"},
    MiscLineRead{mlResultsTotalDuration, "results window: total duration"},
    MiscLineRead{mlAllOrganizations, "the choice that stands for all organizations"},
    MiscLineRead{mlNoEvent, "event and venue of a fight outside a card; popularity with no fights"},
    MiscLineRead{mlRecordAnnouncement, "record announcement prefix, after \"*****\""},
    MiscLineRead{mlRecordMostDamage, "record: most damage in one fight"},
    MiscLineRead{mlRecordHardestHit, "record: most damage with one hit"},
    MiscLineRead{mlRecordFastestKnockout, "record: fastest knockout"},
    MiscLineRead{mlRecordFastestSubmission, "record: fastest submission"},
    MiscLineRead{mlRoundBanner, "round banner, before the round number"},
    MiscLineRead{mlMeetingsCount, "earlier meetings: their count"},
    MiscLineRead{mlMeetingsWins, "earlier meetings: wins of the first fighter"},
    MiscLineRead{mlMeetingsNone, "earlier meetings: none"},
    MiscLineRead{mlMeetingsLosses, "earlier meetings: losses of the first fighter"},
    MiscLineRead{mlTowel, "result type and detail when the towel is thrown"},
    MiscLineRead{mlFoulGroin, "foul name: groin strike"},
    MiscLineRead{mlFoulEyePoke, "foul name: eye poke"},
    MiscLineRead{mlFoulHeadbutt, "foul name: headbutt"},
    MiscLineRead{mlTitleRetained, "title retained"},
    MiscLineRead{mlNewChampion, "new champion"},
    MiscLineRead{mlExtraRound, "tournament extra round"},
    MiscLineRead{mlRankingPointsGained, "ranking-point change of zero or more"},
    MiscLineRead{mlRankingPointsLost, "ranking-point change below zero"},
    MiscLineRead{mlRecordBestFight, "record: best fight, after \"*****\""},
    MiscLineRead{mlRecordWorstFight, "record: worst fight, after \"*****\""},
    MiscLineRead{mlWinningStreak, "winning streak"},
    MiscLineRead{mlLosingStreak, "losing streak"},
    MiscLineRead{mlPopularity0, "popularity, lowest"},
    MiscLineRead{mlPopularity1, "popularity, low"},
    MiscLineRead{mlPopularity2, "popularity, middle"},
    MiscLineRead{mlPopularity3, "popularity, high"},
    MiscLineRead{mlPopularity4, "popularity, top (also a negative total)"},
};

// Misc.txt must hold at least kMiscLinesRequired lines (NamedLines.h: the simulator checks it at
// start-up), up to the last line read above.
static_assert(kMiscLinesRequired == kMiscLinesRead.back().Index + 1);

// Misc.txt lines that take parameters: the line must hold Needs and no %param above Passed.
struct MiscParamLine {
  int Index;
  std::string_view Needs;
  int Passed;
};

inline constexpr std::array kMiscParamLines{
    MiscParamLine{mlMeetingsCount, "%param1", 1},   // the count; read alone when the record is even
    MiscParamLine{mlMeetingsWins, "%param2", 2},    // appended to line 98: wins
    MiscParamLine{mlMeetingsLosses, "%param2", 2},  // appended to line 98: losses
    MiscParamLine{mlTitleRetained, "%param1", 1},   // weight-class name
    MiscParamLine{mlNewChampion, "%param1", 1},     // weight-class name
    MiscParamLine{mlRankingPointsGained, "%param1", 1},  // change formatted "0.00"
    MiscParamLine{mlRankingPointsLost, "%param1",
                  1},                              // change formatted "0.00", with its minus sign
    MiscParamLine{mlWinningStreak, "%param1", 1},  // streak length
    MiscParamLine{mlLosingStreak, "%param1", 1},   // streak length
};

// Misc.txt lines written through the full macro expansion. The earlier-meetings lines get only the
// fighter macros and their parameters; every other line read is shown or stored as it stands,
// so it holds no macro at all.
inline constexpr std::array kMiscLinesWithMacros{
    mlIntroduction,          mlRecordAnnouncement,      mlRecordMostDamage,  mlRecordHardestHit,
    mlRecordFastestKnockout, mlRecordFastestSubmission, mlMeetingsNone,      mlTitleRetained,
    mlNewChampion,           mlRankingPointsGained,     mlRankingPointsLost, mlRecordBestFight,
    mlRecordWorstFight,      mlWinningStreak,           mlLosingStreak};
inline constexpr std::array kMiscLinesWithFighterMacrosOnly{mlMeetingsCount, mlMeetingsWins,
                                                            mlMeetingsLosses};
inline constexpr std::array<std::string_view, 4> kFighterMacros{"%a1", "%a2", "%d1", "%d2"};

// A plain commentary list: one random non-empty line is drawn and written whole.
struct PlainCommentList {
  std::string_view File;
  int MinLines;
  int Params;  // highest %param the engine fills in its lines
};

// Every list of the catalogue, drawn from or not: a missing one is reported at start-up, so the
// shipped world keeps them all.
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
    // The crowd's lists are drawn many times a fight.
    PlainCommentList{"CrowdSlightlyBoo.txt", 20, 0}, PlainCommentList{"CrowdBoo.txt", 20, 0},
    PlainCommentList{"DangerousStriker.txt", 8, 0}, PlainCommentList{"DangerousGnP.txt", 8, 0},
    PlainCommentList{"DangerousSub.txt", 8, 0}, PlainCommentList{"DangerousClinch.txt", 8, 0},
    // Staggered is drawn many times a fight.
    PlainCommentList{"Staggered.txt", 20, 0}, PlainCommentList{"OneStandUp.txt", 8, 0},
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
