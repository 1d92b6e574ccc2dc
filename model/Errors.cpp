#include "Errors.h"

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

}  // namespace zvk
