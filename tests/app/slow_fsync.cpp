// Preloaded into the game by run_end_test.cpp: every fsync takes 300 ms, as
// on a slow or busy disk, so that a save still on its way to the disk is
// seen from outside instead of being over in a millisecond.
#include <dlfcn.h>
#include <unistd.h>

#include <ctime>

namespace {
constexpr long kDelayNanoseconds = 300'000'000;

int delayThen(int (*real)(int), int fd) {
  timespec delay{0, kDelayNanoseconds};
  nanosleep(&delay, nullptr);
  return real(fd);
}
}  // namespace

extern "C" int fsync(int fd) {
  static auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  return delayThen(real, fd);
}

extern "C" int fdatasync(int fd) {
  static auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
  return delayThen(real, fd);
}
