#include "platform/log.h"

#include <cstdio>
#include <deque>

namespace platform::Debug {
namespace {
// The log is the one process-wide facility: it is output, never simulation state.
bool gEnabled = true;
bool gEcho = true;
Sink gSink;
// The last lines written, oldest first, for problem reports.
std::deque<std::string> gRecent;

void write(LogLevel level, std::string_view line) {
  if (level == LogLevel::Plain && !gEnabled) return;
  std::string text(line);
  const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  gRecent.push_back(tag + text);
  if (gRecent.size() > kRecentLines) gRecent.pop_front();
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
std::vector<std::string> RecentLines() { return {gRecent.begin(), gRecent.end()}; }

}  // namespace platform::Debug
