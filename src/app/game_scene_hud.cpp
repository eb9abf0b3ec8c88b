// The game screen's widget tree. Object names are the names the game screen's
// fields carry; a label's object name is also its word id. Positions are in
// interface units, origin at the screen's centre; the interface is 1280 units
// high and as wide as the screen's aspect makes it, so what must reach an edge
// or cover the screen is fitted to it by the screen fit.
#include "app/game_scene_hud.h"
#include "app/flags_atlas.h"
#include "app/icons_atlas.h"
#include "app/menu_widgets.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game_screen/element_game_over.h"
#include "game_screen/hud_screen_fit.h"
#include "game_screen/play_menu_manager.h"
#include "game_screen/player_time_manager.h"
#include "game_screen/sound_panel_fx.h"
#include "board/color_item.h"
#include "menus/back_button.h"
#include "menus/lang_item.h"
#include "menus/menu_settings.h"
#include "menus/view_group_button.h"
#include "platform/runtime/audio.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/transform.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_text_list.h"
#include "rules/chess_manager.h"

namespace w = menu_widgets;
using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

namespace {

const Color kPanelColour{0.10f, 0.12f, 0.16f, 0.85f};
const Color kButtonColour{0.25f, 0.45f, 0.70f, 1.0f};
const Color kWinColour{0.60f, 0.80f, 0.00f, 1.0f};
const Color kLossColour{0.64f, 0.16f, 0.00f, 1.0f};
const Color kIconColour{0.96f, 0.96f, 0.94f, 1.0f};
const Color kUnreadColour{1.00f, 0.76f, 0.20f, 1.0f};
// Flags keep the proportions of their pictures.
constexpr float kFlagAspect = 1.43f;
// The rating's chips: plain, a gain (its number is written in 99CC00, which
// reads on dark) and a loss (A32900, which reads on light).
const Color kRatingChip{0.086f, 0.106f, 0.141f, 1.0f};
const Color kGainChip{0.086f, 0.106f, 0.141f, 1.0f};
const Color kLossChip{0.957f, 0.937f, 0.902f, 1.0f};
const Color kGainText = kWinColour;
const Color kLossText = kLossColour;
// The least font size that prints 14 pixels high on a landscape screen, where
// the interface's 1280 units are 720 pixels; boxes leave room for it.
constexpr int kLeastLandscapeFont = 25;
// The size a full-screen backdrop has until the screen fit sizes it.
constexpr int kCoverWidth = 720;
constexpr int kCoverHeight = 1280;

// Small builders of the kit's widgets.
GameObject& Node(const std::string& name, Transform& parent, float x = 0.0f, float y = 0.0f, bool active = true) {
  GameObject& object = GameObject::Create(name, parent);
  object.transform().SetLocalPosition(platform::Vector3{x, y, 0.0f});
  object.SetActive(active);
  return object;
}

GameObject& Panel(const std::string& name, Transform& parent, int depth, bool active = true) {
  GameObject& object = Node(name, parent, 0.0f, 0.0f, active);
  object.AddComponent<platform::UIPanel>().SetDepth(depth);
  return object;
}

// A backdrop that takes presses, so none reaches the board below a popup.
GameObject& Backdrop(const std::string& name, Transform& parent, int width, int height) {
  GameObject& object = Node(name, parent);
  auto& sprite = object.AddComponent<platform::UISprite>();
  sprite.SetSize(width, height);
  sprite.SetColor(kPanelColour);
  sprite.SetPressable(true);
  return object;
}

// A label whose box is as wide as its text needs, or `width` for texts set
// while playing (names, clocks); as high as a line at its size or at the least
// readable size, whichever is larger.
GameObject& Label(const std::string& name, Transform& parent, const std::string& text, float x, float y,
                  int font_size = 28, int width = 0) {
  GameObject& object = Node(name, parent, x, y);
  auto& label = object.AddComponent<platform::UILabel>();
  label.SetText(text);
  label.SetFontSize(font_size);
  label.SetSize(width > 0 ? width : static_cast<int>(text.size() * font_size * 0.6f) + 20,
                std::max(font_size, kLeastLandscapeFont) * 3 / 2);
  return object;
}

// The element takes the theme of the local side, or the other side's.
ColorItem& Themed(GameObject& object, bool opponent = false) {
  ColorItem& item = object.AddComponent<ColorItem>();
  item.opponent = opponent;
  if (auto* label = object.GetComponent<platform::UILabel>()) item.lable = label;
  return item;
}

// A translated label: its object's name is its word id.
GameObject& Caption(const std::string& word_id, Transform& parent, float x, float y, int font_size = 28) {
  GameObject& object = Label(word_id, parent, word_id, x, y, font_size);
  object.AddComponent<LangItem>();
  return object;
}

GameObject& Sprite(const std::string& name, Transform& parent, const std::string& sprite_name, float x, float y,
                   int size = 48) {
  GameObject& object = Node(name, parent, x, y);
  auto& sprite = object.AddComponent<platform::UISprite>();
  sprite.SetSpriteName(sprite_name);
  sprite.SetSize(size, size);
  return object;
}

// A button with a background sprite and a caption label below it.
GameObject& Button(const std::string& name, Transform& parent, const std::string& caption, float x, float y,
                   std::function<void()> on_click, int width = 200, int height = 72) {
  GameObject& object = Node(name, parent, x, y);
  auto& sprite = object.AddComponent<platform::UISprite>();
  sprite.SetSize(width, height);
  sprite.SetColor(kButtonColour);
  sprite.SetDepth(1);
  auto& button = object.AddComponent<platform::UIButton>();
  // Hover and press tint the button's own colour, so a button the pointer
  // rests on after a tap still reads as the same button.
  const Color c = kButtonColour;
  button.SetStateColors(c, {c.r * 1.2f, c.g * 1.2f, c.b * 1.2f, 1.0f}, {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, 1.0f},
                        {0.35f, 0.35f, 0.35f, 1.0f});
  if (on_click) button.AddOnClick(std::move(on_click));
  // Every button takes the theme: its face, and its caption, which is a word id
  // or a symbol shown as it is.
  ColorItem& theme = Themed(object);
  theme.background_master = &sprite;
  if (!caption.empty()) {
    const bool word = caption.find('_') != std::string::npos;
    GameObject& text = word ? Caption(caption, object.transform(), 0.0f, 0.0f, 26)
                            : Label("lbl_" + name, object.transform(), caption, 0.0f, 0.0f, 26);
    auto* label = text.GetComponent<platform::UILabel>();
    label->SetDepth(2);
    label->SetSize(width - 12, height - 8);
    theme.lable = label;
  }
  return object;
}

// An icon of the icons atlas drawn over its button (or beside a caption), in
// the theme's icon colour unless it has a colour of its own.
GameObject& Icon(const std::string& name, Transform& parent, const std::string& sprite_name, int size = 48,
                 float x = 0.0f, float y = 0.0f, std::optional<Color> colour = std::nullopt) {
  GameObject& object = Sprite(name, parent, sprite_name, x, y, size);
  auto& sprite = *object.GetComponent<platform::UISprite>();
  sprite.SetAtlas(kIconsAtlas);
  sprite.SetColor(colour.value_or(kIconColour));
  sprite.SetDepth(2);
  if (!colour) Themed(object).icon = &sprite;
  return object;
}

// A flag of the flags atlas, as wide as its pictures are for its height.
GameObject& Flag(Transform& parent, float x, float y, int height) {
  GameObject& object = Sprite("flag", parent, "_u", x, y, height);
  auto& sprite = *object.GetComponent<platform::UISprite>();
  sprite.SetAtlas(kFlagsAtlas);
  sprite.SetSize(static_cast<int>(static_cast<float>(height) * kFlagAspect), height);
  return object;
}

// A backdrop that covers the whole screen, whatever its shape.
GameObject& Cover(const std::string& name, Transform& parent, HudScreenFit& fit) {
  GameObject& object = Backdrop(name, parent, kCoverWidth, kCoverHeight);
  // Under everything else of its panel.
  object.GetComponent<platform::UISprite>()->SetDepth(-10);
  fit.covers.emplace_back(object);
  return object;
}

// Held at an edge point of the screen (see HudScreenFit::EdgeHold).
void Hold(HudScreenFit& fit, GameObject& object, Vector2 edge, Vector2 offset) {
  fit.holds.push_back({Widget(object), edge, offset});
}

// --- The game panel ---

struct StatsElement {
  GameObject* root = nullptr;
  GameObject* stats_root = nullptr;
  GameObject* name = nullptr;
  GameObject* flag = nullptr;
  GameObject* timer = nullptr;
  GameObject* timer_group = nullptr;
  GameObject* movemax = nullptr;
  GameObject* movemax_label = nullptr;
  GameObject* indicator_root = nullptr;
  GameObject* indicator = nullptr;
};

// A player's name, flag and clock on a plate of their side's theme, so they
// never sit on the pieces below.
StatsElement BuildStats(const std::string& name, Transform& parent, float x, float y, bool opponent) {
  StatsElement e;
  e.root = &Node(name, parent, x, y);
  GameObject& plate = Sprite("plate", e.root->transform(), "", 0.0f, -24.0f);
  auto& plate_sprite = *plate.GetComponent<platform::UISprite>();
  plate_sprite.SetSize(360, 100);
  plate_sprite.SetDepth(-1);
  Themed(plate, opponent).background_detailes = &plate_sprite;
  e.stats_root = &Node("playerstats_root", e.root->transform());
  e.flag = &Flag(e.stats_root->transform(), -138.0f, 0.0f, 34);
  e.name = &Label("info_playername", e.stats_root->transform(), "", 32.0f, 0.0f, 28, 260);
  e.name->GetComponent<platform::UILabel>()->SetAlignment(platform::UIAlignment::Left);
  Themed(*e.name, opponent);
  // The clock, and beside it the time of the move being thought over.
  e.timer_group = &Node("set_timer", e.stats_root->transform(), -50.0f, -46.0f);
  e.timer = &Label("info_timer", e.timer_group->transform(), "00:00", 0.0f, 0.0f, 32, 160);
  Themed(*e.timer, opponent);
  e.movemax = &Node("element_MoveMax", e.root->transform(), 100.0f, -46.0f, false);
  e.movemax_label = &Label("lbl_MoveMax", e.movemax->transform(), "+00:00", 0.0f, 0.0f, 26, 130);
  Themed(*e.movemax_label, opponent);
  e.indicator_root = &Node("offlineIndicator_root", e.root->transform(), 0.0f, 0.0f, false);
  GameObject& slider = Node("offlineIndicator", e.indicator_root->transform());
  slider.AddComponent<platform::UISprite>().SetSize(200, 16);
  slider.AddComponent<platform::UISlider>();
  e.indicator = &slider;
  return e;
}

void WireStats(PlayMenuManager& m, int slot, const StatsElement& full, const StatsElement& compact) {
  m.element_PlayerStats[slot] = *full.root;
  m.element_PlayerStats_compact[slot] = *compact.root;
  m.playerstats_root[slot] = *full.stats_root;
  m.playerstats_root_compact[slot] = *compact.stats_root;
  m.offlineIndicator_root[slot] = *full.indicator_root;
  m.offlineIndicator_root_compact[slot] = *compact.indicator_root;
  m.offlineIndicator[slot] = *full.indicator;
  m.offlineIndicator_compact[slot] = *compact.indicator;
  m.info_playername[slot] = *full.name;
  m.info_playername_compact[slot] = *compact.name;
  m.flag[slot] = *full.flag;
  m.flag_compact[slot] = *compact.flag;
  m.info_timer[slot] = *full.timer;
  m.info_timer_compact[slot] = *compact.timer;
  m.set_timer[slot] = *full.timer_group;
  m.set_timer_compact[slot] = *compact.timer_group;
  m.element_MoveMax[slot] = *full.movemax;
  m.element_MoveMax_compact[slot] = *compact.movemax;
  m.lbl_MoveMax[slot] = *full.movemax_label;
  m.lbl_MoveMax_compact[slot] = *compact.movemax_label;
}

void BuildGamePanel(PlayMenuManager& m, HudScreenFit& fit, Transform& ui) {
  GameObject& panel = Panel("panel_game", ui, 1);
  m.panel_game = panel;
  Transform& p = panel.transform();
  // Slot 0 (the local player) below the board, slot 1 above it, both left of
  // the board. The game screen places the full elements; the compact ones,
  // shown beside the flat board, are held at the same places.
  const Vector2 compact_edge[2] = {{-1.0f, -1.0f}, {-1.0f, 1.0f}};
  const Vector2 compact_offset[2] = {{250.0f, 154.0f}, {250.0f, -60.0f}};
  for (int slot = 0; slot < 2; ++slot) {
    const std::string suffix = "_" + std::to_string(slot);
    const StatsElement full = BuildStats("element_PlayerStats" + suffix, p, 0.0f, 0.0f, slot == 1);
    const StatsElement compact = BuildStats("element_PlayerStats_compact" + suffix, p, 0.0f, 0.0f, slot == 1);
    Hold(fit, *compact.root, compact_edge[slot], compact_offset[slot]);
    WireStats(m, slot, full, compact);
  }

  m.button_moveUndo = Button("button_moveUndo", p, "", -280.0f, -600.0f, [&m] { m.OnButtonMoveUndo(); }, 100);
  Icon("icon_undo", m.button_moveUndo->transform(), "gfx_undo");
  m.button_moveRedo = Button("button_moveRedo", p, "", -160.0f, -600.0f, [&m] { m.OnButtonMoveRedo(); }, 100);
  Icon("icon_redo", m.button_moveRedo->transform(), "gfx_redo");
  GameObject& pause = Button("button_pause", p, "", 280.0f, -600.0f, [&m] { m.OnButtonPause(); }, 100);
  Icon("icon_pause", pause.transform(), "gfx_pause");
  m.button_chat = Button("button_chat", p, "", 160.0f, -600.0f, [&m] { m.OnButtonChatBox(); }, 100);
  Icon("icon_chat", m.button_chat->transform(), "gfx_chat");
  m.button_cam2pMode = Button("button_cam2pMode", p, "", 0.0f, -600.0f, [&m] { m.OnButton2PcamMode(); }, 80);

  // The view buttons open from one button as a group, at the top right.
  GameObject& group_button = Button("button_viewGroup", p, "", 0.0f, 0.0f, {}, 80, 80);
  Hold(fit, group_button, {1.0f, 1.0f}, {-70.0f, -60.0f});
  ViewGroupButton& view_group = group_button.AddComponent<ViewGroupButton>();
  group_button.GetComponent<platform::UIButton>()->AddOnClick([&view_group] { view_group.OnCklick(); });
  view_group.icon_state = {Icon("icon_closed", group_button.transform(), "gfx_menu"),
                           Icon("icon_opened", group_button.transform(), "gfx_menu_close")};
  GameObject& views = Node("view_group", p, 0.0f, 0.0f, false);
  Hold(fit, views, {1.0f, 1.0f}, {-70.0f, -160.0f});
  view_group.group = views;
  m.viewGroupButton = view_group;
  Transform& v = views.transform();
  GameObject& view_switch = Button("button_viewSwitch", v, "", 0.0f, 0.0f, [&m] { m.OnButtonViewSwitch(); }, 80, 80);
  m.sprite_viwSwitch_2d = Icon("sprite_viwSwitch_2d", view_switch.transform(), "gfx_view_2d");
  m.sprite_viwSwitch_3d = Icon("sprite_viwSwitch_3d", view_switch.transform(), "gfx_view_3d");
  GameObject& lock = Button("button_viewLock", v, "", 0.0f, -100.0f, [&m] { m.OnButtonViewLock(); }, 80, 80);
  m.sprite_lockView_Locked = Icon("sprite_lockView_Locked", lock.transform(), "gfx_view_locked");
  m.sprite_lockView_Unlocked = Icon("sprite_lockView_Unlocked", lock.transform(), "gfx_view_free");
  GameObject& reset = Button("button_viewReset", v, "", 0.0f, -200.0f, [&m] { m.OnButtonViewReset(); }, 80, 80);
  Icon("icon_viewReset", reset.transform(), "gfx_view_reset");

  // The orientation button sits in the popup group of the right-hand panel.
  GameObject& right = Node("Game_Panel", p);
  GameObject& group = Node("Group_popup", Node("PanelRight", right.transform()).transform());
  GameObject& orient =
      Button("btn_Orient", group.transform(), "", 0.0f, 0.0f, [&m] { m.OnButtonSwitchOrient(); }, 80, 80);
  Hold(fit, orient, {-1.0f, 1.0f}, {70.0f, -60.0f});
  m.icon_portrait = Icon("icon_portrait", orient.transform(), "gfx_portrait");
  m.icon_lanscape = Icon("icon_lanscape", orient.transform(), "gfx_landscape");

  // One make-move button in each layout, each in its own group.
  GameObject& landscape_group = Node("makeMove_landscape", p, 250.0f, 0.0f);
  GameObject& portrait_group = Node("makeMove_portrait", p, 0.0f, -440.0f);
  m.button_MakeMove[0] =
      Button("button_MakeMove", landscape_group.transform(), "OK", 0.0f, 0.0f, [&m] { m.OnButtonMakeMove(); });
  m.button_MakeMove[1] =
      Button("button_MakeMove", portrait_group.transform(), "OK", 0.0f, 0.0f, [&m] { m.OnButtonMakeMove(); });
  m.ActivateMakeMoveBtn(false);

  // The chat box: its lines, an input bound to the session's chat input, and
  // the icons that mark unread lines.
  GameObject& chat = Node("chatBox", p, 0.0f, -250.0f, false);
  m.chatBox = chat;
  Backdrop("chatBox_bg", chat.transform(), 640, 300);
  GameObject& lines = Label("chatbox_textList", chat.transform(), "", 0.0f, 30.0f, 22);
  lines.GetComponent<platform::UILabel>()->SetSize(600, 220);
  auto& list = lines.AddComponent<platform::UITextList>();
  list.SetTextLabel(lines.GetComponent<platform::UILabel>());
  list.SetParagraphHistory(PlayMenuManager::kChatHistory);
  m.chatbox_textList = lines;
  GameObject& input_object = Label("chat_input", chat.transform(), "", 0.0f, -120.0f, 22);
  input_object.GetComponent<platform::UILabel>()->SetSize(600, 40);
  auto& input = input_object.AddComponent<platform::UIInput>();
  input.SetLabel(input_object.GetComponent<platform::UILabel>());
  input.SetCharacterLimit(PlayMenuManager::kChatInputLimit);
  input.AddOnSubmit([&m, &input] { m.OnChatInputSubmit(input); });
  m.chatbox_newMessageIcon.emplace_back(
      Icon("chatbox_newMessageIcon", m.button_chat->transform(), "gfx_new_message", 30, 34.0f, 22.0f, kUnreadColour));
  m.chatbox_newMessageIcon.back()->SetActive(false);
}

// --- Pause menu and popups ---

void BuildPause(PlayMenuManager& m, HudScreenFit& fit, Transform& ui) {
  GameObject& pause = Panel("gamePause", ui, 5, false);
  m.gamePause = pause;
  Cover("gamePause_bg", pause.transform(), fit);
  // Off line: resume, restart, draw, resign, save and exit, exit, settings.
  GameObject& offline = Node("gamePause_set_offline", pause.transform());
  m.gamePause_set_offline = offline;
  Transform& off = offline.transform();
  Button("button_resume", off, "hud_resume", 0.0f, 300.0f, [&m] { m.OnButtonResume(); }, 360)
      .AddComponent<BackButton>();
  Button("button_restart", off, "hud_restart", 0.0f, 200.0f, [&m] { m.OnButtonRestart(); }, 360);
  GameObject& draw = Button("button_draw", off, "hud_draw", 0.0f, 100.0f, [&m] { m.OnButtonDraw(); }, 360);
  Icon("icon_draw", draw.transform(), "gfx_draw", 40, -140.0f);
  GameObject& resign = Button("button_resign", off, "hud_resign", 0.0f, 0.0f, [&m] { m.OnButtonResign(); }, 360);
  Icon("icon_resign", resign.transform(), "gfx_resign", 40, -140.0f);
  Button("button_saveAndExit", off, "hud_save_exit", 0.0f, -100.0f, [&m] { m.OnButtonSaveAndExit(); }, 360);
  Button("button_exit", off, "hud_exit", 0.0f, -200.0f, [&m] { m.OnButtonExit(); }, 360);
  Button("button_settings", off, "hud_settings", 0.0f, -300.0f, [&m] { m.OnButtonSettings(); }, 360);
  // On line: resume, offer a draw, resign, settings; no exit, restart or save.
  GameObject& online = Node("gamePause_set_online", pause.transform(), 0.0f, 0.0f, false);
  m.gamePause_set_online = online;
  Transform& on = online.transform();
  Button("button_resume", on, "hud_resume", 0.0f, 300.0f, [&m] { m.OnButtonResume(); }, 360)
      .AddComponent<BackButton>();
  m.button_offerDraw = Button("button_offerDraw", on, "hud_offer_draw", 0.0f, 150.0f, [&m] { m.OnButtonOfferDraw(); }, 360);
  Icon("icon_draw", m.button_offerDraw->transform(), "gfx_draw", 40, -140.0f);
  GameObject& resign_online =
      Button("button_resign", on, "hud_resign", 0.0f, 0.0f, [&m] { m.OnButtonResign(); }, 360);
  Icon("icon_resign", resign_online.transform(), "gfx_resign", 40, -140.0f);
  Button("button_settings", on, "hud_settings", 0.0f, -150.0f, [&m] { m.OnButtonSettings(); }, 360);
  m.pauseMenu_OnlineGroup = Node("pauseMenu_OnlineGroup", pause.transform(), 0.0f, 0.0f, false);
  m.pauseMenu_OfflineGroup = Node("pauseMenu_OfflineGroup", pause.transform());

  // The settings a player changes during a game, run by the menus' settings
  // controller.
  GameObject& settings = Panel("panelSettings", ui, 6, false);
  m.panelSettings = settings;
  Cover("panelSettings_bg", settings.transform(), fit);
  MenuSettings& options = settings.AddComponent<MenuSettings>();
  options.main = false;
  w::Text("settings_volume", settings, {0.0f, 440.0f}, w::kTextFont);
  options.opt_soundVolume = w::Slider("opt_soundVolume", settings, {0.0f, 385.0f}, 0);
  w::Text("settings_piece_speed", settings, {0.0f, 310.0f}, w::kTextFont);
  options.opt_piecesSpeed = w::Slider("opt_piecesSpeed", settings, {0.0f, 255.0f}, 0);
  options.opt_ShowMoves = w::Toggle("opt_ShowMoves", settings, {0.0f, 160.0f}, "settings_show_moves", 0, {});
  options.opt_CheckMoves = w::Toggle("opt_CheckMoves", settings, {0.0f, 70.0f}, "settings_confirm_move", 0, {});
  m.menuSettings = options;
  Button("button_settingsBack", settings.transform(), "hud_back", 0.0f, -500.0f, [&m] { m.OnButtonSettingsBack(); })
      .AddComponent<BackButton>();
}

// A popup: a frame of the local side's theme with its text and buttons.
GameObject& Popup(const std::string& name, Transform& ui) {
  GameObject& popup = Panel(name, ui, 7, false);
  GameObject& frame = Backdrop(name + "_bg", popup.transform(), 640, 400);
  Themed(frame).background_master = frame.GetComponent<platform::UISprite>();
  GameObject& text = Caption("lbl_" + name, popup.transform(), 0.0f, 100.0f);
  text.GetComponent<platform::UILabel>()->SetWidth(600);
  Themed(text);
  return popup;
}

void BuildPopups(PlayMenuManager& m, Transform& ui) {
  GameObject& draw_out = Popup("gamePause_DrawRequest_out", ui);
  Button("button_drawCancel", draw_out.transform(), "hud_cancel", 0.0f, -100.0f, [&m] { m.OnButtonDrawCancel(); })
      .AddComponent<BackButton>();
  GameObject& draw_in = Popup("gamePause_DrawRequest_in", ui);
  Button("button_drawAccept", draw_in.transform(), "hud_accept", -130.0f, -100.0f, [&m] { m.OnButtonDrawAccept(); });
  Button("button_drawReject", draw_in.transform(), "hud_reject", 130.0f, -100.0f, [&m] { m.OnButtonDrawReject(); })
      .AddComponent<BackButton>();
  GameObject& draw_reject = Popup("gamePause_DrawRequest_reject", ui);
  Button("button_ok", draw_reject.transform(), "OK", 0.0f, -100.0f, [&m] { m.OnButtonResume(); })
      .AddComponent<BackButton>();
  m.gamePause_DrawRequest_out = draw_out;
  m.gamePause_DrawRequest_in = draw_in;
  m.gamePause_DrawRequest_reject = draw_reject;

  GameObject& rematch_out = Popup("gamePause_RematchRequest_out", ui);
  Button("button_rematchCancel", rematch_out.transform(), "hud_cancel", 0.0f, -100.0f,
         [&m] { m.OnButtonRematchCancel(); })
      .AddComponent<BackButton>();
  GameObject& rematch_in = Popup("gamePause_RematchRequest_in", ui);
  Button("button_rematchAccept", rematch_in.transform(), "hud_accept", -130.0f, -100.0f,
         [&m] { m.OnButtonRematchAccept(); });
  Button("button_rematchReject", rematch_in.transform(), "hud_reject", 130.0f, -100.0f,
         [&m] { m.OnButtonRematchReject(); })
      .AddComponent<BackButton>();
  GameObject& rematch_reject = Popup("gamePause_RematchRequest_reject", ui);
  // Back to the game-over panel, whose rematch button is now off.
  Button("button_ok", rematch_reject.transform(), "OK", 0.0f, -100.0f, [&m] { m.OnButtonRematchCancel(); })
      .AddComponent<BackButton>();
  m.gamePause_RematchRequest_out = rematch_out;
  m.gamePause_RematchRequest_in = rematch_in;
  m.gamePause_RematchRequest_reject = rematch_reject;
}

void BuildPromotion(PlayMenuManager& m, Transform& ui) {
  GameObject& panel = Panel("panel_Promotion", ui, 4, false);
  m.panel_Promotion = panel;
  Transform& p = panel.transform();
  Backdrop("panel_Promotion_bg", p, 640, 220);
  struct Choice {
    const char* name;
    const char* piece;
    float x;
    void (PlayMenuManager::*handler)();
  };
  for (const Choice& c : {Choice{"button_promQ", "gfx_piece_queen", -225.0f, &PlayMenuManager::OnButtonPromQ},
                          Choice{"button_promR", "gfx_piece_rook", -75.0f, &PlayMenuManager::OnButtonPromR},
                          Choice{"button_promB", "gfx_piece_bishop", 75.0f, &PlayMenuManager::OnButtonPromB},
                          Choice{"button_promN", "gfx_piece_knight", 225.0f, &PlayMenuManager::OnButtonPromN}}) {
    GameObject& button = Button(c.name, p, "", c.x, 0.0f, [&m, h = c.handler] { (m.*h)(); }, 130, 130);
    Icon(std::string("icon_") + c.piece, button.transform(), c.piece, 100);
  }
}

void BuildReplayPlayer(PlayMenuManager& m, ChessManager& chess, Transform& ui) {
  GameObject& player = Panel("pgn_Player", ui, 2, false);
  m.pgn_Player = player;
  Transform& p = player.transform();
  chess.pgn_undo_btn = Button("btn_back", p, "", -200.0f, -560.0f, [&chess] { chess.OnButtonPgnBack(); }, 120);
  Icon("icon_back", chess.pgn_undo_btn->transform(), "gfx_arrow_back", 56);
  GameObject& play = Button("btn_autoplay", p, "", 0.0f, -560.0f, [&chess] { chess.OnButtonPgnAutoPlay(); }, 120);
  m.pgnPlayer_icon_play = Icon("pgnPlayer_icon_play", play.transform(), "gfx_play", 56);
  m.pgnPlayer_icon_pause = Icon("pgnPlayer_icon_pause", play.transform(), "gfx_pause", 56);
  m.PgnPlayerIcons(false);
  GameObject& next = Button("btn_next", p, "", 200.0f, -560.0f, [&chess] { chess.OnButtonPgnNext(); }, 120);
  Icon("icon_next", next.transform(), "gfx_arrow_next", 56);
  Button("btn_exit", p, "hud_exit", 0.0f, 560.0f, [&m] { m.OnButtonPause(); }, 200);
}

// --- The end of the game ---

// The panel's content stands in one column on a frame of the local side's
// theme: both players (each on a plate of their side's theme), the reason, the
// rating and the buttons centred under them. The game screen moves the column
// right in landscape, where the screen is wide; all of it moves together.
void BuildGameOver(PlayMenuManager& m, ChessManager& chess, PlayerTimeManager& clocks, HudScreenFit& fit,
                   Transform& ui) {
  GameObject& panel = Panel("panel_gameOver", ui, 3, false);
  ElementGameOver& over = panel.AddComponent<ElementGameOver>();
  over.pTime = clocks;
  over.chessManager = chess;
  m.panel_gameOver = over;
  Cover("panel_gameOver_bg", panel.transform(), fit);
  GameObject& column = Node("buttons_group", panel.transform(), 0.0f, 0.0f);
  over.buttons_group = column;
  Transform& p = column.transform();
  GameObject& frame = Sprite("frame", p, "", 0.0f, 50.0f);
  auto& frame_sprite = *frame.GetComponent<platform::UISprite>();
  frame_sprite.SetSize(680, 790);
  frame_sprite.SetDepth(-2);
  frame_sprite.SetPressable(true);
  Themed(frame).background_master = &frame_sprite;

  static const char* kColourNames[2] = {"white", "black"};
  for (int slot = 0; slot < 2; ++slot) {
    const bool opponent = slot == 1;
    GameObject& side = Node("player_" + std::to_string(slot), p, slot == 0 ? -165.0f : 165.0f, 300.0f);
    Transform& s = side.transform();
    GameObject& plate = Sprite("plate", s, "", 0.0f, 10.0f);
    auto& plate_sprite = *plate.GetComponent<platform::UISprite>();
    plate_sprite.SetSize(320, 250);
    plate_sprite.SetDepth(-1);
    Themed(plate, opponent).background_detailes = &plate_sprite;
    over.flag[slot] = Flag(s, 0.0f, 95.0f, 48);
    over.info_playername[slot] = Label("info_playername", s, "", 0.0f, 40.0f, 28, 300);
    over.set_timer[slot] = Node("set_timer", s, 0.0f, -10.0f);
    over.info_timer[slot] = Label("info_timer", over.set_timer[slot]->transform(), "00:00", 0.0f, 0.0f, 28, 200);
    over.info_Wins[slot] = Caption("info_Wins", s, 0.0f, -70.0f, 36);
    over.info_Looses[slot] = Caption("info_Looses", s, 0.0f, -70.0f, 36);
    over.info_Draw[slot] = Caption("info_Draw", s, 0.0f, -70.0f, 36);
    for (const Widget& label : {over.info_playername[slot], over.info_timer[slot], over.info_Wins[slot],
                                over.info_Looses[slot], over.info_Draw[slot]}) {
      label->GetComponent<platform::UILabel>()->SetWidth(300);
      Themed(*label.get(), opponent);
    }
  }
  // Reasons; those that name a colour exist once per colour.
  GameObject& reasons = Node("reasons", p, 0.0f, 115.0f);
  Transform& r = reasons.transform();
  std::vector<Widget> reason_labels;
  for (int colour = 0; colour < 2; ++colour) {
    const std::string c = kColourNames[colour];
    reason_labels.push_back(over.info2_Checkmated[colour] = Caption("info2_Checkmated_" + c, r, 0.0f, 0.0f));
    reason_labels.push_back(over.info2_RESIGNED[colour] = Caption("info2_RESIGNED_" + c, r, 0.0f, 0.0f));
    reason_labels.push_back(over.info2_DISCONNECTED[colour] = Caption("info2_DISCONNECTED_" + c, r, 0.0f, 0.0f));
    reason_labels.push_back(over.info2_TimeOver[colour] = Caption("info2_TimeOver_" + c, r, 0.0f, 0.0f));
    reason_labels.push_back(over.info2_DrawByStalemate[colour] = Caption("info2_DrawByStalemate_" + c, r, 0.0f, 0.0f));
  }
  reason_labels.push_back(over.info2_DrawByAgreement = Caption("info2_DrawByAgreement", r, 0.0f, 0.0f));
  reason_labels.push_back(over.info2_DrawBy50 = Caption("info2_DrawBy50", r, 0.0f, 0.0f));
  reason_labels.push_back(over.info2_DrawByThreeFold = Caption("info2_DrawByThreeFold", r, 0.0f, 0.0f));
  reason_labels.push_back(over.info2_DrawByInsufficient = Caption("info2_DrawByInsufficient", r, 0.0f, 0.0f));
  for (const Widget& label : reason_labels) {
    label->GetComponent<platform::UILabel>()->SetWidth(640);
    Themed(*label.get());
  }

  // The rating on a chip: a dark one, or for a change the effect's chip in the
  // colour its number reads best on (the game screen picks the text colour).
  constexpr int kChipWidth = 400, kChipHeight = 52;
  over.set_elo_rating = Sprite("set_elo_rating", p, "", 0.0f, 45.0f);
  auto& chip = *over.set_elo_rating->GetComponent<platform::UISprite>();
  chip.SetSize(kChipWidth, kChipHeight);
  chip.SetColor(kRatingChip);
  Transform& rating = over.set_elo_rating->transform();
  const auto effect = [&](const char* name, Color chip_colour, const char* mark, Color mark_colour) {
    GameObject& fx = Sprite(name, rating, "", 0.0f, 0.0f);
    auto& sprite = *fx.GetComponent<platform::UISprite>();
    sprite.SetSize(kChipWidth, kChipHeight);
    sprite.SetColor(chip_colour);
    sprite.SetDepth(1);
    Icon("mark", fx.transform(), mark, 44, -160.0f, 0.0f, mark_colour).GetComponent<platform::UISprite>()->SetDepth(3);
    return Widget(fx);
  };
  over.elo_fx_green = effect("elo_fx_green", kGainChip, "gfx_rating_up", kGainText);
  over.elo_fx_red = effect("elo_fx_red", kLossChip, "gfx_rating_down", kLossText);
  over.elo_value = Label("elo_value", rating, "", 10.0f, 0.0f, 30, 300);
  over.elo_value->GetComponent<platform::UILabel>()->SetDepth(2);
  over.infResigPanlty = Caption("infResigPanlty", p, 0.0f, -20.0f, 26);
  over.infResigPanlty->GetComponent<platform::UILabel>()->SetWidth(640);
  Themed(*over.infResigPanlty.get());
  if (LangItem* penalty = over.infResigPanlty->GetComponent<LangItem>()) penalty->dynamic_prefix = true;

  // Two columns of buttons, the last one centred.
  constexpr float kColumnX = 150.0f, kRowStep = 84.0f, kFirstRowY = -110.0f;
  constexpr int kButtonWidth = 280, kButtonHeight = 68;
  const auto button = [&](const char* name, const char* caption, float x, int row, std::function<void()> on_click) {
    return Widget(Button(name, p, caption, x, kFirstRowY - kRowStep * static_cast<float>(row), std::move(on_click),
                         kButtonWidth, kButtonHeight));
  };
  over.btn_undo[0] = button("btn_undo", "hud_take_back", -kColumnX, 0, [&m] { m.OnButtonMoveUndo(); });
  // The compact twin belongs to a compact layout this panel does not have; it
  // stays hidden so it never lies over another button.
  over.btn_undo[1] = Button("btn_undo_compact", p, "", 0.0f, kFirstRowY, [&m] { m.OnButtonMoveUndo(); }, 80);
  Icon("icon_undo", over.btn_undo[1]->transform(), "gfx_undo");
  over.btn_undo[1]->SetActive(false);
  over.btn_retake = button("btn_retake", "hud_play_again", kColumnX, 0, [&m] { m.OnButtonRestart(); });
  over.btn_offerRematch = button("btn_offerRematch", "hud_rematch", kColumnX, 0, [&m] { m.OnButtonRematchOffer(); });
  over.btn_saveReplay = button("btn_saveReplay", "hud_save_replay", -kColumnX, 1, [&over] { over.OnBtnSaveReplay(); });
  button("btn_replay", "hud_replay", kColumnX, 1, [&m] { m.OnPGN_Replay(); });
  button("btn_exit", "hud_menu", 0.0f, 2, [&m] { m.OnButtonExit(); });
}

void BuildFlash(PlayMenuManager& m, HudScreenFit& fit, Transform& ui) {
  GameObject& flash = Panel("frameFxPanel", ui, 9, false);
  SoundPanelFx& fx = flash.AddComponent<SoundPanelFx>();
  fx.frameFxPanel = flash;
  fx.aSource = flash.AddComponent<platform::AudioSource>();
  static const char* kNames[SoundPanelFx::kFlashes] = {"frame_lost", "frame_draw", "frame_won"};
  static const Color kColours[SoundPanelFx::kFlashes] = {kLossColour, {0.9f, 0.9f, 0.9f, 1.0f}, kWinColour};
  for (int id = 0; id < SoundPanelFx::kFlashes; ++id) {
    GameObject& frame = Node(kNames[id], flash.transform(), 0.0f, 0.0f, false);
    auto& sprite = frame.AddComponent<platform::UISprite>();
    sprite.SetSize(kCoverWidth, kCoverHeight);
    sprite.SetColor(kColours[id]);
    fit.covers.emplace_back(frame);
    fx.frameFxElements[id] = frame;
    fx.aClips[id] = std::make_shared<platform::AudioClip>(platform::AudioClip{std::string("sfx_") + kNames[id], 1.5f});
  }
  m.gameoverSoundFx = fx;
}

}  // namespace

PlayMenuManager& BuildGameSceneHud(ChessManager& chess, PlayerTimeManager& clocks) {
  RegisterFlagsAtlas();
  RegisterIconsAtlas();
  GameObject& ui = GameObject::Create("UI Root");
  ui.AddComponent<platform::UIRoot>();
  HudScreenFit& fit = ui.AddComponent<HudScreenFit>();
  PlayMenuManager& menu = ui.AddComponent<PlayMenuManager>();
  menu.chessManager = chess;
  menu.playerTimeManager = clocks;
  menu.atlas_flags = FlagSprites();
  menu.audioSource = ui.AddComponent<platform::AudioSource>();
  menu.sound_chatMessage = std::make_shared<platform::AudioClip>(platform::AudioClip{"sfx_chat_message", 0.3f});
  clocks.playMenuManager = menu;

  Transform& root = ui.transform();
  BuildGamePanel(menu, fit, root);
  BuildPromotion(menu, root);
  BuildReplayPlayer(menu, chess, root);
  BuildGameOver(menu, chess, clocks, fit, root);
  BuildPause(menu, fit, root);
  BuildPopups(menu, root);
  BuildFlash(menu, fit, root);
  GameObject& leave = Panel("panel_screen_ads", root, 10, false);
  Cover("panel_screen_ads_bg", leave.transform(), fit);
  Caption("hud_loading", leave.transform(), 0.0f, 0.0f, 40);
  menu.panel_screen_ads = leave;
  return menu;
}
