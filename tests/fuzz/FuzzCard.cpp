// The stored event card (parts: card file, notes as the card details may hold them). A card that
// loads saves and reads back with the same lines, its bout lines included.
#include "Errors.h"
#include "FightCard.h"
#include "FuzzSupport.h"

using namespace zvk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = fuzz::Parts(data, size, 2);
  const std::string dir = fuzz::ScratchFolder("card");
  fuzz::PutFile(dir + "C.txt", parts[0]);
  TFightCard card;
  try {
    card.LoadFromFile(dir + "C.txt");
  } catch (const EZvkError&) {
    return 0;
  }
  if (!parts[1].empty()) card.Notes = parts[1];
  card.SaveToFile(dir + "Out.txt");
  TFightCard back;
  try {
    back.LoadFromFile(dir + "Out.txt");
  } catch (const EZvkError&) {
    fuzz::Require(false, "a saved card reads back");
  }
  fuzz::Require(back.ToLines() == card.ToLines(), "a saved card reads back unchanged");
  fuzz::Require(back.BoutLines == card.BoutLines, "a saved card keeps its bout lines");
  return 0;
}
