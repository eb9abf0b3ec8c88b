#pragma once
// The demo camera behind the game's overlays (game over, pause, draw offers): it
// flies four diagonal legs over the board, c3 to f6, c6 to f3, f6 to c3 and f3 to
// c6, fading to black at the end of each leg.
#include "platform/core/vector3.h"
#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/weak_ref.h"
#include "platform/ui/ui_widget.h"

class BoardVisual;

class CamDemoFly : public platform::Component {
 public:
  static constexpr float kNoFade = -1.0f;
  // A fade in stops once the picture is this clear.
  static constexpr float kFadeInStop = 0.87f;
  static constexpr int kLegs = 4;

  platform::WeakRef<BoardVisual> boardVisual;
  // The flying camera.
  platform::WeakRef<platform::GameObject> cam;
  float move_speed = 1.0f;
  // Remaining distance at which the fade to black starts, and how much less
  // remains when the next leg starts. A leg must be longer than their difference.
  float border = 5.0f;
  float border_delata = 0.5f;
  int side = 0;
  platform::Vector3 id_from{}, id_to{};
  platform::WeakRef<platform::GameObject> panel_root;
  // The fade sprite (alpha 0 clear, 1 black).
  platform::WeakRef<platform::UIWidget> camFadeSprite;
  float cam_Fade_target = kNoFade;
  float cam_Fade_speed = 0.03f;
  bool fade_activated = false;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void NextLeg();
  float FadeAlpha() const;
  void SetFadeAlpha(float alpha);
  // The fade's alpha when the demo runs without a sprite.
  float fade_alpha_ = 0.0f;
};
