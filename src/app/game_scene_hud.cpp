// The game screen's widget tree. Object names are the names the game screen's
// fields carry; a label's object name is also its word id. Positions are in
// interface units, origin at the screen's centre; the interface is 1280 units
// high and as wide as the screen's aspect makes it, so what must reach an edge
// or cover the screen is fitted to it by the screen fit.
#include "app/game_scene_hud.h"
#include "app/flags_atlas.h"
#include "app/icons_atlas.h"
#include "app/widgets.h"

#include <functional>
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

using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using namespace widgets;

namespace {

// Held at an edge point of the screen (see HudScreenFit::EdgeHold).
void Hold(HudScreenFit& fit, GameObject& object, Vector2 edge, Vector2 offset) {
  // Nothing moves here: the entry waits in the fit's list, which does the placing. Edge {1, 1}
  // with offset {-70, -60} means 70 units in from the right edge and 60 below the top, so y = 640
  // - 60 = 580 on any screen, while x follows the aspect.
  fit.holds.push_back({Widget(object), edge, offset});
}

// --- The game panel ---

struct StatsElement {
  // Carries one plate's objects from BuildStats to WireStats and is then dropped. BuildStats fills
  // all ten pointers, which is why WireStats dereferences them without a check; a new member needs
  // both functions changed.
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
  // Builds one plate at the given place and returns its parts unwired, so the same code serves the
  // full and the compact element of both slots. Names and times are empty or placeholders until
  // the game screen writes them.
  StatsElement e;
  e.root = &Node(name, parent, {x, y});
  platform::UISprite& plate = Sprite("plate", *e.root, {0.0f, -24.0f}, {360.0f, 100.0f}, Color::White());
  // The lower depth keeps the plate behind the flag, the name and the clock drawn on it.
  plate.SetDepth(-1);
  // Themed returns the component that colours the object, and the sprite is handed to it as its
  // detail background. The popups and the game-over frame use background_master instead, so they
  // take the theme's other background.
  Themed(plate.gameObject(), opponent).background_detailes = &plate;
  e.stats_root = &Node("playerstats_root", e.root->transform());
  e.flag = &Flag(e.stats_root->transform(), {-138.0f, 0.0f}, 34);
  e.name = &FittedLabel("info_playername", e.stats_root->transform(), {32.0f, 0.0f}, "", 28, 260);
  // The label is resized for a long name; left alignment keeps a short one next to the flag
  // instead of floating in the middle of the box.
  e.name->GetComponent<platform::UILabel>()->SetAlignment(platform::UIAlignment::Left);
  Themed(*e.name, opponent);
  // The clock, and beside it the time of the move being thought over.
  e.timer_group = &Node("set_timer", e.stats_root->transform(), {-50.0f, -46.0f});
  e.timer = &FittedLabel("info_timer", e.timer_group->transform(), {}, "00:00", 32, 160);
  Themed(*e.timer, opponent);
  // This group and the indicator below hang from the root, not from playerstats_root, so hiding
  // playerstats_root leaves them as they are. Both start inactive.
  e.movemax = &Node("element_MoveMax", e.root->transform(), {100.0f, -46.0f}, false);
  e.movemax_label = &FittedLabel("lbl_MoveMax", e.movemax->transform(), {}, "+00:00", 26, 130);
  Themed(*e.movemax_label, opponent);
  e.indicator_root = &Node("offlineIndicator_root", e.root->transform(), {}, false);
  GameObject& slider = Node("offlineIndicator", e.indicator_root->transform());
  slider.AddComponent<platform::UISprite>().SetSize(200, 16);
  slider.AddComponent<platform::UISlider>();
  e.indicator = &slider;
  return e;
}

// Copies one slot's two elements into the game screen's parallel arrays: the full one into the
// plain fields, the compact one into the fields ending in _compact. The slot index must mean the
// same player in all of them.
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

// Builds what is on screen during play and stores the parts the game screen later changes. The
// click handlers capture the game screen by reference, which holds because it is a component of
// the UI root that all these widgets hang from.
void BuildGamePanel(PlayMenuManager& m, HudScreenFit& fit, Transform& ui) {
  GameObject& panel = Panel("panel_game", ui, 1);
  m.panel_game = panel;
  Transform& p = panel.transform();
  // Slot 0 (the local player) below the board, slot 1 above it, both left of
  // the board. The game screen places the full elements; the compact ones,
  // shown beside the flat board, are held at the same places.
  const Vector2 compact_edge[2] = {{-1.0f, -1.0f}, {-1.0f, 1.0f}};
  // With the interface 1280 units high these offsets give y = -640 + 154 = -486 for slot 0 and 640
  // - 60 = 580 for slot 1. Both stand 250 units in from the left edge, whatever the aspect.
  const Vector2 compact_offset[2] = {{250.0f, 154.0f}, {250.0f, -60.0f}};
  for (int slot = 0; slot < 2; ++slot) {
    // The suffix tells the element roots apart. The objects inside them, such as info_playername,
    // have the same name in all four elements, so reach them through the wired fields and not by a
    // search for the name.
    const std::string suffix = "_" + std::to_string(slot);
    const StatsElement full = BuildStats("element_PlayerStats" + suffix, p, 0.0f, 0.0f, slot == 1);
    const StatsElement compact = BuildStats("element_PlayerStats_compact" + suffix, p, 0.0f, 0.0f, slot == 1);
    Hold(fit, *compact.root, compact_edge[slot], compact_offset[slot]);
    WireStats(m, slot, full, compact);
  }

  // The bottom row needs no hold: the height is fixed, so y = -600 is 40 units above the bottom
  // edge on any screen, and x is counted from the centre. Neighbours 120 apart and 100 wide leave
  // a gap of 20.
  m.button_moveUndo = ThemedButton("button_moveUndo", p, {-280.0f, -600.0f}, "", [&m] { m.OnButtonMoveUndo(); }, 100);
  ThemedIcon("icon_undo", m.button_moveUndo->transform(), {}, "gfx_undo");
  m.button_moveRedo = ThemedButton("button_moveRedo", p, {-160.0f, -600.0f}, "", [&m] { m.OnButtonMoveRedo(); }, 100);
  ThemedIcon("icon_redo", m.button_moveRedo->transform(), {}, "gfx_redo");
  GameObject& pause = ThemedButton("button_pause", p, {280.0f, -600.0f}, "", [&m] { m.OnButtonPause(); }, 100);
  ThemedIcon("icon_pause", pause, {}, "gfx_pause");
  m.button_chat = ThemedButton("button_chat", p, {160.0f, -600.0f}, "", [&m] { m.OnButtonChatBox(); }, 100);
  ThemedIcon("icon_chat", m.button_chat->transform(), {}, "gfx_chat");
  m.button_cam2pMode = ThemedButton("button_cam2pMode", p, {0.0f, -600.0f}, "", [&m] { m.OnButton2PcamMode(); }, 80);

  // The view buttons open from one button as a group, at the top right.
  GameObject& group_button = ThemedButton("button_viewGroup", p, {}, "", {}, 80, 80);
  Hold(fit, group_button, {1.0f, 1.0f}, {-70.0f, -60.0f});
  // The button is made with an empty handler because its click needs this component, and the
  // component needs the button's object first. The handler is therefore added afterwards, on the
  // next line.
  ViewGroupButton& view_group = group_button.AddComponent<ViewGroupButton>();
  group_button.GetComponent<platform::UIButton>()->AddOnClick([&view_group] { view_group.OnCklick(); });
  // The order is closed, then opened. Both icons lie on the same spot of the button, so swapping
  // the entries would show the wrong one for the group, which starts closed.
  view_group.icon_state = {ThemedIcon("icon_closed", group_button, {}, "gfx_menu"),
                           ThemedIcon("icon_opened", group_button, {}, "gfx_menu_close")};
  // The group alone is held, 100 units below its button (offset -160 against -60), and its buttons
  // follow as children. They step down by 100 and are 80 high, which leaves 20 between them. A
  // further button would go at y = -300.
  GameObject& views = Node("view_group", p, {}, false);
  Hold(fit, views, {1.0f, 1.0f}, {-70.0f, -160.0f});
  view_group.group = views;
  m.viewGroupButton = view_group;
  Transform& v = views.transform();
  GameObject& view_switch = ThemedButton("button_viewSwitch", v, {}, "", [&m] { m.OnButtonViewSwitch(); }, 80, 80);
  // The two pictures are stacked on one button, as are the lock and orientation pairs below. Both
  // go to the game screen, since one of them has to be hidden whenever the state changes.
  m.sprite_viwSwitch_2d = ThemedIcon("sprite_viwSwitch_2d", view_switch, {}, "gfx_view_2d");
  m.sprite_viwSwitch_3d = ThemedIcon("sprite_viwSwitch_3d", view_switch, {}, "gfx_view_3d");
  GameObject& lock = ThemedButton("button_viewLock", v, {0.0f, -100.0f}, "", [&m] { m.OnButtonViewLock(); }, 80, 80);
  m.sprite_lockView_Locked = ThemedIcon("sprite_lockView_Locked", lock, {}, "gfx_view_locked");
  m.sprite_lockView_Unlocked = ThemedIcon("sprite_lockView_Unlocked", lock, {}, "gfx_view_free");
  GameObject& reset = ThemedButton("button_viewReset", v, {0.0f, -200.0f}, "", [&m] { m.OnButtonViewReset(); }, 80, 80);
  ThemedIcon("icon_viewReset", reset, {}, "gfx_view_reset");

  // The orientation button sits in the popup group of the right-hand panel.
  GameObject& right = Node("Game_Panel", p);
  GameObject& group = Node("Group_popup", Node("PanelRight", right));
  GameObject& orient =
      ThemedButton("btn_Orient", group, {}, "", [&m] { m.OnButtonSwitchOrient(); }, 80, 80);
  // Whatever the parents' names say, the hold decides the place: edge {-1, 1} is the top left
  // corner, and the button stands 70 units in and 60 down from it.
  Hold(fit, orient, {-1.0f, 1.0f}, {70.0f, -60.0f});
  m.icon_portrait = ThemedIcon("icon_portrait", orient, {}, "gfx_portrait");
  m.icon_lanscape = ThemedIcon("icon_lanscape", orient, {}, "gfx_landscape");

  // One make-move button in each layout, each in its own group.
  GameObject& landscape_group = Node("makeMove_landscape", p, {250.0f, 0.0f});
  GameObject& portrait_group = Node("makeMove_portrait", p, {0.0f, -440.0f});
  // Index 0 is the landscape button and index 1 the portrait one. They share a name and a handler,
  // so a confirmed move takes the same path in either layout.
  m.button_MakeMove[0] =
      ThemedButton("button_MakeMove", landscape_group, {}, "OK", [&m] { m.OnButtonMakeMove(); });
  m.button_MakeMove[1] =
      ThemedButton("button_MakeMove", portrait_group, {}, "OK", [&m] { m.OnButtonMakeMove(); });
  // Must come after both array entries are filled, since it switches the buttons stored there. The
  // game thus starts with no move to confirm.
  m.ActivateMakeMoveBtn(false);

  // The chat box: its lines, an input bound to the session's chat input, and
  // the icons that mark unread lines.
  GameObject& chat = Node("chatBox", p, {0.0f, -250.0f}, false);
  m.chatBox = chat;
  Backdrop("chatBox_bg", chat, kPanelColour, true, {640, 300});
  GameObject& lines = FittedLabel("chatbox_textList", chat, {0.0f, 30.0f}, "", 22);
  // The lines' 220 units and the input's 40 add up to 260 of the backdrop's 300 in height, and a
  // width of 600 leaves 20 units free on either side of its 640.
  lines.GetComponent<platform::UILabel>()->SetSize(600, 220);
  auto& list = lines.AddComponent<platform::UITextList>();
  // The list writes its lines into the label on the same object, so the label has to exist before
  // the list is added. The history limit comes from the game screen's own constant, as does the
  // input's character limit.
  list.SetTextLabel(lines.GetComponent<platform::UILabel>());
  list.SetParagraphHistory(PlayMenuManager::kChatHistory);
  m.chatbox_textList = lines;
  GameObject& input_object = FittedLabel("chat_input", chat, {0.0f, -120.0f}, "", 22);
  input_object.GetComponent<platform::UILabel>()->SetSize(600, 40);
  auto& input = input_object.AddComponent<platform::UIInput>();
  input.SetLabel(input_object.GetComponent<platform::UILabel>());
  input.SetCharacterLimit(PlayMenuManager::kChatInputLimit);
  // Capturing the input by reference is sound because the input itself stores this handler, so the
  // handler does not outlive what it refers to.
  input.AddOnSubmit([&m, &input] { m.OnChatInputSubmit(input); });
  // The mark is a child of the chat button and not of the chat box; inside the box it would be
  // hidden just when the box is closed and a new line needs pointing out. It is switched off until
  // then.
  m.chatbox_newMessageIcon.emplace_back(ThemedIcon("chatbox_newMessageIcon", m.button_chat->transform(), {34.0f, 22.0f},
                                                   "gfx_new_message", 30, kUnreadColour));
  m.chatbox_newMessageIcon.back()->SetActive(false);
}

// --- Pause menu and popups ---

void BuildPause(PlayMenuManager& m, HudScreenFit& fit, Transform& ui) {
  // Builds two sets of buttons on one panel, with the offline set active and the online set
  // inactive. The game screen gets both roots and switches between them; buttons of the same name
  // in the two sets are separate objects with the same handlers.
  GameObject& pause = Panel("gamePause", ui, 5, false);
  m.gamePause = pause;
  Cover("gamePause_bg", pause, fit);
  // Off line: resume, restart, draw, resign, save and exit, exit, settings.
  GameObject& offline = Node("gamePause_set_offline", pause);
  m.gamePause_set_offline = offline;
  Transform& off = offline.transform();
  // Resume carries the BackButton here. Each set of this menu, the settings panel and each popup
  // mark one such button, and it is the choice that agrees to nothing: resume, back, cancel,
  // reject or OK.
  ThemedButton("button_resume", off, {0.0f, 300.0f}, "hud_resume", [&m] { m.OnButtonResume(); }, 360)
      .AddComponent<BackButton>();
  ThemedButton("button_restart", off, {0.0f, 200.0f}, "hud_restart", [&m] { m.OnButtonRestart(); }, 360);
  GameObject& draw = ThemedButton("button_draw", off, {0.0f, 100.0f}, "hud_draw", [&m] { m.OnButtonDraw(); }, 360);
  // The icon's centre is 140 left of the button's centre. On a button 360 wide that is 40 in from
  // the left edge, and at a size of 40 it leaves 20 free, clear of the centred caption.
  ThemedIcon("icon_draw", draw, {-140.0f, 0.0f}, "gfx_draw", 40);
  GameObject& resign = ThemedButton("button_resign", off, {}, "hud_resign", [&m] { m.OnButtonResign(); }, 360);
  ThemedIcon("icon_resign", resign, {-140.0f, 0.0f}, "gfx_resign", 40);
  ThemedButton("button_saveAndExit", off, {0.0f, -100.0f}, "hud_save_exit", [&m] { m.OnButtonSaveAndExit(); }, 360);
  ThemedButton("button_exit", off, {0.0f, -200.0f}, "hud_exit", [&m] { m.OnButtonExit(); }, 360);
  ThemedButton("button_settings", off, {0.0f, -300.0f}, "hud_settings", [&m] { m.OnButtonSettings(); }, 360);
  // On line: resume, offer a draw, resign, settings; no exit, restart or save.
  GameObject& online = Node("gamePause_set_online", pause, {}, false);
  m.gamePause_set_online = online;
  Transform& on = online.transform();
  ThemedButton("button_resume", on, {0.0f, 300.0f}, "hud_resume", [&m] { m.OnButtonResume(); }, 360)
      .AddComponent<BackButton>();
  // Of the online set's buttons this is the one kept in a field, so the game screen can change it
  // while the menu exists. The others are reached through their handlers alone.
  m.button_offerDraw = ThemedButton(
      "button_offerDraw", on, {0.0f, 150.0f}, "hud_offer_draw", [&m] { m.OnButtonOfferDraw(); }, 360);
  ThemedIcon("icon_draw", m.button_offerDraw->transform(), {-140.0f, 0.0f}, "gfx_draw", 40);
  GameObject& resign_online =
      ThemedButton("button_resign", on, {}, "hud_resign", [&m] { m.OnButtonResign(); }, 360);
  ThemedIcon("icon_resign", resign_online, {-140.0f, 0.0f}, "gfx_resign", 40);
  ThemedButton("button_settings", on, {0.0f, -150.0f}, "hud_settings", [&m] { m.OnButtonSettings(); }, 360);
  // These two groups hold no widgets. They give the game screen's fields an object to switch, and
  // their starting states match the two button sets above.
  m.pauseMenu_OnlineGroup = Node("pauseMenu_OnlineGroup", pause, {}, false);
  m.pauseMenu_OfflineGroup = Node("pauseMenu_OfflineGroup", pause);

  // The settings a player changes during a game, run by the menus' settings
  // controller.
  GameObject& settings = Panel("panelSettings", ui, 6, false);
  m.panelSettings = settings;
  Cover("panelSettings_bg", settings, fit);
  MenuSettings& options = settings.AddComponent<MenuSettings>();
  // This panel has widgets for the volume, the piece speed and two toggles. The controller works
  // through the opt_ fields filled below, so an option added here needs its field assigned as
  // well.
  options.main = false;
  Text("settings_volume", settings, {0.0f, 440.0f}, kTextFont);
  options.opt_soundVolume = Slider("opt_soundVolume", settings, {0.0f, 385.0f}, 0);
  Text("settings_piece_speed", settings, {0.0f, 310.0f}, kTextFont);
  options.opt_piecesSpeed = Slider("opt_piecesSpeed", settings, {0.0f, 255.0f}, 0);
  options.opt_ShowMoves = Toggle("opt_ShowMoves", settings, {0.0f, 160.0f}, "settings_show_moves", 0, {});
  options.opt_CheckMoves = Toggle("opt_CheckMoves", settings, {0.0f, 70.0f}, "settings_confirm_move", 0, {});
  m.menuSettings = options;
  ThemedButton("button_settingsBack", settings, {0.0f, -500.0f}, "hud_back", [&m] {
    m.OnButtonSettingsBack();
  }).AddComponent<BackButton>();
}

// A popup: a frame of the local side's theme with its text and buttons.
GameObject& Popup(const std::string& name, Transform& ui) {
  // The name is used three times: for the panel, for its backdrop with _bg added, and for its text
  // with lbl_ in front. As a label's name is its word id, renaming a popup also changes which
  // words it shows. The caller adds the buttons and wires the returned object, which starts
  // hidden.
  GameObject& popup = Panel(name, ui, 7, false);
  platform::UISprite& frame = Backdrop(name + "_bg", popup, kPanelColour, true, {640, 400});
  Themed(frame.gameObject()).background_master = &frame;
  GameObject& text = FittedText("lbl_" + name, popup, {0.0f, 100.0f});
  // Wraps the text 40 units short of the 640-wide frame, 20 on either side.
  text.GetComponent<platform::UILabel>()->SetWidth(600);
  Themed(text);
  return popup;
}

// Draw and rematch each get three popups: one while the player's own request is out, one for a
// request coming in, and one for a refusal. A single button stands in the centre; a pair stands at
// -130 and 130, accept on the left.
void BuildPopups(PlayMenuManager& m, Transform& ui) {
  GameObject& draw_out = Popup("gamePause_DrawRequest_out", ui);
  ThemedButton("button_drawCancel", draw_out, {0.0f, -100.0f}, "hud_cancel", [&m] {
    m.OnButtonDrawCancel();
  }).AddComponent<BackButton>();
  GameObject& draw_in = Popup("gamePause_DrawRequest_in", ui);
  ThemedButton("button_drawAccept", draw_in, {-130.0f, -100.0f}, "hud_accept",
               [&m] { m.OnButtonDrawAccept(); });
  ThemedButton("button_drawReject", draw_in, {130.0f, -100.0f}, "hud_reject", [&m] {
    m.OnButtonDrawReject();
  }).AddComponent<BackButton>();
  GameObject& draw_reject = Popup("gamePause_DrawRequest_reject", ui);
  // A refused draw means the game goes on, so OK runs the same handler as the pause menu's resume
  // button.
  ThemedButton("button_ok", draw_reject, {0.0f, -100.0f}, "OK", [&m] { m.OnButtonResume(); })
      .AddComponent<BackButton>();
  m.gamePause_DrawRequest_out = draw_out;
  m.gamePause_DrawRequest_in = draw_in;
  m.gamePause_DrawRequest_reject = draw_reject;

  GameObject& rematch_out = Popup("gamePause_RematchRequest_out", ui);
  ThemedButton("button_rematchCancel", rematch_out, {0.0f, -100.0f}, "hud_cancel", [&m] {
    m.OnButtonRematchCancel();
  }).AddComponent<BackButton>();
  GameObject& rematch_in = Popup("gamePause_RematchRequest_in", ui);
  ThemedButton("button_rematchAccept", rematch_in, {-130.0f, -100.0f}, "hud_accept",
               [&m] { m.OnButtonRematchAccept(); });
  ThemedButton("button_rematchReject", rematch_in, {130.0f, -100.0f}, "hud_reject", [&m] {
    m.OnButtonRematchReject();
  }).AddComponent<BackButton>();
  GameObject& rematch_reject = Popup("gamePause_RematchRequest_reject", ui);
  // Back to the game-over panel, whose rematch button is now off.
  ThemedButton("button_ok", rematch_reject, {0.0f, -100.0f}, "OK", [&m] { m.OnButtonRematchCancel(); })
      .AddComponent<BackButton>();
  m.gamePause_RematchRequest_out = rematch_out;
  m.gamePause_RematchRequest_in = rematch_in;
  m.gamePause_RematchRequest_reject = rematch_reject;
}

// Lays out the four pieces a pawn can become from one table of name, glyph, place and handler.
// There is no button that closes the panel without a choice.
void BuildPromotion(PlayMenuManager& m, Transform& ui) {
  GameObject& panel = Panel("panel_Promotion", ui, 4, false);
  m.panel_Promotion = panel;
  Transform& p = panel.transform();
  Backdrop("panel_Promotion_bg", p, kPanelColour, true, {640, 220});
  struct Choice {
    const char* name;
    const char* piece;
    float x;
    void (PlayMenuManager::*handler)();
  };
  // Centres 150 apart with buttons 130 wide leave gaps of 20, and the outer buttons end at 225 +
  // 65 = 290, inside the backdrop's half width of 320.
  for (const Choice& c : {Choice{"button_promQ", "gfx_piece_queen", -225.0f, &PlayMenuManager::OnButtonPromQ},
                          Choice{"button_promR", "gfx_piece_rook", -75.0f, &PlayMenuManager::OnButtonPromR},
                          Choice{"button_promB", "gfx_piece_bishop", 75.0f, &PlayMenuManager::OnButtonPromB},
                          Choice{"button_promN", "gfx_piece_knight", 225.0f, &PlayMenuManager::OnButtonPromN}}) {
    // The handler is copied into h because c refers to an element of the temporary list, which is
    // gone once the loop ends. Capturing c by reference would leave the click with a dangling
    // reference.
    GameObject& button = ThemedButton(c.name, p, {c.x, 0.0f}, "", [&m, h = c.handler] { (m.*h)(); }, 130, 130);
    ThemedIcon(std::string("icon_") + c.piece, button, {}, c.piece, 100);
  }
}

// The step and autoplay buttons call the chess manager, which owns the replay, while the exit
// button goes to the game screen's pause handler. The back button is also stored in the chess
// manager so that it can change it.
void BuildReplayPlayer(PlayMenuManager& m, ChessManager& chess, Transform& ui) {
  GameObject& player = Panel("pgn_Player", ui, 2, false);
  m.pgn_Player = player;
  Transform& p = player.transform();
  chess.pgn_undo_btn = ThemedButton("btn_back", p, {-200.0f, -560.0f}, "", [&chess] { chess.OnButtonPgnBack(); }, 120);
  ThemedIcon("icon_back", chess.pgn_undo_btn->transform(), {}, "gfx_arrow_back", 56);
  GameObject& play = ThemedButton(
      "btn_autoplay", p, {0.0f, -560.0f}, "", [&chess] { chess.OnButtonPgnAutoPlay(); }, 120);
  m.pgnPlayer_icon_play = ThemedIcon("pgnPlayer_icon_play", play, {}, "gfx_play", 56);
  m.pgnPlayer_icon_pause = ThemedIcon("pgnPlayer_icon_pause", play, {}, "gfx_pause", 56);
  // Both icons must be assigned before this call, which sets the pair for a replay that is not
  // running.
  m.PgnPlayerIcons(false);
  GameObject& next = ThemedButton("btn_next", p, {200.0f, -560.0f}, "", [&chess] { chess.OnButtonPgnNext(); }, 120);
  ThemedIcon("icon_next", next, {}, "gfx_arrow_next", 56);
  ThemedButton("btn_exit", p, {0.0f, 560.0f}, "hud_exit", [&m] { m.OnButtonPause(); }, 200);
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
  Cover("panel_gameOver_bg", panel, fit);
  GameObject& column = Node("buttons_group", panel, {});
  // Despite its name this node holds the whole column: frame, players, reasons, rating and
  // buttons. The cover hangs from the panel instead, so it stays over the full screen when the
  // column moves.
  over.buttons_group = column;
  Transform& p = column.transform();
  platform::UISprite& frame = Sprite("frame", p, {0.0f, 50.0f}, {680.0f, 790.0f}, Color::White());
  // The depths build up from the back: the frame at -2, the players' plates at -1, and the text
  // above them. The frame takes presses itself, so a tap between two buttons stops there.
  frame.SetDepth(-2);
  frame.SetPressable(true);
  Themed(frame.gameObject()).background_master = &frame;

  static const char* kColourNames[2] = {"white", "black"};
  for (int slot = 0; slot < 2; ++slot) {
    const bool opponent = slot == 1;
    // Slot 0 stands on the left and slot 1 on the right. Plates 320 wide centred at -165 and 165
    // leave 10 between them and reach 325 on each side, within the frame's half width of 340.
    GameObject& side = Node("player_" + std::to_string(slot), p, {slot == 0 ? -165.0f : 165.0f, 300.0f});
    Transform& s = side.transform();
    platform::UISprite& plate = Sprite("plate", s, {0.0f, 10.0f}, {320.0f, 250.0f}, Color::White());
    plate.SetDepth(-1);
    Themed(plate.gameObject(), opponent).background_detailes = &plate;
    over.flag[slot] = Flag(s, {0.0f, 95.0f}, 48);
    over.info_playername[slot] = FittedLabel("info_playername", s, {0.0f, 40.0f}, "", 28, 300);
    over.set_timer[slot] = Node("set_timer", s, {0.0f, -10.0f});
    over.info_timer[slot] = FittedLabel("info_timer", over.set_timer[slot]->transform(), {}, "00:00", 28, 200);
    // The three results share one spot, so a player can have no more than one of them showing at a
    // time.
    over.info_Wins[slot] = FittedText("info_Wins", s, {0.0f, -70.0f}, 36);
    over.info_Looses[slot] = FittedText("info_Looses", s, {0.0f, -70.0f}, 36);
    over.info_Draw[slot] = FittedText("info_Draw", s, {0.0f, -70.0f}, 36);
    // The braces copy the handles, not the labels, so width and theme reach the real objects. The
    // fields must be filled before this loop.
    for (const Widget& label : {over.info_playername[slot], over.info_timer[slot], over.info_Wins[slot],
                                over.info_Looses[slot], over.info_Draw[slot]}) {
      label->GetComponent<platform::UILabel>()->SetWidth(300);
      Themed(*label.get(), opponent);
    }
  }
  // Reasons; those that name a colour exist once per colour.
  GameObject& reasons = Node("reasons", p, {0.0f, 115.0f});
  Transform& r = reasons.transform();
  // Gathers the 14 reason labels, five for each colour and four without one, for the shared
  // styling below. They all lie at the same place, so one at most may be shown.
  std::vector<Widget> reason_labels;
  for (int colour = 0; colour < 2; ++colour) {
    // Index 0 is white and 1 is black, in the fields as in the names. The suffix is part of the
    // word id, as in info2_Checkmated_white, so each colour has its own sentence.
    const std::string c = kColourNames[colour];
    // The inner assignment fills the game-over field and its value then goes into the list. A
    // reason left out of the list would miss its width and theme.
    reason_labels.push_back(over.info2_Checkmated[colour] = FittedText("info2_Checkmated_" + c, r, {}));
    reason_labels.push_back(over.info2_RESIGNED[colour] = FittedText("info2_RESIGNED_" + c, r, {}));
    reason_labels.push_back(over.info2_DISCONNECTED[colour] = FittedText("info2_DISCONNECTED_" + c, r, {}));
    reason_labels.push_back(over.info2_TimeOver[colour] = FittedText("info2_TimeOver_" + c, r, {}));
    reason_labels.push_back(over.info2_DrawByStalemate[colour] = FittedText("info2_DrawByStalemate_" + c, r, {}));
  }
  reason_labels.push_back(over.info2_DrawByAgreement = FittedText("info2_DrawByAgreement", r, {}));
  reason_labels.push_back(over.info2_DrawBy50 = FittedText("info2_DrawBy50", r, {}));
  reason_labels.push_back(over.info2_DrawByThreeFold = FittedText("info2_DrawByThreeFold", r, {}));
  reason_labels.push_back(over.info2_DrawByInsufficient = FittedText("info2_DrawByInsufficient", r, {}));
  for (const Widget& label : reason_labels) {
    label->GetComponent<platform::UILabel>()->SetWidth(640);
    Themed(*label.get());
  }

  // The rating on a chip: a dark one, or for a change the effect's chip in the
  // colour its number reads best on (the game screen picks the text colour).
  constexpr float kChipWidth = 400.0f, kChipHeight = 52.0f;
  over.set_elo_rating = Sprite("set_elo_rating", p, {0.0f, 45.0f}, {kChipWidth, kChipHeight}, kRatingChip).gameObject();
  Transform& rating = over.set_elo_rating->transform();
  // Makes one rating effect as large as the chip it lies on, so it hides the dark one completely.
  // Depths keep the parts in order: effect chip 1, number 2, mark 3. The number is thus readable
  // on either chip.
  const auto effect = [&](const char* name, Color chip_colour, const char* mark, Color mark_colour) {
    platform::UISprite& sprite = Sprite(name, rating, {}, {kChipWidth, kChipHeight}, chip_colour);
    GameObject& fx = sprite.gameObject();
    sprite.SetDepth(1);
    ThemedIcon("mark", fx, {-160.0f, 0.0f}, mark, 44, mark_colour)
        .GetComponent<platform::UISprite>()
        ->SetDepth(3);
    return Widget(fx);
  };
  over.elo_fx_green = effect("elo_fx_green", kGainChip, "gfx_rating_up", kGainText);
  over.elo_fx_red = effect("elo_fx_red", kLossChip, "gfx_rating_down", kLossText);
  over.elo_value = FittedLabel("elo_value", rating, {10.0f, 0.0f}, "", 30, 300);
  over.elo_value->GetComponent<platform::UILabel>()->SetDepth(2);
  over.infResigPanlty = FittedText("infResigPanlty", p, {0.0f, -20.0f}, 26);
  over.infResigPanlty->GetComponent<platform::UILabel>()->SetWidth(640);
  Themed(*over.infResigPanlty.get());
  // The check covers a text that has no language item; the flag is then skipped.
  if (LangItem* penalty = over.infResigPanlty->GetComponent<LangItem>()) penalty->dynamic_prefix = true;

  // Two columns of buttons, the last one centred.
  constexpr float kColumnX = 150.0f, kRowStep = 84.0f, kFirstRowY = -110.0f;
  constexpr int kButtonWidth = 280, kButtonHeight = 68;
  const auto button = [&](const char* name, const char* caption, float x, int row, std::function<void()> on_click) {
    // Rows count down from 0: row 2 lies at -110 - 84 * 2 = -278. A height of 68 leaves 16 between
    // rows, and columns at -150 and 150 with a width of 280 leave 20 between them.
    return Widget(ThemedButton(name, p, {x, kFirstRowY - kRowStep * static_cast<float>(row)}, caption,
                               std::move(on_click), kButtonWidth, kButtonHeight));
  };
  over.btn_undo[0] = button("btn_undo", "hud_take_back", -kColumnX, 0, [&m] { m.OnButtonMoveUndo(); });
  // The compact twin belongs to a compact layout this panel does not have; it
  // stays hidden so it never lies over another button.
  over.btn_undo[1] = ThemedButton("btn_undo_compact", p, {0.0f, kFirstRowY}, "", [&m] { m.OnButtonMoveUndo(); }, 80);
  ThemedIcon("icon_undo", over.btn_undo[1]->transform(), {}, "gfx_undo");
  over.btn_undo[1]->SetActive(false);
  // This button and the rematch button below take the same cell, so the two must never be active
  // together.
  over.btn_retake = button("btn_retake", "hud_play_again", kColumnX, 0, [&m] { m.OnButtonRestart(); });
  over.btn_offerRematch = button("btn_offerRematch", "hud_rematch", kColumnX, 0, [&m] { m.OnButtonRematchOffer(); });
  // Saving is handled by the game-over element itself; the other buttons of this column call the
  // game screen.
  over.btn_saveReplay = button("btn_saveReplay", "hud_save_replay", -kColumnX, 1, [&over] { over.OnBtnSaveReplay(); });
  // The handles of this button and the next are dropped, as no field needs them; the widgets live
  // on in the tree.
  button("btn_replay", "hud_replay", kColumnX, 1, [&m] { m.OnPGN_Replay(); });
  button("btn_exit", "hud_menu", 0.0f, 2, [&m] { m.OnButtonExit(); });
}

// Builds one full-screen colour frame and one sound for each outcome. The panel and its frames all
// start inactive, so a flash needs both the panel and one frame switched on.
void BuildFlash(PlayMenuManager& m, HudScreenFit& fit, Transform& ui) {
  GameObject& flash = Panel("frameFxPanel", ui, 9, false);
  SoundPanelFx& fx = flash.AddComponent<SoundPanelFx>();
  fx.frameFxPanel = flash;
  fx.aSource = flash.AddComponent<platform::AudioSource>();
  // The position is the outcome's id: 0 lost, 1 draw, 2 won. Names, colours, frames and clips
  // share it, so a reordering has to be made in both tables and wherever an id is passed.
  static const char* kNames[SoundPanelFx::kFlashes] = {"frame_lost", "frame_draw", "frame_won"};
  static const Color kColours[SoundPanelFx::kFlashes] = {kLossColour, kDrawColour, kWinColour};
  for (int id = 0; id < SoundPanelFx::kFlashes; ++id) {
    GameObject& frame = Node(kNames[id], flash, {}, false);
    auto& sprite = frame.AddComponent<platform::UISprite>();
    sprite.SetSize(kCoverWidth, kCoverHeight);
    sprite.SetColor(kColours[id]);
    // The size set above is a starting value; being in the covers list is what gets the frame
    // stretched to the screen's aspect.
    fit.covers.emplace_back(frame);
    fx.frameFxElements[id] = frame;
    // The clip's name is built from the frame's, so frame_lost plays sfx_frame_lost. Renaming a
    // frame also changes the sound it asks for.
    fx.aClips[id] = std::make_shared<platform::AudioClip>(platform::AudioClip{std::string("sfx_") + kNames[id], 1.5f});
  }
  m.gameoverSoundFx = fx;
}

}  // namespace

PlayMenuManager& BuildGameSceneHud(ChessManager& chess, PlayerTimeManager& clocks) {
  // The atlases come first because the widgets below refer to flags and icons by sprite name, and
  // the menu takes its flag list from FlagSprites.
  RegisterFlagsAtlas();
  RegisterIconsAtlas();
  GameObject& ui = GameObject::Create("UI Root");
  ui.AddComponent<platform::UIRoot>();
  HudScreenFit& fit = ui.AddComponent<HudScreenFit>();
  PlayMenuManager& menu = ui.AddComponent<PlayMenuManager>();
  // The game screen gets its partners before any widget is built, since the builders already call
  // into it. The link to the clocks runs both ways, so both ends are set here.
  menu.chessManager = chess;
  menu.playerTimeManager = clocks;
  menu.atlas_flags = FlagSprites();
  menu.audioSource = ui.AddComponent<platform::AudioSource>();
  menu.sound_chatMessage = std::make_shared<platform::AudioClip>(platform::AudioClip{"sfx_chat_message", 0.3f});
  clocks.playMenuManager = menu;

  Transform& root = ui.transform();
  // The number passed to Panel, not the order of these calls, gives the stacking: game 1, replay
  // 2, game over 3, promotion 4, pause 5, settings 6, popups 7, flash 9, leave screen 10. A new
  // panel needs a number that fits this row.
  BuildGamePanel(menu, fit, root);
  BuildPromotion(menu, root);
  BuildReplayPlayer(menu, chess, root);
  BuildGameOver(menu, chess, clocks, fit, root);
  BuildPause(menu, fit, root);
  BuildPopups(menu, root);
  BuildFlash(menu, fit, root);
  // Has the highest number of all the panels, so that while it is shown it covers the popups and
  // the flash too.
  GameObject& leave = Panel("panel_screen_ads", root, 10, false);
  Cover("panel_screen_ads_bg", leave, fit);
  FittedText("hud_loading", leave, {}, 40);
  menu.panel_screen_ads = leave;
  return menu;
}
