/*
 * Owns an off-screen framebuffer and its textures, which bind makes on first use and remakes when
 * the size changes. Until then the names are 0, and a remake may change them, so colour() and
 * depth() have to be read again after bind. The GL context must be current for bind and for the
 * destructor.
 */
#include "platform/render/frame_target.h"

#include "platform/log.h"

namespace platform {

FrameTarget::~FrameTarget() {
  release();
}

void FrameTarget::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colour_) glDeleteTextures(1, &colour_);
  if (depthStencil_) glDeleteTextures(1, &depthStencil_);
  // Zeroed names make a second release harmless and tell bind to build again.
  framebuffer_ = colour_ = depthStencil_ = 0;
  width_ = height_ = 0;
}

void FrameTarget::bind(int width, int height) {
  if (!framebuffer_ || width != width_ || height != height_) {
    release();
    width_ = width;
    height_ = height;
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps; with this single level the texture would be
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    if (withDepth_) {
      // Depth in a texture too, so that a frame can start from this one's depth.
      glGenTextures(1, &depthStencil_);
      glBindTexture(GL_TEXTURE_2D, depthStencil_);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL,
                   GL_UNSIGNED_INT_24_8, nullptr);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D,
                             depthStencil_, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      Debug::LogError("render: the off-screen frame cannot be drawn into");
  }
  // Needed even when nothing was rebuilt, since another framebuffer may have been bound since the
  // last call.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
}

}  // namespace platform
