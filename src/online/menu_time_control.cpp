/*
 * Converts slider positions between 0 and 1 into entries of fixed option lists, and stored options
 * back into positions. Opening the screen places the sliders from the preferences, each update
 * reads them again to rewrite the labels, and closing reads them once more for the session. The
 * sliders themselves hold the choice in between, so there is no second copy to keep in step.
 */
#include "online/menu_time_control.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "menus/lang_international.h"
#include "platform/runtime/device_context.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_slider.h"
#include "session/session_manager.h"

namespace {

// An entry's place in the table is its slider step, so the steps are evenly spaced even though the
// values are not.
constexpr std::array<int, 7> kMovemaxOptions{0, 1, 2, 3, 5, 10, 15};
constexpr std::array<int, 13> kIncrementOptions{0, 3, 5, 10, 15, 20, 25, 30, 35, 40, 45, 60, 90};

// k = value / step, rounded; any k outside the table gives its first option.
template <size_t N>
int OptionAt(const std::array<int, N>& options, float value) {
  // N - 1 because both slider ends are options: with 7 entries 0.5 gives 3, the option 3; with 13
  // entries it gives 6, the option 20.
  const long k = std::lround(value * static_cast<float>(N - 1));
  if (k < 0 || k >= static_cast<long>(N)) return options[0];
  return options[static_cast<size_t>(k)];
}

template <size_t N>
float IndexOf(const std::array<int, N>& options, int option) {
  for (size_t k = 0; k < N; ++k) {
    if (options[k] == option) return static_cast<float>(k) / static_cast<float>(N - 1);
  }
  // An option missing from the table maps to the slider's start, which reads back as the first
  // entry.
  return 0.0f;
}

void SetSlider(const platform::WeakRef<platform::UISlider>& slider, float value) {
  if (platform::UISlider* s = slider.get()) s->SetValue(value);
}

}  // namespace

int MenuTimeControl::GetTimeMovemaxOption(float value) { return OptionAt(kMovemaxOptions, value); }

float MenuTimeControl::SetTimeMovemaxOption(int minutes) {
  // Values above the last entry stay at the far end; one between entries, such as 7, goes to 0.
  if (minutes >= 15) return 1.0f;
  return IndexOf(kMovemaxOptions, minutes);
}

int MenuTimeControl::GetTimeLimitOption(float value) {
  const long k = std::lround(value * static_cast<float>(kLimitSteps - 1));
  if (k < 0 || k >= kLimitSteps) return 5;
  return static_cast<int>(k) * 5 + 5;
}

float MenuTimeControl::SetTimeLimitOption(int minutes) {
  // Each 5 minutes is one of 8 steps of 0.125: 30 gives 25 / 5 * 0.125 = 0.625, and
  // GetTimeLimitOption turns that into step 5, again 30.
  return static_cast<float>(std::clamp(minutes - 5, 0, 40)) / 5.0f * 0.125f;
}

int MenuTimeControl::GetTimeIncrementOption(float value) { return OptionAt(kIncrementOptions, value); }

float MenuTimeControl::SetTimeIncrementOption(int seconds) { return IndexOf(kIncrementOptions, seconds); }

std::string MenuTimeControl::MinutesText(float minutes) {
  if (minutes == std::floor(minutes)) return std::to_string(static_cast<int>(minutes));
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(minutes));
  return text;
}

void MenuTimeControl::SecToMin(int sec, bool convert, platform::UILabel& label, bool player_descr) {
  std::string word = player_descr ? "<min_player_short>" : "<min_move_short>";
  std::string number = std::to_string(sec);
  if (convert && sec < 60) {
    word = player_descr ? "<sec_player_short>" : "<sec_move_short>";
  } else if (convert) {
    number = MinutesText(static_cast<float>(sec) / 60.0f);
  }
  // Runs after the unit is chosen, so the dashes still go out with a unit word.
  if (sec == 0) number = "---";
  if (LangInternational* lang = LangInternational::instance()) {
    lang->TranslateItemValue(word, number, label);
  } else {
    label.SetText(number + " " + word);
  }
}

int MenuTimeControl::Option(int index) const {
  const platform::UISlider* slider = time_slider[static_cast<size_t>(index)].get();
  // A missing slider counts as 0 and so yields the first option: 5 for the limit, 0 for the other
  // two.
  const float value = slider ? slider->value() : 0.0f;
  switch (index) {
    case 0: return GetTimeMovemaxOption(value);
    case 1: return GetTimeLimitOption(value);
    default: return GetTimeIncrementOption(value);
  }
}

void MenuTimeControl::OnMenuOpened() {
  const platform::PrefStore& prefs = platform::DeviceContext::Current().prefs();
  SetSlider(time_slider[0], SetTimeMovemaxOption(prefs.GetInt("opt_time_movemax")));
  SetSlider(time_slider[1], SetTimeLimitOption(prefs.GetInt("opt_time_limit")));
  SetSlider(time_slider[2], SetTimeIncrementOption(prefs.GetInt("opt_time_incr")));
  menu_opened = true;
}

void MenuTimeControl::Update() {
  if (!menu_opened) return;
  if (platform::UIWidget* panel = incrSliderPanel.get()) panel->SetAlpha(1.0f);
  if (platform::UISlider* increment = time_slider[2].get()) increment->SetPressAreaEnabled(true);
  if (platform::UILabel* l = lbl_time_vaue[0].get()) SecToMin(Option(0), false, *l, false);
  if (platform::UILabel* l = lbl_time_vaue[1].get()) SecToMin(Option(1), false, *l, true);
  // Only the increment is in seconds and needs converting; the other two options are already
  // minutes.
  if (platform::UILabel* l = lbl_time_vaue[2].get()) SecToMin(Option(2), true, *l, false);
}

void MenuTimeControl::OnMenuClosed(bool /*forward*/) {
  menu_opened = false;
  const int limit = Option(1), movemax = Option(0), increment = Option(2);
  // TimeControl and SetTimer take the limit first, while the sliders start with the per-move
  // maximum.
  SessionManager::S().timeControl_menu = TimeControl(limit, movemax, increment);
  SessionManager::SetTimer(limit, movemax, increment);
}
