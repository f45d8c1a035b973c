#pragma once
// The engine's log: plain, warning and error lines of free text.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Plain, Warning, Error };

namespace Debug {
void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

// The switch the splash screen turns off: plain (debug) lines are dropped,
// warnings and errors still go out so a maintainer never loses them.
void SetLogEnabled(bool enabled);
bool LogEnabled();

// Where lines go; stderr by default. Tests install a sink to read them.
using Sink = std::function<void(LogLevel, const std::string&)>;
void SetSink(Sink sink);
// Also echo to stderr (on by default; tests usually turn it off).
void SetEcho(bool echo);

// The last lines written (at most kRecentLines), oldest first, each with
// its level's "warning: " or "error: " prefix: what a problem report shows.
inline constexpr size_t kRecentLines = 200;
std::vector<std::string> RecentLines();
}  // namespace Debug

}  // namespace platform
