// The fighter pools: one list per weight class, either every fighter file under the fighters
// folder or the rosters of the current organization, with the picks and orders the fighter grid,
// the bout makers, the organization explorer and the dialogs ask for. The pools hand out their
// own fighter objects (shared), never copies.
#pragma once

#include <array>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "Fighter.h"
#include "SplitStrings.h"

namespace zvk {

class TApplicationUtils;
class TOrganization;
class TTraceLog;

using TFighterList = std::vector<PFighter>;
using TFighterPair = std::pair<PFighter, PFighter>;

class TFighterListUtils {
 public:
  static constexpr int ClassCount = 8;
  // Class folder names (and trace tags "load" + name), index 0..7.
  static constexpr const char* ClassNames[ClassCount] = {"BW", "FW",  "LW", "WW",
                                                         "MW", "LHW", "HW", "SHW"};
  // How many times a pair's second fighter is drawn again while it has the first one's name.
  static constexpr int PairRedraws = 80;

  // Takes the folders of utils (copied) and, with load, runs loadFighters. Trace lines go to log
  // when one is given (not owned).
  explicit TFighterListUtils(const TApplicationUtils& utils, TTraceLog* log = nullptr,
                             bool load = true);

  // The pools, index 0..7 = BW .. SHW.
  std::array<TFighterList, ClassCount> ClassLists;
  // Full paths of the fighter files that failed to load in the last full load.
  TStrings IncompatibleFiles;
  // Why each of them failed, in the same order: the error of its load (a broken line, a history
  // too long to read or that is no file).
  TStrings IncompatibleProblems;
  // The history lines of the last load that do not read, one TUnreadLine::Describe each (the
  // history file and the line): their fighters are in the pools with their other fights.
  TStrings HistoryProblems;

  // Loads every class from its folder; a file that fails is skipped and listed.
  void loadFighters();
  // For class 0..7, replaces its pool by LoadFromNames of the class folder; other classes change
  // nothing. A file that exists but cannot be read raises, and the pool keeps its list.
  void LoadClassFromNames(const TStrings& names, int weightClass);
  // Replaces every pool by the fighters its class's roster names (index 0..7), as the
  // organization switch loads them. Unlike LoadClassFromNames a fighter file that exists but does
  // not read is skipped and listed in a new IncompatibleFiles, so one broken file keeps neither
  // its class nor the other classes from loading.
  void LoadRosters(const std::array<TStrings, ClassCount>& rosters);
  // A new list of the fighters named, each read from folder + name + ".txt"; names whose file is
  // missing (the fighter's Name stays empty) add nobody.
  TFighterList LoadFromNames(const std::string& folder, const TStrings& names) const;

  int FighterCount() const;
  TFighterList AllFighters() const;  // class 0 first, each class in its pool's order
  // The first fighter of the class named exactly name (case-sensitive), or nullptr.
  PFighter FindFighter(const std::string& name, int weightClass) const;

  // A fighter drawn from the class's pool; a new empty fighter (Name empty) when the pool is
  // empty or the class is not 0..7.
  PFighter RandomFighter(int weightClass) const;
  // A class whose pool holds fighters, drawn uniformly and drawn again while the pool is empty;
  // -1 when every pool is empty (callers must handle it: there is nobody to pick).
  int RandomClass() const;
  // Two fighters of the class; the second is drawn again while its Name equals the first's, at
  // most PairRedraws more times, so a one-fighter class gives that fighter twice.
  TFighterPair RandomPairInClass(int weightClass) const;
  // RandomPairInClass of RandomClass; two empty fighters when every pool is empty.
  TFighterPair RandomPairSameClass() const;
  // Two fighters of any classes, each redraw with a new class; two empty fighters when every
  // pool is empty.
  TFighterPair RandomPair() const;

  // A new list of the class's fighters by ranking points, highest first; fighters with equal
  // points keep their pool order. Empty for a class outside 0..7.
  TFighterList RankedClass(int weightClass) const;
  // Every fighter by favourite score against the organization, highest first (stable).
  TFighterList FavouriteFighters(const TOrganization& organization) const;
  // The favourite score of a fighter: his average fight score (x 1.25 for a champion of the
  // organization), plus his fights in it, plus his ranking points / 8.
  static double FavouriteScore(const TFighter& fighter, const TOrganization& organization);

  // Removes the fighter from its class's pool (the object lives on wherever it is held);
  // returns 0. A name not in the pool, or a class outside 0..7, changes nothing.
  int RemoveFighter(const std::string& name, int weightClass);
  static void RemoveFromList(const std::string& name, TFighterList& list);

  // The folder of class 0..7, ending in '/'.
  std::string ClassFolder(int weightClass) const;

 private:
  static bool ValidClass(int weightClass) { return weightClass >= 0 && weightClass < ClassCount; }
  void Trace(const std::string& tag, const std::string& detail) const;
  void NoteHistoryProblems(const TFighter& fighter);
  // The trace lines of a load's incompatible files and unread history lines.
  void TraceProblems(const std::string& tag) const;
  // LoadFromNames, through one listing of the class folder and the given one of the records
  // folder; with failed, a file that does not read is listed there instead of raising.
  TFighterList LoadNamed(const std::string& folder, const TStrings& names,
                         const TFolderIndex& histories, TStrings* failed,
                         TStrings* problems = nullptr) const;
  // Lists a fighter file that failed to load, with the error.
  void NoteIncompatible(const std::string& path, const std::exception& error);

  std::string appPath_, fightersDir_, recordsDir_;
  TTraceLog* log_ = nullptr;
};

}  // namespace zvk
