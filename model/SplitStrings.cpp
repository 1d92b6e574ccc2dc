#include "SplitStrings.h"

namespace zvk {

std::string GetNextToken(std::string_view text, char delimiter, size_t& pos) {
  const size_t length = text.size();
  while (pos <= length && text[pos - 1] == delimiter)
    ++pos;
  if (pos > length) return std::string();
  size_t i = pos;
  while (i <= length && text[i - 1] != delimiter)
    ++i;
  std::string token(text.substr(pos - 1, i - pos));
  pos = i + 1;
  return token;
}

void SplitString(std::string_view text, char delimiter, TStrings& list) {
  size_t pos = 1;
  while (pos <= text.size())
    list.push_back(GetNextToken(text, delimiter, pos));
}

TStrings SplitFields(std::string_view text) {
  TStrings list;
  SplitString(text, ';', list);
  return list;
}

}  // namespace zvk
