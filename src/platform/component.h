#pragma once
// The base of every component. A component lives on one scene object and is
// driven by the world through the life cycle:
//   created (Awake) -> enabled (OnEnable) -> before first frame (Start) ->
//   every frame (Update, LateUpdate; FixedUpdate per physics step) ->
//   disabled (OnDisable) -> removed (OnDestroy).
#include <string_view>

#include "platform/named_operations.h"
#include "platform/object.h"
#include "platform/sequence.h"

namespace platform {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // --- life cycle hooks ---
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The engine's own steps do nothing but note that the class has none, so
  // the frame stops calling them (most components of a scene have no step).
  // An override therefore never calls these: it would drop out of the frame.
  virtual void Update() { noUpdate_ = true; }
  virtual void LateUpdate() { noLateUpdate_ = true; }
  virtual void FixedUpdate() { noFixedUpdate_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // App sent to the background (true) or back to the foreground (false).
  virtual void OnApplicationPause(bool paused) {}

  // --- physics reports, delivered after each fixed step ---
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}

  // --- timed sequences ---
  SequenceHandle StartCoroutine(Sequence sequence);
  void StopCoroutine(SequenceHandle handle);
  void StopAllCoroutines();

  // --- delayed calls by operation name (game time, seconds) ---
  void Invoke(std::string_view operation, float delay);
  void InvokeRepeating(std::string_view operation, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view operation);
  bool IsInvoking(std::string_view operation) const;
  bool IsInvoking() const;

  // The class's named operations; none by default.
  virtual const NamedOperations* operations() const { return nullptr; }

 private:
  friend class GameObject;
  friend class World;

  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool started_ = false;
  bool destroying_ = false;
  // The class keeps the engine's empty step (see Update()).
  bool noUpdate_ = false;
  bool noLateUpdate_ = false;
  bool noFixedUpdate_ = false;
};

}  // namespace platform
