#include "progress/game_manager.h"

#include <memory>

#include "platform/world.h"

GameManager* GameManager::Instance() {
  platform::World* world = platform::World::current();
  if (!world) return nullptr;
  if (!world->shared<GameManager>()) world->setShared(std::make_shared<GameManager>());
  return world->shared<GameManager>().get();
}
