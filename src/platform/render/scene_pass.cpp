#include "platform/render/scene_pass.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "platform/game_object.h"
#include "platform/highlight.h"
#include "platform/mesh/mesh_library.h"
#include "platform/render.h"
#include "platform/render/ground_outline.h"
#include "platform/render/picture_hash.h"
#include "platform/render/shaders.h"
#include "platform/world.h"

namespace platform {

struct ScenePass::Item {
  const GpuMesh* mesh = nullptr;
  MeshInstance instance;
  bool castShadows = true;
  bool transparent = false;
  // Flat ground at y 0: shadowed through the ground's mask.
  bool ground = false;
  // Something that walks (a person): shadowed on the ground by a blob, not the mask.
  bool walker = false;
  bool mirrored = false;
  // Has stood still (same mesh, place and colour) for a few frames: drawn
  // into the static layer, and casting the layer's shadows.
  bool settled = false;
  // The mesh, its place and colour, as a number.
  uint64_t key = 0;
  // The screen camera's pixels it covers with its shadow (settled ones).
  PixelRect rect;
  // Bounding sphere and box in the world, metres.
  Vec3 center{0};
  float radius = 0;
  Bounds box;
};

struct ScenePass::Outline {
  std::vector<size_t> items;
  Color color;
};

struct ScenePass::Light {
  Vec3 toLight{0.3f, 0.85f, -0.4f};
  Vec3 color{1, 1, 1};
  bool shadows = true;
};

namespace {

// Half of the farthest distance (metres) the shadow map reaches along a
// camera ray that does not meet the ground.
constexpr float kShadowReach = 40;
// Metres around the ground in view whose casters still count.
constexpr float kShadowMargin = 6;
// Outline width, pixels.
constexpr float kOutlinePixels = 4;
// Distance fog, metres from the camera.
constexpr float kFogStart = 70, kFogEnd = 220;
const Vec3 kSkyAmbient{0.52f, 0.58f, 0.68f};
const Vec3 kGroundAmbient{0.36f, 0.33f, 0.3f};
// Share of the light's colour reaching a surface facing it.
constexpr float kDiffuse = 0.78f;
constexpr int kParticleFloats = 10;
// A plane this level (cosine of its tilt) and this close to y 0 (metres) is
// ground the shadow mask covers.
constexpr float kGroundFlatness = 0.999f;
constexpr float kGroundHeight = 0.05f;
// Bounding radius (metres) under which a caster is small: a person, a cone.
constexpr float kSmallCasterRadius = 1.0f;
// Frames a mesh must stand still before it joins the static layer: a
// vehicle that stops settles at once, one that starts leaves it at once.
constexpr int kSettleFrames = 2;
// People's blob shadows drawn, at most.
constexpr int kMaxBlobs = 32;
// How much wider than its shadow on the ground (metres) a mesh's pixels
// are taken, for the soft edge of the shadow's filters (the mask's texels
// are 6 to 16 cm), and the pixels round it that the smoothing reads.
constexpr float kShadowSoftEdge = 0.3f;
constexpr int kLayerMargin = 6;
// Rectangles of the static layer's depth copied under what moves, at most
// (the busiest level has 15 vehicles, a few people and particle bursts).
constexpr size_t kMaxDepthCopies = 24;
// Side of the screen's tiles that particles mark, pixels.
constexpr int kParticleTile = 32;

struct Frustum {
  Vec4 planes[6];
  explicit Frustum(const Mat4& m) {
    const Mat4 t = glm::transpose(m);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
    for (auto& p : planes) p /= glm::length(Vec3(p));
  }
  bool sees(Vec3 c, float r) const {
    for (const auto& p : planes)
      if (glm::dot(Vec3(p), c) + p.w < -r) return false;
    return true;
  }
};

Bounds merge(const Bounds& a, const Bounds& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// The shadows' frame stays while what it must hold still fits in it and
// fills most of it: a parked vehicle that drives off the edge of the still
// ones would move every shadow by a fraction of a texel, and the static
// layer would have to be drawn again whole.
Bounds KeptFocus(const Bounds& kept, const Bounds& wanted) {
  constexpr float kSlack = 0.01f;
  constexpr float kFill = 0.8f;
  const bool inside = glm::all(glm::greaterThanEqual(wanted.min, kept.min - Vec3{kSlack})) &&
                      glm::all(glm::lessThanEqual(wanted.max, kept.max + Vec3{kSlack}));
  const Vec3 w = wanted.size(), k = kept.size();
  const bool fills = w.x >= kFill * k.x && w.z >= kFill * k.z && w.y >= kFill * k.y;
  return inside && fills ? kept : wanted;
}

}  // namespace

ScenePass::ScenePass() : light_(std::make_unique<Light>()) {}

ScenePass::~ScenePass() {
  if (particleVbo_) glDeleteBuffers(1, &particleVbo_);
  if (copyVbo_) glDeleteBuffers(1, &copyVbo_);
  if (copyVao_) glDeleteVertexArrays(1, &copyVao_);
  if (particleVao_) glDeleteVertexArrays(1, &particleVao_);
}

bool ScenePass::init(bool gles, std::string* error) {
  const char* taps[3] = {"#define SHADOW_TAPS 0\n", "#define SHADOW_TAPS 1\n",
                         "#define SHADOW_TAPS 4\n"};
  for (int i = 0; i < 3; ++i)
    mesh_[i].define(gles, shaders::kMeshVertex, shaders::kMeshFragment,
                    std::string("#define GROUND_SHADOW 0\n") + taps[i]);
  ground_.define(gles, shaders::kMeshVertex, shaders::kMeshFragment,
                 "#define GROUND_SHADOW 1\n#define SHADOW_TAPS 0\n");
  if (!blobDecals_.init(gles, error) || !outlineDecals_.init(gles, error)) return false;
  depth_.define(gles, shaders::kDepthVertex, shaders::kDepthFragment);
  groundCaster_.define(gles, shaders::kGroundShadowVertex, shaders::kGroundShadowFragment);
  outline_.define(gles, shaders::kOutlineVertex, shaders::kOutlineFragment);
  particle_.define(gles, shaders::kParticleVertex, shaders::kParticleFragment, "#define FACES 0\n");
  face_.define(gles, shaders::kParticleVertex, shaders::kParticleFragment, "#define FACES 1\n",
               shaders::kFaceFunctions);
  depthCopy_.define(gles, shaders::kDepthCopyVertex, shaders::kDepthCopyFragment);
  glGenVertexArrays(1, &copyVao_);
  glGenBuffers(1, &copyVbo_);
  glBindVertexArray(copyVao_);
  glBindBuffer(GL_ARRAY_BUFFER, copyVbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
  glBindVertexArray(0);
  glGenVertexArrays(1, &particleVao_);
  glGenBuffers(1, &particleVbo_);
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  const GLsizei stride = kParticleFloats * sizeof(float);
  const GLint sizes[4] = {3, 2, 4, 1};
  size_t offset = 0;
  for (GLuint i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset * sizeof(float)));
    offset += static_cast<size_t>(sizes[i]);
  }
  glBindVertexArray(0);
  return true;
}

void ScenePass::prepare(World& world, int quality) {
  stats_ = {};
  gather(world);
  focus_ = KeptFocus(focus_, shadowFocus(world));
  renderShadows(quality);
}

void ScenePass::gather(World& world) {
  ++frame_;
  items_.clear();
  outlines_.clear();
  std::unordered_map<const MeshRenderer*, size_t> index;
  const MeshLibrary& library = MeshLibrary::of(world);
  for (MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>()) {
    if (!r->enabled()) continue;
    const MeshLook* look = library.look(r->mesh);
    // No mesh (an unknown look was logged where it was asked for).
    if (!look) continue;
    Item it;
    it.mesh = &meshes_.get(*look, r->size);
    const Mat4 model = r->transform().localToWorld();
    it.instance.model = model;
    it.instance.normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    it.instance.color = {r->color.r, r->color.g, r->color.b, r->color.a};
    it.mirrored = glm::determinant(glm::mat3(model)) < 0;
    // Flat ground cannot shadow anything but itself.
    it.castShadows = r->castShadows && look->shadow != MeshShadow::Ground;
    it.walker = look->shadow == MeshShadow::Blob;
    it.transparent = r->color.a < 0.999f;
    const Bounds& b = it.mesh->bounds();
    it.center = Vec3(model * Vec4(b.center(), 1));
    const Vec3 up = glm::normalize(it.instance.normalMatrix * Vec3{0, 1, 0});
    it.ground = look->shadow == MeshShadow::Ground && up.y > kGroundFlatness &&
                std::abs(it.center.y) < kGroundHeight;
    const Vec3 axisScale{glm::length(Vec3(model[0])), glm::length(Vec3(model[1])),
                         glm::length(Vec3(model[2]))};
    it.radius = glm::length(b.size() * axisScale) * 0.5f;
    it.box = {Vec3{1e30f}, Vec3{-1e30f}};
    for (int i = 0; i < 8; ++i) {
      const Vec3 corner{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y,
                        i & 4 ? b.max.z : b.min.z};
      const Vec3 w = Vec3(model * Vec4(corner, 1));
      it.box = merge(it.box, {w, w});
    }
    PictureHash key;
    key.add(it.mesh);
    key.add(model);
    key.add(r->color);
    Settle& settle = history_[r];
    settle.frames = settle.key == key.value ? settle.frames + 1 : 0;
    settle.key = key.value;
    it.key = key.value;
    settle.seen = frame_;
    it.settled = settle.frames >= kSettleFrames && !it.transparent && !it.walker;
    index[r] = items_.size();
    items_.push_back(it);
  }
  std::erase_if(history_, [this](const auto& kv) { return kv.second.seen != frame_; });
  stats_.meshes = static_cast<int>(items_.size());

  *light_ = Light{};
  for (platform::Light* l : world.FindObjectsOfType<platform::Light>()) {
    if (!l->enabled() || l->type != platform::Light::Type::Directional) continue;
    light_->toLight = -glm::normalize(l->transform().forward());
    light_->color = Vec3{l->color.r, l->color.g, l->color.b} * l->intensity;
    light_->shadows = l->shadows;
    break;
  }

  const double now = world.time().unscaledTime;
  for (OutlineHighlight* h : world.FindObjectsOfType<OutlineHighlight>()) {
    if (!h->enabled() || h->mode == OutlineHighlight::None) continue;
    Outline o;
    o.color = h->colorAt(now);
    if (o.color.a <= 0.01f) continue;
    for (MeshRenderer* r : h->gameObject().GetComponentsInChildren<MeshRenderer>())
      if (auto f = index.find(r); f != index.end()) o.items.push_back(f->second);
    if (!o.items.empty()) outlines_.push_back(std::move(o));
  }

  quads_.clear();
  particles_.update(world, quads_);
  stats_.particles = static_cast<int>(quads_.size());
}

Bounds ScenePass::shadowFocus(World& world) const {
  bool any = false;
  Bounds casters;
  for (const Item& it : items_) {
    // The still casters frame the shadows: one moving never moves the frame.
    if (!it.castShadows || !it.settled) continue;
    casters = any ? merge(casters, it.box) : it.box;
    any = true;
  }
  Camera* cam = Camera::main(world);
  if (!any || !cam) return casters;
  // The ground the main camera sees: where its corner rays meet y 0, or
  // their point at the reach when they look above the horizon.
  const Screen& s = world.screen();
  const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
  const Vec2 corners[5] = {{0, 0}, {w, 0}, {0, h}, {w, h}, {w / 2, h / 2}};
  Bounds view{Vec3{1e30f}, Vec3{-1e30f}};
  for (const Vec2& c : corners) {
    const Ray r = cam->ScreenPointToRay(c);
    float t = 2 * kShadowReach;
    if (r.direction.y < -0.01f) t = std::min(t, -r.origin.y / r.direction.y);
    const Vec3 p = r.origin + r.direction * t;
    view = merge(view, {p, p});
  }
  // Casters just outside the view, and tall ones, still shade what it shows.
  view.min -= Vec3{kShadowMargin};
  view.max += Vec3{kShadowMargin};
  view.min.y = std::min(view.min.y, casters.min.y);
  view.max.y = std::max(view.max.y, casters.max.y);
  const Bounds cut{glm::max(casters.min, view.min), glm::min(casters.max, view.max)};
  if (glm::any(glm::greaterThan(cut.min, cut.max))) return view;
  return cut;
}

uint64_t ScenePass::shadowKey(const std::vector<const Item*>& casters, const Mat4& light) const {
  // The light's frame and every caster's mesh and placement.
  PictureHash h;
  h.add(light);
  for (const Item* it : casters) {
    h.add(it->mesh);
    h.add(it->instance.model);
  }
  return h.value;
}

void ScenePass::renderShadows(int quality) {
  const bool on = quality > 0 && light_->shadows && !items_.empty();
  shadowTaps_ = on ? (quality >= 2 ? 4 : 1) : 0;
  groundShadows_ = on && light_->toLight.y >= kMinGroundLightHeight;
  blobs_.clear();
  if (!on) {
    shadowKey_ = groundKey_ = 0;
    return;
  }
  // Over the 30 to 80 m the map covers, 1024 texels give 3 to 8 cm each.
  const int size = 1024;
  LightFrame frame = FitLightFrame(focus_, -light_->toLight, size);
  std::vector<const Item*> casters, mapCasters;
  for (const Item& it : items_) {
    if (!it.castShadows || it.transparent) continue;
    // People throw soft blobs, drawn over the ground each frame.
    if (it.walker) {
      if (groundShadows_ && blobs_.size() < kMaxBlobs)
        blobs_.push_back(BlobShadowOf(it.box, light_->toLight));
      continue;
    }
    // Moving bodies lay their shadow over the ground as they go (drawDecals):
    // in the map or the mask they would redraw both, and the static layer,
    // every frame they move.
    if (!it.settled) continue;
    // With the ground shadowed by its mask, small props throw their shadows
    // on the ground only: on a larger body's side they would cover a few pixels.
    if (!groundShadows_ || it.radius >= kSmallCasterRadius) mapCasters.push_back(&it);
    casters.push_back(&it);
  }
  // Nothing that casts has moved and the light frame is the same: last
  // frame's map (and mask) still holds (a still scene, a menu, a paused game).
  const uint64_t mapKey = shadowKey(mapCasters, frame.viewProj);
  if (mapKey != shadowKey_ || shadowMap_.size() != size) {
    shadowKey_ = mapKey;
    renderShadowMap(mapCasters, frame, size);
  }
  if (!groundShadows_) return;
  const GroundFrame ground = FitGroundFrame(focus_, light_->toLight);
  const uint64_t maskKey = shadowKey(casters, frame.viewProj) ^ GroundKey(ground);
  if (maskKey == groundKey_) return;
  groundKey_ = maskKey;
  groundFrame_ = ground;
  renderGroundShadow(casters);
}

void ScenePass::renderShadowMap(const std::vector<const Item*>& casters, const LightFrame& frame,
                                int size) {
  lightViewProj_ = frame.viewProj;
  normalOffset_ = frame.texelWorld * 1.5f;
  shadowMap_.begin(size);
  depth_.use();
  depth_.set("uLightViewProj", lightViewProj_);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // The sides facing away from the light go into the map: lit faces then
  // never shadow themselves, and half the triangles are dropped early.
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  drawBatches(batch(casters, false), GL_CCW);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  shadowMap_.end();
}

void ScenePass::renderGroundShadow(const std::vector<const Item*>& casters) {
  groundShadow_.begin();
  groundCaster_.use();
  groundCaster_.set("uToLight", light_->toLight);
  groundCaster_.set("uGroundRect", groundFrame_.asUniform());
  // Flattened, front and back faces land on the same texels: any will do.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  drawBatches(batch(casters, false), GL_CCW);
  glEnable(GL_DEPTH_TEST);
  groundShadow_.end();
}

void ScenePass::drawCamera(const Camera& camera, int width, int height, bool clearColor) {
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
  const Mat4 view = camera.viewMatrix();
  const Mat4 viewProj = camera.projectionMatrix(aspect) * view;
  const Vec3 eye = camera.transform().position();
  const Color& bg = camera.backgroundColor;
  glViewport(0, 0, width, height);
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClearStencil(0);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClear((clearColor ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  drawItems(viewProj, eye, camera, false);
  drawDecals(viewProj);
  drawOverlays(viewProj, view, camera, height);
}

void ScenePass::drawOverlays(const Mat4& viewProj, const Mat4& view, const Camera& camera,
                             int height) {
  drawParticles(viewProj, view);
  drawItems(viewProj, camera.transform().position(), camera, true);
  if (camera.GetComponent<OutlineRenderer>() && !outlines_.empty()) {
    const float perDepth =
        camera.orthographic
            ? 2 * camera.orthographicSize / static_cast<float>(height)
            : 2 * std::tan(camera.fieldOfView * kDegToRad / 2) / static_cast<float>(height);
    // The outlines' own stencil marks, on a stencil the shadows left alone.
    glStencilMask(0xFF);
    glClear(GL_STENCIL_BUFFER_BIT);
    drawOutlines(viewProj, perDepth * kOutlinePixels);
  }
}

uint64_t ScenePass::layerBase(const Mat4& viewProj, int width, int height, const Camera& camera,
                              bool smooth) const {
  PictureHash h;
  h.add(viewProj);
  h.add(width);
  h.add(height);
  h.add(smooth);
  h.add(camera.backgroundColor);
  h.add(shadowTaps_);
  h.add(groundShadows_);
  mixLight(h);
  // The frames the shadows are drawn in (not what casts them: a caster
  // that comes or goes changes only the pixels of its own shadow).
  if (shadowTaps_ > 0) {
    h.add(lightViewProj_);
    h.add(normalOffset_);
  }
  if (groundShadows_) h.add(groundFrame_.asUniform());
  return h.value;
}

void ScenePass::mixLight(PictureHash& h) const {
  // Field by field: the struct's padding holds no value.
  h.add(light_->toLight);
  h.add(light_->color);
  h.add(light_->shadows);
}

uint64_t ScenePass::viewKey(const Camera& camera, int width, int height) const {
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
  const Mat4 viewProj = camera.projectionMatrix(aspect) * camera.viewMatrix();
  const Frustum frustum(viewProj);
  PictureHash h;
  h.add(viewProj);
  h.add(camera.backgroundColor);
  h.add(shadowKey_);
  h.add(groundKey_);
  h.add(shadowTaps_);
  h.add(groundShadows_);
  mixLight(h);
  for (const Item& it : items_) {
    if (!frustum.sees(it.center, it.radius)) continue;
    h.add(it.mesh);
    h.add(it.instance);
    // A body that settles takes its shadow from the ground's mask instead
    // of drawing it as it goes: the same place, a slightly other picture.
    h.add(it.settled);
  }
  for (const ParticleQuad& q : quads_) {
    if (!frustum.sees(q.center, std::max(q.halfSize.x, q.halfSize.y))) continue;
    h.add(q.center);
    h.add(q.halfSize);
    h.add(q.color);
    h.add(q.shape);
    h.add(q.additive);
  }
  if (camera.GetComponent<OutlineRenderer>())
    for (const Outline& o : outlines_) {
      h.add(o.color);
      h.mix(o.items.data(), o.items.size() * sizeof(size_t));
    }
  return h.value;
}

Mat4 ScenePass::screenViewProj(const Camera& camera, int width, int height) {
  const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
  return camera.projectionMatrix(aspect) * camera.viewMatrix();
}

LayerPlan ScenePass::updateLayer(const Camera& camera, int width, int height, FxaaPass* aa) {
  const Mat4 viewProj = screenViewProj(camera, width, height);
  const Vec3 eye = camera.transform().position();
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  // The still meshes, and the pixels each covers with its shadow.
  std::vector<LayerPiece> pieces;
  ScreenCover cover(viewProj, width, height);
  for (Item& it : items_) {
    if (!it.settled) continue;
    coverWithShadow(cover, it, kShadowSoftEdge);
    it.rect = cover.take(kLayerMargin);
    pieces.push_back({it.key, it.rect});
  }
  const uint64_t base = layerBase(viewProj, width, height, camera, aa != nullptr);
  const LayerPlan plan = damage_.plan(base, pieces, width, height);
  if (plan.whole) drawLayer(viewProj, eye, camera, width, height, aa, nullptr);
  for (const PixelRect& r : plan.rects) drawLayer(viewProj, eye, camera, width, height, aa, &r);
  if (plan.whole || !plan.rects.empty()) {
    damage_.drawn(base, pieces);
    stats_.layerDrawn = true;
    stats_.layerPixels += plan.whole ? width * height : static_cast<int>(TotalArea(plan.rects));
  }
  layerSmooth_ = aa != nullptr;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  return plan;
}

void ScenePass::drawScreenCamera(const Camera& camera, int width, int height,
                                 const std::vector<PixelRect>& parts,
                                 const std::vector<PixelRect>& overlay) {
  const Mat4 view = camera.viewMatrix();
  const Mat4 viewProj = screenViewProj(camera, width, height);
  const Vec3 eye = camera.transform().position();
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  // Each part starts from the layer: its colour (smoothed) and its depth.
  const FrameTarget& colour = layerSmooth_ ? smoothLayer_ : layer_;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, colour.framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glEnable(GL_SCISSOR_TEST);
  for (const PixelRect& r : parts) {
    glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    glBlitFramebuffer(r.x0, r.y0, r.x1, r.y1, r.x0, r.y0, r.x1, r.y1, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // The depth only where something is drawn over it this frame (copying
    // costs as much as drawing); elsewhere it is cleared and unused.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(0, 0, width, height);
  // What moves lies within `overlay`, inside the parts: drawn once, unclipped.
  copyLayerDepth(overlay, width, height);
  drawItems(viewProj, eye, camera, false, Subset::Moving);
  drawDecals(viewProj);
  drawOverlays(viewProj, view, camera, height);
}

void ScenePass::coverWithShadow(ScreenCover& cover, const Item& it, float pad) const {
  cover.addBox(it.box);
  if (!it.castShadows || it.walker) return;
  // Where its top corners land on the ground along the light: the hull of
  // those and its box holds its shadow on the ground and on whatever stands
  // between.
  for (int i = 0; i < 4; ++i) {
    const Vec3 top{i & 1 ? it.box.max.x : it.box.min.x, it.box.max.y,
                   i & 2 ? it.box.max.z : it.box.min.z};
    const Vec3 p = FlattenOntoGround(top, light_->toLight);
    for (int k = 0; k < (pad > 0 ? 4 : 1); ++k)
      cover.add(p + Vec3{k & 1 ? pad : -pad, 0, k & 2 ? pad : -pad});
  }
}

void ScenePass::drawLayer(const Mat4& viewProj, Vec3 eye, const Camera& camera, int width,
                          int height, FxaaPass* aa, const PixelRect* part) {
  layer_.bind(width, height);
  if (part) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(part->x0, part->y0, part->x1 - part->x0, part->y1 - part->y0);
  }
  const Color& bg = camera.backgroundColor;
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClearStencil(0);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  drawItems(viewProj, eye, camera, false, Subset::Settled, part);
  if (aa) {
    // The smoothing reads a few pixels round each: the part's margin holds them.
    smoothLayer_.bind(width, height);
    aa->draw(layer_.colour(), width, height);
  }
  glDisable(GL_SCISSOR_TEST);
}

std::vector<PixelRect> ScenePass::overlayRects(const Camera& camera, int width, int height) const {
  ScreenCover cover(screenViewProj(camera, width, height), width, height);
  std::vector<PixelRect> rects;
  // A pixel's margin for the edges' rounding; nothing when off the screen.
  auto close = [&] {
    const PixelRect r = cover.take(2);
    if (r.area() > 0) rects.push_back(r);
  };
  for (const Item& it : items_) {
    if (it.settled) continue;
    coverWithShadow(cover, it, 0);
    close();
  }
  for (const GroundBlob& b : blobs_) {
    const Vec2 a = glm::min(b.foot, b.tip) - Vec2{b.radius};
    const Vec2 c = glm::max(b.foot, b.tip) + Vec2{b.radius};
    cover.addBox({{a.x, 0, a.y}, {c.x, kDecalHeight, c.y}});
    close();
  }
  // Particles come by the hundred, in bursts and trails: the tiles of the
  // screen they touch, merged, rather than a rectangle each (or one round
  // them all, which a trail across the lot would make most of the screen).
  const int cols = (width + kParticleTile - 1) / kParticleTile;
  const int rows = (height + kParticleTile - 1) / kParticleTile;
  std::vector<bool> touched(static_cast<size_t>(cols * rows), false);
  for (const ParticleQuad& q : quads_) {
    const float r = std::max(q.halfSize.x, q.halfSize.y);
    cover.addBox({q.center - Vec3{r}, q.center + Vec3{r}});
    const PixelRect p = cover.take(2);
    for (int y = p.y0 / kParticleTile; y * kParticleTile < p.y1; ++y)
      for (int x = p.x0 / kParticleTile; x * kParticleTile < p.x1; ++x)
        touched[static_cast<size_t>(y * cols + x)] = true;
  }
  // Each row's runs of touched tiles, one rectangle a run.
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x) {
      if (!touched[static_cast<size_t>(y * cols + x)]) continue;
      const int start = x;
      while (x + 1 < cols && touched[static_cast<size_t>(y * cols + x + 1)]) ++x;
      rects.push_back({start * kParticleTile, y * kParticleTile,
                       std::min((x + 1) * kParticleTile, width),
                       std::min((y + 1) * kParticleTile, height)});
    }
  // Outlines grow their meshes by a few pixels (and may flash on still ones).
  if (camera.GetComponent<OutlineRenderer>())
    for (const Outline& o : outlines_) {
      for (size_t i : o.items) cover.addBox(items_[i].box);
      const PixelRect r = cover.take(static_cast<int>(kOutlinePixels) + 2);
      if (r.area() > 0) rects.push_back(r);
    }
  return MergeToAtMost(MergeOverlapping(std::move(rects)), kMaxDepthCopies);
}

void ScenePass::copyLayerDepth(const std::vector<PixelRect>& rects, int width, int height) {
  if (rects.empty()) return;
  copyCorners_.clear();
  for (const PixelRect& r : rects) {
    const Vec2 a{r.x0, r.y0}, b{r.x1, r.y0}, c{r.x1, r.y1}, d{r.x0, r.y1};
    copyCorners_.insert(copyCorners_.end(), {a, b, c, a, c, d});
  }
  depthCopy_.use();
  depthCopy_.set("uScreen", Vec2{static_cast<float>(width), static_cast<float>(height)});
  depthCopy_.set("uDepth", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, layer_.depth());
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  glBindVertexArray(copyVao_);
  glBindBuffer(GL_ARRAY_BUFFER, copyVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(copyCorners_.size() * sizeof(Vec2)),
               copyCorners_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(copyCorners_.size()));
  glBindVertexArray(0);
  glDepthFunc(GL_LEQUAL);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void ScenePass::drawDecals(const Mat4& viewProj) {
  if (!groundShadows_) return;
  // Moving bodies: each its outline on the ground (the stencil keeps two
  // overlapping ones from darkening a pixel twice).
  shadowOutlines_.clear();
  for (const Item& it : items_)
    if (!it.settled && !it.walker && it.castShadows && !it.transparent)
      shadowOutlines_.push_back(
          GroundShadowOutline(it.mesh->points(), it.instance.model, light_->toLight));
  outlineDecals_.draw(shadowOutlines_, viewProj);
  blobDecals_.draw(blobs_, viewProj);
}

void ScenePass::drawItems(const Mat4& viewProj, Vec3 eye, const Camera& camera, bool transparent,
                          Subset subset, const PixelRect* part) {
  const Frustum frustum(viewProj);
  std::vector<const Item*> list;
  for (const Item& it : items_) {
    if (subset == Subset::Settled && !it.settled) continue;
    if (subset == Subset::Moving && it.settled) continue;
    if (part && !Overlap(it.rect, *part)) continue;
    if (it.transparent == transparent && frustum.sees(it.center, it.radius)) list.push_back(&it);
  }
  if (subset == Subset::Moving) stats_.moving += static_cast<int>(list.size());
  if (list.empty()) return;
  if (transparent) {
    std::sort(list.begin(), list.end(), [&](const Item* a, const Item* b) {
      return glm::length(a->center - eye) > glm::length(b->center - eye);
    });
  } else {
    // Small things first, the ground last: what they cover is never shaded.
    std::stable_sort(list.begin(), list.end(),
                     [](const Item* a, const Item* b) { return a->radius < b->radius; });
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  if (transparent) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
  } else {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
  for (const Item* it : list) {
    ++stats_.drawn;
    stats_.triangles += it->mesh->indexCount() / 3;
  }
  // The ground last (it is the largest anyway), with its own shadow lookup.
  std::vector<const Item*> ground;
  if (!transparent && groundShadows_) {
    auto flat =
        std::stable_partition(list.begin(), list.end(), [](const Item* it) { return !it->ground; });
    ground.assign(flat, list.end());
    list.erase(flat, list.end());
  }
  // The engine's view mirrors x, so faces wound counter-clockwise about
  // their outward normal show clockwise.
  if (!list.empty()) {
    useMeshProgram(meshProgram(), viewProj, eye, camera);
    drawBatches(batch(list, transparent), GL_CW);
  }
  if (!ground.empty()) drawGround(ground, viewProj, eye, camera);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glFrontFace(GL_CCW);
}

void ScenePass::drawGround(const std::vector<const Item*>& ground, const Mat4& viewProj, Vec3 eye,
                           const Camera& camera) {
  GlProgram& program = ground_;
  useMeshProgram(program, viewProj, eye, camera);
  program.set("uGroundRect", groundFrame_.asUniform());
  program.set("uGroundShadow", 1);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, groundShadow_.texture());
  glActiveTexture(GL_TEXTURE0);
  // Ground pieces that overlap at the same height (where roads cross): the
  // first drawn keeps the pixel, so each is shaded once.
  glDepthFunc(GL_LESS);
  drawBatches(batch(ground, false), GL_CW);
  glDepthFunc(GL_LEQUAL);
}

void ScenePass::useMeshProgram(GlProgram& mesh, const Mat4& viewProj, Vec3 eye,
                               const Camera& camera) {
  mesh.use();
  mesh.set("uViewProj", viewProj);
  mesh.set("uLightViewProj", lightViewProj_);
  mesh.set("uNormalOffset", normalOffset_);
  mesh.set("uShadowTexel", Vec2{1.0f / static_cast<float>(std::max(shadowMap_.size(), 1))});
  mesh.set("uToLight", light_->toLight);
  mesh.set("uLightColor", light_->color * kDiffuse);
  mesh.set("uSkyColor", kSkyAmbient);
  mesh.set("uGroundColor", kGroundAmbient);
  mesh.set("uCameraPos", eye);
  const Color& bg = camera.backgroundColor;
  mesh.set("uFogColor", Vec3{bg.r, bg.g, bg.b});
  mesh.set("uFogRange", Vec2{kFogStart, kFogEnd});
  if (shadowTaps_ > 0) {
    mesh.set("uShadowMap", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
  }
}

std::vector<ScenePass::Batch> ScenePass::batch(const std::vector<const Item*>& list,
                                               bool keepOrder) {
  std::vector<Batch> out;
  instanceData_.clear();
  auto add = [&](const Item* it) {
    if (out.empty() || out.back().mesh != it->mesh || out.back().mirrored != it->mirrored)
      out.push_back({it->mesh, it->mirrored, instanceData_.size(), 0});
    instanceData_.push_back(it->instance);
    ++out.back().count;
  };
  if (keepOrder) {
    for (const Item* it : list) add(it);
  } else {
    // Every item of a mesh joins the run of that mesh's first item.
    std::vector<std::vector<const Item*>> runs;
    std::unordered_map<const GpuMesh*, size_t> runOf[2];
    for (const Item* it : list) {
      auto [pos, fresh] = runOf[it->mirrored].try_emplace(it->mesh, runs.size());
      if (fresh) runs.emplace_back();
      runs[pos->second].push_back(it);
    }
    for (const auto& run : runs)
      for (const Item* it : run) add(it);
  }
  instances_.upload(instanceData_);
  return out;
}

void ScenePass::drawBatches(const std::vector<Batch>& batches, GLenum outwardWinding) {
  const GLenum mirrored = outwardWinding == GL_CW ? GL_CCW : GL_CW;
  for (const Batch& b : batches) {
    glFrontFace(b.mirrored ? mirrored : outwardWinding);
    b.mesh->bind();
    instances_.bindAt(b.first);
    b.mesh->drawInstances(b.count);
  }
  glBindVertexArray(0);
  glFrontFace(GL_CCW);
}

GlProgram& ScenePass::meshProgram() {
  // The soft four-tap filter is for the long shadow edges across the ground;
  // with the ground on its mask, the few pixels of shadow on bodies and
  // props take one (itself filtered over 2 x 2 texels).
  if (groundShadows_) return mesh_[shadowTaps_ > 0 ? 1 : 0];
  return mesh_[shadowTaps_ >= 4 ? 2 : shadowTaps_];
}

void ScenePass::drawParticles(const Mat4& viewProj, const Mat4& view) {
  if (quads_.empty()) return;
  // Screen right and up in the world, from the rows of the view matrix; its
  // third row points back towards the camera (farther means smaller).
  const Vec3 right = glm::normalize(Vec3{view[0][0], view[1][0], view[2][0]});
  const Vec3 up = glm::normalize(Vec3{view[0][1], view[1][1], view[2][1]});
  const Vec3 back = Vec3{view[0][2], view[1][2], view[2][2]};
  // Three batches: plain puffs, faces (each sorted back to front), then the
  // glowing ones added on top.
  auto batchOf = [](const ParticleQuad& q) {
    if (q.additive) return 2;
    return q.shape == ParticleShape::FaceHappy || q.shape == ParticleShape::FaceAngry ? 1 : 0;
  };
  std::vector<const ParticleQuad*> order;
  for (const auto& q : quads_) order.push_back(&q);
  std::sort(order.begin(), order.end(), [&](const ParticleQuad* a, const ParticleQuad* b) {
    if (batchOf(*a) != batchOf(*b)) return batchOf(*a) < batchOf(*b);
    return glm::dot(a->center, back) < glm::dot(b->center, back);
  });
  std::vector<float> v;
  v.reserve(order.size() * 6 * kParticleFloats);
  const Vec2 uvs[6] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
  GLint first[4] = {0, 0, 0, 0};
  for (const ParticleQuad* q : order) {
    for (int b = batchOf(*q) + 1; b < 4; ++b) first[b] += 6;
    for (const Vec2& uv : uvs) {
      Vec3 p = q->center + right * ((uv.x * 2 - 1) * q->halfSize.x) +
               up * ((uv.y * 2 - 1) * q->halfSize.y);
      v.insert(v.end(), {p.x, p.y, p.z, uv.x, uv.y, q->color.r, q->color.g, q->color.b, q->color.a,
                         static_cast<float>(q->shape)});
    }
  }
  glBindVertexArray(particleVao_);
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(),
               GL_STREAM_DRAW);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  GlProgram* programs[3] = {&particle_, &face_, &particle_};
  for (int b = 0; b < 3; ++b) {
    const GLsizei count = first[b + 1] - first[b];
    if (count == 0) continue;
    programs[b]->use();
    programs[b]->set("uViewProj", viewProj);
    glBlendFunc(GL_SRC_ALPHA, b == 2 ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, first[b], count);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void ScenePass::drawOutlines(const Mat4& viewProj, float widthPerDepth) {
  outline_.use();
  outline_.set("uViewProj", viewProj);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_STENCIL_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (const Outline& o : outlines_) {
    // The object's own silhouette first, into the stencil only...
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    outline_.set("uWidth", 0.0f);
    std::vector<const Item*> list;
    for (size_t i : o.items) list.push_back(&items_[i]);
    const std::vector<Batch> batches = batch(list, false);
    drawBatches(batches, GL_CW);
    // ...then the grown shape, drawn only outside it.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    outline_.set("uWidth", widthPerDepth);
    outline_.set("uColor", Vec4{o.color.r, o.color.g, o.color.b, o.color.a});
    drawBatches(batches, GL_CW);
    ++stats_.outlines;
  }
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
}

}  // namespace platform
