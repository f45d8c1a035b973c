#include "platform/render/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <map>
#include <optional>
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
// A kept frame is drawn again in at most this many parts, and whole when
// they would cover more than this share of the screen.
constexpr size_t kMaxFrameParts = 6;
constexpr double kWholeFrameShare = 0.6;
// Frames a picture nothing shows or draws is kept before it is freed.
constexpr long kPictureKeepFrames = 120;

// Those of `all` (on or off) that draw, shallowest first.
std::vector<Camera*> camerasByDepth(const std::vector<Camera*>& all) {
  std::vector<Camera*> cams;
  for (Camera* c : all)
    if (c->gameObject().activeInHierarchy() && c->enabled()) cams.push_back(c);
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
  UiPass::PictureVersions pictureVersions;
  // The frame each picture was last shown or drawn for.
  std::map<std::string, long> pictureNeeded;
  long frames = 0;
  ScaledScreen scaled;
  // What the screen showed when last drawn.
  uint64_t drawnKey = 0;
  bool drawnOnce = false;
  // The default framebuffer keeps the frame last drawn (setFrameKept), of
  // this size, with the screen camera's overlay of that frame in it.
  bool frameKept = false;
  bool keptValid = false;
  int keptWidth = 0, keptHeight = 0;
  std::vector<PixelRect> keptOverlay;
};

Renderer::Renderer() : parts_(std::make_unique<Parts>()) {}
Renderer::~Renderer() = default;

bool Renderer::init(bool gles, std::string* error) {
  return parts_->scene.init(gles, error) && parts_->ui.init(gles, error) &&
         parts_->fxaa.init(gles, error);
}

void Renderer::setFrameKept(bool kept) {
  parts_->frameKept = kept;
  parts_->keptValid = false;
}

void Renderer::forgetFrame() {
  parts_->keptValid = false;
}

uint64_t Renderer::drawPictures(const std::vector<Camera*>& cams,
                                const std::set<std::string>& shown) {
  PictureHash versions;
  for (Camera* c : cams) {
    if (c->targetTexture.empty()) continue;
    if (c->onlyWhenShown && !shown.count(c->targetTexture)) continue;
    const uint64_t key = parts_->scene.viewKey(*c, RenderTargets::kSize, RenderTargets::kSize);
    versions.add(key);
    auto known = parts_->pictureKeys.find(c->targetTexture);
    if (known != parts_->pictureKeys.end() && known->second == key &&
        parts_->targets.has(c->targetTexture))
      continue;
    parts_->pictureKeys[c->targetTexture] = key;
    parts_->targets.bind(c->targetTexture);
    parts_->scene.drawCamera(*c, RenderTargets::kSize, RenderTargets::kSize, true);
    parts_->pictureVersions[parts_->targets.texture(c->targetTexture)] = key;
    ++stats_.cameras;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return versions.value;
}

void Renderer::forgetUnusedPictures(const std::vector<Camera*>& allCameras,
                                    const std::set<std::string>& shown) {
  ++parts_->frames;
  // A camera switched off after drawing its snapshot still keeps it.
  for (Camera* c : allCameras)
    if (!c->targetTexture.empty()) parts_->pictureNeeded[c->targetTexture] = parts_->frames;
  for (const std::string& name : shown) parts_->pictureNeeded[name] = parts_->frames;
  // A picture no image shows and no camera draws any more (its scene is
  // gone) gives its memory back after a while.
  for (const std::string& name : parts_->targets.names()) {
    if (parts_->frames - parts_->pictureNeeded[name] < kPictureKeepFrames) continue;
    parts_->pictureVersions.erase(parts_->targets.texture(name));
    parts_->targets.release(name);
    parts_->pictureKeys.erase(name);
    parts_->pictureNeeded.erase(name);
  }
  stats_.pictures = static_cast<int>(parts_->targets.names().size());
}

bool Renderer::render(World& world, int width, int height, const UiPointerRouter* router,
                      bool onlyIfChanged) {
  stats_ = {};
  const int quality = std::clamp(world.app().qualityLevel, 0, 2);
  parts_->scene.prepare(world, quality);
  // Every camera, once a frame: those that draw, and the pictures of all.
  const std::vector<Camera*> allCameras = world.FindObjectsOfType<Camera>(true);
  const std::vector<Camera*> cams = camerasByDepth(allCameras);
  const UiLayout layout = UiLayout::Build(world, CanvasScale::forScreen(width, height));
  // Pictures first, so that the interface shows this frame's.
  const std::set<std::string> shown = ShownPictures(layout);
  const uint64_t pictures = drawPictures(cams, shown);
  forgetUnusedPictures(allCameras, shown);
  // The lowest quality draws the 3D picture at a lower resolution.
  const bool scaled = quality == 0;
  int w = width, h = height;
  if (scaled) {
    w = ScaledScreen::ScaledSize(width);
    h = ScaledScreen::ScaledSize(height);
  }
  std::vector<Camera*> screenCams;
  for (Camera* c : cams)
    if (c->targetTexture.empty()) screenCams.push_back(c);
  // What the screen will show: its size and quality, the pictures' views,
  // each screen camera's view, the interface.
  PictureHash frame;
  frame.add(width);
  frame.add(height);
  frame.add(quality);
  frame.add(pictures);
  for (Camera* c : screenCams) frame.add(parts_->scene.viewKey(*c, w, h));
  frame.add(parts_->ui.record(world, layout, width, height, parts_->targets,
                              parts_->pictureVersions, router));
  if (onlyIfChanged && parts_->drawnOnce && frame.value == parts_->drawnKey) {
    copySceneStats();
    return false;
  }
  parts_->drawnKey = frame.value;
  parts_->drawnOnce = true;
  const bool drew = scaled ? drawScaled(screenCams, width, height, w, h)
                           : drawScreen(screenCams, width, height, quality);
  parts_->ui.drawn();
  copySceneStats();
  stats_.frameDrawn = drew;
  return drew;
}

bool Renderer::drawScaled(const std::vector<Camera*>& screenCams, int width, int height, int w,
                          int h) {
  // The layer's size differs from the screen's: never kept in parts.
  parts_->keptValid = false;
  parts_->scaled.bind(width, height);
  for (size_t i = 0; i < screenCams.size(); ++i) {
    if (i == 0) {
      parts_->scene.updateLayer(*screenCams[0], w, h, nullptr);
      parts_->scene.drawScreenCamera(*screenCams[0], w, h, {{0, 0, w, h}},
                                     parts_->scene.overlayRects(*screenCams[0], w, h));
    } else {
      parts_->scene.drawCamera(*screenCams[i], w, h, false);
    }
    ++stats_.cameras;
  }
  if (!screenCams.empty()) parts_->scaled.present(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  if (screenCams.empty()) clearEmpty();
  parts_->ui.play();
  return true;
}

bool Renderer::drawScreen(const std::vector<Camera*>& screenCams, int width, int height,
                          int quality) {
  FxaaPass* aa = quality >= 1 ? &parts_->fxaa : nullptr;
  LayerPlan layer;
  layer.whole = true;
  std::vector<PixelRect> overlay;
  if (!screenCams.empty()) {
    layer = parts_->scene.updateLayer(*screenCams[0], width, height, aa);
    overlay = parts_->scene.overlayRects(*screenCams[0], width, height);
  }
  // Kept from the last frame: only what changed since, if that is little.
  std::optional<std::vector<PixelRect>> changed;
  if (parts_->frameKept && parts_->keptValid && parts_->keptWidth == width &&
      parts_->keptHeight == height && screenCams.size() <= 1 && !layer.whole)
    changed = changedParts(layer.rects, overlay, width, height);
  parts_->keptOverlay = overlay;
  parts_->keptValid = parts_->frameKept;
  parts_->keptWidth = width;
  parts_->keptHeight = height;
  if (changed && changed->empty()) return false;
  const std::vector<PixelRect> parts =
      changed ? *changed : std::vector<PixelRect>{{0, 0, width, height}};
  for (size_t i = 0; i < screenCams.size(); ++i) {
    if (i == 0)
      parts_->scene.drawScreenCamera(*screenCams[0], width, height, parts, overlay);
    else
      parts_->scene.drawCamera(*screenCams[i], width, height, false);
  }
  glViewport(0, 0, width, height);
  if (screenCams.empty()) clearEmpty();
  // The interface over each part (what lies under an unchanged quad is
  // drawn again only there, so nothing is blended twice).
  if (changed) glEnable(GL_SCISSOR_TEST);
  for (const PixelRect& r : parts) {
    glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    parts_->ui.play(changed ? &r : nullptr);
  }
  glDisable(GL_SCISSOR_TEST);
  stats_.cameras += static_cast<int>(screenCams.size());
  stats_.framePixels = static_cast<int>(TotalArea(parts));
  return true;
}

std::optional<std::vector<PixelRect>> Renderer::changedParts(const std::vector<PixelRect>& layer,
                                                             const std::vector<PixelRect>& overlay,
                                                             int width, int height) const {
  // The layer's new parts, what moves now and where it was, the interface's changes.
  std::vector<PixelRect> rects = layer;
  rects.insert(rects.end(), overlay.begin(), overlay.end());
  rects.insert(rects.end(), parts_->keptOverlay.begin(), parts_->keptOverlay.end());
  const std::vector<PixelRect> ui = parts_->ui.changedSinceDrawn();
  rects.insert(rects.end(), ui.begin(), ui.end());
  // Most of the screen: drawn whole, in one go.
  return PartsOrWhole(std::move(rects), kMaxFrameParts, kWholeFrameShare, width, height);
}

void Renderer::clearEmpty() {
  glClearColor(kEmptyScreen.r, kEmptyScreen.g, kEmptyScreen.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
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
