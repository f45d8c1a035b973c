#pragma once
// Screenshots read back for the tests that look at the window.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // The pixel at column `x`, row `yFromTop`.
  const uint8_t* at(int x, int yFromTop) const {
    return &rgba[(static_cast<size_t>(yFromTop) * width + x) * 4];
  }
};

// The PNG at `path`; an empty picture when it cannot be read.
Picture LoadPicture(const std::string& path);
// Distinct colours, in steps of 8 per channel.
size_t DistinctColours(const Picture& p);
