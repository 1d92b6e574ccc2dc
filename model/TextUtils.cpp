/*
 * ASCII-only case conversion, case-insensitive comparison, trimming and substitution over byte
 * strings. The case-blind helpers all compare through the same per-byte lowering, so bytes from
 * 0x80 up never change case. RecordField builds on SingleLine to make a text fit one ';' field of
 * a record line.
 */
#include "TextUtils.h"

namespace zvk {

namespace {
char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
}  // namespace

std::string LowerCase(std::string_view text) {
  std::string out;
  LowerCaseInto(text, out);
  return out;
}

void LowerCaseInto(std::string_view text, std::string& out) {
  // Copies first and then lowers in place, so a caller reusing out keeps its capacity. In the
  // loop, 'C' (67) gives 67-65 = 2 < 26 and gains 1 << 5 = 32, becoming 'c'; 'a' gives 32, which
  // is not below 26, and is left as it is.
  out.assign(text);
  // Without a branch per letter, so the loop runs over many bytes at once.
  for (char& c : out)
    c = static_cast<char>(c + ((static_cast<unsigned char>(c - 'A') < 26u) << 5));
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = Upper(c);
  return out;
}

int CompareText(std::string_view a, std::string_view b) {
  // Compares only up to the shorter length; when that common part matches, the shorter text sorts
  // first ("ab" before "abc").
  size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    // Bytes are compared unsigned, so bytes from 0x80 up sort after every ASCII byte.
    auto x = static_cast<unsigned char>(Lower(a[i]));
    auto y = static_cast<unsigned char>(Lower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b) {
  // Texts of different lengths never match, so CompareText is skipped for them.
  return a.size() == b.size() && CompareText(a, b) == 0;
}

std::string Trim(std::string_view text) {
  // Treats every byte up to 0x20 as blank, control characters included. The unsigned cast keeps
  // bytes from 0x80 up.
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  return std::string(text);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  // substr clamps the count, so a prefix longer than text never matches. The match is
  // case-sensitive.
  return text.substr(0, prefix.size()) == prefix;
}

bool EndsWithText(std::string_view text, std::string_view suffix) {
  // The length test must come first: otherwise the subtraction wraps and substr throws.
  return text.size() >= suffix.size() && SameText(text.substr(text.size() - suffix.size()), suffix);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty from would be found at the same place forever.
  if (from.empty()) return text;
  size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    // Resumes after the inserted text, so a to that contains from ("a" to "aa") is not rescanned.
    pos += to.size();
  }
  return text;
}

std::string SingleLine(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

std::string RecordField(std::string_view text) {
  // Only a truly empty text becomes "Unknown"; one made only of blanks is kept as it is.
  if (text.empty()) return "Unknown";
  std::string out = SingleLine(text);
  for (char& c : out)
    if (c == ';') c = ',';
  return out;
}

}  // namespace zvk
