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
#include <unistd.h>

namespace zvk {

namespace {

[[noreturn]] void RaiseLockError(const std::string& folder, const std::string& reason) {
  throw EFileError("Cannot save in the folder \"" + ShownPath(folder) + "\". " + reason);
}

}  // namespace

TFolderLock::TFolderLock(const std::string& folder, TMode mode) {
  const bool exclusive = mode == Exclusive;
  std::error_code ec;
  if (exclusive && !folder.empty()) std::filesystem::create_directories(folder, ec);
  const std::string path = JoinPath(folder.empty() ? "." : folder, FileName);
  // A reader creates nothing: where no save ever locked the folder there is nothing to wait for,
  // and a folder that is only read (a shipped data root) stays as it is.
  fd_ = exclusive ? ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)
                  : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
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
