#pragma once
// `zazurir-capture AUTHORING.json LEVEL.json`: captures the authoring scene
// into the level asset. The asset's hand-set fields stay as they are; an
// asset whose `dataAlreadyStored` is set is left alone. The asset is
// replaced whole (temporary file, then rename) or not at all, and every
// failure is one line on `err` naming the file, and the field or child
// where there is one.
#include <ostream>
#include <string>
#include <vector>

namespace capture {

inline constexpr int kExitOk = 0;
// Bad input, a capture that did not complete, or an asset that could not be written.
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// `args` are the arguments after the program name.
int RunCaptureCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
std::string CaptureUsage();

}  // namespace capture
