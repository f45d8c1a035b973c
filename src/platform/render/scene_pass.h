#pragma once
// Draws the 3D scene: every active mesh renderer lit by the directional
// light with soft shadows, the particle effects, and the outlines of the
// highlight kit. Gathering and the shadow map happen once a frame; each
// camera then draws what was gathered.
//
// The screen's camera keeps a static layer: the meshes that have stood
// still for a few frames (the ground, the parked vehicles, the props) are
// drawn once into it, anti-aliased, and each frame starts from a copy of it;
// only what moves (walkers, a driving vehicle, markers, particles) is drawn
// anew, with its shadow laid over the ground. When a still mesh starts,
// stops or changes, only the pixels it and its shadow cover are drawn again
// (LayerDamage); the whole layer, when the camera, the light, the screen or
// the look changes. Shadows come from the still meshes only, so that a
// moving one never redraws them.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math.h"
#include "platform/render/frame_target.h"
#include "platform/render/fxaa_pass.h"
#include "platform/render/gl_program.h"
#include "platform/render/gpu_mesh.h"
#include "platform/render/ground_decals.h"
#include "platform/render/ground_shadow.h"
#include "platform/render/instance_buffer.h"
#include "platform/render/layer_damage.h"
#include "platform/render/particle_effects.h"
#include "platform/render/picture_hash.h"
#include "platform/render/pixel_rects.h"
#include "platform/render/shadow_map.h"

namespace platform {

class Camera;
class MeshRenderer;
class World;

struct SceneStats {
  int meshes = 0;
  int drawn = 0;
  int triangles = 0;
  int particles = 0;
  int outlines = 0;
  // Meshes drawn anew this frame over the static layer, and whether the
  // layer itself was drawn again.
  int moving = 0;
  bool layerDrawn = false;
  // Pixels of the layer drawn again.
  int layerPixels = 0;
};

class ScenePass {
 public:
  ScenePass();
  ~ScenePass();
  bool init(bool gles, std::string* error);
  // Gathers the frame's meshes, light, particles and outlines; draws the
  // shadow map. `quality` 0 has no shadows, 1 hard-edged ones, 2 soft ones
  // (the ground under a high sun takes its mask's soft shadow at 1 and 2).
  void prepare(World& world, int quality);
  // Draws into the bound framebuffer (`width` x `height` pixels); clears the
  // colour to the camera's background when asked, depth and stencil always.
  void drawCamera(const Camera& camera, int width, int height, bool clearColor);
  // What `camera` would draw at `width` x `height` now, as a number: the
  // same number, the same picture (a picture need not be drawn again).
  uint64_t viewKey(const Camera& camera, int width, int height) const;
  // The screen camera's static layer brought up to date, whole or in parts
  // (returned); `aa` (optional) smooths its edges.
  LayerPlan updateLayer(const Camera& camera, int width, int height, FxaaPass* aa);
  // Where the screen camera draws over its static layer this frame: a
  // rectangle for each moving mesh with its shadow, person's blob, outline,
  // and one round the particles, those that overlap much merged (one
  // rectangle round them all would take in most of the screen while several
  // vehicles drive, and the layer's depth is copied into each).
  std::vector<PixelRect> overlayRects(const Camera& camera, int width, int height) const;
  // The screen's camera into the bound framebuffer: in `parts` (of the
  // screen) a copy of its static layer (updateLayer first), then what moves,
  // over the layer's depth under `overlay` (which lies within the parts).
  void drawScreenCamera(const Camera& camera, int width, int height,
                        const std::vector<PixelRect>& parts, const std::vector<PixelRect>& overlay);
  const SceneStats& stats() const { return stats_; }

 private:
  struct Item;
  struct Outline;
  struct Light;
  // Which meshes a pass draws: all, those standing still (the static
  // layer), or those drawn anew over it.
  enum class Subset { All, Settled, Moving };
  struct Settle {
    uint64_t key = 0;
    int frames = 0;
    long seen = 0;
  };
  struct Batch {
    const GpuMesh* mesh = nullptr;
    bool mirrored = false;
    size_t first = 0;
    GLsizei count = 0;
  };

  void gather(World& world);
  void renderShadows(int quality);
  void renderShadowMap(const std::vector<const Item*>& casters, const LightFrame& frame, int size);
  void renderGroundShadow(const std::vector<const Item*>& casters);
  // `part` (optional): only the meshes over those pixels.
  void drawItems(const Mat4& viewProj, Vec3 eye, const Camera& camera, bool transparent,
                 Subset subset = Subset::All, const PixelRect* part = nullptr);
  // What goes over the ground each frame: the moving bodies' and people's shadows.
  void drawDecals(const Mat4& viewProj);
  // The static layer's depth into the bound frame under `rects`.
  void copyLayerDepth(const std::vector<PixelRect>& rects, int width, int height);
  void drawOverlays(const Mat4& viewProj, const Mat4& view, const Camera& camera, int height);
  // What the whole static layer depends on, as a number.
  uint64_t layerBase(const Mat4& viewProj, int width, int height, const Camera& camera,
                     bool smooth) const;
  // The still meshes into the static layer (and smoothed when `aa`): all of
  // it, or only `part`.
  void drawLayer(const Mat4& viewProj, Vec3 eye, const Camera& camera, int width, int height,
                 FxaaPass* aa, const PixelRect* part);
  void mixLight(PictureHash& h) const;
  static Mat4 screenViewProj(const Camera& camera, int width, int height);
  // The pixels `it` covers with its shadow, that `pad` metres wider on the ground.
  void coverWithShadow(ScreenCover& cover, const Item& it, float pad) const;
  void drawGround(const std::vector<const Item*>& ground, const Mat4& viewProj, Vec3 eye,
                  const Camera& camera);
  // Sets the lighting uniforms of `program` and makes it current.
  void useMeshProgram(GlProgram& program, const Mat4& viewProj, Vec3 eye, const Camera& camera);
  void drawParticles(const Mat4& viewProj, const Mat4& view);
  GlProgram& meshProgram();
  // Groups `list` into runs sharing a mesh (all of a mesh together unless
  // `keepOrder`) and uploads their instance data.
  std::vector<Batch> batch(const std::vector<const Item*>& list, bool keepOrder);
  // `outwardWinding`: how faces wound about their outward normal show in
  // this pass (the camera's view mirrors, the light's does not).
  void drawBatches(const std::vector<Batch>& batches, GLenum outwardWinding);
  void drawOutlines(const Mat4& viewProj, float widthPerDepth);
  Bounds shadowFocus(World& world) const;
  uint64_t shadowKey(const std::vector<const Item*>& casters, const Mat4& light) const;

  // Lit meshes without shadows, with one shadow tap, with four; the ground
  // with its mask.
  GlProgram mesh_[3];
  GlProgram ground_;
  GlProgram depth_, groundCaster_, outline_, particle_, face_, depthCopy_;
  BlobDecals blobDecals_;
  OutlineDecals outlineDecals_;
  std::vector<std::vector<Vec2>> shadowOutlines_;
  // How long each mesh has stood still, by renderer.
  std::unordered_map<const MeshRenderer*, Settle> history_;
  long frame_ = 0;
  // The static layer as drawn and smoothed, and what it was drawn from.
  FrameTarget layer_, smoothLayer_{false};
  LayerDamage damage_;
  bool layerSmooth_ = false;
  MeshCache meshes_;
  InstanceBuffer instances_;
  std::vector<MeshInstance> instanceData_;
  ShadowMap shadowMap_;
  GroundShadow groundShadow_;
  GroundFrame groundFrame_;
  // This frame's shadows of people, drawn by the ground shader.
  std::vector<GroundBlob> blobs_;
  // Whether the ground's mask holds this frame's shadows.
  bool groundShadows_ = false;
  ParticleEffects particles_;
  std::vector<ParticleQuad> quads_;
  GLuint particleVao_ = 0, particleVbo_ = 0;
  GLuint copyVao_ = 0, copyVbo_ = 0;
  std::vector<Vec2> copyCorners_;
  std::unique_ptr<Light> light_;
  std::vector<Item> items_;
  std::vector<Outline> outlines_;
  Bounds focus_;
  int shadowTaps_ = 0;
  // What the shadow map was drawn from, to skip redrawing an unchanged one.
  uint64_t shadowKey_ = 0;
  uint64_t groundKey_ = 0;
  Mat4 lightViewProj_{1};
  float normalOffset_ = 0;
  SceneStats stats_;
};

}  // namespace platform
