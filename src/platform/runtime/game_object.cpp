/*
 * Passes creation, lookup, attaching and messages to the world, and itself works out which objects
 * are active. SetActive changes an object's own flag, then RefreshActive carries the effect
 * through its components and down the tree.
 */
#include "platform/runtime/game_object.h"

#include "platform/runtime/world.h"

namespace platform {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) {
  return World::Current().CreateObject(std::move(name), nullptr);
}

GameObject& GameObject::Create(std::string name, Transform& parent) {
  return parent.gameObject().world().CreateObject(std::move(name), &parent);
}

GameObject* GameObject::Find(std::string_view name_or_path) {
  return World::Current().Find(name_or_path);
}

GameObject* GameObject::FindWithTag(std::string_view tag) { return World::Current().FindWithTag(tag); }

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  return World::Current().FindAllWithTag(tag);
}

void GameObject::Attach(std::unique_ptr<Component> component,
                        const ComponentClass& component_class) {
  world_->Attach(*this, std::move(component), component_class);
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active || destroyed_) return;
  active_self_ = active;
  RefreshActive();
}

void GameObject::RefreshActive() {
  const Transform* parent = transform_.parent();
  bool now = active_self_ && (!parent || parent->gameObject().activeInHierarchy());
  // Children depend on this object only through this result, so no change ends the walk.
  // Activating an object under an inactive parent stops here, with nothing woken.
  if (now == active_in_hierarchy_) return;
  // Stored before the calls below, so that a nested change made by one of them is noticed: the
  // loop ends once the flag no longer equals now.
  active_in_hierarchy_ = now;
  // Index loops: a call may add or destroy components and children meanwhile.
  for (size_t i = 0; i < components_.size() && active_in_hierarchy_ == now; ++i) {
    Component& c = *components_[i];
    if (now) {
      world_->WakeAndEnable(c);
    } else {
      world_->Disable(c);
    }
  }
  // Walks a copy, since those calls may alter the child list.
  std::vector<Transform*> children = transform_.children();
  for (Transform* child : children) {
    // A child moved elsewhere meanwhile no longer takes its state from this object.
    if (child->parent() == &transform_) child->gameObject().RefreshActive();
  }
}

void GameObject::SendMessage(std::string_view message) { world_->SendMessage(*this, message); }

}  // namespace platform
