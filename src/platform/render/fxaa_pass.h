#pragma once
// Anti-aliasing as a post-process: the scene's frame is drawn onto the
// screen through a fast approximate filter that finds edges by their
// brightness and blends across them (nine lookups a pixel, no more; flat
// areas keep their pixel). Cheaper than multisampling on a software
// renderer, which would shade and store every pixel four times.
#include <string>

#include "platform/render/gl_program.h"

namespace platform {

class FxaaPass {
 public:
  FxaaPass() = default;
  ~FxaaPass();
  bool init(bool gles, std::string* error);
  // Draws `frame` (a colour texture of `width` x `height`) into the bound
  // framebuffer, filtered.
  void draw(GLuint frame, int width, int height);

 private:
  GlProgram program_;
  GLuint vao_ = 0;
};

}  // namespace platform
