// The windowed front end on a display (run under xvfb-run by ctest): the
// demo scene drawn to a screenshot and its button clicked by an input
// script, the OpenGL ES path, a camera drawing into a picture.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "demo_scene.h"
#include "picture.h"
#include "platform/files.h"
#include "platform/game_object.h"
#include "platform/mesh/mesh_handle.h"
#include "platform/render.h"
#include "platform/render/renderer.h"
#include "platform/ui.h"
#include "platform/window/run_windowed.h"
#include "platform/window/sdl_window.h"
#include "platform/world.h"
#include "support/temp_dir.h"

namespace {

TEST(WindowDisplay, DrawsTheDemoSceneAndClicksItsButtonByScript) {
  testing_support::TempDir dir;
  ASSERT_TRUE(platform::WriteFileAtomically(
      dir.file("click.txt"), "# the button, from the bottom-left\n0.3 tap 270 120\n"));
  platform::WorldOptions wo;
  wo.dataDir = dir.path();
  platform::World world(wo);
  demo_scene::DemoScene demo;
  platform::WindowOptions options;
  options.screenshotFile = dir.file("shot.png");
  options.screenshotAfter = 1.0;
  options.inputScriptFile = dir.file("click.txt");
  options.beforeFirstFrame = [&](platform::World& w) { demo = demo_scene::Build(w); };
  platform::WindowedRun run = platform::RunWindowed(world, options);
  if (!run.opened) GTEST_SKIP() << "no display: " << run.error;
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_GE(world.time().unscaledTime, 1.0);
  ASSERT_NE(demo.clicks, nullptr);
  EXPECT_EQ(*demo.clicks, 1);
  EXPECT_EQ(demo.label->text, demo_scene::kClickedLabel);

  Picture shot = LoadPicture(options.screenshotFile);
  ASSERT_EQ(shot.width, 540);
  ASSERT_EQ(shot.height, 960);
  EXPECT_GT(DistinctColours(shot), 100u) << "a lit scene, not a cleared screen";
  // The green button, at the bottom (a little off its centre, clear of its label).
  const uint8_t* b = shot.at(270 - 120, 960 - 120);
  EXPECT_GT(b[1], b[0] + 40);
  EXPECT_GT(b[1], b[2] + 40);
  // The white top bar.
  const uint8_t* bar = shot.at(60, 60);
  EXPECT_GT(bar[0], 200);
  EXPECT_GT(bar[1], 200);
  EXPECT_GT(bar[2], 200);
}

// Runs the demo scene to a screenshot; `extra` adds to it first.
Picture screenshotOfDemo(const testing_support::TempDir& dir,
                         const std::function<void(platform::World&)>& extra,
                         platform::WindowedRun* result) {
  platform::World world;
  platform::WindowOptions options;
  options.screenshotFile = dir.file("demo.png");
  options.screenshotAfter = 0.5;
  options.beforeFirstFrame = [&](platform::World& w) {
    demo_scene::Build(w);
    if (extra) extra(w);
  };
  *result = platform::RunWindowed(world, options);
  return LoadPicture(options.screenshotFile);
}

TEST(WindowDisplay, TheOpenGlEsPathDrawsTheSameScene) {
  testing_support::TempDir dir;
  setenv("ZAZURIR_GLES", "1", 1);
  platform::WindowedRun run;
  Picture shot = screenshotOfDemo(dir, {}, &run);
  unsetenv("ZAZURIR_GLES");
  if (!run.opened) GTEST_SKIP() << "no display: " << run.error;
  ASSERT_EQ(run.exitCode, 0) << run.error;
  ASSERT_EQ(shot.width, 540);
  EXPECT_GT(DistinctColours(shot), 100u);
}

TEST(WindowDisplay, ACameraDrawsIntoThePictureAnImageShows) {
  testing_support::TempDir dir;
  platform::WindowedRun run;
  Picture shot = screenshotOfDemo(
      dir,
      [](platform::World& w) {
        auto scope = w.construction();
        auto* cam = w.CreateObject("SnapCam");
        cam->transform().localPosition = {0, 6, -14};
        cam->transform().setLocalEulerAngles({25, 0, 0});
        cam->AddComponent<platform::Camera>()->targetTexture = "snap";
        auto* frame = w.CreateObject("Snapshot", w.Find("Canvas"));
        auto* rt = frame->AddComponent<platform::RectTransform>();
        rt->anchoredPosition = {0, 0};
        rt->sizeDelta = {300, 300};
        auto* image = frame->AddComponent<platform::Image>();
        image->sprite = "snap";
      },
      &run);
  if (!run.opened) GTEST_SKIP() << "no display: " << run.error;
  ASSERT_EQ(run.exitCode, 0) << run.error;
  // The centre 200 x 200 pixels show the camera's picture, not a flat white image.
  Picture middle;
  middle.width = 200;
  middle.height = 200;
  for (int y = 380; y < 580; ++y)
    for (int x = 170; x < 370; ++x)
      middle.rgba.insert(middle.rgba.end(), shot.at(x, y), shot.at(x, y) + 4);
  EXPECT_GT(DistinctColours(middle), 30u);
}

// The share of pixels whose colour differs by more than `threshold` (sum of
// the three channels' differences).
double differingShare(const Picture& a, const Picture& b, int threshold = 24) {
  size_t differ = 0;
  for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
    int d = 0;
    for (int c = 0; c < 3; ++c) d += std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
    differ += d > threshold;
  }
  return static_cast<double>(differ) / (a.rgba.size() / 4.0);
}

double meanBrightness(const Picture& p) {
  double sum = 0;
  for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
    sum += p.rgba[i] + p.rgba[i + 1] + p.rgba[i + 2];
  return sum / (p.rgba.size() / 4.0) / 3;
}

// The demo scene at quality 0, 1 and 2; `lowSun` sets the sun 8 degrees up.
std::array<Picture, 3> demoAtEachQuality(bool lowSun, platform::WindowedRun* run) {
  std::array<Picture, 3> shots;
  for (int level = 0; level < 3; ++level) {
    testing_support::TempDir dir;
    shots[level] = screenshotOfDemo(
        dir,
        [level, lowSun](platform::World& w) {
          w.app().qualityLevel = level;
          if (lowSun) w.Find("Sun")->transform().setLocalEulerAngles({8, -30, 0});
        },
        run);
    if (!run->opened || run->exitCode != 0) break;
  }
  return shots;
}

TEST(WindowDisplay, EachQualityLevelLooksItsOwn) {
  platform::WindowedRun run;
  std::array<Picture, 3> shots = demoAtEachQuality(false, &run);
  if (!run.opened) GTEST_SKIP() << "no display: " << run.error;
  ASSERT_EQ(run.exitCode, 0) << run.error;
  // 0: no shadows and a coarser picture; 1 and 2 shadows. Under a high sun
  // the ground's shadows come from its mask, which both draw alike.
  EXPECT_GT(meanBrightness(shots[0]), meanBrightness(shots[1]) + 0.5);
  EXPECT_GT(differingShare(shots[0], shots[2]), 0.01);
  // Under a low sun every shadow comes from the map: 1 takes one tap of it,
  // 2 four, whose soft rims run along every long shadow. (A high sun's
  // pictures differ only where the demo's particles move, which is timing.)
  shots = demoAtEachQuality(true, &run);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_GT(differingShare(shots[1], shots[2], 2), 0.002);
}

}  // namespace

namespace {

// A ground and two boxes under a camera, drawn by the renderer straight
// into a window; one box can be moved between frames.
struct StillAndMoving {
  platform::World world;
  platform::SdlWindow window;
  platform::Renderer renderer;
  platform::GameObject* mover = nullptr;
  std::string error;

  // The renderer's objects go with its own context (another window's may be current).
  ~StillAndMoving() { window.makeCurrent(); }
  bool open() {
    platform::WindowSpec spec;
    spec.width = 540;
    spec.height = 960;
    if (!window.open(spec, &error) || !renderer.init(window.gles(), &error)) return false;
    auto scope = world.construction();
    auto* cam = world.CreateObject("Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0, 30, -6};
    cam->transform().setLocalEulerAngles({78, 0, 0});
    cam->AddComponent<platform::Camera>()->fieldOfView = 45;
    world.CreateObject("Sun")->AddComponent<platform::Light>()->transform().setLocalEulerAngles(
        {50, -30, 0});
    box("Ground", platform::Meshes::kPlane, {40, 0.01f, 40}, {0.4f, 0.6f, 0.3f, 1}, {0, 0, 0});
    box("Still", platform::Meshes::kBox, {2, 1.5f, 4}, {0.2f, 0.4f, 0.9f, 1}, {-4, 0.75f, 0});
    mover =
        box("Mover", platform::Meshes::kBox, {2, 1.5f, 4}, {0.9f, 0.2f, 0.2f, 1}, {4, 0.75f, 0});
    return true;
  }
  platform::GameObject* box(const char* name, platform::MeshHandle mesh, platform::Vec3 size,
                            platform::Color color, platform::Vec3 at) {
    auto* o = world.CreateObject(name);
    o->transform().localPosition = at;
    auto* r = o->AddComponent<platform::MeshRenderer>();
    r->mesh = mesh;
    r->size = size;
    r->color = color;
    return o;
  }
  const platform::RenderStats& frame() {
    world.RunFrame(1.0 / 60);
    renderer.render(world, 540, 960);
    return renderer.stats();
  }
  // A frame drawn only when it would look other than the last: whether it was.
  bool changedFrame() {
    world.RunFrame(1.0 / 60);
    return renderer.render(world, 540, 960, nullptr, true);
  }
  // The screen's pixel at `world` point, RGBA.
  std::array<uint8_t, 4> pixelAt(platform::Vec3 at) {
    const platform::Vec3 p = platform::Camera::main(world)->WorldToScreenPoint(at);
    const std::vector<uint8_t> rows = platform::Renderer::ReadPixels(540, 960);
    const size_t i =
        (static_cast<size_t>(959 - static_cast<int>(p.y)) * 540 + static_cast<size_t>(p.x)) * 4;
    return {rows[i], rows[i + 1], rows[i + 2], rows[i + 3]};
  }
};

TEST(WindowDisplay, StillMeshesAreDrawnOnceIntoTheStaticLayerAndAMovingOneEachFrame) {
  StillAndMoving s;
  if (!s.open()) GTEST_SKIP() << "no display: " << s.error;
  s.world.screen().width = 540;
  s.world.screen().height = 960;
  // Everything settles within a few frames; then the layer is only copied.
  for (int i = 0; i < 4; ++i) s.frame();
  const platform::RenderStats still = s.frame();
  EXPECT_FALSE(still.layerDrawn);
  EXPECT_EQ(still.moving, 0);
  // The mover leaves the layer (drawn again without it) and is drawn anew
  // each frame after, where it is now; the layer stays as it was.
  s.mover->transform().localPosition += platform::Vec3{0, 0, 3};
  EXPECT_TRUE(s.frame().layerDrawn);
  for (int i = 1; i <= 5; ++i) {
    s.mover->transform().localPosition += platform::Vec3{0, 0, 0.5f};
    const platform::RenderStats moving = s.frame();
    EXPECT_FALSE(moving.layerDrawn) << "frame " << i;
    EXPECT_EQ(moving.moving, 1) << "frame " << i;
  }
  const platform::Vec3 now = s.mover->transform().localPosition;
  const auto red = s.pixelAt(now + platform::Vec3{0, 0.75f, 0});
  EXPECT_GT(red[0], red[2] + 60) << "the mover where it is now";
  const auto ground = s.pixelAt({4, 0.75f, 0});
  EXPECT_LT(ground[0], ground[1]) << "no trace of the mover where it stood";
}

// A still frame is not drawn again; whatever changes the picture, in the
// scene or in the interface, is drawn at once.
TEST(WindowDisplay, AFrameThatLooksAsTheLastOneDrewIsNotDrawnAgain) {
  StillAndMoving s;
  if (!s.open()) GTEST_SKIP() << "no display: " << s.error;
  s.world.screen().width = 540;
  s.world.screen().height = 960;
  platform::Text* label = nullptr;
  platform::GameObject* snap = nullptr;
  {
    auto scope = s.world.construction();
    auto* canvas = s.world.CreateObject("Canvas");
    auto* o = s.world.CreateObject("Label", canvas);
    auto* rect = o->AddComponent<platform::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.9f};
    rect->sizeDelta = {300, 80};
    label = o->AddComponent<platform::Text>();
    label->text = "1250";
    // A picture of the lot from a camera of its own, shown by an image.
    snap = s.world.CreateObject("SnapCam");
    snap->transform().localPosition = {0, 6, -14};
    snap->transform().setLocalEulerAngles({25, 0, 0});
    snap->AddComponent<platform::Camera>()->targetTexture = "snap";
    auto* frame = s.world.CreateObject("Snapshot", canvas);
    auto* picture = frame->AddComponent<platform::RectTransform>();
    picture->anchorMin = picture->anchorMax = {0.5f, 0.2f};
    picture->sizeDelta = {200, 200};
    frame->AddComponent<platform::Image>()->sprite = "snap";
  }
  EXPECT_TRUE(s.changedFrame()) << "the first frame";
  // The boxes settle into the static layer within a few frames (each drawn).
  int drawn = 0;
  for (int i = 0; i < 10; ++i) drawn += s.changedFrame();
  EXPECT_LE(drawn, 3);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(s.changedFrame()) << "still frame " << i;
  EXPECT_FALSE(s.renderer.stats().frameDrawn);
  const std::vector<std::function<void()>> changes = {
      [&] {
        s.mover->transform().localPosition += platform::Vec3{0, 0, 0.5f};
      },
      [&] {
        s.mover->GetComponent<platform::MeshRenderer>()->color = {0.2f, 0.9f, 0.2f, 1};
      },
      [&] { label->text = "1260"; },
      [&] {
        label->color = {1, 0.8f, 0.1f, 1};
      },
      [&] { s.world.app().qualityLevel = 0; },
      // The picture's camera turns: the picture changes, and the screen with it.
      [&] {
        snap->transform().setLocalEulerAngles({25, 10, 0});
      },
      [&] {
        snap->transform().setLocalEulerAngles({25, 20, 0});
      },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    EXPECT_TRUE(s.changedFrame()) << "change " << i;
    EXPECT_TRUE(s.renderer.stats().frameDrawn) << "change " << i;
    // Settled again (a moved box takes a few frames), then still.
    for (int k = 0; k < 4; ++k) s.changedFrame();
    EXPECT_FALSE(s.changedFrame()) << "after change " << i;
  }
  // Drawn every frame on its own (render without the flag), as the benchmarks do.
  s.world.RunFrame(1.0 / 60);
  EXPECT_TRUE(s.renderer.render(s.world, 540, 960));
}

// A box that moves and stops again is drawn into the static layer again
// over its own pixels only (where it left and where it stopped, with their
// shadows); the screen then looks exactly as a layer drawn whole would.
TEST(WindowDisplay, AStillMeshThatMovedRedrawsOnlyItsPartOfTheLayer) {
  StillAndMoving s;
  if (!s.open()) GTEST_SKIP() << "no display: " << s.error;
  s.world.screen().width = 540;
  s.world.screen().height = 960;
  // Still boxes round the lot, as its walls are: the shadows' frame is theirs.
  for (float at : {-9.0f, 9.0f})
    s.box("Corner", platform::Meshes::kBox, {1, 2, 1}, {0.8f, 0.8f, 0.8f, 1}, {at, 1, at});
  for (int i = 0; i < 4; ++i) s.frame();
  s.mover->transform().localPosition += platform::Vec3{-1.5f, 0, 4};
  const platform::RenderStats left = s.frame();
  EXPECT_TRUE(left.layerDrawn);
  EXPECT_GT(left.layerPixels, 0);
  EXPECT_LT(left.layerPixels, 540 * 960 / 4) << "only where the box stood";
  int layerPixels = 0;
  for (int i = 0; i < 4; ++i) layerPixels += s.frame().layerPixels;
  EXPECT_GT(layerPixels, 0) << "it settled where it stopped";
  EXPECT_LT(layerPixels, 540 * 960 / 4);
  const std::vector<uint8_t> partly = platform::Renderer::ReadPixels(540, 960);
  platform::Renderer whole;
  ASSERT_TRUE(whole.init(s.window.gles(), &s.error)) << s.error;
  for (int i = 0; i < 5; ++i) {
    s.world.RunFrame(1.0 / 60);
    whole.render(s.world, 540, 960);
  }
  EXPECT_EQ(whole.stats().layerPixels, 0) << "settled, so the last frame only copied it";
  const std::vector<uint8_t> fresh = platform::Renderer::ReadPixels(540, 960);
  size_t differing = 0;
  for (size_t i = 0; i < fresh.size(); i += 4)
    if (fresh[i] != partly[i] || fresh[i + 1] != partly[i + 1] || fresh[i + 2] != partly[i + 2])
      ++differing;
  EXPECT_EQ(differing, 0u);
}

// Where the window keeps its back buffer, each frame draws only what
// changed since the last one (a box driving, a label counting, a panel
// coming and going); after each swap the window holds exactly what a
// renderer drawing every frame whole shows in a window of its own.
TEST(WindowDisplay, AKeptFrameDrawsOnlyWhatChangedAndLooksAsAWholeOne) {
  StillAndMoving s;
  if (!s.open()) GTEST_SKIP() << "no display: " << s.error;
  if (!s.window.keepsBackBuffer()) GTEST_SKIP() << "this window does not keep its back buffer";
  // A second window drawn whole every frame, its renderer's objects going with its context.
  struct WholeScreen {
    platform::SdlWindow window;
    platform::Renderer renderer;
    ~WholeScreen() { window.makeCurrent(); }
  } second;
  platform::SdlWindow& wholeWindow = second.window;
  platform::Renderer& whole = second.renderer;
  platform::WindowSpec spec;
  spec.width = 540;
  spec.height = 960;
  ASSERT_TRUE(wholeWindow.open(spec, &s.error) && whole.init(wholeWindow.gles(), &s.error))
      << s.error;
  s.world.screen().width = 540;
  s.world.screen().height = 960;
  s.window.makeCurrent();
  s.renderer.setFrameKept(true);
  platform::Text* label = nullptr;
  platform::GameObject* panel = nullptr;
  {
    auto scope = s.world.construction();
    for (float at : {-9.0f, 9.0f})
      s.box("Corner", platform::Meshes::kBox, {1, 2, 1}, {0.8f, 0.8f, 0.8f, 1}, {at, 1, at});
    auto* canvas = s.world.CreateObject("Canvas");
    auto widget = [&](const char* name, platform::Vec2 at, platform::Vec2 size) {
      auto* o = s.world.CreateObject(name, canvas);
      auto* rect = o->AddComponent<platform::RectTransform>();
      rect->anchorMin = rect->anchorMax = at;
      rect->sizeDelta = size;
      return o;
    };
    label = widget("Label", {0.5f, 0.9f}, {300, 80})->AddComponent<platform::Text>();
    label->text = "0";
    panel = widget("Panel", {0.5f, 0.3f}, {360, 200});
    panel->AddComponent<platform::Image>()->color = {0.9f, 0.5f, 0.1f, 1};
    panel->SetActive(false);
  }
  long partPixels = 0;
  int parts = 0;
  for (int frame = 0; frame < 40; ++frame) {
    if (frame >= 6 && frame < 20) s.mover->transform().localPosition += platform::Vec3{0, 0, 0.4f};
    if (frame % 5 == 0) label->text = std::to_string(frame);
    if (frame == 25) panel->SetActive(true);
    if (frame == 32) panel->SetActive(false);
    s.world.RunFrame(1.0 / 60);
    s.window.makeCurrent();
    if (s.renderer.render(s.world, 540, 960, nullptr, true)) {
      const platform::RenderStats& st = s.renderer.stats();
      if (frame > 0 && st.framePixels < 540 * 960) {
        ++parts;
        partPixels += st.framePixels;
      }
      s.window.swap();
    }
    const std::vector<uint8_t> kept = platform::Renderer::ReadPixels(540, 960);
    wholeWindow.makeCurrent();
    whole.render(s.world, 540, 960);
    const std::vector<uint8_t> fresh = platform::Renderer::ReadPixels(540, 960);
    size_t differing = 0;
    for (size_t i = 0; i < fresh.size(); i += 4)
      differing +=
          fresh[i] != kept[i] || fresh[i + 1] != kept[i + 1] || fresh[i + 2] != kept[i + 2];
    EXPECT_EQ(differing, 0u) << "frame " << frame;
  }
  EXPECT_GT(parts, 10) << "frames drawn in parts";
  EXPECT_LT(partPixels / std::max(parts, 1), 540 * 960 / 4) << "each a small part of the screen";
}

// A camera's picture stays while an image shows it or its camera (even
// switched off, as a snapshot's) is there, and is freed a while after both
// are gone.
TEST(WindowDisplay, APictureNothingShowsOrDrawsAnyMoreIsFreed) {
  StillAndMoving s;
  if (!s.open()) GTEST_SKIP() << "no display: " << s.error;
  s.world.screen().width = 540;
  s.world.screen().height = 960;
  platform::Camera* cam = nullptr;
  platform::GameObject* shown = nullptr;
  {
    auto scope = s.world.construction();
    cam = s.world.CreateObject("SnapCam")->AddComponent<platform::Camera>();
    cam->transform().localPosition = {0, 6, -14};
    cam->targetTexture = "snap";
    auto* canvas = s.world.CreateObject("Canvas");
    shown = s.world.CreateObject("Snapshot", canvas);
    shown->AddComponent<platform::RectTransform>()->sizeDelta = {200, 200};
    shown->AddComponent<platform::Image>()->sprite = "snap";
  }
  EXPECT_EQ(s.frame().pictures, 1);
  cam->setEnabled(false);
  shown->SetActive(false);
  for (int i = 0; i < 200; ++i) s.frame();
  EXPECT_EQ(s.renderer.stats().pictures, 1) << "its camera, switched off, is still there";
  shown->SetActive(true);
  s.world.Destroy(&cam->gameObject());
  for (int i = 0; i < 200; ++i) s.frame();
  EXPECT_EQ(s.renderer.stats().pictures, 1) << "an image still shows it";
  shown->SetActive(false);
  for (int i = 0; i < 200; ++i) s.frame();
  EXPECT_EQ(s.renderer.stats().pictures, 0);
}

}  // namespace
