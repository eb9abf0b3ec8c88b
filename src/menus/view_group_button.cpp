/*
 * Clicking and closing change one flag, and Apply derives the group and both icons from it.
 */
#include "menus/view_group_button.h"

#include "menus/menu_screen.h"

void ViewGroupButton::OnCklick() {
  opened = !opened;
  Apply();
}

void ViewGroupButton::Close() {
  opened = false;
  Apply();
}

void ViewGroupButton::Apply() {
  SetShown(group, opened);
  // Other sizes leave the icons untouched; the group has already been switched.
  if (icon_state.size() != 2) return;
  SetShown(icon_state[0], !opened);
  SetShown(icon_state[1], opened);
}
