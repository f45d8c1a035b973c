#include "platform/log.h"

#include <cstdio>

namespace platform::Debug {
namespace {
// The log is the one process-wide facility: it is output, never simulation state.
bool gEnabled = true;
bool gEcho = true;
Sink gSink;

void write(LogLevel level, std::string_view line) {
  if (level == LogLevel::Plain && !gEnabled) return;
  std::string text(line);
  if (gEcho) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, text.c_str());
  }
  if (gSink) gSink(level, text);
}
}  // namespace

void Log(std::string_view line) { write(LogLevel::Plain, line); }
void LogWarning(std::string_view line) { write(LogLevel::Warning, line); }
void LogError(std::string_view line) { write(LogLevel::Error, line); }
void SetLogEnabled(bool enabled) { gEnabled = enabled; }
bool LogEnabled() { return gEnabled; }
void SetSink(Sink sink) { gSink = std::move(sink); }
void SetEcho(bool echo) { gEcho = echo; }

}  // namespace platform::Debug
