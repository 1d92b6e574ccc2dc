#include "Referee.h"

#include "Numbers.h"
#include "Paths.h"
#include "TextFile.h"
#include "TextUtils.h"

namespace zvk {

void TReferee::LoadFromFile(const std::string& path) {
  const TStrings lines = ReadLines(path);
  // Field by field, so a short or broken file keeps what was read before the failing line.
  Name = LineAt(lines, 0);
  TKOAwareness = StrToInt(LineAt(lines, 1));
  SubmissionAwareness = StrToInt(LineAt(lines, 2));
  Strictness = StrToInt(LineAt(lines, 3));
  StandUpTendency = StrToInt(LineAt(lines, 4));
  BreakClinchTendency = StrToInt(LineAt(lines, 5));
  Professionalism = StrToInt(LineAt(lines, 6));
  BeginQuote = LineAt(lines, 7);
}

std::string TReferee::FilePath(const std::string& folder) const {
  return JoinPath(folder, Name + ".txt");
}

void TReferee::SaveToFolder(const std::string& folder) const {
  CheckFileName(Name, Name + ".txt");
  const TStrings lines = {Name,
                          IntToStr(ClampRating(TKOAwareness)),
                          IntToStr(ClampRating(SubmissionAwareness)),
                          IntToStr(ClampRating(Strictness)),
                          IntToStr(ClampRating(StandUpTendency)),
                          IntToStr(ClampRating(BreakClinchTendency)),
                          IntToStr(ClampRating(Professionalism)),
                          SingleLine(BeginQuote)};
  WriteLines(FilePath(folder), lines);
}

int TReferee::ClampRating(int value) {
  if (value <= 0) return 1;
  if (value > 10) return 10;
  return value;
}

}  // namespace zvk
