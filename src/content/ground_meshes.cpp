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
// The parking area a shade lighter than the roads, its lanes in a faint grey.
const Paint kLotAsphalt{{0.4f, 0.41f, 0.45f}, 1};
const Paint kLaneLine = Paint::fixed({0.56f, 0.57f, 0.6f});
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

void lotLines(MeshBuilder& b, Vec3 s, float cell, float margin) {
  const float x0 = -s.x / 2 + margin, x1 = s.x / 2 - margin;
  const float z0 = -s.z / 2 + margin, z1 = s.z / 2 - margin;
  const float half = kLineWidth / 2;
  const int columns = std::max(1, static_cast<int>(std::lround((x1 - x0) / cell)));
  const int rows = std::max(1, static_cast<int>(std::lround((z1 - z0) / cell)));
  for (int c = 1; c < columns; ++c) {
    const float x = x0 + cell * static_cast<float>(c);
    flat(b, x - half, z0, x + half, z1, kPaintLift, kLaneLine);
  }
  for (int r = 1; r < rows; ++r) {
    const float z = z0 + cell * static_cast<float>(r);
    flat(b, x0, z - half, x1, z + half, kPaintLift, kLaneLine);
  }
  const float w = 2 * kLineWidth;
  flat(b, x0 - w, z0 - w, x1 + w, z0, kPaintLift, kLineYellow);
  flat(b, x0 - w, z1, x1 + w, z1 + w, kPaintLift, kLineYellow);
  flat(b, x0 - w, z0, x0, z1, kPaintLift, kLineYellow);
  flat(b, x1, z0, x1 + w, z1, kPaintLift, kLineYellow);
}

}  // namespace

MeshData BuildLotMesh(Vec3 size, float cell, float margin) {
  MeshBuilder b;
  ground(b, size, kLotAsphalt);
  lotLines(b, size, cell, margin);
  return b.take();
}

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
