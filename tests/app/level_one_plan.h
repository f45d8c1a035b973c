#pragma once
// Level 1 played headless to plan the swipes that win it in the window: each
// vehicle driven forwards in spawn order once the one before has crossed the
// lot's edge, the steps timed from the level's start and stretched for a
// loaded machine. Shared by the window end-to-end tests.
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/render/ui_layout.h"

namespace e2e_support {

// The engine's clock in the window runs on real time and slows down with a
// loaded machine (frames of up to 0.25 s); headless timings are stretched
// by this much, plus a second, to stay clear of that.
inline constexpr double kStretch = 2;
inline constexpr double kMarginSeconds = 1;
// Screen pixels a swipe drags (the game ignores drags under 15).
inline constexpr float kSwipePixels = 60;

struct Swipe {
  double at = 0;            // seconds from the level's start
  platform::Vec2 from, to;  // screen pixels of a 540 x 960 window, origin bottom-left
};

struct Plan {
  std::vector<Swipe> swipes;
  // When the completion panel is surely up, seconds from the level's start.
  double panelShown = 0;
  int vehicles = 0;
  // Where the completion panel's card and its NEXT button are once its
  // entrance is over, screen pixels.
  platform::UiRect card, next;
};

Plan PlanLevelOne();
// The swipes as input-script lines, each time moved by `offset` seconds.
std::string SwipeLines(const Plan& plan, double offset = 0);

}  // namespace e2e_support
