// The message window's kinds and answers: the engine asks its view for a message with them, the
// windows show it and the tests answer it.
#pragma once

namespace zvk {

// The kind of a message, which picks its icon (there is no kind 2).
enum TMessageKind : int {
  mkWarning = 0,
  mkError = 1,
  mkSuccess = 3,
};

// How a message was closed: "OK", "No", or any other way (close box, Escape).
enum TMessageAnswer : int {
  mrCancel = 2,
  mrOK = 6,
  mrNo = 7,
};

}  // namespace zvk
