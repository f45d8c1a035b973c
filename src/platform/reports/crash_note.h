#pragma once
// The short note a crashing process leaves: installed once per process, it
// writes "<heading>\n<what happened>\n" to a fixed path on a fatal signal
// (async-signal-safe: open, write, close) or an uncaught exception, then
// lets the process end as it would have.
#include <string>

namespace platform {

void InstallCrashNote(const std::string& path, const std::string& heading);

}  // namespace platform
