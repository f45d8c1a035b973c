#include "platform/scenes.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/world.h"

namespace platform {

void SceneManager::registerScene(std::string name, Builder builder) {
  builders_[std::move(name)] = std::move(builder);
}

std::vector<std::string> SceneManager::names() const {
  std::vector<std::string> out;
  for (const auto& [name, builder] : builders_) out.push_back(name);
  return out;
}

bool SceneManager::has(std::string_view name) const { return builders_.count(name) > 0; }

void SceneManager::LoadScene(std::string_view name) {
  if (!has(name)) {
    Debug::LogError("scene \"" + std::string(name) + "\" does not exist");
    return;
  }
  pending_ = std::string(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  op->scene_ = std::string(name);
  if (!has(name)) {
    Debug::LogError("scene \"" + std::string(name) + "\" does not exist");
    return op;
  }
  async_ = op;
  return op;
}

void SceneManager::tick() {
  if (!async_) return;
  AsyncOperation& op = *async_;
  if (op.framesWorked_ < kAsyncLoadFrames) {
    ++op.framesWorked_;
    // Exactly 0.9 once the work is done (0.9 x 6 / 6 in floats is 0.8999999,
    // which a "0.9 or more" test would never see).
    op.progress_ = op.framesWorked_ == kAsyncLoadFrames
                       ? kReadyProgress
                       : kReadyProgress * static_cast<float>(op.framesWorked_) / kAsyncLoadFrames;
  }
  if (op.framesWorked_ >= kAsyncLoadFrames && op.allowSceneActivation && pending_.empty())
    pending_ = op.scene_;
}

void SceneManager::applyPending(World& world) {
  if (pending_.empty()) return;
  std::string name = std::move(pending_);
  pending_.clear();
  activate(world, name);
  if (async_ && async_->scene_ == name && async_->framesWorked_ >= kAsyncLoadFrames) {
    async_->progress_ = 1;
    async_->done_ = true;
    async_.reset();
  } else if (async_) {
    // A load at once replaces an unfinished asynchronous one.
    async_.reset();
  }
}

void SceneManager::buildNow(World& world, std::string_view name) {
  if (!has(name)) {
    Debug::LogError("scene \"" + std::string(name) + "\" does not exist");
    return;
  }
  activate(world, std::string(name));
}

void SceneManager::activate(World& world, const std::string& name) {
  world.unloadScene();
  active_ = name;
  ++loads_;
  {
    World::ConstructionScope scope(world);
    builders_.at(name)(world);
  }
  // Objects that removed themselves while starting (a duplicate of a
  // process-wide object) are gone before the scene's first frame.
  world.removeDestroyed();
}

}  // namespace platform
