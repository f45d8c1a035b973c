#pragma once
// Shadows on the flat ground, the bulk of every frame's pixels: the casters
// flattened along the light's rays onto y 0 and drawn once into a small
// top-down mask, which the ground then reads with one filtered lookup in
// place of several shadow-map comparisons (software renderers pay for every
// lookup of every pixel). Linear filtering of the coarse mask gives the
// soft edge.
#include <epoxy/gl.h>

#include <cstdint>

#include "platform/math.h"
#include "platform/mesh/mesh_data.h"

namespace platform {

// The part of the ground the mask covers, metres: x and z of its corner and
// its extent (the shader's uGroundRect).
struct GroundFrame {
  Vec2 min{0, 0};
  Vec2 size{1, 1};
  Vec4 asUniform() const { return {min.x, min.y, size.x, size.y}; }
};

// The light must stand at least this high (sine of its elevation) for
// flattened shadows; lower, they would stretch across the whole ground.
inline constexpr float kMinGroundLightHeight = 0.2f;

// Where a point lands on the ground (y 0) along the light's rays; `toLight`
// points up towards the light (unit). Points below the ground stay put.
Vec3 FlattenOntoGround(Vec3 p, Vec3 toLight);
// The ground under `focus` together with the shadows its casters (up to
// `focus.max.y` tall) throw beyond it.
GroundFrame FitGroundFrame(const Bounds& focus, Vec3 toLight);
// A hash of the frame, to notice when the mask must be drawn again.
uint64_t GroundKey(const GroundFrame& frame);

// People walk every frame: drawing them into the mask would redraw it (and
// switch framebuffers) each frame. The ground shader draws their shadows
// itself instead, each a soft capsule from the feet to where the top of the
// head lands, up to this many; any more go into the mask.
inline constexpr int kMaxGroundBlobs = 4;

struct GroundBlob {
  Vec2 foot{0, 0};
  Vec2 tip{0, 0};
  // Half width of the capsule, metres; the shadow fades over its outer half.
  float radius = 0;
};

// The blob shadow of an upright caster filling `box`.
GroundBlob BlobShadowOf(const Bounds& box, Vec3 toLight);

class GroundShadow {
 public:
  // Side of the mask, texels: over the 30 to 80 m a scene's focus spans, 6 to
  // 16 cm each, about the soft edge of the shadow map's filter.
  static constexpr int kSize = 512;

  ~GroundShadow();
  // Binds the cleared mask for drawing (created on first use).
  void begin();
  void end() const;
  GLuint texture() const { return texture_; }

 private:
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
};

}  // namespace platform
