// The lines of Misc.txt (the commentary's single texts) and of Messages.txt (the programs'
// messages) that the programs read, each under one name. The files are addressed by their
// 0-based line number, and a line's meaning lives nowhere but here: code and the data check say
// mlDraw or msFighterSaved, never 7 or 0. A line not named here is read by nobody.
#pragma once

#include <array>
#include <string_view>

namespace zvk {

// Misc.txt. Where a run of lines is read by position (head locations, reactions, weight classes,
// popularity), the first of the run is counted from.
enum TMiscLine : int {
  mlJudgeCard = 1,          // before a judge's card: a fighter's name and his round scores
  mlDecisionUnanimous = 3,  // decision won on all three cards
  mlDecisionSplit = 4,      // decision won on two cards, lost on one
  mlDecisionMajority = 5,   // decision won on two cards, one card even
  mlDrawOneCard = 6,        // draw with one card for a fighter and two even
  mlDraw = 7,               // draw; also the result detail of a drawn history entry
  mlStatPunches = 11,       // the post-fight statistics block's labels
  mlStatKicks = 12,
  mlStatTakedowns = 13,
  mlStatClinchStrikes = 14,
  mlStatSubmissions = 15,
  mlStatGroundStrikes = 16,
  mlStatHeading = 17,
  mlStatDamage = 18,
  mlStatGroundTime = 19,
  mlHeadLocation1 = 20,  // the %location texts of body-location codes 1 to 8
  mlHeadLocation2 = 21,  // named with [SIDE] "left"
  mlHeadLocation3 = 22,
  mlHeadLocation4 = 23,  // named with [SIDE] "left"
  mlHeadLocation5 = 24,
  mlHeadLocation6 = 25,
  mlHeadLocation7 = 26,
  mlHeadLocation8 = 27,
  mlKnockout = 40,  // result types
  mlRefereeStoppage = 41,
  mlSubmission = 42,  // also the results window's label for submissions
  mlDoctorStoppage = 43,
  mlDecision = 46,  // set before the judges' verdict
  mlRecordLabel = 47,
  mlStatClinchAttempts = 48,
  mlStatClinchDamage = 49,
  mlStatGroundDamage = 50,
  mlDamageDealt = 52,  // the arena's damage words
  mlDamageReceived = 53,
  mlDamageLabel = 54,
  mlIntroduction = 57,  // the pre-fight introduction
  mlReaction0 = 58,     // reaction classes 0 (the worst) to 6; 0 to 2 are also match-maker hypes
  mlReaction1 = 59,
  mlReaction2 = 60,
  mlReaction3 = 61,
  mlReaction4 = 62,
  mlReaction5 = 63,
  mlReaction6 = 64,
  mlCardInfo = 65,       // the instruction at the top of the card details
  mlResultsFights = 72,  // the results window
  mlResultsSuperHeavyweight = 73,
  mlResultsHeavyweight = 74,
  mlResultsLightHeavyweight = 75,
  mlResultsMiddleweight = 76,
  mlResultsWelterweight = 77,
  mlResultsLightweight = 78,
  mlResultsFeatherweight = 79,
  mlResultsBantamweight = 80,
  mlResultsClassSuffix = 81,  // the word after a class name
  mlResultsKnockouts = 82,    // knockouts and referee stoppages
  mlResultsDecisions = 84,
  mlResultsAverageDuration = 86,
  mlResultsTotalDuration = 89,
  mlAllOrganizations = 90,    // the choice that stands for all organizations
  mlNoEvent = 91,             // event and venue outside a card; popularity with no fights
  mlRecordAnnouncement = 92,  // before a record, after "*****"
  mlRecordMostDamage = 93,
  mlRecordHardestHit = 94,
  mlRecordFastestKnockout = 95,
  mlRecordFastestSubmission = 96,
  mlRoundBanner = 97,    // before the round number
  mlMeetingsCount = 98,  // earlier meetings of the two fighters
  mlMeetingsWins = 99,
  mlMeetingsNone = 100,
  mlMeetingsLosses = 101,
  mlTowel = 102,  // result type and detail
  mlFoulGroin = 103,
  mlFoulEyePoke = 104,
  mlFoulHeadbutt = 105,
  mlTitleRetained = 107,
  mlNewChampion = 108,
  mlExtraRound = 109,           // tournament extra round
  mlRankingPointsGained = 110,  // a change of zero or more
  mlRankingPointsLost = 111,
  mlRecordBestFight = 112,  // after "*****"
  mlRecordWorstFight = 113,
  mlWinningStreak = 114,
  mlLosingStreak = 115,
  mlPopularity0 = 116,  // popularity, lowest to top (the top also for a negative total)
  mlPopularity1 = 117,
  mlPopularity2 = 118,
  mlPopularity3 = 119,
  mlPopularity4 = 120,
};

// Every named Misc.txt line, in file order, with its name as written in code.
struct TNamedLine {
  int Line;
  std::string_view Name;
};

#define ZVK_NAMED_LINE(name) \
  TNamedLine {               \
    name, #name              \
  }
inline constexpr std::array kMiscLinesNamed{
    ZVK_NAMED_LINE(mlJudgeCard),
    ZVK_NAMED_LINE(mlDecisionUnanimous),
    ZVK_NAMED_LINE(mlDecisionSplit),
    ZVK_NAMED_LINE(mlDecisionMajority),
    ZVK_NAMED_LINE(mlDrawOneCard),
    ZVK_NAMED_LINE(mlDraw),
    ZVK_NAMED_LINE(mlStatPunches),
    ZVK_NAMED_LINE(mlStatKicks),
    ZVK_NAMED_LINE(mlStatTakedowns),
    ZVK_NAMED_LINE(mlStatClinchStrikes),
    ZVK_NAMED_LINE(mlStatSubmissions),
    ZVK_NAMED_LINE(mlStatGroundStrikes),
    ZVK_NAMED_LINE(mlStatHeading),
    ZVK_NAMED_LINE(mlStatDamage),
    ZVK_NAMED_LINE(mlStatGroundTime),
    ZVK_NAMED_LINE(mlHeadLocation1),
    ZVK_NAMED_LINE(mlHeadLocation2),
    ZVK_NAMED_LINE(mlHeadLocation3),
    ZVK_NAMED_LINE(mlHeadLocation4),
    ZVK_NAMED_LINE(mlHeadLocation5),
    ZVK_NAMED_LINE(mlHeadLocation6),
    ZVK_NAMED_LINE(mlHeadLocation7),
    ZVK_NAMED_LINE(mlHeadLocation8),
    ZVK_NAMED_LINE(mlKnockout),
    ZVK_NAMED_LINE(mlRefereeStoppage),
    ZVK_NAMED_LINE(mlSubmission),
    ZVK_NAMED_LINE(mlDoctorStoppage),
    ZVK_NAMED_LINE(mlDecision),
    ZVK_NAMED_LINE(mlRecordLabel),
    ZVK_NAMED_LINE(mlStatClinchAttempts),
    ZVK_NAMED_LINE(mlStatClinchDamage),
    ZVK_NAMED_LINE(mlStatGroundDamage),
    ZVK_NAMED_LINE(mlDamageDealt),
    ZVK_NAMED_LINE(mlDamageReceived),
    ZVK_NAMED_LINE(mlDamageLabel),
    ZVK_NAMED_LINE(mlIntroduction),
    ZVK_NAMED_LINE(mlReaction0),
    ZVK_NAMED_LINE(mlReaction1),
    ZVK_NAMED_LINE(mlReaction2),
    ZVK_NAMED_LINE(mlReaction3),
    ZVK_NAMED_LINE(mlReaction4),
    ZVK_NAMED_LINE(mlReaction5),
    ZVK_NAMED_LINE(mlReaction6),
    ZVK_NAMED_LINE(mlCardInfo),
    ZVK_NAMED_LINE(mlResultsFights),
    ZVK_NAMED_LINE(mlResultsSuperHeavyweight),
    ZVK_NAMED_LINE(mlResultsHeavyweight),
    ZVK_NAMED_LINE(mlResultsLightHeavyweight),
    ZVK_NAMED_LINE(mlResultsMiddleweight),
    ZVK_NAMED_LINE(mlResultsWelterweight),
    ZVK_NAMED_LINE(mlResultsLightweight),
    ZVK_NAMED_LINE(mlResultsFeatherweight),
    ZVK_NAMED_LINE(mlResultsBantamweight),
    ZVK_NAMED_LINE(mlResultsClassSuffix),
    ZVK_NAMED_LINE(mlResultsKnockouts),
    ZVK_NAMED_LINE(mlResultsDecisions),
    ZVK_NAMED_LINE(mlResultsAverageDuration),
    ZVK_NAMED_LINE(mlResultsTotalDuration),
    ZVK_NAMED_LINE(mlAllOrganizations),
    ZVK_NAMED_LINE(mlNoEvent),
    ZVK_NAMED_LINE(mlRecordAnnouncement),
    ZVK_NAMED_LINE(mlRecordMostDamage),
    ZVK_NAMED_LINE(mlRecordHardestHit),
    ZVK_NAMED_LINE(mlRecordFastestKnockout),
    ZVK_NAMED_LINE(mlRecordFastestSubmission),
    ZVK_NAMED_LINE(mlRoundBanner),
    ZVK_NAMED_LINE(mlMeetingsCount),
    ZVK_NAMED_LINE(mlMeetingsWins),
    ZVK_NAMED_LINE(mlMeetingsNone),
    ZVK_NAMED_LINE(mlMeetingsLosses),
    ZVK_NAMED_LINE(mlTowel),
    ZVK_NAMED_LINE(mlFoulGroin),
    ZVK_NAMED_LINE(mlFoulEyePoke),
    ZVK_NAMED_LINE(mlFoulHeadbutt),
    ZVK_NAMED_LINE(mlTitleRetained),
    ZVK_NAMED_LINE(mlNewChampion),
    ZVK_NAMED_LINE(mlExtraRound),
    ZVK_NAMED_LINE(mlRankingPointsGained),
    ZVK_NAMED_LINE(mlRankingPointsLost),
    ZVK_NAMED_LINE(mlRecordBestFight),
    ZVK_NAMED_LINE(mlRecordWorstFight),
    ZVK_NAMED_LINE(mlWinningStreak),
    ZVK_NAMED_LINE(mlLosingStreak),
    ZVK_NAMED_LINE(mlPopularity0),
    ZVK_NAMED_LINE(mlPopularity1),
    ZVK_NAMED_LINE(mlPopularity2),
    ZVK_NAMED_LINE(mlPopularity3),
    ZVK_NAMED_LINE(mlPopularity4),
};

// Misc.txt must hold this many lines: the simulator checks it at start-up, since the engine and
// the windows read its lines up to the last one named.
inline constexpr int kMiscLinesRequired = kMiscLinesNamed.back().Line + 1;

// Messages.txt. The "%param1" and "%param2" each line is read with are those the data check
// names beside it.
enum TMessageLine : int {
  msFighterSaved = 0,         // the fighter editor saved a fighter
  msCannotLoad = 1,           // a file could not be loaded; the error follows
  msCannotSave = 2,           // saving failed; the error follows
  msFighterIncomplete = 3,    // the fighter editor will not save an incomplete fighter
  msPictureNeedsName = 4,     // a picture needs the fighter's name first
  msHeightUnreadable = 5,     // a fighter of the older layout: height unreadable
  msWeightUnreadable = 6,     // ... weight unreadable
  msSavedIn = 13,             // something (the log, an organization, a referee) saved in a folder
  msLogoNeedsAcronym = 14,    // a logo needs the organization's acronym first
  msLastBoutHalfFilled = 15,  // the card's last bout still waits for its second fighter
  msListApplied = 16,         // a list (fighters or referees) was applied
};

inline constexpr std::array kMessageLinesNamed{
    ZVK_NAMED_LINE(msFighterSaved),     ZVK_NAMED_LINE(msCannotLoad),
    ZVK_NAMED_LINE(msCannotSave),       ZVK_NAMED_LINE(msFighterIncomplete),
    ZVK_NAMED_LINE(msPictureNeedsName), ZVK_NAMED_LINE(msHeightUnreadable),
    ZVK_NAMED_LINE(msWeightUnreadable), ZVK_NAMED_LINE(msSavedIn),
    ZVK_NAMED_LINE(msLogoNeedsAcronym), ZVK_NAMED_LINE(msLastBoutHalfFilled),
    ZVK_NAMED_LINE(msListApplied),
};
#undef ZVK_NAMED_LINE

// Messages.txt must hold this many lines.
inline constexpr int kMessageLinesRequired = kMessageLinesNamed.back().Line + 1;

}  // namespace zvk
