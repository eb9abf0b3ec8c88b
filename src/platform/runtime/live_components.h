#pragma once
// The components of one class that are live (enabled on an active object) on the
// current device, in the order they became live. Classes that are looked up every
// frame (cameras, colliders) join in OnEnable and leave in OnDisable, so a lookup
// never searches the whole world.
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

}  // namespace platform
