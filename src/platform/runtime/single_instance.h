#pragma once
// The rule for process-wide services: the first instance is kept across scene
// loads; a later one removes its whole object at once and gets no further calls.
#include "platform/runtime/device_context.h"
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

// For the destructor of a single-instance class that lends calls to the layers
// below it: true when no other instance of the class is kept, so the calls are
// withdrawn; false for a duplicate going away while the kept instance lives on.
// Without a current device the calls are gone with it.
template <class T>
bool EndsLastInstance(const T& self) {
  if (!DeviceContext::TryCurrent()) return false;
  const T* kept = T::instance();
  return kept == nullptr || kept == &self;
}

}  // namespace platform
