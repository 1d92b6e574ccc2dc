// The advisory lock that serialises the saves of one folder's files between the programs: an
// organization set, a class folder's fighter files, the records folder's histories. A save holds
// it exclusively while it compares with the disk, writes and renames; a set's reader holds it
// shared, so it never reads half of one save and half of another.
//
// The lock is the system's lock on the file ".zvk.lock" in the folder. The system drops it when
// its holder ends, however it ends, so a lock left by a program that was killed never blocks;
// the file itself stays, empty, and is not a data file of any listing. Whoever takes the lock
// first finishes a set's save that a kill cut off during its renames (FinishInterruptedSave).
#pragma once

#include <string>

namespace zvk {

class TFolderLock {
 public:
  enum TMode { Exclusive, Shared };

  // Takes the lock of folder (created when missing), waiting while another program holds it.
  // An exclusive lock that cannot be had (the folder cannot be written, or the other program
  // holds it past the wait) raises EFileError naming the folder; nothing has been written then.
  // A shared lock that cannot be had (no save ever locked the folder) is given up silently: a
  // reader that cannot lock reads without the lock.
  explicit TFolderLock(const std::string& folder, TMode mode = Exclusive);
  ~TFolderLock();
  TFolderLock(const TFolderLock&) = delete;
  TFolderLock& operator=(const TFolderLock&) = delete;

  bool Held() const { return fd_ >= 0; }

  static constexpr const char* FileName = ".zvk.lock";
  // How long a save waits for another program's save before it gives up.
  static constexpr int WaitMilliseconds = 10000;

 private:
  int fd_ = -1;
};

}  // namespace zvk
