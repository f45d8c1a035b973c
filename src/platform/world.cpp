/*
 * Owns the scene's objects and takes them through construction, frames and removal. Objects own
 * their components, while components_ and the step lists hold plain pointers in creation order.
 * Destruction therefore has two stages: Destroy sets flags, and removeDestroyed later runs the
 * callbacks, drops the plain pointers and frees the memory. A new component passes through
 * componentAttached, which awakens it at once or holds it until the construction scope closes; its
 * Start comes from runComponents. RunFrame puts removal and the scene change after the component
 * loops, so that pointers stay valid while those loops run.
 */
#include "platform/world.h"

#include <algorithm>
#include <utility>

#include "platform/files.h"
#include "platform/log.h"

namespace platform {
namespace {
// Most fixed steps one frame may run, so that a long hitch cannot snowball.
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

World::World(WorldOptions options) : options_(std::move(options)), random_(options_.seed) {
  screen_.width = options_.screenWidth;
  screen_.height = options_.screenHeight;
  screen_.safeArea = {0, 0, static_cast<float>(screen_.width), static_cast<float>(screen_.height)};
  app_.persistentDataPath = options_.dataDir;
  // Without a data directory prefs_ is never opened; with one, the directory must exist before the
  // file inside it is used.
  if (!options_.dataDir.empty()) {
    MakeDirectories(options_.dataDir);
    prefs_.open(options_.dataDir + "/prefs.json");
  }
}

World::~World() {
  // Everything goes, survivors included, with their removal callbacks.
  for (auto& o : objects_) o->dontDestroyOnLoad_ = false;
  unloadScene();
  // Cleared only after the unload, since removal callbacks may still use these services.
  // Preferences are saved last, so values set in those callbacks are kept.
  sequences_.clear();
  tweens_.clear();
  delayedCalls_.clear();
  prefs_.Save();
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* o = objects_.back().get();
  if (parent) o->SetParent(parent, false);
  return o;
}

GameObject* World::Instantiate(const ObjectTemplate& tpl, GameObject* parent) {
  if (!tpl) {
    Debug::LogError("instantiate: empty template \"" + tpl.name + "\"");
    return nullptr;
  }
  // Covers the build and the parenting, so Awake already sees the finished object in its place.
  ConstructionScope scope(*this);
  GameObject* root = tpl.build(*this);
  if (root && parent) root->SetParent(parent, false);
  return root;
}

GameObject* World::Instantiate(const ObjectTemplate& tpl, Vec3 position, Quat rotation,
                               GameObject* parent) {
  // Keeps the inner call from awakening anything: the depth goes 1, 2, 1, and reaches 0 only after
  // position, rotation and parent are set.
  ConstructionScope scope(*this);
  GameObject* root = Instantiate(tpl, nullptr);
  if (!root) return nullptr;
  root->transform().localPosition = position;
  root->transform().localRotation = rotation;
  // Placed in world space, then kept there under the parent.
  if (parent) root->SetParent(parent, true);
  return root;
}

// A delay of zero or less marks at once. A timed entry holds a Ref, so an object that goes earlier
// leaves it empty rather than dangling.
void World::Destroy(GameObject* object, float delay) {
  if (!object) return;
  if (delay > 0) {
    timedDestroys_.push_back({Ref<GameObject>(object), time_.time + delay});
    return;
  }
  markDestroyed(object);
}

// Marks the whole subtree, components included, which stops their steps for the rest of the frame.
// An object already marked is passed over, so repeated calls are harmless.
void World::markDestroyed(GameObject* o) {
  if (o->destroying_) return;
  o->destroying_ = true;
  anyDestroyed_ = true;
  for (auto& c : o->components_) c->destroying_ = true;
  for (auto* ch : o->children_) markDestroyed(ch);
}

void World::Destroy(Component* component) {
  if (!component) return;
  component->destroying_ = true;
  anyDestroyed_ = true;
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Only a root survives on its own; a child is moved up first.
  if (object->parent()) object->SetParent(nullptr, true);
  object->dontDestroyOnLoad_ = true;
}

GameObject* World::Find(std::string_view name) const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy() && o->name == name) return o.get();
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (o->activeInHierarchy() && o->tag == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (o->activeInHierarchy() && o->tag == tag) out.push_back(o.get());
  return out;
}

// ---------------------------------------------------------------- life cycle

World::ConstructionScope::~ConstructionScope() {
  // Only the outermost scope flushes; closing a nested one, from 2 to 1, leaves the components
  // waiting.
  if (--world_->constructionDepth_ == 0) world_->flushConstruction();
}

void World::componentAttached(Component* c) {
  components_.push_back(c);
  steppersStale_ = true;
  if (!c->object_->activeInHierarchy()) return;  // created on first activation
  if (constructionDepth_ > 0) {
    pendingAwake_.push_back(Ref<Component>(c));
  } else {
    awaken(c);
  }
}

// The flag is set before Awake, so a nested flush cannot awaken the component twice. Awake may
// disable, deactivate or destroy it, hence the fresh checks before OnEnable.
void World::awaken(Component* c) {
  if (c->awoken_) return;
  c->awoken_ = true;
  c->Awake();
  if (c->enabled_ && !c->enabledCalled_ && c->object_->activeInHierarchy() && c->alive()) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
}

// A scope closed inside an Awake runs this again over the same list and clears it; the outer loop
// then finds size 0 and ends. Inactive components are dropped here and awaken on activation.
void World::flushConstruction() {
  // Awake may build more (and open scopes of its own): take the list as it grows.
  for (size_t i = 0; i < pendingAwake_.size(); ++i) {
    Component* c = pendingAwake_[i].get();
    if (c && c->object_->activeInHierarchy()) awaken(c);
  }
  pendingAwake_.clear();
}

void World::stopEverythingOf(Component* c) {
  sequences_.stopAllOf(c);
  delayedCalls_.cancel(c);
  tweens_.killTweensOf(c);
}

// ---------------------------------------------------------------- the frame

void World::RunFrame(double realSeconds) {
  time_.advance(realSeconds);
  input_.sample();
  runFixedSteps();
  runComponents();
  sequences_.resumeDue();
  delayedCalls_.runDue();
  tweens_.update();
  processTimedDestroys();
  scenes_.tick();
  if (draw_) draw_();
  sequences_.resumeEndOfFrame();
  removeDestroyed();
  // Follows removal and all component loops, because a scene load frees objects those loops would
  // still point to.
  scenes_.applyPending(*this);
  prefs_.AutoSave();
}

// Spends frame time in whole steps and carries the rest over: with 0.02 s steps, a 0.05 s frame
// runs two and keeps 0.01 s. The epsilon lets a sum just short of a step through.
void World::runFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  const float step = time_.fixedDeltaTime;
  const float frameDelta = time_.deltaTime;
  int steps = 0;
  while (fixedAccumulator_ >= step - Time::kEpsilon && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= step;
    ++steps;
    time_.inFixedStep = true;
    // Component code reading deltaTime in a fixed step gets the step's length; the frame's own
    // value returns after each step.
    time_.deltaTime = step;
    refreshSteppers();
    const size_t count = steppers_.fixedUpdate.size();
    for (size_t i = 0; i < count; ++i) {
      Component* c = steppers_.fixedUpdate[i];
      // Fixed steps precede Start within a frame, so a component new to the frame gets none until
      // the next one.
      if (c->started_ && c->enabled_ && c->object_->activeInHierarchy_ && !c->destroying_) {
        c->FixedUpdate();
        if (c->noFixedUpdate_) steppersStale_ = true;
      }
    }
    if (fixedStepHook_) fixedStepHook_->simulate(step);
    time_.fixedTime += step;
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
  }
  // At the limit the backlog is dropped: a deltaTime of 0.5 s runs 8 steps, 0.16 s, and the
  // remainder is forgotten.
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;
}

void World::runComponents() {
  // Start may append components, so the count is fixed beforehand and the loop uses indexes, which
  // survive a reallocation. A disabled component is looked at again each frame and starts once it
  // becomes runnable.
  const size_t count = components_.size();
  auto runnable = [](const Component* c) {
    // A component already destroyed this frame takes no more steps.
    return c->awoken_ && c->enabled_ && c->object_->activeInHierarchy_ && !c->destroying_;
  };
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (!c->started_ && runnable(c)) {
      c->started_ = true;
      c->Start();
    }
  }
  // A component made during this frame has not started: it takes its first
  // steps next frame, whichever list holds it. The lists are made afresh
  // between loops, never while one runs through them.
  refreshSteppers();
  for (size_t i = 0, n = steppers_.update.size(); i < n; ++i) {
    Component* c = steppers_.update[i];
    if (c->started_ && runnable(c)) {
      c->Update();
      if (c->noUpdate_) steppersStale_ = true;
    }
  }
  refreshSteppers();
  for (size_t i = 0, n = steppers_.lateUpdate.size(); i < n; ++i) {
    Component* c = steppers_.lateUpdate[i];
    if (c->started_ && runnable(c)) {
      c->LateUpdate();
      if (c->noLateUpdate_) steppersStale_ = true;
    }
  }
}

void World::refreshSteppers() {
  // Tests and clears the mark together; when nothing has changed, the lists are left as they are.
  if (!std::exchange(steppersStale_, false)) return;
  steppers_.update.clear();
  steppers_.lateUpdate.clear();
  steppers_.fixedUpdate.clear();
  for (Component* c : components_) {
    if (!c->noUpdate_) steppers_.update.push_back(c);
    if (!c->noLateUpdate_) steppers_.lateUpdate.push_back(c);
    if (!c->noFixedUpdate_) steppers_.fixedUpdate.push_back(c);
  }
}

void World::processTimedDestroys() {
  if (timedDestroys_.empty()) return;
  for (auto& d : timedDestroys_) {
    GameObject* o = d.object.get();
    if (o && time_.time >= d.at - Time::kEpsilon) {
      markDestroyed(o);
      // Emptied so that the erase below drops it together with entries whose object was already
      // gone.
      d.object.reset();
    }
  }
  std::erase_if(timedDestroys_, [](const TimedDestroy& d) { return !d.object; });
}

void World::removeDestroyed() {
  while (anyDestroyed_) {
    anyDestroyed_ = false;
    // Removal callbacks first, while everything still answers.
    std::vector<Component*> leaving;
    // Collected first, because callbacks may create components and so reallocate components_ under
    // a direct walk.
    for (Component* c : components_)
      if (c->destroying_) leaving.push_back(c);
    for (Component* c : leaving) {
      // OnDisable answers only an earlier OnEnable, and a component that never awoke gets neither
      // callback.
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      if (c->awoken_) c->OnDestroy();
      // After the callbacks, so that work they begin for this component is stopped too.
      stopEverythingOf(c);
    }
    for (auto& o : objects_)
      if (o->destroying_) tweens_.killTweensOf(o.get());

    // Then the components and objects themselves.
    std::erase_if(components_, [](Component* c) { return c->destroying_; });
    // The step lists still hold plain pointers to components freed below, so they must be rebuilt
    // before their next use.
    steppersStale_ = true;
    ++hierarchyVersion_;
    for (auto& o : objects_) {
      auto& list = o->components_;
      for (auto& c : list)
        if (c->destroying_) c->endLife();
      std::erase_if(list, [](const std::unique_ptr<Component>& c) { return c->destroying_; });
    }
    for (auto& o : objects_) {
      if (!o->destroying_) continue;
      // Only a parent that stays needs its child list mended. The parent's flag is read here, so
      // no object may be freed until this loop has finished.
      if (o->parent_ && !o->parent_->destroying_) std::erase(o->parent_->children_, o.get());
      o->endLife();
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroying_; });
  }
}

void World::unloadScene() {
  for (auto& o : objects_) {
    // Children follow their root's fate.
    GameObject* root = o.get();
    while (root->parent_) root = root->parent_;
    if (!root->dontDestroyOnLoad_) markDestroyed(o.get());
  }
  // Removes at once instead of at the frame's end, so the old scene's callbacks have run and its
  // objects are gone on return.
  removeDestroyed();
  timedDestroys_.clear();
}

// Disabled components are told too, as enabled_ is not tested; those created by a callback are
// not, since the count is fixed first.
void World::SetApplicationPaused(bool paused) {
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c->awoken_ && c->object_->activeInHierarchy_ && !c->destroying_)
      c->OnApplicationPause(paused);
  }
}

}  // namespace platform
