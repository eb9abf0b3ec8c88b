#pragma once
// The camera rig of the game scene. This version keeps what the rules core and
// the clocks depend on: the side the rig faces, the intro at game start (a fade
// from black while the rig slides in) and side switches behind a fade to black,
// with the busy flags they raise. It places no camera and takes no input.
#include "platform/core/vector3.h"
#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"

class PlayMenuManager;

class DragMouseOrbit : public platform::Component {
 public:
  // After the board view, before the game screen.
  static constexpr int kExecutionOrder = 400;
  static constexpr float kNoFade = -1.0f;
  // Fade rates, alpha per second: during the intro and otherwise.
  static constexpr float kIntroFadeSpeed = 1.5f;
  static constexpr float kFadeSpeed = 3.0f;
  // The intro slides the rig in at this rate (a share of the remaining way per
  // second) and ends once it is this close above its place.
  static constexpr float kIntroSlideRate = 3.0f;
  static constexpr float kIntroEndHeight = 0.01f;
  static constexpr float kIntroBackDistance = 2.0f;

  platform::WeakRef<PlayMenuManager> playMenuManager;
  // The view direction of the active camera; the intro starts this far back
  // along it. A camera looking down over the board from the player's side.
  platform::Vector3 camera_forward = platform::Vector3{0.0f, -1.0f, 1.0f}.Normalized();

  // Side the rig faces: 1 white, -1 black.
  int viewside_current = 1;
  // A fade or the intro is running / the intro is running.
  bool animation_active = false;
  bool camera_intro = false;
  // Delay of a delayed switch and the seconds left of it.
  float cam_delay = 1.0f;
  float cam_delay_timer = 0.0f;
  // The alpha the fade moves to (kNoFade: none) and the fade panel's alpha.
  float cam_Fade_target = kNoFade;
  float fade_alpha = 0.0f;
  // The switch performed at full black: a side (1 or -1).
  int side_to_swich = 1;

  void Update() override;

  // Turns to a side: at once, or behind a fade to black, after cam_delay when
  // `delay` is set.
  void SwitchCamSide(int side, bool delay, bool instant);
  // The intro: the picture fades in from black while the rig slides in.
  void CameraIntro();

 private:
  void StepIntro(float dt);
  void StepFade(float dt);
  void DoCamSwitch();
};
