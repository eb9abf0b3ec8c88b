#pragma once
// A note shown exactly while a list shows no rows, e.g. "No saved games".
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/weak_ref.h"

class EmptyListNote : public platform::Component {
 public:
  void Update() override;

  platform::WeakRef<platform::GameObject> list;  // its active children are the rows
  platform::WeakRef<platform::GameObject> note;
};
