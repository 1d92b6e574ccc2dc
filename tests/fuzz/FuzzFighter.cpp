// The fighter file with its history (parts: fighter file, history file, and a nickname as the
// editor's text box may hold it). A fighter that loads has finite derived values, saves unless
// its name is refused, and reads back with the same lines.
#include <cmath>

#include "Errors.h"
#include "Fighter.h"
#include "FuzzSupport.h"
#include "Paths.h"
#include "RandomSource.h"
#include "TextFile.h"
#include "TextUtils.h"

using namespace zvk;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = fuzz::Parts(data, size, 3);
  const std::string dir = fuzz::ScratchFolder("fighter");
  fuzz::PutFile(dir + "Fighters/F.txt", parts[0]);
  const TStrings lines = SplitLines(parts[0]);
  if (lines.size() > 1 && IsSafeFileName(lines[1]) && lines[1].size() < 200)
    fuzz::PutFile(dir + "Records/" + lines[1] + ".txt", parts[1]);

  TSeededRandom dice(7);
  TRandomScope scope(dice);
  TFighter f;
  try {
    f.LoadFromFile(dir + "Fighters/F.txt", dir + "Records/");
  } catch (const EZvkError&) {
    return 0;
  }
  for (double value :
       {f.AttackRating(), f.DefenseRating(), f.DamageRating(), f.InitiativeRating(),
        f.OverallPercent(), f.FitnessPercent(), f.StrikingPercent(), f.GroundPercent(),
        f.MentalPercent(), f.DefensePercent(), f.ClinchAverage(), f.RankingPoints()})
    fuzz::Require(std::isfinite(value), "derived values are finite");
  if (!parts[2].empty()) f.Nickname = parts[2];

  const std::string out = dir + "Out/";
  try {
    f.SaveToFolder(out);
    f.SaveHistory(out + "Records/");
  } catch (const EFileError&) {
    fuzz::Require(!FileNameProblem(f.Name, f.Name + ".txt").empty(),
                  "a fighter's save fails only for a name the check refuses");
    return 0;
  }
  TFighter back;
  try {
    back.LoadFromFile(f.FilePath(out), out + "Records/");
  } catch (const EZvkError&) {
    fuzz::Require(false, "a saved fighter reads back");
  }
  fuzz::Require(back.ToLines() == f.ToLines(), "a saved fighter reads back unchanged");
  fuzz::Require(back.History.Fights.size() == f.History.Fights.size(),
                "a saved history keeps every fight");
  return 0;
}
