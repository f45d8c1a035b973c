/*
 * Installs handlers for five fatal signals and for std::terminate, which write a heading and a
 * cause to a file and then end the process. Path and heading are copied into static buffers
 * beforehand, so the signal path needs no allocation.
 */
#include "platform/reports/crash_note.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace platform {

namespace {

// Fixed buffers: a signal handler may not allocate.
char gPath[1024];
char gHeading[256];
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

void writeNote(const char* what) {
  const int fd = open(gPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  auto put = [fd](const char* text) {
    ssize_t ignored = write(fd, text, std::strlen(text));
    (void)ignored;
  };
  put(gHeading);
  put("\n");
  put(what);
  put("\n");
  close(fd);
}

const char* signalName(int sig) {
  switch (sig) {
    case SIGSEGV:
      return "fatal signal SIGSEGV (invalid memory access)";
    case SIGABRT:
      return "fatal signal SIGABRT (aborted)";
    case SIGFPE:
      return "fatal signal SIGFPE (arithmetic error)";
    case SIGILL:
      return "fatal signal SIGILL (illegal instruction)";
    case SIGBUS:
      return "fatal signal SIGBUS (bus error)";
  }
  return "fatal signal";
}

// Keeps the first note: a second fatal signal would otherwise truncate the file and replace the
// cause.
bool gNoteWritten = false;

void onSignal(int sig) {
  if (!gNoteWritten) {
    gNoteWritten = true;
    writeNote(signalName(sig));
  }
  // End as the signal would have.
  std::signal(sig, SIG_DFL);
  // With the default action restored, the process ends with the original signal as its status.
  std::raise(sig);
}

void onTerminate() {
  std::string what = "uncaught exception";
  if (auto current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& e) {
      what += ": ";
      what += e.what();
    } catch (...) {
    }
  }
  gNoteWritten = true;
  writeNote(what.c_str());
  // Without this, abort() would enter onSignal first.
  std::signal(SIGABRT, SIG_DFL);
  std::abort();
}

}  // namespace

void InstallCrashNote(const std::string& path, const std::string& heading) {
  // Longer text is cut at 1023 bytes; the static buffer's last byte is never written and stays the
  // terminating zero.
  std::strncpy(gPath, path.c_str(), sizeof gPath - 1);
  std::strncpy(gHeading, heading.c_str(), sizeof gHeading - 1);
  for (int sig : kSignals) std::signal(sig, onSignal);
  std::set_terminate(onTerminate);
}

}  // namespace platform
