#pragma once
// A button that opens and closes a group of objects, with an icon for each state.
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/weak_ref.h"

class ViewGroupButton : public platform::Component {
 public:
  void Start() override { Apply(); }

  // Bound to the button: flips the state.
  void OnCklick();
  void Close();

  // With exactly two entries: entry 0 shows while closed, entry 1 while opened.
  std::vector<platform::WeakRef<platform::GameObject>> icon_state;
  platform::WeakRef<platform::GameObject> group;
  bool opened = false;

 private:
  void Apply();
};
