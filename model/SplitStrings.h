// The record splitter every data file shares: fields are the runs of characters between
// delimiters, a run of delimiters counts as one, and an empty token ends the list only when at
// least two delimiters follow the last field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zvk {

using TStrings = std::vector<std::string>;

// The next token of text from the 1-based position pos; pos moves past it.
std::string GetNextToken(std::string_view text, char delimiter, size_t& pos);
// The same token as a view into text, for readers that split a line often and keep it alive.
std::string_view GetNextTokenView(std::string_view text, char delimiter, size_t& pos);

// Appends every token of text to list (the list is not cleared first).
void SplitString(std::string_view text, char delimiter, TStrings& list);

// Appends a view of every token of text to list; the views point into text.
void SplitStringViews(std::string_view text, char delimiter, std::vector<std::string_view>& list);

// A new list of a record's ';' fields.
TStrings SplitFields(std::string_view text);

}  // namespace zvk
