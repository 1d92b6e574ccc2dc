// The utilities files the programs read at start (parts: Weight.txt, Misc.txt): they load or
// raise the system's own error.
#include "ApplicationUtils.h"
#include "Errors.h"
#include "FuzzSupport.h"
#include "Paths.h"

using namespace zvk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = fuzz::Parts(data, size, 2);
  const std::string root = fuzz::ScratchFolder("utils");
  ForceDirectories(root + "ZVK");
  fuzz::PutFile(root + "Utils/Weight.txt", parts[0]);
  fuzz::PutFile(root + "EN-Comments/Misc.txt", parts[1]);
  TApplicationUtils utils(root + "ZVK/", nullptr, false);
  try {
    utils.LoadWeightClasses();
  } catch (const EZvkError&) {
  }
  try {
    utils.LoadComments();
  } catch (const EZvkError&) {
  }
  for (int i = -1; i < 3; ++i) {
    try {
      utils.MiscLine(i);
    } catch (const EZvkError&) {
    }
  }
  return 0;
}
