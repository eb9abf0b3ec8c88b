// The panels of the online screens (lobby, time control, profile and the two
// automatic-matching screens) and the two play-request popups over the lobby.
// Their controllers come with the online screens; until then the graph moves
// through the panels alone.
#include "app/menu_replay_widgets.h"
#include "app/menu_scene_parts.h"
#include "app/menu_widgets.h"
#include "menus/fx_panel_alpha.h"
#include "menus/menu_manager.h"
#include "menus/menu_screen.h"

using platform::GameObject;
namespace w = menu_widgets;

namespace {

constexpr int kPopupDepth = 65;

Fx_PanelAlpha& PlayRequestPopup(MenuSceneParts& parts, const std::string& name, const std::string& word_id,
                                MenuScreen& host) {
  MenuManager& m = parts.manager;
  platform::UIPanel& panel = w::Panel(name, parts.ui_root, kPopupDepth);
  GameObject& object = panel.gameObject();
  w::Backdrop("backdrop", object, {0.0f, 0.0f, 0.0f, 0.6f}, true);
  w::Sprite("frame", object, {}, {620.0f, 420.0f}, w::kButtonQuiet);
  w::Text(word_id, object, {0.0f, 120.0f}, w::kButtonFont);
  Fx_PanelAlpha& fade = object.AddComponent<Fx_PanelAlpha>();
  fade.menuShared = m;
  fade.panel = panel;
  fade.panel_to_disable = host.gameObject().GetComponent<platform::UIPanel>();
  object.SetActive(false);
  return fade;
}

}  // namespace

void BuildOnlineScreens(MenuSceneParts& parts) {
  MenuManager& m = parts.manager;
  MenuScreen& lobby = AddScreen(parts, MenuName::OnlineMenu, "OnlineMenu", "online_title", {.forward = false});
  w::Button("button_automatch", lobby.gameObject(), {0.0f, 0.0f}, "online_automatch", [&m] { m.OnButtonAutomatch(); });
  AddScreen(parts, MenuName::TimeControlMenue, "TimeControlMenu", "time_control_title");
  AddScreen(parts, MenuName::ProfileMenue, "ProfileMenu", "profile_title");
  MenuScreen& waiting = AddScreen(parts, MenuName::Automatch1, "Automatch1", "automatch_title");
  (void)waiting;
  MenuScreen& found = AddScreen(parts, MenuName::Automatch2, "Automatch2", "automatch_waiting", {.forward = false});
  (void)found;
  m.requsetPlay_Rx = PlayRequestPopup(parts, "requsetPlay_Rx", "play_request_in", lobby);
  m.requsetPlay_Tx = PlayRequestPopup(parts, "requsetPlay_Tx", "play_request_out", lobby);
}

void BuildReplayScreen(MenuSceneParts& parts) {
  BuildMenuReplayWidgets(parts, AddScreen(parts, MenuName::MenuReplay, "MenuReplay", "replays_title", {.forward = false}));
}
