#pragma once
// The values the publisher's remote configuration hands out, as the
// simulated service serves them: read from "config/remote_config.json" in
// the assets folder (as shipped: every second chance at a full-screen ad,
// AdJump 2, and at least AdInterval seconds between two). A missing
// file or a key without a usable value: one log line naming the file and
// the key, and the preference default for it.
#include <nlohmann/json.hpp>
#include <string>

namespace platform {
class World;
}

// {"BannerShow": 1, "HideAllAds": 0, "Gameplay": 1, "Native": 1, "AdJump": 1,
//  "AdInterval": 210}.
nlohmann::json BuiltInRemoteConfigValues();
// Reads `text` (the file's content, or null when it cannot be read) as the
// file at `path`.
nlohmann::json ParseRemoteConfigValues(const std::string* text, const std::string& path);
// Hands the shipped values to the world's simulated service, unless the ad
// simulation's own configuration already names the server's values.
void PublishRemoteConfigValues(platform::World& world);
