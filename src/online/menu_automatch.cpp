/*
 * Loads the stored matching filter into sliders, keeps each lower slider at or below its upper
 * one, and saves the result when the screen closes. Slider positions are the working state: the
 * fields and labels are derived from them after a change, and the preferences hold game units such
 * as minutes or rating points. A change runs OnChanged, which couples the pairs first and then
 * refreshes labels and fields. The connector is handed this screen on opening, after the fields
 * have been filled, and is told again when the player goes back.
 */
#include "online/menu_automatch.h"

#include <algorithm>
#include <cmath>

#include "menus/lang_international.h"
#include "online/menu_time_control.h"
#include "online/net_connector.h"
#include "platform/core/log.h"
#include "platform/runtime/device_context.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_slider.h"

namespace {

using SliderRef = platform::WeakRef<platform::UISlider>;

// A slider that is gone reads as 0, the low end of its scale, so callers need no null check.
float ValueOf(const SliderRef& slider) {
  const platform::UISlider* s = slider.get();
  return s ? s->value() : 0.0f;
}

// Setting a value may run the slider's change handler, which leads back into OnChanged.
void SetSlider(const SliderRef& slider, float value) {
  if (platform::UISlider* s = slider.get()) s->SetValue(value);
}

// Without a language object the word id itself is shown, so a label is not left blank.
std::string Translated(const std::string& word_id) {
  LangInternational* lang = LangInternational::instance();
  return lang ? lang->TranslateItemValue(word_id) : word_id;
}

void SetText(const platform::WeakRef<platform::UILabel>& label, const std::string& text) {
  if (platform::UILabel* l = label.get()) l->SetText(text);
}

platform::PrefStore& Prefs() { return platform::DeviceContext::Current().prefs(); }

}  // namespace

// Maps 0..1 onto 850..2800. For example 0.5 gives 1825, which the integer division cuts to 1820.
int MenuAutomatch::GetEloOption(float value) {
  // The small margin keeps a stepped value such as 10/195 from flooring one below.
  const int rating = static_cast<int>(std::floor(value * 1950.0f + 850.0f + 1e-3f));
  return rating / 10 * 10;
}

// Inverse of GetEloOption for whole tens: 1820 gives 970/1950, about 0.497, which reads back as
// 1820. Nothing is clamped, so ratings outside 850..2800 land outside 0..1.
float MenuAutomatch::SetEloOption(int rating) { return static_cast<float>(rating - 850) / 1950.0f; }

int MenuAutomatch::GetLanStabilityOption(float value) {
  if (value >= 1.0f) return 2;
  if (value <= 0.0f) return 0;
  return 1;
}

// A stored number other than 1 or 2 falls back to 0, the setting that asks for nothing.
float MenuAutomatch::SetLanStabilityOption(int stability) {
  if (stability == 1) return 0.5f;
  if (stability == 2) return 1.0f;
  return 0.0f;
}

// The pointer is cleared only while it still names this screen, so a screen registered later keeps
// its place.
void MenuAutomatch::OnDestroy() {
  NetConnector* net = NetConnector::instance();
  if (net != nullptr && net->mAutomach1 == this) net->mAutomach1 = nullptr;
}

// The lower slider of a pair is set before the upper. If its handler runs in between and pushes
// the upper one up, the next line writes the stored upper value over that.
void MenuAutomatch::OnMenuOpened() {
  const platform::PrefStore& prefs = Prefs();
  SetSlider(time_slider_min[0], MenuTimeControl::SetTimeMovemaxOption(prefs.GetInt("opt_automatch_tMovemax_min")));
  SetSlider(time_slider_max[0], MenuTimeControl::SetTimeMovemaxOption(prefs.GetInt("opt_automatch_tMovemax_max")));
  SetSlider(time_slider_min[1], MenuTimeControl::SetTimeLimitOption(prefs.GetInt("opt_automatch_tLimit_min")));
  SetSlider(time_slider_max[1], MenuTimeControl::SetTimeLimitOption(prefs.GetInt("opt_automatch_tLimit_max")));
  SetSlider(elo_slider_min, SetEloOption(prefs.GetInt("opt_automatch_tElo_min")));
  SetSlider(elo_slider_max, SetEloOption(prefs.GetInt("opt_automatch_tElo_max")));
  SetSlider(lanStability_slider, SetLanStabilityOption(prefs.GetInt("opt_automatch_tLanStability")));
  // Called directly because the labels and fields must be right even when setting the sliders ran
  // no handler.
  UpdateLables(false);
  UpdateValues();
  if (NetConnector* net = NetConnector::instance()) net->InitAutomach(this, nullptr, 1);
  menu_opened = true;
}

// SaveValues writes the fields and not the sliders, so UpdateValues has to come first. Going
// forward leaves the connector's matching state alone; going back passes 0 in place of the 1 given
// on opening.
void MenuAutomatch::OnMenuClosed(bool forward) {
  UpdateValues();
  SaveValues();
  if (!forward) {
    if (NetConnector* net = NetConnector::instance()) net->InitAutomach(this, nullptr, 0);
  }
  menu_opened = false;
}

void MenuAutomatch::OnValueChangeMin() { OnChanged(true); }
void MenuAutomatch::OnValueChangeMax() { OnChanged(false); }

// The argument tells which end the player moved; that end stays put and the other one follows.
// Labels and fields are refreshed after coupling so that they show the corrected positions.
void MenuAutomatch::OnChanged(bool lower_changed) {
  // Moving one slider of a pair may move the other, whose handler then comes
  // back here; the outer call finishes the work.
  if (coupling_) return;
  coupling_ = true;
  Couple(lower_changed);
  coupling_ = false;
  UpdateLables(false);
  UpdateValues();
}

// The handlers say which end moved but not in which pair, so the three pairs are all checked and
// those in order are skipped. With the lower at 0.8 and the upper at 0.5, a moved lower end lifts
// the upper to 0.8, while a moved upper end drops the lower to 0.5.
void MenuAutomatch::Couple(bool lower_changed) {
  const std::array<std::pair<SliderRef*, SliderRef*>, 3> pairs{{{&time_slider_min[0], &time_slider_max[0]},
                                                                {&time_slider_min[1], &time_slider_max[1]},
                                                                {&elo_slider_min, &elo_slider_max}}};
  for (const auto& [lower, upper] : pairs) {
    const float low = ValueOf(*lower), high = ValueOf(*upper);
    if (low <= high) continue;
    if (lower_changed) {
      SetSlider(*upper, low);
    } else {
      SetSlider(*lower, high);
    }
  }
}

// Copies the slider positions into the fields in game units. A missing rating slider reads as 0
// and so yields 850.
void MenuAutomatch::UpdateValues() {
  tMovemax_min = MenuTimeControl::GetTimeMovemaxOption(ValueOf(time_slider_min[0]));
  tMovemax_max = MenuTimeControl::GetTimeMovemaxOption(ValueOf(time_slider_max[0]));
  tTotal_min = MenuTimeControl::GetTimeLimitOption(ValueOf(time_slider_min[1]));
  tTotal_max = MenuTimeControl::GetTimeLimitOption(ValueOf(time_slider_max[1]));
  tEloMin = GetEloOption(ValueOf(elo_slider_min));
  tEloMax = GetEloOption(ValueOf(elo_slider_max));
  tLan = GetLanStabilityOption(ValueOf(lanStability_slider));
}

// Ends are compared as raw slider positions. Exact equality works for a pushed pair because Couple
// asks for the very same number on both sliders.
void MenuAutomatch::UpdateLables(bool /*dir_max*/) {
  const float move_low = ValueOf(time_slider_min[0]), move_high = ValueOf(time_slider_max[0]);
  const std::string move_unit = Translated("<min_move_short>");
  const std::string a = std::to_string(MenuTimeControl::GetTimeMovemaxOption(move_low));
  const std::string b = std::to_string(MenuTimeControl::GetTimeMovemaxOption(move_high));
  if (move_low == move_high) {
    // The order of the cases matters: the full range also starts at 0, so it must be tested before
    // the form that names just the upper bound.
    SetText(lbl_time_vaue[0], a + " " + move_unit);
  } else if (move_low == 0.0f && move_high == 1.0f) {
    SetText(lbl_time_vaue[0], Translated("<any>"));
  } else if (move_low == 0.0f) {
    SetText(lbl_time_vaue[0], "<" + b + " " + move_unit);
  } else {
    SetText(lbl_time_vaue[0], a + "-" + b + " " + move_unit);
  }

  const float limit_low = ValueOf(time_slider_min[1]), limit_high = ValueOf(time_slider_max[1]);
  const std::string limit_unit = Translated("<min_player_short>");
  const std::string la = std::to_string(MenuTimeControl::GetTimeLimitOption(limit_low));
  const std::string lb = std::to_string(MenuTimeControl::GetTimeLimitOption(limit_high));
  // The time limit has no word for the full range; it prints both numbers even when the sliders
  // stand at their ends.
  SetText(lbl_time_vaue[1], limit_low == limit_high ? la + " " + limit_unit : la + "-" + lb + " " + limit_unit);

  const float elo_low = ValueOf(elo_slider_min), elo_high = ValueOf(elo_slider_max);
  const std::string ea = std::to_string(GetEloOption(elo_low)), eb = std::to_string(GetEloOption(elo_high));
  if (elo_low == elo_high) {
    SetText(lbl_elo, ea);
  } else if (elo_low == 0.0f && elo_high == 1.0f) {
    SetText(lbl_elo, Translated("<any2>"));
  } else {
    SetText(lbl_elo, ea + "-" + eb);
  }

  const int stability = GetLanStabilityOption(ValueOf(lanStability_slider));
  static constexpr const char* kStabilityWords[] = {"<any3>", "<lan_above_medium>", "<lan_only_good>"};
  // GetLanStabilityOption returns 0, 1 or 2, so the index stays inside the three words.
  SetText(lbl_lanStability, Translated(kStabilityWords[stability]));
  const LangInternational* lang = LangInternational::instance();
  platform::UILabel* label = lbl_lanStability.get();
  // The colour table belongs to the language object, so its size is checked before indexing; with
  // a shorter table the label keeps its colour.
  if (lang != nullptr && label != nullptr && static_cast<size_t>(stability) < lang->color_3Def.size()) {
    label->SetColor(lang->color_3Def[static_cast<size_t>(stability)]);
  }
}

// Writes the fields as UpdateValues last left them. The keys must match those read in
// OnMenuOpened, which turns the numbers back into slider positions.
void MenuAutomatch::SaveValues() {
  platform::PrefStore& prefs = Prefs();
  prefs.SetInt("opt_automatch_tMovemax_min", tMovemax_min);
  prefs.SetInt("opt_automatch_tMovemax_max", tMovemax_max);
  prefs.SetInt("opt_automatch_tLimit_min", tTotal_min);
  prefs.SetInt("opt_automatch_tLimit_max", tTotal_max);
  prefs.SetInt("opt_automatch_tElo_min", tEloMin);
  prefs.SetInt("opt_automatch_tElo_max", tEloMax);
  prefs.SetInt("opt_automatch_tLanStability", tLan);
  if (!prefs.Save()) platform::Log::Error("MenuAutomatch: the matching filter was not saved");
}
