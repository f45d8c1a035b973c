#pragma once
// Draws interface primitives in screen pixels (origin bottom-left): rounded
// rectangles with soft edges, pictures, and text through a cache of
// rasterised labels packed in one atlas. A frame's primitives are recorded
// first, in order, and drawn together by play(), a new draw only where the
// kind of primitive or the picture changes (software renderers pay for
// every draw); what was recorded has a key, so that a frame whose interface
// looks as the last one did need not be drawn at all.
#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/gl_program.h"
#include "platform/render/pixel_rects.h"
#include "platform/render/text_atlas.h"
#include "platform/render/text_rasterizer.h"
#include "platform/render/ui_layout.h"

namespace platform {

struct RectStyle {
  // Corner radius, pixels.
  float radius = 0;
  // Width of the soft edge, pixels (1 for a crisp anti-aliased edge).
  float softness = 1;
  // Brightening towards the top, 0..1.
  float gradient = 0;
  // Share of the width drawn from the left, 0..1.
  float fill = 1;
};

class UiPainter {
 public:
  // Frames a label may go undrawn before its texture is freed.
  static constexpr long kTextKeepFrames = 120;

  UiPainter() = default;
  ~UiPainter();
  bool init(bool gles, std::string* error);
  // Starts recording a frame of `width` x `height` pixels. `pictures` gives
  // each picture texture's version (its camera's view when last drawn), so
  // that a quad showing a picture drawn anew counts as changed.
  void begin(int width, int height, const std::unordered_map<GLuint, uint64_t>* pictures = nullptr);
  // The atlas started afresh while recording (it was full): the labels
  // recorded before are void, so the frame is to be recorded again.
  bool restarted() const { return restarted_; }
  // What the recorded frame looks like, as a number: the same number, the
  // same picture (given the same picture textures).
  uint64_t key() const;
  // Draws what was recorded over the bound framebuffer; with `part`, only
  // the quads over that part of the screen (drawn again there, under its
  // scissor, for each part that changed).
  void play(const PixelRect* part = nullptr);
  // Ends the frame: labels not drawn for a while are forgotten.
  void end();
  // The pixels where this frame's interface differs from the one last drawn
  // (drawn()): the quads that came, went, changed or moved in the order;
  // none when it looks the same.
  std::vector<PixelRect> changedSinceDrawn() const;
  // This frame is on the screen now.
  void drawn() { drawnMarks_ = marks_; }

  void rect(const UiRect& px, Color color, const RectStyle& style = {});
  // A texture over `px`; `uv` is (offset, extent) in the texture.
  void picture(const UiRect& px, GLuint texture, Vec4 uv, Color tint, float radius);
  // A round face filling the largest square in `px`; mood 0 happy, 1 angry, 2 sad.
  void face(const UiRect& px, int mood, float alpha);
  // Text fitted into `box`, aligned horizontally and vertically. `font`: a
  // font file to draw with (Text::font), empty for the interface's.
  void text(const std::string& s, int pixelSize, const UiRect& box, Text::Align align, Color color,
            bool shadow, const std::string& font = {},
            Text::VerticalAlign vertical = Text::VerticalAlign::Middle);
  size_t cachedTexts() const { return texts_.size(); }

 private:
  struct CachedText {
    TextAtlas::Region region;
    bool drawn = false;
    long lastUsed = 0;
  };
  const CachedText* label(const std::string& s, int pixelSize, Vec2 box, Text::Align align,
                          const std::string& font);
  // Adds a quad of `mode` (flat, text, picture, face) to the frame.
  void draw(const UiRect& px, Color color, const RectStyle& style, int mode, GLuint picture,
            Vec4 uv);
  // Quads of one kind and one picture, drawn in one go.
  struct Batch {
    int mode = 0;
    GLuint picture = 0;
    size_t first = 0;  // vertex
    size_t count = 0;
  };

  // Flat colour, text, picture, face.
  static constexpr int kModes = 4;
  GlProgram programs_[kModes];
  // The viewport each program's uniforms were last set for: a program is
  // only built when a frame first draws its kind.
  Vec2 programViewport_[kModes]{};
  GLuint vao_ = 0, vbo_ = 0;
  Vec2 viewport_{1, 1};
  TextRasterizer rasterizer_;
  TextAtlas atlas_;
  std::unordered_map<std::string, CachedText> texts_;
  // The frame's quads, and its batches over them.
  std::vector<float> vertices_;
  std::vector<Batch> batches_;
  // Each quad as a number (what it draws, its picture's version or the
  // atlas's generation) and its pixels; those of the frame last drawn.
  struct Mark {
    uint64_t key = 0;
    PixelRect rect;
  };
  std::vector<Mark> marks_, drawnMarks_;
  const std::unordered_map<GLuint, uint64_t>* pictures_ = nullptr;
  bool restarted_ = false;
  // How often the atlas started afresh: a label may come back in a region
  // another one had.
  uint64_t atlasGeneration_ = 0;
  long frame_ = 0;
  // The frame whose quads the vertex buffer holds.
  long uploaded_ = -1;
};

}  // namespace platform
