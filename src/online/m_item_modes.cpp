/*
 * Sets both object lists on each switch, so a repeated call gives the same result and unset
 * entries are skipped.
 */
#include "online/m_item_modes.h"

#include "platform/runtime/game_object.h"

namespace {

void ShowAll(const std::vector<platform::WeakRef<platform::GameObject>>& objects, bool shown) {
  for (const auto& object : objects) {
    if (platform::GameObject* o = object.get()) o->SetActive(shown);
  }
}

}  // namespace

void mItem_Modes::SwitchMenuMode(int mode) {
  ShowAll(mode1, mode == 1);
  ShowAll(mode2, mode == 2);
}
