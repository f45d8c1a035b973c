#include "content/app_icon.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace content {
namespace {

struct Colour {
  float r, g, b;
};

// A rounded rectangle in the icon's unit square (0..1, y down).
struct RoundedBox {
  float x0, y0, x1, y1, radius;
  bool contains(float x, float y) const {
    const float cx = std::clamp(x, x0 + radius, x1 - radius);
    const float cy = std::clamp(y, y0 + radius, y1 - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius && x >= x0 && x <= x1 &&
           y >= y0 && y <= y1;
  }
};

struct Layer {
  RoundedBox box;
  Colour colour;
};

constexpr Colour kAsphalt{0.20f, 0.25f, 0.33f};
constexpr Colour kLine{0.95f, 0.95f, 0.92f};
constexpr Colour kCar{0.98f, 0.74f, 0.16f};
constexpr Colour kGlass{0.13f, 0.17f, 0.24f};

// Back to front; the first is the icon's outline.
constexpr std::array<Layer, 7> kLayers{{
    {{0.02f, 0.02f, 0.98f, 0.98f, 0.20f}, kAsphalt},
    {{0.14f, 0.10f, 0.20f, 0.90f, 0.02f}, kLine},
    {{0.80f, 0.10f, 0.86f, 0.90f, 0.02f}, kLine},
    {{0.30f, 0.14f, 0.70f, 0.86f, 0.12f}, kCar},
    // The windscreen at the front (top), the rear window behind.
    {{0.36f, 0.30f, 0.64f, 0.43f, 0.04f}, kGlass},
    {{0.37f, 0.66f, 0.63f, 0.75f, 0.04f}, kGlass},
    // The roof between them.
    {{0.36f, 0.45f, 0.64f, 0.64f, 0.05f}, kCar},
}};

// Samples per pixel along each axis: edges are smooth at 16 pixels too.
constexpr int kSamples = 4;

}  // namespace

std::vector<uint8_t> DrawAppIcon(int size) {
  std::vector<uint8_t> rgba(static_cast<size_t>(std::max(size, 0)) * std::max(size, 0) * 4, 0);
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      float r = 0, g = 0, b = 0, covered = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const float x = (px + (sx + 0.5f) / kSamples) / size;
          const float y = (py + (sy + 0.5f) / kSamples) / size;
          const Colour* top = nullptr;
          for (const Layer& layer : kLayers)
            if (layer.box.contains(x, y)) top = &layer.colour;
          if (!top) continue;
          r += top->r;
          g += top->g;
          b += top->b;
          covered += 1;
        }
      uint8_t* p = &rgba[(static_cast<size_t>(py) * size + px) * 4];
      if (covered == 0) continue;
      // Colour averaged over the covered samples (straight alpha).
      p[0] = static_cast<uint8_t>(std::lround(255 * r / covered));
      p[1] = static_cast<uint8_t>(std::lround(255 * g / covered));
      p[2] = static_cast<uint8_t>(std::lround(255 * b / covered));
      p[3] = static_cast<uint8_t>(std::lround(255 * covered / (kSamples * kSamples)));
    }
  return rgba;
}

}  // namespace content
