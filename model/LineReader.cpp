#include "LineReader.h"

#include <utility>

#include "Errors.h"
#include "Numbers.h"
#include "TextFile.h"

namespace zvk {

TLineReader::TLineReader(const TStrings& lines, std::string path)
    : lines_(lines), path_(std::move(path)) {}

const std::string& TLineReader::Text(size_t index) {
  last_ = index;
  return LineAt(lines_, static_cast<long long>(index));
}

int TLineReader::Int(size_t index) {
  return StrToInt(Text(index));
}

double TLineReader::Real(size_t index) {
  return StrToFloat(Text(index));
}

bool TLineReader::Bool(size_t index) {
  return StrToBool(Text(index));
}

void TLineReader::Rethrow() const {
  RethrowInFile(path_, static_cast<long long>(last_) + 1, last_ >= lines_.size());
}

}  // namespace zvk
