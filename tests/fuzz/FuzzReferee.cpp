// The referee file: a referee that loads saves (ratings clamped) unless its name is refused, and
// reads back.
#include "Errors.h"
#include "FuzzSupport.h"
#include "Paths.h"
#include "Referee.h"
#include "TextUtils.h"

using namespace zvk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = fuzz::Parts(data, size, 2);
  const std::string dir = fuzz::ScratchFolder("referee");
  fuzz::PutFile(dir + "R.txt", parts[0]);
  TReferee referee;
  try {
    referee.LoadFromFile(dir + "R.txt");
  } catch (const EZvkError&) {
    // An input that fails to load is no finding.
    return 0;
  }
  if (!parts[1].empty()) referee.BeginQuote = parts[1];
  try {
    referee.SaveToFolder(dir + "Out/");
  } catch (const EFileError&) {
    // FileNameProblem returns an empty text for a name it accepts, so a non-empty one is the only
    // excuse for a failed save.
    fuzz::Require(!FileNameProblem(referee.Name, referee.Name + ".txt").empty(),
                  "a referee's save fails only for a name the check refuses");
    return 0;
  }
  TReferee back;
  try {
    back.LoadFromFile(referee.FilePath(dir + "Out/"));
  } catch (const EZvkError&) {
    fuzz::Require(false, "a saved referee reads back");
  }
  // The saved quote is expected in its SingleLine form, since a quote from the text box may hold
  // line breaks.
  fuzz::Require(back.Name == referee.Name && back.BeginQuote == SingleLine(referee.BeginQuote),
                "a saved referee keeps its texts");
  return 0;
}
