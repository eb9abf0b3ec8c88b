// PlayMenuManager: set-up, names and flags, layouts and the per-frame display.
#include "game_screen/play_menu_manager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "board/board_visual.h"
#include "board/drag_mouse_orbit.h"
#include "game_screen/element_game_over.h"
#include "game_screen/hud_screen_fit.h"
#include "game_screen/neighbour_calls.h"
#include "game_screen/player_time_manager.h"
#include "game_screen/replay_manager.h"
#include "game_screen/settings_log_line.h"
#include "game_screen/scene_views.h"
#include "game_screen/game_screen_hooks.h"
#include "menus/view_group_button.h"
#include "platform/runtime/application.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/scene_manager.h"
#include "platform/runtime/time.h"
#include "platform/runtime/transform.h"
#include "rules/chess_manager.h"
#include "session/session_manager.h"

using platform::Screen;
using platform::ScreenOrientation;

namespace {

// How far the full stats elements stand in from their edge, without and with
// a banner; negative values move them in.
constexpr float kStatsYWithoutBanner = -24.0f;
// With a banner the inset depends on the view. AdsBannerUI() picks one of these two, and the 2D
// value moves the elements further in.
constexpr float kStatsYBanner3D = -250.0f;
constexpr float kStatsYBanner2D = -320.0f;
// The full stats elements stand left of the board: the local player's below
// the board, near the bottom edge, the opponent's above it, near the top edge.
// The bottom inset leaves room for the clock and move time under the name.
constexpr float kStatsSideInset = 250.0f;
constexpr float kStatsTopInset = 36.0f;
constexpr float kStatsBottomInset = 130.0f;
// Screens squarer than this draw the stats elements smaller.
constexpr float kSquareScreenRatio = 1.4f;
// Applied to all three axes of the full stats elements; the compact ones are not scaled.
constexpr float kSquareScreenStatsScale = 0.8f;

// Strips spaces at both ends, not tabs or line breaks. Text made of spaces gives "". For "  Ann "
// the first kept character is at 2 and the last at 4, so the length is 4 - 2 + 1 = 3.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A stored value other than 1 counts as 2D, and likewise as landscape in InPortrait().
bool In3D() { return SessionManager::S().pref_cam_3dMode == 1; }
bool InPortrait() { return SessionManager::S().pref_cam_portraitMode == 1; }

AdManager* Ads() { return AdManager::instance(); }

}  // namespace

void PlayMenuManager::Awake() {
  S().instance = platform::WeakRef<PlayMenuManager>(*this);
  // A replay-player game needs a chosen replay; without one there is nothing
  // to play and the scene goes back to the menus once it has started.
  leave_at_start_ = SessionManager::GetGameMode() == GameMode::PGNPLAYER && !ReplayManager::S().pgnReplay_loaded;
  // A first state only: Init() hides the button and shows it again just for online games that
  // allow chat.
  hud::Show(button_chat, true);
  SessionManager::S().pref_camSwichMode = 0;
}

// Hides the orientation button, if the panel has one at this path, and carries out the departure
// that Awake() decided on.
void PlayMenuManager::Start() {
  if (platform::GameObject* panel = panel_game.get()) {
    if (platform::Transform* orient = panel->transform().Find("Game_Panel/PanelRight/Group_popup/btn_Orient")) {
      orient->gameObject().SetActive(false);
    }
  }
  if (leave_at_start_) AdsShowFullScreen();
}

ChessManager* PlayMenuManager::Chess() const { return chessManager.get(); }

// The clocks set on this object come first; without them, those that belong to the game are used.
// The result can still be null, so callers check it.
PlayerTimeManager* PlayMenuManager::Clocks() const {
  if (PlayerTimeManager* clocks = playerTimeManager.get()) return clocks;
  const ChessManager* chess = Chess();
  return scene_views::ClocksOf(chess);
}

// No game counts as idle, so a true answer does not prove there is a game; the button handlers
// test for null separately.
bool PlayMenuManager::BoardIdle() const {
  const ChessManager* chess = Chess();
  return chess == nullptr || chess->GetVisualsState();
}

// Sets the screen up for a new game: the buttons the mode allows, then camera and orientation,
// then the indicators. Names and flags are not set here but in InfoPlayerStatsSet().
void PlayMenuManager::Init() {
  const SessionManager::State& s = SessionManager::S();
  const bool online = SessionManager::GetGameMode() == GameMode::Online;
  hud::ClearChat(chatbox_textList);
  hud::Show(button_chat, false);
  if (online) {
    hud::Show(button_moveUndo, false);
    hud::Show(button_moveRedo, false);
    // Chat needs both an opponent game version above 1 and chat not being disabled for the
    // session.
    hud::Show(button_chat, s.opponent_gamever > 1 && !s.chat_ingame_disabled);
  }
  hud::Show(pauseMenu_OnlineGroup, online);
  hud::Show(pauseMenu_OfflineGroup, !online);
  hud::Show(button_cam2pMode, false);
  HideMoveMax();

  DragMouseOrbit* camera = scene_views::CameraOf(Chess());
  // The camera's lock is set before ShowLockIcons(), which reads it back from the camera.
  if (camera != nullptr) camera->CamEnable(!settings_camLocked);
  ShowLockIcons();
  // Forced with the stored orientation, so the saved choice is applied to the screen and the
  // widgets; an unforced call would flip it.
  SwitchOrient(true, InPortrait());
  if (DragMouseOrbit* cam = camera) cam->ApplyViewMode(true);

  hud::Show(chatBox, false);
  hud::ShowAll(chatbox_newMessageIcon, false);
  // Starts with both players shown as connected. UpdateDisconnectionIndicators() later swaps the
  // stats and offline roots in online games.
  for (int slot = 0; slot < 2; ++slot) {
    hud::Show(playerstats_root[slot], true);
    hud::Show(playerstats_root_compact[slot], true);
    hud::Show(offlineIndicator_root[slot], false);
    hud::Show(offlineIndicator_root_compact[slot], false);
  }
  // HideMoveMax() has hidden both move-time elements; this shows the one of the side to move.
  UpdateTurnInfo();
}

// Writes names and flags to the full and compact elements alike, so a change of layout needs no
// refill. Slot 0 is the local player and slot 1 the opponent. Modes not listed in the switch leave
// the second name empty.
void PlayMenuManager::InfoPlayerStatsSet() {
  State& st = S();
  SessionManager::State& s = SessionManager::S();
  const GameMode mode = SessionManager::GetGameMode();
  st.player1_name = Trimmed(SessionManager::GetPlayerName(false));
  st.player2_name = "";
  switch (mode) {
    case GameMode::Online:
      st.player2_name = Trimmed(SessionManager::GetOnlineGameInfo().player_opponent.name);
      break;
    case GameMode::OneP:
      st.player2_name = s.p2_player_name;
      break;
    case GameMode::TwoP:
      // Two players share the device, so the profile name set above is replaced by a neutral one.
      st.player1_name = "Player 1";
      st.player2_name = "Player 2";
      break;
    default:
      break;
  }
  for (int slot = 0; slot < 2; ++slot) {
    hud::Show(set_timer[slot], true);
    hud::Show(set_timer_compact[slot], true);
    const std::string& name = slot == 0 ? st.player1_name : st.player2_name;
    hud::SetText(info_playername[slot], name);
    hud::SetText(info_playername_compact[slot], name);
  }
  const std::string own_flag = Lower(SessionManager::GetFlagCode(false));
  SetFlags(0, own_flag);
  if (mode == GameMode::Online) {
    SetFlags(1, Lower(SessionManager::GetFlagCode(true)));
  } else {
    // Without any atlas names `flag_rand` keeps its earlier value, which is then shown for the
    // opponent.
    if (!atlas_flags.empty()) {
      const int pick = platform::DeviceContext::Current().random().Range(0, static_cast<int>(atlas_flags.size()));
      s.flag_rand = atlas_flags[pick];
    }
    SetFlags(1, s.flag_rand);
    // Overrides the random flag just set: in a two-player game both slots show the profile's flag.
    if (mode == GameMode::TwoP) SetFlags(1, own_flag);
  }
}

void PlayMenuManager::SetFlags(int slot, const std::string& sprite) {
  hud::SetSprite(flag[slot], sprite);
  hud::SetSprite(flag_compact[slot], sprite);
}

// Slot 1 is marked when GetActiveSide() is true, and slot 0 otherwise, also when there is no game.
void PlayMenuManager::UpdateTurnInfo() {
  const ChessManager* chess = Chess();
  const int to_move = chess != nullptr && chess->GetActiveSide() ? 1 : 0;
  for (int slot = 0; slot < 2; ++slot) {
    hud::Show(element_MoveMax[slot], slot == to_move);
    hud::Show(element_MoveMax_compact[slot], slot == to_move);
  }
}

void PlayMenuManager::HideMoveMax() {
  for (int slot = 0; slot < 2; ++slot) {
    hud::Show(element_MoveMax[slot], false);
    hud::Show(element_MoveMax_compact[slot], false);
  }
}

// The redo button is hidden, not dimmed, when there is no move to redo or no game.
void PlayMenuManager::UpdateUI() {
  const ChessManager* chess = Chess();
  hud::Show(button_moveRedo, chess != nullptr && chess->moverec_redo_available != 0);
}

// The game panel stays hidden until PromotionChosen() shows it again.
void PlayMenuManager::OnPromotion() {
  hud::Show(panel_Promotion, true);
  hud::Show(panel_game, false);
}

// Both orientations' buttons get the same state. Which one can be seen is decided by their
// parents, which SwitchOrient() turns on and off.
void PlayMenuManager::ActivateMakeMoveBtn(bool enabled) {
  hud::Show(button_MakeMove[0], enabled);
  hud::Show(button_MakeMove[1], enabled);
}

// Brings the widgets in line with the view mode already stored in the session; it does not change
// that mode. It goes through OnButtonResume(), so an open pause or settings panel closes and the
// game resumes.
void PlayMenuManager::OnSwitchViewMode() {
  const bool in_3d = In3D();
  for (const Widget& w : ui_3D_only) hud::Show(w, in_3d);
  for (const Widget& w : ui_2D_only) hud::Show(w, !in_3d);
  OnButtonResume();
  // The button shows the view it leads to.
  hud::Show(sprite_viwSwitch_2d, in_3d);
  hud::Show(sprite_viwSwitch_3d, !in_3d);
  if (ViewGroupButton* group = viewGroupButton.get()) group->Close();
  ShowStatsLayout();
  // Comes after the mode is stored because the banner inset differs between 2D and 3D.
  AdsBannerUI(neighbour::AdsBannerShow(Ads(), false));
}

// The compact elements are used for 2D in landscape; 3D and portrait use the full ones. In each
// slot exactly one of the two is active.
void PlayMenuManager::ShowStatsLayout() {
  const bool full = In3D() || InPortrait();
  for (int slot = 0; slot < 2; ++slot) {
    hud::Show(element_PlayerStats[slot], full);
    hud::Show(element_PlayerStats_compact[slot], !full);
  }
}

// Sets or toggles the orientation and then brings the screen, widgets, board, camera, banner and
// stats in line with it.
void PlayMenuManager::SwitchOrient(bool forced, bool portrait) {
  int& mode = SessionManager::S().pref_cam_portraitMode;
  // Forced takes `portrait` as given; otherwise the stored value flips, so 1 becomes 0 and
  // anything else becomes 1. `mode` is a reference, so the session's state changes here, before
  // the calls below that read it through InPortrait().
  mode = forced ? (portrait ? 1 : 0) : (mode == 1 ? 0 : 1);
  const bool now_portrait = mode == 1;
  Screen::SetOrientation(now_portrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
  // The icon shows the orientation the button leads to, not the present one.
  hud::Show(icon_portrait, !now_portrait);
  hud::Show(icon_lanscape, now_portrait);
  for (const Widget& w : ui_PORTRAIT_only) hud::Show(w, now_portrait);
  for (const Widget& w : ui_LANSCAPE_only) hud::Show(w, !now_portrait);
  ChessManager* chess = Chess();
  if (chess != nullptr) {
    if (BoardVisual* board = scene_views::BoardOf(chess)) board->OnSwitchOrient();
    if (DragMouseOrbit* camera = scene_views::CameraOf(chess)) camera->OnSwitchOrient();
  }
  // Places the stats with the interface size of this moment. If the size changes later,
  // RefitStatsOnResize() places them again.
  AdsBannerUI(neighbour::AdsBannerShow(Ads(), false));
  if (ViewGroupButton* group = viewGroupButton.get()) group->Close();
  ShowStatsLayout();
  // Switches the parent and not the button, because the button's own flag belongs to
  // ActivateMakeMoveBtn(); changing it here would lose whether a move is waiting to be made.
  const auto show_parent = [](const Widget& button, bool shown) {
    if (platform::GameObject* b = button.get()) {
      if (platform::Transform* parent = b->transform().parent()) parent->gameObject().SetActive(shown);
    }
  };
  show_parent(button_MakeMove[1], now_portrait);
  show_parent(button_MakeMove[0], !now_portrait);
}

// Places and scales the full stats elements for the current interface size. Whether a banner is
// shown and the size used are remembered, so that RefitStatsOnResize() can tell when to repeat
// this and with which argument.
void PlayMenuManager::AdsBannerUI(bool enabled) {
  banner_shown_ = enabled;
  const platform::Vector2 size = HudScreenFit::InterfaceSizeOf(gameObject());
  stats_fitted_size_ = size;
  // The banner's value is an inset: it moves each element in from its edge.
  const float inset = !enabled ? kStatsYWithoutBanner : (In3D() ? kStatsYBanner3D : kStatsYBanner2D);
  const float long_side = static_cast<float>(std::max(Screen::width(), Screen::height()));
  // The lower bound of 1 prevents a division by zero when the screen reports no size.
  const float short_side = static_cast<float>(std::max(1, std::min(Screen::width(), Screen::height())));
  // A 4:3 screen has a ratio of about 1.33 and gets 0.8; a 16:9 screen has about 1.78 and gets 1.
  // Long over short side makes the test the same in both orientations.
  const float scale = long_side / short_side < kSquareScreenRatio ? kSquareScreenStatsScale : 1.0f;
  for (int slot = 0; slot < 2; ++slot) {
    platform::GameObject* object = element_PlayerStats[slot].get();
    if (object == nullptr) continue;
    platform::Transform& t = object->transform();
    platform::Vector3 p = t.localPosition();
    // Positions count from the centre, so the left edge is at minus half the width: a width of
    // 1600 gives -800 + 250 = -550 for both slots.
    p.x = -size.x * 0.5f + kStatsSideInset;
    // The inset is negative, so subtracting it raises the lower element and adding it lowers the
    // upper one. For a height of 1000 without a banner, slot 0 stands at -500 + 130 + 24 = -346
    // and slot 1 at 500 - 36 - 24 = 440.
    p.y = slot == 0 ? -size.y * 0.5f + kStatsBottomInset - inset : size.y * 0.5f - kStatsTopInset + inset;
    t.SetLocalPosition(p);
    t.SetLocalScale(platform::Vector3{scale, scale, scale});
  }
}

// Runs every frame but does the placing only after a change. The exact float comparison is enough,
// as the stored size came from the same function.
void PlayMenuManager::RefitStatsOnResize() {
  const platform::Vector2 size = HudScreenFit::InterfaceSizeOf(gameObject());
  if (size.x != stats_fitted_size_.x || size.y != stats_fitted_size_.y) AdsBannerUI(banner_shown_);
}

// Also ends the camera's demo motion, which GameOverMenu() started.
void PlayMenuManager::PgnUIMode() {
  ShowGameOverPanel(false);
  hud::Show(panel_game, false);
  hud::Show(pgn_Player, true);
  if (ChessManager* chess = Chess()) if (DragMouseOrbit* cam = scene_views::CameraOf(chess)) cam->CamDemo(false);
}

void PlayMenuManager::PgnPlayerIcons(bool autoplay) {
  hud::Show(pgnPlayer_icon_play, !autoplay);
  hud::Show(pgnPlayer_icon_pause, autoplay);
}

// Used for more than the resume button: OnGameOver() and OnSwitchViewMode() call it as well, so it
// must also work when no pause menu is open. It shows either the replay player or the game panel,
// depending on the mode.
void PlayMenuManager::OnButtonResume() {
  HideDrawPopups();
  hud::Show(panelSettings, false);
  hud::Show(gamePause, false);
  const bool replay = SessionManager::GetGameMode() == GameMode::PGN_replay;
  hud::Show(pgn_Player, replay);
  hud::Show(panel_game, !replay);
  neighbour::AdsBannerShow(Ads(), false);
  if (ChessManager* chess = Chess()) {
    chess->ResumeGame();
    if (DragMouseOrbit* cam = scene_views::CameraOf(chess)) cam->CamDemo(false);
  }
}

void PlayMenuManager::HideDrawPopups() {
  hud::Show(gamePause_DrawRequest_out, false);
  hud::Show(gamePause_DrawRequest_in, false);
  hud::Show(gamePause_DrawRequest_reject, false);
}

void PlayMenuManager::HideRematchPopups() {
  hud::Show(gamePause_RematchRequest_out, false);
  hud::Show(gamePause_RematchRequest_in, false);
  hud::Show(gamePause_RematchRequest_reject, false);
}

// The camera's actual state wins over the setting, which can differ once the player has used the
// lock button.
void PlayMenuManager::ShowLockIcons() {
  const ChessManager* chess = Chess();
  const DragMouseOrbit* camera = scene_views::CameraOf(chess);
  const bool drag = camera != nullptr ? camera->drag_enabled : !settings_camLocked;
  hud::Show(sprite_lockView_Locked, !drag);
  hud::Show(sprite_lockView_Unlocked, drag);
}

// --- Per frame ---

void PlayMenuManager::Update() {
  // A take-back reopened the game: its next end runs the whole sequence again.
  if (gameOverTiemer && Chess() != nullptr && !Chess()->GetGameOver()) {
    // Done before the steps below, so that StepGameOverFade() finds no ended game in this same
    // frame and does not fade the panel of a game that goes on.
    gameOverTiemer = gameOver_Done = false;
    gameOver_time = 0.0f;
  }
  RefitStatsOnResize();
  StepLeaveWait();
  StepGameOverFade();
  UpdateClockLabels();
  UpdateMoveTimeLabel();
  // The other modes have no connection to watch, so the roots stay as Init() set them.
  if (SessionManager::GetGameMode() == GameMode::Online) UpdateDisconnectionIndicators();
  UpdateSettingsLog();
}

// Formats seconds as minutes and seconds, rounding down: 125.9 gives "02:05". Negative time shows
// as "00:00". Minutes are padded to two digits but not limited, so 6000 seconds give "100:00".
std::string PlayMenuManager::ClockText(float seconds) {
  const float t = std::max(seconds, 0.0f);
  const int minutes = static_cast<int>(std::floor(t / 60.0f));
  const int rest = static_cast<int>(std::floor(t - 60.0f * static_cast<float>(minutes)));
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
  return text;
}

// Clock index and widget slot are the same number here. Both layouts are written, so either is up
// to date when it is shown.
void PlayMenuManager::UpdateClockLabels() {
  const PlayerTimeManager* clocks = Clocks();
  if (clocks == nullptr) return;
  for (int slot = 0; slot < 2; ++slot) {
    const std::string text = ClockText(clocks->GetPlayerTime(slot));
    hud::SetText(info_timer[slot], text);
    hud::SetText(info_timer_compact[slot], text);
  }
}

void PlayMenuManager::UpdateMoveTimeLabel() {
  const PlayerTimeManager* clocks = Clocks();
  const ChessManager* chess = Chess();
  if (clocks == nullptr || chess == nullptr) return;
  // Uses the same rule as UpdateTurnInfo(), so the text goes to the element shown for the side to
  // move. The other slot keeps its last text.
  const int to_move = chess->GetActiveSide() ? 1 : 0;
  // With a per-move maximum the label counts the time left, else the time spent.
  const std::string text = (PlayerTimeManager::IsMovemaxActive() ? "-" : "+") +
                           ClockText(clocks->GetPlayerCurrentMoveTime());
  hud::SetText(lbl_MoveMax[to_move], text);
  hud::SetText(lbl_MoveMax_compact[to_move], text);
}

void PlayMenuManager::UpdateDisconnectionIndicators() {
  const GameScreenHooks& net = GameScreenHooks::S();
  // Both hooks must be set, since calling an empty one would fail; until then the indicators are
  // left alone.
  if (!net.GetDisconnectionIndicatorState || !net.GetDisconnectionIndicatorValue) return;
  const bool own_on = net.GetDisconnectionIndicatorState(false);
  // The local player's own disconnection takes precedence: when both are reported, slot 0 shows
  // the indicator and slot 1 keeps its normal stats.
  const bool opponent_on = net.GetDisconnectionIndicatorState(true) && !own_on;
  // Stats and offline indicator of a slot replace each other, so they are switched with opposite
  // flags. The slider is left as it is while the indicator is hidden.
  const auto show = [&](int slot, bool on, float value) {
    hud::Show(playerstats_root[slot], !on);
    hud::Show(playerstats_root_compact[slot], !on);
    hud::Show(offlineIndicator_root[slot], on);
    hud::Show(offlineIndicator_root_compact[slot], on);
    if (!on) return;
    hud::SetSliderValue(offlineIndicator[slot], value);
    hud::SetSliderValue(offlineIndicator_compact[slot], value);
  };
  show(1, opponent_on, net.GetDisconnectionIndicatorValue(true));
  show(0, own_on, net.GetDisconnectionIndicatorValue(false));
}

// Sends one log line with the view, orientation, piece style and screen size, after more than
// kSettingsLogSeconds of play. `logSent` prevents a second line for the life of this object.
void PlayMenuManager::UpdateSettingsLog() {
  if (logSent) return;
  tLog += platform::Time::deltaTime();
  if (tLog <= kSettingsLogSeconds) return;
  logSent = true;
  const SessionManager::State& s = SessionManager::S();
  SessionManager::SetLogScreen(SettingsLogLine(s.pref_cam_3dMode == 1,
                                               Screen::orientation() == ScreenOrientation::LandscapeLeft,
                                               s.style_pieces, Screen::width(), Screen::height()));
}

// Completes the departure begun by AdsShowFullScreen(), and does nothing until then.
void PlayMenuManager::StepLeaveWait() {
  if (!screen_ads_pending) return;
  screen_ads_timer += platform::Time::deltaTime();
  if (screen_ads_timer < kLeaveScreenSeconds) return;
  // Cleared before the load, so that later frames in the old scene do not request it again.
  screen_ads_pending = false;
  platform::SceneManager::LoadScene(restart_pending ? kGameSceneIndex : kMenusSceneIndex);
}
