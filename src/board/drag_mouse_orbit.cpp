/*
 * Drives the orbit camera, the flat camera and the black fade from one per-frame Update. Requests
 * such as SwitchCamSide or ResetView mostly just set a pending flag and a fade target; StepFade
 * moves the panel towards that target and calls DoCamSwitch at full black. Finger input changes
 * only velocities and distance_target, which PlaceCamera eases and turns into the camera's
 * transform. SetUIScale chooses the orbit centre and base distance, and FirstRun must have
 * happened before any of this, so Update and the request methods that depend on it call it first.
 */
#include "board/object_ref_helpers.h"
#include "board/drag_mouse_orbit.h"

#include <algorithm>

#include "board/board_views.h"
#include "board/board_visual.h"
#include "platform/core/mathf.h"
#include "platform/runtime/application.h"
#include "platform/runtime/input.h"
#include "platform/runtime/time.h"
#include "platform/ui/ui_input_gate.h"
#include "session/session_manager.h"

using platform::GameObject;
using platform::Input;
using platform::Mathf;
using platform::Vector2;
using platform::Vector3;

using board_refs::SetActive;

namespace {

// A tracked finger that jumps farther than this in one frame is taken as a new press.
constexpr float kTrackedFingerJump = 30.0f;
// This rate and kZoomRate are multiplied by the frame time: at 60 frames a second the tracer
// closes 5/60, about 8%, of its gap each frame.
constexpr float kTracerRate = 5.0f;
constexpr float kZoomRate = 15.0f;
constexpr float kTurnScale = 0.001f;
constexpr float kClassicBoardExtraDistance = 0.85f;
constexpr float kPortraitDistanceMax = 25.0f;
constexpr float kLandscapeDistanceMax = 15.0f;
// Screen shapes (longer side over shorter side) that part the presets.
constexpr float kNarrowAspect = 1.4f;
constexpr float kWideAspect = 1.5f;

enum VignetteSize { kSmall, kMedium, kWide, kNone };

bool Mode3d() { return SessionManager::S().pref_cam_3dMode == 1; }

}  // namespace

// Corrects by a single turn only, so -400 becomes -40 before clamping; the input is expected to
// stay within two turns of zero.
float DragMouseOrbit::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return Mathf::Clamp(angle, min, max);
}

void DragMouseOrbit::Start() { FirstRun(); }

// Runs once, before the first request, so that the game start's requests find
// the rig set up whatever order the scene's components start in.
void DragMouseOrbit::FirstRun() {
  // The guard matters because the body is not repeatable: it divides speed in place, so the
  // default 0.1 becomes 0.01 and a second pass would make it 0.001.
  if (first_run_done_) return;
  first_run_done_ = true;
  if (GameObject* flat = cam_2D.get()) cm = flat->GetComponent<platform::Camera>();
  // SetUIScale below replaces the target and initial distance once the window has a size, while
  // distance keeps its authored value and eases over to the preset.
  distance_initial = distance_target = distance;
  xSpeed = ySpeed = speed_axis / 10.0f;
  speed = speed / 10.0f;
  if (const GameObject* orbit = cam_3D.get()) {
    const Vector3 angles = orbit->transform().localEulerAngles();
    // Angles above 180 are made negative so that they compare correctly with the pitch limits: 350
    // becomes -10, inside the default -20..80, where 350 itself would be clamped to 80.
    rotationXAxis = angles.x > 180.0f ? angles.x - 360.0f : angles.x;
    rotationYAxis = angles.y;
    rot_initial = orbit->transform().localRotation();
  }
  // The layout preset is in force when the game is first shown.
  SetUIScale();
}

void DragMouseOrbit::SetUIScale() {
  const int width = platform::Screen::width(), height = platform::Screen::height();
  if (width <= 0 || height <= 0) return;  // no window yet: keep the last layout
  const float aspect = static_cast<float>(std::max(width, height)) / static_cast<float>(std::min(width, height));
  const SessionManager::State& s = SessionManager::S();
  const float extra = s.style_board == 1 ? kClassicBoardExtraDistance : 0.0f;
  layout_portrait = s.pref_cam_portraitMode != 0;
  if (layout_portrait) {
    // Portrait uses only presets 0 and 2: 16:9 (1.78) takes 0 and 4:3 (1.33) takes 2.
    layout_preset = aspect < kWideAspect ? 2 : 0;
    target = layoutMode_pos_portrait[static_cast<size_t>(layout_preset)];
    distance_target = layoutMode_distance_portrait[static_cast<size_t>(layout_preset)] + extra;
    distanceMax = kPortraitDistanceMax;
    ShowVignettes(kNone);
    SetActive(fx_vignetting_botton_small, false);
    SetActive(fx_vignetting_botton_big, true);
  } else {
    // An enabled banner moves a wide screen from preset 0 to 1; below 1.4 preset 2 wins with or
    // without it. So 16:9 gives 0, 16:9 with a banner gives 1, and 4:3 gives 2.
    layout_preset = aspect < kNarrowAspect ? 2 : (aspect < kWideAspect || s.ads_banner_enabled == 1) ? 1 : 0;
    target = layoutMode_pos[static_cast<size_t>(layout_preset)];
    distance_target = layoutMode_distance[static_cast<size_t>(layout_preset)] + extra;
    distanceMax = kLandscapeDistanceMax;
    // The vignettes depend on the aspect alone, not on the banner.
    ShowVignettes(aspect >= kWideAspect ? kWide : aspect > kNarrowAspect ? kMedium : kSmall);
    SetActive(fx_vignetting_botton_small, true);
    SetActive(fx_vignetting_botton_big, false);
  }
  // Becomes the distance ResetView returns to. Since distance_target was overwritten above,
  // running this method also discards the player's pinch zoom.
  distance_initial = distance_target;
}

// kNone matches none of the three classes and so hides all the side vignettes.
void DragMouseOrbit::ShowVignettes(int size_class) {
  for (size_t i = 0; i < 2; ++i) {
    SetActive(fx_vignetting_wide[i], size_class == kWide);
    SetActive(fx_vignetting_mid[i], size_class == kMedium);
    SetActive(fx_vignetting_small[i], size_class == kSmall);
  }
}

void DragMouseOrbit::Update() {
  FirstRun();
  const float dt = platform::Time::deltaTime();
  UpdateOrthographicSize();
  if (camera_intro) StepIntro(dt);
  // Counted down before StepFade, so a delayed fade can start in the same frame the delay runs
  // out.
  if (cam_delay_timer > 0.0f) cam_delay_timer -= dt;
  StepFade(dt);
  // The orbit is skipped in the flat view, but the intro and the fades above have to run in both
  // views.
  if (!Mode3d()) return;
  if (drag_enabled && !camera_intro) TrackFingers(dt);
  PlaceCamera(dt);
}

void DragMouseOrbit::UpdateOrthographicSize() {
  platform::Camera* flat = cm.get();
  const int width = platform::Screen::width(), height = platform::Screen::height();
  if (flat == nullptr || width <= 0 || height <= 0) return;
  const SessionManager::State& s = SessionManager::S();
  const bool classic = s.style_board != 0;
  if (s.pref_cam_portraitMode == 1) {
    // The size grows with height over width: 1080 by 1920 gives 1.78 * 5.24, about 9.3, so a
    // taller screen gets a larger view. It is set every frame and thus follows window and
    // preference changes.
    flat->SetOrthographicSize(static_cast<float>(height) / static_cast<float>(width) * (classic ? 5.54f : 5.24f));
  } else {
    flat->SetOrthographicSize(classic ? 5.5f : 5.2f);
  }
}

void DragMouseOrbit::StepIntro(float dt) {
  const Vector3 position = Vector3::Lerp(transform().localPosition(), Vector3::Zero(), dt * kIntroSlideRate);
  transform().SetLocalPosition(position);
  // The slide covers a share of the remaining way each frame and would only creep towards zero, so
  // a small distance ends it. From 2 units away that takes about 1.8 seconds. Dragging stays
  // blocked until then.
  if (position.Magnitude() < kIntroEndDistance) camera_intro = false;
}

// Fades out to black, carries out what was requested there and fades back in;
// the fade in ends the busy state.
void DragMouseOrbit::StepFade(float dt) {
  if (cam_Fade_target == kNoFade || cam_delay_timer > 0.0f) return;
  animation_active = true;
  const float rate = camera_intro ? kIntroFadeSpeed : kFadeSpeed;
  // At kFadeSpeed a full fade takes a third of a second each way; during the intro it takes two
  // thirds.
  ShowFade(Mathf::MoveTowards(fade_alpha, cam_Fade_target, dt * rate));
  // The exact comparison works because MoveTowards stops on the target itself and does not
  // overshoot.
  if (fade_alpha != cam_Fade_target) return;
  if (cam_Fade_target == 1.0f) {
    DoCamSwitch();
    // Heads back to clear without leaving the busy state, which ends only when alpha reaches 0.
    cam_Fade_target = 0.0f;
    return;
  }
  cam_Fade_target = kNoFade;
  animation_active = false;
  if (platform::UIWidget* panel = camFadeSprite.get()) panel->gameObject().SetActive(false);
}

void DragMouseOrbit::ShowFade(float alpha) {
  fade_alpha = alpha;
  if (platform::UIWidget* panel = camFadeSprite.get()) {
    panel->SetAlpha(alpha);
    panel->gameObject().SetActive(true);
  }
}

void DragMouseOrbit::TrackFingers(float dt) {
  // Touches that began on the interface are not the camera's.
  const int touches = platform::UIInputGate::IsAnyTouchTaken() ? 0 : Input::touchCount();
  if (touches == 1) {
    const platform::Touch t = Input::GetTouch(0);
    // The gap measured is between the last touch point and the tracer trailing it. With another
    // finger id, or a gap of 30 or more, touch_pos is put on the tracer, so the pull is zero for
    // this frame.
    const bool same_finger = t.fingerId == touch_id && Vector2::Distance(touch_pos, tracer_pos) < kTrackedFingerJump;
    touch_pos = same_finger ? t.position : tracer_pos;
    if (t.phase == platform::TouchPhase::Began) {
      // The tracer starts level with the touch point, so a press alone does not turn the view.
      // Storing the id lets the next frame follow this finger.
      tracer_pos = touch_pos;
      touch_id = t.fingerId;
    }
  } else if (touches == 2) {
    const platform::Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    if (a.phase == platform::TouchPhase::Moved && b.phase == platform::TouchPhase::Moved) {
      curDist = a.position - b.position;
      prevDist = (a.position - a.deltaPosition) - (b.position - b.deltaPosition);
      // Spreading the fingers gives a negative step and brings the camera closer: from 200 to 250
      // apart at speed 0.01 is -0.5, which lowers distance_target by 1.
      const float step = (prevDist.Magnitude() - curDist.Magnitude()) * speed;
      distance_target = Mathf::Clamp(distance_target + 2.0f * step, distanceMin, distanceMax);
    }
  }
  // Runs with no finger down as well: touch_pos then stays put, the tracer catches up, and the
  // pull fades out smoothly.
  tracer_pos = tracer_pos + (touch_pos - tracer_pos) * Mathf::Clamp01(dt * kTracerRate);
  tracer_distance = tracer_pos - touch_pos;
}

void DragMouseOrbit::PlaceCamera(float dt) {
  // Drops the turn carried over from earlier frames when a second finger is down, so a pinch does
  // not continue an earlier spin.
  if (Input::touchCount() > 1) velocityX = velocityY = 0.0f;
  distance = Mathf::Lerp(distance, distance_target, dt * kZoomRate);
  if (drag_enabled && !camera_intro) {
    // Velocities are degrees per frame, limited to one. A lag of 100 at the default ySpeed of 0.1
    // adds 0.01 each frame it lasts.
    velocityY = Mathf::Clamp(velocityY - ySpeed * tracer_distance.y * kTurnScale, -1.0f, 1.0f);
    velocityX = Mathf::Clamp(velocityX - xSpeed * tracer_distance.x * kTurnScale, -1.0f, 1.0f);
  } else {
    velocityX = velocityY = 0.0f;
  }
  rotationYAxis += velocityX;
  // Only the pitch is limited; the yaw may keep turning round.
  rotationXAxis = ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
  const platform::Quaternion rotation = platform::Quaternion::Euler(rotationXAxis, rotationYAxis, 0.0f);
  if (GameObject* orbit = cam_3D.get()) {
    orbit->transform().SetLocalRotation(rotation);
    // The camera is first set back by distance in the orbit's own axes, then rotated, then moved
    // by target. This order makes it circle the target: unrotated, with distance 5 and no extra
    // offset, it sits at target + (0, 0, -5).
    const Vector3 offset = Vector3{0.0f, 0.0f, -distance} + transform().forward() * cam_diastance_offset;
    orbit->transform().SetLocalPosition(rotation * offset + target);
  }
  // Decays after use, so the view glides to a stop when the pull ends.
  velocityX = Mathf::Lerp(velocityX, 0.0f, dt * smoothTime);
  velocityY = Mathf::Lerp(velocityY, 0.0f, dt * smoothTime);
}

// The fade goes on from the current alpha, so a request made during a fade in turns it back to
// black.
void DragMouseOrbit::RequestFade() { cam_Fade_target = 1.0f; }

void DragMouseOrbit::SwitchCamSide(int side, bool delay, bool instant) {
  FirstRun();
  side_to_swich = side;
  if (instant) {
    // Cancels a side still waiting for black, which would otherwise undo this switch later.
    pending_side_ = false;
    DoSideSwitch(side);
    return;
  }
  pending_side_ = true;
  // Only the latest side is kept: a second request before full black replaces the first.
  pending_side_value_ = side;
  RequestFade();
  if (delay) cam_delay_timer = cam_delay;
}

void DragMouseOrbit::ApplyViewMode(bool instant) {
  FirstRun();
  side_to_swich = kSwitchViewMode;
  if (instant) {
    pending_view_ = false;
    DoViewSwitch();
    return;
  }
  // No mode is stored, because DoViewSwitch reads the preference at the moment of black.
  pending_view_ = true;
  RequestFade();
}

void DragMouseOrbit::ResetView() {
  FirstRun();
  side_to_swich = kSwitchReset;
  pending_reset_ = true;
  // The zoom starts back at once, while the rotation waits for full black in DoReset.
  distance_target = distance_initial;
  RequestFade();
}

void DragMouseOrbit::CameraIntro() {
  FirstRun();
  ShowFade(1.0f);
  camera_intro = true;
  // Starting black with a target of 0 plays only the fade in, so this fade carries out no pending
  // switch.
  cam_Fade_target = 0.0f;
  animation_active = true;
  const GameObject* active_camera = (Mode3d() ? cam_3D : cam_2D).get();
  const Vector3 forward = active_camera != nullptr ? active_camera->transform().forward() : Vector3::Forward();
  // Backs the rig off by 2 units against the active camera's view direction; StepIntro then slides
  // it home to the local origin.
  transform().SetLocalPosition(transform().localPosition() - forward * kIntroBackDistance);
}

void DragMouseOrbit::CamEnable(bool enabled) {
  drag_enabled = enabled;
  // Puts both points under the finger so that movement made while dragging was off does not pull
  // the view when it comes back on.
  if (Input::touchCount() == 1) tracer_pos = touch_pos = Input::GetTouch(0).position;
  velocityX = velocityY = 0.0f;
}

// The fly-over is made for the 3D pieces: in the flat view it would show the
// flat piece pictures in perspective from low down, so the flat camera stays.
void DragMouseOrbit::CamDemo(bool enabled) {
  const bool fly = enabled && Mode3d();
  SetActive(cam_3D, !enabled && Mode3d());
  SetActive(cam_2D, !Mode3d());
  SetActive(cam_Demo, fly);
}

void DragMouseOrbit::OnSwitchOrient() { SetUIScale(); }

// At full black: every switch requested since the fade began, each once.
void DragMouseOrbit::DoCamSwitch() {
  if (pending_side_) {
    pending_side_ = false;
    DoSideSwitch(pending_side_value_);
  }
  if (pending_reset_) {
    pending_reset_ = false;
    DoReset();
  }
  if (pending_view_) {
    pending_view_ = false;
    DoViewSwitch();
  }
}

void DragMouseOrbit::DoSideSwitch(int side) {
  viewside_current = side;
  // Turns the whole rig half round for any side but 1, leaving the player's orbit angles as they
  // are.
  if (GameObject* rig = camRig.get()) rig->transform().SetLocalEulerAngles(side == 1 ? Vector3{} : Vector3{0, 180, 0});
  if (SessionManager::GetGameMode() != GameMode::TwoP) return;
  if (BoardScreenView* menu = playMenuManager.get()) menu->UpdateTurnInfo();
  // Flat icons would otherwise stand upside down for the player now to move.
  if (!Mode3d()) {
    if (BoardVisual* view = boardVisual.get()) view->TurnPIcons();
  }
}

void DragMouseOrbit::DoReset() {
  GameObject* orbit = cam_3D.get();
  if (orbit == nullptr) return;
  orbit->transform().SetLocalRotation(rot_initial);
  const Vector3 angles = orbit->transform().localEulerAngles();
  // The stored angles must be reset too: PlaceCamera rebuilds the rotation from them every frame
  // and would otherwise overwrite the restored one.
  rotationXAxis = angles.x > 180.0f ? angles.x - 360.0f : angles.x;
  rotationYAxis = angles.y;
}

void DragMouseOrbit::DoViewSwitch() {
  const bool mode_3d = Mode3d();
  SetActive(cam_3D, mode_3d);
  SetActive(cam_2D, !mode_3d);
  if (BoardVisual* view = boardVisual.get()) view->ApplyViewMode(mode_3d);
  if (BoardScreenView* menu = playMenuManager.get()) menu->OnSwitchViewMode();
  if (!mode_3d) {
    if (BoardVisual* view = boardVisual.get()) view->TurnPIcons();
  }
  // Reapplies the layout preset, so a view switch also returns the zoom to its base distance.
  SetUIScale();
}
