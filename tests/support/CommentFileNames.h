// Every file of the comment catalogue once, in the order of its first load (a list such as
// FaceCutsStoppage loads a file another list loads too).
#pragma once

#include <algorithm>
#include <string>

#include "ApplicationUtils.h"

namespace zvk::test {

inline TStrings CommentFileNames() {
  TStrings names;
  for (const TApplicationUtils::TCommentFile& entry : TApplicationUtils::CommentFiles())
    if (std::find(names.begin(), names.end(), entry.File) == names.end())
      names.emplace_back(entry.File);
  return names;
}

}  // namespace zvk::test
