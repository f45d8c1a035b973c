#include "level_one_plan.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/game_object.h"
#include "platform/world.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle_fixture.h"
#include "puzzle_world/movement_script.h"

namespace e2e_support {

namespace {
using platform::Vec2;
using platform::Vec3;
using puzzle_testing::PuzzleScene;

// The screen rectangle of `object` on the 540 x 960 screen.
platform::UiRect screenRectOf(platform::World& world, const platform::GameObject* object) {
  const platform::UiLayout layout =
      platform::UiLayout::Build(world, platform::CanvasScale::forScreen(540, 960));
  const int i = layout.indexOf(object);
  return i < 0 ? platform::UiRect{} : layout.nodes()[static_cast<size_t>(i)].rect;
}

// Where a swipe along the vehicle's facing starts and ends on screen.
Swipe forwardSwipe(const PuzzleScene& s, const MovementScript& v) {
  const Vec2 from = s.screenOf(v);
  const Vec2 ahead =
      s.screenOf(v.transform().position() + v.transform().forward() + Vec3{0, 0.7f, 0});
  return {0, from, from + glm::normalize(ahead - from) * kSwipePixels};
}

}  // namespace

// Plays level 1 headless on a 540 x 960 screen, each vehicle driven forwards
// in spawn order once the one before has crossed the lot's edge, and times
// the steps.
Plan PlanLevelOne() {
  Plan plan;
  PuzzleScene s;
  s.loadShippedLevel(1);
  EXPECT_TRUE(s.runUntilBuilt());
  s.run.step(2);
  double clock = s.world.time().unscaledTime;
  double due = clock * kStretch + kMarginSeconds;
  const std::vector<MovementScript*> start = s.vehicles();
  plan.vehicles = static_cast<int>(start.size());
  for (MovementScript* v : start) {
    Swipe swipe = forwardSwipe(s, *v);
    s.run.swipe(swipe.from, swipe.to);
    EXPECT_TRUE(v->startMoving) << "vehicle " << plan.swipes.size() << " did not start";
    EXPECT_TRUE(s.run.runUntil([&] { return v->boundaryFlag; }, 600))
        << "vehicle " << plan.swipes.size() << " did not leave";
    swipe.at = due;
    plan.swipes.push_back(swipe);
    const double now = s.world.time().unscaledTime;
    due += (now - clock) * kStretch + kMarginSeconds;
    clock = now;
  }
  EXPECT_TRUE(s.run.runUntil([&] { return s.controller()->completePanel->activeSelf(); }, 900));
  // Once its entrance is over: the card and its buttons in their places.
  s.run.stepSeconds(1);
  GameplayHandler& gh = *s.controller();
  plan.card = screenRectOf(s.world, gh.completePanel->findChild("Card"));
  plan.next = screenRectOf(s.world, gh.levelCompleteBtns->findChild("NextButton"));
  const double now = s.world.time().unscaledTime;
  plan.panelShown = due + (now - clock) * kStretch + kMarginSeconds;
  return plan;
}

std::string SwipeLines(const Plan& plan, double offset) {
  std::ostringstream out;
  for (const Swipe& s : plan.swipes)
    out << s.at + offset << " swipe " << s.from.x << ' ' << s.from.y << ' ' << s.to.x << ' '
        << s.to.y << '\n';
  return out.str();
}
}  // namespace e2e_support
