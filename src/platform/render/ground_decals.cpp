#include "platform/render/ground_decals.h"

#include <algorithm>

#include "platform/render/shaders.h"

namespace platform {

BlobDecals::~BlobDecals() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool BlobDecals::init(bool gles, std::string* error) {
  program_.define(gles, shaders::kBlobVertex, shaders::kBlobFragment);
  glGenVertexArrays(1, &vao_);
  return true;
}

void BlobDecals::draw(const std::vector<GroundBlob>& blobs, const Mat4& viewProj) {
  if (blobs.empty()) return;
  program_.use();
  program_.set("uViewProj", viewProj);
  program_.set("uHeight", kDecalHeight);
  program_.set("uShade", kGroundShadowShade);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ZERO, GL_SRC_COLOR);
  glBindVertexArray(vao_);
  for (const GroundBlob& b : blobs) {
    const Vec2 along = b.tip - b.foot;
    const float length2 = glm::dot(along, along);
    // The quad round the capsule, from foot to tip and a radius beyond.
    const Vec2 lo = glm::min(b.foot, b.tip) - Vec2{b.radius};
    const Vec2 hi = glm::max(b.foot, b.tip) + Vec2{b.radius};
    program_.set("uRect", Vec4{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    program_.set("uSegment", Vec4{b.foot.x, b.foot.y, along.x, along.y});
    program_.set("uShape", Vec2{length2 > 1e-6f ? 1 / length2 : 0, 2 / std::max(b.radius, 0.01f)});
    glDrawArrays(GL_TRIANGLES, 0, 6);
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace platform
