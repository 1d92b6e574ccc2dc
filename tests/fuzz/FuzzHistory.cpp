// The history file: a history that loads saves and reads back with the same lines, the lines that
// did not read as fights kept in their places.
#include "Errors.h"
#include "FuzzSupport.h"
#include "RecordHistory.h"
#include "SplitStrings.h"

using namespace zvk;

namespace {
TStrings LinesOf(TRecordHistory& history) {
  TStrings lines;
  for (TFightResult& fight : history.Fights)
    lines.push_back(fight.ToLine());
  return lines;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = fuzz::Parts(data, size, 2);
  const std::string dir = fuzz::ScratchFolder("history");
  fuzz::PutFile(dir + "H.txt", parts[0]);
  TRecordHistory history;
  try {
    history.LoadFromFile(dir + "H.txt");
  } catch (const EZvkError&) {
    return 0;
  }
  // A method as the history grid's editor may hold it.
  if (!history.Fights.empty() && !parts[1].empty()) history.Fights[0].Method = parts[1];
  history.SaveToFile(dir + "Out.txt");
  TRecordHistory back;
  try {
    back.LoadFromFile(dir + "Out.txt");
  } catch (const EZvkError&) {
    fuzz::Require(false, "a saved history reads back");
  }
  fuzz::Require(LinesOf(back) == LinesOf(history), "a saved history reads back unchanged");
  fuzz::Require(back.UnreadLines.size() == history.UnreadLines.size(),
                "the unread lines are saved back");
  for (size_t i = 0; i < back.UnreadLines.size(); ++i)
    fuzz::Require(back.UnreadLines[i].Text == history.UnreadLines[i].Text &&
                      back.UnreadLines[i].FightsBefore == history.UnreadLines[i].FightsBefore,
                  "each unread line is saved back in its place");
  history.Wins();
  history.CurrentStreak();
  return 0;
}
