// The main of every widget test program: one application for the whole run, on the offscreen
// platform unless the caller chose another, so the tests need no display. It is the programs' own
// guarded application; without an error handler set it lets exceptions pass as Qt would.
#include <gtest/gtest.h>

#include "ExceptionGuard.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  zvk::TGuardedApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
