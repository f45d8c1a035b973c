/*
 * Publishes the puzzle controller's banner callback as a world-shared object, and looks it up
 * again only while the controller exists and the callback is set.
 */
#include "ads/puzzle_session_link.h"

#include <memory>

#include "platform/world.h"

void LinkPuzzleSession(platform::World& world, platform::Component& controller,
                       std::function<void()> showAdaptiveBanner) {
  world.setShared(std::make_shared<PuzzleSessionLink>(PuzzleSessionLink{
      platform::Ref<platform::Component>(&controller), std::move(showAdaptiveBanner)}));
}

const PuzzleSessionLink* LinkedPuzzleSession(platform::World& world) {
  auto link = world.shared<PuzzleSessionLink>();
  // The controller is checked at each lookup, so callers should look the link up afresh rather
  // than keep the pointer.
  if (!link || !link->controller || !link->showAdaptiveBanner) return nullptr;
  return link.get();
}
