/*
 * Filters a finished colour texture into whichever framebuffer is bound, with one triangle over
 * the whole viewport. init must run before draw, which switches off the state that would disturb
 * it and turns only depth testing back on.
 */
#include "platform/render/fxaa_pass.h"

#include "platform/render/shaders.h"

namespace platform {

FxaaPass::~FxaaPass() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool FxaaPass::init(bool gles, std::string* error) {
  // Only keeps the sources; they are compiled by the first draw.
  program_.define(gles, shaders::kFullscreenVertex, shaders::kFxaaFragment);
  // The full-screen triangle is made from the vertex index alone.
  glGenVertexArrays(1, &vao_);
  return true;
}

void FxaaPass::draw(GLuint frame, int width, int height) {
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);
  program_.use();
  program_.set("uFrame", 0);
  program_.set("uTexel", Vec2{1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height)});
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, frame);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace platform
