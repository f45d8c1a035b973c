/*
 * Darkens ground that is already drawn by multiplying its colour. BlobDecals draws one quad per
 * blob, its shape passed as uniforms; OutlineDecals gathers its polygons into one triangle list
 * and draws them in one call. Both take their state from beginDecals and afterwards restore
 * blending and depth writes, but leave culling off and the depth function at GL_LEQUAL. The
 * ground's depth must be in the bound framebuffer.
 */
#include "platform/render/ground_decals.h"

#include <algorithm>

#include "platform/render/shaders.h"

namespace platform {

namespace {

// Both kinds of decal darken the ground they lie on: drawn just above it,
// tested against the depth already there and multiplied into its colour.
void beginDecals(GlProgram& program, const Mat4& viewProj) {
  program.use();
  program.set("uViewProj", viewProj);
  program.set("uHeight", kDecalHeight);
  program.set("uShade", kGroundShadowShade);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // The depth buffer keeps the ground's values, so decals hide nothing drawn after them.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The result is the shader's colour times the one already there: 0.5 turns 0.8 into 0.4, and 1
  // changes nothing.
  glBlendFunc(GL_ZERO, GL_SRC_COLOR);
}

}  // namespace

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
  beginDecals(program_, viewProj);
  glBindVertexArray(vao_);
  for (const GroundBlob& b : blobs) {
    const Vec2 along = b.tip - b.foot;
    const float length2 = glm::dot(along, along);
    // The quad round the capsule, from foot to tip and a radius beyond.
    const Vec2 lo = glm::min(b.foot, b.tip) - Vec2{b.radius};
    // Foot (0, 0), tip (2, 1) and radius 0.5 give corners (-0.5, -0.5) and (2.5, 1.5), a quad of 3
    // by 2.
    const Vec2 hi = glm::max(b.foot, b.tip) + Vec2{b.radius};
    program_.set("uRect", Vec4{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    program_.set("uSegment", Vec4{b.foot.x, b.foot.y, along.x, along.y});
    // A blob with foot and tip together sends 0 instead of dividing by zero, and the radius counts
    // as at least 0.01. The blob above sends 1 / 5 = 0.2 and 2 / 0.5 = 4.
    program_.set("uShape", Vec2{length2 > 1e-6f ? 1 / length2 : 0, 2 / std::max(b.radius, 0.01f)});
    glDrawArrays(GL_TRIANGLES, 0, 6);
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

OutlineDecals::~OutlineDecals() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool OutlineDecals::init(bool gles, std::string* error) {
  program_.define(gles, shaders::kOutlineDecalVertex, shaders::kShadeFragment);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
  glBindVertexArray(0);
  return true;
}

void OutlineDecals::draw(const std::vector<std::vector<Vec2>>& outlines, const Mat4& viewProj) {
  // Each convex outline as a fan of triangles from its first corner.
  triangles_.clear();
  // Five corners make three triangles; an outline of fewer than three makes none.
  for (const std::vector<Vec2>& o : outlines)
    for (size_t i = 2; i < o.size(); ++i)
      triangles_.insert(triangles_.end(), {o[0], o[i - 1], o[i]});
  if (triangles_.empty()) return;
  beginDecals(program_, viewProj);
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0xFF);
  // The first triangle to pass raises the pixel's stencil to 1, and later ones are refused there;
  // two overlapping shadows would otherwise leave 0.25 of the light. The marks remain after the
  // draw.
  glStencilFunc(GL_EQUAL, 0, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles_.size() * sizeof(Vec2)),
               triangles_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles_.size()));
  glBindVertexArray(0);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

}  // namespace platform
