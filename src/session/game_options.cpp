// The choices that shape the next game, the state of the game in progress that
// other subsystems share, and the frame-rate power saving.
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/runtime/application.h"
#include "session/own_player_record.h"
#include "session/session_hooks.h"
#include "session/session_manager.h"
#include "session/session_store.h"

using session_store::Flush;
using session_store::Prefs;

namespace {

constexpr int kNoOverrideLevel = -1;

// An opt_side of 0 asks for a random side: a draw above 50 gives 1, and 50 or less gives -1. The
// result goes into side alone, so opt_side stays 0 and the next game draws again.
void ChooseSide() {
  SessionManager::State& s = SessionManager::S();
  if (s.opt_side != 0) {
    s.side = s.opt_side;
    return;
  }
  float draw = platform::DeviceContext::Current().random().Range(0.0f, 100.0f);
  s.side = draw > 50.0f ? 1 : -1;
}

// The word's text in the current language with {0} replaced by the number; the
// English text while no language service or word is there.
std::string NumberedName(std::string_view word_id, std::string_view english, int number) {
  std::string text(english);
  if (const auto& translate = SessionHooks::S().TranslateItemValue) {
    std::string translated = translate(word_id);
    // Getting the id itself back counts as having no translation, so the English text stays.
    if (translated != word_id) text = std::move(translated);
  }
  const size_t at = text.find("{0}");
  // A translation without the placeholder still shows the number: "AI" with 5 becomes "AI 5".
  if (at == std::string::npos) return text + " " + std::to_string(number);
  return text.replace(at, 3, std::to_string(number));
}

// A game against the engine takes the opponent's rating from the chosen elo or from the level
// converted to elo. With two players on one device the opponent gets the player's own rating.
// Online and loaded games keep the name and rating already set.
void NameTheOpponent() {
  SessionManager::State& s = SessionManager::S();
  if (s.game_mode == GameMode::OneP) {
    if (s.use_ai_online) {
      s.p2_player_name = NumberedName("ai_opponent_elo", "AI {0} elo", s.ai_elo);
      SessionManager::SetOpponentElo(s.ai_elo);
    } else {
      s.p2_player_name = NumberedName("ai_opponent_level", "AI {0} level", s.defauilt_ai_level);
      SessionManager::SetOpponentElo(SessionManager::OrlekLevelToElo(s.defauilt_ai_level));
    }
  } else if (s.game_mode == GameMode::TwoP) {
    s.p2_player_name = "Player 2";
    SessionManager::SetOpponentElo(s.elo);
  }
}

// The server's level engine plays levels from the override level up; -1 means it
// plays none of them.
bool WantsServerEngine() {
  const SessionManager::State& s = SessionManager::S();
  if (s.use_ai_online) return true;
  // The test for -1 has to stay: level 0 is above -1 too, so the comparison alone would send every
  // level to the server. With an override of 5, level 4 stays local and level 5 goes to the
  // server.
  return s.engine_default_overrideLevel != kNoOverrideLevel &&
         s.defauilt_ai_level >= s.engine_default_overrideLevel;
}

// Two-player games match neither branch and leave the connection as it is.
void ChooseConnectionForGame() {
  const auto& set_connection = SessionHooks::S().SetNetConnection;
  if (!set_connection) return;
  GameMode mode = SessionManager::S().game_mode;
  if (mode == GameMode::Online) {
    set_connection(ConnectionType::Online);
  } else if (mode == GameMode::OneP || mode == GameMode::Loaded) {
    set_connection(WantsServerEngine() ? ConnectionType::AICLOUD : ConnectionType::DISCONNECTED);
  }
}

}  // namespace

void SessionManager::SetSide(int side) {
  S().side = side;
  platform::Log::Info("SetSide " + std::to_string(side));
}

// Changes the values in memory; they reach the store through SaveGameOptions with save_time set.
void SessionManager::SetTimer(int t_limit, int t_movemax, int t_incr) {
  State& s = S();
  s.opt_time_limit = t_limit;
  s.opt_time_movemax = t_movemax;
  s.opt_time_move_incr = t_incr;
}

// Settles side and opponent in memory, but stores only the three style choices; the other options
// are stored by SaveGameOptions.
void SessionManager::ApplyGameOptions() {
  State& s = S();
  ChooseSide();
  NameTheOpponent();
  Prefs().SetInt("style_board", s.style_board);
  Prefs().SetInt("style_pieces", s.style_pieces);
  Prefs().SetInt("st_style", s.style);
  Flush();
}

void SessionManager::SaveGameOptions(bool save_time) {
  State& s = S();
  platform::PrefStore& prefs = Prefs();
  if (save_time) {
    prefs.SetInt("opt_time_limit", s.opt_time_limit);
    prefs.SetInt("opt_time_movemax", s.opt_time_movemax);
    prefs.SetInt("opt_time_incr", s.opt_time_move_incr);
  }
  // The side used online is not stored, so the choice made for offline games survives an online
  // game.
  if (s.game_mode != GameMode::Online) prefs.SetInt("opt_side", s.opt_side);
  prefs.SetInt("defauilt_ai_level", s.defauilt_ai_level);
  prefs.SetInt("ai_elo", s.ai_elo);
  prefs.SetInt("use_ai_online", s.use_ai_online ? 1 : 0);
  Flush();
}

void SessionManager::SaveOptSide() {
  State& s = S();
  platform::Log::Info("SaveOptSide mode " + std::to_string(static_cast<int>(s.game_mode)));
  // Deliberately not flushed: the next writer's flush persists it.
  if (s.game_mode != GameMode::Online) Prefs().SetInt("opt_side", s.opt_side);
}

// Resets what belongs to a single game, then picks the connection and publishes the player's
// record. The record comes last because it copies the time limit, which may be cleared on the way.
void SessionManager::OnGameStart() {
  State& s = S();
  s.gmaeOutcome_saved = false;
  s.elo_delta = 0;
  if (s.game_mode == GameMode::Online) {
    Prefs().SetInt("record_onlineStarted", 1);
    Prefs().SetInt("record_onlineEnded", 0);
    s.record_onlineStarted = 1;
    s.record_onlineEnded = 0;
    // Flushed at once, so a run that ends in the middle of an online game leaves started 1 and
    // ended 0 in the store.
    Flush();
  }
  if (s.game_mode != GameMode::TwoP && s.game_mode != GameMode::Online &&
      s.game_mode != GameMode::Loaded) {
    // A game against the engine runs without a time limit. SaveGameOptions called with save_time
    // after this point would store the 0.
    s.opt_time_limit = 0;
  }
  ChooseConnectionForGame();
  s.draw_offer_income = 0;
  s.draw_offer_outcome = 0;
  s.game_in_progress = true;
  hooks::Call(SessionHooks::S().AdsCache, 2, false);
  s.player_raw = player_record::Build();
}

// Undoes what a game set up: power saving ends, game_in_progress drops, which also switches
// ChatInput to its lobby colours, and the connection is released last. The camera and lobby chat
// preferences are stored here as well.
void SessionManager::OnMainMenu() {
  State& s = S();
  SetGamePowersaving(false);
  s.game_in_progress = false;
  hooks::Call(SessionHooks::S().AdsBannerShow, true);
  if (s.registered) hooks::Call(SessionHooks::S().AdsCache, 1, false);
  Prefs().SetInt("pref_cam_3dMode", s.pref_cam_3dMode);
  Prefs().SetInt("pref_cam_portraitMode", s.pref_cam_portraitMode);
  Prefs().SetInt("pref_lobby_chatmode", s.pref_lobby_chatmode);
  Flush();
  hooks::Call(SessionHooks::S().SetNetConnection, ConnectionType::DISCONNECTED);
}

// Ending power saving sets the target to 0, not to the rate that applied before it began.
void SessionManager::SetGamePowersaving(bool state) {
  platform::Application::SetTargetFrameRate(state ? S().powersave_framerate : 0);
}

void SessionManager::SetSleepTimeout(bool always_on) {
  platform::Screen::SetSleepTimeout(always_on ? platform::SleepTimeout::NeverSleep
                                              : platform::SleepTimeout::SystemSetting);
}

// Copies the opponent's fields out of the info as well. GetFlagCode reads these copies, so a
// change to onlineGameInfo alone would not reach it.
void SessionManager::SetOnlineGameInfo(const Marrowick::OnlineGameInfo& info) {
  State& s = S();
  s.onlineGameInfo = info;
  s.opponent_loc = info.player_opponent.loc_city;
  s.opponent_gamever = info.player_opponent.gameversion;
  s.opponent_flagCode = info.player_opponent.flagCode;
  s.opponent_lang = info.player_opponent.lang;
  s.opponent_raw = info.player_opponent.raw;
}

int SessionManager::GetDrawOfferCount(bool income) {
  return income ? S().draw_offer_income : S().draw_offer_outcome;
}

// Both counters start again from 0 in OnGameStart.
void SessionManager::AddDrawOffer(bool income) {
  (income ? S().draw_offer_income : S().draw_offer_outcome) += 1;
}

int SessionManager::GetGameSetColorsId() {
  int style = S().style;
  // Styles outside 0 to 2, such as 3 or -1, use colour set 0.
  return style >= 0 && style <= 2 ? style : 0;
}
