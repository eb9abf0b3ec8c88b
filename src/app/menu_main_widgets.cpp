// The main screen: a column of the game modes under the title, with the saved-game
// markers on the one- and two-player buttons and the version at the foot.
#include "app/menu_scene_parts.h"
#include "app/widgets.h"
#include "menus/menu_main.h"
#include "menus/menu_manager.h"
#include "menus/menu_screen.h"
#include "platform/ui/ui_label.h"

using platform::GameObject;
namespace w = widgets;

namespace {

constexpr float kFirstButtonY = 300.0f;
constexpr float kButtonSpacing = 130.0f;

constexpr platform::Vector2 kBadgeSize{150.0f, 36.0f};
constexpr int kBadgeFont = 20;

// A small tab on the top edge at the right end of a mode button: it stands clear
// of the button's centred text and of the button above, and its word shrinks to
// fit the tab in every language.
GameObject& SavedGameMarker(GameObject& button) {
  GameObject& marker = w::Node("loadGameIcon", button,
                               {w::kButtonWidth / 2.0f - kBadgeSize.x / 2.0f - 8.0f, w::kButtonHeight / 2.0f});
  w::Sprite("badge", marker, {}, kBadgeSize, w::kAccent);
  platform::UILabel& word = w::Text("menu_saved_game", marker, {}, kBadgeFont);
  word.SetColor(w::kBackground);
  word.SetEffectStyle(platform::UILabelEffect::None);  // a dark outline would smear dark text
  word.SetSize(static_cast<int>(kBadgeSize.x) - 12, static_cast<int>(kBadgeSize.y));
  return marker;
}

}  // namespace

void BuildMainScreen(MenuSceneParts& parts) {
  MenuManager& m = parts.manager;
  MenuScreen& screen = AddScreen(parts, MenuName::MainMenu, "MainMenu", "menu_title", {.back = false, .forward = false});
  GameObject& panel = screen.gameObject();
  MenuMain& main = panel.AddComponent<MenuMain>();
  main.panel_root = panel;

  struct Mode {
    const char* button;
    const char* word_id;
    void (MenuManager::*handler)();
  };
  static constexpr Mode kModes[] = {
      {"button_1p", "menu_one_player", &MenuManager::OnButton_1P},
      {"button_2p", "menu_two_players", &MenuManager::OnButton_2P},
      {"button_online", "menu_online", &MenuManager::OnButton_Online},
      {"button_replays", "menu_replays", &MenuManager::OnButton_Replays},
      {"button_settings", "menu_settings", &MenuManager::OnButton_Settings},
      {"button_exit", "menu_exit", &MenuManager::OnButton_Exit},
  };
  float y = kFirstButtonY;
  for (const Mode& mode : kModes) {
    auto handler = mode.handler;
    GameObject& button = w::Button(mode.button, panel, {0.0f, y}, mode.word_id, [&m, handler] { (m.*handler)(); },
                                   {w::kButtonWidth, w::kButtonHeight},
                                   handler == &MenuManager::OnButton_Exit ? w::kButtonQuiet : w::kButton);
    if (handler == &MenuManager::OnButton_1P) main.loadGameIcon_1p = SavedGameMarker(button);
    if (handler == &MenuManager::OnButton_2P) main.loadGameIcon_2p = SavedGameMarker(button);
    if (handler == &MenuManager::OnButton_Online) main.button_online = button;
    y -= kButtonSpacing;
  }
  main.lbl_gameversion = w::PlainText("lbl_gameversion", panel, {0.0f, -600.0f}, "", 24);
  m.menuMain = main;
}
