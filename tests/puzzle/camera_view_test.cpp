// The level camera as the builder places it, at every shipped level (the
// set in assets/levels, whatever it holds) on the 540 x 960 screen: the
// roof of every vehicle is seen, not hidden by another vehicle, and lies
// between the HUD's top rows and its power-up buttons; the road round the
// lot and the exit road, up to the exit barrier where a vehicle counts as
// gone, lie there too. The same
// holds under a banner at the top of the screen, which the HUD's rows move
// below.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "frontend/scene_names.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/game_object.h"
#include "platform/physics/physics.h"
#include "platform/render.h"
#include "platform/render/ad_views.h"
#include "platform/render/ui_layout.h"
#include "platform/world.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle/level_functionality.h"
#include "puzzle_fixture.h"
#include "puzzle_world/level_asset_list.h"
#include "puzzle_world/movement_script.h"
#include "puzzle_world/puzzle_tags.h"
#include "scenes/puzzle/puzzle_start.h"
#include "support/ui_rects.h"

namespace {

using platform::Vec2;
using platform::Vec3;
using puzzle_testing::PuzzleScene;

constexpr int kWidth = 540, kHeight = 960;
// A window's size, pixels.
struct ScreenSize {
  int width = kWidth, height = kHeight;
};
// Points sampled over a roof, per side, inset from its edges by this share.
constexpr int kSamples = 5;
constexpr float kInset = 0.1f;
// How much of a roof must be seen: its centre and this share of the samples.
constexpr float kSeenShare = 1.0f;

struct Box {
  Vec3 min, max;
};

// Where the ray from `from` towards `to` first enters `box`, as a share of
// the way (slab test); above 1 when it does not before reaching `to`.
float entry(const Box& box, Vec3 from, Vec3 to) {
  const Vec3 d = to - from;
  float near = 0, far = 1;
  for (int a = 0; a < 3; ++a) {
    if (std::abs(d[a]) < 1e-6f) {
      if (from[a] < box.min[a] || from[a] > box.max[a]) return 2;
      continue;
    }
    float t0 = (box.min[a] - from[a]) / d[a], t1 = (box.max[a] - from[a]) / d[a];
    if (t0 > t1) std::swap(t0, t1);
    near = std::max(near, t0);
    far = std::min(far, t1);
    if (near > far) return 2;
  }
  return near;
}

// A vehicle's collider in the world: upright, turned by a multiple of 90 degrees.
Box boxOf(const MovementScript& m) {
  const auto* collider = m.gameObject().GetComponent<platform::BoxCollider>();
  const platform::Transform& t = m.transform();
  Box b{Vec3{std::numeric_limits<float>::max()}, Vec3{std::numeric_limits<float>::lowest()}};
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner =
        collider->center +
        collider->size * 0.5f * Vec3{i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f};
    const Vec3 w = t.TransformPoint(corner);
    b.min = glm::min(b.min, w);
    b.max = glm::max(b.max, w);
  }
  return b;
}

// What the HUD leaves to the lot, screen pixels: on a portrait screen the
// band between its top rows and its power-ups; in a wide window, where the
// HUD stands in columns at the sides, all that no widget of it covers above
// the bottom banner's strip.
struct FreeArea {
  float bottom = 0, top = kHeight;
  std::vector<platform::UiRect> widgets;
  bool contains(Vec2 p) const {
    if (p.y < bottom || p.y > top) return false;
    for (const platform::UiRect& r : widgets)
      if (r.contains(p)) return false;
    return true;
  }
};
// With `buttonsOnly`, what no button covers (the hint's line under the top
// rows is no button).
FreeArea freeArea(platform::World& world, GameplayHandler& gh, ScreenSize size,
                  bool buttonsOnly = false) {
  for (platform::GameObject* w : gh.HUD->children()) w->SetActive(true);
  const auto canvas = platform::CanvasScale::forScreen(size.width, size.height);
  const platform::UiLayout l = platform::UiLayout::Build(world, canvas);
  FreeArea area;
  area.top = static_cast<float>(size.height);
  const bool wide = size.width > size.height;
  if (wide) area.bottom = canvas.toScreen({0, kHeight * 0.078125f}).y;
  const int hud = l.indexOf(gh.HUD.get());
  for (const platform::UiNode& n : l.nodes()) {
    if (n.parent != hud) continue;
    if (buttonsOnly && !n.object->GetComponent<platform::Button>()) continue;
    const platform::UiRect r{canvas.toScreen(n.rect.min), canvas.toScreen(n.rect.max)};
    if (wide)
      area.widgets.push_back(r);
    else if (r.center().y > size.height / 2.0f)
      area.top = std::min(area.top, r.min.y);
    else
      area.bottom = std::max(area.bottom, r.max.y);
  }
  return area;
}

// Checks the level on screen; one line per problem.
std::vector<std::string> viewProblems(PuzzleScene& s, ScreenSize size = {}) {
  std::vector<std::string> problems;
  platform::Camera* cam = platform::Camera::main(s.world);
  if (!cam) return {"no main camera"};
  const FreeArea free = freeArea(s.world, *s.controller(), size);
  const Vec3 eye = cam->transform().position();
  const std::vector<MovementScript*> vehicles = s.vehicles();
  std::vector<Box> boxes;
  for (MovementScript* m : vehicles) boxes.push_back(boxOf(*m));
  for (size_t i = 0; i < vehicles.size(); ++i) {
    const Box& own = boxes[i];
    int seen = 0, covered = 0;
    bool centreSeen = false;
    for (int u = 0; u < kSamples; ++u)
      for (int v = 0; v < kSamples; ++v) {
        const float fu = kInset + (1 - 2 * kInset) * u / (kSamples - 1.0f);
        const float fv = kInset + (1 - 2 * kInset) * v / (kSamples - 1.0f);
        const Vec3 roof{own.min.x + (own.max.x - own.min.x) * fu, own.max.y,
                        own.min.z + (own.max.z - own.min.z) * fv};
        bool hidden = false;
        for (size_t j = 0; j < boxes.size() && !hidden; ++j)
          hidden = j != i && entry(boxes[j], eye, roof) < 0.999f;
        const Vec3 p = cam->WorldToScreenPoint(roof);
        const bool onBand = p.x >= 0 && p.x <= size.width && free.contains({p.x, p.y});
        if (!hidden && onBand) ++seen;
        if (hidden) ++covered;
        if (u == kSamples / 2 && v == kSamples / 2) centreSeen = !hidden && onBand;
      }
    if (!centreSeen || seen < kSeenShare * kSamples * kSamples)
      problems.push_back("vehicle " + std::to_string(i) + " (" + vehicles[i]->gameObject().name +
                         "): " + std::to_string(seen) + " of " +
                         std::to_string(kSamples * kSamples) + " roof points seen (" +
                         std::to_string(covered) + " behind another vehicle)");
  }
  // The exit road: its corners and the exit barrier.
  std::vector<platform::GameObject*> marks;
  if (platform::GameObject* path = s.world.Find(puzzle_tags::kLevelPath))
    for (size_t k = 0; k < 3 && k < path->childCount(); ++k) marks.push_back(path->child(k));
  if (platform::GameObject* arm = s.world.FindWithTag(puzzle_tags::kParkingArm))
    marks.push_back(arm);
  if (marks.size() < 4) problems.push_back("the exit route was not found");
  for (platform::GameObject* mark : marks) {
    Vec3 at = mark->transform().position();
    at.y = 0;
    const Vec3 p = cam->WorldToScreenPoint(at);
    if (p.z <= 0 || p.x < 0 || p.x > size.width || p.y < 0 || p.y > size.height)
      problems.push_back(mark->name + " is off screen at (" + std::to_string(int(p.x)) + ", " +
                         std::to_string(int(p.y)) + ")");
  }
  return problems;
}

// The way out, screen pixels: the corners of the ring road's pieces and the
// exit road's sides at the exit barrier, where a vehicle counts as gone. A
// vehicle on its way out drives only there, so none passes under the HUD
// when all of them lie where the HUD leaves the lot (the power-ups stood
// over the south road of the larger lots, the HINT button over a bus
// leaving at the bottom right).
std::vector<std::string> wayOutProblems(PuzzleScene& s, ScreenSize size = {}) {
  std::vector<std::string> problems;
  platform::Camera* cam = platform::Camera::main(s.world);
  platform::GameObject* road = s.world.Find("Road");
  platform::GameObject* arm = s.world.FindWithTag(puzzle_tags::kParkingArm);
  if (!cam || !road || !arm) return {"no camera, road or exit barrier"};
  const FreeArea free = freeArea(s.world, *s.controller(), size, true);
  std::vector<std::pair<std::string, Vec3>> points;
  for (const char* name : {"RoadPosZ", "RoadNegZ", "RoadPosX", "RoadNegX"}) {
    platform::GameObject* piece = road->findChild(name);
    if (!piece) {
      problems.push_back(std::string("no road piece ") + name);
      continue;
    }
    const Vec3 half = piece->GetComponent<platform::MeshRenderer>()->size * 0.5f;
    for (float u : {-1.f, 1.f})
      for (float w : {-1.f, 1.f})
        points.emplace_back(name, piece->transform().TransformPoint({u * half.x, 0, w * half.z}));
  }
  const Vec3 at = arm->transform().position();
  for (float u : {-2.5f, 2.5f}) points.emplace_back("the exit barrier", Vec3{at.x + u, 0, at.z});
  for (const auto& [name, point] : points) {
    const Vec3 p = cam->WorldToScreenPoint(point);
    if (!free.contains({p.x, p.y}))
      problems.push_back(name + " reaches (" + std::to_string(int(p.x)) + ", " +
                         std::to_string(int(p.y)) + "), under a button of the HUD");
  }
  return problems;
}

std::vector<int> shippedIndices() {
  platform::World world;
  std::vector<int> list;
  const auto assets = LevelAssetsOf(world);
  for (int i = 0; i < LevelAssetList::kFirstChallengeIndex + LevelAssetList::kChallengeLevels;
       ++i) {
    std::string error;
    if (LevelAssetList::IsAssetIndex(i) && assets->get(i, error)) list.push_back(i);
  }
  return list;
}

// The tallest banner the network anchors at the top of a phone, dp.
constexpr int kTopBannerDp = 90;

void buildShipped(PuzzleScene& s, int index, ScreenSize size = {}) {
  s.world.screen().width = size.width;
  s.world.screen().height = size.height;
  s.world.screen().safeArea = {0, 0, static_cast<float>(size.width),
                               static_cast<float>(size.height)};
  s.assets.reset();
  s.world.setShared(std::shared_ptr<LevelAssetList>());
  if (index >= LevelAssetList::kFirstChallengeIndex)
    PreparePuzzleChallenge(s.world, index - LevelAssetList::kFirstChallengeIndex + 1);
  else
    PreparePuzzleLevel(s.world, index + 1);
  s.world.scenes().buildNow(s.world, scene_names::kPuzzle);
}

class ShippedView : public ::testing::TestWithParam<int> {};

TEST_P(ShippedView, EveryRoofIsSeenBetweenTheHudsRowsAndTheExitRoadIsOnScreen) {
  PuzzleScene s;
  buildShipped(s, GetParam());
  ASSERT_TRUE(s.runUntilBuilt());
  ASSERT_FALSE(s.vehicles().empty());
  for (const std::string& p : viewProblems(s)) ADD_FAILURE() << p;
  for (const std::string& p : wayOutProblems(s)) ADD_FAILURE() << p;
}

// In a wide window the picture grows between the HUD's columns: the lot is
// drawn at least 1.4 times as large as in the band between the portrait
// rows at 16:9 (1.2 times at 4:3, where the columns leave less room), and
// every roof stays clear of the columns and of the bottom banner's strip,
// with the exit road on screen.
TEST_P(ShippedView, InAWideWindowTooEveryRoofIsSeenBesideTheHudsColumns) {
  struct Wide {
    ScreenSize size;
    float zoom;
  };
  for (auto [size, zoom] : {Wide{{960, 540}, 1.4f}, Wide{{1280, 960}, 1.2f}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    PuzzleScene s;
    buildShipped(s, GetParam(), size);
    ASSERT_TRUE(s.runUntilBuilt());
    ASSERT_FALSE(s.vehicles().empty());
    for (const std::string& p : viewProblems(s, size)) ADD_FAILURE() << p;
    for (const std::string& p : wayOutProblems(s, size)) ADD_FAILURE() << p;
    EXPECT_GT(platform::Camera::main(s.world)->lensZoom, zoom);
  }
}

TEST_P(ShippedView, UnderATopBannerTooAndTheRowsStayClearOfIt) {
  PuzzleScene s;
  platform::AdNetworks& ads =
      platform::ConfigureAdNetworks(s.world, platform::DefaultAdNetworksConfig());
  ads.primary.Initialize([](const platform::InitializationStatus&) {});
  const platform::AdSize size = platform::AdSize::Custom(360, kTopBannerDp);
  auto banner = ads.primary.CreateBanner("top", size, platform::AdPosition::Top);
  banner->LoadAd({});
  ASSERT_TRUE(s.run.runUntil([&] { return banner->isVisible(); }, 600));
  buildShipped(s, GetParam());
  ASSERT_TRUE(s.runUntilBuilt());
  ASSERT_FALSE(s.vehicles().empty());
  for (const std::string& p : viewProblems(s)) ADD_FAILURE() << p;
  const auto canvas = platform::CanvasScale::forScreen(kWidth, kHeight);
  const platform::UiLayout l = platform::UiLayout::Build(s.world, canvas);
  const platform::UiRect strip = platform::BannerRect(size, platform::AdPosition::Top, canvas);
  const int hud = l.indexOf(s.controller()->HUD.get());
  for (const platform::UiNode& n : l.nodes()) {
    if (n.parent == hud) {
      EXPECT_FALSE(testing_support::Overlaps(n.rect, strip)) << testing_support::Describe(n);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Assets, ShippedView, testing::ValuesIn(shippedIndices()),
                         [](const testing::TestParamInfo<int>& info) {
                           return "asset" + std::to_string(info.param);
                         });

}  // namespace
