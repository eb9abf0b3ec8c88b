/*
 * Edits a working copy of the profile in widgets and in flag_code, filled from the session on
 * opening and written back only on a forward close. The flag picker swaps places with the main
 * view and builds its pages once, on first use. Each flag button carries its code as its object
 * name, and a press comes back through OnMessage, which reads that name into flag_code.
 */
#include "online/menu_user_info.h"

#include <cctype>

#include "protocol/player_record.h"
#include "platform/core/utf8.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/transform.h"
#include "platform/ui/ui_atlas.h"
#include "platform/ui/ui_button_message.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_toggle.h"
#include "session/session_manager.h"

namespace {

void Show(const platform::WeakRef<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.get()) o->SetActive(shown);
}

std::string Lower(std::string text) {
  // The cast to unsigned char matters: tolower has undefined behaviour for negative values, which
  // bytes above 127 can be where char is signed.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::string MenuUserInfo::CleanName(std::string_view name) {
  // Repair comes first so that the later steps work on valid UTF-8, and the cut comes last so that
  // the limit applies to the cleaned text.
  return platform::Utf8Cut(player_record::CleanText(platform::Utf8Repaired(name)), kNameLength);
}

void MenuUserInfo::Awake() {
  Show(main_root, true);
  Show(flagSelect_root, false);
  Show(btn_fb_signIn, false);
  Show(btn_fb_signOut, false);
}

void MenuUserInfo::OnMessage(std::string_view message) {
  if (message != "OnButtonFlagSelected") return;
  // The message brings no argument, so the pressed button is found through the current sender.
  if (platform::UIButtonMessage* sender = platform::UIButtonMessage::current()) {
    OnButtonFlagSelected(sender->gameObject());
  }
}

void MenuUserInfo::ShowFlag() {
  if (platform::UISprite* icon = spr_flag_icon.get()) {
    icon->SetAtlas(atlas_flags);
    // flag_code is in upper case after a pick, while the sprite is looked up in lower case.
    icon->SetSpriteName(Lower(flag_code));
  }
}

void MenuUserInfo::OnMenuOpened() {
  if (platform::UIToggle* city = check_showCity.get()) city->Set(SessionManager::GetCityState());
  flag_code = SessionManager::GetFlagCode(false);
  ShowFlag();
  if (platform::UIInput* input = opt_pName_input.get()) {
    input->SetCharacterLimit(kNameLength);
    input->SetValue(SessionManager::GetPlayerName(false));
  }
  // Any gender value other than 1 shows as female; closing writes back 1 or -1.
  const bool male = SessionManager::GetPlayerGender(false) == 1;
  if (platform::UIToggle* m = check_gender_M.get()) m->Set(male);
  if (platform::UIToggle* f = check_gender_F.get()) f->Set(!male);
  for (const auto* button : {&btn_signIn, &btn_signOut, &btn_fb_signIn, &btn_fb_signOut}) Show(*button, false);
  menu_opened = true;
}

void MenuUserInfo::Update() {
  if (!menu_opened) return;
  platform::UILabel* city = lbl_city.get();
  if (city == nullptr) return;
  const platform::UIToggle* show = check_showCity.get();
  // Read on each update, so switching the toggle changes the city line while the screen is still
  // open.
  const bool shown = show != nullptr && show->value() && SessionManager::IsLocAvailable();
  city->SetText(shown ? SessionManager::GetLocCity() : "---");
}

void MenuUserInfo::OnMenuClosed(bool action_forward) {
  menu_opened = false;
  // Going back drops the edits: the session keeps its old values and the next opening reloads
  // them.
  if (!action_forward) return;
  const platform::UIInput* input = opt_pName_input.get();
  const platform::UIToggle* male = check_gender_M.get();
  const platform::UIToggle* city = check_showCity.get();
  SessionManager::UserInfoApply(CleanName(input ? input->value() : ""), male != nullptr && male->value() ? 1 : -1,
                                flag_code, city != nullptr && city->value());
}

void MenuUserInfo::OnBittonSignOut() { SessionManager::SetSignedIn(0); }

// --- The flag picker ---

void MenuUserInfo::OnButtonSelectFlag() {
  Show(flagSelect_root, true);
  Show(main_root, false);
  // flags_init is set only at the end of BuildFlags, so a build that stopped for lack of an atlas,
  // pivot or template is tried again at the next press.
  if (!flags_init) BuildFlags();
}

void MenuUserInfo::BuildFlags() {
  platform::GameObject* pivot = flags_pivot.get();
  if (atlas_flags == nullptr || pivot == nullptr || !flag_button) return;
  const std::vector<std::string>& names = atlas_flags->spriteNames();
  const int per_page = colums_max * row_max;
  // Rounds up so a partly filled page counts: with 30 per page, 65 sprites give 94 / 30 = 3 pages,
  // and none give 29 / 30 = 0.
  const int pages = (static_cast<int>(names.size()) + per_page - 1) / per_page;
  slots.clear();
  slots_alphabet.assign(static_cast<size_t>(pages), "");
  for (int p = 0; p < pages; ++p) {
    platform::GameObject& page = platform::GameObject::Create("slot" + std::to_string(p), pivot->transform());
    page.SetActive(false);
    slots.emplace_back(page);
  }
  for (size_t i = 0; i < names.size(); ++i) {
    const int index = static_cast<int>(i);
    // With 6 columns and 5 rows, sprite 37 goes to page 1; the remainder 7 puts it in column 1,
    // row 1.
    AddFlagButton(names[i], index / per_page, index % per_page % colums_max, index % per_page / colums_max);
  }
  if (!slots.empty()) ShowSlot(0);
  flags_init = true;
}

void MenuUserInfo::AddFlagButton(const std::string& sprite, int page, int column, int row) {
  platform::GameObject* button = platform::Instantiate(flag_button, &slots[static_cast<size_t>(page)]->transform());
  if (button == nullptr) return;
  button->SetActive(true);
  button->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  // Rows grow downwards, hence the negative y.
  button->transform().SetLocalPosition(
      {static_cast<float>(column) * colum_offset, -static_cast<float>(row) * row_offset, 0.0f});
  const std::string code = Upper(sprite);
  for (platform::Transform* t : button->transform().children()) {
    const std::string& part = t->gameObject().name();
    if (auto* flag = t->gameObject().GetComponent<platform::UISprite>(); flag && part == "_flag") {
      flag->SetAtlas(atlas_flags);
      flag->SetSpriteName(sprite);
    }
    // A code label, where the button has one, names the flag; the no-flag
    // sprite has no code.
    if (auto* label = t->gameObject().GetComponent<platform::UILabel>(); label && part == "_code") {
      label->SetText(code.rfind('_', 0) == 0 ? "---" : code);
    }
  }
  if (auto* message = button->GetComponent<platform::UIButtonMessage>()) {
    // Presses are sent to this menu's own object, where OnMessage compares the function name with
    // the same string.
    message->SetTarget(&gameObject());
    message->SetFunctionName("OnButtonFlagSelected");
  }
  // OnButtonFlagSelected takes the flag code from this name, so it must stay the bare code.
  button->SetName(code);
  // The page's letters: each first letter once, the no-flag sprite left out.
  std::string& letters = slots_alphabet[static_cast<size_t>(page)];
  const std::string first = code.substr(0, 1);
  if (!first.empty() && first != "_" && letters.find(first) == std::string::npos) letters += first;
}

void MenuUserInfo::ShowSlot(int id) {
  // The old page is hidden before slot_id changes. Only the old index is checked here; the new one
  // must already be valid, which the callers ensure by wrapping and by skipping an empty list.
  if (slot_id >= 0 && slot_id < static_cast<int>(slots.size())) Show(slots[static_cast<size_t>(slot_id)], false);
  slot_id = id;
  Show(slots[static_cast<size_t>(slot_id)], true);
  WriteSlotLabels();
}

void MenuUserInfo::WriteSlotLabels() {
  if (platform::UILabel* letters = lbl_slots_alphabet.get()) letters->SetText(slots_alphabet[static_cast<size_t>(slot_id)]);
  if (platform::UILabel* number = lbl_slots_num.get()) {
    number->SetText(std::to_string(slot_id + 1) + "/" + std::to_string(slots.size()));
  }
}

void MenuUserInfo::OnButtonSlotPrew() {
  if (slots.empty()) return;
  // Wraps around: from page 0 of 9 it goes to page 8.
  ShowSlot(slot_id - 1 < 0 ? static_cast<int>(slots.size()) - 1 : slot_id - 1);
}

void MenuUserInfo::OnButtonSlotNext() {
  if (slots.empty()) return;
  ShowSlot(slot_id + 1 >= static_cast<int>(slots.size()) ? 0 : slot_id + 1);
}

void MenuUserInfo::OnButtonFlagSelected(platform::GameObject& btn) {
  // Changes the working copy only; the session learns of the flag when the screen closes forward.
  flag_code = btn.name();
  Show(flagSelect_root, false);
  Show(main_root, true);
  ShowFlag();
}
