/*
 * Connects the computer-opponent controls to the session in both directions: opening the screen
 * loads sliders and toggles from the session, and while it is open Update copies the active slider
 * back. The sliders work in 0..1, so static helpers convert to levels and ratings. OnSwitch_AI
 * derives the local-or-server choice from the server toggle alone and brings the session flag and
 * the two option boxes into line with it.
 */
#include "menus/menu_ai.h"

#include <cmath>
#include <string>

#include "menus/menu_screen.h"
#include "platform/core/log.h"
#include "platform/core/mathf.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_toggle.h"
#include "platform/ui/ui_widget.h"
#include "session/session_manager.h"

float MenuAI::LevelToSlider(int level) {
  return platform::Mathf::Clamp01(static_cast<float>(level) / static_cast<float>(kLevelMax));
}

// Clamping comes before scaling, so a position outside 0..1 still gives a level in 0..9. For
// example 0.47 becomes 4.23 and rounds to 4.
int MenuAI::SliderToLevel(float slider) {
  return platform::Mathf::RoundToInt(platform::Mathf::Clamp01(slider) * static_cast<float>(kLevelMax));
}

// Rating 1625 lies at 775 / 1550 = 0.5, and SliderToRating turns 0.5 back into 775 + 850 = 1625.
// Ratings outside the range land on the nearer end.
float MenuAI::RatingToSlider(int rating) {
  return platform::Mathf::Clamp01(static_cast<float>(rating - kRatingMin) / static_cast<float>(kRatingSpan));
}

int MenuAI::SliderToRating(float slider) {
  return platform::Mathf::RoundToInt(platform::Mathf::Clamp01(slider) * static_cast<float>(kRatingSpan)) + kRatingMin;
}

void MenuAI::OnMenuOpened() {
  const SessionManager::State& s = SessionManager::S();
  // The sliders must take the session's values before menu_opened is set, because Update then
  // writes slider positions into the session and would replace the stored level or rating.
  if (platform::UISlider* level = opt_ai_default.get()) level->SetValue(LevelToSlider(s.defauilt_ai_level));
  if (platform::UISlider* rating = opt_ai_online.get()) rating->SetValue(RatingToSlider(s.ai_elo));
  SetOnlineOptions();
  menu_opened = true;
  satus_opening_registered = s.registered;
}

void MenuAI::OnMenuClosed() {
  menu_opened = false;
  SessionManager::ApplyGameOptions();
}

void MenuAI::SetOnlineOptions() {
  platform::UIToggle* local = opt_aiMode[0].get();
  platform::UIToggle* server = opt_aiMode[1].get();
  platform::UIWidget* sprite = opt_aiMode_online_sprite.get();
  if (SessionManager::S().engine_shredder_ok != 0) {
    if (server) server->SetPressAreaEnabled(true);
    if (sprite) sprite->SetAlpha(1.0f);
    SetShown(optBox_ai_online_pending, false);
    // One read of the flag serves both toggles, so they get opposite values. The option boxes
    // follow when Update next runs OnSwitch_AI.
    const bool use_server = SessionManager::S().use_ai_online;
    if (server) server->Set(use_server);
    if (local) local->Set(!use_server);
    return;
  }
  if (local) local->Set(true);
  if (server) {
    server->Set(false);
    server->SetPressAreaEnabled(false);
  }
  SetShown(optBox_ai_online_pending, true);
  if (sprite) sprite->SetAlpha(0.5f);
  // With the server toggle off, this clears use_ai_online and shows the local engine's box.
  OnSwitch_AI();
  platform::Log::Info("opt_aiMode_online_sprite alpha " + std::to_string(sprite ? sprite->alpha() : 0.0f));
}

void MenuAI::Update() {
  if (!menu_opened) return;
  SessionManager::State& s = SessionManager::S();
  // Registration may complete while the screen is open. The server controls are then refreshed
  // once, since the flag stays set until the next opening.
  if (s.registered && !satus_opening_registered) {
    satus_opening_registered = true;
    SetOnlineOptions();
  }
  // Only the engine in use has its setting written, so the other one's stored value survives a
  // switch.
  if (s.use_ai_online) {
    if (platform::UISlider* slider = opt_ai_online.get()) {
      const int rating = SliderToRating(slider->value());
      if (platform::UILabel* label = lable_opt_opt_ai_online.get()) label->SetText(std::to_string(rating) + " elo");
      s.ai_elo = rating;
    }
  } else if (platform::UISlider* slider = opt_ai_default.get()) {
    const int level = SliderToLevel(slider->value());
    if (platform::UILabel* label = lable_opt_ai_default.get()) label->SetText(std::to_string(level));
    s.defauilt_ai_level = level;
  }
  OnSwitch_AI();
}

void MenuAI::OnSwitch_AI() {
  platform::UIToggle* server = opt_aiMode[1].get();
  const bool use_server = server && server->value();
  SessionManager::S().use_ai_online = use_server;
  SetShown(optBox_ai_default, !use_server);
  SetShown(optBox_ai_online, use_server);
}

// A step of 10 moves the slider by 10 / 1550, about 0.0065, and stops at the ends, so 2395 goes to
// 2400. Label and session catch up in Update.
void MenuAI::MoveRatingSlider(int delta) {
  if (platform::UISlider* slider = opt_ai_online.get()) {
    slider->SetValue(platform::Mathf::Clamp01(slider->value() + static_cast<float>(delta) / kRatingSpan));
  }
}

void MenuAI::OnButton_eloPlus10() { MoveRatingSlider(kRatingStep); }
void MenuAI::OnButton_eloMinus10() { MoveRatingSlider(-kRatingStep); }
