#pragma once
// An off-screen frame of the screen's size, colour in a texture and depth
// and stencil beside it: the scene is drawn here so that a post-process
// (the anti-aliasing pass) can read it, and copied here from a cached layer.
#include <epoxy/gl.h>

namespace platform {

class FrameTarget {
 public:
  // `depth`: with depth and stencil (a frame only read as a picture, as
  // the smoothed one, needs none: 2 MB less at 540 x 960).
  explicit FrameTarget(bool depth = true) : withDepth_(depth) {}
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Binds it for drawing at `width` x `height` pixels (made or remade on a
  // change of size).
  void bind(int width, int height);
  GLuint framebuffer() const { return framebuffer_; }
  GLuint colour() const { return colour_; }
  // Depth and stencil, as a texture (its depth is read).
  GLuint depth() const { return depthStencil_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void release();
  bool withDepth_ = true;
  GLuint framebuffer_ = 0, colour_ = 0, depthStencil_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace platform
