#pragma once
// Where the shipped data lives (the game's assets, the ad configuration).
#include <string>

namespace platform {

// The environment variable ZAZURIR_ASSETS when set, else the source tree's
// assets/ folder compiled in at build time.
std::string AssetsDirectory();

}  // namespace platform
