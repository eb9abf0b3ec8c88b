#pragma once
// The profile screen: the player's name, gender, flag and whether the city is
// shown to others, applied to the session when the screen is left. The flag
// picker lays the atlas's flags out on pages of rows and columns.
#include <string>
#include <string_view>
#include <vector>

#include "menus/menu_controller.h"
#include "platform/runtime/template.h"
#include "platform/runtime/weak_ref.h"

namespace platform {
class GameObject;
class UIAtlas;
class UIInput;
class UILabel;
class UISprite;
class UIToggle;
}  // namespace platform

class MenuUserInfo : public MenuController {
 public:
  static constexpr int kNameLength = 20;

  void Awake() override;
  void Update() override;
  void OnMessage(std::string_view message) override;

  void OnMenuOpened() override;
  void OnMenuClosed(bool action_forward) override;
  void OnMenuClosed() { menu_opened = false; }

  void OnButtonSelectFlag();
  void OnButtonFlagSelected(platform::GameObject& btn);
  void OnButtonSlotPrew();
  void OnButtonSlotNext();
  void OnBittonSignIn() {}
  void OnBittonSignOut();

  // The name as it may travel in the player record: at most 20 code points,
  // with ";", "=" and control characters turned into spaces.
  static std::string CleanName(std::string_view name);

  platform::WeakRef<platform::UIInput> opt_pName_input;
  platform::WeakRef<platform::UIToggle> check_gender_M, check_gender_F, check_showCity;
  platform::WeakRef<platform::UILabel> lbl_city;
  std::string flag_code;
  platform::WeakRef<platform::UISprite> spr_flag_icon;
  platform::UIAtlas* atlas_flags = nullptr;
  platform::WeakRef<platform::GameObject> main_root, flagSelect_root;
  // A button with a child "_flag" holding a sprite and, optionally, a child
  // "_code" holding a label for the flag code.
  platform::Template flag_button;
  platform::WeakRef<platform::GameObject> flags_pivot;
  std::vector<platform::WeakRef<platform::GameObject>> slots;
  std::vector<std::string> slots_alphabet;
  int slot_id = 0;
  platform::WeakRef<platform::UILabel> lbl_slots_alphabet, lbl_slots_num;
  int colums_max = 6;
  int row_max = 5;
  float colum_offset = 1.0f;
  float row_offset = 1.0f;
  bool flags_init = false;
  bool menu_opened = false;
  platform::WeakRef<platform::GameObject> btn_signIn, btn_signOut, btn_fb_signIn, btn_fb_signOut;

 private:
  void BuildFlags();
  void AddFlagButton(const std::string& sprite, int page, int column, int row);
  void ShowSlot(int id);
  void WriteSlotLabels();
  void ShowFlag();
};
