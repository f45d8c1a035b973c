#include "platform/termination.h"

#include <csignal>

namespace platform {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Set by the handler, read by the frame loops: all a handler may safely do.
volatile std::sig_atomic_t gRequested = 0;

extern "C" void onTerminationRequest(int signal) {
  gRequested = signal;
}

}  // namespace

void CatchTerminationRequests() {
  struct sigaction action {};
  action.sa_handler = onTerminationRequest;
  sigemptyset(&action.sa_mask);
  for (int signal : kSignals) sigaction(signal, &action, nullptr);
}

int TerminationRequested() {
  return gRequested;
}

const char* TerminationSignalName(int signal) {
  switch (signal) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    case SIGHUP:
      return "SIGHUP";
  }
  return "a signal";
}

}  // namespace platform
