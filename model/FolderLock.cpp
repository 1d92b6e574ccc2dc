#include "FolderLock.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "Errors.h"
#include "Paths.h"
#include "TextFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zvk {

namespace {

[[noreturn]] void RaiseLockError(const std::string& folder, const std::string& reason) {
  throw EFileError("Cannot save in the folder \"" + ShownPath(folder) + "\". " + reason);
}

// The lock file of path opened for flock, never waiting and never through a link: read and
// written where this user may, read-only where the file is another user's (flock needs no more;
// only a file system that locks through byte ranges wants it writable, and there it is ours).
// Created only for an exclusive lock. -1 with errno when it cannot be opened; notAFile when the
// name holds something else than a regular file (a pipe, a folder, a link), whose open could
// wait for ever or lock something else.
int OpenLockFile(const std::string& path, bool exclusive, bool& notAFile) {
  constexpr int kFlags = O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY;
  int fd = -1;
  if (exclusive) {
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0666);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == EISDIR))
      fd = ::open(path.c_str(), O_RDONLY | kFlags);
  } else {
    fd = ::open(path.c_str(), O_RDONLY | kFlags);
  }
  if (fd < 0) {
    notAFile = errno == ELOOP || errno == ENXIO || errno == EISDIR;
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    notAFile = true;
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

TFolderLock::TFolderLock(const std::string& folder, TMode mode) {
  const bool exclusive = mode == Exclusive;
  std::error_code ec;
  if (exclusive && !folder.empty()) std::filesystem::create_directories(folder, ec);
  const std::string dir = folder.empty() ? "." : folder;
  const std::string path = JoinPath(dir, FileName);
  // A reader creates nothing: where no save ever locked the folder there is nothing to wait for,
  // and a folder that is only read (a shipped data root) stays as it is.
  bool notAFile = false;
  fd_ = OpenLockFile(path, exclusive, notAFile);
  // Something that is no file under the lock's name is left as it is: every program that finds
  // it locks the folder itself instead, so they still keep out of each other's saves.
  if (fd_ < 0 && notAFile) fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    if (!exclusive) return;
    RaiseLockError(folder, std::strerror(errno));
  }
  // Polled rather than blocking, so a program that hangs while it holds the lock costs the
  // other one a clear message instead of a frozen window.
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(WaitMilliseconds);
  const int operation = (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
  auto pause = std::chrono::microseconds(200);
  while (::flock(fd_, operation) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
      ::close(fd_);
      fd_ = -1;
      if (!exclusive) return;
      RaiseLockError(folder, error == EWOULDBLOCK
                                 ? "Another program is saving there; try again in a moment."
                                 : std::strerror(error));
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::microseconds(20000));
  }
  // A save killed during its renames is finished by the next holder, before it reads or writes.
  FinishInterruptedSave(folder);
}

TFolderLock::~TFolderLock() {
  // Closing the file releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace zvk
