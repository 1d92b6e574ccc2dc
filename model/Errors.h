// The error kinds that the readers and writers raise. Their messages are the texts the user sees
// in the "Error" box, so they are built here once.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace zvk {

// Base of every error the model and engine raise on purpose.
class EZvkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A text that does not convert to the number or boolean a file needs.
class EConvertError : public EZvkError {
 public:
  using EZvkError::EZvkError;
  // The text is quoted whole up to a few dozen characters, then by its start only: a value of
  // megabytes (a broken file) makes no message of megabytes.
  static EConvertError Integer(std::string_view text);
  static EConvertError Float(std::string_view text);
  static EConvertError Boolean(std::string_view text);
};

// A line or item asked for beyond the end of a list: "List index out of bounds (%d)".
class EListError : public EZvkError {
 public:
  explicit EListError(long long index);
  explicit EListError(const std::string& message);
  long long Index = -1;  // the item asked for, -1 when the message says something else
};

// A file that cannot be opened, read or saved, or a name that cannot become a file name.
class EFileError : public EZvkError {
 public:
  using EZvkError::EZvkError;
};

// Where a reader was when it failed, and what it wanted there.
struct TReadPlace {
  std::string Path;
  long long Line = 0;         // counted from 1; 0 names the file only
  bool LineMissing = false;   // the file ends before Line
  long long LineCount = -1;   // the file's lines, when known
  const char* Expected = {};  // what the line should hold ("a whole number"), when known
  bool WholeLine = false;     // the conversion that failed was of the whole line, Text
  std::string Text;           // what the line holds instead
};

// The conversion or list-index error being handled, raised again as a message for the user that
// names the file once (as a message shows a path), the line counted from 1 and what was expected:
// "\"<path>\", line 6 should hold a number (with a decimal comma, as 12,5), not 'abc'." when the
// reader said what it expected, else "\"<path>\", line 6: 'abc' is not a valid floating point
// value"; a file too short for the line asked for reads "\"<path>\" ends after line 53: line 54
// should hold a whole number." ("is empty: line 1 ..." for no line); a field missing from a line
// "\"<path>\", line 22 has too few fields: field 10 is missing.". Call it only inside a catch
// block; any other error passes on unchanged.
[[noreturn]] void RethrowAt(const TReadPlace& place);

// An error of reading path for a message that names the file already ("Could not load <path>."):
// without the file's name it starts with, its first letter a capital ("Line 10 should hold a
// whole number, not 'abc'.", "It ends after line 53; line 54 should hold a text."); an error that
// starts otherwise (another file of a set) as it is.
std::string ErrorBelowFile(const std::string& error, const std::string& path);
[[noreturn]] void RethrowInFile(const std::string& path, long long line, bool lineMissing = false);

}  // namespace zvk
