#pragma once
// The rule for process-wide services: the first instance is kept across scene
// loads; a later one removes its whole object at once and gets no further calls.
#include "platform/runtime/weak_ref.h"
#include "platform/runtime/world.h"

namespace platform {

// Call first thing in Awake with the class-wide instance slot:
//   void Awake() override { if (!ClaimSingleInstance(S().instance, *this)) return; ... }
// True for the instance that is kept; false for a duplicate, which is already gone.
template <class T>
bool ClaimSingleInstance(WeakRef<T>& instance, T& self) {
  if (instance && instance.get() != &self) {
    self.gameObject().world().RemoveSilently(self.gameObject());
    return false;
  }
  instance = WeakRef<T>(self);
  DontDestroyOnLoad(self.gameObject());
  return true;
}

}  // namespace platform
