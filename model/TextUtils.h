// Small text helpers over Windows-1252 bytes. Letter case is ASCII only, as in the data files'
// own comparisons.
#pragma once

#include <string>
#include <string_view>

#include "SplitStrings.h"

namespace zvk {

std::string LowerCase(std::string_view text);
// LowerCase into out, whose memory is reused: for look-ups of millions of names.
void LowerCaseInto(std::string_view text, std::string& out);
std::string UpperCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);    // equal without regard to case
int CompareText(std::string_view a, std::string_view b);  // <0, 0, >0 without regard to case
std::string Trim(std::string_view text);                  // blanks and control characters
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWithText(std::string_view text, std::string_view suffix);  // without regard to case

// Replaces every occurrence of from by to.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// A text made fit for one line of a file: a blank for each CR and LF, which would otherwise
// split it into lines that no longer read back (the editors' text boxes can hold them).
std::string SingleLine(std::string_view text);

// A text made fit for one ';' field of a record line: "Unknown" when empty, ',' for ';', and a
// single line.
std::string RecordField(std::string_view text);

}  // namespace zvk
