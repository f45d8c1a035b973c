/*
 * Keeps an off-screen framebuffer at a fraction of the screen's size and stretches its colour over
 * the default framebuffer. Each frame needs bind() before the drawing and present() after it,
 * since present() reads the size that bind() stored.
 */
#include "platform/render/scaled_screen.h"

#include <algorithm>
#include <cmath>

namespace platform {

ScaledScreen::~ScaledScreen() {
  release();
}

void ScaledScreen::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depthStencil_) glDeleteRenderbuffers(1, &depthStencil_);
  // Zeroed names make a second release() harmless and tell bind() to build anew.
  framebuffer_ = color_ = depthStencil_ = 0;
}

int ScaledScreen::ScaledSize(int pixels) {
  // 1920 gives 1152; a side of 0 still gives 1, so storage is never empty.
  return std::max(1, static_cast<int>(std::lround(pixels * kLowScale)));
}

void ScaledScreen::bind(int width, int height) {
  const int w = ScaledSize(width);
  const int h = ScaledSize(height);
  // Compares scaled sides, so 1921 and 1922, both 1153, share the same buffers.
  if (w != width_ || h != height_ || !framebuffer_) {
    release();
    width_ = w;
    height_ = h;
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthStencil_);
  }
  // The viewport is left to the caller.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void ScaledScreen::present(int width, int height) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace platform
