#pragma once
// PNG files from RGBA pixels.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Encodes `rgba` (width x height, top row first) as PNG bytes; empty on failure.
std::string EncodePng(const std::vector<uint8_t>& rgba, int width, int height);
// Writes the PNG atomically; `error` says why when it fails.
bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height,
              std::string* error = nullptr);

}  // namespace platform
