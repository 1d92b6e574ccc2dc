// Saving files that other programs may have written since this one read them. The three programs
// share the data root and run side by side: the simulator writes organizations at a card's end
// and on closing and histories after each fight, the organization editor writes the same
// organizations, the fighter editor the same fighters and histories. A save keeps what it read of
// each file (TReadBase) and, under the folder's lock, holds it against the disk: a file nobody
// else changed is written as it stands; one that changed is merged line by line (TLineMerge), and
// the lines both programs changed are put to the user.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "LineMerge.h"

namespace zvk {

// What a program read of a file: its bytes, or that it was missing.
struct TReadBase {
  std::string Path;
  bool Present = false;
  std::string Bytes;
};
using TReadBases = std::vector<TReadBase>;

// The base read from path among bases (paths compared after "." and ".." are resolved), else the
// one read from another spelling of its name (SameDataFile), or null.
const TReadBase* FindBase(const TReadBases& bases, const std::string& path);

// What a field line of a file holds, in the words of the program that edits it ("Chairman"), or
// with a value's place what that value is ("Organization Reputation, Australia"); empty where it
// has no name. value is kWholeLine for the line itself.
inline constexpr size_t kWholeLine = static_cast<size_t>(-1);
using TFieldNamer = std::function<std::string(size_t line, size_t value)>;

// One file of a save: where it goes, how its lines merge, the bytes this program writes (CR LF
// lines, as JoinLines makes them) and what it read of that same path (null: nothing, so it is
// written as it stands, as a new file is). ValueLines are its field lines that hold lists of
// values, merged value by value (TLineMerge); Names names its fields for the question.
struct TSharedFile {
  std::string Path;
  TMergeRule Rule = TMergeRule::Fields;
  std::string Bytes;
  const TReadBase* Base = nullptr;
  std::vector<size_t> ValueLines = {};
  TFieldNamer Names = {};
};

// The lines both programs changed in one file, and the names of its fields.
struct TFileConflicts {
  std::string Path;
  std::vector<TMergeConflict> Conflicts;
  TFieldNamer Names = {};
};

// Asks the user what to do with the conflicts of one save (every file of it at once).
using TConflictResolver = std::function<TMergeChoice(const std::vector<TFileConflicts>&)>;

struct TSharedSaveResult {
  bool Saved = false;   // false: the user gave the save up; nothing was written
  bool Merged = false;  // lines another program wrote were kept in the files written
  // What each file of the save now is on the disk, in the order of the save: the next save's
  // base. A file another program removed, which this one did not change, stays removed.
  TReadBases Written;
};

// Saves the files as one set (WriteFileSet) while holding the lock of lockFolder, after holding
// each against the disk as described above. Conflicts go to ask with the lock released; the disk
// is read again under the lock before the answer is applied, and asked again when it changed
// once more (a few times at most, then EFileError). Without ask, a conflict raises EFileError
// naming the file and nothing is written. A file another program removed stays removed when this
// one did not change it; when it did, the user says which stands (theirs: it stays removed).
// A file found under another spelling of its name (read so, or an older version's Windows-1252
// name, OlderSpelling) is the file the save merges with and replaces: it is written under its own
// path and the other spelling goes once the set is written, so one file is left. A set is written
// whole or not at all whatever kill cuts it (WriteFileSet's journal in the first lock folder).
// Raises EFileError when the lock cannot be had or a file cannot be read or written (the old files
// then stay as they were).
TSharedSaveResult SaveShared(const std::string& lockFolder, std::vector<TSharedFile> files,
                             const TConflictResolver& ask);
// The same for files of several folders saved together (a fighter file and its history): each
// folder's lock is held, always taken in one order.
TSharedSaveResult SaveShared(std::vector<std::string> lockFolders, std::vector<TSharedFile> files,
                             const TConflictResolver& ask);

// The question for the user, in the system's words: which files, which fields (by their names
// where the file names them, else by line), this program's text and the disk's; a list of values
// shows only the values both changed. At most maxLines conflicts are shown, then how many more.
std::string ConflictText(const std::vector<TFileConflicts>& conflicts, size_t maxLines = 12);

}  // namespace zvk
