// The error kinds that the readers and writers raise. Their messages are the texts the user sees
// in the "Error" box, so they are built here once, in the system's own words.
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
};

// A file that cannot be opened, read or saved, or a name that cannot become a file name.
class EFileError : public EZvkError {
 public:
  using EZvkError::EZvkError;
};

}  // namespace zvk
