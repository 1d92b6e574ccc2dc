// The organization file set (parts: organization file, records file, champions list, one roster,
// and a chairman as the editor's text box may hold him). A set that loads saves as a whole or not
// at all, and reads back unchanged.
#include <filesystem>

#include "Errors.h"
#include "FuzzSupport.h"
#include "Organization.h"
#include "Paths.h"
#include "TextFile.h"

using namespace zvk;

namespace {
// Returns true as soon as the walk meets a regular file; a missing folder or a walk error stops it
// with false, since the error_code overloads do not throw.
bool HoldsAFile(const std::string& folder) {
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file()) return true;
  return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = fuzz::Parts(data, size, 5);
  const std::string dir = fuzz::ScratchFolder("organization");
  fuzz::PutFile(dir + "O.txt", parts[0]);
  // Each weight class gets a roster file, empty except for class 7, which holds the input's
  // roster.
  for (int k = 0; k < kWeightClassCount; ++k)
    fuzz::PutFile(dir + "Fighters/" + TOrganization::RosterFileName("O", k),
                  k == 7 ? parts[3] : "");
  // The referee list is fixed, so its content is not under test.
  fuzz::PutFile(dir + "RefList/" + TOrganization::RefereeListFileName("O"), "The Referee\r\n");
  // The same bytes serve as both champions lists.
  fuzz::PutFile(dir + "Champions/" + TOrganization::ChampionsFileName("O"), parts[2]);
  fuzz::PutFile(dir + "Champions/" + TOrganization::KBChampionsFileName("O"), parts[2]);
  const TStrings lines = SplitLines(parts[0]);
  // The second line names the records file, which is written only for a name that IsSafeFileName
  // accepts and that is shorter than 200 bytes.
  if (lines.size() > 1 && IsSafeFileName(lines[1]) && lines[1].size() < 200)
    fuzz::PutFile(dir + "Records/" + TOrganization::RecordsFileName(lines[1]), parts[1]);

  TOrganization o;
  try {
    o.Load(dir, "O");
  } catch (const EZvkError&) {
    return 0;
  }
  if (!parts[4].empty()) o.Chairman = parts[4];
  const std::string out = dir + "Out/";
  try {
    o.Save(out, "O");
  } catch (const EFileError&) {
    // Out/ does not exist before the save, since the scratch folder is emptied for each input, so
    // any file in it came from the failed save.
    fuzz::Require(!HoldsAFile(out), "a set that fails to save writes none of its files");
    return 0;
  }
  TOrganization back;
  try {
    back.Load(out, "O");
  } catch (const EZvkError&) {
    fuzz::Require(false, "a saved organization set reads back");
  }
  fuzz::Require(back.ToLines() == o.ToLines() && back.RecordLines() == o.RecordLines() &&
                    back.Champions == o.Champions && back.Rosters == o.Rosters,
                "a saved organization set reads back unchanged");
  return 0;
}
