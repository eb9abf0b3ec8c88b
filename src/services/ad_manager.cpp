#include "services/ad_manager.h"

#include "platform/runtime/world.h"

void AdManager::Awake() {
  // A duplicate removes only itself; the object it sits on stays.
  if (instance() && instance() != this) {
    platform::DestroyImmediate(*this);
    return;
  }
  S().instance = platform::WeakRef<AdManager>(*this);
  platform::DontDestroyOnLoad(gameObject());
}
