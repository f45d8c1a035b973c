#pragma once
// Builds low-poly meshes from boxes, tapered boxes, cylinders, cones and
// spheres. Faces are flat shaded except round sides. Every face winds
// counter-clockwise about its outward normal (normal = (b - a) x (c - a)).
#include "platform/mesh/mesh_data.h"

namespace platform {

// The colour of a part and how much the material colour tints it.
struct Paint {
  Vec3 rgb{1, 1, 1};
  float tint = 1;

  // Material-coloured paint, `shade` darkens or brightens it.
  static Paint body(float shade = 1) { return {{shade, shade, shade}, 1}; }
  // A fixed colour the material leaves alone.
  static Paint fixed(Vec3 rgb) { return {rgb, 0}; }
  // A fixed colour that glows: lamps, sirens, light strips, unlit by the sun.
  static Paint glowing(Vec3 rgb) { return {rgb, kGlowTint}; }
  // The tint value that marks glowing parts (outside the 0..1 of real tints).
  static constexpr float kGlowTint = 2;
};

class MeshBuilder {
 public:
  void triangle(Vec3 a, Vec3 b, Vec3 c, Paint p);
  void quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Paint p);
  // Axis-aligned box, `size` metres; `bottom` false leaves out the underside
  // of parts that sit on something (nobody sees it, and triangles cost).
  void box(Vec3 center, Vec3 size, Paint p, bool bottom = true);
  // A box whose top face is smaller and may sit shifted along z: cabins,
  // bonnets, wedges. Half extents are (x, z).
  void taperedBox(Vec3 baseCenter, Vec2 bottomHalf, Vec2 topHalf, float height, float topShiftZ,
                  Paint p, bool bottom = true);
  // A flat rectangle facing `normal` with `up` along its height: lamps,
  // stripes and other paint on a surface.
  void panel(Vec3 center, Vec3 normal, Vec3 up, Vec2 halfSize, Paint p);
  // A wheel turning about `outward` (unit, pointing away from the body):
  // a round tread and an outer face shading from the hub to the tyre.
  void wheel(Vec3 center, Vec3 outward, float radius, float width, int segments, Paint tyre,
             Paint hub);
  // Round solid along `axis` (unit), `length` metres long, smooth sides.
  void cylinder(Vec3 center, Vec3 axis, float radius, float length, int segments, Paint side,
                Paint caps);
  // A flat round face looking along `normal` (unit); `middle` colours its centre.
  void disc(Vec3 center, Vec3 normal, float radius, int segments, Paint p);
  void disc(Vec3 center, Vec3 normal, float radius, int segments, Paint rim, Paint middle);
  // Frustum from the base (radius r0) up `axis` by `height` to radius r1 (0: a
  // cone), closed at the base when `base` is set.
  void cone(Vec3 baseCenter, Vec3 axis, float r0, float r1, float height, int segments, Paint p,
            bool base = true);
  // Ellipsoid with smooth normals.
  void sphere(Vec3 center, Vec3 radii, int rings, int segments, Paint p);

  size_t vertexCount() const { return mesh_.vertices.size(); }
  // The mesh so far, with its outline normals; the builder is empty afterwards.
  MeshData take();

 private:
  uint32_t vertex(Vec3 position, Vec3 normal, Paint p);
  MeshData mesh_;
};

}  // namespace platform
