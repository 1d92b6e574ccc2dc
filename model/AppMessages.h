// The message catalogue Messages.txt: one user-facing text per line, addressed by its 0-based line
// index, with "%param1" and "%param2" placeholders that the caller fills in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "SplitStrings.h"

namespace zvk {

// Fills the placeholders: with at least one parameter every "%param1" becomes the first, then
// with at least two every "%param2" becomes the second (so a "%param2" brought in by the first
// parameter is filled too). Missing parameters leave their placeholders.
std::string FillMessageParams(std::string text, const std::vector<std::string>& params);

class TAppMessages {
 public:
  TStrings Messages;

  // Reads utilsDir's Messages.txt (found without regard to case); throws EFileError naming the
  // file when it cannot be read, and Messages then stays as it was.
  void Load(const std::string& utilsDir);

  // Line index, filled with the parameters given; an index beyond the list throws EListError.
  std::string Text(long long index) const;
  std::string Text(long long index, std::string_view p1) const;
  std::string Text(long long index, std::string_view p1, std::string_view p2) const;
};

}  // namespace zvk
