/*
 * Forwards a component's questions about its object to the owner, and passes enable changes to the
 * owner's world. The forwarding calls need an owner, while isActiveAndEnabled and SetEnabled also
 * work without one.
 */
#include "platform/runtime/component.h"

#include "platform/runtime/game_object.h"
#include "platform/runtime/world.h"

namespace platform {

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const {
  return !destroyed_ && enabled_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  // Set before the world is called, so code run from there already reads the new value.
  enabled_ = enabled;
  if (!owner_) return;
  if (enabled) {
    owner_->world().WakeAndEnable(*this);
  } else {
    owner_->world().Disable(*this);
  }
}

}  // namespace platform
