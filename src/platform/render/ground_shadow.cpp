/*
 * Works out where shadows land on the ground and owns the mask texture they are drawn into. One
 * projection along the light serves both the area the mask must cover and the capsules of upright
 * casters. Mask drawing goes between `begin` and `end`.
 */
#include "platform/render/ground_shadow.h"

#include <algorithm>

#include "platform/render/picture_hash.h"

namespace platform {

Vec3 FlattenOntoGround(Vec3 p, Vec3 toLight) {
  // Steps back along the light until y is 0, so `toLight.y` must be above 0. With `toLight` (0.6,
  // 0.8, 0), the point (1, 2, 0) moves by 2 / 0.8 = 2.5 lengths to (-0.5, 0, 0).
  return p - toLight * (std::max(p.y, 0.0f) / toLight.y);
}

GroundFrame FitGroundFrame(const Bounds& focus, Vec3 toLight) {
  // The top of the tallest caster throws its shadow farthest, away from the light.
  const Vec3 top{0, std::max(focus.max.y, 0.0f), 0};
  // `top` stands over the origin, so its landing point is itself the offset to add to the corners.
  const Vec3 landed = FlattenOntoGround(top, toLight);
  const Vec2 reach{landed.x, landed.z};
  const Vec2 lo{focus.min.x, focus.min.z}, hi{focus.max.x, focus.max.z};
  GroundFrame f;
  f.min = glm::min(lo, lo + reach);
  // At least 1 m each way, so that a flat or empty focus never gives a zero extent.
  f.size = glm::max(glm::max(hi, hi + reach) - f.min, Vec2{1, 1});
  return f;
}

uint64_t GroundKey(const GroundFrame& frame) {
  PictureHash h;
  // Covers the corner and extent alone: a caster moving within an unchanged frame leaves the key
  // the same.
  h.add(frame.asUniform());
  return h.value;
}

GroundBlob BlobShadowOf(const Bounds& box, Vec3 toLight) {
  const Vec3 c = box.center();
  const Vec3 top = FlattenOntoGround({c.x, box.max.y, c.z}, toLight);
  const Vec3 extent = box.size();
  // A quarter of the summed sides is half their mean: 0.6 by 0.4 m gives a radius of 0.25.
  return {{c.x, c.z}, {top.x, top.z}, (extent.x + extent.z) / 4};
}

GroundShadow::~GroundShadow() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
}

void GroundShadow::begin() {
  if (!framebuffer_) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, which this texture does not have.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, kSize, kSize);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GroundShadow::end() const {
  // The viewport stays at the mask's size, so the caller sets its own, and binds its own target if
  // that is not the default framebuffer.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace platform
