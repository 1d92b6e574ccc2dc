/*
 * Names, in one sentence for the user, what lies at a path that is not a readable regular file. It
 * asks stat first, which follows links, and then lstat when stat finds nothing.
 */
#include "FileProblems.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace zvk {

std::string NotAFileText(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    const int error = errno;
    struct stat entry {};
    if (error == ELOOP) return "It is a link that leads round in a loop.";
    // When stat fails with ENOENT but lstat finds a link, the link exists while its target does
    // not.
    if (error == ENOENT && ::lstat(path.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode))
      return "It is a link to a file that is not there.";
    if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG) return "File not found.";
    return std::string("It cannot be read: ") + std::strerror(error) + ".";
  }
  if (S_ISREG(info.st_mode)) return {};
  if (S_ISDIR(info.st_mode)) return "It is a folder, not a file.";
  if (S_ISFIFO(info.st_mode)) return "It is a named pipe, not a file.";
  if (S_ISSOCK(info.st_mode)) return "It is a socket, not a file.";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "It is a device, not a file.";
  return "It is not a file.";
}

}  // namespace zvk
