#pragma once
// Shadows drawn over the ground after it, darkening what is already there:
// the soft capsule shadows of people (blobs) and the flattened shapes of
// bodies that are moving. Drawn each frame on top of a ground that may have
// been drawn frames before (the static layer), so that people walking and
// a vehicle driving never force the ground to be drawn again.
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/render/gl_program.h"
#include "platform/render/ground_shadow.h"

namespace platform {

// How much of the light a shadow on the ground leaves: the share of the sky
// in a sunlit ground's brightness.
inline constexpr float kGroundShadowShade = 0.5f;
// Decals float this far over y 0, metres, above the ground's paint.
inline constexpr float kDecalHeight = 0.03f;

class BlobDecals {
 public:
  BlobDecals() = default;
  ~BlobDecals();
  bool init(bool gles, std::string* error);
  // Multiplies the colour under each blob by its shade; depth-tested, so
  // what stands over the ground hides it.
  void draw(const std::vector<GroundBlob>& blobs, const Mat4& viewProj);

 private:
  GlProgram program_;
  GLuint vao_ = 0;
};

// The shadows of moving bodies: each its outline on the ground (see
// GroundShadowOutline), a convex polygon.
class OutlineDecals {
 public:
  OutlineDecals() = default;
  ~OutlineDecals();
  bool init(bool gles, std::string* error);
  // Multiplies the colour under the outlines by the shadow's shade, each
  // pixel once however many outlines overlap there (with the stencil, which
  // must be clear); depth-tested, so what stands over the ground hides it.
  void draw(const std::vector<std::vector<Vec2>>& outlines, const Mat4& viewProj);

 private:
  GlProgram program_;
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<Vec2> triangles_;
};

}  // namespace platform
