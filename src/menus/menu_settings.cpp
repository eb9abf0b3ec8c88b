/*
 * Copies the session's settings into the widgets when the screen opens and back into the session
 * when it closes. In between, Update polls the widgets instead of reacting to events: it applies
 * the volume, dims the double-tap option and switches the language when the popup's choice differs
 * from the current one. The menu_opened flag brackets this polling, so widgets that have not been
 * filled yet cannot overwrite the session. Widgets are optional throughout; one that is absent
 * leaves its setting unchanged.
 */
#include "menus/menu_settings.h"

#include <string>
#include <vector>

#include "menus/lang_international.h"
#include "platform/core/log.h"
#include "platform/runtime/audio.h"
#include "platform/runtime/device_context.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_popup_list.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_toggle.h"
#include "platform/ui/ui_widget.h"
#include "session/session_manager.h"

namespace {

constexpr float kUnavailableAlpha = 0.5f;

// Changes only the letters A to Z and leaves other bytes alone, so the result does not depend on
// the locale.
std::string LowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

void SetToggle(const platform::WeakRef<platform::UIToggle>& toggle, bool on) {
  if (platform::UIToggle* t = toggle.get()) t->Set(on);
}

// Gives 1 or 0 for the toggle, or the caller's fallback when there is no toggle; OnMenuClosed
// passes the stored value as that fallback, so a missing widget does not reset a preference.
int ToggleValue(const platform::WeakRef<platform::UIToggle>& toggle, int otherwise) {
  platform::UIToggle* t = toggle.get();
  return t ? (t->value() ? 1 : 0) : otherwise;
}

}  // namespace

void MenuSettings::Start() {
  platform::UIPopupList* popup = opt_Lang.get();
  if (!main || !popup) return;
  // Every language by its own name, as the first-run screen offers them.
  std::vector<std::string> names;
  for (int id = 0; id < LangInternational::kLanguageCount; ++id) names.push_back(LangInternational::OwnName(id));
  popup->SetItems(std::move(names));
  const int selected = SessionManager::GetLangSelected();
  // The item index is the language id, so an id outside 0 to kLanguageCount - 1 must not reach
  // items(); the popup then keeps the value it has.
  if (selected >= 0 && selected < LangInternational::kLanguageCount) {
    popup->SetValue(popup->items()[static_cast<size_t>(selected)]);
  }
}

void MenuSettings::OnMenuOpened() {
  const SessionManager::State& s = SessionManager::S();
  if (platform::UISlider* volume = opt_soundVolume.get()) volume->SetValue(s.pref_soundVolume);
  if (platform::UISlider* speed = opt_piecesSpeed.get()) speed->SetValue(s.pref_pieces_speed);
  SetToggle(opt_ShowMoves, s.pref_pieces_showMoves == 1);
  SetToggle(opt_DoubleCklick, s.pref_doubleCklick == 1);
  SetToggle(opt_CheckMoves, s.pref_checkMoves == 1);
  if (platform::UILabel* name = lbl_playerName.get()) name->SetText(SessionManager::GetPlayerName(false));
  if (platform::UIPopupList* popup = opt_Lang.get()) {
    if (LangInternational* lang = LangInternational::instance()) {
      // The popup has to show the current language before polling starts, because
      // FollowLanguageChoice takes a differing item for a new choice by the player.
      popup->SetValue(LangInternational::OwnName(static_cast<int>(lang->GetLangCurrent())));
    }
  }
  if (platform::UISprite* sprite = flag.get()) sprite->SetSpriteName(LowerCase(SessionManager::GetFlagCode(false)));
  // Set last: from here on Update writes the slider's value into the session, so the sliders must
  // already hold the stored values.
  menu_opened = true;
}

void MenuSettings::Update() {
  if (!menu_opened) return;
  if (platform::UISlider* volume = opt_soundVolume.get()) {
    SessionManager::S().pref_soundVolume = volume->value();
    platform::AudioListener::SetVolume(volume->value());
  }
  FollowConfirmOption();
  FollowLanguageChoice();
}

// The double-tap option has no effect while moves are confirmed by a button, so
// its toggle is dimmed and ignores touches meanwhile; it keeps its value.
void MenuSettings::FollowConfirmOption() {
  platform::UIWidget* panel = spr_DoubleCklick.get();
  if (!panel) return;
  const bool confirm = ToggleValue(opt_CheckMoves, 0) == 1;
  const float alpha = confirm ? kUnavailableAlpha : 1.0f;
  // The panel's alpha doubles as the memory of the last state applied, so the toggle's press area
  // is touched only when the confirm option changes. Another writer of this alpha would disturb
  // that.
  if (panel->alpha() == alpha) return;
  panel->SetAlpha(alpha);
  if (platform::UIToggle* toggle = opt_DoubleCklick.get()) toggle->SetPressAreaEnabled(!confirm);
}

// The items stand in language-id order; a value that is no item changes nothing.
void MenuSettings::FollowLanguageChoice() {
  platform::UIPopupList* popup = opt_Lang.get();
  LangInternational* lang = LangInternational::instance();
  if (!popup || !lang) return;
  const int chosen = popup->selectedIndex();
  // Comparing with the current language keeps TranslateItems and SetLangSelected from running on
  // every frame.
  if (chosen < 0 || chosen == static_cast<int>(lang->GetLangCurrent())) return;
  lang->TranslateItems(chosen);
  SessionManager::SetLangSelected(chosen);
}

void MenuSettings::OnMenuClosed() {
  SessionManager::State& s = SessionManager::S();
  if (platform::UISlider* speed = opt_piecesSpeed.get()) s.pref_pieces_speed = speed->value();
  if (platform::UISlider* volume = opt_soundVolume.get()) s.pref_soundVolume = volume->value();
  s.pref_checkMoves = ToggleValue(opt_CheckMoves, s.pref_checkMoves);
  s.pref_doubleCklick = ToggleValue(opt_DoubleCklick, s.pref_doubleCklick);
  s.pref_pieces_showMoves = ToggleValue(opt_ShowMoves, s.pref_pieces_showMoves);
  platform::AudioListener::SetVolume(s.pref_soundVolume);
  // Saving comes after all the widgets have been copied into the session state; a field assigned
  // later would miss this save.
  SessionManager::SaveSettings();
  menu_opened = false;
}

void MenuSettings::ResetSettings() {
  if (!platform::DeviceContext::Current().prefs().DeleteAll()) {
    platform::Log::Error("ResetSettings: the stored settings could not be deleted");
  }
}

void MenuSettings::OnButton_LederBoard() {
  if (SessionManager::GetSignedIn() != 1) return;
  SessionManager::LeaderboardScore(0, false);
  SessionManager::LeaderboardScore(1, false);
}
