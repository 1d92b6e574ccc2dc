// The fight engine: the state of one bout and every operation that plays it. One class, its
// definitions split into files by concern (FightSetup.cpp, FightClock.cpp, PlayByPlay.cpp,
// MoveRecords.cpp, Damage.cpp, Initiative.cpp, ActionChoice.cpp, ...). It reaches the outside
// only through the seams of EngineInterfaces.h, the trace log and the current random source.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "BoutState.h"
#include "EngineInterfaces.h"
#include "ExchangeCodes.h"
#include "SharedSave.h"
#include "SplitStrings.h"

namespace zvk {

class TApplicationUtils;
class TBout;
class TFightCard;
class TFighter;
class TJudge;
class TOrganization;
class TOrganizationRecord;
class TReferee;
class TTraceLog;
struct TExchangeRow;

class TFightEngine {
 public:
  // The view and the clock must outlive the engine; the trace log and the organization store
  // may be null (a headless run need not trace or save).
  TFightEngine(std::shared_ptr<TApplicationUtils> appUtils, IFightView& view, IFightClock& clock,
               TTraceLog* log = nullptr, IOrganizationStore* store = nullptr);
  ~TFightEngine();
  TFightEngine(const TFightEngine&) = delete;
  TFightEngine& operator=(const TFightEngine&) = delete;

  // ---- Program-lived state ----
  // Windows read it and change it through the engine's operations, with one exception: the
  // arena's strategy controls write the slot fighters' strategy shares, style and tactic levels
  // and technique flags straight into Fighters[slot] (simulator/ArenaStrategy.cpp). The engine
  // starts with two blank fighters in its slots, an empty bout and an empty card.

  // Slot 0 is the bout's first corner, slot 1 the second. PrepareFight fills them from the bout.
  std::array<std::shared_ptr<TFighter>, 2> Fighters;
  // The organization selected in the main window (judges' weights, the elbow rule).
  std::shared_ptr<TOrganization> Organization;
  std::shared_ptr<TApplicationUtils> AppUtils;
  // Asked when the fighter editor changed the same lines of a history the fight's result goes
  // into (TFighter::SaveHistory); without it such a history is not written and the view says so.
  // Set by the window through SetConflictResolver.
  TConflictResolver AskConflict;
  std::shared_ptr<TBout> CurrentBout;
  std::shared_ptr<TFightCard> CurrentCard;
  bool CardMode = false;  // the current bout belongs to CurrentCard
  std::shared_ptr<TJudge> Judge;
  std::vector<std::shared_ptr<TBout>> PlayedBouts;
  int RepeatCount = 0;
  // The replays "Repeat x100" asked for, 0 while none are under way; the replay being fought is
  // RepeatTotal - RepeatCount (0 while the fight before them runs).
  int RepeatTotal = 0;
  // "Stop after this bout": the bout under way is the last of the replays, and a card waits for
  // "Next fight" instead of going on by itself.
  bool StopAfterBout = false;
  // Set by card play for a slot whose fighter carries his condition (health, stamina, cut,
  // injuries) from an earlier bout of the card; PrepareFight keeps that condition and clears the
  // flags.
  std::array<bool, 2> KeepsCondition{};

  // ---- The bout under way (BoutState.h) ----
  // One value, fresh from PrepareFight on. Windows read it; engine operations change it.
  TBoutState State;

  // The play-by-play (the arena's text control): the engine's lines, shown by the view one by
  // one. From the end of a fight on, the finished bout holds them as its PBPLines and the engine
  // reads them there until it next writes or clears, so a bout's lines are never copied.
  const TStrings& PlayByPlay() const;

  // ---- Seams ----
  IFightView& View;
  IFightClock& Timer1;
  TTraceLog* LogLines;
  IOrganizationStore* OrganizationStore;

  // ---- Set-up ----
  void PrepareFight();
  // A bout set up outside card play (the single fight dialog): it becomes the current bout and
  // is prepared.
  void PrepareFight(std::shared_ptr<TBout> bout);
  // The organization selected in the main window; none stands for a blank one.
  void SelectOrganization(std::shared_ptr<TOrganization> organization);
  // The question the engine asks when a history it saves was changed meanwhile (AskConflict).
  void SetConflictResolver(TConflictResolver ask);
  // After the organizations were loaded again: the engine's organization and those of its card,
  // the card's bouts and the current bout become the loaded ones of their names (through the
  // organization store), so nothing goes on changing or reading one that is no longer saved.
  void FindOrganizationsAgain();
  void PrepareRound();
  void RecoverBetweenRounds(TFighter& fighter);
  void RestoreFighter(TFighter& fighter);
  // "Play": starts or continues the fight.
  void btPlayClick();
  std::string GetEventName() const;
  std::string GetVenueName() const;
  // By identity: a fighter of the same name that is not in a slot gives -1.
  int GetFighterIndex(const TFighter& fighter) const;
  // The other slot of the winner's (-1 stays -1). Part of the engine's interface for the records;
  // no program calls it.
  static int GetLoserIndex(int winnerSlot);

  // ---- Clock and tick ----
  void Timer1Timer();
  void FightController();
  int GetExchangeSeconds();
  void FinishRound();
  // The speed bar, positions 0..7; other positions are only stored.
  void tbSimSpeedChange(int position);
  void cbQUickSimClick(bool checked);
  // "Stop".
  void btPauseClick();
  // Interval of a speed-bar position, 0 for a position outside 0..7.
  static int SimSpeedInterval(int position);
  static constexpr int QuickSimInterval = 10;
  static constexpr int QuickSimOffInterval = 250;

  // ---- Play-by-play ----
  void DisplayComment(const TFighter& acting, const TFighter& other, const std::string& text);
  void DisplayCommentWithParams(const TFighter& acting, const TFighter& other,
                                const TStrings& params, const std::string& text);
  std::string ReplaceCommentParams(const TFighter& acting, const TFighter& other,
                                   const TStrings& params, const std::string& text) const;
  std::string ReplaceCommentMacros(const TFighter& acting, const TFighter& other,
                                   const std::string& text) const;
  // A random non-empty line; empty when the list holds no non-empty line. A list does not give
  // again a line it gave in its latest draws while it holds others (DrawLineIndex).
  std::string RetrieveComment(const TStrings& list);
  void WriteText(const std::string& text);
  void WriteBanner(const std::string& text);
  // Empties the play-by-play (a fight is prepared or repeated).
  void ClearPBP();
  static std::string FormatFightTime(int seconds);
  // The arena's clock: "Round 2 of 3, 3:25" (no "of" for a bout without time limits); empty
  // without a bout.
  std::string RoundClockText() const;
  TStrings GetPBPLines() const;

  // Null unless a commentary check listens; then every text written is shown to it, and the
  // lists of the latest random comment line and move record say where a text came from.
  IPlayByPlayWitness* Witness = nullptr;
  const TStrings* LastCommentList = nullptr;  // of RetrieveComment
  const TStrings* LastMoveList = nullptr;     // of SelectMove

  // ---- Helpers shared by every concern ----
  // A trace line (tag, detail) when a trace log is attached. A detail that costs something to
  // build is built only under `if (LogLines)`: the tick traces every step.
  void AddLogEntry(std::string_view tag, std::string_view detail = {});
  // A Misc.txt line by its name (NamedLines.h); empty past the end of the file.
  const std::string& MiscLine(int index) const;
  // Redraws of a random line before the first usable one is taken instead.
  static constexpr int kMaxRedraws = 10000;
  // Effective attribute quotients with the divisor guarded: 0 when it is 0 or less.
  static double SafeQuotient(double numerator, double divisor);

  // ---- Move records, damage, initiative and action choice ----
  // (Declarations owned by MoveRecords.cpp, Damage.cpp, Initiative.cpp and ActionChoice.cpp.)

  // Move records
  void SelectMove(const TStrings& list);
  // Draws from `list` and tells the record of `told` at the same line: the words of the same move
  // for another position. A told list that does not mirror the drawn one (missing, or of another
  // length) leaves the drawn record.
  void SelectMove(const TStrings& list, const TStrings& told);
  // The fields of CurrentMove. Part of the engine's interface for the move records; no program
  // calls it (the GetMove... calls below read the fields one by one).
  TStrings SplitCurrentMove() const;
  std::string GetMoveAttempt();
  std::string GetMoveSuccess();
  std::string GetMoveFailure();
  int GetMoveLocation();
  int GetMoveCounter1();
  int GetMoveCounter2();
  std::string GetMoveFinish();
  int GetMoveStrikesThrown();
  int GetMoveStrikesLanded();
  int GetMoveSubmissionBonus();
  int GetMoveSuccessPosition();
  int GetMoveFailurePosition();
  std::string GetMoveSide(const std::string& line);
  std::string GetLocationName(int code);
  // Field 0 (the text) and field 1 (the name) of a wound line "text;name". Part of the engine's
  // interface for the comment records; no program calls them (the wound lines are read where
  // they are drawn, in Injuries.cpp).
  std::string GetInjuryComment(const std::string& line) const;
  std::string GetInjuryName(const std::string& line) const;

  // Damage, stamina and pain
  int GetAttackLevel(TFighter& attacker, TFighter& defender, double att, double def);
  void DamageFighter(TFighter& attacker, TFighter& defender, double damage);
  int ApplyTiredness(const TFighter& fighter, double score) const;
  int GetPainLevel(const TFighter& fighter) const;
  void ProcessStaminaLoss(TFighter& fighter, bool isActor);
  void RecoverFromRocked(TFighter& fighter);

  // Initiative
  int GetStandUpInitiative(TFighter& fighter0, TFighter& fighter1);
  int GetGroundInitiative(TFighter& fighter0, TFighter& fighter1);
  double GetGroundStrikeBonus() const;

  // Action choice
  int GetFighterAction(TFighter& actor, TFighter& opponent);
  int GetStandingAction(TFighter& actor, TFighter& opponent);
  int GetClinchAction(TFighter& actor, TFighter& opponent);
  int GetGroundAction(TFighter& actor, TFighter& opponent);
  int GetTopStandingAction(TFighter& actor, TFighter& opponent);
  int GetBottomAction(TFighter& actor);
  int GetClinchPunchAction(TFighter& fighter);
  int GetClinchKneeAction(TFighter& fighter);
  int GetClinchStrikeStyle(TFighter& fighter);
  int GetClinchStyle(TFighter& fighter);
  int GetClinchTakedownStyle(TFighter& fighter);
  bool IsSubmissionAllowed(TFighter& fighter);
  int GetSubmissionWeight(TFighter& fighter);
  bool CheckPunchesExchange(TFighter& actor, TFighter& defender);

  // ---- Exchange actions, action table, positions, counters, knockouts, cuts and injuries ----
  // (Declarations owned by ExchangeActions.cpp, ActionTable.cpp, Positions.cpp, Counters.cpp,
  // Knockouts.cpp and Injuries.cpp.)

  // Exchange actions. RunAction runs the action of a code 1..42 (the tick's step and the
  // counter-moves): an action of its own shape by its method, every other one as its row of the
  // action table (ActionTable.cpp) through the common course. Codes 0, 12, 18 and unknown codes
  // run nothing.
  void RunAction(int action, TFighter& actor, TFighter& defender);
  void ActPunch(TFighter& attacker, TFighter& defender);
  // Clinch strikes by style: 1 Thai, 2 dirty boxing, 3 grappling; -1 lets the attacker's clinch
  // strike style choose.
  void ActPunchClinch(TFighter& attacker, TFighter& defender, int style);
  void ActKickClinch(TFighter& attacker, TFighter& defender, int style);
  void ActBreakClinch(TFighter& attacker, TFighter& defender);
  void ActStandUp(TFighter& attacker, TFighter& defender);
  void ActLnP(TFighter& attacker, TFighter& defender);
  void ActPositioning(TFighter& attacker, TFighter& defender);
  // One score of a contest: base (the rating and any fixed amount) + UR(main) + UR(x / 2) for the
  // extra attribute x drawn by Random(4) + D; with tiredness, then scaled by the fighter's
  // stamina and less his pain.
  double ExchangeScore(TFighter& fighter, double base, double main,
                       const std::array<int, 4>& extras, bool tiredness);
  // What follows the failure text of an exchange: a counter's own failure clears the counter
  // flag and applies the move's failure position; otherwise the defender may counter, and when
  // he does not the failure position applies. True for that last, ordinary failure.
  bool ExchangeFailure(TFighter& attacker, TFighter& defender);

  // Ground positions
  void ProcessAfterMovePosition(TFighter& a, TFighter& b, int code);
  // The change of ProcessAfterMovePosition itself, for a code other than 0.
  void ChangePosition(TFighter& a, TFighter& b, int code);
  void MakePositionComment(TFighter& actor, TFighter& defender);
  void ActAvoidClinch(TFighter& actor, TFighter& defender);
  // The rear-mount hooks as every bonus and comment reads them: 0..2 (unset counts as 0).
  int HookCount() const;

  // Counter-attacks
  bool CheckCounterAttack(TFighter& attacker, TFighter& defender);
  int GetStrategyWeight(const TFighter& fighter, int kind);
  void DoCounterAttack(TFighter& counterer, TFighter& target);

  // Knockouts, rocked state and stoppages
  bool CheckKO(TFighter& attacker, TFighter& defender, double damage);
  // finishName names the finishing blow in the result; empty: the current move's finish text.
  void ProcessKO(TFighter& attacker, TFighter& defender, const std::string& finishName = {});
  bool CheckRefTKOStoppage(TFighter& attacker, TFighter& defender);
  bool CheckTowelThrow(const TFighter& fighter, const TFighter& other);
  void ProcessTowelThrow(TFighter& fighter, TFighter& other);

  // Cuts and injuries: 0 none, 1 light, 2 serious (the doctor stops the fight).
  int CheckCut(TFighter& attacker, TFighter& defender, double damage);
  int CheckInjury(TFighter& attacker, TFighter& defender, double damage);
  void ProcessCut(TFighter& attacker, TFighter& defender, int result);
  void ProcessInjury(TFighter& attacker, TFighter& defender, int result);

 private:
  // The common course of an exchange for one row of the action table.
  void RunExchange(const TExchangeRow& row, TFighter& attacker, TFighter& defender,
                   bool traced = false);
  const TStrings& ExchangeMoveList(const TExchangeRow& row, TFighter& attacker, int level);
  // The list whose words tell the moves drawn from `moves` (usually `moves` itself).
  const TStrings& ExchangeToldList(const TExchangeRow& row, const TFighter& attacker, int level,
                                   const TStrings& moves);
  int CheckWound(const char* tag, double damage, int resistance);
  // The doctor stops the fight for the attacker; the detail follows from the wound's line.
  void RecordDoctorStoppage(const TFighter& attacker);
  // The doctor's stoppage told before the result line of a fight the doctor stopped
  // (DoctorStoppageCuts.txt, the wounded fighter named first).
  void DoctorWavesOff(const TFighter& wounded, const TFighter& winner);

 public:
  // ---- End of exchange actions ----

  // ---- Submissions, punches exchange and rests, referee interventions, moral ----
  // (Declarations owned by Submissions.cpp, PlainActions.cpp, RefereeActions.cpp, Moral.cpp.)

  // Referee interventions. The referee is the bout's; the organization's rules are the bout's.
  void RefCheckFoul(TFighter& fouler, TFighter& fouled, const std::string& foul);
  void RefDeductPoint(TFighter& fouler, TFighter& fouled, const std::string& foul);
  void RefBreakClinch(TFighter& actor, TFighter& opponent);
  void RefStandFighters(TFighter& actor, TFighter& defender);
  void RefRestartCentreRing(TFighter& defender, TFighter& actor);
  // 2 both down, 1 only slot 1 down, 0 only slot 0 down, -1 nobody down.
  int GetFallenFighter() const;

  // Submissions: the tap test, the slam-out test (turn n of the hold from 1), the referee's
  // stoppage (turn from 0), the bonus of the ground position; the attempts, the locked hold and
  // the slam that breaks it (true when it lands).
  bool CheckSubmission(TFighter& attacker, TFighter& defender, int bonus, double force);
  bool CheckLockSubmission(TFighter& trapped, TFighter& attacker, int turn);
  bool CheckRefSubStoppage(int turn);
  double GetSubmissionBonus() const;
  void ActSubmission(TFighter& attacker, TFighter& defender);
  void ActFancySubmission(TFighter& attacker, TFighter& defender);
  void ActLockSubmission(TFighter& attacker, TFighter& defender);
  bool ActSlamOutSubmission(TFighter& trapped, TFighter& holder);

  // Punches exchange, rests and plain actions
  void ActPunchesExchange(TFighter& attacker, TFighter& defender);
  void ActRest(TFighter& attacker, TFighter& defender);
  void ActRestInClinch(TFighter& attacker, TFighter& defender);
  void ActNoAction(TFighter& attacker, TFighter& defender);
  void ActAllowToStand(TFighter& attacker, TFighter& defender);

  // Moral and pre-fight modifiers. Every adjustment goes into the modifiers, which PrepareFight
  // has reset before it applies them.
  void CheckWeightDifference(TFighter& fighter0, TFighter& fighter1);
  void CheckHeightDifference(TFighter& fighter0, TFighter& fighter1);
  void GetCrowdFavourite(TFighter& fighter0, TFighter& fighter1);
  void CheckFightingSpirit(TFighter& fighter);
  void CheckFearManagement(TFighter& fighter, TFighter& opponent);
  void CheckFightPerformance(TFighter& fighter, TFighter& opponent);
  void CheckWinningStreak(TFighter& fighter);
  void CheckPainAndTiredness(TFighter& fighter);
  void CheckMoral(TFighter& fighter);
  double GetMoralEffect(TFighter& fighter);
  void ApplyMoralEffect(TFighter& fighter, TFighter& opponent, double effect);
  static void ApplyStyleAndTactics(TFighter& fighter);
  double GetUpsetFactor(TFighter& attacker, TFighter& defender, double damage);

 private:
  // The bout's referee and organization; a bout without them (never after TBout::Init) reads
  // the defaults of a new record.
  const TReferee& BoutReferee() const;
  const TOrganization& BoutOrganization() const;
  // Both fighters up: no ground position, no hooks, no clinch (the top slot is kept).
  void StandBothFighters();
  // Where the fighters are, as one number: the clinch, who is down and, with anyone down, the
  // ground position, the slot on top and the hooks.
  int PositionKey() const;
  // The pre-fight steps of PrepareFight: weight, height, favourite, spirit, moral, style.
  void ApplyPreFightModifiers(TFighter& fighter0, TFighter& fighter1);
  // The tick's moral step after an exchange.
  void UpdateMoral(TFighter& actor, TFighter& defender);
  // The submission attempt and its move list (null: the fighter works on his position instead).
  void AttemptSubmission(TFighter& attacker, TFighter& defender, bool fancy);
  const TStrings* SubmissionList(const TFighter& attacker, bool fancy) const;
  void FinishBySubmission(const TFighter& winner, const std::string& detail);
  // The crowd does not boo a fight that has come alive within this many seconds of fight time
  // (a knockdown, a rocked fighter, a locked hold; a blow, a takedown, a position change,
  // NoteAction).
  static constexpr int kThrillQuietSeconds = 60;
  void NoteThrill();
  // A landed or hurting blow, a punches exchange, a takedown, a position change or a submission
  // attempt (TBoutState::actionSecond_).
  void NoteAction();
  // The crowd's lines stand at least this many seconds of fight time apart, at most this many
  // in a round.
  static constexpr int kCrowdGapSeconds = 60;
  static constexpr size_t kCrowdLinesPerRound = 2;
  // A locked hold is told along the clock: each turn after the first one second on, and no more
  // than this many of its lines in one second.
  static constexpr int kHoldLinesPerSecond = 3;
  void HoldClockLine();
  // A rest's text, stamina and health; the streak ends.
  void Recover(TFighter& attacker, TFighter& defender);
  // The finish checks of the bigger blow of a punches exchange.
  void PunchesExchangeBlow(TFighter& attacker, TFighter& defender, double damage);

 public:
  // ---- End of submissions, referee and moral ----

  // ---- Colour commentary, judges, fight results, organization records and card play ----
  // (Declarations owned by ColourCommentary.cpp, Decision.cpp, FightResult.cpp,
  // OrganizationRecords.cpp and CardPlay.cpp.)

  // Colour commentary. A and B: the first- and second-named fighters of the remark.
  void MakeTitleFightComment(const TFighter& a, const TFighter& b);
  void MakePreviousFightsComment(const TFighter& a, const TFighter& b);
  void MakeOddsComment(const TFighter& a, const TFighter& b);
  void MakeStreakComment(const TFighter& a, const TFighter& b);
  void MakeColorComments(const TFighter& acting, const TFighter& other);
  void MakeMovementComment(const TFighter& a, const TFighter& b);
  // Writes the movement remark MakeMovementComment drew when it agrees with the mover's action
  // (code of ExchangeCodes.h) about to run and with the movement remark told within
  // kMovementMemorySeconds before it; drops it otherwise.
  void TellMovementComment(int action);
  static constexpr int kMovementMemorySeconds = 60;
  // A locked hold's second: the clock one on (it stands at the bell), and the ground time of the
  // fighters down.
  void AdvanceHoldClock();
  void MakeStaminaComment(const TFighter& a, const TFighter& b);
  void MakeToughnessComment(const TFighter& a, const TFighter& b);
  void MakeDangerousStrikerComment(const TFighter& a, const TFighter& b);
  void MakeDangerousSubComment(const TFighter& a, const TFighter& b);
  void MakeDangerousClinchComment(const TFighter& a, const TFighter& b);
  void MakeDangerousGnPComment(const TFighter& a, const TFighter& b);
  void MakeOneSidedComment(const TFighter& a, const TFighter& b);
  void MakeBleedingComment(const TFighter& a, const TFighter& b);
  void MakeCrowdComment(const TFighter& a, const TFighter& b);
  void MakeStaggeredComment(const TFighter& a, const TFighter& b);
  void MakeStandUpComment(const TFighter& a, const TFighter& b, bool aWasStanding,
                          bool bWasStanding);
  void MakeEndRoundComment();
  void BetweenRoundsComments();
  void MakeCutmanComment(const TFighter& a, const TFighter& b);
  void MakeUpsetComment(const TFighter& winner, const TFighter& loser);
  void MakeFighterRatingComment();
  void MakeFightRatingComment();

  // Judges and decision
  void JudgeFight(int judges);
  void TournamentTieExtraRound();

  // Fight result and ranking points
  // The played list keeps the latest bouts only, so a long session or a soak of replays does
  // not grow without end.
  static constexpr size_t kPlayedBoutsKept = 1000;
  void FinishFight(int winnerSlot);
  void WriteFightResult(TFighter& fighter, TFighter& opponent);
  double ModifyRankingPoints(const TFighter& fighter, const TFighter& opponent, bool won) const;
  double GetDrawRankingPoints(const TFighter& fighter, const TFighter& opponent) const;
  void SaveFighterRecords(TFighter& fighter1, TFighter& fighter2);
  void WriteStatistics(const TFighter& fighter);
  void CalculateBoutRating();
  // landed "/" thrown " (" percent "%)", "0/0 (0%)" when nothing was thrown.
  static std::string FormatStatistic(int thrown, int landed);

  // Organization records and champions
  void checkBestFight();
  void checkWorstFight();
  void CheckFastestKO(const TFighter& winner, const TFighter& loser);
  void CheckFastestSubmission(const TFighter& winner, const TFighter& loser);
  void checkMoreDamageFight();
  TOrganizationRecord& BoutToRecord(int index, const TBout& bout, const std::string& event,
                                    const std::string& venue, int time, double value);
  void checkMoreDamageOneHit(const TFighter& attacker, const TFighter& defender, double damage);
  void CheckChampion(const TFighter& winner, const TFighter& loser);
  void CheckKOOfTheNight(double score);
  void CheckSubOfTheNight(double score);

  // Event card play. The window hands over the card being built with its bouts attached.
  void btPlayCardClick(const std::shared_ptr<TFightCard>& card);
  void FightCardController();
  void btNextFightCardClick();
  // Reloads both fighters from their files; false (and a message) when one was not loaded from
  // a file.
  bool btRepeatFightClick();
  // "Repeat x100": the next kReplays fights are replays of this one; after a finished fight they
  // start at once. Without a fight of two fighters loaded from their files there is nothing to
  // replay: a message says so, nothing is armed and false is returned. The replays belong to the
  // fight they were started for: a new fight set up (PrepareFight(bout), a card started, the
  // card's next bout) ends them, and their end is reported (done, or stopped after which).
  bool TeEffectButton1Click();
  static constexpr int kReplays = 100;
  // Whether the fighters in the slots are a fight "Repeat" and "Repeat x100" can fight again.
  bool HasFightToRepeat() const;
  // Ends the replays and holds the card after the bout under way; between bouts at once.
  void StopAfterThisBout();
  // The card is dropped ("Delete card"): an empty card, out of card mode.
  void ClearCard();
  // How far the replays or the card being played have come, for the arena's progress.
  enum class TSeriesKind { None, Replays, Card };
  struct TSeriesProgress {
    TSeriesKind Kind = TSeriesKind::None;
    int Current = 0;  // the bout under way, counted from 1 (0: the replays have not begun)
    int Done = 0;     // bouts fought to their end
    int Total = 0;
    bool Stopping = false;  // "Stop after this bout" was asked
  };
  TSeriesProgress SeriesProgress() const;
  // A bout begun (its clock running or moved on) and not over.
  bool BoutUnderWay() const;
  // The question to ask before the program closes: what closing would end (a fight begun and not
  // over, the replays, a card being played); empty when nothing is under way.
  std::string CloseQuestion() const;
  // The question to ask before a new single fight is set up over one under way (a fight begun and
  // not over, a card being played): what it would end; empty when nothing would be lost (the
  // replays end with a new fight by design).
  std::string NewFightQuestion() const;
  // The crowd reaction class 0..6 of a pairing.
  static int ReactionOf(const TFighter& fighter1, const TFighter& fighter2);
  // 0, 2, 4, 8, 16 or 32 tournament bouts.
  static bool ValidTournamentSize(const TFightCard& card);
  // ---- End of colour commentary, results and card play ----

 private:
  // Reloads the fighters and starts the next replay; false (the replays end) when they cannot be
  // reloaded.
  bool StartReplay();
  // Ends the replays without a word: a new fight was set up in their place.
  void EndReplays();
  // The fighter files of the fight the replays were started for.
  std::array<std::string, 2> repeatFiles_;
  // The fields of CurrentMove, split once per move: every action reads several fields, and
  // splitting the line again for each would cost more than the rest of the exchange. The fields
  // are views into splitMoveLine_, the engine's own copy of the line they were split from, so a
  // move costs no allocation per field.
  const std::vector<std::string_view>& CurrentMoveFields();
  std::string MoveTextField(size_t index);
  int MoveIntField(size_t index, const char* accessor);
  std::string splitMoveLine_;
  std::vector<std::string_view> splitMoveFields_;
  bool splitMoveValid_ = false;

  // Initiative contest scores of one fighter (all his draws in order).
  double StandUpInitiativeScore(TFighter& fighter);
  double GroundInitiativeScore(TFighter& fighter);
  int DecideInitiative(const char* tag, TFighter& fighter0, double score0, TFighter& fighter1,
                       double score1);
  // Whether the fighter's slot is the slot on top.
  bool IsOnTop(const TFighter& fighter) const;
  // The three rolls that turn a chosen action into its fancy version (fancyLevel is the
  // fighter's FancyPunches, FancyKicks or FancySubs).
  bool FancyMoveRolls(const TFighter& actor, double skill, int fancyLevel) const;
  // CurrentClinchDamage / CurrentGroundDamage of the fighter's slot in the bout (0 outside it).
  double SlotClinchDamage(const TFighter& fighter) const;
  double SlotGroundDamage(const TFighter& fighter) const;
  int Roll() const;

 public:
  // ---- End of move records, damage, initiative and action choice ----

 private:
  // The index of a line of a list holding a non-empty line: first, or a redraw while that line
  // is empty or among the last this list gave (a third of its usable lines, at least one, at
  // most TBoutState::kRecentKept). Remembers the line given. Used by RetrieveComment and
  // SelectMove.
  int DrawLineIndex(const TStrings& list, int first);
  // Appends one text to the play-by-play: a text holding line breaks becomes several lines.
  void AppendPBP(std::string text);
  // Hands the lines over to the finished bout (FinishFight); the engine reads them there.
  void LendPBPTo(const std::shared_ptr<TBout>& bout);
  // The engine's own lines to write to: lines lent to a bout are taken back as a copy first (only
  // a line written after the end of a fight, as a record line, does that), so the bout keeps the
  // lines it finished with.
  TStrings& WritablePBP();
  TStrings pbp_;
  std::shared_ptr<TBout> pbpLentTo_;
  // The strategy pages and Quick Sim follow the clock: usable while it stands still.
  void EnableStrategyControls();
};

}  // namespace zvk
