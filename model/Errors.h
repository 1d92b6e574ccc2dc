// The error kinds that the readers and writers raise. Their messages are the texts the user sees
// in the "Error" box, so they are built here once.
#pragma once

#include <stdexcept>
#include <string>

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
  static EConvertError Integer(const std::string& text);
  static EConvertError Float(const std::string& text);
  static EConvertError Boolean(const std::string& text);
};

// A line or item asked for beyond the end of a list: "List index out of bounds (%d)".
class EListError : public EZvkError {
 public:
  explicit EListError(long long index);
  explicit EListError(const std::string& message);
};

// A file that cannot be opened, read or saved, or a name that cannot become a file name.
class EFileError : public EZvkError {
 public:
  using EZvkError::EZvkError;
};

// The conversion or list-index error being handled, raised again with the file (as a message shows
// a path) and the line counted from 1 in front of its text: "\"<path>\", line 6: 'abc' is not a
// valid floating point value"; a positional file too short for the line asked for reads
// "\"<path>\" ends before line 54: List index out of bounds (53)"; line 0 names the file only.
// Call it only inside a catch block; any other error passes on unchanged.
[[noreturn]] void RethrowInFile(const std::string& path, long long line, bool lineMissing = false);

}  // namespace zvk
