/*
 * Keeps one colour texture and framebuffer per name, made by the first bind and held until release
 * or destruction. All the framebuffers share a single depth and stencil buffer, so pictures must
 * be drawn one after another. Every method that makes or frees something, the destructor included,
 * needs the OpenGL context current.
 */
#include "platform/render/render_targets.h"

#include "platform/log.h"

namespace platform {

RenderTargets::~RenderTargets() {
  for (auto& [name, t] : targets_) {
    glDeleteFramebuffers(1, &t.framebuffer);
    glDeleteTextures(1, &t.color);
  }
  if (depthStencil_) glDeleteRenderbuffers(1, &depthStencil_);
}

void RenderTargets::bind(const std::string& name) {
  // One depth and stencil for every picture: they are drawn one at a time,
  // and what is kept of a picture is its colour (1 MB each less at 512).
  if (!depthStencil_) {
    glGenRenderbuffers(1, &depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, kSize, kSize);
  }
  auto it = targets_.find(name);
  if (it == targets_.end()) {
    Target t;
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    // Reserves storage only; the pixels are undefined until something is drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter wants mipmaps, and without them the texture would be incomplete
    // and could not be sampled properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    // The shared buffer still holds the depth of the picture drawn before, so a picture has to
    // clear it first.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              depthStencil_);
    // An incomplete target is stored all the same, so the error is logged once per creation and
    // not at each bind.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      Debug::LogError("render: the picture \"" + name + "\" cannot be drawn into");
    it = targets_.emplace(name, t).first;
  }
  // Needed for a picture found in the map, whose framebuffer may not be the bound one. The binding
  // and viewport stay changed, so the caller sets them back before drawing to the screen.
  glBindFramebuffer(GL_FRAMEBUFFER, it->second.framebuffer);
  glViewport(0, 0, kSize, kSize);
}

GLuint RenderTargets::texture(const std::string& name) const {
  auto it = targets_.find(name);
  return it == targets_.end() ? 0 : it->second.color;
}

void RenderTargets::release(const std::string& name) {
  auto it = targets_.find(name);
  if (it == targets_.end()) return;
  // The shared depth buffer stays for the other pictures. OpenGL may hand the texture's number out
  // again, so anything keyed by it must be dropped too.
  glDeleteFramebuffers(1, &it->second.framebuffer);
  glDeleteTextures(1, &it->second.color);
  targets_.erase(it);
}

// A copy, so the caller can release pictures while looping over it.
std::vector<std::string> RenderTargets::names() const {
  std::vector<std::string> out;
  for (const auto& [name, t] : targets_) out.push_back(name);
  return out;
}

}  // namespace platform
