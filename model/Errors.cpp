#include "Errors.h"

#include "Paths.h"

namespace zvk {

EConvertError EConvertError::Integer(const std::string& text) {
  return EConvertError("'" + text + "' is not a valid integer value");
}

EConvertError EConvertError::Float(const std::string& text) {
  return EConvertError("'" + text + "' is not a valid floating point value");
}

EConvertError EConvertError::Boolean(const std::string& text) {
  return EConvertError("'" + text + "' is not a valid boolean value");
}

EListError::EListError(long long index)
    : EZvkError("List index out of bounds (" + std::to_string(index) + ")") {}

EListError::EListError(const std::string& message) : EZvkError(message) {}

void RethrowInFile(const std::string& path, long long line, bool lineMissing) {
  std::string where = "\"" + ShownPath(path) + "\"";
  if (line > 0) where += (lineMissing ? " ends before line " : ", line ") + std::to_string(line);
  where += ": ";
  try {
    throw;
  } catch (const EConvertError& e) {
    throw EConvertError(where + e.what());
  } catch (const EListError& e) {
    throw EListError(where + e.what());
  }
}

}  // namespace zvk
