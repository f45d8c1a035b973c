#pragma once
// Scenes by name: a registry of builders that create a scene's objects.
// A load takes effect at the end of the frame it was asked in; an
// asynchronous load works over a few frames first.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class World;

class AsyncOperation {
 public:
  // 0 while working, 0.9 while waiting for activation, 1 once active.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // While false the load stops at 0.9 and the old scene stays.
  bool allowSceneActivation = true;
  const std::string& scene() const { return scene_; }

 private:
  friend class SceneManager;
  std::string scene_;
  float progress_ = 0;
  bool done_ = false;
  int framesWorked_ = 0;
};

class SceneManager {
 public:
  using Builder = std::function<void(World&)>;
  // Frames an asynchronous load works before it can activate.
  static constexpr int kAsyncLoadFrames = 6;
  // The progress of a load that waits for its activation.
  static constexpr float kReadyProgress = 0.9f;

  void registerScene(std::string name, Builder builder);
  bool has(std::string_view name) const;
  // The registered scene names, sorted.
  std::vector<std::string> names() const;
  // Replaces the current scene at the end of this frame.
  void LoadScene(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  const std::string& activeSceneName() const { return active_; }
  // Number of scene activations so far (a reload counts).
  int loadCount() const { return loads_; }

  // Called by the world: advance asynchronous loads; apply a due load.
  void tick();
  void applyPending(World& world);
  // Builds a scene at once, outside the frame loop (start-up).
  void buildNow(World& world, std::string_view name);

 private:
  void activate(World& world, const std::string& name);
  std::map<std::string, Builder, std::less<>> builders_;
  std::string active_;
  std::string pending_;
  std::shared_ptr<AsyncOperation> async_;
  int loads_ = 0;
};

}  // namespace platform
