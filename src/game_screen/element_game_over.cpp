/*
 * Fills the panel when a game ends and saves the game on request. Init resets the result labels,
 * sets which buttons apply to the game mode, then shows the rating change and the result. Results
 * are looked up in one table that maps a game condition to a reason label and to the side that
 * loses. The rating step leaves its number in elo_delta_shown, which the replay save reads later,
 * so Init has to run before a save. A successful save switches off both taking back and saving.
 */
#include "game_screen/element_game_over.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "chess/game_end.h"
#include "platform/core/color_contrast.h"
#include "game_screen/play_menu_manager.h"
#include "game_screen/player_time_manager.h"
#include "game_screen/replay_manager.h"
#include "game_screen/game_screen_hooks.h"
#include "menus/lang_item.h"
#include "platform/ui/ui_label.h"
#include "platform/core/log.h"
#include "platform/runtime/transform.h"
#include "rules/chess_manager.h"
#include "session/session_manager.h"

using platform::Log;

namespace {

constexpr float kDimmedRematchAlpha = 0.5f;

// Which side a condition's end tells about.
enum class Result { kDraw, kSlot0Loses, kSlot0Wins, kWhiteLoses, kBlackLoses, kNone };
// Which reason label shows it.
enum class Reason {
  kNone, kFifty, kThreefold, kAgreement, kInsufficient,
  kResignedPlayer, kResignedOpponent, kDisconnectedPlayer, kDisconnectedOpponent,
  kStalemateWhite, kStalemateBlack, kMatedWhite, kMatedBlack, kTimeWhite, kTimeBlack,
};

struct Ending {
  GameCondition cond;
  Reason reason;
  Result result;
};

// The OK row must stay first, because EndingOf falls back to row 0 for a condition that has no
// row, and that row shows no result.
constexpr Ending kEndings[] = {
    {GameCondition::OK, Reason::kNone, Result::kNone},
    {GameCondition::FIFTYMOVES, Reason::kFifty, Result::kDraw},
    {GameCondition::THREEFOLD, Reason::kThreefold, Result::kDraw},
    {GameCondition::PLAYER_RESIGNED, Reason::kResignedPlayer, Result::kSlot0Loses},
    {GameCondition::PLAYER_DISCONNECTED, Reason::kDisconnectedPlayer, Result::kSlot0Loses},
    {GameCondition::OPPONENT_RESIGNED, Reason::kResignedOpponent, Result::kSlot0Wins},
    {GameCondition::OPPONENT_DISCONNECTED, Reason::kDisconnectedOpponent, Result::kSlot0Wins},
    {GameCondition::DRAW_AGREEMENT, Reason::kAgreement, Result::kDraw},
    {GameCondition::STALEMATE_W, Reason::kStalemateWhite, Result::kDraw},
    {GameCondition::STALEMATE_B, Reason::kStalemateBlack, Result::kDraw},
    {GameCondition::W_CHECKMATE, Reason::kMatedWhite, Result::kWhiteLoses},
    {GameCondition::B_CHECKMATE, Reason::kMatedBlack, Result::kBlackLoses},
    {GameCondition::W_TIMEOVER, Reason::kTimeWhite, Result::kWhiteLoses},
    {GameCondition::B_TIMEOVER, Reason::kTimeBlack, Result::kBlackLoses},
    {GameCondition::INSUFFICIENT, Reason::kInsufficient, Result::kDraw},
};

const Ending& EndingOf(GameCondition cond) {
  for (const Ending& e : kEndings) {
    if (e.cond == cond) return e;
  }
  return kEndings[0];
}

// Resignations and lost time are final. Disconnections need no entry for online games, where Init
// already rules out taking back.
bool TakeBackForbidden(GameCondition cond) {
  return cond == GameCondition::PLAYER_RESIGNED || cond == GameCondition::OPPONENT_RESIGNED ||
         cond == GameCondition::W_TIMEOVER || cond == GameCondition::B_TIMEOVER;
}

std::string Lower(std::string text) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF, which a signed char can hold.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Whole seconds, rounded up, as decimal text.
std::string SecondsText(float seconds) { return std::to_string(static_cast<long long>(std::ceil(seconds))); }

}  // namespace

void ElementGameOver::Init(int _game_outcome, GameCondition game_cond) {
  Log::Info(chess::GameConditionName(game_cond));
  game_outcome = _game_outcome;
  const GameMode mode = SessionManager::GetGameMode();
  const bool online = mode == GameMode::Online;
  FillPlayers();
  // Has to come before ShowRating and ShowResult: they only switch labels on, so labels from an
  // earlier Init would otherwise stay visible beside the new ones.
  HideResults();

  const bool undo = !online && !TakeBackForbidden(game_cond);
  for (const Widget& button : btn_undo) hud::SetPressable(button, undo);

  if (platform::GameObject* group = buttons_group.get()) {
    // Only x is changed; y and z keep the values the group already has.
    platform::Vector3 p = group->transform().localPosition();
    p.x = SessionManager::S().pref_cam_portraitMode == 1 ? 0.0f : kButtonsLandscapeX;
    group->transform().SetLocalPosition(p);
  }

  if (online) {
    hud::Show(btn_retake, false);
    hud::Show(btn_offerRematch, true);
    const bool disconnected =
        game_cond == GameCondition::PLAYER_DISCONNECTED || game_cond == GameCondition::OPPONENT_DISCONNECTED;
    // A peer at version 5 or below gets the button disabled, one at version 6 keeps it unless
    // either side has disconnected.
    if (SessionManager::GetOnlineGameInfo().player_opponent.gameversion < kFirstVersionWithRematch || disconnected) {
      DisableRematchButton();
    }
  } else {
    hud::Show(btn_retake, true);
    hud::Show(btn_offerRematch, false);
    Log::Info("btn_offerRematch");
  }

  ShowRating();
  ShowResult(game_cond);
  hud::SetPressable(btn_saveReplay, !ChessManager::S().isGameContinued);
  hooks::Call(GameScreenHooks::S().LogEndgame, game_cond);
}

void ElementGameOver::FillPlayers() {
  const PlayMenuManager::State& names = PlayMenuManager::S();
  hud::SetText(info_playername[0], names.player1_name);
  hud::SetText(info_playername[1], names.player2_name);
  const std::string own_flag = Lower(SessionManager::GetFlagCode(false));
  hud::SetSprite(flag[0], own_flag);
  // Online the second flag is the opponent's own. Two players on one device share the local flag,
  // and the other modes use the session's flag_rand just as it is, without lower-casing.
  switch (SessionManager::GetGameMode()) {
    case GameMode::Online:
      hud::SetSprite(flag[1], Lower(SessionManager::GetFlagCode(true)));
      break;
    case GameMode::TwoP:
      hud::SetSprite(flag[1], own_flag);
      break;
    default:
      hud::SetSprite(flag[1], SessionManager::S().flag_rand);
      break;
  }
  const PlayerTimeManager* clocks = pTime.get();
  // Without a clock manager both slots show a used time of 0.
  for (int slot = 0; slot < 2; ++slot) {
    const float used = clocks != nullptr ? clocks->GetPlayerTimePassed(slot) : 0.0f;
    hud::SetText(info_timer[slot], PlayMenuManager::ClockText(used));
  }
}

void ElementGameOver::HideResults() {
  for (const auto* pair : {&info_Wins, &info_Looses, &info_Draw, &info2_Checkmated, &info2_RESIGNED,
                           &info2_DISCONNECTED, &info2_TimeOver, &info2_DrawByStalemate}) {
    for (const Widget& w : *pair) hud::Show(w, false);
  }
  for (const Widget* w : {&info2_DrawByAgreement, &info2_DrawBy50, &info2_DrawByThreeFold,
                          &info2_DrawByInsufficient, &infResigPanlty}) {
    hud::Show(*w, false);
  }
}

void ElementGameOver::ShowRating() {
  const SessionManager::State& s = SessionManager::S();
  // Cleared first so that the early return for two players leaves 0, and a replay saved from such
  // a game records no rating change.
  elo_delta_shown = 0;
  if (SessionManager::GetGameMode() == GameMode::TwoP) {
    hud::Show(set_elo_rating, false);
    return;
  }
  const bool penalty = SessionManager::PaneltyCondition();
  // Once the outcome is saved the applied change is shown. Before that the value is worked out
  // from the outcome and the penalty state, as a preview.
  const int delta =
      s.gmaeOutcome_saved ? s.elo_delta : SessionManager::RatingStats(static_cast<float>(game_outcome), penalty);
  elo_delta_shown = delta;
  // Shown only for a positive number of points; otherwise the label stays hidden as HideResults
  // left it.
  if (penalty && s.penalty_points > 0) ShowPenalty(s.penalty_points);
  hud::Show(set_elo_rating, true);
  hud::Show(elo_fx_green, delta >= 1);
  hud::Show(elo_fx_red, delta < 0);
  // The effects are chips behind the text, each in a colour its number reads on;
  // the rest of the text takes black or white, whichever reads on the chip shown.
  const Widget& chip = delta >= 1 ? elo_fx_green : (delta < 0 ? elo_fx_red : set_elo_rating);
  // With a change of 0 neither effect is shown, so the contrast is taken from set_elo_rating. The
  // colour is left alone when there is no widget to read it from.
  if (chip) hud::SetColor(elo_value, platform::ReadableTextOn(hud::GetColor(chip)));
  // A rating of 1200 with a change of 8 gives "1200 ([99CC00] +8[-])", and with -8 it gives "1200
  // ([A32900]-8[-])". The plus is written here, while the minus comes from the number itself.
  const std::string prefix = delta >= 1 ? "[99CC00] +" : (delta < 0 ? "[A32900]" : "");
  hud::SetText(elo_value, std::to_string(s.elo) + " (" + prefix + std::to_string(delta) + "[-])");
}

// Works with two numberings that must not be mixed: reason labels go by colour (0 white, 1 black),
// while win, loss and draw labels go by slot (0 local, 1 opponent). If the local side is black and
// resigns, info2_RESIGNED[1] is shown, but the loser is slot 0.
void ElementGameOver::ShowResult(GameCondition cond) {
  const Ending& ending = EndingOf(cond);
  const int player_colour = SessionManager::GetSide() == 1 ? 0 : 1;
  const int opponent_colour = 1 - player_colour;
  switch (ending.reason) {
    // Returns before the slot labels, because an ending without a loser is shown below as a draw.
    case Reason::kNone: return;
    case Reason::kFifty: hud::Show(info2_DrawBy50, true); break;
    case Reason::kThreefold: hud::Show(info2_DrawByThreeFold, true); break;
    case Reason::kAgreement: hud::Show(info2_DrawByAgreement, true); break;
    case Reason::kInsufficient: hud::Show(info2_DrawByInsufficient, true); break;
    case Reason::kResignedPlayer: hud::Show(info2_RESIGNED[player_colour], true); break;
    case Reason::kResignedOpponent: hud::Show(info2_RESIGNED[opponent_colour], true); break;
    case Reason::kDisconnectedPlayer: hud::Show(info2_DISCONNECTED[player_colour], true); break;
    case Reason::kDisconnectedOpponent: hud::Show(info2_DISCONNECTED[opponent_colour], true); break;
    case Reason::kStalemateWhite: hud::Show(info2_DrawByStalemate[0], true); break;
    case Reason::kStalemateBlack: hud::Show(info2_DrawByStalemate[1], true); break;
    case Reason::kMatedWhite: hud::Show(info2_Checkmated[0], true); break;
    case Reason::kMatedBlack: hud::Show(info2_Checkmated[1], true); break;
    case Reason::kTimeWhite: hud::Show(info2_TimeOver[0], true); break;
    case Reason::kTimeBlack: hud::Show(info2_TimeOver[1], true); break;
  }
  // The slot that loses: white's slot is 0 when the local side is white.
  int loser = -1;
  // With the local side black, player_colour is 1, so W_CHECKMATE gives loser 1: the opponent's
  // slot shows the loss and slot 0 the win.
  switch (ending.result) {
    case Result::kSlot0Loses: loser = 0; break;
    case Result::kSlot0Wins: loser = 1; break;
    case Result::kWhiteLoses: loser = player_colour == 0 ? 0 : 1; break;
    case Result::kBlackLoses: loser = player_colour == 1 ? 0 : 1; break;
    case Result::kDraw:
    case Result::kNone: break;
  }
  if (loser < 0) {
    hud::Show(info_Draw[0], true);
    hud::Show(info_Draw[1], true);
    return;
  }
  hud::Show(info_Looses[loser], true);
  hud::Show(info_Wins[1 - loser], true);
}

// Puts the points in front of the label's own text; 5 points give the prefix "[-][A32900]-5[-] ".
// The minus is written here, so points are passed as a positive number.
void ElementGameOver::ShowPenalty(int points) {
  const std::string prefix = "[-][A32900]-" + std::to_string(points) + "[-] ";
  hud::Show(infResigPanlty, true);
  platform::GameObject* object = infResigPanlty.get();
  // A translated label keeps its translation after the prefix. The panel may
  // still be hidden, so the item is given its label here.
  if (LangItem* item = object != nullptr ? object->GetComponent<LangItem>() : nullptr) {
    if (!item->lbl) item->lbl = object->GetComponent<platform::UILabel>();
    item->ApplyPrefix(prefix, true, -1);
  } else {
    // The label's text is read only once, before the first prefix is written. Reading it again
    // later would pick up the old prefix and stack a second one in front.
    if (!penalty_text_read_) {
      penalty_text_ = hud::Text(infResigPanlty);
      penalty_text_read_ = true;
    }
    hud::SetText(infResigPanlty, prefix + penalty_text_);
  }
}

void ElementGameOver::DisableRematchButton() {
  Log::Info("btn_offerRematch");
  hud::SetPressable(btn_offerRematch, false);
  hud::DimButton(btn_offerRematch, kDimmedRematchAlpha);
}

void ElementGameOver::OnBtnSaveReplay() {
  ReplayManager* replays = ReplayManager::instance();
  const ChessManager* chess = chessManager.get();
  // The pressable test also stops a repeated call after a successful save, since the save switches
  // the button off.
  if (replays == nullptr || chess == nullptr || !hud::Pressable(btn_saveReplay)) return;
  const SessionManager::State& s = SessionManager::S();
  const PlayerTimeManager* clocks = pTime.get();
  // Times are stored as whole seconds, so 61.2 seconds used becomes "62". A missing clock manager
  // gives "0".
  const auto used = [&](int slot) { return SecondsText(clocks != nullptr ? clocks->GetPlayerTimePassed(slot) : 0.0f); };
  // The rating change is stored without its sign, so -8 and 8 both become 8; the outcome is passed
  // along beside it.
  const ReplayManager::SaveResult result = replays->SavePgnReplay({
      .p1_raw = s.player_raw,
      .p2_raw = s.opponent_raw,
      .fen_final = ChessManager::S().fen,
      .timestamp = SessionManager::GetAbsoluteTime(),
      .pgn_moves = chess->GetPGNRecord(),
      .gamecond = chess::GameConditionName(ChessManager::GetGameConditions()),
      .player_side = SessionManager::GetSide(),
      .p2_name = PlayMenuManager::S().player2_name,
      .p2_flag = SessionManager::GetFlagCode(true),
      .p2_loc = s.opponent_loc,
      .p1_time = used(0),
      .p2_time = used(1),
      .game_mode = SessionManager::GetGameMode(),
      .elo_delta = std::abs(elo_delta_shown),
      .game_outcome = static_cast<float>(game_outcome),
  });
  // Any result other than kFailed counts as saved and locks the buttons below.
  if (result == ReplayManager::SaveResult::kFailed) return;
  // Saved once, and no longer taken back.
  for (const Widget& button : btn_undo) hud::SetPressable(button, false);
  hud::SetPressable(btn_saveReplay, false);
}
