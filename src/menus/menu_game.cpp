/*
 * Keeps the option toggles and the session in step. Opening turns on the toggles that match the
 * stored values and locks the side for a two-player game; the change handlers then scan their
 * group and write the result to the session. Styles are stored as plain toggle indices, while the
 * side goes through kSideOfToggle in both directions.
 */
#include "menus/menu_game.h"

#include <span>
#include <string>

#include "platform/core/log.h"
#include "platform/runtime/device_context.h"
#include "platform/ui/ui_toggle.h"
#include "platform/ui/ui_widget.h"
#include "session/session_manager.h"

namespace {

// The side value of each side toggle, by index.
constexpr int kSideOfToggle[3] = {0, 1, -1};

using ToggleRefs = std::span<const platform::WeakRef<platform::UIToggle>>;

// Turns on the toggle of a value in 0..count-1; other values turn on none.
void TurnOn(ToggleRefs toggles, int index) {
  // The negative test must come first, as the cast would turn -1 into a huge index. Toggles that
  // are already on stay on; this one does not clear the rest of the group.
  if (index < 0 || static_cast<size_t>(index) >= toggles.size()) return;
  if (platform::UIToggle* toggle = toggles[static_cast<size_t>(index)].get()) toggle->Set(true);
}

// The index of the last toggle that is on, or none.
int LastOn(ToggleRefs toggles, int none) {
  int found = none;
  for (size_t i = 0; i < toggles.size(); ++i) {
    if (platform::UIToggle* toggle = toggles[i].get(); toggle && toggle->value()) found = static_cast<int>(i);
  }
  return found;
}

}  // namespace

void MenuGame::OnMenuOpened() {
  const int stored_side = platform::DeviceContext::Current().prefs().GetInt("opt_side");
  for (size_t i = 0; i < opt_color.size(); ++i) {
    // Searches the table backwards from value to index: a stored side of -1 turns on toggle 2.
    if (kSideOfToggle[i] == stored_side) TurnOn(opt_color, static_cast<int>(i));
  }
  const SessionManager::State& s = SessionManager::S();
  TurnOn(opt_style, s.style);
  TurnOn(opt_style_board, s.style_board);
  TurnOn(opt_style_pieces, s.style_pieces);
  platform::Log::Info("style_pieces " + std::to_string(s.style_pieces));

  // Two players on one device: the side is white and cannot be changed.
  const bool locked = SessionManager::GetGameMode() == GameMode::TwoP;
  if (locked) {
    TurnOn(opt_color, 1);
    // TurnOn leaves the others alone, so the random and black toggles are switched off explicitly.
    for (size_t i : {size_t{0}, size_t{2}}) {
      if (platform::UIToggle* toggle = opt_color[i].get()) toggle->Set(false);
    }
  }
  // Runs in the unlocked case too, which restores the press areas and full opacity after an
  // earlier two-player visit.
  for (size_t i = 0; i < opt_color.size(); ++i) {
    if (platform::UIToggle* toggle = opt_color[i].get()) toggle->SetPressAreaEnabled(!locked);
    if (platform::UIWidget* sprite = opt_color_sprite[i].get()) sprite->SetAlpha(locked && i != 1 ? 0.5f : 1.0f);
  }
  menu_opened = true;
}

void MenuGame::OnMenuClosed() {
  menu_opened = false;
  SessionManager::ApplyGameOptions();
  SessionManager::SaveOptSide();
}

void MenuGame::ColorChanged() {
  // With no toggle on, the result is -1 and the session keeps its side. If toggles 0 and 2 are
  // both on, index 2 wins and the side becomes -1.
  const int index = LastOn(opt_color, -1);
  if (index >= 0) SessionManager::S().opt_side = kSideOfToggle[index];
}

void MenuGame::StyleChanged() {
  const int index = LastOn(opt_style, -1);
  if (index >= 0) SessionManager::S().style = index;
}

void MenuGame::StyleBoardChanged() {
  const int index = LastOn(opt_style_board, -1);
  if (index >= 0) SessionManager::S().style_board = index;
}

void MenuGame::StylePiecesChanged() {
  const int index = LastOn(opt_style_pieces, -1);
  if (index >= 0) SessionManager::S().style_pieces = index;
}
