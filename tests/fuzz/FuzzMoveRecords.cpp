// Move records, injury lines and comment lists as the engine reads them: each line of the input
// is a move of the list; the fight goes on or raises the system's own error.
#include "Errors.h"
#include "FuzzEngineSupport.h"
#include "FuzzSupport.h"
#include "TextFile.h"

using namespace zvk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const TStrings list = SplitLines(bytes);
  fuzz::BareEngine e;
  e.Engine.SelectMove(list);
  e.Engine.GetMoveAttempt();
  e.Engine.GetMoveSuccess();
  e.Engine.GetMoveFailure();
  e.Engine.GetMoveFinish();
  for (int code : {e.Engine.GetMoveLocation(), e.Engine.GetMoveCounter1(),
                   e.Engine.GetMoveCounter2(), e.Engine.GetMoveStrikesThrown(),
                   e.Engine.GetMoveStrikesLanded(), e.Engine.GetMoveSubmissionBonus(),
                   e.Engine.GetMoveSuccessPosition(), e.Engine.GetMoveFailurePosition()})
    e.Engine.GetLocationName(code);
  e.Engine.GetMoveSide(e.Engine.State.CurrentMove);
  e.Engine.DisplayComment(*e.A, *e.B, e.Engine.GetMoveAttempt());
  e.Engine.DisplayComment(*e.A, *e.B, e.Engine.RetrieveComment(list));
  try {
    if (!list.empty()) e.Engine.GetInjuryName(list.front());
  } catch (const EZvkError&) {
  }
  return 0;
}
