/*
 * Turns the failures of reading a file into the messages the user sees. The three EConvertError
 * factories quote the text that did not convert. RethrowAt raises the exception being handled
 * again, adding the file, the line and, when known, what was expected, all taken from a
 * TReadPlace. ErrorBelowFile removes the file's name from such a message when the caller's own
 * text names the file already.
 */
#include "Errors.h"

#include "Paths.h"

namespace zvk {

namespace {

// A text of up to 80 characters is quoted whole; a 100-character text shows only its first 80,
// followed by "..." inside the quotes.
std::string Quoted(std::string_view text) {
  constexpr size_t kShown = 80;
  if (text.size() <= kShown) return "'" + std::string(text) + "'";
  return "'" + std::string(text.substr(0, kShown)) + "...'";
}

}  // namespace

EConvertError EConvertError::Integer(std::string_view text) {
  return EConvertError(Quoted(text) + " is not a valid integer value");
}

EConvertError EConvertError::Float(std::string_view text) {
  return EConvertError(Quoted(text) + " is not a valid floating point value");
}

EConvertError EConvertError::Boolean(std::string_view text) {
  return EConvertError(Quoted(text) + " is not a valid boolean value");
}

EListError::EListError(long long index)
    : EZvkError("List index out of bounds (" + std::to_string(index) + ")"), Index(index) {}

EListError::EListError(const std::string& message) : EZvkError(message) {}

void RethrowAt(const TReadPlace& place) {
  const std::string file = "\"" + ShownPath(place.Path) + "\"";
  const std::string line = std::to_string(place.Line);
  try {
    // Throwing the exception being handled again lets the catch clauses below sort it by type; any
    // other kind leaves this function unchanged.
    throw;
  } catch (const EConvertError& e) {
    // The "should hold ..., not '...'" form needs all three: a line, a stated expectation and a
    // conversion of the whole line. Otherwise the conversion's own message follows the file and
    // the line.
    if (place.Line > 0 && place.Expected && place.WholeLine)
      throw EConvertError(file + ", line " + line + " should hold " + place.Expected + ", not '" +
                          place.Text + "'.");
    throw EConvertError(file + (place.Line > 0 ? ", line " + line : std::string()) + ": " +
                        e.what());
  } catch (const EListError& e) {
    if (place.Line <= 0) throw EListError(file + ": " + e.what());
    if (place.LineMissing) {
      std::string text = place.LineCount == 0 ? file + " is empty"
                         : place.LineCount > 0
                             ? file + " ends after line " + std::to_string(place.LineCount)
                             : file + " ends before line " + line;
      if (place.Expected)
        text += std::string(place.LineCount >= 0 ? "; line " + line : std::string(", which")) +
                " should hold " + place.Expected;
      throw EListError(text + ".");
    }
    // Index counts from 0, so a missing item 9 is reported as field 10.
    if (e.Index >= 0)
      throw EListError(file + ", line " + line + " has too few fields: field " +
                       std::to_string(e.Index + 1) + " is missing.");
    throw EListError(file + ", line " + line + ": " + e.what());
  }
}

std::string ErrorBelowFile(const std::string& error, const std::string& path) {
  const std::string file = "\"" + ShownPath(path) + "\"";
  if (error.compare(0, file.size(), file) != 0) return error;
  std::string rest = error.substr(file.size());
  if (rest.compare(0, 2, ", ") == 0 || rest.compare(0, 2, ": ") == 0)
    rest.erase(0, 2);
  else
    rest = "It" + rest;  // " ends after line 53; ..."
  if (!rest.empty() && rest[0] >= 'a' && rest[0] <= 'z') rest[0] = static_cast<char>(rest[0] - 32);
  return rest;
}

void RethrowInFile(const std::string& path, long long line, bool lineMissing) {
  TReadPlace place;
  place.Path = path;
  place.Line = line;
  place.LineMissing = lineMissing;
  RethrowAt(place);
}

}  // namespace zvk
