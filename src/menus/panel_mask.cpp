/*
 * Checks the three popups each frame and switches the mask only when its state differs; unset
 * popups count as closed.
 */
#include "menus/panel_mask.h"

namespace {

bool Active(const platform::WeakRef<platform::GameObject>& object) {
  return object && object->activeSelf();
}

}  // namespace

void PanelMask::Update() {
  platform::GameObject* m = mask.get();
  if (!m) return;
  const bool shown = Active(popad) || Active(moreGame) || Active(quitGame);
  if (m->activeSelf() != shown) m->SetActive(shown);
}
