#pragma once
// The camera rig of the game scene. It places the 3D camera on an orbit around
// a layout point above the board (one finger turns it, two zoom), picks the
// layout preset from the screen's shape, orientation and banner setting, turns
// to the white or the black side, switches between the 3D and the flat 2D
// camera, resets the view, and plays the intro at game start. Side switches,
// resets and view switches behind a fade are carried out at full black; while
// any fade runs the rig reports itself busy.
#include <array>

#include "platform/core/quaternion.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"
#include "platform/runtime/camera.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "rules/rules_views.h"
#include "platform/runtime/weak_ref.h"
#include "platform/ui/ui_widget.h"

class BoardScreenView;
class BoardVisual;

class DragMouseOrbit : public platform::Component, public ChessCameraView {
 public:
  // After the board view, before the game screen.
  static constexpr int kExecutionOrder = 400;
  static constexpr float kNoFade = -1.0f;
  static constexpr float kIntroFadeSpeed = 1.5f;
  static constexpr float kFadeSpeed = 3.0f;
  static constexpr float kIntroSlideRate = 3.0f;
  static constexpr float kIntroEndDistance = 0.01f;
  static constexpr float kIntroBackDistance = 2.0f;
  static constexpr int kPresets = 3;
  // What side_to_swich names besides a side.
  static constexpr int kSwitchReset = 2;
  static constexpr int kSwitchViewMode = 3;

  // --- Scene references ---
  platform::WeakRef<platform::GameObject> cam_3D, cam_2D, cam_Demo;
  platform::WeakRef<platform::Camera> cm;
  platform::WeakRef<platform::GameObject> camRig;
  // The full-screen black panel of the fades (alpha 0 clear, 1 black).
  platform::WeakRef<platform::UIWidget> camFadeSprite;
  platform::WeakRef<BoardScreenView> playMenuManager;
  platform::WeakRef<BoardVisual> boardVisual;

  // --- Orbit ---
  platform::Vector3 target{};
  float distance = 5.0f;
  float distance_target = 5.0f;
  float distance_initial = 5.0f;
  float distanceMin = 0.5f;
  float distanceMax = 15.0f;
  float speed = 0.1f;
  float speed_axis = 1.0f;
  float xSpeed = 0.1f;
  float ySpeed = 0.1f;
  float yMinLimit = -20.0f;
  float yMaxLimit = 80.0f;
  float smoothTime = 2.0f;
  float cam_diastance_offset = 0.0f;
  float rotationXAxis = 0.0f;
  float rotationYAxis = 0.0f;
  float velocityX = 0.0f;
  float velocityY = 0.0f;
  platform::Vector2 tracer_pos{}, touch_pos{}, tracer_distance{};
  int touch_id = 0;
  platform::Vector2 prevDist{}, curDist{};
  bool drag_enabled = true;
  platform::Quaternion rot_initial;

  // --- Side, fades and the intro ---
  int viewside_current = 1;
  // animation_active, camera_intro: shared with the rules core (ChessCameraView).
  float cam_delay = 1.0f;
  float cam_delay_timer = 0.0f;
  float cam_Fade_target = kNoFade;
  float fade_alpha = 0.0f;
  // The last switch requested: 1 or -1 a side, 2 reset, 3 view mode.
  int side_to_swich = 1;

  // --- Layout presets and vignettes ---
  std::array<platform::Vector3, kPresets> layoutMode_pos{};
  std::array<float, kPresets> layoutMode_distance{5.0f, 5.0f, 5.0f};
  std::array<platform::Vector3, kPresets> layoutMode_pos_portrait{};
  std::array<float, kPresets> layoutMode_distance_portrait{5.0f, 5.0f, 5.0f};
  // The preset SetUIScale chose last, and whether it was a portrait one.
  int layout_preset = 0;
  bool layout_portrait = false;
  std::array<platform::WeakRef<platform::GameObject>, 2> fx_vignetting_wide, fx_vignetting_mid, fx_vignetting_small;
  platform::WeakRef<platform::GameObject> fx_vignetting_botton_small, fx_vignetting_botton_big;

  void Start() override;
  void Update() override;

  void SwitchCamSide(int side, bool delay, bool instant) override;
  void CameraIntro() override;
  void ApplyViewMode(bool instant);
  void ResetView();
  void CamEnable(bool enabled);
  void CamDemo(bool enabled);
  void OnSwitchOrient();
  void SetUIScale();
  static float ClampAngle(float angle, float min, float max);

 private:
  void FirstRun();
  void UpdateOrthographicSize();
  void StepIntro(float dt);
  void StepFade(float dt);
  void TrackFingers(float dt);
  void PlaceCamera(float dt);
  void DoCamSwitch();
  void DoSideSwitch(int side);
  void DoReset();
  void DoViewSwitch();
  void RequestFade();
  void ShowFade(float alpha);
  void ShowVignettes(int size_class);

  bool first_run_done_ = false;
  // Requests waiting for full black; each is carried out once.
  bool pending_side_ = false;
  int pending_side_value_ = 1;
  bool pending_reset_ = false;
  bool pending_view_ = false;
};
