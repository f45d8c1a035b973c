#pragma once
// The 3D picture drawn at a lower resolution and stretched over the screen:
// the cheap look of the lowest quality level. The interface is drawn at the
// screen's own resolution afterwards, so text stays sharp.
#include <epoxy/gl.h>

namespace platform {

class ScaledScreen {
 public:
  // Share of the screen's pixels per side at the lowest quality level.
  static constexpr float kLowScale = 0.6f;

  // The scaled side of a screen side of `pixels`.
  static int ScaledSize(int pixels);

  ~ScaledScreen();
  // Binds a framebuffer of the scaled size for the cameras to draw into.
  void bind(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  // Stretches what was drawn over the default framebuffer of `width` x `height`.
  void present(int width, int height);

 private:
  void release();
  GLuint framebuffer_ = 0, color_ = 0, depthStencil_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace platform
