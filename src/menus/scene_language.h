#pragma once
// Makes a language current on a scene's first frame when none is yet (a scene
// started on its own, without the menus before it): the chosen one, else the
// suggested one. So no label of any scene ever shows its bare word id.
#include "platform/runtime/component.h"

class SceneLanguage : public platform::Component {
 public:
  void Start() override;
};
