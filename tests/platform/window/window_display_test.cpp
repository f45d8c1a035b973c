// The windowed front end on a display (run under xvfb-run by ctest): the
// demo scene drawn to a screenshot and its button clicked by an input
// script, the OpenGL ES path, a camera drawing into a picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "demo_scene.h"
#include "picture.h"
#include "platform/files.h"
#include "platform/game_object.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/window/run_windowed.h"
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

TEST(WindowDisplay, EachQualityLevelLooksItsOwn) {
  Picture shots[3];
  for (int level = 0; level < 3; ++level) {
    testing_support::TempDir dir;
    platform::WindowedRun run;
    shots[level] = screenshotOfDemo(
        dir, [level](platform::World& w) { w.app().qualityLevel = level; }, &run);
    if (!run.opened) GTEST_SKIP() << "no display: " << run.error;
    ASSERT_EQ(run.exitCode, 0) << run.error;
  }
  // 0: no shadows and a coarser picture; 1: hard shadows; 2: soft shadow
  // edges (about a hundred pixels along the shadows' rims).
  EXPECT_GT(meanBrightness(shots[0]), meanBrightness(shots[1]) + 0.5);
  EXPECT_GT(differingShare(shots[0], shots[2]), 0.01);
  EXPECT_GT(differingShare(shots[1], shots[2], 2), 0.00005);
}

}  // namespace
