#include "platform/render/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "platform/game_object.h"
#include "platform/render.h"
#include "platform/render/fxaa_pass.h"
#include "platform/render/picture_hash.h"
#include "platform/render/render_targets.h"
#include "platform/render/scaled_screen.h"
#include "platform/render/scene_pass.h"
#include "platform/render/ui_layout.h"
#include "platform/render/ui_pass.h"
#include "platform/world.h"

namespace platform {

namespace {
// Seen when no camera draws to the screen.
const Color kEmptyScreen{0.12f, 0.13f, 0.16f, 1};

std::vector<Camera*> camerasByDepth(World& world) {
  std::vector<Camera*> cams;
  for (Camera* c : world.FindObjectsOfType<Camera>())
    if (c->enabled()) cams.push_back(c);
  std::stable_sort(cams.begin(), cams.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cams;
}
}  // namespace

struct Renderer::Parts {
  ScenePass scene;
  UiPass ui;
  RenderTargets targets;
  FxaaPass fxaa;
  // What each picture was last drawn from: an unchanged view is not drawn again.
  std::map<std::string, uint64_t> pictureKeys;
  ScaledScreen scaled;
  // What the screen showed when last drawn.
  uint64_t drawnKey = 0;
  bool drawnOnce = false;
};

Renderer::Renderer() : parts_(std::make_unique<Parts>()) {}
Renderer::~Renderer() = default;

bool Renderer::init(bool gles, std::string* error) {
  return parts_->scene.init(gles, error) && parts_->ui.init(gles, error) &&
         parts_->fxaa.init(gles, error);
}

bool Renderer::render(World& world, int width, int height, const UiPointerRouter* router,
                      bool onlyIfChanged) {
  stats_ = {};
  const int quality = std::clamp(world.app().qualityLevel, 0, 2);
  parts_->scene.prepare(world, quality);
  const std::vector<Camera*> cams = camerasByDepth(world);
  const UiLayout layout = UiLayout::Build(world, CanvasScale::forScreen(width, height));
  const std::set<std::string> shown = ShownPictures(layout);
  // Pictures first, so that the interface shows this frame's.
  for (Camera* c : cams) {
    if (c->targetTexture.empty()) continue;
    if (c->onlyWhenShown && !shown.count(c->targetTexture)) continue;
    const uint64_t key = parts_->scene.viewKey(*c, RenderTargets::kSize, RenderTargets::kSize);
    auto known = parts_->pictureKeys.find(c->targetTexture);
    if (known != parts_->pictureKeys.end() && known->second == key &&
        parts_->targets.has(c->targetTexture))
      continue;
    parts_->pictureKeys[c->targetTexture] = key;
    parts_->targets.bind(c->targetTexture);
    parts_->scene.drawCamera(*c, RenderTargets::kSize, RenderTargets::kSize, true);
    ++stats_.cameras;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // The lowest quality draws the 3D picture at a lower resolution.
  const bool scaled = quality == 0;
  int w = width, h = height;
  if (scaled) {
    w = ScaledScreen::ScaledSize(width);
    h = ScaledScreen::ScaledSize(height);
  }
  // What the screen will show: its size and quality, each screen camera's
  // view, a picture drawn anew, the interface.
  PictureHash frame;
  frame.add(width);
  frame.add(height);
  frame.add(quality);
  frame.add(stats_.cameras);
  for (Camera* c : cams)
    if (c->targetTexture.empty()) frame.add(parts_->scene.viewKey(*c, w, h));
  frame.add(parts_->ui.record(world, layout, width, height, parts_->targets, router));
  if (onlyIfChanged && parts_->drawnOnce && frame.value == parts_->drawnKey) {
    copySceneStats();
    return false;
  }
  parts_->drawnKey = frame.value;
  parts_->drawnOnce = true;
  if (scaled) parts_->scaled.bind(width, height);
  bool cleared = false;
  for (Camera* c : cams) {
    if (!c->targetTexture.empty()) continue;
    // The first screen camera draws over its static layer, anti-aliased
    // above the lowest quality; any others draw over it.
    if (!cleared)
      parts_->scene.drawScreenCamera(*c, w, h, quality >= 1 ? &parts_->fxaa : nullptr);
    else
      parts_->scene.drawCamera(*c, w, h, false);
    cleared = true;
    ++stats_.cameras;
  }
  if (scaled && cleared) parts_->scaled.present(width, height);
  if (scaled) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  if (!cleared) {
    glClearColor(kEmptyScreen.r, kEmptyScreen.g, kEmptyScreen.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  parts_->ui.play();
  copySceneStats();
  stats_.frameDrawn = true;
  return true;
}

void Renderer::copySceneStats() {
  const SceneStats& s = parts_->scene.stats();
  stats_.meshes = s.meshes;
  stats_.drawn = s.drawn;
  stats_.triangles = s.triangles;
  stats_.particles = s.particles;
  stats_.outlines = s.outlines;
  stats_.moving = s.moving;
  stats_.layerDrawn = s.layerDrawn;
  stats_.layerPixels = s.layerPixels;
}

std::vector<uint8_t> Renderer::ReadPixels(int width, int height) {
  std::vector<uint8_t> rows(static_cast<size_t>(width) * height * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // OpenGL reads bottom row first; pictures are stored top row first.
  std::vector<uint8_t> out(rows.size());
  const size_t stride = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y)
    std::copy_n(rows.begin() + static_cast<long>(stride * y), stride,
                out.begin() + static_cast<long>(stride * (height - 1 - y)));
  // The window's alpha is not part of the picture.
  for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;
  return out;
}

}  // namespace platform
