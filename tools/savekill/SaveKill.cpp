// The side-by-side kill test of the shared saves. Several writer processes save one organization
// set and one fight history at once, as the three programs do; the driver kills one of them with
// SIGKILL at a random moment, checks the disk under the folder's lock, and starts it again; a
// reader process loads the set all the while. What is checked:
// - a set is whole: each writer puts one mark of its own, numbered by its save, into every file
//   of the set (a field of the organization file, a line of each champions list and of the
//   records file, a record of each roster and of the referee list), and every file carries the
//   same number for it, in the reader's loads and in the driver's checks;
// - nothing a save confirmed is lost: the marks on the disk are the writer's last confirmed save
//   or the one after it (a save killed after its journal is finished by the next holder), and
//   every fight a writer appended to the history and confirmed is there, once, in order;
// - one file of each: the set and the history start under older spellings (the organization file
//   and rosters in other letter case, the history under its Windows-1252 name) and end as one;
// - no temporary and no journal is left once the writers are gone and the next save has run.
//
// zvk_savekill [seconds] [writers] [folder]: default 60 s, 3 writers, a folder under /dev/shm.
// Prints its figures and exits non-zero on the first broken rule.
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "Fighter.h"
#include "FolderLock.h"
#include "Organization.h"
#include "Paths.h"
#include "SharedSave.h"
#include "TextFile.h"
#include "TextUtils.h"

using namespace zvk;
namespace fs = std::filesystem;

namespace {

constexpr int kMaxWriters = 6;  // one records slot each
const std::string kAcronym = "MKT";
const std::string kFighter = "Jos\xE9 Kill";  // Windows-1252

// What the processes share: each writer's last confirmed saves, and the counts.
struct TShared {
  std::atomic<long long> SetSaved[kMaxWriters];     // the number of its last confirmed set save
  std::atomic<long long> FightsSaved[kMaxWriters];  // its fights confirmed in the history
  std::atomic<long long> Saves[kMaxWriters];        // its saves since it was last started
  std::atomic<long long> SetSaves{0}, HistorySaves{0}, Questions{0}, ReaderLoads{0};
  std::atomic<long long> LongestSaveMicros{0};
  std::atomic<int> Broken{0};
  char Why[512] = {};
};
TShared* shared = nullptr;

void Break(const std::string& why) {
  int expected = 0;
  if (shared->Broken.compare_exchange_strong(expected, 1))
    std::snprintf(shared->Why, sizeof shared->Why, "%s", why.c_str());
}

std::string Mark(int writer, long long number) {
  return "w" + std::to_string(writer) + ":" + std::to_string(number);
}

// The number of writer's mark in a line ("w1:17" gives 17), or -1.
long long MarkNumber(const std::string& line, int writer) {
  const std::string prefix = "w" + std::to_string(writer) + ":";
  if (line.rfind(prefix, 0) != 0) return -1;
  return std::atoll(line.c_str() + prefix.size());
}

// The organization-file lines the first three writers' marks take: Headquarters, Chairman and
// President, fields no other writer touches.
template <typename TSet>
auto& MarkField(TSet& set, int writer) {
  switch (writer % 3) {
    case 0:
      return set.Headquarters;
    case 1:
      return set.Chairman;
    default:
      return set.President;
  }
}

// A writer's mark in every file of the set: its number (0 before its first save), or "mixed" (-2)
// when the files differ.
long long SetMark(const TOrganization& set, int writer) {
  std::vector<long long> found;
  const auto inList = [&](const TStrings& list) {
    long long number = -1;
    for (const std::string& line : list)
      number = std::max(number, MarkNumber(line, writer));
    found.push_back(number);
  };
  for (const TStrings& roster : set.Rosters)
    inList(roster);
  inList(set.Referees);
  found.push_back(MarkNumber(set.Champions.at(static_cast<size_t>(writer)), writer));
  found.push_back(MarkNumber(set.KBChampions.at(static_cast<size_t>(writer)), writer));
  found.push_back(MarkNumber(set.Records.at(static_cast<size_t>(writer)).Holder, writer));
  if (writer < 3) found.push_back(MarkNumber(MarkField(set, writer), writer));
  for (long long number : found)
    if (number != found[0]) return -2;
  return std::max(found[0], 0LL);  // no mark yet: no save yet
}

void PutMark(TOrganization& set, int writer, long long number) {
  const std::string mark = Mark(writer, number);
  // Each writer's record stands before a line of its own that nobody changes, so that two
  // writers' records are never neighbours (two changes side by side would be asked about).
  const auto inList = [&](TStrings& list) {
    for (std::string& line : list)
      if (MarkNumber(line, writer) >= 0) {
        line = mark;
        return;
      }
    const auto after = std::find(list.begin(), list.end(), "after w" + std::to_string(writer));
    list.insert(after, mark);
  };
  for (TStrings& roster : set.Rosters)
    inList(roster);
  inList(set.Referees);
  set.Champions.at(static_cast<size_t>(writer)) = mark;
  set.KBChampions.at(static_cast<size_t>(writer)) = mark;
  set.Records.at(static_cast<size_t>(writer)).Holder = mark;
  if (writer < 3) MarkField(set, writer) = mark;
}

void NoteSaveTime(std::chrono::steady_clock::time_point start) {
  const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(
                               std::chrono::steady_clock::now() - start)
                               .count();
  long long seen = shared->LongestSaveMicros.load();
  while (micros > seen && !shared->LongestSaveMicros.compare_exchange_weak(seen, micros)) {
  }
}

// The question of a conflict, answered at random (none is expected: each writer changes its own
// lines only).
TMergeChoice Answer(const std::vector<TFileConflicts>&) {
  ++shared->Questions;
  return std::rand() % 2 ? TMergeChoice::KeepMine : TMergeChoice::KeepTheirs;
}

// Loads the set, whatever the spelling of its files now, under the folder's shared lock: the
// listing then shows one organization file, never the old spelling beside the new.
void LoadSet(const std::string& root, TOrganization& set) {
  const TFolderLock lock(root, TFolderLock::Shared);
  const std::vector<std::string> listed = ListFolder(root, "txt");
  if (listed.size() != 1)
    Break("the organizations folder lists " + std::to_string(listed.size()) + " files");
  set.Load(root, listed.empty() ? kAcronym : NameOfFile(listed[0].substr(0, listed[0].size() - 4)));
}

[[noreturn]] void Writer(const std::string& root, int writer, unsigned seed) {
  std::srand(seed);
  const std::string records = JoinPath(root, "Histories/");
  TOrganization set;
  TFighter fighter;
  fighter.Name = kFighter;
  try {
    LoadSet(root, set);
    fighter.LoadHistory(records);
  } catch (const std::exception& e) {
    Break(std::string("a writer cannot load: ") + e.what());
    ::_exit(1);
  }
  if (SetMark(set, writer) == -2)
    Break("a writer loaded a mixed set (writer " + std::to_string(writer) + ")");
  long long number = std::max(SetMark(set, writer), 0LL);
  if (number < shared->SetSaved[writer].load())
    Break("set mark " + std::to_string(number) + " of writer " + std::to_string(writer) +
          " behind its confirmed " + std::to_string(shared->SetSaved[writer].load()));
  long long fights = 0;
  for (const TFightResult& fight : fighter.History.Fights)
    if (MarkNumber(fight.Opponent, writer) > fights) fights = MarkNumber(fight.Opponent, writer);
  // A save killed after its journal was finished by the next holder of the lock: it is on the
  // disk, whole, and this writer goes on from it as from a save it confirmed (so two such saves
  // in a row are not taken for a save too many).
  if (number > shared->SetSaved[writer].load()) shared->SetSaved[writer].store(number);
  if (fights > shared->FightsSaved[writer].load()) shared->FightsSaved[writer].store(fights);
  for (;;) {
    try {
      if (std::rand() % 2) {
        PutMark(set, writer, ++number);
        const auto start = std::chrono::steady_clock::now();
        if (set.SaveShared(root, set.Acronym, Answer).Saved) {
          NoteSaveTime(start);
          shared->SetSaved[writer].store(number);
          ++shared->SetSaves;
          ++shared->Saves[writer];
        }
      } else {
        TFightResult fight;
        fight.Fighter = kFighter;
        fight.Opponent = Mark(writer, ++fights);
        fight.Event = fight.Organization = fight.Time = fight.Method = fight.ResultDesc = "x";
        fighter.History.Fights.push_back(fight);
        const auto start = std::chrono::steady_clock::now();
        if (fighter.SaveHistory(records, Answer).Saved) {
          NoteSaveTime(start);
          shared->FightsSaved[writer].store(fights);
          ++shared->HistorySaves;
          ++shared->Saves[writer];
        }
      }
    } catch (const std::exception& e) {
      Break(std::string("a save failed: ") + e.what());
      ::_exit(1);
    }
  }
}

// Loads the set under its lock again and again: never a mixed one.
[[noreturn]] void Reader(const std::string& root, int writers) {
  for (;;) {
    TOrganization set;
    try {
      LoadSet(root, set);
    } catch (const std::exception& e) {
      Break(std::string("the reader cannot load: ") + e.what());
      ::_exit(1);
    }
    for (int w = 0; w < writers; ++w)
      if (SetMark(set, w) == -2)
        Break("the reader loaded a mixed set (writer " + std::to_string(w) + ")");
    ++shared->ReaderLoads;
  }
}

// The disk against what the writers confirmed; writer killed (or -1 for all) may be one save ahead.
void Check(const std::string& root, int writers, int killed) {
  // Read before the disk: the writers still running only move on from there.
  long long setSaved[kMaxWriters], fightsSaved[kMaxWriters];
  for (int w = 0; w < writers; ++w) {
    setSaved[w] = shared->SetSaved[w].load();
    fightsSaved[w] = shared->FightsSaved[w].load();
  }
  TOrganization set;
  TFighter fighter;
  fighter.Name = kFighter;
  try {
    LoadSet(root, set);
    fighter.LoadHistory(JoinPath(root, "Histories/"));
  } catch (const std::exception& e) {
    Break(std::string("the check cannot load: ") + e.what());
    return;
  }
  for (int w = 0; w < writers; ++w) {
    const long long mark = SetMark(set, w), confirmed = setSaved[w];
    if (mark == -2) Break("a mixed set: writer " + std::to_string(w));
    // A writer that is stopped is at its confirmed save or, killed after its journal, one ahead;
    // one still running may be any number ahead.
    const bool stopped = killed < 0 || killed == w;
    if (mark < confirmed || (stopped && mark > confirmed + 1))
      Break("writer " + std::to_string(w) + "'s set mark " + std::to_string(mark) +
            " against its confirmed " + std::to_string(confirmed));
    // Its fights: 1..n in order, each once, n its confirmed count or one more.
    long long next = 1;
    for (const TFightResult& fight : fighter.History.Fights) {
      const long long number = MarkNumber(fight.Opponent, w);
      if (number < 0) continue;
      if (number != next) {
        Break("writer " + std::to_string(w) + "'s fight " + std::to_string(number) + " where " +
              std::to_string(next) + " was due");
        return;
      }
      ++next;
    }
    const long long have = next - 1, saved = fightsSaved[w];
    if (have < saved || (stopped && have > saved + 1))
      Break("writer " + std::to_string(w) + " has " + std::to_string(have) +
            " fights in the history against its confirmed " + std::to_string(saved));
  }
  if (fighter.History.UnreadLines.size() != 0) Break("the history holds a line that does not read");
}

std::vector<std::string> Leftovers(const std::string& root) {
  std::vector<std::string> left;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    if (IsTemporaryFileName(name) || name == kSaveJournalName)
      left.push_back(entry.path().string());
  }
  return left;
}

pid_t Start(const std::string& root, int writer, unsigned seed) {
  shared->Saves[writer].store(0);
  const pid_t pid = ::fork();
  if (pid == 0) Writer(root, writer, seed);
  return pid;
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 60;
  const int writers = std::clamp(argc > 2 ? std::atoi(argv[2]) : 3, 1, kMaxWriters);
  std::string root =
      argc > 3 ? AsFolder(argv[3]) : "/dev/shm/zvk-savekill-" + std::to_string(::getpid()) + "/";
  fs::remove_all(root);
  void* memory =
      ::mmap(nullptr, sizeof(TShared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) return 2;
  shared = new (memory) TShared;

  // The set and the history under older spellings: the organization file and the rosters in
  // lower case, the history under its Windows-1252 name.
  TOrganization start;
  start.Name = "Kill League";
  start.Acronym = kAcronym;
  start.Champions = TOrganization::NewChampionsList();
  start.KBChampions = TOrganization::NewChampionsList();
  TStrings standing = {"Standing"};
  for (int w = 0; w < writers; ++w)
    standing.push_back("after w" + std::to_string(w));
  for (TStrings& roster : start.Rosters)
    roster = standing;
  start.Referees = standing;
  start.Save(root, kAcronym);
  fs::rename(root + kAcronym + ".txt", root + LowerCase(kAcronym) + ".txt");
  for (const auto& entry : fs::directory_iterator(root + "Fighters"))
    fs::rename(entry.path(),
               entry.path().parent_path() / LowerCase(entry.path().filename().string()));
  TFighter fighter;
  fighter.Name = kFighter;
  fighter.History.SaveToFile(JoinPath(root, "Histories/") + kFighter + ".txt");

  std::mt19937 random(12345);
  std::vector<pid_t> pids;
  for (int w = 0; w < writers; ++w)
    pids.push_back(Start(root, w, random()));
  pid_t reader = ::fork();
  if (reader == 0) Reader(root, writers);

  long long kills = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end && !shared->Broken.load()) {
    // A writer that has saved since it was started, killed a random moment later: so the kills
    // fall into saves, not into starts.
    const int w = std::uniform_int_distribution<int>(0, writers - 1)(random);
    while (shared->Saves[w].load() == 0 && std::chrono::steady_clock::now() < end)
      ::usleep(200);
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 5000)(random));
    ::kill(pids[static_cast<size_t>(w)], SIGKILL);
    ::waitpid(pids[static_cast<size_t>(w)], nullptr, 0);
    ++kills;
    Check(root, writers, w);
    pids[static_cast<size_t>(w)] = Start(root, w, random());
  }
  for (pid_t pid : pids)
    ::kill(pid, SIGKILL);
  ::kill(reader, SIGKILL);
  for (pid_t pid : pids)
    ::waitpid(pid, nullptr, 0);
  ::waitpid(reader, nullptr, 0);
  Check(root, writers, -1);
  // The next save finishes or clears what the last kills left.
  {
    TOrganization set;
    LoadSet(root, set);
    set.SaveShared(root, set.Acronym, Answer);
    fighter.LoadHistory(JoinPath(root, "Histories/"));
    fighter.SaveHistory(JoinPath(root, "Histories/"), Answer);
  }
  const std::vector<std::string> left = Leftovers(root);
  if (!left.empty()) Break("left behind: " + left.front());
  const std::vector<std::string> histories = ListFolder(JoinPath(root, "Histories/"), "txt");
  if (histories.size() != 1 || histories[0] != FileNameOf(kFighter + ".txt"))
    Break("the records folder holds " + std::to_string(histories.size()) + " files");
  if (ListFolder(root + "Fighters", "txt").size() != 8) Break("the rosters are not eight files");

  std::printf(
      "%d writers and a reader, %.0f s: %lld set saves, %lld history saves, %lld kill -9 and "
      "restarts, %lld reader loads, %lld conflict questions, longest save %.3f s\n",
      writers, seconds, shared->SetSaves.load(), shared->HistorySaves.load(), kills,
      shared->ReaderLoads.load(), shared->Questions.load(),
      static_cast<double>(shared->LongestSaveMicros.load()) / 1e6);
  if (shared->Broken.load()) {
    std::printf("BROKEN: %s\n", shared->Why);
    return 1;
  }
  std::printf("whole sets, no lost line, one file each, nothing left behind\n");
  fs::remove_all(root);
  return 0;
}
