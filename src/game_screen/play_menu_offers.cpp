// PlayMenuManager: draw and rematch offers, resignation and the chat box.
#include "board/drag_mouse_orbit.h"
#include "game_screen/element_game_over.h"
#include "game_screen/neighbour_calls.h"
#include "game_screen/play_menu_manager.h"
#include "game_screen/scene_views.h"
#include "game_screen/game_screen_hooks.h"
#include "platform/core/color_markup.h"
#include "platform/core/log.h"
#include "platform/ui/ui_input.h"
#include "rules/chess_manager.h"
#include "session/session_manager.h"

namespace {

// Online peers up to this version show chat lines in one colour of their own.
constexpr int kLastVersionWithPlainChat = 2;

bool IsOnline() { return SessionManager::GetGameMode() == GameMode::Online; }

void PauseWithDemoCamera(ChessManager* chess) {
  if (chess == nullptr) return;
  chess->PauseGame();
  if (DragMouseOrbit* cam = scene_views::CameraOf(chess)) cam->CamDemo(true);
}

}  // namespace

void PlayMenuManager::SendWord(const std::string& word) {
  hooks::Call(GameScreenHooks::S().TxMessage, word);
}

void PlayMenuManager::EndByAgreement() {
  ChessManager* chess = Chess();
  if (chess == nullptr) return;
  chess->ResumeGame();
  chess->GameDrawAgreement();
}

// --- The player's draw offer ---

void PlayMenuManager::OnButtonOfferDraw() {
  if (!BoardIdle() || !IsOnline() || SessionManager::GetDrawOfferCount(false) > 1) return;
  hud::Show(gamePause_DrawRequest_out, true);
  hud::Show(gamePause, false);
  hud::Show(panel_game, false);
  SendWord("draw_request");
  SessionManager::AddDrawOffer(false);
  PauseWithDemoCamera(Chess());
}

void PlayMenuManager::OnDrawRequestAnswer(bool accepted) {
  hud::Show(gamePause_DrawRequest_out, false);
  if (!accepted) {
    // The game stays paused until the player leaves the popup.
    hud::Show(gamePause_DrawRequest_reject, true);
    return;
  }
  EndByAgreement();
}

void PlayMenuManager::OnButtonDrawCancel() {
  SendWord("draw_cancelled");
  hud::Show(gamePause_DrawRequest_out, false);
  OnButtonResume();
}

// --- The opponent's draw offer ---

void PlayMenuManager::OnDrawRequestIncome() {
  const ChessManager* chess = Chess();
  // An offer after the end of the game has nothing left to end.
  if (chess != nullptr && chess->GetGameOver()) return;
  if (!BoardIdle() || hud::Shown(gamePause_DrawRequest_in)) return;
  HideDrawPopups();
  hud::Show(panelSettings, false);
  hud::Show(gamePause, false);
  neighbour::AdsBannerShow(AdManager::instance(), true);
  // The first two offers of a game reach the player; later ones are refused.
  if (SessionManager::GetDrawOfferCount(true) > 1) {
    SendWord("draw_rejected");
    return;
  }
  hud::Show(gamePause_DrawRequest_in, true);
  hud::Show(panel_game, false);
  SessionManager::AddDrawOffer(true);
  PauseWithDemoCamera(Chess());
}

void PlayMenuManager::OnButtonDrawAccept() {
  SendWord("draw_accepted");
  hud::Show(gamePause_DrawRequest_in, false);
  EndByAgreement();
}

void PlayMenuManager::OnButtonDrawReject() {
  SendWord("draw_rejected");
  hud::Show(gamePause_DrawRequest_in, false);
  OnButtonResume();
}

void PlayMenuManager::OnDrawCancell() {
  if (hud::Shown(gamePause_DrawRequest_in)) OnButtonResume();
}

// --- Resignation and the offline draw ---

void PlayMenuManager::OnButtonResign() {
  ChessManager* chess = Chess();
  if (chess == nullptr) return;
  const GameMode mode = SessionManager::GetGameMode();
  if (mode == GameMode::Online) SendWord("draw_forced");
  hud::Show(gamePause, false);
  chess->ResumeGame();
  if (mode == GameMode::TwoP) {
    // The side to move resigns; results of such a game are told from white's view.
    SessionManager::SetSide(1);
    chess->GameResign(chess->active_side == -1);
  } else {
    chess->GameResign(false);
  }
}

void PlayMenuManager::OnOpponentResign() {
  if (ChessManager* chess = Chess()) chess->GameResign(true);
}

void PlayMenuManager::OnButtonDraw() {
  hud::Show(gamePause, false);
  EndByAgreement();
}

// --- Rematch after an online game ---

void PlayMenuManager::SwapSideAndRestart() {
  SessionManager::SetSide(-SessionManager::GetSide());
  restart_pending = true;
  OnButtonExit();
}

void PlayMenuManager::OnButtonRematchOffer() {
  ShowGameOverPanel(false);
  hud::Show(gamePause_RematchRequest_out, true);
  SendWord("rematch_request");
  SessionManager::SetLogScreen("rematch_request");
}

void PlayMenuManager::OnButtonRematchCancel() {
  SendWord("rematch_cancelled");
  HideRematchPopups();
  ShowGameOverPanel(true);
  SessionManager::SetLogScreen("rematch_cancelled");
}

void PlayMenuManager::OnRematchRequestIncome() {
  // Both offering at once: each waits for the answer to its own offer.
  if (hud::Shown(gamePause_RematchRequest_out)) return;
  hud::Show(gamePause_RematchRequest_in, true);
  ShowGameOverPanel(false);
}

void PlayMenuManager::OnButtonRematchAccept() {
  SendWord("rematch_accepted");
  hud::Show(gamePause_RematchRequest_in, false);
  SessionManager::SetLogScreen("rematch_accepted");
  SwapSideAndRestart();
}

void PlayMenuManager::OnButtonRematchReject() {
  SendWord("rematch_rejected");
  hud::Show(gamePause_RematchRequest_in, false);
  ShowGameOverPanel(true);
  if (ElementGameOver* panel = panel_gameOver.get()) panel->DisableRematchButton();
  SessionManager::SetLogScreen("rematch_rejected");
}

void PlayMenuManager::OnRematchRequestAnswer(bool accepted) {
  // A late answer to an offer the player withdrew has no effect.
  if (!hud::Shown(gamePause_RematchRequest_out) || restart_pending) return;
  hud::Show(gamePause_RematchRequest_out, false);
  SessionManager::SetLogScreen(std::string("OnRematchRequestAnswer_") + (accepted ? "True" : "False"));
  if (accepted) {
    SwapSideAndRestart();
    return;
  }
  hud::Show(gamePause_RematchRequest_reject, true);
  if (ElementGameOver* panel = panel_gameOver.get()) panel->DisableRematchButton();
}

void PlayMenuManager::OnRematchCancel() {
  if (!hud::Shown(gamePause_RematchRequest_in)) return;
  hud::Show(gamePause_RematchRequest_in, false);
  ShowGameOverPanel(true);
}

// --- Chat ---

void PlayMenuManager::OnButtonChatBox() {
  const bool shown = !hud::Shown(chatBox);
  hud::Show(chatBox, shown);
  if (shown) hud::ShowAll(chatbox_newMessageIcon, false);
}

void PlayMenuManager::ChatBoxMessage(const std::string& message) {
  platform::Log::Info("ChatBoxMessage" + message);
  std::string line = message;
  if (IsOnline() && SessionManager::S().opponent_gamever <= kLastVersionWithPlainChat) {
    line = "[ffffcc]" + platform::StripColorMarkup(message) + "[-]";
  }
  hud::AddChatLine(chatbox_textList, line);
  if (platform::AudioSource* source = audioSource.get()) source->PlayOneShot(sound_chatMessage, 1.0f);
  if (!hud::Shown(chatBox)) hud::ShowAll(chatbox_newMessageIcon, true);
}

void PlayMenuManager::OnChatInputSubmit(platform::UIInput& input) {
  if (input.value().empty()) return;
  SessionManager::ChatInput(input.value());
  input.SetValue("");
}
