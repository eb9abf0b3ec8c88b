#pragma once
// The looping sliding sound of a moving piece: silent when its object becomes
// active, it rises while the piece is far from its target and fades over the
// last stretch.
#include "platform/runtime/component.h"

class AudioFadeIn : public platform::Component {
 public:
  // Remaining distance below which the sound fades out.
  float distance_tolerance = 0.7f;
  // Fed each frame by the board view: the sliding piece's distance to its target.
  float distance = 0.0f;
  // Volume units per second.
  float speed = 3.0f;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

// The name the design gives the component.
using Audio_FadeIn = AudioFadeIn;
