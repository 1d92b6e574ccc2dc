// The data files the simulator cannot do without, checked once at start-up so that a missing or
// cut-short file is reported by name instead of failing wherever a line of it is first read.
#pragma once

#include <string>
#include <vector>

namespace zvk {

class TApplicationUtils;

// One required file that is missing, unreadable or too short.
struct TRequiredFileProblem {
  std::string Path;     // the file, as the user would look for it (no ".." in it)
  std::string Problem;  // "is missing", "holds 3 lines; 8 are needed", or the read error
  std::string Effect;   // what the program does without it
  bool Fatal = false;   // the program cannot start without it
  // "<path>" <problem>: <effect>.
  std::string Text() const;
};

// Checks the simulator's required files: Misc.txt (every line the engine and the windows read by
// index; without it nothing can be shown, so the problem is fatal), Weight.txt (the eight class
// names), the style lists of the arena (Style.txt, Dirty.txt, Fancy.txt, Tactical.txt), line 15
// of Messages.txt, and every list of the comment catalogue that is left empty after
// utils.LoadComments() (each list draws its play-by-play lines from it). Reads the Utils files
// itself; the catalogue is taken as utils holds it. Fatal problems come first.
std::vector<TRequiredFileProblem> CheckRequiredFiles(const TApplicationUtils& utils);

// The problems as the "Error" box shows them, one line (CR LF) each.
std::string RequiredFilesReport(const std::vector<TRequiredFileProblem>& problems);

}  // namespace zvk
