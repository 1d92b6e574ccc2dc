/*
 * Keeps one fighter list per weight class and answers look-ups, random draws and rankings over
 * them. The lists are filled either by loading every .txt file in each class folder or by loading
 * the names of a roster. Both loaders build one index of the records folder and pass it to every
 * fighter's load. Both also reset the problem lists (failed files, their messages, unread history
 * lines) before refilling them, and trace them afterwards. Lists hold shared pointers, so a
 * fighter returned by a look-up is the one in the pool, and empty-pool draws return new fighters
 * rather than null.
 */
#include "FighterListUtils.h"

#include <algorithm>
#include <exception>

#include "ApplicationUtils.h"
#include "Organization.h"
#include "Paths.h"
#include "RandomSource.h"
#include "TraceLog.h"

namespace zvk {

namespace {

// A new list of the fighters ordered by a score, highest first; equal scores keep their order.
// Each score is computed once, as a fighter's ranking points walk his whole history.
template <typename TScore>
TFighterList SortByScore(const TFighterList& fighters, TScore score) {
  // Pairing each score with its fighter lets the sort compare numbers without calling score again.
  std::vector<std::pair<double, PFighter>> scored;
  scored.reserve(fighters.size());
  for (const PFighter& f : fighters)
    scored.emplace_back(score(*f), f);
  // Greater-than puts the highest first; stable_sort keeps pool order among equal scores, e.g. two
  // fighters at 40 points stay in load order.
  std::stable_sort(scored.begin(), scored.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  TFighterList sorted;
  sorted.reserve(scored.size());
  for (auto& entry : scored)
    sorted.push_back(std::move(entry.second));
  return sorted;
}

}  // namespace

TFighterListUtils::TFighterListUtils(const TApplicationUtils& utils, TTraceLog* log, bool load)
    : appPath_(utils.AppPath),
      fightersDir_(utils.FightersDir),
      recordsDir_(utils.RecordsDir),
      log_(log) {
  // With load false the lists stay empty until LoadRosters or LoadClassFromNames fills them.
  if (load) loadFighters();
}

void TFighterListUtils::Trace(const std::string& tag, const std::string& detail) const {
  // Without a log, tracing does nothing.
  if (log_) log_->AddLogEntry(tag, detail);
}

std::string TFighterListUtils::ClassFolder(int weightClass) const {
  // An invalid class gives an empty folder path.
  if (!ValidClass(weightClass)) return {};
  return fightersDir_ + ClassNames[weightClass] + "/";
}

void TFighterListUtils::loadFighters() {
  Trace("App Path", appPath_);
  // The three problem lists are cleared so they describe only this load.
  IncompatibleFiles.clear();
  IncompatibleProblems.clear();
  HistoryProblems.clear();
  // One listing of the records folder serves every fighter of every class.
  const TFolderIndex histories(recordsDir_);
  for (int c = 0; c < ClassCount; ++c) {
    Trace(std::string("load") + ClassNames[c], "");
    const TStrings paths = TApplicationUtils::ListTxtFiles(ClassFolder(c));
    TFighterList list;
    list.reserve(paths.size());
    for (const std::string& path : paths) {
      auto fighter = std::make_shared<TFighter>();
      // A file that throws is recorded and skipped, so one bad file does not stop its class or the
      // later ones.
      try {
        fighter->LoadFromFile(path, recordsDir_, &histories);
        NoteHistoryProblems(*fighter);
        list.push_back(std::move(fighter));
      } catch (const std::exception& e) {
        NoteIncompatible(path, e);
      }
    }
    // Each class list is replaced whole, dropping any fighters loaded before.
    ClassLists[c] = std::move(list);
  }
  TraceProblems("loadFighters");
}

void TFighterListUtils::NoteIncompatible(const std::string& path, const std::exception& error) {
  // The two lists grow together, so entry i of IncompatibleProblems explains entry i of
  // IncompatibleFiles.
  IncompatibleFiles.push_back(path);
  IncompatibleProblems.push_back(error.what());
}

void TFighterListUtils::NoteHistoryProblems(const TFighter& fighter) {
  for (const TUnreadLine& line : fighter.History.UnreadLines)
    HistoryProblems.push_back(line.Describe());
}

void TFighterListUtils::TraceProblems(const std::string& tag) const {
  // Files are traced only when some failed; each history problem gets its own entry.
  if (!IncompatibleFiles.empty()) {
    Trace(tag, "Uncompatible Fighters");
    for (const std::string& path : IncompatibleFiles)
      Trace("Uncompatible ->", path);
  }
  for (const std::string& problem : HistoryProblems)
    Trace(tag, "History line not read: " + problem);
}

TFighterList TFighterListUtils::LoadFromNames(const std::string& folder,
                                              const TStrings& names) const {
  // failed is null here, so a file that throws passes its exception on to the caller.
  return LoadNamed(folder, names, TFolderIndex(recordsDir_), nullptr);
}

TFighterList TFighterListUtils::LoadNamed(const std::string& folder, const TStrings& names,
                                          const TFolderIndex& histories, TStrings* failed,
                                          TStrings* problems) const {
  TFighterList list;
  // One listing of the class folder for the whole roster: a name without a file (a stale or a
  // very long roster) then costs a look-up, not a scan of the folder.
  const TFolderIndex files(folder);
  std::string fileName;
  for (const std::string& name : names) {
    // A roster line that cannot be a file name names no fighter file; it must not lead the
    // reader outside the class folder.
    if (!IsSafeFileName(name)) continue;
    fileName.assign(name).append(".txt");
    const std::string path = files.FindNamed(fileName);
    // A name with no file in the folder is skipped without a note.
    if (path.empty()) continue;
    auto fighter = std::make_shared<TFighter>();
    // Without a failed list nothing is caught; with one, the path and message are recorded and the
    // name is skipped.
    if (!failed) {
      fighter->LoadFromFile(path, recordsDir_, &histories);
    } else {
      try {
        fighter->LoadFromFile(path, recordsDir_, &histories);
      } catch (const std::exception& e) {
        failed->push_back(path);
        if (problems) problems->push_back(e.what());
        continue;
      }
    }
    // A file that loads with an empty name is dropped.
    if (!fighter->Name.empty()) list.push_back(std::move(fighter));
  }
  return list;
}

void TFighterListUtils::LoadClassFromNames(const TStrings& names, int weightClass) {
  if (!ValidClass(weightClass)) return;
  // The class is replaced only after the whole roster loads, so an exception leaves the old list
  // in place.
  ClassLists[weightClass] = LoadFromNames(ClassFolder(weightClass), names);
}

void TFighterListUtils::LoadRosters(const std::array<TStrings, ClassCount>& rosters) {
  IncompatibleFiles.clear();
  IncompatibleProblems.clear();
  HistoryProblems.clear();
  const TFolderIndex histories(recordsDir_);
  for (int c = 0; c < ClassCount; ++c) {
    // The class's earlier fighters go first (nothing here raises): a long history is then not held
    // by both loads at once.
    ClassLists[c].clear();
    // Failures from every class gather in the same two lists.
    ClassLists[c] = LoadNamed(ClassFolder(c), rosters[static_cast<size_t>(c)], histories,
                              &IncompatibleFiles, &IncompatibleProblems);
    // History problems are noted only for fighters that loaded.
    for (const PFighter& fighter : ClassLists[c])
      NoteHistoryProblems(*fighter);
  }
  TraceProblems("LoadRosters");
}

int TFighterListUtils::FighterCount() const {
  size_t count = 0;
  for (const TFighterList& list : ClassLists)
    count += list.size();
  // The sum of all class sizes, narrowed to int.
  return static_cast<int>(count);
}

TFighterList TFighterListUtils::AllFighters() const {
  TFighterList all;
  // Classes are appended in index order after one reserve.
  all.reserve(FighterCount());
  for (const TFighterList& list : ClassLists)
    all.insert(all.end(), list.begin(), list.end());
  return all;
}

PFighter TFighterListUtils::FindFighter(const std::string& name, int weightClass) const {
  if (!ValidClass(weightClass)) return nullptr;
  // The first exact, case-sensitive name match in the class wins.
  for (const PFighter& f : ClassLists[weightClass])
    if (f->Name == name) return f;
  return nullptr;
}

PFighter TFighterListUtils::RandomFighter(int weightClass) const {
  if (!ValidClass(weightClass) || ClassLists[weightClass].empty())
    return std::make_shared<TFighter>();
  const TFighterList& list = ClassLists[weightClass];
  return list[Random(static_cast<int>(list.size()))];
}

int TFighterListUtils::RandomClass() const {
  // With no fighters anywhere there is no class to return.
  if (FighterCount() == 0) return -1;
  // The chance that a thousand draws all miss is far below anything observable; the bound only
  // keeps the loop finite.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    int c = Random(ClassCount);
    if (!ClassLists[c].empty()) return c;
  }
  // The fallback scan returns the lowest non-empty class.
  for (int c = 0; c < ClassCount; ++c)
    if (!ClassLists[c].empty()) return c;
  return -1;
}

TFighterPair TFighterListUtils::RandomPairInClass(int weightClass) const {
  PFighter first = RandomFighter(weightClass);
  PFighter second = RandomFighter(weightClass);
  // Redraws are capped by PairRedraws, so a class with one fighter gives that fighter twice.
  for (int i = 0; i < PairRedraws && second->Name == first->Name; ++i)
    second = RandomFighter(weightClass);
  return {first, second};
}

TFighterPair TFighterListUtils::RandomPairSameClass() const {
  int c = RandomClass();
  // With empty pools the pair is two new default fighters.
  if (c < 0) return {std::make_shared<TFighter>(), std::make_shared<TFighter>()};
  return RandomPairInClass(c);
}

TFighterPair TFighterListUtils::RandomPair() const {
  int c = RandomClass();
  if (c < 0) return {std::make_shared<TFighter>(), std::make_shared<TFighter>()};
  PFighter first = RandomFighter(c);
  // The second class is drawn on its own, so the pair may cross classes; RandomClass cannot give
  // -1 here because the pools were found non-empty.
  PFighter second = RandomFighter(RandomClass());
  for (int i = 0; i < PairRedraws && second->Name == first->Name; ++i)
    second = RandomFighter(RandomClass());
  return {first, second};
}

TFighterList TFighterListUtils::RankedClass(int weightClass) const {
  if (!ValidClass(weightClass)) return {};
  return SortByScore(ClassLists[weightClass], [](const TFighter& f) { return f.RankingPoints(); });
}

double TFighterListUtils::FavouriteScore(const TFighter& fighter,
                                         const TOrganization& organization) {
  // Worked example: an average of 10 for a champion becomes 12.5, plus 3 fights in the
  // organization makes 15.5, and 40 ranking points / 8 adds 5 for 20.5.
  double s = fighter.History.AverageFightScore();
  if (organization.IsChampion(fighter.Name)) s *= 1.25;
  s += fighter.History.FightsInOrganization(organization.Name);
  s += fighter.RankingPoints() / 8;
  return s;
}

TFighterList TFighterListUtils::FavouriteFighters(const TOrganization& organization) const {
  return SortByScore(AllFighters(), [&organization](const TFighter& f) {
    return FavouriteScore(f, organization);
  });
}

int TFighterListUtils::RemoveFighter(const std::string& name, int weightClass) {
  if (ValidClass(weightClass)) RemoveFromList(name, ClassLists[weightClass]);
  // The result is 0 whether or not a fighter was found.
  return 0;
}

void TFighterListUtils::RemoveFromList(const std::string& name, TFighterList& list) {
  // Only the first fighter with the name is removed; a name not in the list changes nothing.
  auto it = std::find_if(list.begin(), list.end(),
                         [&name](const PFighter& f) { return f->Name == name; });
  if (it != list.end()) list.erase(it);
}

}  // namespace zvk
