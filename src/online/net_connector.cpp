#include "online/net_connector.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/log.h"
#include "platform/core/utf8.h"
#include "platform/runtime/single_instance.h"
#include "rules/chess_manager.h"
#include "session/session_manager.h"

namespace {

const char* ConnectionName(ConnectionType type) {
  switch (type) {
    case ConnectionType::DISCONNECTED: return "DISCONNECTED";
    case ConnectionType::REGISTER: return "REGISTER";
    case ConnectionType::Lobby: return "Lobby";
    case ConnectionType::AICLOUD: return "AICLOUD";
    case ConnectionType::Online: return "Online";
    case ConnectionType::Automach: return "Automach";
    case ConnectionType::LobbyRegister: return "LobbyRegister";
  }
  return "";
}

bool IsRegistrationPair(ConnectionType from, ConnectionType to) {
  return (from == ConnectionType::LobbyRegister && to == ConnectionType::REGISTER) ||
         (from == ConnectionType::REGISTER && to == ConnectionType::LobbyRegister);
}

// A coordinate with two decimals, as the record's six-character fields hold it.
std::string Coordinate(float degrees) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(degrees));
  return text;
}

}  // namespace

void NetConnector::Awake() {
  platform::ClaimSingleInstance(S().instance, *this);
}

void NetConnector::InitGameStart(ChessManager& chess) { chessManager = platform::WeakRef<ChessManager>(chess); }

void NetConnector::QueSendMove(int engine_id, int elo, const std::string& move, int moveNum, const std::string& fen,
                               const std::string& fen_threefold) {
  mTransmitt = MoveTransmitt{engine_id, elo, move, moveNum, fen, fen_threefold};
  t_send_move_respond_last = 0;
  t_send_move_respond_init = SessionManager::GetAbsoluteTime();
  platform::Log::Info("QueSendMove " + std::to_string(moveNum));
  if (on_move_queued) on_move_queued(*mTransmitt);
}

void NetConnector::TxMessage(const std::string& word) {
  platform::Log::Info("TxMessage " + word);
  message_outbox.push_back(word);
}

void NetConnector::SetNetConnection(ConnectionType requested) {
  platform::Log::Info(std::string("SetNetConnection ") + ConnectionName(requested));
  ConnectionType effective = requested;
  if (requested == ConnectionType::DISCONNECTED && !SessionManager::S().registered) {
    effective = ConnectionType::REGISTER;
  }
  if (effective == connection_current) return;
  // Both registration modes use the same server connection.
  if (IsRegistrationPair(connection_current, effective)) {
    connection_current = effective;
    return;
  }
  connection_current = effective;
}

void NetConnector::OnRegistered() {
  if (SessionManager::S().game_in_progress) return;
  if (connection_current == ConnectionType::REGISTER) {
    SetNetConnection(ConnectionType::DISCONNECTED);
  } else if (connection_current == ConnectionType::LobbyRegister) {
    SetNetConnection(ConnectionType::Lobby);
  }
}

void NetConnector::ChatMessageSend(const std::string& message, bool global_chat) {
  if (global_chat && SessionManager::S().chat_sessioned_ban) return;
  chat_outbox.push_back(message);
}

std::string NetConnector::StringFixedLen(const std::string& value, int len) {
  return platform::Utf8PadRight(value, static_cast<size_t>(std::max(len, 0)));
}

std::string NetConnector::Digit_to_FixedString(int value, int char_num) {
  long long largest = 1;
  for (int i = 0; i < char_num; ++i) largest *= 10;
  long long clamped = std::clamp<long long>(value, 0, largest - 1);
  std::string digits = std::to_string(clamped);
  return std::string(static_cast<size_t>(std::max<int>(0, char_num - static_cast<int>(digits.size()))),
                     '0') +
         digits;
}

std::string NetConnector::RawPlayerName() {
  const SessionManager::State& s = SessionManager::S();
  auto [lat, lon] = SessionManager::GetLocLatLong();
  std::string record = s.id_uniq + s.id_session;
  record += Digit_to_FixedString(s.elo, 4);
  record += Digit_to_FixedString(s.wins_online, 4);
  record += Digit_to_FixedString(s.draws_online, 4);
  record += Digit_to_FixedString(s.looses_online, 4);
  record += std::to_string(SessionManager::GetSide() + 1);
  record += Digit_to_FixedString(s.opt_time_limit, 2);
  record += Digit_to_FixedString(s.opt_time_move_incr, 2);
  record += s.lang;
  record += Digit_to_FixedString(SessionManager::GetLanp(), 3);
  record += StringFixedLen(SessionManager::GetPlayerName(false), 20);
  record += StringFixedLen(SessionManager::GetCityState() ? SessionManager::GetLocCity() : "", 15);
  record += StringFixedLen(SessionManager::GetFlagCode(false), 3);
  record += StringFixedLen(Coordinate(lat), 6);
  record += StringFixedLen(Coordinate(lon), 6);
  record += std::to_string(SessionManager::GetPlayerGender(false) + 1);
  record += Digit_to_FixedString(SessionManager::GetTimeMoveMax(), 2);
  return record;
}
