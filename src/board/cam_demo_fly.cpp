/*
 * Flies a camera along a repeating cycle of straight legs between board squares, hiding the jump
 * between legs with a fade. Enabling the component shows the panel, starts from black and begins a
 * leg; Update then moves the camera, starts the fade-out near the end and calls NextLeg. The two
 * share cam_Fade_target, which holds kNoFade when no fade is running.
 */
#include "board/cam_demo_fly.h"

#include <array>

#include "board/board_visual.h"
#include "platform/core/mathf.h"
#include "platform/runtime/time.h"

using platform::GameObject;
using platform::Vector3;

namespace {

struct Leg {
  int from;
  int to;
  float yaw;
};

// Squares are rank times 8 plus file, counted from zero: 18 is 2 * 8 + 2, which is c3.
constexpr std::array<Leg, CamDemoFly::kLegs> kLegTable = {{{18, 45, 45.0f}, {42, 21, 135.0f}, {45, 18, -135.0f},
                                                       {21, 42, -45.0f}}};

}  // namespace

void CamDemoFly::OnEnable() {
  if (GameObject* panel = panel_root.get()) panel->SetActive(true);
  SetFadeAlpha(1.0f);
  NextLeg();
}

void CamDemoFly::OnDisable() {
  if (GameObject* panel = panel_root.get()) panel->SetActive(false);
}

// Places the camera at the start of the next leg, keeping its height, and begins a fade-in. The
// leg counter advances even without a camera or board, and disabling does not reset it, so the
// cycle resumes.
void CamDemoFly::NextLeg() {
  const Leg& leg = kLegTable[static_cast<size_t>(side % kLegs)];
  GameObject* flyer = cam.get();
  const BoardVisual* view = boardVisual.get();
  if (flyer != nullptr && view != nullptr) {
    const float height = flyer->transform().position().y;
    const Vector3 from = view->square_positions[static_cast<size_t>(leg.from)];
    const Vector3 to = view->square_positions[static_cast<size_t>(leg.to)];
    id_from = {from.x, height, from.z};
    id_to = {to.x, height, to.z};
    flyer->transform().SetPosition(id_from);
  }
  const Vector3 angles = transform().localEulerAngles();
  transform().SetEulerAngles({angles.x, leg.yaw, angles.z});
  fade_activated = false;
  cam_Fade_target = 0.0f;
  side = (side + 1) % kLegs;
}

void CamDemoFly::Update() {
  const GameObject* panel = panel_root.get();
  if (panel == nullptr || !panel->activeSelf()) return;
  const float dt = platform::Time::deltaTime();
  if (GameObject* flyer = cam.get()) {
    const Vector3 position = Vector3::MoveTowards(flyer->transform().position(), id_to, dt * move_speed);
    flyer->transform().SetPosition(position);
    const float remaining = Vector3::Distance(position, id_to);
    if (remaining < border && !fade_activated) {
      cam_Fade_target = 1.0f;
      fade_activated = true;
    }
    // Must follow the fade test: NextLeg clears fade_activated, and the old small distance would
    // otherwise restart the fade-out. With the default borders, fading starts below 5 and the leg
    // changes below 4.5.
    if (remaining < border - border_delata) NextLeg();
  }
  if (cam_Fade_target == kNoFade) return;
  SetFadeAlpha(platform::Mathf::MoveTowards(FadeAlpha(), cam_Fade_target, dt * cam_Fade_speed));
  // Ends the fade-in early, leaving the sprite just under kFadeInStop rather than fully clear.
  if (cam_Fade_target == 0.0f && FadeAlpha() < kFadeInStop) cam_Fade_target = kNoFade;
}

float CamDemoFly::FadeAlpha() const {
  const platform::UIWidget* sprite = camFadeSprite.get();
  return sprite != nullptr ? sprite->alpha() : fade_alpha_;
}

void CamDemoFly::SetFadeAlpha(float alpha) {
  fade_alpha_ = alpha;
  if (platform::UIWidget* sprite = camFadeSprite.get()) sprite->SetAlpha(alpha);
}
