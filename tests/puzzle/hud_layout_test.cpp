// The puzzle HUD as laid out on screen: with every one of its widgets shown
// at once, none covers another, all stay on screen, captions stay inside
// their buttons and the longest level label stays readable, on the
// reference screen and on wider ones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "frontend/scene_names.h"
#include "platform/files.h"
#include "platform/game_object.h"
#include "platform/render/ad_views.h"
#include "platform/render/text_rasterizer.h"
#include "platform/render/ui_layout.h"
#include "platform/world.h"
#include "puzzle/puzzle_texts.h"
#include "scenes/puzzle/puzzle_scene.h"
#include "scenes/puzzle/puzzle_start.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "support/ui_rects.h"

namespace {

using platform::CanvasScale;
using platform::UiLayout;
using platform::UiNode;
using platform::UiRect;
using testing_support::Describe;
using testing_support::Inside;
using testing_support::Overlaps;

class HudLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPuzzleScene(world);
    PreparePuzzleLevel(world, 1);
    world.scenes().buildNow(world, scene_names::kPuzzle);
    hud = world.Find("HUD");
    ASSERT_NE(hud, nullptr);
    // Whatever the level shows or hides (moves, skip, power-ups): all of it.
    for (platform::GameObject* w : hud->children()) w->SetActive(true);
  }

  // The HUD's widgets (its children) and their captions, at `width` x `height`.
  struct Widgets {
    UiLayout layout;
    std::vector<int> top;
  };
  // The window's shape is set and a frame run first: the HUD lays itself
  // out for it (in columns in a wide window).
  Widgets widgetsAt(int width, int height) {
    world.screen().width = width;
    world.screen().height = height;
    world.screen().safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    world.RunFrame(1.0f / 60);
    for (platform::GameObject* w : hud->children()) w->SetActive(true);
    Widgets w{UiLayout::Build(world, CanvasScale::forScreen(width, height)), {}};
    const int h = w.layout.indexOf(hud);
    for (size_t i = 0; i < w.layout.nodes().size(); ++i)
      if (w.layout.nodes()[i].parent == h) w.top.push_back(static_cast<int>(i));
    return w;
  }

  testing_support::TempDir dir;
  testing_support::LogCapture log;
  platform::World world{platform::WorldOptions{dir.path()}};
  platform::GameObject* hud = nullptr;
};

struct Screen {
  int width, height;
};
const Screen kScreens[] = {{540, 960},  {720, 960}, {1080, 1080},
                           {1280, 960}, {960, 540}, {1280, 720}};

TEST_F(HudLayout, NoWidgetCoversAnotherAndAllStayOnScreen) {
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    const Widgets w = widgetsAt(s.width, s.height);
    const auto& nodes = w.layout.nodes();
    ASSERT_GE(w.top.size(), 9u) << "level, moves, coins, skip, pause, challenges, 3 power-ups";
    const UiRect screen{{0, 0}, w.layout.canvas().size};
    for (size_t i = 0; i < w.top.size(); ++i) {
      const UiNode& a = nodes[w.top[i]];
      EXPECT_TRUE(Inside(a.rect, screen)) << Describe(a);
      for (size_t j = i + 1; j < w.top.size(); ++j) {
        const UiNode& b = nodes[w.top[j]];
        EXPECT_FALSE(Overlaps(a.rect, b.rect)) << Describe(a) << " and " << Describe(b);
      }
    }
  }
}

// In a wide window the HUD leaves the middle to the lot: each widget (and
// each power-up introduction's band) stands in a column at the left or the
// right edge; a window made tall again gets the portrait layout back as it
// was, to the pixel.
TEST_F(HudLayout, AWideWindowHasItInColumnsAtTheSidesATallOneAsBefore) {
  auto rectsAt = [&](int width, int height) {
    const Widgets w = widgetsAt(width, height);
    std::vector<std::pair<std::string, UiRect>> rects;
    for (const UiNode& n : w.layout.nodes()) rects.emplace_back(n.object->name, n.rect);
    return rects;
  };
  const auto tall = rectsAt(540, 960);
  platform::GameObject* canvas = world.Find("Canvas");
  auto band = [&](const char* name) { return canvas->findChild(name); };
  const char* bands[] = {"BarrierTutorialPanel", "CharacterTutorialPanel", "HammerTutorialPanel",
                         "HintTutorialPanel"};
  for (const char* name : bands) band(name)->SetActive(true);
  for (const Screen& s : {Screen{960, 540}, Screen{1280, 720}, Screen{1280, 960}}) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    const Widgets w = widgetsAt(s.width, s.height);
    const float width = w.layout.canvas().size.x;
    // The columns: the level's name and the edge's margins wide.
    const float column = 300;
    std::vector<int> placed = w.top;
    for (const char* name : bands) placed.push_back(w.layout.indexOf(band(name)));
    for (int i : placed) {
      const UiNode& n = w.layout.nodes()[i];
      EXPECT_TRUE(n.rect.max.x <= column || n.rect.min.x >= width - column) << Describe(n);
    }
    for (const char* name : bands) {
      const UiNode& b = w.layout.nodes()[w.layout.indexOf(band(name))];
      for (int i : w.top) {
        EXPECT_FALSE(Overlaps(b.rect, w.layout.nodes()[i].rect))
            << Describe(b) << " and " << Describe(w.layout.nodes()[i]);
      }
    }
  }
  for (const char* name : bands) band(name)->SetActive(false);
  const auto again = rectsAt(540, 960);
  ASSERT_EQ(again.size(), tall.size());
  for (size_t i = 0; i < tall.size(); ++i) {
    EXPECT_EQ(again[i].first, tall[i].first);
    EXPECT_EQ(again[i].second.min, tall[i].second.min) << tall[i].first;
    EXPECT_EQ(again[i].second.max, tall[i].second.max) << tall[i].first;
  }
}

TEST_F(HudLayout, WidgetsStayClearOfTheBannerAtTheBottomOrTheTop) {
  using Mode = platform::SafeAreaLayout::Mode;
  for (auto [mode, position] : {std::pair{Mode::AdSpace_Bottom, platform::AdPosition::Bottom},
                                {Mode::AdSpace_Top, platform::AdPosition::Top}}) {
    platform::SafeAreaLayout::SetSim(world, mode);
    for (const Screen& s : kScreens) {
      SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
      const Widgets w = widgetsAt(s.width, s.height);
      // The standard banner the menu and the panels ask for: 320 x 50 dp.
      const UiRect banner = platform::BannerRect({320, 50, false}, position, w.layout.canvas());
      const UiRect screen{{0, 0}, w.layout.canvas().size};
      for (int i : w.top) {
        const UiNode& n = w.layout.nodes()[i];
        EXPECT_FALSE(Overlaps(n.rect, banner)) << Describe(n);
        EXPECT_TRUE(Inside(n.rect, screen)) << Describe(n);
      }
    }
  }
}

TEST_F(HudLayout, CaptionsAndCountsStayInsideTheirWidgetsOnOneLine) {
  const bool fonts = platform::FileExists(platform::kUiFontPath) ||
                     platform::FileExists(platform::kUiFallbackFontPath);
  platform::TextRasterizer text;
  const Widgets w = widgetsAt(540, 960);
  const auto& nodes = w.layout.nodes();
  int captions = 0;
  for (const UiNode& n : nodes) {
    if (!n.text || n.parent < 0) continue;
    const UiNode& owner = nodes[n.parent];
    if (owner.parent != w.layout.indexOf(hud)) continue;
    EXPECT_TRUE(Inside(n.rect, owner.rect)) << Describe(n) << " in " << Describe(owner);
    // A caption too wide for its box would be wrapped before it is shrunk.
    if (fonts) {
      EXPECT_LE(text.measure(n.text->text, n.text->fontSize, n.text->font).x, n.rect.size().x)
          << Describe(n) << ": \"" << n.text->text << "\"";
    }
    ++captions;
  }
  // Skip, pause and challenges captions, moves, three power-up counts.
  EXPECT_GE(captions, 7);
}

TEST_F(HudLayout, TheLongestLevelLabelStaysReadable) {
  if (!platform::FileExists(platform::kUiFontPath) &&
      !platform::FileExists(platform::kUiFallbackFontPath))
    GTEST_SKIP() << "fonts-dejavu-core is not installed";
  for (const Screen& s : {Screen{540, 960}, Screen{960, 540}}) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    const Widgets w = widgetsAt(s.width, s.height);
    const int level = w.layout.indexOf(hud->findChild("LevelText"));
    ASSERT_GE(level, 0);
    const UiNode& n = w.layout.nodes()[level];
    platform::TextRasterizer text;
    for (const std::string& label : {std::string(puzzle_texts::kBossLevelLabel) + "6",
                                     std::string(puzzle_texts::kChallengeLabel) + "10",
                                     std::string(puzzle_texts::kLevelLabel) + "66"}) {
      SCOPED_TRACE(label);
      const platform::TextBitmap b =
          text.render(label, n.text->fontSize, n.rect.size(), n.text->alignment);
      // Shrunk to fit, but by no more than a sixth.
      EXPECT_GE(b.pixelSize * 6, n.text->fontSize * 5);
    }
  }
}

// A player's coins read as large at six digits as at three (1100 coins were
// once shrunk to fit a box made for 999), in a tall and a wide window, where
// the interface's scale rounds the text size up.
TEST_F(HudLayout, CoinsUpToSixDigitsReadAtTheCountersSize) {
  if (!platform::FileExists(platform::kUiFontPath) &&
      !platform::FileExists(platform::kUiFallbackFontPath))
    GTEST_SKIP() << "fonts-dejavu-core is not installed";
  platform::TextRasterizer text;
  for (const Screen& s : {Screen{540, 960}, Screen{960, 540}, Screen{1280, 720}}) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    const Widgets w = widgetsAt(s.width, s.height);
    const int at = w.layout.indexOf(hud->findChild("CoinsCounter/AvailableCoins"));
    ASSERT_GE(at, 0);
    const UiNode& n = w.layout.nodes()[at];
    const float scale = w.layout.canvas().scale;
    const int size = static_cast<int>(std::lround(n.text->fontSize * scale));
    // As the label is drawn: in screen pixels, 4 px of its box kept clear.
    const platform::Vec2 box = (n.rect.size() - platform::Vec2{8, 8}) * scale;
    for (const char* coins : {"999", "1450", "999999"}) {
      SCOPED_TRACE(coins);
      EXPECT_EQ(text.render(coins, size, box, n.text->alignment).pixelSize, size);
    }
  }
}

}  // namespace
