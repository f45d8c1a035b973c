#pragma once
// How the ad facade reaches the puzzle session controller after an
// interstitial closed, without the ad layer depending on the puzzle mode: the
// controller links itself when its scene starts, and the link reads as absent
// once the controller is gone.
#include <functional>

#include "platform/component.h"
#include "platform/object.h"

namespace platform {
class World;
}

struct PuzzleSessionLink {
  platform::Ref<platform::Component> controller;
  std::function<void()> showAdaptiveBanner;
};

// Called by the puzzle session controller (e.g. from its Start):
//   LinkPuzzleSession(world(), *this, [this] { ShowAdaptiveBanner(); });
void LinkPuzzleSession(platform::World& world, platform::Component& controller,
                       std::function<void()> showAdaptiveBanner);

// The linked controller's link while the controller exists, else null.
const PuzzleSessionLink* LinkedPuzzleSession(platform::World& world);
