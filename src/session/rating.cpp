// The rating rule, the once-per-game application of a result, and the two rings
// of the last online games (connection stability and resignations).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "session/session_manager.h"
#include "session/session_store.h"
#include "session/stored_ranges.h"
#include "types/chess_manager_state.h"

using session_store::Flush;
using session_store::Prefs;

namespace {

// The condition the rules core set for the current game.
GameCondition CurrentGameCondition() { return platform::ClassState<ChessManagerState>().game_condition; }

constexpr float kRatingFactor = 15.0f;
constexpr int kLargestChange = 50;

// Rating that stands for each computer level 0..10.
constexpr std::array<int, 11> kLevelRatings = {800, 800, 800, 800, 850, 900,
                                               1000, 1100, 1200, 1300, 1400};

float Score(float outcome) {
  if (outcome == 1.0f) return 1.0f;
  if (outcome == 0.0f) return 0.5f;
  return 0.0f;
}

// Replay and menu modes never carry a result of their own.
bool ModeKeepsResults(GameMode mode) {
  switch (mode) {
    case GameMode::Online:
    case GameMode::OneP:
    case GameMode::TwoP:
    case GameMode::Loaded:
      return true;
    default:
      return false;
  }
}

// Adds one to the counter of the outcome (any other value counts nothing) and
// stores the three counters under "st_wins", "st_draws", "st_looses" + suffix.
void CountOutcome(float outcome, int& wins, int& draws, int& looses, const std::string& suffix) {
  if (outcome == 1.0f) wins = stored_ranges::CountOneMore(wins);
  if (outcome == 0.0f) draws = stored_ranges::CountOneMore(draws);
  if (outcome == -1.0f) looses = stored_ranges::CountOneMore(looses);
  Prefs().SetInt("st_wins" + suffix, wins);
  Prefs().SetInt("st_draws" + suffix, draws);
  Prefs().SetInt("st_looses" + suffix, looses);
}

void CountOnlineResult(float outcome) {
  SessionManager::State& s = SessionManager::S();
  CountOutcome(outcome, s.wins_online, s.draws_online, s.looses_online, "_online");
  Prefs().SetInt("record_onlineEnded", 1);
  s.record_onlineEnded = 1;
  SessionManager::SetLanpRecord(CurrentGameCondition() !=
                                GameCondition::PLAYER_DISCONNECTED);
  SessionManager::SetResRecord(!SessionManager::PaneltyCondition());
}

// Writes one entry of a ring and advances its slot, wrapping after the last.
void WriteRingEntry(std::array<int, SessionManager::kRingSize>& ring, int& slot,
                    const std::string& key_prefix, const std::string& slot_key, bool normal) {
  int value = normal ? 1 : -1;
  slot = std::clamp(slot, 0, SessionManager::kRingSize - 1);
  Prefs().SetInt(key_prefix + std::to_string(slot), value);
  ring[slot] = value;
  slot = (slot + 1) % SessionManager::kRingSize;
  Prefs().SetInt(slot_key, slot);
  Flush();
}

}  // namespace

int SessionManager::RatingStats(float outcome, bool penalty) {
  const State& s = S();
  platform::Log::Info("RatingStats " + std::to_string(s.elo) + " " + std::to_string(s.elo_opponent));
  float exponent = (static_cast<float>(s.elo_opponent) - static_cast<float>(s.elo)) / 400.0f;
  float expected = 1.0f / (std::pow(10.0f, exponent) + 1.0f);
  // nearbyint rounds halves to the even neighbour under the default rounding mode.
  int change = static_cast<int>(std::nearbyint((Score(outcome) - expected) * kRatingFactor));
  change = std::clamp(change, -kLargestChange, kLargestChange);
  if (penalty) change -= stored_ranges::PenaltyPoints(s.penalty_points);
  platform::Log::Info("player_rating_delta " + std::to_string(change));
  return change;
}

bool SessionManager::PaneltyCondition() {
  return S().game_mode == GameMode::Online &&
         CurrentGameCondition() == GameCondition::PLAYER_RESIGNED;
}

void SessionManager::OnGameDone(float game_outcome) {
  State& s = S();
  if (s.gmaeOutcome_saved || !ModeKeepsResults(s.game_mode)) return;
  if (s.game_mode != GameMode::TwoP) {
    s.elo_delta = RatingStats(game_outcome, PaneltyCondition());
    const int64_t rated = int64_t{s.elo} + s.elo_delta;
    s.elo = static_cast<int>(std::clamp<int64_t>(rated, kEloMin, kEloMax));
  }
  if (s.game_mode == GameMode::OneP) CountOutcome(game_outcome, s.wins, s.draws, s.looses, "");
  if (s.game_mode == GameMode::Online) CountOnlineResult(game_outcome);
  s.gmaeOutcome_saved = true;
  Prefs().SetInt("st_elo", s.elo);
  Flush();
}

int SessionManager::CheckStatsElo(int value) { return std::clamp(value, kEloMin, kEloMax); }

void SessionManager::SetLanpRecord(bool endgame_normal) {
  State& s = S();
  WriteRingEntry(s.lanP_record, s.lanP_id, "lanP_record2_", "lanP_id", endgame_normal);
}

void SessionManager::SetResRecord(bool endgame_normal) {
  State& s = S();
  WriteRingEntry(s.resP_record, s.resP_id, "resP_record2_", "resP_id", endgame_normal);
}

int SessionManager::GetLanp() {
  int kept = 0;
  int lost = 0;
  for (int entry : S().lanP_record) {
    if (entry == 1) ++kept;
    if (entry == -1) ++lost;
  }
  int games = kept + lost;
  if (games == 0) return 100;
  return (kept * 100 + games - 1) / games;  // rounded up
}

int SessionManager::OrlekLevelToElo(int level) {
  if (level < 0 || level >= static_cast<int>(kLevelRatings.size())) return 0;
  return kLevelRatings[level];
}

void SessionManager::LeaderboardScore(int /*lb_type*/, bool /*report_only*/) {}
