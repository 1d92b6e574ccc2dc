#include "SharedSave.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "Errors.h"
#include "FolderLock.h"
#include "Paths.h"
#include "TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zvk {

namespace {

// How often the disk may change again while the user answers before the save gives up.
constexpr int kMaxRounds = 5;

// The same file whatever the spelling of its path ("Records//a.txt", "Fighters/../Records/a.txt").
bool SamePath(const std::string& a, const std::string& b) {
  return a == b ||
         std::filesystem::path(a).lexically_normal() == std::filesystem::path(b).lexically_normal();
}

// Whether the file at path holds exactly bytes, read in pieces and compared as it goes; false
// when it cannot be read (the full read that follows says why).
bool FileHolds(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info {};
  bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
              static_cast<unsigned long long>(info.st_size) == bytes.size();
  std::vector<char> piece(same ? size_t{1} << 16 : 0);
  size_t at = 0;
  while (same) {
    const ssize_t n = ::read(fd, piece.data(), piece.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      same = n == 0 && at == bytes.size();
      break;
    }
    const size_t got = static_cast<size_t>(n);
    same = got <= bytes.size() - at &&
           bytes.compare(at, got, std::string_view(piece.data(), got)) == 0;
    at += got;
  }
  ::close(fd);
  return same;
}

// The disk as one round of the save found it: each file's bytes, or missing; where it was found
// (its path, another spelling of its name, or empty when missing); and whether what this program
// read of it is its base.
struct TDisk {
  std::vector<std::optional<std::string>> Files;
  std::vector<std::string> Found;
  std::vector<bool> BaseApplies;
  // A file that holds just what its save read is not kept again: its base holds those bytes
  // already, and a long history would otherwise be in memory once more for the save.
  std::vector<char> SameAsRead;
  bool operator==(const TDisk&) const = default;
};

bool Unchanged(const TReadBase& base, const TDisk& disk, size_t i) {
  if (disk.SameAsRead[i]) return true;
  const std::optional<std::string>& bytes = disk.Files[i];
  return bytes ? base.Present && base.Bytes == *bytes : !base.Present;
}

bool Present(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// The file a save replaces is the one the readers find for its name: the path itself; else the
// spelling this program read it under (an older version's Windows-1252 name, other letter case);
// else an older version's file of the name that nobody read yet. What this program read is the
// base of the merge when it was read from that file, or from a spelling of the name that another
// program's save has since replaced by the path.
TDisk ReadDisk(const std::vector<TSharedFile>& files) {
  TDisk disk;
  disk.Files.reserve(files.size());
  for (const TSharedFile& file : files) {
    const TReadBase* base = file.Base;
    const bool ownBase = base && SameDataFile(base->Path, file.Path);
    std::string found;
    if (Present(file.Path))
      found = file.Path;
    else if (ownBase && Present(base->Path))
      found = base->Path;
    else
      found = OlderSpelling(file.Path);
    const bool asRead = ownBase && base->Present && !found.empty() && SamePath(base->Path, found) &&
                        FileHolds(found, base->Bytes);
    disk.SameAsRead.push_back(asRead);
    std::string bytes;
    if (!asRead && !found.empty() && ReadBytesIfPresent(found, bytes))
      disk.Files.emplace_back(std::move(bytes));
    else
      disk.Files.emplace_back();
    disk.BaseApplies.push_back(
        ownBase &&
        (SamePath(base->Path, found.empty() ? file.Path : found) || !Present(base->Path)));
    disk.Found.push_back(disk.Files.back() || asRead ? found : std::string());
  }
  return disk;
}

// What one file of a save becomes against the disk of one round.
struct TFilePlan {
  enum TKind { WriteMine, Merge, StaysRemoved, RemovedThere } Kind = WriteMine;
  std::optional<TLineMerge> Merged;  // Merge
  TStrings Base, Mine;               // RemovedThere: the conflict's two texts
};

// One round: the plan of each file and the conflicts left to the user.
struct TRound {
  std::vector<TFilePlan> Plans;
  std::vector<TFileConflicts> Conflicts;
};

TRound MergeAgainst(const std::vector<TSharedFile>& files, const TDisk& disk) {
  TRound round;
  round.Plans.resize(files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    const TSharedFile& file = files[i];
    TFilePlan& plan = round.Plans[i];
    if (!disk.BaseApplies[i] || Unchanged(*file.Base, disk, i)) continue;
    const TStrings base = file.Base->Present ? SplitLines(file.Base->Bytes) : TStrings();
    TStrings mine = SplitLines(file.Bytes);
    if (!disk.Files[i]) {
      // Another program removed the file (the simulator's "Delete Records"): it stays removed
      // unless this program changed it, and then the user says which stands.
      if (mine == base) {
        plan.Kind = TFilePlan::StaysRemoved;
      } else {
        plan.Kind = TFilePlan::RemovedThere;
        round.Conflicts.push_back({file.Path, {{0, base, mine, {}}}, file.Names});
      }
      continue;
    }
    plan.Kind = TFilePlan::Merge;
    plan.Merged.emplace(file.Rule, base, mine, SplitLines(*disk.Files[i]), file.ValueLines);
    if (!plan.Merged->Conflicts().empty())
      round.Conflicts.push_back({file.Path, plan.Merged->Conflicts(), file.Names});
  }
  return round;
}

// Writes the round's outcome (the conflicts settled by choice) as one set. This program's bytes
// are moved into the write, not copied: the save ends here.
TSharedSaveResult Apply(std::vector<TSharedFile>& files, const TDisk& disk, const TRound& round,
                        TMergeChoice choice, const std::string& lockFolder) {
  TSharedSaveResult result;
  result.Saved = true;
  std::vector<TFileContents> writes;
  std::vector<size_t> writtenAt;  // the entry of Written each write goes to
  for (size_t i = 0; i < files.size(); ++i) {
    TSharedFile& file = files[i];
    const TFilePlan& plan = round.Plans[i];
    std::string bytes;
    bool mine = false;
    switch (plan.Kind) {
      case TFilePlan::WriteMine:
        mine = true;
        break;
      case TFilePlan::Merge:
        bytes = JoinLines(plan.Merged->Result(choice));
        break;
      case TFilePlan::RemovedThere:
        if (choice != TMergeChoice::KeepTheirs) {
          mine = true;
          break;
        }
        [[fallthrough]];
      case TFilePlan::StaysRemoved:
        result.Merged = true;
        result.Written.push_back({file.Path, false, {}});
        continue;
    }
    if (mine)
      bytes = std::move(file.Bytes);
    else
      result.Merged = result.Merged || bytes != file.Bytes;
    // A merge that comes out as the disk already is needs no write, unless the disk holds it
    // under another spelling of its name: the file is then written under its own and that one
    // goes.
    const std::string& found = disk.Found[i];
    const bool elsewhere = !found.empty() && !SamePath(found, file.Path);
    const std::string* onDisk = disk.SameAsRead[i] ? &file.Base->Bytes
                                : disk.Files[i]    ? &*disk.Files[i]
                                                   : nullptr;
    result.Written.push_back({file.Path, true, {}});
    if (onDisk && *onDisk == bytes && !elsewhere) {
      result.Written.back().Bytes = std::move(bytes);
    } else {
      writtenAt.push_back(result.Written.size() - 1);
      writes.push_back({file.Path, std::move(bytes), elsewhere ? found : std::string()});
    }
  }
  WriteFileSet(writes, lockFolder);
  for (size_t w = 0; w < writes.size(); ++w)
    result.Written[writtenAt[w]].Bytes = std::move(writes[w].Bytes);
  return result;
}

}  // namespace

const TReadBase* FindBase(const TReadBases& bases, const std::string& path) {
  for (const TReadBase& base : bases)
    if (SamePath(base.Path, path)) return &base;
  // Read under another spelling of the name (an older version's, other letter case).
  for (const TReadBase& base : bases)
    if (SameDataFile(base.Path, path)) return &base;
  return nullptr;
}

TSharedSaveResult SaveShared(const std::string& lockFolder, std::vector<TSharedFile> files,
                             const TConflictResolver& ask) {
  return SaveShared(std::vector<std::string>{lockFolder}, std::move(files), ask);
}

TSharedSaveResult SaveShared(std::vector<std::string> lockFolders, std::vector<TSharedFile> files,
                             const TConflictResolver& ask) {
  // Always taken in one order, so two saves that lock the same folders cannot wait on each other.
  for (std::string& folder : lockFolders)
    folder = AsFolder(std::filesystem::path(folder).lexically_normal().string());
  std::sort(lockFolders.begin(), lockFolders.end());
  lockFolders.erase(std::unique(lockFolders.begin(), lockFolders.end()), lockFolders.end());

  std::optional<TDisk> answered;  // the disk the user's answer was given for
  TMergeChoice choice = TMergeChoice::KeepMine;
  for (int roundNumber = 0; roundNumber < kMaxRounds; ++roundNumber) {
    {
      std::vector<std::unique_ptr<TFolderLock>> locks;
      for (const std::string& folder : lockFolders)
        locks.push_back(std::make_unique<TFolderLock>(folder));
      const TDisk disk = ReadDisk(files);
      const TRound round = MergeAgainst(files, disk);
      if (round.Conflicts.empty())
        return Apply(files, disk, round, TMergeChoice::KeepMine, lockFolders.front());
      if (answered && *answered == disk)
        return Apply(files, disk, round, choice, lockFolders.front());
      if (!ask)
        throw EFileError("Cannot save file \"" + ShownPath(round.Conflicts.front().Path) +
                         "\". Another program changed the same lines since it was read.");
      answered = disk;
      // The locks are released before the question: the user may take his time, and the other
      // program may save meanwhile.
      locks.clear();
      choice = ask(round.Conflicts);
      if (choice == TMergeChoice::Cancel) return {};
    }
  }
  throw EFileError("Cannot save file \"" +
                   (files.empty() ? std::string() : ShownPath(files.front().Path)) +
                   "\". Another program keeps changing it; try again.");
}

std::string ConflictText(const std::vector<TFileConflicts>& conflicts, size_t maxLines) {
  std::string text =
      "Another program changed these files since this one read them, and both changed the same "
      "lines:\r\n";
  size_t shown = 0, total = 0;
  // A side's text by its first lines, each by its start: two programs that rewrote a long
  // history must not make a question of megabytes.
  const auto quoted = [](const TStrings& lines) {
    constexpr size_t kLines = 3, kChars = 160;
    if (lines.empty()) return std::string("(nothing)");
    std::string out = lines.size() > kLines ? std::to_string(lines.size()) + " lines: " : "";
    for (size_t i = 0; i < lines.size() && i < kLines; ++i) {
      const std::string& line = lines[i];
      out += (i ? " | " : "") +
             ("\"" + (line.size() > kChars ? line.substr(0, kChars) + "..." : line) + "\"");
    }
    if (lines.size() > kLines)
      out += " | ... and " + std::to_string(lines.size() - kLines) + " more";
    return out;
  };
  const auto show = [&](const std::string& what, const std::string& mine,
                        const std::string& theirs) {
    ++total;
    if (shown == maxLines) return;
    ++shown;
    text += "  " + what + "\r\n";
    text += "    this program: " + mine + "\r\n";
    text += "    on the disk:  " + theirs + "\r\n";
  };
  for (const TFileConflicts& file : conflicts) {
    text += "\r\n" + ShownPath(file.Path) + "\r\n";
    for (const TMergeConflict& conflict : file.Conflicts) {
      std::string field = file.Names ? file.Names(conflict.First, kWholeLine) : std::string();
      if (field.empty())
        field = conflict.Base.size() > 1
                    ? "lines " + std::to_string(conflict.First + 1) + " to " +
                          std::to_string(conflict.First + conflict.Base.size()) + " (" +
                          std::to_string(conflict.Base.size()) + " lines)"
                    : "line " + std::to_string(conflict.First + 1);
      if (conflict.Values.empty() || conflict.Mine.size() != 1 || conflict.Theirs.size() != 1) {
        show(field, quoted(conflict.Mine), quoted(conflict.Theirs));
        continue;
      }
      // Only the values both changed: the others are merged in either answer.
      const TStrings mine = LineValues(conflict.Mine.front());
      const TStrings theirs = LineValues(conflict.Theirs.front());
      for (size_t value : conflict.Values) {
        std::string name = file.Names ? file.Names(conflict.First, value) : std::string();
        if (name.empty()) name = "value " + std::to_string(value + 1);
        show(field + ", " + name, quoted({value < mine.size() ? mine[value] : std::string()}),
             quoted({value < theirs.size() ? theirs[value] : std::string()}));
      }
    }
  }
  if (total > shown) text += "\r\n... and " + std::to_string(total - shown) + " more.\r\n";
  text +=
      "\r\n\"Keep mine\" writes this program's lines there, \"Keep theirs\" keeps the lines on the "
      "disk. Every other change of both programs is kept either way.";
  return text;
}

}  // namespace zvk
