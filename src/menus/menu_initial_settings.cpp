/*
 * Runs the language choice as a small state machine: either the choice appears at once, or pending
 * stays set while Update waits for a location or the timeout. A button's object name carries its
 * language id, so InitButtons can reorder the offer by swapping names, and both the labels and
 * OnButtonLang read the id back through LanguageOfButton.
 */
#include "menus/menu_initial_settings.h"

#include <charconv>
#include <string>
#include <utility>

#include "menus/lang_international.h"
#include "menus/menu_screen.h"
#include "platform/runtime/time.h"
#include "platform/runtime/transform.h"
#include "platform/ui/ui_label.h"
#include "session/session_manager.h"

namespace {

// A button's language: its name as a number; anything that is not a language id
// stands for English.
int LanguageOfButton(const platform::GameObject& button) {
  const std::string& name = button.name();
  int id = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  // The whole name must be a number: an empty name fails to parse, and "3a" stops before its end,
  // so both give 0.
  if (error != std::errc() || end != name.data() + name.size()) return 0;
  return id >= 0 && id < LangInternational::kLanguageCount ? id : 0;
}

}  // namespace

void MenuInitialSettings::OnMenuOpened() {
  if (SessionManager::IsLocAvailable()) {
    pending = false;
    ShowChoice();
    InitButtons();
    return;
  }
  pending = true;
  SessionManager::OnLocationRequest();
  SetShown(root_Pending, true);
  SetShown(root_LangSelect, false);
}

void MenuInitialSettings::ShowChoice() {
  SetShown(root_Pending, false);
  SetShown(root_LangSelect, true);
}

void MenuInitialSettings::Update() {
  if (!pending) return;
  pending_time += platform::Time::deltaTime();
  // Whichever comes first ends the wait, the location or more than 6 seconds; clearing pending
  // then makes the steps below run once.
  if (pending_time <= kLocationWaitSeconds && !SessionManager::IsLocAvailable()) return;
  pending = false;
  ShowChoice();
  if (SessionManager::IsLangNeedChange()) {
    InitButtons();
    return;
  }
  // A language was chosen before: the scene shows it, as after any other start.
  if (LangInternational* lang = LangInternational::instance()) lang->TranslateItems(SessionManager::GetLangSelected());
  CloseScreen();
}

void MenuInitialSettings::InitButtons() {
  const int suggested = static_cast<int>(LangInternational::SuggestedLangId());
  // Names are reset to their indices first, so that a swap from an earlier call does not carry
  // over into this one.
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (platform::GameObject* button = buttons[i].get()) button->SetName(std::to_string(i));
  }
  // The first button offers the suggested language.
  if (suggested > 0 && static_cast<size_t>(suggested) < buttons.size()) {
    platform::GameObject* first = buttons[0].get();
    platform::GameObject* offered = buttons[static_cast<size_t>(suggested)].get();
    if (first && offered) {
      // This has to be a copy, because the next call overwrites the first button's name.
      std::string first_name = first->name();
      first->SetName(offered->name());
      offered->SetName(std::move(first_name));
    }
  }
  LangInternational* lang = LangInternational::instance();
  for (const auto& ref : buttons) {
    platform::GameObject* button = ref.get();
    if (!button || !lang) continue;
    if (platform::Transform* child = button->transform().Find(kButtonLabel)) {
      if (auto* label = child->gameObject().GetComponent<platform::UILabel>()) {
        // Reads the id from the name, not the position, so the label matches what a press will
        // select after the swap.
        lang->GetLangDescription(LanguageOfButton(*button), *label);
      }
    }
  }
  SessionManager::CountryLangExistance();
  if (lang) lang->TranslateItems(suggested);
}

void MenuInitialSettings::OnButtonLang(platform::GameObject& btn) {
  const int id = LanguageOfButton(btn);
  SessionManager::SetLangSelected(id);
  if (LangInternational* lang = LangInternational::instance()) lang->TranslateItems(id);
  CloseScreen();
}

void MenuInitialSettings::CloseScreen() {
  if (MenuScreen* screen = menuScreen.get()) screen->CloseMenu();
}
