#include "content/pack_looks.h"

#include <array>

namespace content {

namespace {
// Each pack's own colour, the one its picture shows: classic red, sports
// blue, taxi yellow, retro mint, police navy (its doors and roof white),
// future silver (its lights cyan).
const std::array<platform::Color, kPackCount> kVehicleColors{{{0.85f, 0.15f, 0.15f, 1},
                                                              {0.1f, 0.42f, 0.95f, 1},
                                                              {1.0f, 0.82f, 0.02f, 1},
                                                              {0.45f, 0.85f, 0.72f, 1},
                                                              {0.1f, 0.2f, 0.5f, 1},
                                                              {0.82f, 0.86f, 0.92f, 1}}};
const std::array<platform::Color, kPackCount> kTrailColors{{{0.1f, 0.1f, 0.1f, 1},
                                                            {1.0f, 0.3f, 0.1f, 1},
                                                            {0.15f, 0.55f, 1.0f, 1},
                                                            {0.45f, 0.95f, 0.2f, 1},
                                                            {0.7f, 0.3f, 0.95f, 1},
                                                            {1.0f, 0.8f, 0.15f, 1}}};

// The range test comes before the cast, since a negative int would become a huge size_t. Thus -1
// and 6 both give 0, while 5 stays 5.
size_t index(int pack) {
  return pack >= 0 && pack < kPackCount ? static_cast<size_t>(pack) : 0;
}
}  // namespace

platform::Color VehiclePackColor(int pack) {
  return kVehicleColors[index(pack)];
}

platform::Color TrailPackColor(int pack) {
  return kTrailColors[index(pack)];
}

}  // namespace content
