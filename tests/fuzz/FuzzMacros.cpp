// Macro expansion (parts: the comment, the first fighter's name and nickname, the second's, the
// referee, the move name, then the parameters). An expansion never grows a line past its bound.
#include <algorithm>

#include "FuzzEngineSupport.h"
#include "FuzzSupport.h"

using namespace zvk;

namespace {
constexpr size_t kBound = size_t{64} << 10;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = fuzz::Parts(data, size, 7);
  fuzz::BareEngine e;
  e.A->Name = parts[1];
  e.A->Nickname = parts[2];
  e.B->Name = parts[3];
  e.B->Nickname = parts[4];
  e.Bout->Referee->Name = parts[5];
  e.Engine.State.MoveName = parts[6];
  const TStrings params(parts.begin() + 7, parts.end());
  const std::string& text = parts[0];

  const std::string expanded = e.Engine.ReplaceCommentMacros(*e.A, *e.B, text);
  fuzz::Require(expanded.size() <= std::max(text.size(), kBound), "a line stays within its bound");
  const std::string withParams = e.Engine.ReplaceCommentParams(*e.B, *e.A, params, text);
  fuzz::Require(withParams.size() <= std::max(text.size(), kBound),
                "a line stays within its bound");
  e.Engine.DisplayCommentWithParams(*e.A, *e.B, params, text);
  e.Utils->CapsLock = true;
  e.Engine.DisplayComment(*e.B, *e.A, text);
  return 0;
}
