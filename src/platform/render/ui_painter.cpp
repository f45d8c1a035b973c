#include "platform/render/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "platform/render/picture_hash.h"
#include "platform/render/shaders.h"

namespace platform {
namespace {
enum Mode { kFlat = 0, kMask = 1, kPicture = 2, kFace = 3 };
// Per vertex: corner (2), rectangle (4), colour (4), style (4), texture
// window (4), kind (1).
constexpr int kFloats = 19;
const float kCorners[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
}  // namespace

UiPainter::~UiPainter() {
  // Handles are zero until init has run, so an unused painter makes no GL calls here.
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool UiPainter::init(bool gles, std::string* error) {
  for (int mode = 0; mode < kModes; ++mode)
    programs_[mode].define(gles, shaders::kUiVertex, shaders::kUiFragment,
                           "#define UI_MODE " + std::to_string(mode) + "\n",
                           mode == kFace ? shaders::kFaceFunctions : "");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // These add up to kFloats, giving attribute offsets of 0, 2, 6, 10, 14 and 18 floats. Their
  // order must match the order in which draw writes the values.
  const GLint sizes[6] = {2, 4, 4, 4, 4, 1};
  size_t offset = 0;
  for (GLuint i = 0; i < 6; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, kFloats * sizeof(float),
                          reinterpret_cast<const void*>(offset * sizeof(float)));
    offset += static_cast<size_t>(sizes[i]);
  }
  glBindVertexArray(0);
  return true;
}

void UiPainter::begin(int width, int height, const std::unordered_map<GLuint, uint64_t>* pictures) {
  ++frame_;
  viewport_ = {static_cast<float>(width), static_cast<float>(height)};
  vertices_.clear();
  batches_.clear();
  marks_.clear();
  pictures_ = pictures;
  restarted_ = false;
}

uint64_t UiPainter::key() const {
  PictureHash h;
  h.add(viewport_);
  for (const Mark& m : marks_) h.add(m.key);
  return h.value;
}

std::vector<PixelRect> UiPainter::changedSinceDrawn() const {
  // What lies between the longest common start and end of the two frames'
  // quads is drawn again: a label changed, a panel come or gone.
  const std::vector<Mark>& was = drawnMarks_;
  const std::vector<Mark>& now = marks_;
  size_t head = 0;
  while (head < was.size() && head < now.size() && was[head].key == now[head].key) ++head;
  size_t tail = 0;
  while (tail < was.size() - head && tail < now.size() - head &&
         was[was.size() - 1 - tail].key == now[now.size() - 1 - tail].key)
    ++tail;
  std::vector<PixelRect> rects;
  for (const std::vector<Mark>* list : {&was, &now})
    for (size_t i = head; i + tail < list->size(); ++i)
      if ((*list)[i].rect.area() > 0) rects.push_back((*list)[i].rect);
  return rects;
}

void UiPainter::play(const PixelRect* part) {
  if (batches_.empty()) return;
  glViewport(0, 0, static_cast<GLsizei>(viewport_.x), static_cast<GLsizei>(viewport_.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_.texture());
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Once a frame, however many parts of the screen it is played over.
  if (uploaded_ != frame_) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                 vertices_.data(), GL_STREAM_DRAW);
    uploaded_ = frame_;
  }
  for (const Batch& b : batches_) {
    GlProgram& program = programs_[b.mode];
    program.use();
    if (programViewport_[b.mode] != viewport_) {
      program.set("uViewport", viewport_);
      program.set("uAtlas", 0);
      program.set("uPicture", 1);
      programViewport_[b.mode] = viewport_;
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, b.picture);
    glActiveTexture(GL_TEXTURE0);
    if (!part) {
      glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
      continue;
    }
    // Only the runs of quads over the part: the driver keeps what it is
    // given to draw until the frame is done, however little of it shows.
    const size_t end = (b.first + b.count) / 6;
    for (size_t q = b.first / 6; q < end;) {
      if (!Overlap(marks_[q].rect, *part)) {
        ++q;
        continue;
      }
      size_t run = q;
      while (run < end && Overlap(marks_[run].rect, *part)) ++run;
      glDrawArrays(GL_TRIANGLES, static_cast<GLint>(q * 6), static_cast<GLsizei>((run - q) * 6));
      q = run;
    }
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

void UiPainter::end() {
  // Labels not drawn for a while (changed numbers, closed panels) are
  // forgotten; their room comes back when the atlas starts afresh.
  std::erase_if(texts_, [&](auto& kv) { return frame_ - kv.second.lastUsed > kTextKeepFrames; });
}

void UiPainter::draw(const UiRect& px, Color color, const RectStyle& style, int mode,
                     GLuint picture, Vec4 uv) {
  const Vec2 size = px.size();
  if (size.x <= 0 || size.y <= 0 || color.a <= 0.002f) return;
  if (mode != kPicture) picture = 0;
  // One kind and one picture a draw: another starts the next.
  const size_t vertex = vertices_.size() / kFloats;
  if (batches_.empty() || batches_.back().mode != mode || batches_.back().picture != picture)
    batches_.push_back({mode, picture, vertex, 0});
  batches_.back().count += 6;
  const float fixed[17] = {px.min.x,
                           px.min.y,
                           size.x,
                           size.y,
                           color.r,
                           color.g,
                           color.b,
                           color.a,
                           style.radius,
                           style.softness,
                           style.gradient,
                           std::clamp(style.fill, 0.0f, 1.0f),
                           uv.x,
                           uv.y,
                           uv.z,
                           uv.w,
                           static_cast<float>(mode)};
  for (const auto& corner : kCorners) {
    vertices_.insert(vertices_.end(), {corner[0], corner[1]});
    vertices_.insert(vertices_.end(), std::begin(fixed), std::end(fixed));
  }
  PictureHash h;
  h.add(fixed);
  h.add(picture);
  if (mode == kPicture && pictures_)
    if (auto v = pictures_->find(picture); v != pictures_->end()) h.add(v->second);
  // A label's texels may come back elsewhere, or another's in its place,
  // once the atlas started afresh.
  if (mode == kMask) h.add(atlasGeneration_);
  // Whole pixels round the quad, a pixel wider for its smoothed edge.
  const PixelRect r =
      PixelsAround(px.min, px.max, 1, static_cast<int>(viewport_.x), static_cast<int>(viewport_.y));
  marks_.push_back({h.value, r});
}

void UiPainter::rect(const UiRect& px, Color color, const RectStyle& style) {
  // Square backdrops too: a program of their own would be one more for the
  // first screen to build (tens of milliseconds on a software renderer's
  // first start) to save a little on the frames drawn whole.
  draw(px, color, style, kFlat, 0, {0, 0, 1, 1});
}

void UiPainter::picture(const UiRect& px, GLuint texture, Vec4 uv, Color tint, float radius) {
  RectStyle style;
  style.radius = radius;
  draw(px, tint, style, kPicture, texture, uv);
}

void UiPainter::face(const UiRect& px, int mood, float alpha) {
  const Vec2 size = px.size();
  const float side = std::min(size.x, size.y);
  const Vec2 c = px.center();
  // The square is centred: in a 100 x 60 rectangle it is 60 wide with 20 free on either side. The
  // mood travels in the first texture window value.
  const UiRect square{c - Vec2{side / 2}, c + Vec2{side / 2}};
  draw(square, Color{1, 1, 1, alpha}, {}, kFace, 0, {static_cast<float>(mood), 0, 0, 0});
}

const UiPainter::CachedText* UiPainter::label(const std::string& s, int pixelSize, Vec2 box,
                                              Text::Align align, const std::string& font) {
  std::string key = s + '\x1f' + std::to_string(pixelSize) + '\x1f' +
                    std::to_string(std::lround(box.x)) + 'x' + std::to_string(std::lround(box.y)) +
                    '\x1f' + std::to_string(static_cast<int>(align)) + '\x1f' + font;
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TextBitmap bmp = rasterizer_.render(s, pixelSize, box, align, font);
    CachedText t;
    if (!bmp.empty()) {
      auto region = atlas_.add(bmp.width, bmp.height, bmp.alpha);
      if (!region) {
        // Full: every label starts afresh, those recorded for this frame
        // too (restarted()).
        atlas_.clear();
        texts_.clear();
        ++atlasGeneration_;
        restarted_ = true;
        region = atlas_.add(bmp.width, bmp.height, bmp.alpha);
      }
      if (region) {
        t.region = *region;
        t.drawn = true;
      }
    }
    it = texts_.emplace(std::move(key), t).first;
  }
  it->second.lastUsed = frame_;
  return it->second.drawn ? &it->second : nullptr;
}

void UiPainter::text(const std::string& s, int pixelSize, const UiRect& box, Text::Align align,
                     Color color, bool shadow, const std::string& font,
                     Text::VerticalAlign vertical) {
  if (s.empty() || color.a <= 0.002f || pixelSize < 2) return;
  const CachedText* t = label(s, pixelSize, box.size(), align, font);
  if (!t) return;
  const Vec2 size{static_cast<float>(t->region.width), static_cast<float>(t->region.height)};
  // Centred unless the alignment says otherwise; the height below works the same way.
  float x = box.min.x + (box.size().x - size.x) / 2;
  if (align == Text::Align::Left) x = box.min.x;
  if (align == Text::Align::Right) x = box.max.x - size.x;
  float y = box.min.y + (box.size().y - size.y) / 2;
  if (vertical == Text::VerticalAlign::Top) y = box.max.y - size.y;
  if (vertical == Text::VerticalAlign::Bottom) y = box.min.y;
  // Whole pixels keep the glyphs sharp.
  y = std::round(y);
  x = std::round(x);
  const UiRect at{{x, y}, {x + size.x, y + size.y}};
  // Stored top row first: flip vertically.
  const Vec4 region = t->region.uv();
  // Starts at the far edge with a negative extent: offset 0.25 and extent 0.5 become 0.75 and
  // -0.5, which ends at 0.25.
  const Vec4 uv{region.x, region.y + region.w, region.z, -region.w};
  RectStyle style;
  style.softness = 0;
  if (shadow) {
    // At least one pixel, growing with the text: size 18 gives 1, size 54 gives 3. The shadow is
    // added first so that the glyphs cover it, and both share one batch.
    const float off = std::max(1.0f, std::round(static_cast<float>(pixelSize) / 18));
    const UiRect below{at.min + Vec2{off, -off}, at.max + Vec2{off, -off}};
    draw(below, Color{0, 0, 0, 0.35f * color.a}, style, kMask, 0, uv);
  }
  draw(at, color, style, kMask, 0, uv);
}

}  // namespace platform
