#pragma once
// The time-control screen: per-move maximum, time limit and increment on three
// stepped sliders, shown with translated unit words. Closing it leaves the
// choice in the session as the menu time control the lobby advertises; the
// keys are stored only when the menu controller saves the game options. Its
// slider mappings also serve the matching filter.
#include <array>
#include <string>

#include "menus/menu_controller.h"
#include "platform/runtime/weak_ref.h"

namespace platform {
class UILabel;
class UISlider;
class UIWidget;
}  // namespace platform

class MenuTimeControl : public MenuController {
 public:
  static constexpr int kMovemaxSteps = 7;    // 0 (none), 1, 2, 3, 5, 10, 15 minutes
  static constexpr int kLimitSteps = 9;      // 5 .. 45 minutes
  static constexpr int kIncrementSteps = 13; // 0 .. 90 seconds

  void Update() override;
  void OnMenuOpened() override;
  void OnMenuClosed(bool forward) override;

  // Slider value 0..1 to the option and a stored option back to the slider.
  static int GetTimeMovemaxOption(float value);
  static float SetTimeMovemaxOption(int minutes);
  static int GetTimeLimitOption(float value);
  static float SetTimeLimitOption(int minutes);
  static int GetTimeIncrementOption(float value);
  static float SetTimeIncrementOption(int seconds);

  // One label: the number and the translated unit word ("---" for 0). With
  // convert, sec is seconds and 60 or more is shown in minutes.
  static void SecToMin(int sec, bool convert, platform::UILabel& label, bool player_descr);
  // The number as the label shows it: whole numbers without decimals.
  static std::string MinutesText(float minutes);

  std::array<platform::WeakRef<platform::UISlider>, 3> time_slider;
  std::array<platform::WeakRef<platform::UILabel>, 3> lbl_time_vaue;
  platform::WeakRef<platform::UIWidget> incrSliderPanel;
  bool menu_opened = false;

 private:
  int Option(int index) const;
};
