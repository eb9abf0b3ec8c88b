// The first-run language screen: a waiting panel while the location is looked
// up, then one button per language, each showing the language's own name.
#include <string>

#include "app/menu_scene_parts.h"
#include "app/widgets.h"
#include "menus/animated_dots.h"
#include "menus/lang_international.h"
#include "menus/menu_initial_settings.h"
#include "menus/menu_manager.h"
#include "menus/menu_screen.h"

using platform::GameObject;
namespace w = widgets;

void BuildLanguageScreen(MenuSceneParts& parts) {
  MenuScreen& screen =
      AddScreen(parts, MenuName::InitialSettingsMenue, "InitialSettingsMenu", "lang_title", {.back = false, .forward = false});
  GameObject& panel = screen.gameObject();
  MenuInitialSettings& menu = panel.AddComponent<MenuInitialSettings>();
  menu.menuScreen = screen;

  GameObject& pending = w::Node("root_Pending", panel);
  w::Text("lang_pending", pending, {0.0f, 40.0f}, w::kButtonFont);
  w::PlainText("dots", pending, {0.0f, -30.0f}, "", w::kTitleFont).gameObject().AddComponent<AnimatedDots>();
  menu.root_Pending = pending;

  GameObject& choice = w::Node("root_LangSelect", panel);
  for (int i = 0; i < LangInternational::kLanguageCount; ++i) {
    GameObject& button = w::Button(std::to_string(i), choice, {0.0f, 200.0f - 150.0f * static_cast<float>(i)}, "", {});
    // The name is the language the button offers; the screen renames buttons.
    button.GetComponent<platform::UIButton>()->AddOnClick([&menu, &button] { menu.OnButtonLang(button); });
    w::PlainText(MenuInitialSettings::kButtonLabel, button, {}, "", w::kButtonFont);
    menu.buttons.emplace_back(button);
  }
  menu.root_LangSelect = choice;
  parts.manager.menuLang = menu;
}
