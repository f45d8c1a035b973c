/*
 * Builds the marker meshes from nothing but a size, keeping no state between calls beyond
 * constants and the sign's picture. Flat shapes go through up(), which settles the winding, so the
 * builders can list corners in whatever order suits their maths. The arrows, star and frame are
 * drawn twice, a widened dark layer at y 0 and the tinted one at size.y; with size.y at zero the
 * two would share a plane. The ring and crossing have the tinted layer alone, the hand is made of
 * boxes, and the pedestrian sign is handed to BuildPixelSign.
 */
#include "content/marker_meshes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/pixel_signs.h"
#include "platform/math.h"
#include "platform/mesh/mesh_builder.h"

namespace content {
namespace {

using platform::MeshBuilder;
using platform::MeshData;
using platform::Paint;
using platform::Vec2;
using platform::Vec3;

const Paint kDarkEdge = Paint::fixed({0.08f, 0.08f, 0.1f});
const Paint kSkin = Paint::fixed({0.98f, 0.84f, 0.7f});
const Paint kCuff = Paint::fixed({0.2f, 0.45f, 0.9f});
// Markers stand on a dark rim this much wider, metres, so they read on any ground.
constexpr float kRim = 0.08f;
constexpr int kRingSegments = 24;

// A triangle facing up, whatever the order of its corners.
void up(MeshBuilder& b, Vec3 a, Vec3 c, Vec3 d, Paint p) {
  // A negative y in the cross product means the corners wind to face down; swapping two of them
  // reverses that.
  if (glm::cross(c - a, d - a).y < 0) std::swap(c, d);
  b.triangle(a, c, d, p);
}

// Corners must run in order round a convex outline, because the quad is split along the diagonal
// from a to d.
void upQuad(MeshBuilder& b, Vec2 a, Vec2 c, Vec2 d, Vec2 e, float y, Paint p) {
  up(b, {a.x, y, a.y}, {c.x, y, c.y}, {d.x, y, d.y}, p);
  up(b, {a.x, y, a.y}, {d.x, y, d.y}, {e.x, y, e.y}, p);
}

// The arrow's outline at `grow` metres out: shaft and a head at +z, and
// one at -z too when `bothWays`.
void arrowShape(MeshBuilder& b, Vec3 s, float grow, float y, Paint p, bool bothWays = true) {
  const float halfW = s.x / 2 + grow, halfL = s.z / 2 + grow;
  // The head takes 30% of the length, capped by the width so that long arrows keep a compact head:
  // 1 by 4 m gives min(1.2, 1.1) = 1.1 m, and the neck at z 0.9 when grow is 0.
  const float head = std::min(s.z * 0.3f, s.x * 1.1f);
  const float shaft = s.x * 0.18f + grow;
  const float neck = halfL - head;
  // With two heads the shaft stops at the rear neck; with one it runs on to the back end.
  const float tail = bothWays ? -neck : -halfL;
  upQuad(b, {-shaft, tail}, {shaft, tail}, {shaft, neck}, {-shaft, neck}, y, p);
  for (float end : {1.0f, -1.0f}) {
    if (end < 0 && !bothWays) break;
    // Mirroring by `end` reverses the winding of the rear head, which up() puts right.
    up(b, {-halfW, y, end * neck}, {halfW, y, end * neck}, {0, y, end * halfL}, p);
  }
}

}  // namespace

MeshData BuildAxisArrowMesh(Vec3 s) {
  MeshBuilder b;
  arrowShape(b, s, kRim, 0, kDarkEdge);
  arrowShape(b, s, 0, s.y, Paint::body());
  return b.take();
}

MeshData BuildHintArrowMesh(Vec3 s) {
  MeshBuilder b;
  arrowShape(b, s, kRim, 0, kDarkEdge, false);
  arrowShape(b, s, 0, s.y, Paint::body(), false);
  return b.take();
}

MeshData BuildStarMesh(Vec3 s) {
  MeshBuilder b;
  for (int layer = 0; layer < 2; ++layer) {
    // The rim is added to the radii, so the dark layer reaches kRim beyond `size` at the tips.
    const float grow = layer == 0 ? kRim : 0;
    const float y = layer == 0 ? 0 : s.y;
    const Paint p = layer == 0 ? kDarkEdge : Paint::body();
    const Vec2 r{s.x / 2 + grow, s.z / 2 + grow};
    for (int i = 0; i < 5; ++i) {
      // Tip i, with the two inner corners beside it; the first tip points to +z.
      auto at = [&](float turns, float share) {
        // Sine on x and cosine on z put zero turns at +z.
        const float a = turns * 2 * platform::kPi;
        return Vec3{std::sin(a) * r.x * share, y, std::cos(a) * r.y * share};
      };
      const float t = static_cast<float>(i) / 5;
      // Tips are 0.2 turns apart and inner corners 0.1 to either side, so neighbouring points
      // share a corner: tip 1 at 0.2 has corners at 0.1 and 0.3.
      const Vec3 tip = at(t, 1), left = at(t - 0.1f, 0.45f), right = at(t + 0.1f, 0.45f);
      up(b, tip, left, right, p);
      // Fills the wedge between the two inner corners and the centre, closing the middle of the
      // star.
      up(b, {0, y, 0}, right, left, p);
    }
  }
  return b.take();
}

MeshData BuildRingMesh(Vec3 s) {
  MeshBuilder b;
  // The hole's share of the radius: a 2 m ring is painted from 0.7 m to 1 m out.
  const float inner = 0.7f;
  for (int i = 0; i < kRingSegments; ++i) {
    const float a0 = 2 * platform::kPi * static_cast<float>(i) / kRingSegments;
    const float a1 = 2 * platform::kPi * static_cast<float>(i + 1) / kRingSegments;
    auto at = [&](float a, float share) {
      return Vec2{std::sin(a) * s.x / 2 * share, std::cos(a) * s.z / 2 * share};
    };
    upQuad(b, at(a0, inner), at(a0, 1), at(a1, 1), at(a1, inner), s.y, Paint::body());
  }
  return b.take();
}

MeshData BuildFrameMesh(Vec3 s) {
  MeshBuilder b;
  // Dashes about kDash long with gaps as long, along each side, corners drawn.
  constexpr float kDash = 0.3f;
  // The cap at a quarter of the shorter side keeps small frames open, and leaves every side a
  // length above zero to divide by as long as the size is positive.
  const float w = std::min(0.24f, std::min(s.x, s.z) / 4);
  auto side = [&](Vec2 from, Vec2 to) {
    const float length = glm::distance(from, to);
    // Rounding down stretches the step to fit whole dashes: a 3 m side has a 2.76 m centre line,
    // so 4 dashes with a step of 0.69 m.
    const int dashes = std::max(1, static_cast<int>(length / (2 * kDash)));
    const Vec2 along = (to - from) / length;
    const Vec2 across{-along.y, along.x};
    const float step = length / static_cast<float>(dashes);
    for (int i = 0; i < dashes; ++i) {
      const Vec2 a = from + along * (step * static_cast<float>(i));
      // The extra half width lengthens the dash at the expense of the gap; in that example 0.465 m
      // of paint and 0.225 m of gap.
      const Vec2 c = a + along * (step / 2 + w / 2);
      for (int layer = 0; layer < 2; ++layer) {
        const float grow = layer == 0 ? kRim / 2 : 0;
        const Vec2 g = along * grow, x = across * (w / 2 + grow);
        upQuad(b, a - g - x, c + g - x, c + g + x, a - g + x, layer == 0 ? 0 : s.y,
               layer == 0 ? kDarkEdge : Paint::body());
      }
    }
  };
  // The centre lines are inset by half the band, so the tinted paint ends at the edge of `size`
  // and just the rim goes past it.
  const float hx = s.x / 2 - w / 2, hz = s.z / 2 - w / 2;
  // The sides run head to tail round the frame, so each corner is where one side's first dash
  // starts.
  side({-hx, -hz}, {hx, -hz});
  side({hx, -hz}, {hx, hz});
  side({hx, hz}, {-hx, hz});
  side({-hx, hz}, {-hx, -hz});
  return b.take();
}

MeshData BuildPedestrianSignMesh(Vec3 s) {
  // Rows are listed top first and the top of a sign is +z, so the figure's head points that way.
  // All rows have the same 11 characters.
  static const std::vector<std::string> kFigure{
      "kkkkkkkkkkk", "kyyyyyyyyyk", "kyyyykyyyyk", "kyyyyyyyyyk", "kyyykkkyyyk", "kyykykykyyk",
      "kyyyykyyyyk", "kyyykykyyyk", "kyykyyykyyk", "kyyyyyyyyyk", "kkkkkkkkkkk"};
  return BuildPixelSign(kFigure, s);
}

MeshData BuildCrossingMesh(Vec3 s) {
  MeshBuilder b;
  // Bars half as long as their spacing, the first and last inside the ends.
  constexpr float kSpacing = 0.6f;
  // Rounds to the nearest count, with at least one bar for short routes: 2 m gives 3 bars, a step
  // of 0.667 m and bars of 0.333 m.
  const int bars = std::max(1, static_cast<int>(std::lround(s.z / kSpacing)));
  const float step = s.z / static_cast<float>(bars), bar = step / 2;
  for (int i = 0; i < bars; ++i) {
    // Centring the bar in its step leaves a quarter step bare at both ends; for 2 m the paint runs
    // from -0.833 to 0.833.
    const float z0 = -s.z / 2 + step * static_cast<float>(i) + (step - bar) / 2;
    upQuad(b, {-s.x / 2, z0}, {s.x / 2, z0}, {s.x / 2, z0 + bar}, {-s.x / 2, z0 + bar}, s.y,
           Paint::body());
  }
  return b.take();
}

MeshData BuildHandMesh(Vec3 s) {
  MeshBuilder b;
  const float w = s.x, h = s.y, l = s.z;
  // The cuff at the back, the palm, three folded fingers and the thumb, the
  // index finger pointing ahead.
  b.box({0, h * 0.45f, -0.38f * l}, {0.7f * w, 0.8f * h, 0.2f * l}, kCuff);
  // Neighbouring boxes overlap a little so no gap shows: the cuff ends at -0.28 l, while the palm
  // starts at -0.29 l.
  b.box({0, h * 0.45f, -0.12f * l}, {0.8f * w, 0.9f * h, 0.34f * l}, kSkin);
  b.box({0.1f * w, h * 0.4f, 0.1f * l}, {0.6f * w, 0.8f * h, 0.14f * l}, kSkin);
  b.box({-0.42f * w, h * 0.4f, -0.02f * l}, {0.2f * w, 0.7f * h, 0.24f * l}, kSkin);
  // The finger's far end is at 0.28 l + 0.22 l = 0.5 l, exactly the front of `size`.
  b.box({-0.26f * w, h * 0.5f, 0.28f * l}, {0.22f * w, 0.8f * h, 0.44f * l}, kSkin);
  return b.take();
}

}  // namespace content
