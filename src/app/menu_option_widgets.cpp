// The game-options screen (side, colour set, board and pieces style) and the
// settings screen (volume, piece speed, move aids, language, profile).
#include <string>

#include "app/flags_atlas.h"
#include "app/menu_scene_parts.h"
#include "app/widgets.h"
#include "menus/menu_game.h"
#include "menus/menu_manager.h"
#include "menus/menu_screen.h"
#include "menus/menu_settings.h"

using platform::GameObject;
using platform::Vector2;
namespace w = widgets;

namespace {

// Radio groups of the game-options screen.
enum ToggleGroup { kSideGroup = 1, kColourSetGroup = 2, kBoardStyleGroup = 3, kPiecesStyleGroup = 4 };

// At 210 wide and 226 from centre to centre, neighbours in a row of three stand 16 units apart,
// which is kOptionGap.
constexpr Vector2 kOptionSize{210.0f, 72.0f};
// One above the depth of 10 that AddScreen gives a screen's own panel, and well below the
// overlays, which start at 50.
constexpr int kInnerPanelDepth = 11;
constexpr float kOptionSpacing = 226.0f;
// Every row of toggles spans the width of the three-toggle row, so a row of two
// gets wider toggles and their captions room to be read whole.
constexpr float kRowSpan = 3.0f * kOptionSpacing;
constexpr float kOptionGap = kOptionSpacing - kOptionSize.x;

// A titled row of radio toggles named "<prefix>_<i>" with labels "<prefix>_<i>".
template <size_t N>
void ToggleRow(GameObject& panel, float y, const std::string& title, const std::string& prefix, int group,
               std::array<platform::WeakRef<platform::UIToggle>, N>& toggles, MenuGame& menu,
               void (MenuGame::*handler)()) {
  w::Text(title, panel, {0.0f, y + 70.0f}, w::kTextFont);
  // N comes from the size of the array passed in, so a row gets as many toggles as its controller
  // has places for. With three, the spacing is 678 / 3 = 226 and each toggle is 210 wide; with
  // two, the spacing is 339 and the width 323.
  const float spacing = kRowSpan / static_cast<float>(N);
  const Vector2 size{spacing - kOptionGap, kOptionSize.y};
  // Centres the row on x = 0: three toggles stand at -226, 0 and 226, two at -169.5 and 169.5.
  const float first_x = -spacing * static_cast<float>(N - 1) / 2.0f;
  for (size_t i = 0; i < N; ++i) {
    // Numbers start at 0 and follow the array index. The id is also the caption's word id, so a
    // longer array needs a word for each new index.
    const std::string id = prefix + "_" + std::to_string(i);
    // The handler is copied into the callback because it is a parameter, gone once this function
    // returns; menu refers to the component itself, which must outlive the toggles.
    toggles[i] = w::Toggle("opt_" + id, panel, {first_x + spacing * static_cast<float>(i), y}, id, group,
                           [&menu, handler] { (menu.*handler)(); }, size);
  }
}

}  // namespace

void BuildGameOptionsScreen(MenuSceneParts& parts) {
  MenuScreen& screen = AddScreen(parts, MenuName::GameMenu, "GameMenu", "game_options_title");
  GameObject& panel = screen.gameObject();
  MenuGame& menu = panel.AddComponent<MenuGame>();

  w::Text("side_title", panel, {0.0f, 410.0f}, w::kTextFont);
  static constexpr const char* kSides[] = {"side_random", "side_white", "side_black"};
  for (size_t i = 0; i < 3; ++i) {
    const float x = -kOptionSpacing + kOptionSpacing * static_cast<float>(i);
    // ToggleRow can't make this row: its words end in names, not numbers, and the sprite of each
    // toggle is kept too.
    platform::UIToggle& toggle = w::Toggle(std::string("opt_") + kSides[i], panel, {x, 340.0f}, kSides[i], kSideGroup,
                                           [&menu] { menu.ColorChanged(); }, kOptionSize);
    // In both arrays index 0 is random, 1 white and 2 black; the order of kSides decides it.
    menu.opt_color[i] = toggle;
    menu.opt_color_sprite[i] = toggle.gameObject().GetComponent<platform::UISprite>();
  }
  ToggleRow(panel, 150.0f, "colour_set_title", "colour_set", kColourSetGroup, menu.opt_style, menu,
            &MenuGame::StyleChanged);
  ToggleRow(panel, -40.0f, "board_style_title", "board_style", kBoardStyleGroup, menu.opt_style_board, menu,
            &MenuGame::StyleBoardChanged);
  ToggleRow(panel, -230.0f, "pieces_style_title", "pieces_style", kPiecesStyleGroup, menu.opt_style_pieces, menu,
            &MenuGame::StylePiecesChanged);
  parts.manager.menuGame = menu;
}

void BuildSettingsScreen(MenuSceneParts& parts) {
  MenuManager& m = parts.manager;
  // Only forward is turned off; by the defaults of ScreenButtons the back button stays on and
  // ok_cancel off.
  MenuScreen& screen = AddScreen(parts, MenuName::SettingsMenue, "SettingsMenu", "settings_title", {.forward = false});
  GameObject& panel = screen.gameObject();
  MenuSettings& menu = panel.AddComponent<MenuSettings>();

  w::Text("settings_volume", panel, {0.0f, 440.0f}, w::kTextFont);
  menu.opt_soundVolume = w::Slider("opt_soundVolume", panel, {0.0f, 385.0f}, 0);
  w::Text("settings_piece_speed", panel, {0.0f, 310.0f}, w::kTextFont);
  menu.opt_piecesSpeed = w::Slider("opt_piecesSpeed", panel, {0.0f, 255.0f}, 0);
  // The switches get an empty callback, unlike the toggles of the game options; MenuSettings
  // reaches them through the fields set here.
  menu.opt_ShowMoves = w::Toggle("opt_ShowMoves", panel, {0.0f, 160.0f}, "settings_show_moves", 0, {});
  menu.opt_CheckMoves = w::Toggle("opt_CheckMoves", panel, {0.0f, 70.0f}, "settings_confirm_move", 0, {});
  // Its own panel, so dimming it dims the toggle; drawn just above the screen.
  platform::UIPanel& double_tap = w::CanvasPanel("spr_DoubleCklick", panel, kInnerPanelDepth);
  double_tap.SetSize(static_cast<int>(w::kButtonWidth), 72);
  menu.spr_DoubleCklick = double_tap;
  // A child of the inner panel, not of the screen. Its y of -20 carries on the 90-unit steps of
  // the two switches above, at 160 and 70.
  menu.opt_DoubleCklick = w::Toggle("opt_DoubleCklick", double_tap.gameObject(), {0.0f, -20.0f}, "settings_double_tap", 0, {});

  w::Text("settings_language", panel, {0.0f, -110.0f}, w::kTextFont);
  menu.opt_Lang = w::PopupList("opt_Lang", panel, {0.0f, -170.0f});

  platform::UISprite& flag = w::Sprite("flag", panel, {-200.0f, -270.0f}, {57.0f, 40.0f}, platform::Color::White());
  flag.SetAtlas(kFlagsAtlas);
  menu.flag = flag;
  menu.lbl_playerName = w::PlainText("lbl_playerName", panel, {-40.0f, -270.0f}, "", w::kTextFont);
  menu.lbl_playerName->SetSize(240, 50);
  w::Button("button_profile", panel, {200.0f, -270.0f}, "settings_profile", [&m] { m.OnButtonProfileEdit(); },
            {220.0f, 80.0f});
  w::Button("button_reset", panel, {0.0f, -370.0f}, "settings_reset", [&menu] { menu.ResetSettings(); },
            {w::kButtonWidth, 80.0f}, w::kButtonQuiet);
  w::Button("button_PrivacyPolicy", panel, {0.0f, -460.0f}, "menu_privacy", [&m] { m.OnButtonPrivacyPolicy(); },
            {w::kButtonWidth, 80.0f}, w::kButtonQuiet);
  m.menuSettings = menu;
}
