#pragma once
// Makes every write of this process past `bytes` into a file fail, as a full
// disk would, for as long as it lives. Unlike taking away permissions this
// holds for root too, so a test of a failed write fails the same everywhere.
#include <sys/resource.h>

#include <cstddef>

namespace testing_support {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(size_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  void (*signalBefore_)(int) = nullptr;
};

}  // namespace testing_support
