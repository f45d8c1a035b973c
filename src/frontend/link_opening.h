#pragma once
// Opening a link from a screen button: the link goes to the browser, and a
// player without one is told so on the screen's message line.
#include <string>

namespace platform {
class Text;
class World;
}  // namespace platform

namespace link_texts {
inline constexpr const char* kNoBrowser = "NO BROWSER TO OPEN THE LINK";
}  // namespace link_texts

// Seconds the no-browser message stays.
inline constexpr float kNoBrowserMessageSeconds = 2;

void OpenLinkFromScreen(platform::World& world, const std::string& url, platform::Text* messageUi);
