#include "support/file_size_limit.h"

#include <csignal>
#include <stdexcept>

namespace testing_support {

FileSizeLimit::FileSizeLimit(size_t bytes) {
  if (getrlimit(RLIMIT_FSIZE, &before_) != 0) throw std::runtime_error("getrlimit failed");
  // Past the limit the kernel sends SIGXFSZ, which would end the test; ignored,
  // the write returns EFBIG instead.
  signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = before_;
  limited.rlim_cur = bytes;
  if (setrlimit(RLIMIT_FSIZE, &limited) != 0) throw std::runtime_error("setrlimit failed");
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &before_);
  std::signal(SIGXFSZ, signalBefore_);
}

}  // namespace testing_support
