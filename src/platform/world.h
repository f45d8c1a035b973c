#pragma once
// The world of one run: every scene object and component, the frame loop
// that drives them, and the services they reach (clock, input, sequences,
// delayed calls, tweens, scenes, preferences, random source).
//
// One frame, in order:
//   1. input is sampled;
//   2. fixed steps of 0.02 s (component FixedUpdate, then physics with its reports);
//   3. Start for components new to the frame, then Update, then LateUpdate;
//   4. sequences due, delayed calls due, tweens;
//   5. drawing (windowed), then end-of-frame sequences;
//   6. destroyed objects are removed, a requested scene load takes effect,
//      changed preferences are written.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/application.h"
#include "platform/audio.h"
#include "platform/delayed_calls.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/object_template.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scenes.h"
#include "platform/scheduler.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace platform {

// The physics world plugs in here; it runs once per fixed step, after the
// components' FixedUpdate, and delivers its contact reports before returning.
class FixedStepHook {
 public:
  virtual ~FixedStepHook() = default;
  virtual void simulate(float seconds) = 0;
};

struct WorldOptions {
  std::string dataDir;  // empty: no files are written
  uint64_t seed = 1;
  int screenWidth = 540;
  int screenHeight = 960;
};

class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- objects ---
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Counts every change of a parent, of an object's components (added or
  // removed) and of a component's enabled flag: whatever is found by walking
  // up an object's parents and reading their components stays as found while
  // this is unchanged (the physics caches a collider's rigid body by it).
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  GameObject* Instantiate(const ObjectTemplate& tpl, GameObject* parent = nullptr);
  GameObject* Instantiate(const ObjectTemplate& tpl, Vec3 position, Quat rotation,
                          GameObject* parent = nullptr);
  // Removes the object with its children at the end of the frame (or after
  // `delay` seconds of game time).
  void Destroy(GameObject* object, float delay = 0);
  void Destroy(Component* component);
  // Keeps a root object (and its children) alive across scene loads.
  void DontDestroyOnLoad(GameObject* object);

  // First object active in the hierarchy with the name / tag, in creation order.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_)
      if (includeInactive || o->activeInHierarchy())
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& o : objects_)
      if (includeInactive || o->activeInHierarchy())
        for (auto* t : o->GetComponents<T>()) out.push_back(t);
    return out;
  }
  size_t objectCount() const { return objects_.size(); }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // While a construction scope is open, components wait with Awake/OnEnable
  // until it closes, so a builder can fill their fields first (as an
  // authored scene would have them before it starts).
  class ConstructionScope {
   public:
    explicit ConstructionScope(World& w) : world_(&w) { ++w.constructionDepth_; }
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

   private:
    World* world_;
  };
  ConstructionScope construction() { return ConstructionScope(*this); }

  // --- the frame ---
  void RunFrame(double realSeconds);
  void setFixedStepHook(FixedStepHook* hook) { fixedStepHook_ = hook; }
  void setDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }
  // Tells every component the app went to the background (true) or came back.
  void SetApplicationPaused(bool paused);

  // --- services ---
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  Random& random() { return random_; }
  Scheduler& sequences() { return sequences_; }
  DelayedCalls& delayedCalls() { return delayedCalls_; }
  Tweens& tweens() { return tweens_; }
  SceneManager& scenes() { return scenes_; }
  PlayerPrefs& prefs() { return prefs_; }
  Application& app() { return app_; }
  const Application& app() const { return app_; }
  Screen& screen() { return screen_; }
  AudioListener& audioListener() { return listener_; }

  // --- shared registrations (`instance` fields) ---
  // A registered component counts only while it exists.
  template <class T>
  T* registered() const {
    auto it = registrations_.find(typeid(T));
    return it == registrations_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  void registerInstance(T* component) {
    registrations_[typeid(T)] = Ref<Object>(component);
  }
  // A plain shared object of the run (the progress record, the session state).
  template <class T>
  std::shared_ptr<T> shared() const {
    auto it = shared_.find(typeid(T));
    return it == shared_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }
  template <class T>
  void setShared(std::shared_ptr<T> value) {
    shared_[typeid(T)] = std::move(value);
  }

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;

  void componentAttached(Component* c);
  void awaken(Component* c);
  void flushConstruction();
  void runFixedSteps();
  void runComponents();
  // Brings the step lists in line with the components (see steppers_).
  void refreshSteppers();
  void processTimedDestroys();
  void removeDestroyed();
  void markDestroyed(GameObject* o);
  void unloadScene();
  void stopEverythingOf(Component* c);

  WorldOptions options_;
  Time time_;
  Input input_;
  Random random_;
  Scheduler sequences_{time_};
  DelayedCalls delayedCalls_{time_};
  Tweens tweens_{time_};
  SceneManager scenes_;
  PlayerPrefs prefs_;
  Application app_;
  Screen screen_;
  AudioListener listener_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // creation order: the update order
  // The components, in the same order, less those whose class was seen to
  // keep the engine's empty Update, LateUpdate or FixedUpdate: most of a
  // scene's components have no step, and a frame need not visit them three
  // times. Made afresh when a component comes or goes or shows it has none.
  struct Steppers {
    std::vector<Component*> update, lateUpdate, fixedUpdate;
  };
  Steppers steppers_;
  bool steppersStale_ = true;
  std::vector<Ref<Component>> pendingAwake_;
  struct TimedDestroy {
    Ref<GameObject> object;
    double at;
  };
  std::vector<TimedDestroy> timedDestroys_;
  bool anyDestroyed_ = false;
  uint64_t hierarchyVersion_ = 0;
  int constructionDepth_ = 0;
  double fixedAccumulator_ = 0;
  FixedStepHook* fixedStepHook_ = nullptr;
  std::function<void()> draw_;
  std::unordered_map<std::type_index, Ref<Object>> registrations_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> shared_;
};

}  // namespace platform
