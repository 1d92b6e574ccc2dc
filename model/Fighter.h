// One fighter: identity and body, nineteen attributes with a modifier each, styles and
// techniques, the fight plan, the state a fight gives him, and his own statistic, history and
// team. The 63-line fighter file is read by LoadFromFile and written by SaveToFolder.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "Paths.h"
#include "RecordHistory.h"
#include "SplitStrings.h"
#include "Statistic.h"
#include "Strategy.h"
#include "Team.h"
#include "TextFile.h"

namespace zvk {

// The nineteen attributes in their declared order: the index of each into TFighter::Modifiers
// and the argument of TFighter::Attribute / Effective.
enum TAttribute : int {
  atStrength,
  atAgility,
  atConditioning,
  atKORes,
  atToughness,
  atPunches,
  atKicks,
  atClinchStriking,
  atClinchGrappling,
  atTakedowns,
  atGnP,
  atSubmissions,
  atGroundGame,
  atAggressiveness,
  atControl,
  atHeart,
  atDodging,
  atSubDef,
  atTDDef,
};
constexpr int AttributeCount = 19;

// Rounds 1..10 index the per-round arrays directly; entry 0 is never used.
constexpr int MaxRounds = 10;
using TRoundArray = std::array<int, MaxRounds + 1>;

class TFighter {
 public:
  TFighter() { Init(); }
  // Starts the owned records empty, CareerStatus 2 and every modifier 0.
  void Init();

  // Identity and body.
  std::string Name;  // also the stem of the fighter and history file names
  std::string Nickname;
  std::string Country;
  int BirthYear = 0;
  int HeightFeet = 0;
  int HeightInches = 0;
  int WeightClass = 0;  // 0..7: BW, FW, LW, WW, MW, LHW, HW, SHW
  double Weight = 0;    // pounds
  int SherdogId = 0;
  int HeaderNumber = 0;
  bool Retired = false;
  int CareerStatus = 2;  // sets the base of Preparation

  // Attributes, 1..20 by intent (nothing clamps them).
  double Strength = 0;
  double Agility = 0;
  double Conditioning = 0;
  double KORes = 0;
  double Toughness = 0;
  double Punches = 0;
  double Kicks = 0;
  double ClinchStriking = 0;
  double ClinchGrappling = 0;
  double Takedowns = 0;
  double GnP = 0;
  double Submissions = 0;
  double GroundGame = 0;
  double Aggressiveness = 0;
  double Control = 0;
  double Heart = 0;
  double Dodging = 0;
  double SubDef = 0;
  double TDDef = 0;
  // The fight's temporary change to each attribute, indexed by TAttribute.
  std::array<double, AttributeCount> Modifiers{};
  // The share of Modifiers that the last fight's set-up added (weight, height, crowd favourite,
  // moral effect), so that a fighter who carries his condition into his next bout of a card
  // sheds those and keeps only what the fight did to him (injuries, cuts).
  std::array<double, AttributeCount> PreFightModifiers{};

  // Styles and techniques.
  TStrategy Strategy;
  int FancyPunches = 0;
  int FancyKicks = 0;
  int FancySubs = 0;
  int DirtyFighting = 0;  // scales FoulCheck
  bool UsesElbows = false;
  bool UsesStomps = false;
  bool UsesSoccerKicks = false;
  bool UsesKnees = false;
  int FightingStyle = 0;
  int Tactical = 0;
  bool WearsGi = false;
  bool PullsGuard = false;
  bool DirtyBoxing = false;
  bool ThaiClinch = false;
  bool JudoTD = false;
  bool WrestlingTD = false;
  bool EasySubs = false;
  bool TechSubs = false;
  int CutRes = 0;     // not stored in the file
  int InjuryRes = 0;  // not stored in the file

  // Fight-time state (not stored). Per-round arrays are indexed by the round, 1..10.
  TRoundArray StrikingScore{};
  TRoundArray GroundScore{};
  TRoundArray AggressivenessScore{};
  TRoundArray TechniqueScore{};
  bool OnGround = false;
  TStrings InjuryTexts;
  int CutLevel = 0;
  int HeadInjury = 0;
  int LeftArmInjury = 0;
  int RightArmInjury = 0;
  int ChestInjury = 0;
  int BackInjury = 0;
  int LeftLegInjury = 0;
  int RightLegInjury = 0;
  double Moral = 0;
  int FearManagement = 0;
  int FightingSpirit = 0;
  int FightPerformance = 0;
  int WinningStreak = 0;
  int PainAndTiredness = 0;
  TRoundArray PointDeductions{};
  double Health = 0;
  double Stamina = 0;
  int GroundExchanges = 0;
  int ClinchExchanges = 0;
  double AttackBonus = 0;
  double DefenseBonus = 0;
  double DamageBonus = 0;
  double InitiativeBonus = 0;
  double StaminaLossFactor = 0;
  bool Rocked = false;
  int InitiativeStreak = 0;
  int GroundInactivity = 0;
  int FoulPenalty = 0;
  int DownTurns = 0;
  double Preparation = 0;  // percent, 0..100
  double StyleDamageBonus = 0;

  // Owned records and file fields.
  TStatistic Statistic;
  TRecordHistory History;
  TTeam Team;
  std::string TeamName;
  std::string FileName;  // the fighter file this record was loaded from

  // Base attribute by index (for loops over all nineteen); out-of-range indexes are not allowed.
  double& Attribute(TAttribute index);
  double Attribute(TAttribute index) const;
  // Attribute plus its modifier.
  double Effective(TAttribute index) const;

  double EffectiveStrength() const { return Strength + Modifiers[atStrength]; }
  double EffectiveAgility() const { return Agility + Modifiers[atAgility]; }
  double EffectiveConditioning() const { return Conditioning + Modifiers[atConditioning]; }
  double EffectiveKORes() const { return KORes + Modifiers[atKORes]; }
  double EffectiveToughness() const { return Toughness + Modifiers[atToughness]; }
  double EffectivePunches() const { return Punches + Modifiers[atPunches]; }
  double EffectiveKicks() const { return Kicks + Modifiers[atKicks]; }
  // The two clinch ratings with their modifiers are part of the fighter's interface, one for each
  // attribute like the rest; no program calls them (the engine reads attributes by their codes, as
  // in ActionTable.cpp).
  double EffectiveClinchStriking() const { return ClinchStriking + Modifiers[atClinchStriking]; }
  double EffectiveClinchGrappling() const { return ClinchGrappling + Modifiers[atClinchGrappling]; }
  double EffectiveTakedowns() const { return Takedowns + Modifiers[atTakedowns]; }
  double EffectiveGnP() const { return GnP + Modifiers[atGnP]; }
  double EffectiveSubmissions() const { return Submissions + Modifiers[atSubmissions]; }
  double EffectiveGroundGame() const { return GroundGame + Modifiers[atGroundGame]; }
  double EffectiveAggressiveness() const { return Aggressiveness + Modifiers[atAggressiveness]; }
  double EffectiveControl() const { return Control + Modifiers[atControl]; }
  double EffectiveHeart() const { return Heart + Modifiers[atHeart]; }
  double EffectiveDodging() const { return Dodging + Modifiers[atDodging]; }
  double EffectiveSubDef() const { return SubDef + Modifiers[atSubDef]; }
  double EffectiveTDDef() const { return TDDef + Modifiers[atTDDef]; }

  // Ratings. Each reads GetPreparation, which may roll Preparation when it is still 0.
  double AttackRating();
  double DefenseRating();
  double DamageRating();  // limited to 1..100
  double InitiativeRating();

  // Group percentages on the base attributes.
  double FitnessPercent() const;
  double StrikingPercent() const;
  double GroundPercent() const;
  double MentalPercent() const;
  double DefensePercent() const;
  double OverallPercent() const;
  double ClinchAverage() const;

  double RankingPoints() const;  // the nineteen attributes plus the history's ranking points
  int CurrentStreak() const;     // the history's current streak
  bool StrategyComplete() const;
  int FightScore() const;           // rounds 1..10 of the four score arrays plus the fancy bonus
  int RoundScore(int round) const;  // 0 for a round outside 1..10
  double GetPreparation();          // rolls Preparation first when it is exactly 0

  double ComputePreparation();  // rolls Preparation anew and returns it
  void ComputePools();          // Health and Stamina from the preparation
  void AddHealth(double x);     // capped at Toughness * 5, no lower limit
  void AddStamina(double x);    // capped at Conditioning * 5, no lower limit
  // Adds Round(x) (or value) to the striking or the ground score of the round and returns the
  // new entry; a round outside 1..10 changes nothing and gives 0.
  int AddRoundScore(int round, bool striking, double x);
  int AddRoundScoreInt(int round, int value, bool striking);
  void ResetRound(int round);  // the four scores of that round; rounds outside 1..10 ignored
  void ResetRoundScores();
  // The referee's deductions by round; rounds outside 1..10 are ignored (read as 0).
  int AddPointDeduction(int round, int points);  // returns the new entry
  // Whether the fighter fouls in this exchange; always one draw of Random(120).
  bool FoulCheck() const;
  // Appends the text unless the list holds it already (letter case ignored).
  void AddInjuryText(const std::string& text);
  // Whether the fighter carries a cut or an injury of the fight.
  bool Wounded() const;

  // History file of this fighter in a records folder: JoinPath(folder, Name + ".txt").
  std::string HistoryPath(const std::string& recordsFolder) const;
  // Appends the fights of the history file when it exists (nothing for a name that cannot be a
  // file name). A file whose name differs from the fighter's only in case is his too; with an
  // index of the records folder (a pool load makes one) it is found without a scan or a stat.
  // A line that does not read is kept in History.UnreadLines (saved back in its place).
  void LoadHistory(const std::string& recordsFolder, const TFolderIndex* recordsIndex = nullptr);
  // Writes the history file, over one whose name differs only in case when there is one, keeping
  // the fights another program wrote there since it was read (TRecordHistory::SaveShared; lines
  // both changed go to ask, and without ask such a save raises EFileError and writes nothing);
  // throws EFileError for a name that cannot be a file name.
  TSharedSaveResult SaveHistory(const std::string& folder, const TConflictResolver& ask = {});

  // Reads the fighter file (54..63 lines) and then his history from recordsFolder, which
  // replaces the history held. A missing file is a silent no-op. Throws EListError for a file
  // of fewer than 54 lines and EConvertError for a line that does not read; the fields read
  // before the failure keep their new values. A history line that does not read fails nothing:
  // the fighter loads with his other fights and History.UnreadLines says which line is wrong.
  void LoadFromFile(const std::string& path, const std::string& recordsFolder,
                    const TFolderIndex* recordsIndex = nullptr);
  // A fighter file is 63 short lines: one of many kilobytes is not one, and its later lines are
  // never read.
  static constexpr TFileKind FileKind{"fighter file", size_t{256} << 10, kAllLines, 63};
  // The 63 lines of the fighter file, in line order.
  TStrings ToLines() const;
  // The fighter file's path in a folder: JoinPath(folder, Name + ".txt").
  std::string FilePath(const std::string& folder) const;
  // Writes the fighter file to FilePath(folder), replacing it. Throws EFileError when the name
  // cannot be a file name (nothing is written) or the save fails.
  void SaveToFolder(const std::string& folder) const;

  // The fighter editor's rules.
  // a * 100 / b rounded half to even, 0 when b is not above 0 (and for a non-finite quotient).
  static int Percent(double a, double b);
  // Whether the fighter may not be saved: no name or nickname, no height or weight, an attribute
  // of exactly 0, a strategy group with a negative share or not totalling exactly 100, no career
  // status, or a style, tactic, dirty-fighting or fancy level left unchosen (below 0). Part of
  // the fighter's interface; the editor asks IncompleteReason, which says which.
  bool IsIncomplete() const;
  // Every one of those that holds, a line each in the order above, as the editor's captions name
  // it ("The nickname is missing.", "General Strategy totals 98 %; it must total 100 %."), so one
  // refusal tells the user all there is to mend; empty when the fighter may be saved.
  std::string IncompleteReason() const;
  // Derives the three strategy groups from the attributes: each choice weighs 5 to the power of
  // an attribute-based exponent, so a few points more in one attribute shift the split strongly.
  void AutoStrategy();
};

using PFighter = std::shared_ptr<TFighter>;

}  // namespace zvk
