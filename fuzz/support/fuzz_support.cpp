/*
 * Discards the engine's log through its echo and sink settings, and turns a broken property into
 * an abort, which libFuzzer reports as a crash.
 */
#include "support/fuzz_support.h"

#include <cstdio>
#include <cstdlib>

#include "platform/log.h"

namespace fuzz_support {

void Quiet() {
  platform::Debug::SetEcho(false);
  platform::Debug::SetSink([](platform::LogLevel, const std::string&) {});
}

void Broken(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

}  // namespace fuzz_support
