/*
 * Builds the start-up list of required data files that are missing, unreadable or too short, each
 * with what the program loses without it. Misc.txt is judged by the lines utils already holds and
 * is the only problem marked fatal, added first. The Utils files are read here and compared with
 * the line counts in a table. Each comment-catalogue list counts as wanting only when utils left
 * it empty. RequiredFilesReport joins the problem texts.
 */
#include "RequiredFiles.h"

#include <algorithm>
#include <utility>

#include "ApplicationUtils.h"
#include "Errors.h"
#include "NamedLines.h"
#include "Numbers.h"
#include "Paths.h"
#include "TextFile.h"

namespace zvk {

namespace {

// A file of the utilities folder and the lines read from it by index.
struct TUtilsFile {
  const char* File;
  int Lines;
  const char* Effect;
};

// Each entry gives a file, the number of lines it must hold and the effect of missing them.
// Messages.txt needs msLastBoutHalfFilled + 1 lines so that this index can be read.
constexpr TUtilsFile kUtilsFiles[] = {
    {"Weight.txt", 8, "weight classes are shown without their names"},
    {"Style.txt", 1, "the fighting style lists stay empty"},
    {"Dirty.txt", 1, "the dirty fighting lists stay empty"},
    {"Fancy.txt", 1, "the fancy move lists stay empty"},
    {"Tactical.txt", 1, "the tactic lists stay empty"},
    {"Messages.txt", msLastBoutHalfFilled + 1,
     "the card grid's \"Match Maker\" warning cannot be shown"},
};

// For example, 1 gives "1 line" and 3 gives "3 lines".
std::string LinesText(size_t n) {
  return n == 1 ? "1 line" : IntToStr(static_cast<long long>(n)) + " lines";
}

// "is missing", the read error, or "holds n lines; m are needed" when short; empty when sound.
std::string ProblemOf(const std::string& path, size_t held, int needed, bool* exists) {
  *exists = FileExists(path);
  // Missing is checked before the count, so an absent file is never reported as empty. A file that
  // holds enough lines gives the empty string.
  if (!*exists) return "is missing";
  if (held >= static_cast<size_t>(needed)) return {};
  // For example, 0 lines held gives "is empty", and 3 held of 8 needed gives "holds 3 lines; 8 are
  // needed".
  if (held == 0) return "is empty";
  return "holds " + LinesText(held) + "; " + IntToStr(needed) + " are needed";
}

}  // namespace

std::string TRequiredFileProblem::Text() const {
  return "\"" + Path + "\" " + Problem + ": " + Effect + ".";
}

std::vector<TRequiredFileProblem> CheckRequiredFiles(const TApplicationUtils& utils) {
  std::vector<TRequiredFileProblem> problems;
  bool exists = false;

  const std::string misc = FindDataFile(utils.CommentsDir, "Misc.txt");
  // Misc.txt is not read again here; its line count is the size of utils.Misc.
  const std::string miscProblem = ProblemOf(misc, utils.Misc.size(), kMiscLinesRequired, &exists);
  if (!miscProblem.empty())
    problems.push_back({ShownPath(misc), miscProblem, "ZVK cannot start without it", true});

  for (const TUtilsFile& required : kUtilsFiles) {
    const std::string path = FindDataFile(utils.UtilsDir, required.File);
    TStrings lines;
    std::string problem;
    // A read error is caught per file, so one unreadable Utils file is reported and the remaining
    // files are still checked.
    try {
      ReadLinesIfPresent(path, lines);
      problem = ProblemOf(path, lines.size(), required.Lines, &exists);
    } catch (const EZvkError& e) {
      problem = std::string("cannot be read (") + e.what() + ")";
    }
    if (!problem.empty()) problems.push_back({ShownPath(path), problem, required.Effect, false});
  }

  // A list may be fed by two files (the later one wins): it is wanting only when it ended up
  // empty, and then the last file that feeds it is named, once per file.
  std::vector<std::pair<TStrings TApplicationUtils::*, const char*>> lists;
  // For each list field, the last file in catalogue order replaces earlier ones. For example,
  // entries (A, x.txt) then (A, y.txt) leave (A, y.txt). Misc is skipped here because it was
  // already checked above as fatal.
  for (const TApplicationUtils::TCommentFile& entry : TApplicationUtils::CommentFiles()) {
    if (entry.Field == &TApplicationUtils::Misc) continue;
    auto it = std::find_if(lists.begin(), lists.end(),
                           [&entry](const auto& list) { return list.first == entry.Field; });
    if (it == lists.end())
      lists.emplace_back(entry.Field, entry.File);
    else
      it->second = entry.File;
  }
  std::vector<std::string> named;
  for (const auto& [field, file] : lists) {
    // A list that holds any line is not reported, even when one of the files that feed it is
    // missing.
    if (!(utils.*field).empty()) continue;
    const std::string path = FindDataFile(utils.CommentsDir, file);
    // Paths already reported are skipped, so a file that is last for two empty lists appears once.
    if (std::find(named.begin(), named.end(), path) != named.end()) continue;
    named.push_back(path);
    problems.push_back({ShownPath(path), FileExists(path) ? "is empty" : "is missing",
                        "the play-by-play has none of its lines", false});
  }
  return problems;
}

std::string RequiredFilesReport(const std::vector<TRequiredFileProblem>& problems) {
  std::string report;
  for (const TRequiredFileProblem& p : problems) {
    // The separator goes only between entries, so the report has no trailing CR LF, and an empty
    // list of problems gives an empty string.
    if (!report.empty()) report += "\r\n";
    report += p.Text();
  }
  return report;
}

}  // namespace zvk
