// The process's memory as the soak benchmarks sample it.
#pragma once

#include <fstream>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zvk::bench {

// Resident memory of the process in KiB (0 where /proc cannot say).
inline double ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return static_cast<double>(value);
    }
    status.ignore(1 << 16, '\n');
  }
  return 0;
}

// Bytes the heap has handed out and not had back, in KiB (0 where the C library cannot say).
// Unlike the resident memory it does not depend on how the allocator keeps freed pages.
inline double HeapInUseKiB() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
  return static_cast<double>(mallinfo2().uordblks) / 1024.0;
#else
  return 0;
#endif
}

}  // namespace zvk::bench
