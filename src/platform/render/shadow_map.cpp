/*
 * Fits an orthographic view of the light around a box of the world, and owns the depth texture and
 * framebuffer that casters are drawn into. The fitting is pure arithmetic and touches no GL state.
 * Casters are drawn between begin() and end(), with a GL context current. end() binds framebuffer
 * 0 but leaves the viewport at the map's size, so the caller sets its own before drawing on.
 */
#include "platform/render/shadow_map.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {

LightFrame FitLightFrame(const Bounds& box, Vec3 direction, int mapSize) {
  const Vec3 center = box.center();
  // At least 1, so that an empty box still puts the eye away from the centre; lookAt cannot work
  // with the two equal.
  const float radius = std::max(glm::length(box.size()) * 0.5f, 1.0f);
  // lookAt degenerates when up is parallel to the view, so light within about 18 degrees of
  // vertical takes z as up.
  const Vec3 up = std::abs(direction.y) > 0.95f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
  const Mat4 view = glm::lookAt(center - direction * (radius * 2), center, up);
  Vec3 lo{1e30f}, hi{-1e30f};
  for (int i = 0; i < 8; ++i) {
    Vec3 corner{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                i & 4 ? box.max.z : box.min.z};
    Vec3 v = Vec3(view * Vec4(corner, 1));
    lo = glm::min(lo, v);
    hi = glm::max(hi, v);
  }
  // A margin so that casters at the edge still land in the map.
  const float pad = 0.5f;
  LightFrame f;
  // The view looks down -z, so the nearest corner has the largest z: corners from -30 to -10 give
  // planes at 9.5 and 30.5.
  const Mat4 proj =
      glm::ortho(lo.x - pad, hi.x + pad, lo.y - pad, hi.y + pad, -hi.z - pad, -lo.z + pad);
  f.viewProj = proj * view;
  f.texelWorld = std::max(hi.x - lo.x, hi.y - lo.y) / static_cast<float>(std::max(mapSize, 1));
  return f;
}

ShadowMap::~ShadowMap() {
  release();
}

void ShadowMap::release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (depth_) glDeleteTextures(1, &depth_);
  framebuffer_ = depth_ = 0;
  size_ = 0;
}

void ShadowMap::begin(int size) {
  if (size != size_) {
    release();
    size_ = size;
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    // 16 bits of depth over the light's frame (tens of metres deep) are
    // steps of a millimetre or less, and half the memory of 24.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    // Linear filtering with comparison: each lookup blends four texels (2x2 PCF).
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::end() const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace platform
