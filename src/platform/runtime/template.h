#pragma once
// Templates: named factories that build an object tree, and Instantiate, which
// builds an instance of one. An instance has the active state its template gives
// its root (a template stored hidden makes hidden instances); its components wake
// once the whole tree exists.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"

namespace platform {

class GameObject;
class Transform;

class Template {
 public:
  // Builds the tree in the current world and returns its root.
  using Builder = std::function<GameObject&()>;

  Template() = default;
  Template(std::string name, Builder builder)
      : name_(std::move(name)), builder_(std::make_shared<Builder>(std::move(builder))) {}

  const std::string& name() const { return name_; }
  bool valid() const { return builder_ && *builder_; }
  explicit operator bool() const { return valid(); }

  // Registers a template with the current device, so it can be found by name.
  static Template Register(std::string name, Builder builder);
  // The template of the current device with this name; an empty one when none.
  static Template Named(std::string_view name);

 private:
  friend GameObject* Instantiate(const Template&, Transform*);
  std::string name_;
  std::shared_ptr<Builder> builder_;
};

// An instance at the pose the template gives it, at the root of the scene.
GameObject* Instantiate(const Template& t);
// An instance under parent, keeping the template's local pose.
GameObject* Instantiate(const Template& t, Transform* parent);
// An instance at a world position and rotation, under parent when one is given.
GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

}  // namespace platform
