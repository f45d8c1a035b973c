#pragma once
// Draws the 3D scene: every active mesh renderer lit by the directional
// light with soft shadows, the particle effects, and the outlines of the
// highlight kit. Gathering and the shadow map happen once a frame; each
// camera then draws what was gathered.
#include <memory>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/render/gl_program.h"
#include "platform/render/gpu_mesh.h"
#include "platform/render/ground_shadow.h"
#include "platform/render/instance_buffer.h"
#include "platform/render/particle_effects.h"
#include "platform/render/shadow_map.h"

namespace platform {

class Camera;
class World;

struct SceneStats {
  int meshes = 0;
  int drawn = 0;
  int triangles = 0;
  int particles = 0;
  int outlines = 0;
};

class ScenePass {
 public:
  ScenePass();
  ~ScenePass();
  bool init(bool gles, std::string* error);
  // Gathers the frame's meshes, light, particles and outlines; draws the
  // shadow map. `quality` 0 has no shadows, 1 hard-edged ones, 2 soft ones.
  void prepare(World& world, int quality);
  // Draws into the bound framebuffer (`width` x `height` pixels); clears the
  // colour to the camera's background when asked, depth and stencil always.
  void drawCamera(const Camera& camera, int width, int height, bool clearColor);
  const SceneStats& stats() const { return stats_; }

 private:
  struct Item;
  struct Outline;
  struct Light;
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
  void drawItems(const Mat4& viewProj, Vec3 eye, const Camera& camera, bool transparent);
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
  // with its mask and 0 to kMaxGroundBlobs people's blobs.
  GlProgram mesh_[3];
  GlProgram ground_[kMaxGroundBlobs + 1];
  GlProgram depth_, groundCaster_, outline_, particle_, face_;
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
