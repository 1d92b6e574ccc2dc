/*
 * Splits delimited text into tokens with a 1-based cursor that GetNextTokenView moves; the other
 * functions call it until the cursor passes the end.
 */
#include "SplitStrings.h"

namespace zvk {

std::string_view GetNextTokenView(std::string_view text, char delimiter, size_t& pos) {
  const size_t length = text.size();
  while (pos <= length && text[pos - 1] == delimiter)
    ++pos;
  if (pos > length) return std::string_view();
  size_t i = pos;
  while (i <= length && text[i - 1] != delimiter)
    ++i;
  // Tracing "a;;b" from pos 1: "a" is taken and pos becomes 3; the next call skips the second ';',
  // takes "b" and leaves pos at 6.
  const std::string_view token = text.substr(pos - 1, i - pos);
  pos = i + 1;
  return token;
}

std::string GetNextToken(std::string_view text, char delimiter, size_t& pos) {
  return std::string(GetNextTokenView(text, delimiter, pos));
}

void SplitString(std::string_view text, char delimiter, TStrings& list) {
  size_t pos = 1;
  while (pos <= text.size())
    list.push_back(GetNextToken(text, delimiter, pos));
}

void SplitStringViews(std::string_view text, char delimiter, std::vector<std::string_view>& list) {
  size_t pos = 1;
  while (pos <= text.size())
    list.push_back(GetNextTokenView(text, delimiter, pos));
}

TStrings SplitFields(std::string_view text) {
  TStrings list;
  SplitString(text, ';', list);
  return list;
}

}  // namespace zvk
