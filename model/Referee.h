// A referee: a name, six ratings (1..10 when edited) that set how he judges stoppages, fouls,
// stand-ups and clinch breaks, and an opening quote. Stored as one 8-line file named after him.
#pragma once

#include <memory>
#include <string>

#include "TextFile.h"

namespace zvk {

class TReferee {
 public:
  std::string Name;             // line 0; the file's stem
  int TKOAwareness = 5;         // line 1
  int SubmissionAwareness = 5;  // line 2
  int Strictness = 5;           // line 3
  int StandUpTendency = 5;      // line 4
  int BreakClinchTendency = 5;  // line 5
  int Professionalism = 5;      // line 6
  std::string BeginQuote;       // line 7

  // Eight short lines; nothing after them is read.
  static constexpr TFileKind FileKind{"referee file", size_t{64} << 10, kAllLines, 8};
  // Reads the eight lines in order without clamping (the engine uses the ratings as they
  // stand). Throws EFileError for a missing file, EListError for a short one and EConvertError
  // for a rating that is not an integer; the fields read before the failure keep their values.
  void LoadFromFile(const std::string& path);
  // Writes folder + Name + ".txt" with every rating clamped to 1..10. Throws EFileError when the
  // name cannot be a file name (nothing is written) or the save fails.
  void SaveToFolder(const std::string& folder) const;
  // The folder + Name + ".txt" path that SaveToFolder writes.
  std::string FilePath(const std::string& folder) const;

  static int ClampRating(int value);  // 1 for 0 or less, 10 above 10
};

using PReferee = std::shared_ptr<TReferee>;

}  // namespace zvk
