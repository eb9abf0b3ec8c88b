#pragma once
// A named object of a device's world: a tag, an active flag, a transform (which
// holds the parent and children) and the components attached to it. Objects are
// created and owned by the world of the current device.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/transform.h"
#include "platform/runtime/type_name.h"

namespace platform {

class World;

class GameObject : public Object {
 public:
  // A new active root object in the current device's world.
  static GameObject& Create(std::string name = "GameObject");
  // A new object under parent (local pose zero, scale one).
  static GameObject& Create(std::string name, Transform& parent);

  // The first active object with this name or, when the text holds "/", whose
  // chain of parents ends in this path of names: "a/b" is a "b" under an "a"
  // anywhere, "/a/b" one under the root "a". Null when there is none.
  static GameObject* Find(std::string_view name_or_path);
  // The first active object with this tag, or null.
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return active_in_hierarchy_; }
  // Activating wakes components that never woke, then enables them; deactivating
  // disables the live ones. Children follow their parent.
  void SetActive(bool active);

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from platform::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component), ClassOf<T>());
    return ref;
  }

  // The first component of type T (or derived from it) on this object, or null.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (T* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // This object first, then its descendants depth first; inactive objects are
  // skipped unless include_inactive.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(include_inactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, include_inactive);
    return out;
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }

  // Calls OnMessage(message) on every component of this object; an exception from
  // one is caught and logged with its name.
  void SendMessage(std::string_view message);

  World& world() const { return *world_; }
  bool destroyed() const { return destroyed_; }

 private:
  friend class World;
  friend class Transform;
  GameObject(World& world, std::string name);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children()) {
      child->gameObject().CollectInChildren(out, include_inactive);
    }
  }

  template <class T>
  static constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::kExecutionOrder; }) {
      return T::kExecutionOrder;
    } else {
      return 0;
    }
  }

  // A class overrides a per-frame call when the call, looked up from the class, is
  // declared below Component (the member pointer's class is then not Component).
  template <class T>
  static ComponentClass ClassOf() {
    return {&TypeNameOf<T>(), ExecutionOrderOf<T>(),
            !std::is_same_v<decltype(&T::Update), void (Component::*)()>,
            !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>};
  }

  void Attach(std::unique_ptr<Component> component, const ComponentClass& component_class);
  // Recomputes activeInHierarchy below a change of active flag or parent and runs
  // the enable and disable calls the change implies.
  void RefreshActive();

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool kept_across_loads_ = false;
  bool destroyed_ = false;
  size_t slot_ = 0;  // index in the world's object list
};

}  // namespace platform
