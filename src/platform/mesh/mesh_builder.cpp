/*
 * Turns simple shapes into triangles appended to one growing mesh. All vertices go in through
 * vertex(), reached either from triangle() and quad(), which give a flat face corners of its own,
 * or from the ring loops of disc, cone and sphere. Box, panel, wheel and cylinder only work out
 * arguments for those. Shapes can follow one another freely, as each numbers its indices from
 * where its own vertices start, until take() hands over the whole mesh.
 */
#include "platform/mesh/mesh_builder.h"

#include <cmath>
#include <utility>

namespace platform {
namespace {

// A triangle with next to no area has no direction to normalise, so it gets straight up instead of
// a division by zero.
Vec3 faceNormal(Vec3 a, Vec3 b, Vec3 c) {
  Vec3 n = glm::cross(b - a, c - a);
  float len = glm::length(n);
  return len > 1e-9f ? n / len : Vec3{0, 1, 0};
}

// Two unit vectors p, q with p x q = axis.
std::pair<Vec3, Vec3> basisAround(Vec3 axis) {
  // A helper parallel to the axis would make the cross product vanish. For axis +Y the helper is
  // +X, which gives p = +Z and q = +X. The axis must be unit length, since q is not normalised.
  Vec3 helper = std::abs(axis.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
  Vec3 p = glm::normalize(glm::cross(helper, axis));
  Vec3 q = glm::cross(axis, p);
  return {p, q};
}

}  // namespace

uint32_t MeshBuilder::vertex(Vec3 position, Vec3 normal, Paint p) {
  // The last field is the outline normal, a placeholder until take() averages it.
  mesh_.vertices.push_back({position, normal, Vec4(p.rgb, p.tint), normal});
  return static_cast<uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::triangle(Vec3 a, Vec3 b, Vec3 c, Paint p) {
  Vec3 n = faceNormal(a, b, c);
  uint32_t i = vertex(a, n, p);
  vertex(b, n, p);
  vertex(c, n, p);
  mesh_.indices.insert(mesh_.indices.end(), {i, i + 1, i + 2});
}

void MeshBuilder::quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint p) {
  // The normal of the whole quad, so a slightly bent one still shades as one face.
  Vec3 n = faceNormal(a, b, c) + faceNormal(a, c, d);
  n = glm::length(n) > 1e-9f ? glm::normalize(n) : Vec3{0, 1, 0};
  uint32_t i = vertex(a, n, p);
  vertex(b, n, p);
  vertex(c, n, p);
  vertex(d, n, p);
  // Both triangles share the diagonal a-c, so the corners must be passed in order around the face.
  mesh_.indices.insert(mesh_.indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

void MeshBuilder::box(Vec3 center, Vec3 size, Paint p, bool bottom) {
  Vec2 half{size.x / 2, size.z / 2};
  // taperedBox measures from its base: a box 2 m high centred at y 0 starts at y -1.
  taperedBox(center - Vec3{0, size.y / 2, 0}, half, half, size.y, 0, p, bottom);
}

// `up` must not be parallel to `normal`, which would leave no direction for right, and should be
// square to it for true corners.
void MeshBuilder::panel(Vec3 center, Vec3 normal, Vec3 up, Vec2 halfSize, Paint p) {
  // right x up = normal keeps the quad counter-clockwise about its normal.
  const Vec3 right = glm::normalize(glm::cross(up, normal)) * halfSize.x;
  const Vec3 u = glm::normalize(up) * halfSize.y;
  quad(center - right - u, center + right - u, center + right + u, center - right + u, p);
}

void MeshBuilder::wheel(Vec3 center, Vec3 outward, float radius, float width, int segments,
                        Paint tyre, Paint hub) {
  // The tread straddles the centre, 0.1 m to each side for a width of 0.2; the inner side stays
  // open.
  cone(center - outward * (width / 2), outward, radius, radius, width, segments, tyre, false);
  disc(center + outward * (width / 2), outward, radius, segments, tyre, hub);
}

void MeshBuilder::taperedBox(Vec3 baseCenter, Vec2 bottomHalf, Vec2 topHalf, float height,
                             float topShiftZ, Paint p, bool bottom) {
  const Vec3 c = baseCenter;
  // Corners counter-clockwise seen from above: (-x,-z), (+x,-z), (+x,+z), (-x,+z).
  const float sx[4] = {-1, 1, 1, -1};
  const float sz[4] = {-1, -1, 1, 1};
  Vec3 b[4], t[4];
  for (int i = 0; i < 4; ++i) {
    b[i] = c + Vec3{sx[i] * bottomHalf.x, 0, sz[i] * bottomHalf.y};
    t[i] = c + Vec3{sx[i] * topHalf.x, height, sz[i] * topHalf.y + topShiftZ};
  }
  if (bottom) quad(b[0], b[1], b[2], b[3], p);
  // The opposite corner order to the underside turns this normal from down to up.
  quad(t[0], t[3], t[2], t[1], p);
  for (int i = 0; i < 4; ++i) {
    int j = (i + 1) % 4;
    // Up at corner i and down at j faces outwards: for i = 0, +Y x +X gives -Z, the side where
    // b[0] and b[1] lie.
    quad(b[i], t[i], t[j], b[j], p);
  }
}

void MeshBuilder::cylinder(Vec3 center, Vec3 axis, float radius, float length, int segments,
                           Paint side, Paint caps) {
  cone(center - axis * (length / 2), axis, radius, radius, length, segments, side, false);
  // Caps on both ends, as flat fans.
  disc(center + axis * (length / 2), axis, radius, segments, caps);
  // The negated axis flips both the normal and the winding of this cap.
  disc(center - axis * (length / 2), -axis, radius, segments, caps);
}

void MeshBuilder::disc(Vec3 center, Vec3 normal, float radius, int segments, Paint p) {
  disc(center, normal, radius, segments, p, p);
}

void MeshBuilder::disc(Vec3 center, Vec3 normal, float radius, int segments, Paint rim,
                       Paint middle) {
  const Paint p = rim;
  auto [u, v] = basisAround(normal);
  const uint32_t mid = vertex(center, normal, middle);
  // The last rim vertex repeats the first, so the fan closes without wrapping its indices.
  for (int k = 0; k <= segments; ++k) {
    float a = 2 * kPi * static_cast<float>(k) / static_cast<float>(segments);
    vertex(center + radius * (std::cos(a) * u + std::sin(a) * v), normal, p);
  }
  for (int k = 0; k < segments; ++k)
    mesh_.indices.insert(mesh_.indices.end(), {mid, mid + 1 + static_cast<uint32_t>(k),
                                               mid + 2 + static_cast<uint32_t>(k)});
}

void MeshBuilder::cone(Vec3 baseCenter, Vec3 axis, float r0, float r1, float height, int segments,
                       Paint p, bool base) {
  auto [u, v] = basisAround(axis);
  // Side normals lean towards the axis by the slope of the side.
  const float slope = (r0 - r1) / height;
  const uint32_t first = static_cast<uint32_t>(mesh_.vertices.size());
  for (int k = 0; k <= segments; ++k) {
    float a = 2 * kPi * static_cast<float>(k) / static_cast<float>(segments);
    Vec3 radial = std::cos(a) * u + std::sin(a) * v;
    // With r0 = 1, r1 = 0 and height 1 the slope is 1 and the normal tilts 45 degrees up the axis;
    // equal radii leave it purely radial. The height must not be zero.
    Vec3 n = glm::normalize(radial + axis * slope);
    vertex(baseCenter + radial * r0, n, p);
    vertex(baseCenter + axis * height + radial * r1, n, p);
  }
  for (int k = 0; k < segments; ++k) {
    // Base and top vertices alternate, so segment k starts at first + 2k: for k = 1 the four
    // corners are first + 2 to first + 5.
    uint32_t b0 = first + 2 * k, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
    mesh_.indices.insert(mesh_.indices.end(), {b0, b1, t1, b0, t1, t0});
  }
  // The disc brings its own vertices, which keeps the edge to the side hard. The r1 end is never
  // closed here.
  if (base) disc(baseCenter, -axis, r0, segments, p);
}

void MeshBuilder::sphere(Vec3 center, Vec3 radii, int rings, int segments, Paint p) {
  const uint32_t first = static_cast<uint32_t>(mesh_.vertices.size());
  for (int r = 0; r <= rings; ++r) {
    float polar = kPi * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      float az = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
      // The poles exactly, so that their fans meet in one point.
      const float ring = (r == 0 || r == rings) ? 0.0f : std::sin(polar);
      const float y = r == 0 ? 1.0f : (r == rings ? -1.0f : std::cos(polar));
      Vec3 unit{ring * std::cos(az), y, ring * std::sin(az)};
      // Dividing by the radii keeps the normal square to a stretched surface, so no radius may be
      // zero.
      Vec3 n = glm::normalize(unit / radii);
      vertex(center + unit * radii, n, p);
    }
  }
  const uint32_t row = static_cast<uint32_t>(segments + 1);
  // Each pole ring yields one triangle per segment and the others two: 10 rings of 16 segments
  // make 288. At least two rings are needed for any triangle.
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      uint32_t a = first + r * row + s, b = a + row, c = b + 1, d = a + 1;
      // a, d, c and a, c, b wind counter-clockwise about the outward normal
      // (d is the next azimuth step, b the next ring down); at the poles one
      // of the two would have no area.
      if (r > 0) mesh_.indices.insert(mesh_.indices.end(), {a, d, c});
      if (r < rings - 1) mesh_.indices.insert(mesh_.indices.end(), {a, c, b});
    }
  }
}

// Outline normals wait until here because touching parts share corners, and the average needs all
// of them.
MeshData MeshBuilder::take() {
  MeshData out = std::move(mesh_);
  mesh_ = {};
  out.computeOutlineNormals();
  return out;
}

}  // namespace platform
