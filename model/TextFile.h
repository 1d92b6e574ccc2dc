// Whole-file text reading and writing. Files hold Windows-1252 bytes; every line written ends in
// CR LF; reading splits at CR LF, LF and a lone CR, and a final line end adds no empty line.
// Saving goes to a temporary file beside the target ("<target>.~<pid>-<n>.tmp"), flushed to the
// disk and then renamed over the target, so a failed save or a power cut leaves the old file as
// it was. A file of more than 64 MiB is not read: the readers raise
// EFileError ("File too large") for it, and one that says what it is for a pipe or device
// (opened without waiting). A name too long for the file system names a missing file.
//
// A reader's memory stays a small constant times what it keeps: each kind of data file says how
// long it can be and how many of its lines its reader uses (TFileKind). A file far longer than its
// kind is refused, naming it, before any of it is read (by its size) or split (by its line
// count); the lines after those a positional file uses are never made into strings.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "SplitStrings.h"

namespace zvk {

inline constexpr size_t kAllLines = std::numeric_limits<size_t>::max();
// Far beyond any file of the data root (the largest are a few hundred kilobytes): the bound of
// every reader.
inline constexpr size_t kMaxTextFileBytes = size_t{64} << 20;

// How long a kind of data file can be, and how much of it its reader keeps.
struct TFileKind {
  const char* Name = nullptr;  // "fighter file", in the refusal's text; null for any text file
  size_t MaxBytes = kMaxTextFileBytes;
  size_t MaxLines = kAllLines;   // a file of more lines is refused before it is split
  size_t KeepLines = kAllLines;  // only these first lines are split; the rest is ignored
};

// Any text file: refused only above kMaxTextFileBytes.
inline constexpr TFileKind kAnyTextFile{};

// Splits file contents into lines; with keep, only the first keep lines.
TStrings SplitLines(std::string_view bytes, size_t keep = kAllLines);
// The number of lines SplitLines gives, counted without making them.
size_t CountLines(std::string_view bytes);
// Calls f with a view of each line SplitLines gives, in order, without making them.
template <typename F>
void ForEachLineOf(std::string_view bytes, F&& f) {
  size_t start = 0;
  const size_t n = bytes.size();
  for (size_t i = 0; i < n; ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    f(bytes.substr(start, i - start));
    if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < n) f(bytes.substr(start));
}

// Joins lines, each followed by CR LF.
std::string JoinLines(const TStrings& lines);
// JoinLines with each line through SingleLine, in one pass: a line break inside a line becomes a
// blank.
std::string JoinSingleLines(const TStrings& lines);

// Reads a whole file; throws EFileError naming the file when it cannot be opened or is longer
// than its kind can be.
TStrings ReadLines(const std::string& path, const TFileKind& kind = kAnyTextFile);

// Reads a whole file when it exists: false when it is missing (no such file or folder, a folder of
// that name, or a name too long to be a file), the lines otherwise; throws EFileError when it
// exists but cannot be read or is longer than its kind can be.
bool ReadLinesIfPresent(const std::string& path, TStrings& lines,
                        const TFileKind& kind = kAnyTextFile);

// Reads a whole file's bytes; throws EFileError naming the file when it cannot be opened or is
// larger than maxBytes.
std::string ReadBytes(const std::string& path, size_t maxBytes = kMaxTextFileBytes);
// ReadBytes of a file that may be missing: false when it is (as ReadLinesIfPresent).
bool ReadBytesIfPresent(const std::string& path, std::string& bytes,
                        size_t maxBytes = kMaxTextFileBytes);
// ReadLinesIfPresent that gives the bytes only, for a reader that reads the lines in place: the
// kind's bounds hold as they do there (more lines than it can have are refused, uncounted in
// memory).
bool ReadTextIfPresent(const std::string& path, std::string& bytes, const TFileKind& kind);
// ReadLinesIfPresent that also gives the bytes the lines were split from.
bool ReadLinesIfPresent(const std::string& path, TStrings& lines, const TFileKind& kind,
                        std::string& bytes);

// Writes the lines atomically, creating missing folders first; throws EFileError naming the file
// when the save fails (the old file is then unchanged). The new file is on the disk (file and
// folder flushed) before this returns. Temporary files that a killed process left in the folder
// are removed first. A path that is a symbolic link is written through: the file it names gets
// the new bytes and the link stays.
void WriteLines(const std::string& path, const TStrings& lines);
void WriteBytes(const std::string& path, std::string_view bytes);

// One file of a set saved together.
struct TFileContents {
  std::string Path;
  std::string Bytes;
  // Another spelling of the file's name whose file this one takes the place of (the name in the
  // Windows-1252 bytes an older version wrote, or in other letter case): it is removed once the
  // whole set is written and flushed, unless it is the target itself (a file system blind to
  // case). Left empty, it is OlderSpelling(Path) (Paths.h): an older version's file of the same
  // name goes when it is the one the save replaces.
  std::string Replaces{};
};

// Saves files as one set: every file is written to its temporary file and flushed first, and only
// when all were written are they renamed over their targets, so a failure while writing leaves
// every old file as it was (and no temporary file). The renames are not atomic as a whole: a
// failure between two of them (a full folder table, a removed folder) leaves the earlier files
// new; EFileError then names the file that failed.
// With journalFolder (the folder whose lock the caller holds), a set of more than one step (two
// files, or a file and the other spelling it replaces) is whole or absent after a kill at any
// point: before the first rename the list of its temporaries, targets and replaced files (the
// journal, ".zvk.journal" in that folder) is written and flushed, and the next holder of the
// folder's lock finishes the renames and removals (FinishInterruptedSave). A kill before the
// journal was written leaves the old set, and its temporaries go as any stale temporary does.
void WriteFileSet(const std::vector<TFileContents>& files, const std::string& journalFolder = {});

// Finishes the set whose save was killed after its journal was written in folder: its
// temporaries still present are renamed over their targets, the files they replace are removed,
// and the journal goes. A journal that is not whole (cut by a crash) finishes nothing: its
// temporaries are removed. Failures are silent (a folder that cannot be written is read as it
// is). TFolderLock calls it for every lock it takes.
void FinishInterruptedSave(const std::string& folder);
inline constexpr const char* kSaveJournalName = ".zvk.journal";

// For tests of a save killed midway: hook, when set, is called with the number of each step of
// WriteFileSet before it is taken (0.. the temporaries written, then the journal, each rename,
// each removal, the journal's removal), so that a forked test process can end itself there.
using TSaveStepHook = void (*)(int step);
void SetSaveStepHook(TSaveStepHook hook);

// Line index of a list read from a file; throws EListError ("List index out of bounds (%d)").
const std::string& LineAt(const TStrings& lines, long long index);

}  // namespace zvk
