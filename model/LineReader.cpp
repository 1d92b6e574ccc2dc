/*
 * Reads a file's lines by index as text, a whole number, a real or True/False, remembering the
 * last line asked for and what it had to hold, so that Rethrow can describe that place for the
 * error being rethrown.
 */
#include "LineReader.h"

#include <utility>

#include "Errors.h"
#include "Numbers.h"
#include "TextFile.h"

namespace zvk {

TLineReader::TLineReader(const TStrings& lines, std::string path)
    : lines_(lines), path_(std::move(path)) {}

const std::string& TLineReader::Line(size_t index, const char* expected, bool converted) {
  // Recorded before LineAt runs, so a line past the end still leaves its index and expectation for
  // Rethrow.
  last_ = index;
  expected_ = expected;
  converted_ = converted;
  return LineAt(lines_, static_cast<long long>(index));
}

const std::string& TLineReader::Text(size_t index) {
  return Line(index, "a text", false);
}

int TLineReader::Int(size_t index) {
  return StrToInt(Line(index, "a whole number", true));
}

double TLineReader::Real(size_t index) {
  return StrToFloat(Line(index, "a number (with a decimal comma, as 12,5)", true));
}

bool TLineReader::Bool(size_t index) {
  return StrToBool(Line(index, "True or False", true));
}

void TLineReader::Rethrow() const {
  TReadPlace place;
  place.Path = path_;
  place.Line = static_cast<long long>(last_) + 1;
  place.LineMissing = last_ >= lines_.size();
  place.LineCount = static_cast<long long>(lines_.size());
  place.Expected = expected_;
  place.WholeLine = converted_;
  if (!place.LineMissing) place.Text = lines_[last_];
  RethrowAt(place);
}

}  // namespace zvk
