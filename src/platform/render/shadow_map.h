#pragma once
// The directional light's shadow map: a depth picture of the scene seen from
// the light, fitted each frame around the part of the ground the main camera
// looks at, and sampled with hardware comparison for soft edges.
#include <epoxy/gl.h>

#include "platform/math.h"
#include "platform/mesh/mesh_data.h"

namespace platform {

// The light's view of a box of the world, for depth drawing and lookups.
struct LightFrame {
  Mat4 viewProj{1};
  // World size of one shadow-map texel, metres.
  float texelWorld = 0.05f;
};

// Fits an orthographic light frame around `box` for light travelling along
// `direction` (unit), with a map of `mapSize` texels a side.
LightFrame FitLightFrame(const Bounds& box, Vec3 direction, int mapSize);

class ShadowMap {
 public:
  ~ShadowMap();
  // (Re)creates the depth picture at `size` texels a side; binds it for drawing.
  void begin(int size);
  void end() const;
  GLuint texture() const { return depth_; }
  int size() const { return size_; }

 private:
  void release();
  GLuint framebuffer_ = 0;
  GLuint depth_ = 0;
  int size_ = 0;
};

}  // namespace platform
