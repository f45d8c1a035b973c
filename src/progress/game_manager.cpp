/*
 * Keeps one GameManager per World in its shared store, made on first access.
 */
#include "progress/game_manager.h"

#include <memory>

#include "platform/world.h"

GameManager& GameManager::Instance(platform::World& world) {
  if (!world.shared<GameManager>()) world.setShared(std::make_shared<GameManager>());
  return *world.shared<GameManager>();
}
