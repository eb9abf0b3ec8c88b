/*
 * Decides which server, channel and room the two transports should be on for the current
 * connection mode, and passes game and chat traffic between them and the screens. Other modules
 * reach it through hook functions that it installs on construction. A mode change goes through
 * SetNetConnection, which works out the targets and hands them to both transports together with
 * the player's record. Control words go out on both links, so the receiving side counts copies in
 * order to act once. Update drives the game, registration, matching and lobby upkeep.
 */
#include "online/net_connector.h"

#include <cmath>

#include "board/board_visual.h"
#include "chess/game_end.h"
#include "game_screen/play_menu_manager.h"
#include "menus/lang_international.h"
#include "online/network_manager.h"
#include "online/online_services.h"
#include "online/online_views.h"
#include "online/photon_network_manager.h"
#include "protocol/player_record.h"
#include "online/rfc_manager.h"
#include "platform/core/log.h"
#include "platform/runtime/single_instance.h"
#include "platform/runtime/time.h"
#include "rules/chess_manager.h"
#include "services/google_analytics.h"
#include "menus/menus_hooks.h"
#include "game_screen/game_screen_hooks.h"
#include "rules/rules_hooks.h"
#include "session/session_hooks.h"
#include "session/own_player_record.h"
#include "session/session_manager.h"

namespace {

constexpr float kHeartbeatSeconds = 60.0f;
constexpr int kLobbyCloudPort = 1;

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

// Tests both directions, since either mode can follow the other.
bool IsRegistrationPair(ConnectionType from, ConnectionType to) {
  return (from == ConnectionType::LobbyRegister && to == ConnectionType::REGISTER) ||
         (from == ConnectionType::REGISTER && to == ConnectionType::LobbyRegister);
}

// Where the two transports should be for a mode.
struct ConnectionTarget {
  int kit_channel = 0;
  int kit_port_id = 0;
  int cloud_port_id = 0;
  std::string cloud_app_id;
  std::string cloud_room;
  // The opponent of an online game: its channel and room admit only the two.
  std::string partner;
};

// Turns a mode into addresses without touching a connection. The partner stays empty except for an
// online game.
ConnectionTarget TargetFor(ConnectionType mode) {
  ConnectionTarget t;
  const SessionManager::State& s = SessionManager::S();
  switch (mode) {
    case ConnectionType::Lobby:
      t.kit_channel = SessionManager::GetLobbyChannel();
      t.kit_port_id = SessionManager::GetPortID(NetType::Tnet, true);
      t.cloud_app_id = PhotonNetworkManager::GetServerAICloud();
      // A negative automach_tWait puts kDontConnect in place of the lobby room for the cloud; the
      // kit's channel and port are filled in either way.
      t.cloud_room = s.automach_tWait < 0.0f ? PhotonNetworkManager::kDontConnect : "Lobby";
      t.cloud_port_id = kLobbyCloudPort;
      break;
    case ConnectionType::Automach:
      t.kit_channel = NetworkManager::MatchingChannel();
      t.kit_port_id = SessionManager::GetPortID(NetType::Tnet, true);
      t.cloud_app_id = PhotonNetworkManager::GetServerAlternative();
      t.cloud_room = "Automach";
      t.cloud_port_id = kLobbyCloudPort;
      break;
    case ConnectionType::Online: {
      // All the addresses come from the agreed game, so onlineGameInfo must be filled in before
      // the mode switches to Online.
      const auto& game = s.onlineGameInfo;
      t.kit_channel = game.tnet_channel_id;
      t.kit_port_id = game.tnet_port_id;
      t.cloud_port_id = game.ph_port_id;
      t.cloud_app_id = game.ph_server_id;
      t.cloud_room = game.ph_room_id;
      t.partner = game.player_opponent.id_uniq;
      break;
    }
    default:  // REGISTER, AICLOUD, LobbyRegister: the server's own room
      t.kit_channel = static_cast<int>(NetworkManager::channels::AIcloud);
      t.kit_port_id = SessionManager::GetPortID(NetType::Tnet, true);
      t.cloud_app_id = PhotonNetworkManager::GetServerAICloud();
      t.cloud_room = "SERVER";
      t.cloud_port_id = SessionManager::GetPortID(NetType::Photon, true);
      break;
  }
  return t;
}

// The current-language text of a word id; the id itself without a localization.
std::string TranslatedWord(const std::string& word_id) {
  LangInternational* lang = LangInternational::instance();
  return lang ? lang->TranslateItemValue(word_id) : word_id;
}

}  // namespace

// Installs the hooks only when a device context exists. The lambdas capture nothing and look up
// the instance at each call, so a hook that fires while there is no connector does nothing, or
// reports false or 0 for the disconnection indicator.
NetConnector::NetConnector() {
  if (!platform::DeviceContext::TryCurrent()) return;
  SessionHooks& hooks = SessionHooks::S();
  hooks.SetNetConnection = [](ConnectionType requested) {
    if (NetConnector* net = instance()) net->SetNetConnection(requested);
  };
  hooks.OnRegistered = [] {
    if (NetConnector* net = instance()) net->OnRegistered();
  };
  hooks.ChatMessageSend = [](const std::string& message, bool global_chat) {
    if (NetConnector* net = instance()) net->ChatMessageSend(message, global_chat);
  };
  MenusHooks::S().PrepareTimers = [] {
    if (NetConnector* net = instance()) net->PrepareTimers();
  };
  RulesHooks& rules = RulesHooks::S();
  rules.InitGameStart = [](ChessManager& chess) {
    if (NetConnector* net = instance()) net->InitGameStart(chess);
  };
  rules.TxMessage = [](const std::string& word) {
    if (NetConnector* net = instance()) net->TxMessage(word);
  };
  rules.QueSendMove = [](const MoveTransmitt& move) {
    if (NetConnector* net = instance()) net->QueSendMove(move);
  };
  GameScreenHooks& screen = GameScreenHooks::S();
  screen.TxMessage = [](const std::string& word) {
    if (NetConnector* net = instance()) net->TxMessage(word);
  };
  screen.LogEndgame = [](GameCondition condition) {
    if (NetConnector* net = instance()) net->LogEndgame(condition);
  };
  screen.TimeRespondSend = [] {
    if (NetConnector* net = instance()) net->TimeRespondSend();
  };
  screen.GetDisconnectionIndicatorState = [](bool opponent) {
    const NetConnector* net = instance();
    return net != nullptr && net->GetDisconnectionIndicatorState(opponent);
  };
  screen.GetDisconnectionIndicatorValue = [](bool opponent) {
    const NetConnector* net = instance();
    return net != nullptr ? net->GetDisconnectionIndicatorValue(opponent) : 0.0f;
  };
}

NetConnector::~NetConnector() {
  // While another instance remains, the hooks must stay, because they serve whichever object is
  // the current instance.
  if (!platform::EndsLastInstance(*this)) return;
  SessionHooks& hooks = SessionHooks::S();
  hooks.SetNetConnection = nullptr;
  hooks.OnRegistered = nullptr;
  hooks.ChatMessageSend = nullptr;
  MenusHooks::S().PrepareTimers = nullptr;
  RulesHooks& rules = RulesHooks::S();
  rules.InitGameStart = nullptr;
  rules.TxMessage = nullptr;
  rules.QueSendMove = nullptr;
  // Assigning a fresh struct clears all the game screen hooks at once, unlike the one-by-one
  // resets above.
  GameScreenHooks::S() = GameScreenHooks{};
}

void NetConnector::Awake() {
  // Only the object that wins the single-instance claim sets up the online services, so a
  // duplicate does not do it again.
  if (platform::ClaimSingleInstance(S().instance, *this)) EnsureOnlineServices();
}

int64_t NetConnector::Now() {
  // Whole seconds, rounded down, from a clock that does not jump when the device time is changed.
  // Differences are therefore exact only to within a second.
  return static_cast<int64_t>(std::floor(platform::DeviceContext::Current().clock().MonotonicSeconds()));
}

// --- The player record ---

std::string NetConnector::RawPlayerName() { return player_record::Build(); }

std::optional<PlayerData> NetConnector::NameToPlayerData(const std::string& name_raw, NetType n_type) {
  return player_record::Parse(name_raw, n_type);
}

std::optional<std::string> NetConnector::NameToUniq(const std::string& name_raw) {
  return player_record::Uniq(name_raw);
}

std::string NetConnector::StringFixedLen(const std::string& value, int len) {
  return player_record::StringFixedLen(value, len);
}

std::string NetConnector::Digit_to_FixedString(int value, int char_num) {
  return player_record::Digit_to_FixedString(value, char_num);
}

// --- Connection mode and registration ---

void NetConnector::SetNetConnection(ConnectionType requested) {
  platform::Log::Info(std::string("SetNetConnection ") + ConnectionName(requested));
  ConnectionType effective = requested;
  // An unregistered player still needs the server, so a request to disconnect becomes a
  // registration instead.
  if (requested == ConnectionType::DISCONNECTED && !SessionManager::S().registered) {
    effective = ConnectionType::REGISTER;
  }
  // Asking again for the current mode leaves the links alone, so callers may repeat a request
  // freely.
  if (effective == connection_current) return;
  // Both registration modes use the same server connection.
  if (IsRegistrationPair(connection_current, effective)) {
    // Only the mode is noted: TargetFor gives both the same target, so applying it again would
    // gain nothing. The difference matters later, in OnRegistered.
    connection_current = effective;
    return;
  }
  // Must be set before ApplyConnectionTargets, which reads the mode from this field.
  connection_current = effective;
  ApplyConnectionTargets();
  // A new mode starts with both transports active, whatever was suspended under the previous one.
  SuspendNetType(false, NetType::All);
}

void NetConnector::ApplyConnectionTargets() {
  NetworkManager* kit = NetworkManager::instance();
  PhotonNetworkManager* cloud = PhotonNetworkManager::instance();
  if (connection_current == ConnectionType::DISCONNECTED) {
    // Nothing is wanted from the server: both links drop.
    if (cloud) cloud->DropConnection();
    if (kit) kit->DropConnection();
    return;
  }
  const ConnectionTarget t = TargetFor(connection_current);
  // Built once per change and given to both transports, so the two present the same player record.
  const std::string record = RawPlayerName();
  if (kit) kit->SetConnection(t.kit_channel, t.kit_port_id, record, t.partner);
  if (cloud) cloud->SetConnectionInfo(t.cloud_port_id, t.cloud_app_id, t.cloud_room, record, t.partner);
}

void NetConnector::OnRegistered() {
  // A registration that completes during a game must not pull the links away from the opponent's
  // room.
  if (SessionManager::S().game_in_progress) return;
  if (connection_current == ConnectionType::REGISTER) {
    // Works only if the session is already marked as registered; otherwise SetNetConnection turns
    // the request back into REGISTER, finds it equal to the current mode and returns.
    SetNetConnection(ConnectionType::DISCONNECTED);
  } else if (connection_current == ConnectionType::LobbyRegister) {
    // The player was on the way to the lobby, so registration leads on to it rather than to a
    // disconnect.
    SetNetConnection(ConnectionType::Lobby);
  }
}

void NetConnector::Update() {
  // The game updates need a chess manager; the upkeep below runs with or without one.
  if (chessManager) {
    const GameMode mode = SessionManager::GetGameMode();
    if (mode == GameMode::OneP || mode == GameMode::Loaded) ModeAIUpd();
    if (mode == GameMode::Online) OnlineGameUpd();
  }
  RegistrationUpkeep();
  AutomachUpkeep();
  echo_sent_timer += platform::Time::deltaTime();
  if (echo_sent_timer > kHeartbeatSeconds) {
    // Restarts from zero, so any overshoot is dropped and the interval is slightly more than a
    // minute.
    echo_sent_timer = 0.0f;
    if (GoogleAnalytics* analytics = GoogleAnalytics::instance()) analytics->LogScreen("echo");
  }
  if (connection_current == ConnectionType::Lobby) LobbyPresenceUpkeep();
}

void NetConnector::RegistrationUpkeep() {
  // Since Now() gives whole seconds, the difference has to reach 2: a request at 10.9 can be
  // followed at 12.0, one at 10.0 also at 12.0, so the real gap is between one and two seconds.
  if (SessionManager::S().registered || Now() - t_register_request_last <= 1) return;
  // Returns before the time is stamped, so the request goes out on the first update after the wait
  // ends.
  if (SessionManager::IpAwait()) return;
  t_register_request_last = Now();
  OnBothTransports([](TransportAdapter& t) { t.DoRegisterRequest(); });
}

void NetConnector::OnApplicationPause(bool paused) {
  // Only going to the background is handled here; both links are cut, and resuming does nothing in
  // this method.
  if (!paused) return;
  if (PhotonNetworkManager* cloud = PhotonNetworkManager::instance()) cloud->Disconnect();
  if (NetworkManager* kit = NetworkManager::instance()) kit->Disconnect();
}

// --- Chat and control words ---

void NetConnector::ChatMessageSend(const std::string& message, bool global_chat) {
  // The ban covers the lobby chat only; lines to the opponent in a game still go out.
  if (global_chat && SessionManager::S().chat_sessioned_ban) return;
  chat_outbox.push_back(message);
  if (RFC_Manager* kit = RFC_Manager::instance()) kit->DoChatMessage(message, global_chat);
}

void NetConnector::ChatMessageRecieve(const std::string& message, bool global, bool from_server) {
  // Cleaned for the log alone; the comparison and the display below use the message as it came.
  platform::Log::Info("ChatMessageRecieve " + player_record::CleanText(message));
  // Compares with the last line only: A, A shows one line, while A, B, A shows three.
  if (message == chat_last_message) return;
  chat_last_message = message;
  if (global) {
    // When chat_useServerside is 1, lobby lines from other players directly are ignored and only
    // those relayed by the server are shown.
    if (mOnline != nullptr && (SessionManager::S().chat_useServerside != 1 || from_server)) {
      mOnline->RecieveChatMessage(message);
    }
    return;
  }
  if (chessManager) {
    if (PlayMenuManager* menu = PlayMenuManager::instance()) menu->ChatBoxMessage(message);
  }
}

void NetConnector::ChatShowMessageBanned() {
  const std::string line = "[FF0000]" + TranslatedWord("<chat_banned_message>") + "[-]";
  // Shown as if received: during a game it goes to the game's chat box, otherwise to the lobby. It
  // is marked as coming from the server so that the filter for lobby lines lets it through.
  ChatMessageRecieve(line, !SessionManager::S().game_in_progress, true);
}

void NetConnector::TxMessage(const std::string& word) {
  platform::Log::Info("TxMessage " + word);
  message_outbox.push_back(word);
  // Sent on both links on purpose, so that the word arrives even if one is down; RxMessage on the
  // other side drops the second copy.
  if (PhotonNetworkManager* cloud = PhotonNetworkManager::instance()) cloud->DoRxMessage(word);
  if (RFC_Manager* kit = RFC_Manager::instance()) kit->DoRxMessage(word);
}

void NetConnector::RxMessage(const std::string& word, NetType n) {
  if (SessionManager::GetGameMode() != GameMode::Online) return;
  platform::Log::Info("RxMessage " + player_record::CleanText(word));
  // The same word on the other transport is the same occurrence: act on the
  // n-th copy of a word only once, whichever transport brings it first.
  int& received = words_received_[word][n == NetType::Photon ? 1 : 0];
  ++received;
  int& acted = words_acted_[word];
  if (received <= acted) return;
  // Counted before the menu is looked up, so a word that arrives without a play menu is used up
  // and its copy on the other link is not acted on later.
  acted = received;
  PlayMenuManager* menu = PlayMenuManager::instance();
  if (menu == nullptr) return;
  if (word == "draw_accepted") menu->OnDrawRequestAnswer(true);
  else if (word == "draw_rejected") menu->OnDrawRequestAnswer(false);
  else if (word == "draw_request") menu->OnDrawRequestIncome();
  else if (word == "draw_forced") menu->OnOpponentResign();
  else if (word == "draw_cancelled") menu->OnDrawCancell();
  else if (word == "rematch_accepted") menu->OnRematchRequestAnswer(true);
  else if (word == "rematch_rejected") menu->OnRematchRequestAnswer(false);
  else if (word == "rematch_cancelled") menu->OnRematchCancel();
  else if (word == "rematch_request") menu->OnRematchRequestIncome();
}

// --- Transport suspension ---

bool NetConnector::IsNetCanBeSuspended(NetType n) const {
  const SessionManager::State& s = SessionManager::S();
  // Neither transport may be suspended in the lobby, before registration, without a positive Tnet
  // timeout or when no priority is set.
  if (s.disconnection_timeout_tn <= 0.0f || connection_current == ConnectionType::Lobby || !s.registered ||
      s.nettype_priority == 0) {
    return false;
  }
  // The preferred transport is the one to keep: with priority 1 Tnet stays and Photon may be
  // suspended, with 2 it is the other way round.
  return !(n == NetType::Tnet && s.nettype_priority == 1) && !(n == NetType::Photon && s.nettype_priority == 2);
}

void NetConnector::SuspendNetType(bool suspend, NetType n) {
  if (n == NetType::Tnet || n == NetType::All) {
    bool value = suspend;
    // In an online game, suspending needs an opponent whose game version is above 2. Resuming is
    // never held back, since suspend is false then. With All, the cloud gets this same value,
    // whereas a call for Photon alone skips the version check.
    if (SessionManager::GetGameMode() == GameMode::Online) value = suspend && SessionManager::S().opponent_gamever > 2;
    if (NetworkManager* kit = NetworkManager::instance()) kit->suspend = value;
    if (n == NetType::All) {
      if (PhotonNetworkManager* cloud = PhotonNetworkManager::instance()) cloud->suspend = value;
    }
  }
  if (n == NetType::Photon) {
    if (PhotonNetworkManager* cloud = PhotonNetworkManager::instance()) cloud->suspend = suspend;
  }
}

void NetConnector::LogEndgame(GameCondition condition) {
  GoogleAnalytics* analytics = GoogleAnalytics::instance();
  if (analytics == nullptr) return;
  const SessionManager::State& s = SessionManager::S();
  std::string item;
  if (s.game_mode == GameMode::Online) {
    // Only the two disconnections count as not OK; a game ended in any other way is logged as OK.
    const char* status = condition == GameCondition::OPPONENT_DISCONNECTED ? "NOT_OK OPP"
                         : condition == GameCondition::PLAYER_DISCONNECTED ? "NOT_OK SELF"
                                                                           : "OK";
    item = "*v9END*_" + std::to_string(s.onlineGameInfo.player_side) + "_" + status;
  } else if (s.game_mode == GameMode::OneP && s.use_ai_online) {
    item = std::string("*END_AI* SH ") + chess::GameConditionName(condition);
  } else if (s.game_mode == GameMode::OneP) {
    item = "*END_AI* ORL" + std::to_string(s.engine_orlek_ok) + " " + chess::GameConditionName(condition) + " " +
           std::to_string(s.defauilt_ai_level);
  } else {
    // Takes every remaining mode, so a game in Loaded mode is logged under this name too.
    item = "*END_TWOP*";
  }
  analytics->LogScreen(item);
  // Rounded to a whole number, so 59.6 is logged as 60 and close averages share one screen name.
  analytics->LogScreen("FPS_AVERAGE=" + std::to_string(static_cast<int>(std::lround(BoardVisual::GetAverageFps()))));
}
