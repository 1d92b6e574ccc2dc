// What stands under a path that a program was asked to open as a file and that is no file it can
// read: the words the user is given instead of a plain "File not found." for a folder, a pipe or a
// link that goes nowhere.
#pragma once

#include <string>

namespace zvk {

// Empty when path names a regular file (through links); otherwise one sentence saying what is
// there: "File not found.", "It is a folder, not a file.", "It is a named pipe, not a file.",
// "It is a link that leads round in a loop.", and the like.
std::string NotAFileText(const std::string& path);

}  // namespace zvk
