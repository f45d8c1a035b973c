#include "platform/render/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/shaders.h"

namespace platform {
namespace {
enum Mode { kFlat = 0, kMask = 1, kPicture = 2, kFace = 3, kPlain = 4 };
}

UiPainter::~UiPainter() {
  for (auto& [key, t] : texts_) glDeleteTextures(1, &t.texture);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool UiPainter::init(bool gles, std::string* error) {
  for (int mode = 0; mode < kModes; ++mode)
    if (!programs_[mode].build(gles, shaders::kUiVertex, shaders::kUiFragment, error,
                               "#define UI_MODE " + std::to_string(mode) + "\n",
                               mode == kFace ? shaders::kFaceFunctions : ""))
      return false;
  const float corners[12] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
  return true;
}

void UiPainter::begin(int width, int height) {
  ++frame_;
  viewport_ = {static_cast<float>(width), static_cast<float>(height)};
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (GlProgram& p : programs_) {
    p.use();
    p.set("uViewport", viewport_);
    p.set("uTexture", 0);
  }
  current_ = -1;
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
}

void UiPainter::end() {
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  // Labels not drawn for a while (changed numbers, closed panels) are freed.
  std::erase_if(texts_, [&](auto& kv) {
    if (frame_ - kv.second.lastUsed <= kTextKeepFrames) return false;
    glDeleteTextures(1, &kv.second.texture);
    return true;
  });
}

void UiPainter::draw(const UiRect& px, Color color, const RectStyle& style, int mode,
                     GLuint texture, Vec4 uv) {
  const Vec2 size = px.size();
  if (size.x <= 0 || size.y <= 0 || color.a <= 0.002f) return;
  GlProgram& program = programs_[mode];
  if (current_ != mode) {
    program.use();
    current_ = mode;
  }
  program.set("uRect", Vec4{px.min.x, px.min.y, size.x, size.y});
  program.set("uColor", Vec4{color.r, color.g, color.b, color.a});
  program.set("uRadius", style.radius);
  program.set("uSoftness", style.softness);
  program.set("uGradient", style.gradient);
  program.set("uFill", std::clamp(style.fill, 0.0f, 1.0f));
  program.set("uUv", uv);
  if (texture) glBindTexture(GL_TEXTURE_2D, texture);
  glDrawArrays(GL_TRIANGLES, 0, 6);
}

void UiPainter::rect(const UiRect& px, Color color, const RectStyle& style) {
  // Square, even and whole: a backdrop, drawn by the cheapest program.
  const bool plain =
      style.radius <= 0 && style.gradient == 0 && style.fill >= 1 && style.softness <= 1;
  draw(px, color, style, plain ? kPlain : kFlat, 0, {0, 0, 1, 1});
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
      glGenTextures(1, &t.texture);
      glBindTexture(GL_TEXTURE_2D, t.texture);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, bmp.width, bmp.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                   bmp.alpha.data());
      glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      // Coverage lives in red; read it as alpha.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
      t.width = bmp.width;
      t.height = bmp.height;
    }
    it = texts_.emplace(std::move(key), t).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture ? &it->second : nullptr;
}

void UiPainter::text(const std::string& s, int pixelSize, const UiRect& box, Text::Align align,
                     Color color, bool shadow, const std::string& font,
                     Text::VerticalAlign vertical) {
  if (s.empty() || color.a <= 0.002f || pixelSize < 2) return;
  const CachedText* t = label(s, pixelSize, box.size(), align, font);
  if (!t) return;
  const Vec2 size{static_cast<float>(t->width), static_cast<float>(t->height)};
  float x = box.min.x + (box.size().x - size.x) / 2;
  if (align == Text::Align::Left) x = box.min.x;
  if (align == Text::Align::Right) x = box.max.x - size.x;
  // Whole pixels keep the glyphs sharp.
  float y = box.min.y + (box.size().y - size.y) / 2;
  if (vertical == Text::VerticalAlign::Top) y = box.max.y - size.y;
  if (vertical == Text::VerticalAlign::Bottom) y = box.min.y;
  y = std::round(y);
  x = std::round(x);
  const UiRect at{{x, y}, {x + size.x, y + size.y}};
  // Stored top row first: flip vertically.
  const Vec4 uv{0, 1, 1, -1};
  RectStyle style;
  style.softness = 0;
  if (shadow) {
    const float off = std::max(1.0f, std::round(static_cast<float>(pixelSize) / 18));
    const UiRect below{at.min + Vec2{off, -off}, at.max + Vec2{off, -off}};
    draw(below, Color{0, 0, 0, 0.35f * color.a}, style, kMask, t->texture, uv);
  }
  draw(at, color, style, kMask, t->texture, uv);
}

}  // namespace platform
