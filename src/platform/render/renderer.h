#pragma once
// The windowed front end's renderer: each frame it draws the world's scene
// graph with its cameras (pictures first, then the screen by depth), then the
// interface and the simulated ads over it. Needs a current OpenGL 3.3 core
// or OpenGL ES 3.0 context; game code never sees it.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/render/pixel_rects.h"

namespace platform {

class Camera;
class World;
class UiPointerRouter;

struct RenderStats {
  int cameras = 0;
  int meshes = 0;
  int drawn = 0;
  int triangles = 0;
  int particles = 0;
  int outlines = 0;
  // Meshes drawn over the screen camera's static layer, and whether the
  // layer was drawn again this frame.
  int moving = 0;
  bool layerDrawn = false;
  // Pixels of the layer drawn again (all of them when it was drawn whole).
  int layerPixels = 0;
  // Pixels of the screen drawn (all of them unless the frame was kept).
  int framePixels = 0;
  // Camera pictures held.
  int pictures = 0;
  // The screen was drawn this frame (not left as it was).
  bool frameDrawn = false;
};

class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Compiles the programs; `gles` when the context is OpenGL ES.
  bool init(bool gles, std::string* error);
  // Draws one frame into the default framebuffer of `width` x `height` pixels.
  // `router` (optional) gives the pressed look of the widget held down.
  // With `onlyIfChanged`, a frame that would look exactly as the last one
  // drawn is not drawn (false is returned, the framebuffer left alone):
  // the scene and the interface are gathered, the camera pictures brought
  // up to date, and their keys compared.
  bool render(World& world, int width, int height, const UiPointerRouter* router = nullptr,
              bool onlyIfChanged = false);
  // The default framebuffer keeps what was drawn into it until the next
  // frame (the window keeps its back buffer across swaps): a frame then
  // draws only the pixels that changed since the last one drawn.
  void setFrameKept(bool kept);
  // What the default framebuffer held is gone (the window was uncovered or
  // resized): the next frame is drawn whole.
  void forgetFrame();
  const RenderStats& stats() const { return stats_; }
  // The default framebuffer's pixels, RGBA, top row first.
  static std::vector<uint8_t> ReadPixels(int width, int height);

 private:
  struct Parts;
  // Draws the changed pictures; returns their views, as a number.
  uint64_t drawPictures(const std::vector<Camera*>& cams, const std::set<std::string>& shown);
  // Frees the pictures that nothing has shown and no camera (on or off)
  // has drawn into for a while.
  void forgetUnusedPictures(const std::vector<Camera*>& allCameras,
                            const std::set<std::string>& shown);
  // The screen's cameras (the first over its static layer) and the
  // interface: whole, or where the kept frame changed; false when nothing did.
  bool drawScreen(const std::vector<Camera*>& screenCams, int width, int height, int quality);
  // The same at the lowest quality: the 3D picture smaller, stretched.
  bool drawScaled(const std::vector<Camera*>& screenCams, int width, int height, int w, int h);
  // Where the kept frame must be drawn again; none: whole.
  std::optional<std::vector<PixelRect>> changedParts(const std::vector<PixelRect>& layer,
                                                     const std::vector<PixelRect>& overlay,
                                                     int width, int height) const;
  void clearEmpty();
  void copySceneStats();
  std::unique_ptr<Parts> parts_;
  RenderStats stats_;
};

}  // namespace platform
