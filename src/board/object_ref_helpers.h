#pragma once
// Small helpers on references to scene objects that may be missing or gone.
#include "platform/runtime/game_object.h"
#include "platform/runtime/weak_ref.h"

namespace board_refs {

inline void SetActive(const platform::WeakRef<platform::GameObject>& object, bool active) {
  if (platform::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace board_refs
