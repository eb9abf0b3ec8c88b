#include "board/drag_mouse_orbit.h"

#include "game_screen/play_menu_manager.h"
#include "platform/core/mathf.h"
#include "platform/runtime/time.h"
#include "platform/runtime/transform.h"
#include "session/session_manager.h"

using platform::Vector3;

void DragMouseOrbit::Update() {
  const float dt = platform::Time::deltaTime();
  if (camera_intro) StepIntro(dt);
  if (cam_delay_timer > 0.0f) cam_delay_timer -= dt;
  StepFade(dt);
}

void DragMouseOrbit::SwitchCamSide(int side, bool delay, bool instant) {
  side_to_swich = side;
  if (instant) {
    DoCamSwitch();
    return;
  }
  cam_Fade_target = 1.0f;
  if (delay) cam_delay_timer = cam_delay;
}

void DragMouseOrbit::CameraIntro() {
  fade_alpha = 1.0f;
  camera_intro = true;
  cam_Fade_target = 0.0f;
  animation_active = true;
  transform().SetLocalPosition(transform().localPosition() - camera_forward * kIntroBackDistance);
}

void DragMouseOrbit::StepIntro(float dt) {
  const Vector3 position = Vector3::Lerp(transform().localPosition(), Vector3::Zero(), dt * kIntroSlideRate);
  transform().SetLocalPosition(position);
  if (position.y < kIntroEndHeight) camera_intro = false;
}

// Fades out to black, switches there and fades back in; a fade in ends the
// busy state.
void DragMouseOrbit::StepFade(float dt) {
  if (cam_Fade_target == kNoFade || cam_delay_timer > 0.0f) return;
  animation_active = true;
  const float speed = camera_intro ? kIntroFadeSpeed : kFadeSpeed;
  fade_alpha = platform::Mathf::MoveTowards(fade_alpha, cam_Fade_target, dt * speed);
  if (fade_alpha != cam_Fade_target) return;
  if (cam_Fade_target == 1.0f) {
    DoCamSwitch();
    cam_Fade_target = 0.0f;
    return;
  }
  cam_Fade_target = kNoFade;
  animation_active = false;
}

void DragMouseOrbit::DoCamSwitch() {
  if (side_to_swich > 1) return;
  viewside_current = side_to_swich;
  if (SessionManager::GetGameMode() == GameMode::TwoP) {
    if (PlayMenuManager* menu = playMenuManager.get()) menu->UpdateTurnInfo();
  }
}
