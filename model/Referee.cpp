/*
 * Reads and writes a referee as eight lines in a fixed order: the name, the six integer ratings,
 * then the opening quote. Loading reads each line through a TLineReader over the file's lines, and
 * any failure is passed to the reader's Rethrow. Saving checks the name first, clamps each rating
 * and writes the same eight-line layout that loading expects.
 */
#include "Referee.h"

#include "LineReader.h"
#include "Numbers.h"
#include "Paths.h"
#include "TextFile.h"
#include "TextUtils.h"

namespace zvk {

void TReferee::LoadFromFile(const std::string& path) {
  const TStrings lines = ReadLines(path, FileKind);
  TLineReader in(lines, path);
  // Field by field, so a short or broken file keeps what was read before the failing line.
  try {
    Name = in.Text(0);
    TKOAwareness = in.Int(1);
    SubmissionAwareness = in.Int(2);
    Strictness = in.Int(3);
    StandUpTendency = in.Int(4);
    BreakClinchTendency = in.Int(5);
    Professionalism = in.Int(6);
    BeginQuote = in.Text(7);
  } catch (...) {
    in.Rethrow();
  }
}

std::string TReferee::FilePath(const std::string& folder) const {
  return JoinPath(folder, FileNameOf(Name + ".txt"));
}

void TReferee::SaveToFolder(const std::string& folder) const {
  // The name is checked before the lines are built or written, so an unusable name leaves the
  // folder untouched.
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
  // For example, -3 and 0 both give 1, 12 gives 10, and 7 stays 7.
  if (value <= 0) return 1;
  if (value > 10) return 10;
  return value;
}

}  // namespace zvk
