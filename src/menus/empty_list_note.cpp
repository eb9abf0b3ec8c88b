/*
 * Looks over the list's direct children each frame and switches the note only when its state has
 * to change.
 */
#include "menus/empty_list_note.h"

#include "platform/runtime/transform.h"

void EmptyListNote::Update() {
  platform::GameObject* shown = note.get();
  if (shown == nullptr) return;
  bool empty = true;
  // A list that is gone counts as empty, so the note shows.
  if (const platform::GameObject* rows = list.get()) {
    for (const platform::Transform* row : rows->transform().children()) {
      if (row->gameObject().activeSelf()) empty = false;
    }
  }
  if (shown->activeSelf() != empty) shown->SetActive(empty);
}
