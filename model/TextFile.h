// Whole-file text reading and writing. Files hold Windows-1252 bytes; every line written ends in
// CR LF; reading splits at CR LF, LF and a lone CR, and a final line end adds no empty line.
// Saving goes to a temporary file beside the target ("<target>.~<pid>-<n>.tmp"), flushed to the
// disk and then renamed over the target, so a failed save or a power cut leaves the old file as
// it was. A file of more than 64 MiB is not read: the readers raise
// EFileError ("File too large") for it, and "It is not a file." for a pipe or device (opened
// without waiting). A name too long for the file system names a missing file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "SplitStrings.h"

namespace zvk {

// Splits file contents into lines.
TStrings SplitLines(std::string_view bytes);

// Joins lines, each followed by CR LF.
std::string JoinLines(const TStrings& lines);

// Reads a whole file; throws EFileError naming the file when it cannot be opened.
TStrings ReadLines(const std::string& path);

// Reads a whole file when it exists: false when it is missing (no such file or folder, a folder of
// that name, or a name too long to be a file), the lines otherwise; throws EFileError when it
// exists but cannot be read.
bool ReadLinesIfPresent(const std::string& path, TStrings& lines);

// Reads a whole file's bytes; throws EFileError naming the file when it cannot be opened.
std::string ReadBytes(const std::string& path);

// Writes the lines atomically, creating missing folders first; throws EFileError naming the file
// when the save fails (the old file is then unchanged). The new file is on the disk (file and
// folder flushed) before this returns. Temporary files that a killed process left in the folder
// are removed first.
void WriteLines(const std::string& path, const TStrings& lines);
void WriteBytes(const std::string& path, std::string_view bytes);

// One file of a set saved together.
struct TFileContents {
  std::string Path;
  std::string Bytes;
};

// Saves files as one set: every file is written to its temporary file and flushed first, and only
// when all were written are they renamed over their targets, so a failure while writing leaves
// every old file as it was (and no temporary file). The renames are not atomic as a whole: a
// failure between two of them (a full folder table, a removed folder) leaves the earlier files
// new; EFileError then names the file that failed.
void WriteFileSet(const std::vector<TFileContents>& files);

// Line index of a list read from a file; throws EListError ("List index out of bounds (%d)").
const std::string& LineAt(const TStrings& lines, long long index);

}  // namespace zvk
