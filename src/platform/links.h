#pragma once
// Opening a link in the player's browser, safely: only a well-formed https
// link is opened, and it is handed to `xdg-open` as one argument of a
// process spawned without a shell, so nothing in the link can run.
#include <string>
#include <string_view>

namespace platform {

enum class LinkResult {
  // Handed to the browser (or, in a run without one, recorded).
  Opened,
  // Not a well-formed https link: nothing ran.
  Refused,
  // No browser opener on this machine.
  NoBrowser,
};

// Longest link accepted, bytes.
inline constexpr size_t kMaxLinkLength = 2048;

// "https://", a host of letters, digits, dots and hyphens with an optional
// port, then a path, query and fragment of URL characters only: no spaces,
// quotes, semicolons, control characters or backslashes, and every '%'
// followed by two hex digits.
bool IsSafeLink(std::string_view url);

// The link as a log line may show it: cut to 200 bytes, control characters escaped.
std::string PrintableLink(std::string_view url);

// Spawns `xdg-open url` (found on PATH) and returns at once; NoBrowser when
// there is none. Refuses what IsSafeLink refuses. Finished openers are
// reaped by later calls and by ReapLinkOpeners.
LinkResult SpawnLinkOpener(const std::string& url);
// Waits for every opener spawned so far to end (tests, shutdown).
void ReapLinkOpeners();

}  // namespace platform
