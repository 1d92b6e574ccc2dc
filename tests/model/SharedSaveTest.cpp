#include "SharedSave.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>

#include "Errors.h"
#include "Fighter.h"
#include "FolderLock.h"
#include "Organization.h"
#include "Paths.h"
#include "TempDir.h"
#include "TextFile.h"
#include "TextUtils.h"

namespace zvk {
namespace {

// What a program read of a file, as a save gets it.
TReadBase Read(const std::string& path) {
  TReadBase base{path, false, {}};
  base.Present = ReadBytesIfPresent(path, base.Bytes);
  return base;
}

TSharedFile Mine(const TReadBase& base, TMergeRule rule, const TStrings& lines) {
  return {base.Path, rule, JoinLines(lines), &base};
}

// A resolver that records what it was asked and answers as told.
struct TAsked {
  TMergeChoice Answer = TMergeChoice::KeepMine;
  std::vector<std::vector<TFileConflicts>> Questions;
  std::function<void()> Meanwhile;  // what another program does while the user thinks
  TConflictResolver Resolver() {
    return [this](const std::vector<TFileConflicts>& conflicts) {
      Questions.push_back(conflicts);
      if (Meanwhile) Meanwhile();
      return Answer;
    };
  }
};

TEST(SharedSave, ADiskNobodyChangedIsWrittenAsItStands) {
  test::TempDir dir;
  const std::string path = dir.File("MFL.txt");
  WriteLines(path, {"MFL", "Douglas Halvorsen"});
  const TReadBase base = Read(path);
  TAsked asked;
  const TSharedSaveResult result = SaveShared(
      dir.Folder(), {Mine(base, TMergeRule::Fields, {"MFL", "Ruth Amsel"})}, asked.Resolver());
  EXPECT_TRUE(result.Saved);
  EXPECT_FALSE(result.Merged);
  EXPECT_TRUE(asked.Questions.empty());
  EXPECT_EQ(ReadLines(path), (TStrings{"MFL", "Ruth Amsel"}));
  ASSERT_EQ(result.Written.size(), 1u);
  EXPECT_EQ(result.Written[0].Bytes, ReadBytes(path));
  // A new file, read by nobody, is simply written.
  const TSharedSaveResult fresh =
      SaveShared(dir.Folder(), {{dir.File("New.txt"), TMergeRule::Records, "a\r\n", nullptr}}, {});
  EXPECT_TRUE(fresh.Saved);
  EXPECT_EQ(ReadBytes(dir.File("New.txt")), "a\r\n");
}

// Two writers in one test: each reads, the other saves first, and the second save keeps what the
// first wrote wherever it did not change the same line itself.
TEST(SharedSave, TheSecondWriterMergesTheFirstWritersLines) {
  test::TempDir dir;
  const std::string organization = dir.File("MFL.txt");
  const std::string history = dir.File("Records/Colm Hennessy.txt");
  WriteLines(organization, {"MFL", "Douglas Halvorsen", "50,00;"});
  WriteLines(history, {"fight 1", "fight 2"});
  const TReadBase editorsOrganization = Read(organization);
  const TReadBase editorsHistory = Read(history);
  const TReadBase simulatorsOrganization = Read(organization);
  const TReadBase simulatorsHistory = Read(history);

  // The editors save first: a new chairman, an older fight corrected.
  SaveShared(dir.Folder(),
             {Mine(editorsOrganization, TMergeRule::Fields, {"MFL", "Ruth Amsel", "50,00;"}),
              Mine(editorsHistory, TMergeRule::Records, {"fight 1", "fight 2 corrected"})},
             {});
  // The simulator then writes its hype and appends a result.
  TAsked asked;
  const TSharedSaveResult result = SaveShared(
      dir.Folder(),
      {Mine(simulatorsOrganization, TMergeRule::Fields, {"MFL", "Douglas Halvorsen", "53,25;"}),
       Mine(simulatorsHistory, TMergeRule::Records, {"fight 1", "fight 2", "fight 3"})},
      asked.Resolver());
  EXPECT_TRUE(result.Saved);
  EXPECT_TRUE(result.Merged);
  EXPECT_TRUE(asked.Questions.empty());
  EXPECT_EQ(ReadLines(organization), (TStrings{"MFL", "Ruth Amsel", "53,25;"}));
  EXPECT_EQ(ReadLines(history), (TStrings{"fight 1", "fight 2 corrected", "fight 3"}));
  EXPECT_EQ(result.Written[0].Bytes, ReadBytes(organization));
  EXPECT_EQ(result.Written[1].Bytes, ReadBytes(history));
}

TEST(SharedSave, LinesBothChangedAreAskedAndTheAnswerApplied) {
  struct Case {
    TMergeChoice answer;
    bool saved;
    TStrings onDisk;
  };
  const Case cases[] = {
      {TMergeChoice::KeepMine, true, {"MFL", "Mine", "53,25;"}},
      {TMergeChoice::KeepTheirs, true, {"MFL", "Theirs", "53,25;"}},
      {TMergeChoice::Cancel, false, {"MFL", "Theirs", "50,00;"}},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    const std::string path = dir.File("MFL.txt");
    WriteLines(path, {"MFL", "Douglas Halvorsen", "50,00;"});
    const TReadBase base = Read(path);
    WriteLines(path, {"MFL", "Theirs", "50,00;"});
    TAsked asked;
    asked.Answer = c.answer;
    const TSharedSaveResult result =
        SaveShared(dir.Folder(), {Mine(base, TMergeRule::Fields, {"MFL", "Mine", "53,25;"})},
                   asked.Resolver());
    EXPECT_EQ(result.Saved, c.saved);
    EXPECT_EQ(ReadLines(path), c.onDisk);
    ASSERT_EQ(asked.Questions.size(), 1u);
    ASSERT_EQ(asked.Questions[0].size(), 1u);
    EXPECT_EQ(asked.Questions[0][0].Path, path);
    ASSERT_EQ(asked.Questions[0][0].Conflicts.size(), 1u);
    EXPECT_EQ(asked.Questions[0][0].Conflicts[0].First, 1u);

    const std::string text = ConflictText(asked.Questions[0]);
    for (const char* part : {"MFL.txt", "line 2", "\"Mine\"", "\"Theirs\"", "Keep mine"})
      EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
}

// Two programs rewrote the same 10,000 fights of a history: the question says how many lines each
// side holds there and shows the first few, each by its start, not 20 MB of history.
TEST(SharedSave, TheQuestionAboutALongRewrittenStretchIsASummary) {
  TStrings base, mine, theirs;
  for (int i = 0; i < 10000; ++i) {
    const std::string fight = "fight " + std::to_string(i) + ";" + std::string(200, 'x');
    base.push_back(fight);
    mine.push_back(fight + " mine");
    theirs.push_back(fight + " theirs");
  }
  const std::string text = ConflictText({{"Records/Long.txt", {{4, base, mine, theirs}}}});
  EXPECT_LT(text.size(), 2000u) << text.size();
  for (const char* part : {"lines 5 to 10004 (10000 lines)", "10000 lines: \"fight 0;", "...\"",
                           "and 9997 more", "Keep mine"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

TEST(SharedSave, WithoutAnyoneToAskAConflictSavesNothingAndSaysSo) {
  test::TempDir dir;
  const std::string path = dir.File("a.txt");
  WriteLines(path, {"base"});
  const TReadBase base = Read(path);
  WriteLines(path, {"theirs"});
  try {
    SaveShared(dir.Folder(), {Mine(base, TMergeRule::Fields, {"mine"})}, {});
    ADD_FAILURE();
  } catch (const EFileError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
  EXPECT_EQ(ReadLines(path), TStrings{"theirs"});
}

// While the user answers, the other program saves once more: the answer is not applied to a disk
// it was not given for, the user is asked again, and the second answer is applied.
TEST(SharedSave, ADiskChangedAgainWhileTheUserAnswersIsAskedAgain) {
  test::TempDir dir;
  const std::string path = dir.File("a.txt");
  WriteLines(path, {"x", "y"});
  const TReadBase base = Read(path);
  WriteLines(path, {"theirs", "y"});
  TAsked asked;
  asked.Meanwhile = [&] {
    if (asked.Questions.size() == 1) WriteLines(path, {"theirs again", "Y"});
  };
  const TSharedSaveResult result =
      SaveShared(dir.Folder(), {Mine(base, TMergeRule::Fields, {"mine", "y"})}, asked.Resolver());
  EXPECT_TRUE(result.Saved);
  EXPECT_EQ(asked.Questions.size(), 2u);
  EXPECT_EQ(ReadLines(path), (TStrings{"mine", "Y"}));
}

// The simulator's "Delete Records" removes histories and records files another program may hold.
TEST(SharedSave, AFileAnotherProgramRemovedStaysRemovedUnlessThisOneChangedIt) {
  for (TMergeChoice answer : {TMergeChoice::KeepMine, TMergeChoice::KeepTheirs}) {
    test::TempDir dir;
    const std::string kept = dir.File("Records MFL.txt");
    const std::string changed = dir.File("Records/Colm Hennessy.txt");
    WriteLines(kept, {"record"});
    WriteLines(changed, {"fight 1"});
    const TReadBase keptBase = Read(kept);
    const TReadBase changedBase = Read(changed);
    std::filesystem::remove(kept);
    std::filesystem::remove(changed);
    TAsked asked;
    asked.Answer = answer;
    const TSharedSaveResult result =
        SaveShared({dir.Folder(), dir.File("Records")},
                   {Mine(keptBase, TMergeRule::Fields, {"record"}),
                    Mine(changedBase, TMergeRule::Records, {"fight 1", "fight 2"})},
                   asked.Resolver());
    EXPECT_TRUE(result.Saved);
    EXPECT_TRUE(result.Merged);
    EXPECT_FALSE(FileExists(kept));
    EXPECT_FALSE(result.Written[0].Present);
    ASSERT_EQ(asked.Questions.size(), 1u);
    EXPECT_EQ(asked.Questions[0][0].Path, changed);
    if (answer == TMergeChoice::KeepMine)
      EXPECT_EQ(ReadLines(changed), (TStrings{"fight 1", "fight 2"}));
    else
      EXPECT_FALSE(FileExists(changed));
  }
}

// ---- The lock ----

// A folder on a memory file system where there is one: the saves' flushes cost nothing there,
// and the lock works the same.
std::string FastFolder(const test::TempDir& fallback, const std::string& name) {
  std::error_code ec;
  if (std::filesystem::is_directory("/dev/shm", ec)) {
    const std::string folder = "/dev/shm/" + name + "-" + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(folder, ec);
    if (!ec) return folder;
  }
  return fallback.Folder();
}

// The version a set's files carry, read from each of the thirteen; "mixed" when they differ.
std::string SetVersion(const std::string& folder) {
  TOrganization read;
  read.Load(folder, "MIX");
  std::vector<std::string> versions = {read.Name, read.Referees.at(0), read.Champions.at(0),
                                       read.KBChampions.at(0), read.Records.at(0).Holder};
  for (const TStrings& roster : read.Rosters)
    versions.push_back(roster.at(0));
  for (const std::string& version : versions)
    if (version != versions[0]) return "mixed";
  return versions[0];
}

void SaveVersion(const std::string& folder, const std::string& version) {
  TOrganization set;
  set.Name = version;
  set.Acronym = "MIX";
  set.Referees = {version};
  set.Champions = TStrings(9, version);
  set.KBChampions = TStrings(9, version);
  set.Records[0].Holder = version;
  for (TStrings& roster : set.Rosters)
    roster = {version};
  set.Save(folder, "MIX");
}

// The two processes of the paired saves meet here, in memory both see: a round starts for both
// at once (a spin on a shared counter wakes within a microsecond, a pipe in tens of them), and by
// turns one of them starts a few microseconds later, so that over the rounds the two saves meet
// at every point of each other's writing and renaming.
struct TRendezvous {
  std::atomic<int> Go{0};
  std::atomic<int> Done{0};
};

void SpinUntil(const std::atomic<int>& counter, int value) {
  while (counter.load() < value) {
  }
}

void Stagger(int round, bool child) {
  if ((round % 2 == 0) != child) return;
  const auto until =
      std::chrono::steady_clock::now() + std::chrono::microseconds(round / 2 % 30 * 3);
  while (std::chrono::steady_clock::now() < until) {
  }
}

// Two programs save one organization set at the same moment, 300 times: every time the set on
// the disk is wholly one program's, never files of both side by side.
TEST(FolderLock, PairedSavesOfOneSetNeverLeaveAMixedSet) {
  test::TempDir dir;
  const std::string folder = FastFolder(dir, "zvk-paired-saves");
  SaveVersion(folder, "start");
  void* shared = ::mmap(nullptr, sizeof(TRendezvous), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto* meet = new (shared) TRendezvous;
  constexpr int kRounds = 300;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    for (int round = 0; round < kRounds; ++round) {
      SpinUntil(meet->Go, round + 1);
      Stagger(round, true);
      try {
        SaveVersion(folder, "child " + std::to_string(round));
      } catch (...) {
        ::_exit(3);
      }
      meet->Done.store(round + 1);
    }
    ::_exit(0);
  }
  int mixed = 0;
  for (int round = 0; round < kRounds; ++round) {
    meet->Go.store(round + 1);
    Stagger(round, false);
    SaveVersion(folder, "parent " + std::to_string(round));
    SpinUntil(meet->Done, round + 1);
    const std::string version = SetVersion(folder);
    if (version == "mixed") ++mixed;
    EXPECT_TRUE(version == "parent " + std::to_string(round) ||
                version == "child " + std::to_string(round))
        << version;
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(mixed, 0);
  ::munmap(shared, sizeof(TRendezvous));
  if (folder != dir.Folder()) std::filesystem::remove_all(folder);
}

// ---- Kills and other spellings ----

// Every temporary and journal left in the folder tree: none once a save has finished what a kill
// cut off.
std::vector<std::string> Leftovers(const std::string& folder) {
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (IsTemporaryFileName(name) || name == kSaveJournalName) left.push_back(name);
  }
  return left;
}

int killAtStep = -1;
void KillAtStep(int step) {
  if (step == killAtStep) ::raise(SIGKILL);
}

// A program saves the set and is killed (SIGKILL) at one step of it: after each temporary is
// written, after the journal, between any two renames, before the journal goes. The next holder of
// the lock (a program loading the set, or another saving it) finds the set whole, the old one when
// the kill came before the journal was written and the new one after, and the next save leaves no
// temporary and no journal behind.
TEST(SharedSave, ASetKilledAtAnyStepOfItsSaveIsWholeOrAbsentForTheNextHolder) {
  test::TempDir dir;
  const std::string folder = dir.Folder();
  SaveVersion(folder, "old");
  TOrganization probe;
  probe.Acronym = "MIX";
  const size_t files = probe.FileSet(folder, "MIX").size();
  int kills = 0;
  for (int step = 0;; ++step) {
    TOrganization another;  // read before the kill, by a program that saves after it
    another.Load(folder, "MIX");
    another.Chairman = "Another program's chairman";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      killAtStep = step;
      SetSaveStepHook(KillAtStep);
      TOrganization set;
      set.Load(folder, "MIX");
      set.Name = "new";
      set.Referees = {"new"};
      set.Champions = TStrings(9, "new");
      set.KBChampions = TStrings(9, "new");
      set.Records[0].Holder = "new";
      for (TStrings& roster : set.Rosters)
        roster = {"new"};
      try {
        set.SaveShared(folder, "MIX", {});
      } catch (...) {
        ::_exit(3);
      }
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) {
      EXPECT_EQ(WEXITSTATUS(status), 0);
      break;  // the save ran through: every step of it was cut once
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    ++kills;
    // Up to the journal's step the old set stands; from its first rename on, the new one.
    const std::string expected = static_cast<size_t>(step) <= files ? "old" : "new";
    if (step % 2 == 0) {
      EXPECT_EQ(SetVersion(folder), expected) << "killed at step " << step;
    } else {
      another.SaveShared(folder, "MIX", {});
      EXPECT_EQ(SetVersion(folder), expected) << "killed at step " << step;
      TOrganization read;
      read.Load(folder, "MIX");
      EXPECT_EQ(read.Chairman, "Another program's chairman");
    }
    SaveVersion(folder, "old");
    EXPECT_EQ(Leftovers(folder), std::vector<std::string>{}) << "killed at step " << step;
  }
  // Thirteen temporaries, the journal, thirteen renames and the journal's removal.
  EXPECT_EQ(kills, static_cast<int>(2 * files + 2));
}

// Renames each file of the folder tree's files (not the lock's) to another spelling.
void Respell(const std::string& folder, const std::function<std::string(const std::string&)>& to) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
      files.push_back(entry.path());
  for (const std::filesystem::path& file : files)
    std::filesystem::rename(file, file.parent_path() / to(file.filename().string()));
}

// Other spellings a file of the data root may bear: the Windows-1252 bytes of an older version's
// name, and other letter case (found without regard to case).
struct TSpelling {
  const char* What;
  std::function<std::string(const std::string&)> To;
};
const TSpelling kSpellings[] = {
    {"older Windows-1252 name", [](const std::string& name) { return NameOfFile(name); }},
    {"other letter case", [](const std::string& name) { return LowerCase(name); }},
};

// A history read under another spelling than the save writes: the simulator appends a fight, the
// fighter editor then corrects an older one; neither loses the other's line and one file is left.
TEST(SharedSave, AHistoryReadUnderAnotherSpellingIsMergedAndLeftAsOneFile) {
  for (const TSpelling& spelling : kSpellings) {
    SCOPED_TRACE(spelling.What);
    test::TempDir dir;
    const std::string records = dir.File("Records/");
    TFighter fighter;
    fighter.Name = "Jos\xE9 Aldo";  // Windows-1252, as the records hold it
    const std::string fight = "Jos\xE9 Aldo;B;Event;MFL;1;1:00;KO;1;1;0;0;0;1;0;1;Punch;10";
    WriteLines(fighter.HistoryPath(records), {fight + "1", fight + "2"});
    Respell(records, spelling.To);
    TFighter simulator = fighter, editor = fighter;
    simulator.LoadHistory(records);
    editor.LoadHistory(records);
    ASSERT_EQ(simulator.History.Count(), 2);
    simulator.History.Fights.push_back(simulator.History.Fights[0]);
    simulator.History.Fights.back().Opponent = "Appended";
    simulator.SaveHistory(records, {});
    editor.History.Fights[0].Opponent = "Corrected";
    editor.SaveHistory(records, {});

    // One file: under the name's own spelling, or over the one in other case as it was found.
    const std::vector<std::string> left = ListFolder(records, "txt");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(SameDataFile(left[0], FileNameOf("Jos\xE9 Aldo.txt"))) << left[0];
    EXPECT_NE(left[0], "Jos\xE9 Aldo.txt");  // never the older spelling
    TFighter read = fighter;
    read.LoadHistory(records);
    ASSERT_EQ(read.History.Count(), 3);
    EXPECT_EQ(read.History.Fights[0].Opponent, "Corrected");
    EXPECT_EQ(read.History.Fights[1].Opponent, "B");
    EXPECT_EQ(read.History.Fights[2].Opponent, "Appended");
    EXPECT_EQ(editor.History.Count(), 3);  // it holds what it wrote
  }
}

// An organization set whose files bear another spelling (an older version's accented acronym, a
// roster "mfl bw.txt" found without regard to case): two programs save it in turn, each adding a
// fighter to a roster and changing one field; both kept, one file of each kind left, and the set
// listed once.
TEST(SharedSave, ASetReadUnderAnotherSpellingIsMergedAndLeftAsOneSet) {
  for (const TSpelling& spelling : kSpellings) {
    SCOPED_TRACE(spelling.What);
    test::TempDir dir;
    const std::string folder = dir.Folder();
    TOrganization start;
    start.Acronym = "MF\xC9";  // Windows-1252
    start.Name = "Fight League";
    start.Rosters[0] = {"Ana Ruiz"};
    start.Referees = {"Ref"};
    start.Save(folder, start.Acronym);
    Respell(folder, spelling.To);
    const std::vector<std::string> listed = ListFolder(folder, "txt");
    ASSERT_EQ(listed.size(), 1u);
    const std::string base = NameOfFile(listed[0].substr(0, listed[0].size() - 4));

    TOrganization simulator, editor;
    simulator.Load(folder, base);
    editor.Load(folder, base);
    simulator.Rosters[0].push_back("Simulator's signing");
    simulator.RegionHype[1] = 61;
    editor.Rosters[0].push_back("Editor's signing");
    editor.Chairman = "Editor's chairman";
    simulator.SaveShared(folder, simulator.Acronym, {});
    editor.SaveShared(folder, editor.Acronym, {});

    EXPECT_EQ(ListFolder(folder, "txt"), std::vector<std::string>{FileNameOf("MF\xC9.txt")});
    const std::pair<const char*, size_t> subfolders[] = {
        {"Fighters", 8}, {"RefList", 1}, {"Champions", 2}, {"Records", 1}};
    for (const auto& [sub, files] : subfolders)
      EXPECT_EQ(ListFolder(JoinPath(folder, sub), "txt").size(), files) << sub;
    TOrganization read;
    read.Load(folder, "MF\xC9");
    EXPECT_EQ(read.Rosters[0], (TStrings{"Ana Ruiz", "Simulator's signing", "Editor's signing"}));
    EXPECT_EQ(read.Chairman, "Editor's chairman");
    EXPECT_EQ(read.RegionHype[1], 61);
    EXPECT_EQ(Leftovers(folder), std::vector<std::string>{});
  }
}

// A save waits while another program holds the lock, and a lock whose holder was killed does not
// block at all.
TEST(FolderLock, WaitsForALiveHolderAndNeverForADeadOne) {
  test::TempDir dir;
  const std::string marker = dir.File("marker.txt");
  int held[2];
  ASSERT_EQ(::pipe(held), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    TFolderLock lock(dir.Folder());
    const char byte = 1;
    if (::write(held[1], &byte, 1) != 1) ::_exit(2);
    ::usleep(200000);
    WriteLines(marker, {"written while locked"});
    ::_exit(0);  // never unlocks: the system drops the lock with the process
  }
  char byte = 0;
  ASSERT_EQ(::read(held[0], &byte, 1), 1);
  {
    TFolderLock lock(dir.Folder());
    EXPECT_TRUE(lock.Held());
    EXPECT_TRUE(FileExists(marker));  // only after the holder was done
  }
  int status = 0;
  ::waitpid(holder, &status, 0);
  ::close(held[0]);
  ::close(held[1]);
  TFolderLock again(dir.Folder());
  EXPECT_TRUE(again.Held());
  // The lock's file is no data file of the folder.
  EXPECT_EQ(ListFolder(dir.Folder(), "txt"), std::vector<std::string>{"marker.txt"});
}

// Runs body in a child process that gets seconds to finish (a hang is the fault the caller
// looks for) and says whether it finished with 0.
bool FinishesInChild(unsigned seconds, const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::alarm(seconds);
    int code = 3;
    try {
      code = body();
    } catch (...) {
    }
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A save of one file in folder, as a program saves it: 0 when the disk holds it afterwards.
int SaveOne(const std::string& folder) {
  const std::string path = folder + "MFL.txt";
  const TReadBase base = Read(path);
  const TSharedSaveResult result =
      SaveShared(folder, {Mine(base, TMergeRule::Fields, {"MFL", "saved"})}, {});
  return result.Saved && ReadLines(path) == TStrings{"MFL", "saved"} ? 0 : 1;
}

// A pipe under the lock's name: a reader's shared lock does not wait on it for a writer that never
// comes, a save goes through, the saves still keep out of each other, and the pipe stays.
TEST(FolderLock, ALockFileThatIsAPipeNeitherHangsNorBlocks) {
  test::TempDir dir;
  const std::string lockPath = dir.File(TFolderLock::FileName);
  ASSERT_EQ(::mkfifo(lockPath.c_str(), 0644), 0);
  EXPECT_TRUE(FinishesInChild(10, [&] {
    TFolderLock reader(dir.Folder(), TFolderLock::Shared);
    return reader.Held() ? 0 : 1;
  }));
  EXPECT_TRUE(FinishesInChild(10, [&] { return SaveOne(dir.Folder()); }));

  const std::string marker = dir.File("marker.txt");
  int held[2];
  ASSERT_EQ(::pipe(held), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    ::alarm(10);
    TFolderLock lock(dir.Folder());
    const char byte = 1;
    if (::write(held[1], &byte, 1) != 1) ::_exit(2);
    ::usleep(200000);
    WriteLines(marker, {"written while locked"});
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(held[0], &byte, 1), 1);
  EXPECT_TRUE(FinishesInChild(10, [&] {
    TFolderLock lock(dir.Folder());
    return lock.Held() && FileExists(marker) ? 0 : 1;  // only after the holder was done
  }));
  ::waitpid(holder, nullptr, 0);
  ::close(held[0]);
  ::close(held[1]);
  struct stat info {};
  ASSERT_EQ(::lstat(lockPath.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A lock file another user left (his 0644, which this user may not write) in a folder this user
// may write: the save goes through. Run as root, the save is made by a child that has become
// another user, as permission bits do not hold root back; otherwise the lock file is made
// read-only.
TEST(FolderLock, AnotherUsersLockFileDoesNotBlockASave) {
  test::TempDir dir;
  const std::string folder = dir.Folder() + "Organizations/";
  ForceDirectories(folder);
  {
    TFolderLock lock(folder);  // the other user's save left its lock file
  }
  const std::string lockPath = folder + TFolderLock::FileName;
  const bool root = ::geteuid() == 0;
  std::filesystem::permissions(lockPath,
                               root ? std::filesystem::perms(0644) : std::filesystem::perms(0444));
  if (root) {
    // Another user reaches the folder and may write in it, but not the lock file.
    std::filesystem::permissions(dir.Folder(), std::filesystem::perms(0755));
    std::filesystem::permissions(folder, std::filesystem::perms(0777));
  }
  bool becameAnother = true;
  const bool saved = FinishesInChild(10, [&] {
    if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 4;
    return SaveOne(folder);
  });
  if (root && !saved) {
    // Whether the child could become another user at all.
    becameAnother =
        FinishesInChild(10, [] { return ::setgid(65534) == 0 && ::setuid(65534) == 0 ? 0 : 1; });
  }
  if (!becameAnother) GTEST_SKIP() << "no other user to save as";
  EXPECT_TRUE(saved);
  EXPECT_EQ(ReadLines(folder + "MFL.txt"), (TStrings{"MFL", "saved"}));
}

}  // namespace
}  // namespace zvk
