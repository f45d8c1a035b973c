/*
 * Builds the lot mode's meshes from boxes, panels, cylinders and quads, scaled to a requested size
 * in metres. Three entry points each take a kind, pass a fresh builder to the matching helper and
 * return what it collected. Flat shapes lie at y 0 or a small lift above it, and props stand on y
 * 0 and grow upwards, with their detailed side towards -z. Callers that want a prop centred on its
 * object must shift it themselves.
 */
#include "content/lot_meshes.h"

#include <algorithm>
#include <cmath>

#include "platform/mesh/mesh_builder.h"

namespace content {
namespace {

using platform::MeshBuilder;
using platform::MeshData;
using platform::Paint;
using platform::Vec2;
using platform::Vec3;

const Paint kAsphalt{{0.27f, 0.28f, 0.31f}, 1};
const Paint kPaving{{0.72f, 0.71f, 0.68f}, 1};
const Paint kPavingJoint{{0.64f, 0.63f, 0.6f}, 1};
const Paint kConcrete{{0.8f, 0.79f, 0.76f}, 1};
const Paint kPad{{0.46f, 0.46f, 0.47f}, 1};
const Paint kWhiteLine = Paint::fixed({0.95f, 0.95f, 0.92f});
const Paint kYellowLine = Paint::fixed({1.0f, 0.8f, 0.15f});
const Paint kHedge{{0.25f, 0.55f, 0.22f}, 1};
const Paint kLeaves{{0.3f, 0.62f, 0.26f}, 1};
const Paint kBark{{0.45f, 0.3f, 0.18f}, 1};
const Paint kGlass{{0.35f, 0.55f, 0.7f}, 0};
const Paint kDark = Paint::fixed({0.15f, 0.15f, 0.17f});
const Paint kRoof{{0.55f, 0.22f, 0.2f}, 1};
const Paint kGold = Paint::fixed({1.0f, 0.78f, 0.2f});
const Paint kGoldRim = Paint::fixed({0.85f, 0.6f, 0.1f});
const Paint kButton = Paint::fixed({0.2f, 0.75f, 0.3f});
const Paint kBoard = Paint::fixed({0.16f, 0.2f, 0.28f});
const Paint kScreenGlow = Paint::glowing({0.5f, 1.0f, 0.6f});
const Paint kRedGlow = Paint::glowing({1.0f, 0.15f, 0.1f});
const Paint kBlueGlow = Paint::glowing({0.2f, 0.4f, 1.0f});
const Paint kSparkleGlow = Paint::glowing({1.0f, 0.95f, 0.5f});
// Paint floats this far over the surface, metres.
constexpr float kLift = 0.01f;
// Width of the bay and stand lines, metres.
constexpr float kLine = 0.14f;

// Expects x0 < x1 and z0 < z1. The corner order makes the face point up, and swapping one pair
// would turn it down.
void flat(MeshBuilder& b, float x0, float z0, float x1, float z1, float y, Paint p) {
  b.quad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, p);
}

void bayLines(MeshBuilder& b, Vec3 s) {
  const float hx = s.x / 2, hz = s.z / 2;
  // Side lines are centred on the edge, so they reach 0.07 m past the size and neighbouring bays'
  // lines can coincide. The end line below lies wholly inside.
  for (float side : {-1.0f, 1.0f})
    flat(b, side * hx - kLine / 2, -hz, side * hx + kLine / 2, hz, kLift, kWhiteLine);
  flat(b, -hx, hz - kLine, hx, hz, kLift, kWhiteLine);
}

void standFrame(MeshBuilder& b, Vec3 s) {
  const float hx = s.x / 2, hz = s.z / 2;
  for (float side : {-1.0f, 1.0f}) {
    flat(b, side * hx - kLine / 2, -hz, side * hx + kLine / 2, hz, kLift, kYellowLine);
    flat(b, -hx, side * hz - kLine / 2, hx, side * hz + kLine / 2, kLift, kYellowLine);
  }
  // A chevron near the front: where the car will drive off.
  const float w = 0.3f * s.x, tip = 0.32f * s.z, back = tip - 0.22f * s.z;
  // Each arm wound so that it faces up.
  b.quad({0, kLift, tip}, {0, kLift, tip + 0.3f}, {w, kLift, back + 0.3f}, {w, kLift, back},
         kYellowLine);
  // Mirroring x would reverse the winding, so the corners are listed the other way round from the
  // first arm.
  b.quad({0, kLift, tip}, {-w, kLift, back}, {-w, kLift, back + 0.3f}, {0, kLift, tip + 0.3f},
         kYellowLine);
}

void planter(MeshBuilder& b, Vec3 s) {
  // The rim stops growing at 0.45 m and the hedge takes the rest. A planter 0.5 m high gets a 0.3
  // m rim, one 1 m high gets 0.45 m.
  const float rim = std::min(0.45f, s.y * 0.6f);
  b.box({0, rim / 2, 0}, {s.x, rim, s.z}, kConcrete, false);
  b.box({0, rim + (s.y - rim) / 2, 0}, {s.x * 0.86f, s.y - rim, s.z * 0.86f}, kHedge, false);
}

void tree(MeshBuilder& b, Vec3 s) {
  const float trunk = s.y * 0.4f;
  b.cylinder({0, trunk / 2, 0}, {0, 1, 0}, 0.08f * s.x + 0.05f, trunk, 6, kBark, kBark);
  // The crown fills exactly the space above the trunk: at s.y 5 the trunk ends at 2, and the crown
  // is centred at 3.5 with radius 1.5, reaching 5.
  b.sphere({0, trunk + (s.y - trunk) / 2, 0}, {s.x / 2, (s.y - trunk) / 2, s.z / 2}, 4, 7, kLeaves);
}

void kiosk(MeshBuilder& b, Vec3 s) {
  const float body = s.y * 0.78f;
  b.box({0, body / 2, 0}, {s.x * 0.9f, body, s.z * 0.9f}, Paint::body(), false);
  // The window sits 0.01 m in front of the body's -z face, which is at 0.45 of the depth, so the
  // two do not fight for the same depth.
  b.panel({0, body * 0.6f, -s.z * 0.45f - 0.01f}, {0, 0, -1}, {0, 1, 0},
          {s.x * 0.35f, body * 0.18f}, kGlass);
  b.box({0, body + (s.y - body) / 2, 0}, {s.x, s.y - body, s.z}, kRoof, true);
}

void building(MeshBuilder& b, Vec3 s) {
  b.box({0, s.y / 2, 0}, s, Paint::body(), false);
  // Window rows on the side towards the lot (-z) and a dark roof edge.
  const int floors = std::max(1, static_cast<int>(s.y / 3));
  // Rounded down but at least one, so small buildings still get a window. Width 10 gives 4
  // columns, at x -3.75, -1.25, 1.25 and 3.75.
  const int columns = std::max(1, static_cast<int>(s.x / 2.5f));
  for (int f = 0; f < floors; ++f)
    for (int c = 0; c < columns; ++c) {
      const float x = -s.x / 2 + (static_cast<float>(c) + 0.5f) * s.x / static_cast<float>(columns);
      // Floors share the full height evenly: s.y 7 gives 2 floors of 3.5 m, with windows centred
      // at 1.925 and 5.425.
      const float y = (static_cast<float>(f) + 0.55f) * s.y / static_cast<float>(floors);
      b.panel({x, y, -s.z / 2 - 0.01f}, {0, 0, -1}, {0, 1, 0}, {0.6f, 0.7f}, kGlass);
    }
  // Sits on top of s.y and overhangs each side by 0.1 m, so the mesh is slightly larger than the
  // size asked for.
  b.box({0, s.y + 0.1f, 0}, {s.x + 0.2f, 0.2f, s.z + 0.2f}, kDark, false);
}

void petrolPump(MeshBuilder& b, Vec3 s) {
  b.box({0, 0.05f, 0}, {s.x, 0.1f, s.z}, kConcrete, false);
  b.box({0, s.y / 2, 0}, {s.x * 0.7f, s.y * 0.9f, s.z * 0.6f}, Paint::body(), false);
  // The offset follows the body's depth of 0.6 of s.z. Changing one without the other would bury
  // the screen or leave it floating.
  b.panel({0, s.y * 0.7f, -s.z * 0.3f - 0.01f}, {0, 0, -1}, {0, 1, 0}, {s.x * 0.25f, s.y * 0.1f},
          kScreenGlow);
  b.box({s.x * 0.42f, s.y * 0.45f, 0}, {0.08f, s.y * 0.5f, 0.08f}, kDark, false);
}

void charger(MeshBuilder& b, Vec3 s) {
  b.box({0, s.y / 2, 0}, {s.x * 0.5f, s.y, s.z * 0.5f}, Paint::body(), false);
  b.panel({0, s.y * 0.65f, -s.z * 0.25f - 0.01f}, {0, 0, -1}, {0, 1, 0}, {s.x * 0.18f, s.y * 0.22f},
          kScreenGlow);
  // The cap lies above s.y, adding 0.06 m to the requested height.
  b.box({0, s.y + 0.03f, 0}, {s.x * 0.6f, 0.06f, s.z * 0.6f}, kDark, false);
}

void priceBoard(MeshBuilder& b, Vec3 s) {
  // Two posts and a board leaning back 35 degrees, so a camera above and in
  // front sees it nearly face on; the buy button sits along its foot.
  const float lean = 35 * platform::kDegToRad;
  const float boardH = s.y * 0.75f;
  // The board's own axes, at right angles to each other: up leans towards +z, and normal faces -z
  // and upwards.
  const Vec3 up{0, std::cos(lean), std::sin(lean)};
  const Vec3 normal{0, std::sin(lean), -std::cos(lean)};
  // Placed so that the top edge reaches s.y and the foot stays 0.1 m inside the -z edge. At s.y 2
  // the board is 1.5 m long and its middle is at about y 1.39.
  const Vec3 mid{0, s.y - boardH * up.y / 2, boardH * up.z / 2 - s.z / 2 + 0.1f};
  for (float side : {-1.0f, 1.0f})
    b.box({side * s.x * 0.4f, (mid.y) / 2, mid.z}, {0.08f, mid.y, 0.08f}, kDark, false);
  b.panel(mid, normal, up, {s.x / 2, boardH / 2}, kBoard);
  // Lifted along the normal, not along z, to keep an even gap to the tilted board.
  b.panel(mid + normal * 0.01f - up * (boardH * 0.32f), normal, up, {s.x * 0.42f, boardH * 0.14f},
          kButton);
}

void coin(MeshBuilder& b, Vec3 s) {
  // The smaller of width and height sets the radius, so the face stays round in a box that is not
  // square.
  const float r = std::min(s.x, s.y) / 2;
  b.cylinder({0, s.y / 2, 0}, {0, 0, 1}, r, s.z, 16, kGoldRim, kGold);
}

void lightBar(MeshBuilder& b, Vec3 s) {
  // Each half is s.x / 2 wide and centred s.x / 4 from the middle, so the colours meet at x 0.
  b.box({-s.x / 4, s.y / 2, 0}, {s.x / 2, s.y, s.z}, kRedGlow, false);
  b.box({s.x / 4, s.y / 2, 0}, {s.x / 2, s.y, s.z}, kBlueGlow, false);
}

void sparkle(MeshBuilder& b, Vec3 s) {
  // Four thin diamonds in a star, facing -z.
  const Vec3 c{0, s.y / 2, 0};
  // The diamonds are turned by 0, 45, 90 and 135 degrees, and each reaches both ways from the
  // centre. Even ones extend 0.5 of s.x and odd ones 0.35, so the upright cross stands out. Only
  // s.x sets the extent; s.y just places the centre.
  for (int i = 0; i < 4; ++i) {
    const float a = static_cast<float>(i) * platform::kPi / 4;
    const Vec3 dir{std::cos(a), std::sin(a), 0};
    const Vec3 side{-dir.y, dir.x, 0};
    const float len = (i % 2 ? 0.35f : 0.5f) * s.x;
    const Vec3 w = side * 0.08f * s.x;
    // Both windings: seen from either side.
    b.quad(c - dir * len, c - w, c + dir * len, c + w, kSparkleGlow);
    b.quad(c - dir * len, c + w, c + dir * len, c - w, kSparkleGlow);
  }
}

}  // namespace

MeshData BuildLotGround(LotGround kind, Vec3 s) {
  MeshBuilder b;
  const float hx = s.x / 2, hz = s.z / 2;
  switch (kind) {
    case LotGround::Asphalt:
      flat(b, -hx, -hz, hx, hz, 0, kAsphalt);
      break;
    case LotGround::Pavement:
      flat(b, -hx, -hz, hx, hz, 0, kPaving);
      // Joints every 1.5 m, leaving out both edges: a width of 6 gets them at x -1.5, 0 and 1.5. A
      // width of 1.5 or less gets none.
      for (float x = -hx + 1.5f; x < hx; x += 1.5f)
        flat(b, x - 0.03f, -hz, x + 0.03f, hz, kLift / 2, kPavingJoint);
      break;
    case LotGround::StandPad:
      flat(b, -hx, -hz, hx, hz, 0, kPad);
      break;
  }
  return b.take();
}

MeshData BuildLotPaint(LotPaint kind, Vec3 s) {
  MeshBuilder b;
  switch (kind) {
    case LotPaint::BayLines:
      bayLines(b, s);
      break;
    case LotPaint::StandFrame:
      standFrame(b, s);
      break;
    case LotPaint::LightPlate:
      // Twice the lift of the painted lines, so a plate laid over a bay covers them without
      // flicker.
      flat(b, -s.x / 2, -s.z / 2, s.x / 2, s.z / 2, kLift * 2, Paint::body());
      break;
    case LotPaint::RoofPlate:
      flat(b, -s.x / 2, -s.z / 2, s.x / 2, s.z / 2, kLift, Paint::fixed({0.97f, 0.97f, 0.97f}));
      break;
  }
  return b.take();
}

MeshData BuildLotProp(LotProp kind, Vec3 s) {
  MeshBuilder b;
  switch (kind) {
    case LotProp::Planter:
      planter(b, s);
      break;
    case LotProp::Tree:
      tree(b, s);
      break;
    case LotProp::Kiosk:
      kiosk(b, s);
      break;
    case LotProp::Building:
      building(b, s);
      break;
    case LotProp::PetrolPump:
      petrolPump(b, s);
      break;
    case LotProp::Charger:
      charger(b, s);
      break;
    case LotProp::PriceBoard:
      priceBoard(b, s);
      break;
    case LotProp::Coin:
      coin(b, s);
      break;
    case LotProp::LightBar:
      lightBar(b, s);
      break;
    case LotProp::Sparkle:
      sparkle(b, s);
      break;
  }
  return b.take();
}

}  // namespace content
