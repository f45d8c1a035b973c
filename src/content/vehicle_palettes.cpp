/*
 * Holds seven fixed paint colours for each of the six packs and hands out a read-only view of one
 * set. The arrays are compile-time constants that nothing changes, so repeated calls with one pack
 * give the same colours in the same order.
 */
#include "content/vehicle_palettes.h"

#include <array>

namespace content {
namespace {

using platform::Color;

// Also the fallback for an unknown pack, so a change here shows there too. Each row is red, green,
// blue and alpha, with alpha 1 for opaque; an eighth row needs the array size raised with it.
constexpr std::array<Color, 7> kClassic{{{0.86f, 0.18f, 0.16f, 1},
                                         {0.16f, 0.46f, 0.88f, 1},
                                         {0.98f, 0.78f, 0.12f, 1},
                                         {0.2f, 0.68f, 0.32f, 1},
                                         {0.96f, 0.5f, 0.12f, 1},
                                         {0.12f, 0.7f, 0.72f, 1},
                                         {0.6f, 0.3f, 0.78f, 1}}};
constexpr std::array<Color, 7> kSport{{{0.95f, 0.1f, 0.12f, 1},
                                       {0.05f, 0.55f, 1.0f, 1},
                                       {0.55f, 0.9f, 0.12f, 1},
                                       {1.0f, 0.85f, 0.0f, 1},
                                       {1.0f, 0.45f, 0.0f, 1},
                                       {0.9f, 0.15f, 0.6f, 1},
                                       {0.2f, 0.2f, 0.24f, 1}}};
// Five of the seven run from yellow to orange, so these neighbours differ less in hue than the
// classic ones.
constexpr std::array<Color, 7> kTaxi{{{1.0f, 0.8f, 0.05f, 1},
                                      {0.96f, 0.62f, 0.08f, 1},
                                      {1.0f, 0.9f, 0.35f, 1},
                                      {0.85f, 0.7f, 0.1f, 1},
                                      {0.98f, 0.5f, 0.2f, 1},
                                      {0.3f, 0.3f, 0.32f, 1},
                                      {0.92f, 0.85f, 0.6f, 1}}};
constexpr std::array<Color, 7> kRetro{{{0.55f, 0.85f, 0.72f, 1},
                                       {0.96f, 0.88f, 0.66f, 1},
                                       {0.55f, 0.72f, 0.92f, 1},
                                       {0.95f, 0.55f, 0.5f, 1},
                                       {0.88f, 0.72f, 0.2f, 1},
                                       {0.6f, 0.7f, 0.45f, 1},
                                       {0.75f, 0.6f, 0.85f, 1}}};
// Blue is the highest channel in each row. The second colour is near white and the sixth a dark
// navy, kinds of colour the classic palette keeps out.
constexpr std::array<Color, 7> kPolice{{{0.15f, 0.3f, 0.7f, 1},
                                        {0.85f, 0.86f, 0.88f, 1},
                                        {0.12f, 0.12f, 0.14f, 1},
                                        {0.3f, 0.55f, 0.9f, 1},
                                        {0.55f, 0.58f, 0.62f, 1},
                                        {0.08f, 0.14f, 0.32f, 1},
                                        {0.62f, 0.78f, 0.95f, 1}}};
constexpr std::array<Color, 7> kFuture{{{0.1f, 0.9f, 0.95f, 1},
                                        {0.95f, 0.2f, 0.8f, 1},
                                        {0.6f, 1.0f, 0.2f, 1},
                                        {0.55f, 0.3f, 1.0f, 1},
                                        {0.8f, 0.82f, 0.88f, 1},
                                        {1.0f, 0.35f, 0.55f, 1},
                                        {0.2f, 0.5f, 1.0f, 1}}};

}  // namespace

// The span points into the arrays above without copying, and stays valid because they live as long
// as the program. Both -1 and 6 reach the default, as pack 0 does; a new pack needs its own case
// or it wears the classic colours.
std::span<const Color> VehiclePalette(int pack) {
  switch (pack) {
    case 1:
      return kSport;
    case 2:
      return kTaxi;
    case 3:
      return kRetro;
    case 4:
      return kPolice;
    case 5:
      return kFuture;
    default:
      return kClassic;
  }
}

}  // namespace content
