#include "content/vehicle_meshes.h"

#include <algorithm>
#include <string>

#include "platform/mesh/mesh_builder.h"

namespace content {
namespace {

using platform::MeshBuilder;
using platform::MeshData;
using platform::Paint;
using platform::Vec2;
using platform::Vec3;

const Paint kGlass = Paint::fixed({0.16f, 0.22f, 0.30f});
// The windscreen catches the sky: light, so the front reads from above.
const Paint kWindscreen = Paint::fixed({0.62f, 0.8f, 0.95f});
const Paint kTyre = Paint::fixed({0.07f, 0.07f, 0.08f});
const Paint kHub = Paint::fixed({0.62f, 0.64f, 0.68f});
const Paint kBumper = Paint::fixed({0.18f, 0.18f, 0.2f});
const Paint kChrome = Paint::fixed({0.85f, 0.87f, 0.9f});
const Paint kHeadlamp = Paint::glowing({1.0f, 0.96f, 0.78f});
const Paint kTaillamp = Paint::glowing({0.85f, 0.08f, 0.08f});
const Paint kWhite = Paint::fixed({0.97f, 0.97f, 0.97f});
const Paint kBlack = Paint::fixed({0.05f, 0.05f, 0.05f});
const Paint kTaxiSign = Paint::glowing({1.0f, 0.86f, 0.2f});
const Paint kCream = Paint::fixed({0.96f, 0.93f, 0.82f});
const Paint kGrille = Paint::fixed({0.12f, 0.12f, 0.14f});
const Paint kSirenRed = Paint::glowing({1.0f, 0.1f, 0.1f});
const Paint kSirenBlue = Paint::glowing({0.1f, 0.3f, 1.0f});
const Paint kGlow = Paint::glowing({0.2f, 1.0f, 0.95f});
constexpr int kWheelSegments = 8;

// The frame every look is drawn in: extents and the heights of the parts.
struct Frame {
  float w, h, l;      // metres
  float wheelRadius;  // metres
  float wheelWidth;   // metres
  float bodyBottom;   // y of the body's underside
  float bodyTop;      // y of the waistline
  float roofTop;      // y of the roof's top
  float accessory;    // room above the roof for signs and light bars
  float cabinFront;   // z of the cabin's base front edge
  float cabinBack;    // z of the cabin's base back edge
  float axles[3];     // z of each axle
  int axleCount;
};

Frame frameFor(VehicleBody kind, VehiclePack pack, Vec3 s) {
  Frame f{};
  f.w = s.x;
  f.h = s.y;
  f.l = s.z;
  f.wheelRadius = std::min(0.24f * s.y, 0.1f * s.z);
  f.wheelWidth = std::min(0.14f * s.x, 0.3f);
  f.bodyBottom = f.wheelRadius * 0.45f;
  const bool roofGear = pack == VehiclePack::Taxi || pack == VehiclePack::Police;
  f.accessory = roofGear ? 0.1f * s.y : 0;
  f.roofTop = s.y - f.accessory;
  switch (kind) {
    case VehicleBody::Van:
      f.bodyTop = 0.5f * s.y;
      f.cabinFront = 0.36f * s.z;
      f.cabinBack = -0.47f * s.z;
      break;
    case VehicleBody::Bus:
      f.bodyTop = 0.42f * s.y;
      f.cabinFront = 0.47f * s.z;
      f.cabinBack = -0.47f * s.z;
      break;
    default:
      f.bodyTop = (pack == VehiclePack::Sport || pack == VehiclePack::Future ? 0.45f : 0.52f) * s.y;
      f.cabinFront = 0.2f * s.z;
      f.cabinBack = -0.28f * s.z;
      // The sports car is low at the waist; its roof still fills the height.
      break;
  }
  const float axle = s.z / 2 - std::max(f.wheelRadius * 1.6f, 0.16f * s.z);
  f.axles[0] = axle;
  f.axles[1] = -axle;
  f.axleCount = 2;
  if (kind == VehicleBody::Bus && s.z > 8) {
    // A long bus rests on a second rear axle.
    f.axles[2] = -axle + f.wheelRadius * 2.3f;
    f.axleCount = 3;
  }
  return f;
}

void addWheels(MeshBuilder& b, const Frame& f, VehiclePack pack) {
  const float x = f.w / 2 - f.wheelWidth / 2 - 0.01f * f.w;
  // Whitewalls on the retro car, glowing hubs on the future one.
  const Paint hub = pack == VehiclePack::Retro    ? kWhite
                    : pack == VehiclePack::Future ? kGlow
                                                  : kHub;
  for (int i = 0; i < f.axleCount; ++i)
    for (float side : {-1.0f, 1.0f}) {
      b.wheel({side * x, f.wheelRadius, f.axles[i]}, {side, 0, 0}, f.wheelRadius, f.wheelWidth,
              kWheelSegments, kTyre, hub);
      // The future pack's wheels are closed by smooth covers.
      if (pack == VehiclePack::Future)
        b.disc({side * (x + f.wheelWidth / 2 + 0.004f), f.wheelRadius, f.axles[i]}, {side, 0, 0},
               f.wheelRadius * 0.85f, kWheelSegments, Paint::body(0.85f), kGlow);
    }
}

// Lower body: the painted block from the underside to the waistline.
void addLowerBody(MeshBuilder& b, const Frame& f, VehiclePack pack) {
  const float inset = 0.03f;
  const float half = f.w / 2 - 0.02f * f.w;
  const float len = f.l - 2 * inset;
  if (pack == VehiclePack::Future) {
    // A wedge: the bonnet slopes down to the nose.
    b.taperedBox({0, f.bodyBottom, 0}, {half, len / 2}, {half * 0.96f, len / 2 * 0.9f},
                 f.bodyTop - f.bodyBottom, -0.05f * f.l, Paint::body(), false);
    return;
  }
  const float sill = 0.08f * f.h;
  // A darker sill along the bottom edge grounds the body.
  b.box({0, f.bodyBottom + sill / 2, 0}, {2 * half, sill, len}, Paint::body(0.72f), false);
  b.box({0, (f.bodyBottom + sill + f.bodyTop) / 2, 0},
        {2 * half, f.bodyTop - f.bodyBottom - sill, len}, Paint::body(), false);
}

// A light windscreen over the front slope of a cabin, from its lower edge
// (half width, height, z) to its upper one, a little out from the glass.
void windscreen(MeshBuilder& b, Vec3 low, Vec3 high) {
  const Vec3 along{0, high.y - low.y, high.z - low.z};
  const Vec3 out = glm::normalize(Vec3{0, -along.z, along.y}) * 0.006f;
  b.quad(Vec3{-low.x, low.y, low.z} + out, Vec3{low.x, low.y, low.z} + out,
         Vec3{high.x, high.y, high.z} + out, Vec3{-high.x, high.y, high.z} + out, kWindscreen);
}

// Cabin glass and roof of a car.
void addCarCabin(MeshBuilder& b, const Frame& f, VehiclePack pack) {
  const float half = f.w / 2 - 0.02f * f.w;
  const float roofThick = 0.06f * f.h;
  const float glassTop = f.roofTop - roofThick;
  const float baseHalfLen = (f.cabinFront - f.cabinBack) / 2;
  const float baseMid = (f.cabinFront + f.cabinBack) / 2;
  const float topHalfLen = baseHalfLen * (pack == VehiclePack::Retro ? 0.85f : 0.62f);
  const float topHalfW = half * 0.82f;
  const float shift = pack == VehiclePack::Sport ? -0.08f * f.l : -0.04f * f.l;
  b.taperedBox({0, f.bodyTop, baseMid}, {half * 0.94f, baseHalfLen}, {topHalfW, topHalfLen},
               glassTop - f.bodyTop, shift, kGlass, false);
  windscreen(b, {half * 0.94f, f.bodyTop, baseMid + baseHalfLen},
             {topHalfW, glassTop, baseMid + shift + topHalfLen});
  // The retro car's roof is cream over its paint; the future car's cabin is
  // one glass canopy with a light strip along its spine.
  const Vec3 roofAt{0, glassTop + roofThick / 2, baseMid + shift};
  const Vec3 roofSize{2 * topHalfW + 0.02f, roofThick, 2 * topHalfLen + 0.02f};
  if (pack == VehiclePack::Future) {
    b.box(roofAt, roofSize, kWindscreen, false);
    b.panel(roofAt + Vec3{0, roofThick / 2 + 0.004f, 0}, {0, 1, 0}, {0, 0, 1},
            {0.05f * f.w, topHalfLen}, kGlow);
    return;
  }
  b.box(roofAt, roofSize, pack == VehiclePack::Retro ? kCream : Paint::body(), false);
}

// Cargo box and cab of a van; window band and roof of a bus.
void addTallCabin(MeshBuilder& b, const Frame& f, VehicleBody kind) {
  const float half = f.w / 2 - 0.02f * f.w;
  const float roofThick = 0.05f * f.h;
  if (kind == VehicleBody::Van) {
    const float cargoFront = 0.12f * f.l;
    b.box({0, (f.bodyTop + f.roofTop) / 2, (f.cabinBack + cargoFront) / 2},
          {2 * half, f.roofTop - f.bodyTop, cargoFront - f.cabinBack}, Paint::body(), false);
    // The cab's sloping windscreen in front of the cargo box.
    const float cabLen = f.cabinFront - cargoFront;
    b.taperedBox({0, f.bodyTop, cargoFront + cabLen / 2}, {half * 0.95f, cabLen / 2},
                 {half * 0.9f, cabLen / 2 * 0.3f}, f.roofTop - roofThick - f.bodyTop,
                 -cabLen * 0.35f, kGlass, false);
    const float cabMid = cargoFront + cabLen / 2;
    windscreen(b, {half * 0.95f, f.bodyTop, cabMid + cabLen / 2},
               {half * 0.9f, f.roofTop - roofThick, cabMid - cabLen * 0.35f + cabLen / 2 * 0.3f});
    // Side windows at the front of the cargo box.
    const float y = f.bodyTop + 0.55f * (f.roofTop - f.bodyTop);
    const Vec2 window{0.09f * f.l, 0.15f * (f.roofTop - f.bodyTop)};
    for (float side : {-1.0f, 1.0f})
      b.panel({side * (half + 0.004f), y, cargoFront - 0.12f * f.l}, {side, 0, 0}, {0, 1, 0},
              window, kGlass);
    return;
  }
  const float glassTop = f.roofTop - 0.14f * f.h;
  const float len = f.cabinFront - f.cabinBack;
  // The window band, set in a little, under the painted roof.
  b.box({0, (f.bodyTop + glassTop) / 2, 0}, {2 * half - 0.04f, glassTop - f.bodyTop, len - 0.04f},
        kGlass, false);
  b.box({0, (glassTop + f.roofTop) / 2, 0}, {2 * half, f.roofTop - glassTop, len}, Paint::body(),
        false);
  // The wide front window.
  b.panel({0, (f.bodyTop + glassTop) / 2, f.cabinFront + 0.004f}, {0, 0, 1}, {0, 1, 0},
          {half * 0.9f, (glassTop - f.bodyTop) / 2 * 0.9f}, kWindscreen);
  // Pillars between the windows, painted on the glass.
  const int windows = std::max(3, static_cast<int>(f.l / 1.6f));
  const Vec2 pillar{0.06f, (glassTop - f.bodyTop) / 2};
  for (int i = 1; i < windows; ++i) {
    float z = f.cabinBack + len * static_cast<float>(i) / static_cast<float>(windows);
    for (float side : {-1.0f, 1.0f})
      b.panel({side * (half - 0.015f), (f.bodyTop + glassTop) / 2, z}, {side, 0, 0}, {0, 1, 0},
              pillar, Paint::body(0.95f));
  }
}

void addLamps(MeshBuilder& b, const Frame& f, VehicleBody kind, VehiclePack pack) {
  const float frontZ = f.l / 2 - 0.03f + 0.004f;
  const float lampY = f.bodyTop - 0.12f * f.h;
  const float lampX = 0.3f * f.w;
  const Vec3 up{0, 1, 0};
  if (pack == VehiclePack::Retro) {
    for (float side : {-1.0f, 1.0f})
      b.disc({side * lampX, lampY, frontZ}, {0, 0, 1}, 0.07f * f.h, 8, kHeadlamp);
  } else if (pack == VehiclePack::Future) {
    b.panel({0, lampY, frontZ}, {0, 0, 1}, up, {0.4f * f.w, 0.015f * f.h}, kGlow);
  } else {
    for (float side : {-1.0f, 1.0f})
      b.panel({side * lampX, lampY, frontZ}, {0, 0, 1}, up, {0.1f * f.w, 0.035f * f.h}, kHeadlamp);
  }
  for (float side : {-1.0f, 1.0f})
    b.panel({side * lampX, lampY, -frontZ}, {0, 0, -1}, up, {0.09f * f.w, 0.035f * f.h}, kTaillamp);
  // The same lamps seen from above, on the body's top edge: white at the
  // front, red at the back, so a vehicle's facing reads at a glance.
  // A car's bonnet and boot, a van's bonnet and roof, a bus's roof.
  const float frontTop = (kind == VehicleBody::Bus ? f.roofTop : f.bodyTop) + 0.004f;
  const float rearTop = (kind == VehicleBody::Car ? f.bodyTop : f.roofTop) + 0.004f;
  const float edge = f.l / 2 - 0.03f - 0.07f * f.l;
  for (float side : {-1.0f, 1.0f}) {
    b.panel({side * lampX, frontTop, edge}, up, {0, 0, 1}, {0.12f * f.w, 0.05f * f.l}, kHeadlamp);
    b.panel({side * lampX, rearTop, -edge}, up, {0, 0, 1}, {0.1f * f.w, 0.03f * f.l}, kTaillamp);
  }
}

void addBumpers(MeshBuilder& b, const Frame& f, VehiclePack pack) {
  const Paint paint = pack == VehiclePack::Retro ? kChrome : kBumper;
  const float depth = 0.05f;
  const float height = (pack == VehiclePack::Retro ? 0.14f : 0.11f) * f.h;
  const float y = f.bodyBottom + height / 2 + 0.02f * f.h;
  for (float side : {-1.0f, 1.0f})
    b.box({0, y, side * (f.l / 2 - depth / 2)}, {f.w * 0.92f, height, depth}, paint, false);
}

// Roof and side dressing that tells the packs apart.
// Half the body's width at its side panels, metres.
float sideHalf(const Frame& f) {
  return f.w / 2 - 0.02f * f.w;
}

// Where along the roof its gear stands, metres from the middle.
float roofGearZ(const Frame& f, VehicleBody kind) {
  if (kind == VehicleBody::Car) return (f.cabinFront + f.cabinBack) / 2 - 0.04f * f.l;
  return kind == VehicleBody::Van ? -0.15f * f.l : 0;
}

const Vec3 kUpward{0, 1, 0};

// Twin stripes over bonnet and boot, a bonnet scoop, side intakes, a rear
// wing on two posts and twin exhausts.
void dressSport(MeshBuilder& b, const Frame& f) {
  const float half = sideHalf(f);
  for (float side : {-0.12f, 0.12f})
    b.panel({side * f.w, f.bodyTop + 0.004f, 0}, kUpward, {0, 0, 1}, {0.04f * f.w, f.l / 2 - 0.05f},
            kWhite);
  b.box({0, f.bodyTop + 0.02f * f.h, 0.3f * f.l}, {0.22f * f.w, 0.04f * f.h, 0.12f * f.l}, kBlack,
        false);
  for (float side : {-1.0f, 1.0f})
    b.panel({side * (half + 0.004f), (f.bodyBottom + f.bodyTop) / 2, -0.08f * f.l}, {side, 0, 0},
            kUpward, {0.07f * f.l, 0.12f * (f.bodyTop - f.bodyBottom)}, kBlack);
  const float wingY = std::min(f.bodyTop + 0.2f * f.h, f.roofTop - 0.02f);
  const float wingZ = -f.l / 2 + 0.18f;
  for (float side : {-0.3f, 0.3f})
    b.box({side * f.w, (f.bodyTop + wingY) / 2, wingZ}, {0.05f, wingY - f.bodyTop, 0.08f}, kBlack,
          false);
  b.box({0, wingY, wingZ}, {f.w * 0.96f, 0.04f, 0.3f}, kBlack);
  for (float side : {-0.18f, 0.18f})
    b.cylinder({side * f.w, f.bodyBottom + 0.1f * f.h, -f.l / 2 + 0.07f}, {0, 0, 1}, 0.035f * f.h,
               0.1f, 6, kChrome, kBlack);
}

// A lit sign on the roof, a dark band on its faces, and a chequered band
// along both sides.
void dressTaxi(MeshBuilder& b, const Frame& f, VehicleBody kind) {
  const float half = sideHalf(f);
  const float roofZ = roofGearZ(f, kind);
  const float signLen = 0.16f * f.l;
  b.box({0, f.roofTop + f.accessory / 2, roofZ}, {0.5f * f.w, f.accessory, signLen}, kTaxiSign,
        false);
  for (float end : {-1.0f, 1.0f})
    b.panel({0, f.roofTop + f.accessory / 2, roofZ + end * (signLen / 2 + 0.004f)}, {0, 0, end},
            kUpward, {0.18f * f.w, 0.2f * f.accessory}, kBlack);
  const int squares = 8;
  const float sq = (f.l - 0.4f) / static_cast<float>(squares);
  for (int i = 0; i < squares; ++i) {
    float z = -f.l / 2 + 0.2f + sq * (static_cast<float>(i) + 0.5f);
    for (float side : {-1.0f, 1.0f})
      b.panel({side * (half + 0.004f), f.bodyTop - 0.06f * f.h, z}, {side, 0, 0}, kUpward,
              {sq / 2, 0.04f * f.h}, i % 2 ? kBlack : kWhite);
  }
}

// A light bar across the roof, red and blue, on a white roof; white doors;
// a black push bar in front.
void dressPolice(MeshBuilder& b, const Frame& f, VehicleBody kind) {
  const float half = sideHalf(f);
  const float roofZ = roofGearZ(f, kind);
  b.box({0, f.roofTop + f.accessory * 0.2f, roofZ}, {0.7f * f.w, f.accessory * 0.4f, 0.08f * f.l},
        kBlack, false);
  for (float side : {-1.0f, 1.0f})
    b.box({side * 0.18f * f.w, f.roofTop + f.accessory * 0.7f, roofZ},
          {0.32f * f.w, f.accessory * 0.6f, 0.07f * f.l}, side < 0 ? kSirenRed : kSirenBlue, false);
  if (kind == VehicleBody::Car)
    b.panel({0, f.roofTop - 0.004f, roofZ}, kUpward, {0, 0, 1}, {0.36f * f.w, 0.1f * f.l}, kWhite);
  for (float side : {-1.0f, 1.0f})
    b.panel({side * (half + 0.004f), (f.bodyBottom + f.bodyTop) / 2 + 0.03f * f.h, 0}, {side, 0, 0},
            kUpward, {0.2f * f.l, 0.32f * (f.bodyTop - f.bodyBottom)}, kWhite);
  b.box({0, f.bodyBottom + 0.16f * f.h, f.l / 2 - 0.02f}, {0.7f * f.w, 0.2f * f.h, 0.04f}, kBlack,
        false);
}

// Glowing strips along the sills and a light bar across the tail.
void dressFuture(MeshBuilder& b, const Frame& f) {
  const float half = sideHalf(f);
  for (float side : {-1.0f, 1.0f})
    b.panel({side * (half * 0.98f + 0.004f), f.bodyBottom + 0.1f * f.h, 0}, {side, 0, 0}, kUpward,
            {0.42f * f.l, 0.0125f * f.h}, kGlow);
  b.panel({0, f.bodyTop - 0.1f * f.h, -f.l / 2 + 0.03f - 0.004f}, {0, 0, -1}, kUpward,
          {0.42f * f.w, 0.02f * f.h}, kTaillamp);
}

// A chrome strip along the waist, round fenders over the wheels and a
// chrome grille.
void dressRetro(MeshBuilder& b, const Frame& f) {
  const float half = sideHalf(f);
  for (float side : {-1.0f, 1.0f})
    b.panel({side * (half + 0.004f), f.bodyTop - 0.03f * f.h, 0}, {side, 0, 0}, kUpward,
            {f.l * 0.45f, 0.01f * f.h}, kChrome);
  for (int i = 0; i < f.axleCount; ++i)
    for (float side : {-1.0f, 1.0f})
      b.taperedBox({side * (f.w / 2 - 0.05f * f.w), f.wheelRadius * 1.75f, f.axles[i]},
                   {0.05f * f.w, f.wheelRadius * 1.35f}, {0.05f * f.w, f.wheelRadius * 0.8f},
                   f.wheelRadius * 0.45f, 0, Paint::body(1.08f));
  b.panel({0, (f.bodyBottom + f.bodyTop) / 2, f.l / 2 - 0.03f + 0.006f}, {0, 0, 1}, kUpward,
          {0.16f * f.w, 0.12f * f.h}, kChrome);
}

// A dark grille between the headlamps.
void dressClassic(MeshBuilder& b, const Frame& f) {
  b.panel({0, f.bodyTop - 0.14f * f.h, f.l / 2 - 0.03f + 0.006f}, {0, 0, 1}, kUpward,
          {0.16f * f.w, 0.05f * f.h}, kGrille);
}

void addPackDressing(MeshBuilder& b, const Frame& f, VehicleBody kind, VehiclePack pack) {
  switch (pack) {
    case VehiclePack::Sport:
      return dressSport(b, f);
    case VehiclePack::Taxi:
      return dressTaxi(b, f, kind);
    case VehiclePack::Police:
      return dressPolice(b, f, kind);
    case VehiclePack::Future:
      return dressFuture(b, f);
    case VehiclePack::Retro:
      return dressRetro(b, f);
    case VehiclePack::Classic:
      return dressClassic(b, f);
  }
}

}  // namespace

MeshData BuildVehicleMesh(VehicleBody kind, VehiclePack pack, Vec3 size) {
  const Frame f = frameFor(kind, pack, glm::max(size, Vec3{0.05f}));
  MeshBuilder b;
  addWheels(b, f, pack);
  addLowerBody(b, f, pack);
  if (kind == VehicleBody::Car)
    addCarCabin(b, f, pack);
  else
    addTallCabin(b, f, kind);
  addLamps(b, f, kind, pack);
  addBumpers(b, f, pack);
  addPackDressing(b, f, kind, pack);
  return b.take();
}

}  // namespace content
