// The online screens: the lobby with its player list, chat and the two
// play-request popups, and the time-control, profile and two automatic-matching
// screens.
#include "app/flags_atlas.h"
#include "app/menu_replay_widgets.h"
#include "app/menu_scene_parts.h"
#include "app/widgets.h"
#include "menus/fx_panel_alpha.h"
#include "menus/menu_manager.h"
#include "menus/menu_screen.h"
#include "online/m_item_modes.h"
#include "online/m_item_player_entry.h"
#include "online/menu_automatch.h"
#include "online/menu_automatch2.h"
#include "online/menu_online.h"
#include "online/menu_time_control.h"
#include "online/menu_user_info.h"
#include "platform/ui/ui_atlas.h"
#include "platform/ui/ui_input.h"
#include "online/scroll_manager.h"
#include "platform/runtime/template.h"
#include "platform/runtime/transform.h"
#include "platform/ui/ui_button_message.h"
#include "platform/ui/ui_scroll_bar.h"
#include "platform/ui/ui_text_list.h"
#include "session/session_manager.h"

using platform::Color;
using platform::GameObject;
namespace w = widgets;

namespace {

// Far above the depth of the list rows, so a popup's backdrop and frame cover the lobby behind
// them.
constexpr int kPopupDepth = 65;
constexpr int kRowDepth = 12;
// The rows are laid out in list units (row i at 692 - 210 i); the list is scaled
// to the canvas.
constexpr float kListScale = 0.4f;
// In list units. At the list scale of 0.4 a row is 600 by 76 canvas pixels, and the step of 210
// becomes 84, which leaves 8 pixels between rows. Changing the height or the scale changes that
// gap.
constexpr platform::Vector2 kRowSize{1500.0f, 190.0f};
// Canvas pixels: text is drawn at its own size, whatever the row's scale.
constexpr int kRowFont = 22;

// Returns the object it was given, so a node can be created and scaled in one expression. Depth
// keeps a scale of 1.
GameObject& Scaled(GameObject& object, float scale) {
  object.transform().SetLocalScale({scale, scale, 1.0f});
  return object;
}

// One player row: the row object holds the entry, its content panel fades, and
// the background inside it is the challenge button (the row is its grandparent).
mItem_PlayerEntry& BuildPlayerRow(GameObject& row) {
  mItem_PlayerEntry& entry = row.AddComponent<mItem_PlayerEntry>();
  platform::UIPanel& main = w::CanvasPanel("main", row, kRowDepth);
  entry.sprite_main = main;
  GameObject& content = main.gameObject();
  platform::UISprite& bg = w::Sprite("button", content, {}, kRowSize, w::kButton);
  auto& button = bg.gameObject().AddComponent<platform::UIButton>();
  auto& message = bg.gameObject().AddComponent<platform::UIButtonMessage>();
  // The handler is named by a string, so the compiler cannot catch a mismatch: the spelling must
  // stay exactly that of the method it is meant to reach. No receiver is set here; the entry keeps
  // the component so that one can be given later.
  message.SetFunctionName("RequetPlay_Tx");
  entry.BG = bg;
  entry.btn = button;
  entry.button_message = message;
  auto label = [&](const char* name, platform::Vector2 at) -> platform::WeakRef<platform::UILabel> {
    platform::UILabel& l = w::PlainText(name, content, at, "", kRowFont);
    // The text shares a panel with the background sprite, so it is raised to be drawn over it.
    l.SetDepth(1);
    return platform::WeakRef<platform::UILabel>(l);
  };
  // Positions are in row units measured from the centre, with one line of text at y 40 and a
  // second at y -45. The row reaches from -750 to 750, so the rating at -620 ends up 248 canvas
  // pixels left of centre once scaled by 0.4.
  entry.elo = label("elo", {-620.0f, 40.0f});
  entry.player_name = label("player_name", {-200.0f, 40.0f});
  entry.city = label("city", {-200.0f, -45.0f});
  entry.stats = label("stats", {250.0f, 40.0f});
  entry.forcequits = label("forcequits", {560.0f, 40.0f});
  entry.time_limit = label("time_limit", {250.0f, -45.0f});
  entry.time_movemax = label("time_movemax", {420.0f, -45.0f});
  entry.time_incr = label("time_incr", {600.0f, -45.0f});
  platform::UISprite& flag = w::Sprite("flag", content, {-620.0f, -45.0f}, {86.0f, 60.0f}, Color::White());
  flag.SetAtlas(kFlagsAtlas);
  flag.SetDepth(1);
  entry.flag = flag;
  // The stability marker, coloured by the player's percentage.
  platform::UISprite& lan = w::Icon("lan", content, {690.0f, 40.0f}, "gfx_stability", 80.0f, Color::White());
  entry.lan = lan;
  // Green, orange, red: the position in the list is all that tells the shades apart, so keep the
  // order when changing a colour. The same goes for the background tints below, which are grey,
  // blue and red.
  entry.lan_color = {Color{0.36f, 0.71f, 0.02f}, Color{0.99f, 0.6f, 0.18f}, Color{0.87f, 0.23f, 0.0f}};
  entry.bg_colors = {Color{0.5f, 0.5f, 0.5f, 0.5f}, Color{0.22f, 0.36f, 0.52f, 0.9f}, Color{0.45f, 0.2f, 0.2f, 0.9f}};
  return entry;
}

// Hands out a recipe instead of a finished row: the lambda builds one when the template calls it.
// It captures nothing, so it does not depend on the lobby still being under construction. The row
// is left unscaled because the list's "rows" node already applies the scale; scaling here as well
// would shrink it twice.
platform::Template PlayerRowTemplate() {
  return platform::Template("lobby_player_row", [] () -> GameObject& {
    GameObject& row = GameObject::Create("entry");
    BuildPlayerRow(row);
    return row;
  });
}

// Builds what both request popups have in common: a panel under the UI root, a dimming backdrop, a
// frame and the fade component. Being outside the lobby's own object, the popup is not faded or
// hidden along with it. The result is still active; each caller adds its content, then hides it.
Fx_PanelAlpha& PlayRequestPopup(MenuSceneParts& parts, const std::string& name, MenuScreen& host) {
  MenuManager& m = parts.manager;
  platform::UIPanel& panel = w::CanvasPanel(name, parts.ui_root, kPopupDepth);
  GameObject& object = panel.gameObject();
  w::Backdrop("backdrop", object, {0.0f, 0.0f, 0.0f, 0.6f}, true);
  w::Sprite("frame", object, {}, {660.0f, 460.0f}, w::kButtonQuiet);
  Fx_PanelAlpha& fade = object.AddComponent<Fx_PanelAlpha>();
  fade.menuShared = m;
  fade.panel = panel;
  // The fade gets the lobby's panel as well as its own, so it can act on the screen behind the
  // popup. The host must therefore already carry a UIPanel.
  fade.panel_to_disable = host.gameObject().GetComponent<platform::UIPanel>();
  return fade;
}

// Reuses the list's row layout for a single player. This row has no scaled parent, so its own node
// carries the scale; at 600 pixels wide it fits inside the 660-pixel popup frame. The
// automatic-matching screen uses it too.
mItem_PlayerEntry& PopupRow(GameObject& popup) {
  GameObject& row = Scaled(w::Node("entry", popup, {0.0f, 20.0f}), kListScale);
  return BuildPlayerRow(row);
}

// The popup's parts are shared out: the list receives the row that shows the challenger, the two
// buttons call the lobby's menu, and the manager keeps the fade through which the popup is shown.
void BuildIncomingPopup(MenuSceneParts& parts, MenuScreen& lobby, MenuOnline& online, ScrollManager& list) {
  Fx_PanelAlpha& fade = PlayRequestPopup(parts, "requsetPlay_Rx", lobby);
  GameObject& object = fade.gameObject();
  w::Text("play_request_in", object, {0.0f, 150.0f}, w::kButtonFont);
  list.pfb_playerEntry_rx = PopupRow(object);
  w::Button("button_accept", object, {150.0f, -150.0f}, "accept", [&online] { online.RequetPlay_Rx_accept(); },
            {280.0f, 90.0f});
  w::Button("button_decline", object, {-150.0f, -150.0f}, "decline", [&online] { online.RequetPlay_Rx_cancell(); },
            {280.0f, 90.0f}, w::kButtonQuiet);
  object.SetActive(false);
  parts.manager.requsetPlay_Rx = fade;
}

// Three messages share the spot at (0, 150), so no two should be visible together. The modes
// component holds the first two, waiting and declined, as its alternatives. The third is outside
// its control, so it is switched off here and handed to the menu separately.
void BuildOutgoingPopup(MenuSceneParts& parts, MenuScreen& lobby, MenuOnline& online, ScrollManager& list) {
  Fx_PanelAlpha& fade = PlayRequestPopup(parts, "requsetPlay_Tx", lobby);
  GameObject& object = fade.gameObject();
  mItem_Modes& modes = object.AddComponent<mItem_Modes>();
  modes.mode1.emplace_back(w::Text("play_request_out", object, {0.0f, 150.0f}, w::kButtonFont).gameObject());
  modes.mode2.emplace_back(w::Text("play_request_declined", object, {0.0f, 150.0f}, w::kButtonFont).gameObject());
  online.requset_tx_mode = modes;
  GameObject& unreachable = w::Text("play_request_unreachable", object, {0.0f, 150.0f}, w::kButtonFont).gameObject();
  unreachable.SetActive(false);
  online.request_unreachable = unreachable;
  list.pfb_playerEntry_tx = PopupRow(object);
  // The one button serves all three messages, so closing a declined or unreachable request also
  // goes through the cancel handler.
  w::Button("button_close", object, {0.0f, -150.0f}, "cancel", [&online] { online.RequetPlay_Tx_cancell(); },
            {280.0f, 90.0f}, w::kButtonQuiet);
  object.SetActive(false);
  parts.manager.requsetPlay_Tx = fade;
}

// The bar belongs to the unscaled screen, so its numbers are canvas pixels. It is centred on y 30
// like the list, and its left edge at 318 clears the rows, which end at 280 (list centre -20 plus
// half of 600).
platform::UIScrollBar& ListScrollBar(GameObject& parent) {
  platform::UISprite& track = w::Sprite("scrollbar", parent, {330.0f, 30.0f}, {24.0f, 620.0f}, w::kButtonQuiet);
  // Starts as long as the track; it is registered below as the foreground, the part the scroll bar
  // moves and resizes.
  platform::UISprite& thumb = w::Sprite("thumb", track.gameObject(), {}, {24.0f, 620.0f}, w::kAccent);
  auto& bar = track.gameObject().AddComponent<platform::UIScrollBar>();
  bar.SetDirection(platform::UISlider::Direction::Vertical);
  bar.SetForegroundWidget(&thumb);
  return bar;
}

// The text list writes its lines into the label on the same object. The box spans y -445 to -295,
// between the scroll bar's lower end at -280 and the top of the input line at -448; a taller box
// would run into one of them.
platform::UITextList& ChatList(GameObject& parent) {
  platform::UILabel& text = w::PlainText("chat", parent, {0.0f, -370.0f}, "", 24);
  text.SetSize(640, 150);
  auto& list = text.gameObject().AddComponent<platform::UITextList>();
  list.SetTextLabel(&text);
  return list;
}

// The line the player types for the lobby chat; submitting sends it and empties
// the field.
void ChatInput(GameObject& parent) {
  platform::UISprite& bar = w::Sprite("chat_input", parent, {0.0f, -468.0f}, {640.0f, 40.0f}, w::kButtonQuiet);
  platform::UILabel& text = w::PlainText("value", bar.gameObject(), {}, "", 24);
  text.SetSize(620, 36);
  text.SetDepth(1);
  auto& input = bar.gameObject().AddComponent<platform::UIInput>();
  input.SetLabel(&text);
  input.SetCharacterLimit(static_cast<int>(MenuOnline::kChatLineLength));
  // The callback is stored on the very input it refers to, so the reference lasts as long as the
  // callback. An empty line is dropped without sending. The text is sent before the field is
  // cleared, since clearing first would lose it.
  input.AddOnSubmit([&input] {
    if (input.value().empty()) return;
    SessionManager::ChatInput(input.value());
    input.SetValue("");
  });
}

// The menu and the scroll list are created before the popups, because both popup builders take
// references to them and fill in further fields.
void BuildLobby(MenuSceneParts& parts) {
  MenuManager& m = parts.manager;
  MenuScreen& lobby = AddScreen(parts, MenuName::OnlineMenu, "OnlineMenu", "online_title", {.forward = false});
  GameObject& screen = lobby.gameObject();
  MenuOnline& online = screen.AddComponent<MenuOnline>();
  online.menuManager = m;
  m.menuOnline = online;

  GameObject& list_object = w::Node("list", screen, {-20.0f, 30.0f});
  // Only this inner node is scaled; the list object around it stays in canvas pixels. Row 0 at 692
  // list units lands at 692 * 0.4 + 30, about 307 on the canvas, and row 1 at about 223.
  GameObject& rows = Scaled(w::Node("rows", list_object), kListScale);
  ScrollManager& list = list_object.AddComponent<ScrollManager>();
  list.pfb_playerEntry = PlayerRowTemplate();
  list.sys = screen;
  list.pEntrysListRoot = rows;
  list.slider_pEntrysList = ListScrollBar(screen);
  online.scroll = list;

  online.chatList = ChatList(screen);
  ChatInput(screen);
  GameObject& searching = w::Text("lobby_searching", screen, {0.0f, 440.0f}).gameObject();
  online.status_searching = searching;
  GameObject& no_connection = w::Text("lobby_no_connection", screen, {0.0f, 390.0f}).gameObject();
  // Hidden at first, while the searching line above starts visible.
  no_connection.SetActive(false);
  online.status_no_connection = no_connection;
  GameObject& automatch =
      w::Button("button_automatch", screen, {170.0f, -560.0f}, "online_automatch", [&m] { m.OnButtonAutomatch(); },
                {300.0f, 96.0f});
  online.btn_automatch = automatch.GetComponent<platform::UIButton>();
  // These nodes have no sprite, text or handler; they give the menu's fields objects to refer to.
  GameObject& social = w::Node("fb_root", screen, {0.0f, -480.0f});
  online.fb_root = social;
  online.btn_fb_login = w::Node("btn_fb_login", social);
  online.btn_fb_invite = w::Node("btn_fb_invite", social);
  online.btn_fb_request = w::Node("btn_fb_request", social);

  BuildIncomingPopup(parts, lobby, online, list);
  BuildOutgoingPopup(parts, lobby, online, list);
}

// A slider with its value label above it.
platform::UISlider& LabelledSlider(GameObject& parent, const std::string& name, float y, int steps,
                                   platform::WeakRef<platform::UILabel>& label) {
  // The label goes out through the reference and the slider is returned, so a caller fills both
  // matching slots in one statement. The label starts empty.
  label = w::PlainText("lbl_" + name, parent, {0.0f, y + 50.0f}, "");
  return w::Slider(name, parent, {0.0f, y}, steps);
}

// The slots are move maximum, limit and increment, in that order, and a slider and its label must
// use the same index. The first two sliders sit directly on the screen.
void BuildTimeControl(MenuSceneParts& parts) {
  MenuScreen& screen = AddScreen(parts, MenuName::TimeControlMenue, "TimeControlMenu", "time_control_title");
  GameObject& object = screen.gameObject();
  MenuTimeControl& time = object.AddComponent<MenuTimeControl>();
  parts.manager.menuTimeControl = time;
  time.time_slider[0] =
      LabelledSlider(object, "slider_movemax", 300.0f, MenuTimeControl::kMovemaxSteps, time.lbl_time_vaue[0]);
  time.time_slider[1] =
      LabelledSlider(object, "slider_limit", 100.0f, MenuTimeControl::kLimitSteps, time.lbl_time_vaue[1]);
  // The increment slider gets a panel of its own, so it and its label can be faded or switched as
  // one without touching the other two.
  GameObject& increment = w::CanvasPanel("increment", object, 11).gameObject();
  time.incrSliderPanel = increment.GetComponent<platform::UIPanel>();
  time.time_slider[2] =
      LabelledSlider(increment, "slider_incr", -100.0f, MenuTimeControl::kIncrementSteps, time.lbl_time_vaue[2]);
}

void BuildAutomatchFilter(MenuSceneParts& parts) {
  MenuScreen& screen = AddScreen(parts, MenuName::Automatch1, "Automatch1", "automatch_title");
  GameObject& object = screen.gameObject();
  MenuAutomatch& filter = object.AddComponent<MenuAutomatch>();
  parts.manager.menuAutomatch1 = filter;
  // Builds one range: a label at y + 60, the lower bound at y and the upper bound at y - 60. For
  // "limit" at 160 that gives 220, 160 and 100, and the next label stands at 20. The change
  // handlers capture only the filter, not this lambda's locals, so they remain valid after the
  // function returns.
  auto pair = [&](const std::string& name, float y, int steps, platform::WeakRef<platform::UILabel>& label,
                  platform::WeakRef<platform::UISlider>& low, platform::WeakRef<platform::UISlider>& high) {
    label = w::PlainText("lbl_" + name, object, {0.0f, y + 60.0f}, "");
    platform::UISlider& lower = w::Slider(name + "_min", object, {0.0f, y}, steps);
    platform::UISlider& upper = w::Slider(name + "_max", object, {0.0f, y - 60.0f}, steps);
    // Each end reports to its own handler, which lets the filter tell which bound was moved.
    lower.AddOnChange([&filter] { filter.OnValueChangeMin(); });
    upper.AddOnChange([&filter] { filter.OnValueChangeMax(); });
    low = lower;
    high = upper;
  };
  pair("movemax", 360.0f, MenuTimeControl::kMovemaxSteps, filter.lbl_time_vaue[0], filter.time_slider_min[0],
       filter.time_slider_max[0]);
  pair("limit", 160.0f, MenuTimeControl::kLimitSteps, filter.lbl_time_vaue[1], filter.time_slider_min[1],
       filter.time_slider_max[1]);
  pair("elo", -40.0f, MenuAutomatch::kEloSteps, filter.lbl_elo, filter.elo_slider_min, filter.elo_slider_max);
  filter.lbl_lanStability = w::PlainText("lbl_lan", object, {0.0f, -180.0f}, "");
  platform::UISlider& lan = w::Slider("lan", object, {0.0f, -240.0f}, MenuAutomatch::kLanSteps);
  // A single threshold without an upper partner, so it reports through the handler for minimums.
  lan.AddOnChange([&filter] { filter.OnValueChangeMin(); });
  filter.lanStability_slider = lan;
}

// The screen has two boxes at the same origin, one for the search and one for the opponent found.
// It opens on the search, with a count of 0.
void BuildAutomatchWaiting(MenuSceneParts& parts) {
  MenuScreen& screen =
      AddScreen(parts, MenuName::Automatch2, "Automatch2", "automatch_waiting", {.forward = false});
  GameObject& object = screen.gameObject();
  MenuAutomatch2& waiting = object.AddComponent<MenuAutomatch2>();
  waiting.mManager = parts.manager;
  parts.manager.menuAutomatch2 = waiting;
  GameObject& searching = w::Node("box_searching", object);
  w::Text("automatch_players_waiting", searching, {0.0f, 120.0f});
  waiting.lbPcount = w::PlainText("count", searching, {0.0f, 40.0f}, "0", w::kTitleFont);
  GameObject& found = w::Node("box_found", object);
  waiting.entry = PopupRow(found);
  found.SetActive(false);
  // The index stands for the state: 0 is searching, 1 is found. Swapping them would show the wrong
  // box.
  waiting.boxState = {platform::WeakRef<GameObject>(searching), platform::WeakRef<GameObject>(found)};
}

// Flag buttons are 100 pixels square, so this step leaves 10 pixels between neighbours, both
// across and down.
constexpr float kFlagStep = 110.0f;

// Only the button object is returned, so the names "_flag" and "_code" are what identify the parts
// inside it. The click message is added without a function name, which has to be filled in for
// each button made. In the 100-pixel square the flag covers y -16 to 44 and the code -47 to -17,
// so they do not overlap.
platform::Template FlagButtonTemplate() {
  return platform::Template("profile_flag_button", []() -> GameObject& {
    GameObject& button = GameObject::Create("flag_button");
    platform::UISprite& bg = button.AddComponent<platform::UISprite>();
    bg.SetSize(100, 100);
    bg.SetColor(w::kButtonQuiet);
    button.AddComponent<platform::UIButtonMessage>();
    platform::UISprite& flag = w::Sprite("_flag", button, {0.0f, 14.0f}, {86.0f, 60.0f}, Color::White());
    flag.SetDepth(1);
    // The flag's code, which the picker writes in.
    platform::UILabel& code = w::PlainText("_code", button, {0.0f, -32.0f}, "", w::kSmallFont);
    code.SetSize(96, 30);
    code.SetDepth(1);
    return button;
  });
}

// Unlike the chat line, this field has no submit handler: typing changes only the field, and the
// profile reads the name from the reference it is given.
platform::UIInput& NameInput(GameObject& parent) {
  platform::UISprite& bar = w::Sprite("name_input", parent, {0.0f, 300.0f}, {480.0f, 80.0f}, w::kButtonQuiet);
  platform::UILabel& text = w::PlainText("value", bar.gameObject(), {}, "", w::kButtonFont);
  text.SetDepth(1);
  auto& input = bar.gameObject().AddComponent<platform::UIInput>();
  input.SetLabel(&text);
  input.SetCharacterLimit(MenuUserInfo::kNameLength);
  return input;
}

// The picker is a sibling of the main page rather than its child, so either can be shown while the
// other is hidden.
void BuildFlagPicker(MenuUserInfo& profile, GameObject& screen) {
  GameObject& picker = w::Node("flagSelect_root", screen);
  profile.flagSelect_root = picker;
  // Two and a half steps left of centre is -275, which centres a row of six columns: the sixth
  // stands at +275.
  profile.flags_pivot = w::Node("flags_pivot", picker, {-kFlagStep * 2.5f, 300.0f});
  profile.flag_button = FlagButtonTemplate();
  profile.colum_offset = kFlagStep;
  profile.row_offset = kFlagStep;
  profile.lbl_slots_alphabet = w::PlainText("lbl_slots_alphabet", picker, {0.0f, -300.0f}, "");
  profile.lbl_slots_num = w::PlainText("lbl_slots_num", picker, {0.0f, -360.0f}, "");
  w::IconButton("button_prev", picker, {-200.0f, -430.0f}, "gfx_arrow_back", [&profile] { profile.OnButtonSlotPrew(); },
                {200.0f, 80.0f}, w::kButtonQuiet);
  w::IconButton("button_next", picker, {200.0f, -430.0f}, "gfx_arrow_next", [&profile] { profile.OnButtonSlotNext(); },
                {200.0f, 80.0f}, w::kButtonQuiet);
}

void BuildProfile(MenuSceneParts& parts) {
  // Reached from the settings the profile shows no back button; its forward
  // button, which applies the profile, then leads back to the settings.
  MenuScreen& screen = AddScreen(parts, MenuName::ProfileMenue, "ProfileMenu", "profile_title",
                                 {.forward_word = "ok", .forward_leads_back = true});
  GameObject& object = screen.gameObject();
  MenuUserInfo& profile = object.AddComponent<MenuUserInfo>();
  parts.manager.menuUserInfo = profile;
  GameObject& main = w::Node("main_root", object);
  profile.main_root = main;
  profile.opt_pName_input = NameInput(main);
  // Group 1 makes the two gender toggles exclude each other, while the city toggle below uses 0 to
  // stay independent. Their callbacks are empty because the toggles only hold a state for the
  // profile to read.
  profile.check_gender_M = w::Toggle("check_gender_M", main, {0.0f, 180.0f}, "profile_male", 1, [] {});
  profile.check_gender_F = w::Toggle("check_gender_F", main, {0.0f, 90.0f}, "profile_female", 1, [] {});
  profile.check_showCity = w::Toggle("check_showCity", main, {0.0f, -20.0f}, "profile_show_city", 0, [] {});
  profile.lbl_city = w::PlainText("lbl_city", main, {0.0f, -100.0f}, "---");
  w::Button("button_flag", main, {0.0f, -220.0f}, "profile_flag", [&profile] { profile.OnButtonSelectFlag(); });
  platform::UISprite& icon = w::Sprite("flag_icon", main, {-300.0f, -220.0f}, {86.0f, 60.0f}, Color::White());
  icon.SetDepth(1);
  profile.spr_flag_icon = icon;
  // Looked up once while the screen is built, so the atlas has to be available by then.
  profile.atlas_flags = platform::UIAtlas::Find(kFlagsAtlas);
  BuildFlagPicker(profile, object);
}

}  // namespace

// Each builder registers its own menu with the manager and reads nothing from the others, so they
// do not depend on this order.
void BuildOnlineScreens(MenuSceneParts& parts) {
  BuildLobby(parts);
  BuildTimeControl(parts);
  BuildProfile(parts);
  BuildAutomatchFilter(parts);
  BuildAutomatchWaiting(parts);
}

// Creates only the screen frame, without a forward button, and passes it on to be filled with the
// replay widgets.
void BuildReplayScreen(MenuSceneParts& parts) {
  BuildMenuReplayWidgets(parts, AddScreen(parts, MenuName::MenuReplay, "MenuReplay", "replays_title", {.forward = false}));
}
