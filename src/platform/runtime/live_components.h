#pragma once
// The components of one class that are live (enabled on an active object) on the
// current device, in the order they became live. Classes that are looked up every
// frame (cameras, colliders) join in OnEnable and leave in OnDisable, so a lookup
// never searches the whole world. They also leave when they are freed, since a
// duplicate single instance is removed without OnDisable; lookups skip members
// whose object is already destroyed but not yet freed.
#include <algorithm>
#include <vector>

#include "platform/runtime/device_context.h"

namespace platform {

template <class T>
std::vector<T*>& LiveComponents() {
  struct Set {
    std::vector<T*> live;
  };
  return ClassState<Set>().live;
}

template <class T>
void JoinLive(T* component) {
  LiveComponents<T>().push_back(component);
}

template <class T>
void LeaveLive(T* component) {
  std::erase(LiveComponents<T>(), component);
}

// For the destructor of a member class; without a current device the set is gone.
template <class T>
void LeaveLiveWhenFreed(T* component) {
  if (DeviceContext::TryCurrent()) LeaveLive(component);
}

}  // namespace platform
