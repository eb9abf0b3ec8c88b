#pragma once
// The matching filter screen: ranges of the opponent's per-move maximum, time
// limit and rating, and the connection stability asked for. The values are
// stored under their preference keys and read by the online controller for
// every matching registration it sends.
#include <array>
#include <string>

#include "menus/menu_controller.h"
#include "online/online_views.h"
#include "platform/runtime/weak_ref.h"

namespace platform {
class UILabel;
class UISlider;
}  // namespace platform

class MenuAutomatch : public MenuController, public AutomatchFilterView {
 public:
  static constexpr int kEloSteps = 196;  // 850 .. 2800 in tens
  static constexpr int kLanSteps = 3;

  void OnDestroy() override;
  void OnMenuOpened() override;
  void OnMenuClosed(bool forward) override;
  void OnValueChangeMin();
  void OnValueChangeMax();

  void UpdateValues();
  void UpdateLables(bool dir_max);
  void SaveValues();
  // floor(v x 1950 + 850) cut to whole tens, and back.
  static int GetEloOption(float value);
  static float SetEloOption(int rating);
  // Slider 1 gives 2 (only good), 0 gives 0 (any), between 1; and back.
  static int GetLanStabilityOption(float value);
  static float SetLanStabilityOption(int stability);

  // [0] per-move maximum, [1] time limit.
  std::array<platform::WeakRef<platform::UISlider>, 2> time_slider_min, time_slider_max;
  platform::WeakRef<platform::UISlider> elo_slider_min, elo_slider_max, lanStability_slider;
  std::array<platform::WeakRef<platform::UILabel>, 2> lbl_time_vaue;
  platform::WeakRef<platform::UILabel> lbl_elo, lbl_lanStability;
  bool menu_opened = false;

 private:
  // Raises (or lowers) the other end of every pair to keep lower <= upper.
  void Couple(bool lower_changed);
  void OnChanged(bool lower_changed);
  bool coupling_ = false;
};
