#pragma once
// The base of every behaviour attached to a game object. The world calls the
// lifecycle operations on the device's main thread, in the frame order of the host:
// Awake when the component first becomes part of an active object, OnEnable and
// OnDisable as it becomes live or stops being live, Start before its first Update,
// Update and LateUpdate once a frame, OnDestroy when it is destroyed.
//
// Update order across components is the class's execution order (ascending), then
// creation order. A class sets its order with a constant:
//   static constexpr int kExecutionOrder = -100;
#include <string>
#include <string_view>

#include "platform/runtime/object.h"

namespace platform {

class GameObject;
class Transform;
class World;

// What the scheduler keeps of a component's class, fixed when it is added: the
// name error lines use, its execution order, and which per-frame calls the class
// overrides (only those components are visited in the Update and LateUpdate passes).
struct ComponentClass {
  const std::string* type_name;
  int execution_order;
  bool has_update;
  bool has_late_update;
};

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // A message sent by name to every component of an object (GameObject::SendMessage).
  virtual void OnMessage(std::string_view /*message*/) {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  // The owning object's name and tag.
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  // Enabling a component of an active object calls OnEnable; disabling, OnDisable.
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not destroyed.
  bool isActiveAndEnabled() const;

  int executionOrder() const { return execution_order_; }
  // The class name, as lifecycle error lines name it.
  const std::string& typeName() const { return *type_name_; }

 private:
  friend class World;
  friend class GameObject;

  GameObject* owner_ = nullptr;
  const std::string* type_name_ = nullptr;
  int execution_order_ = 0;
  bool has_update_ = true;
  bool has_late_update_ = true;
  uint64_t sequence_ = 0;  // creation order within the world
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;       // OnEnable called and OnDisable not yet
  bool started_ = false;
  bool queued_ = false;     // waiting for the end of a build to be woken
  bool destroying_ = false;  // its OnDisable and OnDestroy are running
  bool destroyed_ = false;
};

}  // namespace platform
