#pragma once
// One row that shows a player as seen online: rating, result counters, the
// connection stability with its three-colour marker, time control, name, city
// and flag. Its content fades in and out with a green or red flash, and it can be
// marked busy. The lobby list, the two play-request popups and the matching
// "found" box use it.
#include <array>
#include <optional>
#include <string>

#include "platform/core/color.h"
#include "platform/runtime/animation.h"
#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"
#include "types/player_data.h"

namespace platform {
class GameObject;
class UIButton;
class UIButtonMessage;
class UILabel;
class UISprite;
class UIWidget;
}  // namespace platform

class mItem_PlayerEntry : public platform::Component {
 public:
  // Alpha units per second of the content fade.
  static constexpr float kFadeSpeed = 2.0f;

  void Update() override;

  void Init(platform::GameObject* target, bool player, bool persistent);
  void AddPlayer(const PlayerData& player_data, bool instant);
  void RemovePlayer(bool instant);
  void SetBuisyState(bool state);
  void UpdateStats();
  // One fade step, then true when no fade runs and no player is assigned.
  bool IsEmpty();

  // The player shown; a blank record after Init and none after RemovePlayer.
  std::optional<PlayerData> player_data;
  bool empty = true;
  bool animation_activated = false;
  float target_color_a = 1.0f;
  platform::Color bg_color_mem = platform::Color::White();

  platform::WeakRef<platform::UISprite> BG;
  platform::WeakRef<platform::UIWidget> sprite_main;
  platform::WeakRef<platform::UIButtonMessage> button_message;
  platform::WeakRef<platform::UIButton> btn;
  platform::WeakRef<platform::UISprite> flag;
  platform::WeakRef<platform::UISprite> lan;
  platform::WeakRef<platform::UILabel> elo, player_name, stats, forcequits, time_incr, time_limit, time_movemax, city;
  // Stability marker: above 90 %, 71..90 %, 70 % or less.
  std::array<platform::Color, 3> lan_color{};
  // Backgrounds: the player's own row, a free row, a busy row.
  std::array<platform::Color, 3> bg_colors{};
  // Weight of the flash colour against the remaining fade distance.
  platform::AnimationCurve color_curve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

 private:
  void FadeStep();
  void SetButtonCollider(bool on);
  void SetBackground(platform::Color color);
  void SetContentAlpha(float alpha);
  float ContentAlpha() const;
};
