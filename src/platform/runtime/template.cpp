/*
 * Registers and finds templates in the current world and builds object trees from them. Both
 * building overloads open a BuildScope, so parent and pose are set before components wake.
 */
#include "platform/runtime/template.h"

#include "platform/core/log.h"
#include "platform/runtime/world.h"

namespace platform {

Template Template::Register(std::string name, Builder builder) {
  return World::Current().RegisterTemplate(std::move(name), std::move(builder));
}

Template Template::Named(std::string_view name) {
  const Template* t = World::Current().FindTemplate(name);
  if (!t) {
    Log::Error("no template named '" + std::string(name) + "'");
    return {};
  }
  return *t;
}

GameObject* Instantiate(const Template& t, Transform* parent) {
  if (!t.valid()) {
    Log::Error("cannot instantiate an empty template '" + t.name() + "'");
    return nullptr;
  }
  World& world = World::Current();
  BuildScope build(world);
  GameObject& root = (*t.builder_)();
  // False keeps the local pose the builder gave the root.
  if (parent) root.transform().SetParent(parent, false);
  return &root;
}

GameObject* Instantiate(const Template& t) { return Instantiate(t, nullptr); }

GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation,
                        Transform* parent) {
  // Lets the other overload log the error and return null.
  if (!t.valid()) return Instantiate(t, parent);
  World& world = World::Current();
  // The pose is set before the components wake, as they may read it in Awake.
  BuildScope build(world);
  // Opens a second BuildScope inside this one; the outer scope is still open when the pose is set
  // below.
  GameObject* root = Instantiate(t, parent);
  if (root) root->transform().SetPositionAndRotation(position, rotation);
  return root;
}

}  // namespace platform
