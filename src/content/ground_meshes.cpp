#include "content/ground_meshes.h"

#include <algorithm>
#include <cmath>

#include "platform/mesh/mesh_builder.h"

namespace content {
namespace {

using platform::MeshBuilder;
using platform::MeshData;
using platform::Paint;
using platform::Vec3;

const Paint kAsphalt{{0.3f, 0.31f, 0.34f}, 1};
const Paint kGrass{{0.42f, 0.72f, 0.3f}, 1};
const Paint kGrassLight{{0.48f, 0.78f, 0.34f}, 1};
const Paint kLinePaint = Paint::fixed({0.95f, 0.95f, 0.92f});
const Paint kLineYellow = Paint::fixed({1.0f, 0.82f, 0.2f});
const Paint kKerbRed{{0.85f, 0.18f, 0.15f}, 1};
const Paint kKerbWhite = Paint::fixed({0.93f, 0.93f, 0.93f});
const Paint kWallCoping = Paint::fixed({0.8f, 0.8f, 0.78f});
// Painted marks float this far (metres) over the surface, above its depth noise.
constexpr float kPaintLift = 0.01f;
// Width of painted lines, metres.
constexpr float kLineWidth = 0.12f;
// Spacing of parking bays along x, metres.
constexpr float kBayWidth = 3.0f;
// Dashes of a road's centre line: 3 m paint, 3 m gap.
constexpr float kDash = 3.0f;

// A flat rectangle facing up at height y.
void flat(MeshBuilder& b, float x0, float z0, float x1, float z1, float y, Paint p) {
  b.quad({x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, p);
}

void ground(MeshBuilder& b, Vec3 s, Paint p) {
  flat(b, -s.x / 2, -s.z / 2, s.x / 2, s.z / 2, 0, p);
}

void parkingBays(MeshBuilder& b, Vec3 s) {
  // Two rows of bays facing a middle aisle; bays as deep as a fifth of the lot, at most 5.5 m.
  const float depth = std::min(5.5f, s.z / 5);
  const int bays = std::max(1, static_cast<int>(s.x / kBayWidth));
  const float x0 = -kBayWidth * static_cast<float>(bays) / 2;
  for (float side : {-1.0f, 1.0f}) {
    const float zEdge = side * s.z / 2;
    const float zInner = zEdge - side * depth;
    for (int i = 0; i <= bays; ++i) {
      float x = x0 + kBayWidth * static_cast<float>(i);
      flat(b, x - kLineWidth / 2, std::min(zEdge, zInner), x + kLineWidth / 2,
           std::max(zEdge, zInner), kPaintLift, kLinePaint);
    }
  }
  // The aisle's centre arrows are left out; a yellow line marks the middle.
  flat(b, -s.x / 2 * 0.8f, -kLineWidth / 2, s.x / 2 * 0.8f, kLineWidth / 2, kPaintLift,
       kLineYellow);
}

void roadMarks(MeshBuilder& b, Vec3 s) {
  const float edge = s.x / 2 - 0.3f;
  for (float side : {-1.0f, 1.0f})
    flat(b, side * edge - kLineWidth / 2, -s.z / 2, side * edge + kLineWidth / 2, s.z / 2,
         kPaintLift, kLinePaint);
  for (float z = -s.z / 2; z < s.z / 2; z += 2 * kDash)
    flat(b, -kLineWidth / 2, z, kLineWidth / 2, std::min(z + kDash, s.z / 2), kPaintLift,
         kLinePaint);
}

void mownStripes(MeshBuilder& b, Vec3 s) {
  // Light stripes 2 m wide every 4 m along z, as a mown lawn shows.
  for (float z = -s.z / 2; z < s.z / 2; z += 4)
    flat(b, -s.x / 2, z, s.x / 2, std::min(z + 2, s.z / 2), kPaintLift / 2, kGrassLight);
}

void kerb(MeshBuilder& b, Vec3 s) {
  const bool alongX = s.x >= s.z;
  const float length = alongX ? s.x : s.z;
  const int blocks = std::max(1, static_cast<int>(std::round(length / 1.0f)));
  const float step = length / static_cast<float>(blocks);
  for (int i = 0; i < blocks; ++i) {
    float c = -length / 2 + step * (static_cast<float>(i) + 0.5f);
    Vec3 center = alongX ? Vec3{c, 0, 0} : Vec3{0, 0, c};
    Vec3 size = alongX ? Vec3{step, s.y, s.z} : Vec3{s.x, s.y, step};
    b.box(center, size, i % 2 ? kKerbWhite : kKerbRed);
  }
}

void wall(MeshBuilder& b, Vec3 s) {
  const float coping = std::min(0.1f * s.y, 0.15f);
  b.box({0, -coping / 2, 0}, {s.x, s.y - coping, s.z}, Paint::body());
  b.box({0, s.y / 2 - coping / 2, 0}, {s.x, coping, s.z}, kWallCoping);
}

}  // namespace

MeshData BuildGroundMesh(Ground kind, Vec3 size) {
  MeshBuilder b;
  switch (kind) {
    case Ground::Asphalt:
      ground(b, size, kAsphalt);
      break;
    case Ground::ParkingBays:
      ground(b, size, kAsphalt);
      parkingBays(b, size);
      break;
    case Ground::Road:
      ground(b, size, kAsphalt);
      roadMarks(b, size);
      break;
    case Ground::Grass:
      ground(b, size, kGrass);
      mownStripes(b, size);
      break;
  }
  return b.take();
}

MeshData BuildKerbMesh(Vec3 size) {
  MeshBuilder b;
  kerb(b, size);
  return b.take();
}

MeshData BuildWallMesh(Vec3 size) {
  MeshBuilder b;
  wall(b, size);
  return b.take();
}

}  // namespace content
