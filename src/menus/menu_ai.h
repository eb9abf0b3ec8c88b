#pragma once
// The computer-opponent screen: the local engine at a level 0..9 or the game
// server's rating engine at a rating 850..2400, the latter only while the server
// reports it usable. The choice goes straight into the session while the screen
// is open; closing applies the game options.
#include <array>

#include "platform/runtime/component.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/weak_ref.h"

namespace platform {
class UILabel;
class UISlider;
class UIToggle;
class UIWidget;
}  // namespace platform

class MenuAI : public platform::Component {
 public:
  static constexpr int kLevelMax = 9;
  static constexpr int kRatingMin = 850;
  static constexpr int kRatingSpan = 1550;  // so ratings reach 2400
  static constexpr int kRatingStep = 10;

  // Slider positions and back; a value survives the round trip.
  static float LevelToSlider(int level);
  static int SliderToLevel(float slider);
  static float RatingToSlider(int rating);
  static int SliderToRating(float slider);

  void Update() override;

  void OnMenuOpened();
  void OnMenuClosed();
  void OnSwitch_AI();
  void OnButton_eloPlus10();
  void OnButton_eloMinus10();
  void SetOnlineOptions();

  platform::WeakRef<platform::UISlider> opt_ai_default;
  platform::WeakRef<platform::UISlider> opt_ai_online;
  platform::WeakRef<platform::UILabel> lable_opt_ai_default;
  platform::WeakRef<platform::UILabel> lable_opt_opt_ai_online;
  // 0 the local engine, 1 the server's rating engine.
  std::array<platform::WeakRef<platform::UIToggle>, 2> opt_aiMode;
  platform::WeakRef<platform::GameObject> optBox_ai_default;
  platform::WeakRef<platform::GameObject> optBox_ai_online;
  platform::WeakRef<platform::GameObject> optBox_ai_online_pending;
  platform::WeakRef<platform::UIWidget> opt_aiMode_online_sprite;
  bool menu_opened = false;
  bool satus_opening_registered = false;

 private:
  void MoveRatingSlider(int delta);
};
