/*
 * Keeps an object's place in the tree, its effective activity and its components' enable callbacks
 * in step. SetActive and SetParent both end in refreshHierarchyActivity, which passes a change
 * down the subtree. Attaching a component or changing a parent also raises the world's
 * hierarchyVersion_. Callbacks run in the middle of these walks and may change the lists being
 * walked.
 */
#include "platform/game_object.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/world.h"

namespace platform {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(world) {}

GameObject::~GameObject() = default;

void GameObject::attach(std::unique_ptr<Component> c) {
  // The component knows its object and is in the list before the world is told of it.
  c->object_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  ++world_.hierarchyVersion_;
  world_.componentAttached(raw);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshHierarchyActivity();
}

// Stops where the effective state does not change: under a parent being switched off, a child with
// activeSelf_ false is already inactive, so its subtree is skipped.
void GameObject::refreshHierarchyActivity() {
  bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Components may add components: index, not iterators.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (now) {
      if (!c->awoken_) {
        // While the world is constructing, waking is queued instead of done here.
        if (world_.constructionDepth_ > 0)
          world_.pendingAwake_.push_back(Ref<Component>(c));
        else
          world_.awaken(c);
      } else if (c->enabled_ && !c->enabledCalled_) {
        // Set before the callback, so that an OnEnable which deactivates the object still gets its
        // matching OnDisable.
        c->enabledCalled_ = true;
        c->OnEnable();
      }
    } else {
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      // Deactivation stops the object's sequences; delayed calls stay.
      world_.sequences().stopAllOf(c);
    }
    // A callback may have switched us back; the latest state wins.
    if (activeInHierarchy_ != now) return;
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshHierarchyActivity();
}

// Takes one name per round: "a/b" finds child a, then b under it. An empty path returns this
// object, and among equal names the first child wins. Inactive children are found too.
GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto* ch : at->children_)
      if (ch->name == part) {
        next = ch;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

bool GameObject::isChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // A cycle would make the walks up and down the tree endless.
  if (newParent == this || (newParent && newParent->isChildOf(this))) {
    Debug::LogError("SetParent: " + name + " cannot become a child of its own descendant");
    return;
  }
  // World values, so they are read while the old parent still applies.
  Vec3 pos = transform_.position();
  Quat rot = transform_.rotation();
  Vec3 scale = transform_.lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = newParent;
  ++world_.hierarchyVersion_;
  if (parent_) {
    parent_->children_.push_back(this);
    // A child of a survivor is no longer a root of its own.
    dontDestroyOnLoad_ = false;
  }
  if (worldPositionStays) {
    transform_.setPosition(pos);
    transform_.setRotation(rot);
    Vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : Vec3{1, 1, 1};
    // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
    transform_.localScale = scale / parentScale;
  }
  // Comes last, so callbacks see the new parent and placement.
  refreshHierarchyActivity();
}

int GameObject::siblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  std::erase(s, this);
  // Clamped after the removal: with three siblings, index 5 becomes 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void GameObject::SendMessage(std::string_view operation, bool requireReceiver) {
  bool received = false;
  // Walked by index because an operation may add components, and those are reached as well.
  // Activity is not checked.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    const NamedOperations* table = c->operations();
    if (!table) continue;
    if (const auto* call = table->find(operation)) {
      received = true;
      (*call)(*c);
    }
  }
  if (!received && requireReceiver)
    Debug::LogError("SendMessage " + std::string(operation) + " on " + name + " had no receiver");
}

}  // namespace platform
