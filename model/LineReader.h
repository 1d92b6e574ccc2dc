// A positional file's lines read by index. The reader remembers the line it was last asked for and
// what that line should hold, so an error can say where it happened and what was expected
// ("\"<file>\", line 6 should hold a whole number, not 'abc'.").
#pragma once

#include <string>

#include "SplitStrings.h"

namespace zvk {

class TLineReader {
 public:
  // path names the file in messages only; the lines are read by the caller.
  TLineReader(const TStrings& lines, std::string path);

  // Line index (from 0); the list-index error when the file has no such line.
  const std::string& Text(size_t index);
  int Int(size_t index);
  double Real(size_t index);
  bool Bool(size_t index);
  size_t Count() const { return lines_.size(); }

  // Inside a catch block: the error being handled raised again with the file and the line last
  // asked for (RethrowInFile).
  [[noreturn]] void Rethrow() const;

 private:
  // converted: the caller converts the whole line (an error of conversion is the line's).
  const std::string& Line(size_t index, const char* expected, bool converted);

  const TStrings& lines_;
  std::string path_;
  size_t last_ = 0;
  const char* expected_ = {};  // what the line last asked for should hold
  bool converted_ = false;
};

}  // namespace zvk
