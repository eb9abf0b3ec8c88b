/*
 * Builds the player's record from the session state as fields of fixed width with no separators,
 * so each value is found by its position alone. The widths add up to 88 places. Changing a width
 * or the order moves everything behind it, so the reading side must change in step.
 */
#include "session/own_player_record.h"

#include "protocol/player_record.h"
#include "session/session_manager.h"

namespace player_record {

std::string Build() {
  const SessionManager::State& s = SessionManager::S();
  auto [lat, lon] = SessionManager::GetLocLatLong();
  std::string record = StringFixedLen(CleanText(s.id_uniq), 4) + StringFixedLen(CleanText(s.id_session), 4);
  record += Digit_to_FixedString(s.elo, 4);
  record += Digit_to_FixedString(s.wins_online, 4);
  record += Digit_to_FixedString(s.draws_online, 4);
  record += Digit_to_FixedString(s.looses_online, 4);
  record += OneDigit(SessionManager::GetSide());
  record += Digit_to_FixedString(s.opt_time_limit, 2);
  record += Digit_to_FixedString(s.opt_time_move_incr, 2);
  record += StringFixedLen(CleanText(s.lang), 3);
  record += Digit_to_FixedString(SessionManager::GetLanp(), 3);
  record += StringFixedLen(CleanText(SessionManager::GetPlayerName(false)), 20);
  // A hidden city is passed as empty text but still takes its 15 places, which keeps the flag and
  // coordinates where they belong.
  record += StringFixedLen(CleanText(SessionManager::GetCityState() ? SessionManager::GetLocCity() : ""), 15);
  record += StringFixedLen(CleanText(SessionManager::GetFlagCode(false)), 3);
  record += StringFixedLen(TwoDecimals(lat), 6);
  record += StringFixedLen(TwoDecimals(lon), 6);
  record += OneDigit(SessionManager::GetPlayerGender(false));
  record += Digit_to_FixedString(SessionManager::GetTimeMoveMax(), 2);
  return record;
}

}  // namespace player_record
