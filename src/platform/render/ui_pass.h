#pragma once
// Draws the interface over the 3D picture: every widget of the layout as a
// rounded, lightly shaded panel (buttons with a drop shadow and a pressed
// look, toggles as switches, sliders as tracks with a knob), labels, camera
// pictures, and the simulated ads on top of everything.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/ui_layout.h"
#include "platform/render/ui_painter.h"

namespace platform {

class RenderTargets;
class UiPointerRouter;
class World;
class AdOverlay;
class SpriteLibrary;

class UiPass {
 public:
  bool init(bool gles, std::string* error);
  // Each camera picture's texture and its version (the view it was drawn from).
  using PictureVersions = std::unordered_map<GLuint, uint64_t>;

  // Records the interface of `layout` (laid out for `width` x `height`)
  // and the ads over it; returns what it looks like as a number (the same
  // number, the same picture).
  uint64_t record(World& world, const UiLayout& layout, int width, int height,
                  const RenderTargets& targets, const PictureVersions& pictures,
                  const UiPointerRouter* router);
  // Draws what was recorded over the bound framebuffer (over `part` only, when given).
  void play(const PixelRect* part = nullptr) { painter_.play(part); }
  // Where the recorded interface differs from the one last drawn (drawn()).
  std::vector<PixelRect> changedSinceDrawn() const { return painter_.changedSinceDrawn(); }
  void drawn() { painter_.drawn(); }
  const UiPainter& painter() const { return painter_; }

 private:
  void recordOnce(World& world, const UiLayout& layout, int width, int height,
                  const RenderTargets& targets, const PictureVersions& pictures,
                  const UiPointerRouter* router);
  struct NodeLook;
  void drawNode(const UiNode& node, const NodeLook& look, const RenderTargets& targets);
  void drawImage(const UiNode& node, const NodeLook& look, const RenderTargets& targets);
  void drawToggle(const UiNode& node, const NodeLook& look);
  void drawSlider(const UiNode& node, const NodeLook& look);
  void drawText(const UiNode& node, const NodeLook& look);
  void drawAds(World& world, const CanvasScale& canvas);
  void drawOverlay(const AdOverlay& overlay, const CanvasScale& canvas);

  UiPainter painter_;
  // The world's engine-drawn pictures, for the frame being drawn.
  const SpriteLibrary* sprites_ = nullptr;
};

}  // namespace platform
