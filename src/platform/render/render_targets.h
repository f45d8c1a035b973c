#pragma once
// The named pictures cameras draw into (Camera::targetTexture) and images
// Show (Image::sprite of the same name). A picture keeps its last contents
// after its camera is switched off, so a snapshot stays on screen; one that
// nothing shows or draws any more is freed by the renderer.
#include <epoxy/gl.h>

#include <map>
#include <string>
#include <vector>

namespace platform {

class RenderTargets {
 public:
  // Side of every picture, pixels.
  static constexpr int kSize = 512;

  ~RenderTargets();
  // Binds the picture's framebuffer for drawing (created on first use).
  void bind(const std::string& name);
  // The picture's colour texture, or 0 when no camera has drawn it yet.
  GLuint texture(const std::string& name) const;
  bool has(const std::string& name) const { return targets_.count(name) != 0; }
  // Frees the picture (drawn again from scratch if its camera comes back).
  void release(const std::string& name);
  std::vector<std::string> names() const;

 private:
  struct Target {
    GLuint framebuffer = 0;
    GLuint color = 0;
  };
  std::map<std::string, Target> targets_;
  GLuint depthStencil_ = 0;
};

}  // namespace platform
