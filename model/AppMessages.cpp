/*
 * Loads the message catalogue into Messages and hands its lines out by index. The one- and
 * two-parameter forms of Text copy their views into the string vector that FillMessageParams fills
 * from.
 */
#include "AppMessages.h"

#include "Paths.h"
#include "TextFile.h"
#include "TextUtils.h"

namespace zvk {

std::string FillMessageParams(std::string text, const std::vector<std::string>& params) {
  // For example, "%param1 vs %param2" with {"A", "B"} becomes "A vs B"; with no params neither
  // replacement runs.
  if (params.size() >= 1) text = ReplaceAll(std::move(text), "%param1", params[0]);
  if (params.size() >= 2) text = ReplaceAll(std::move(text), "%param2", params[1]);
  return text;
}

void TAppMessages::Load(const std::string& utilsDir) {
  Messages = ReadLines(FindDataFile(utilsDir, "Messages.txt"));
}

std::string TAppMessages::Text(long long index) const {
  return LineAt(Messages, index);
}

std::string TAppMessages::Text(long long index, std::string_view p1) const {
  return FillMessageParams(LineAt(Messages, index), {std::string(p1)});
}

std::string TAppMessages::Text(long long index, std::string_view p1, std::string_view p2) const {
  return FillMessageParams(LineAt(Messages, index), {std::string(p1), std::string(p2)});
}

}  // namespace zvk
