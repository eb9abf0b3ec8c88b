#pragma once
// The transport-neutral online session controller: what the device is connected
// for, registration with the game server, automatic matching, the lobby list and
// play requests, chat and the in-game control words, transport suspension, and
// during a game the move relay with confirmation and re-sending, clocks and the
// disconnection time-outs. It reaches the transports only through the two
// adapters (RFC_Manager for the kit, PhotonNetworkManager for the cloud).
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"
#include "types/game_condition.h"
#include "types/move_transmitt.h"
#include "types/net_types.h"
#include "types/player_data.h"

class ChessManager;
class OnlineLobbyView;
class AutomatchFilterView;
class AutomatchSearchView;

class NetConnector : public platform::Component {
 public:
  using PlayerData = ::PlayerData;
  using NetType = ::NetType;
  using ConnectionType = ::ConnectionType;

  static constexpr int kRecordLength = 88;

  // The pending outgoing move: to the online opponent (engine id 0) or a
  // request to one of the server's engines (2 rating, 3 level, 999 echo probe).
  using MoveTransmitt = ::MoveTransmitt;
  // Engine ids of a move: who answers it.
  static constexpr int kEngineOpponent = MoveTransmitt::kEngineOpponent;
  static constexpr int kEngineRating = MoveTransmitt::kEngineRating;
  static constexpr int kEngineLevel = MoveTransmitt::kEngineLevel;
  static constexpr int kEngineEcho = MoveTransmitt::kEngineEcho;
  // The ply of an echo probe.
  static constexpr int kEchoPly = MoveTransmitt::kEchoPly;
  // A time stamp that lies far in the past: whatever waits on it is due.
  static constexpr int64_t kNever = std::numeric_limits<int64_t>::min() / 4;


  struct State {
    platform::WeakRef<NetConnector> instance;
    // Last clock received on, and last clock sent while alive on, each transport.
    int64_t t_respond_recieved_tnet = 0;
    int64_t t_respond_recieved_photon = 0;
    int64_t t_respond_send_tnet = 0;
    int64_t t_respond_send_photon = 0;
  };
  static State& S() { return platform::ClassState<State>(); }
  static NetConnector* instance() { return S().instance.get(); }

  static constexpr int kExecutionOrder = 800;
  // Lends the session hub its calls; the last one to end takes them back.
  NetConnector();
  ~NetConnector() override;
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // --- The player record ---
  // The local player's record of 88 characters from the session's current values.
  static std::string RawPlayerName();
  static std::optional<PlayerData> NameToPlayerData(const std::string& name_raw, NetType n_type);
  static std::optional<std::string> NameToUniq(const std::string& name_raw);
  static std::string StringFixedLen(const std::string& value, int len);
  static std::string Digit_to_FixedString(int value, int char_num);

  // --- Connection mode and registration ---
  void SetNetConnection(ConnectionType requested);
  ConnectionType GetConnectionType() const { return connection_current; }
  void OnRegistered();
  // Now on the monotonic clock, in whole seconds; every interval and time-out of
  // the controller is measured with it.
  static int64_t Now();

  // --- Lobby, matching and play requests ---
  void InitLobbyOpen(OnlineLobbyView* lobby);
  void InitAutomach(AutomatchFilterView* m1, AutomatchSearchView* m2, int state_id);
  void AutomachFeedback(const std::string& sender_uniq, const std::string& feedback);
  void AutomachUpdatePcount(int count);
  void AutomachStartGame(const std::string& record, int tMovemax, int tTotal, int tIncr, int tnet_id, int ph_id,
                         int side, bool ph_alternative);
  void DoAutomachFeedback(const std::string& feedback);
  // A transport has joined its channel or room afresh (after a server restart,
  // say): a search that was on file there is asked for again.
  void OnTransportJoined(NetType n);
  bool GetConnectionStatus(bool lobby_only) const;
  void LobbyConnected(NetType n);
  void LobbyDisconnected(NetType n);
  void LobbyAddSource(const std::string& record, NetType n);
  void LobbyRemoveSource(const std::string& record, NetType n);
  void LobbyRequestOut(const std::string& target_uniq, const std::string& state);
  // Whether a play request reaches the player: it is in the kit's channel.
  bool CanReachPlayer(const std::string& target_uniq) const;
  void LobbyRequestIn(const std::string& target_uniq, const std::string& sender_nameraw, const std::string& state,
                      NetType n);
  static void ShuffleStrings(std::vector<std::string>& list);
  // The kit channel of an online game: kit slot x 10 + cloud port when the
  // opponent's version is above 7 and the server allows separate channels,
  // otherwise the shared game channel 2. Slots run 1..5, ports 0..4.
  static int GameChannel(int tnet_port_id, int ph_port_id, int opponent_gameversion);

  // --- Chat and control words ---
  void ChatMessageSend(const std::string& message, bool global_chat);
  void ChatMessageRecieve(const std::string& message, bool global, bool from_server);
  void ChatShowMessageBanned();
  void TxMessage(const std::string& word);
  // A control word from the opponent on transport n. Each word is acted on once
  // per occurrence: its copy on the other transport is absorbed.
  void RxMessage(const std::string& word, NetType n);

  // --- Transport suspension ---
  bool IsNetCanBeSuspended(NetType n) const;
  void SuspendNetType(bool suspend, NetType n);

  void LogEndgame(GameCondition condition);

  // --- Move relay, clocks and time-outs ---
  void PrepareTimers();
  void InitGameStart(ChessManager& chess);
  void QueSendMove(const MoveTransmitt& move);
  void MoveRespondRecieved(int move_num, const std::string& move, const std::string& fen,
                           const std::string& sender_uniq, NetType n);
  void MoveRespondAIRecieved(int move_num, const std::string& answer, NetType n);
  void SendMoveRespondConfirmed(int move_num, NetType n);
  void TimeRespondSend();
  void TimeRespondRecieve(NetType n, float time_value, float movemax_value);
  bool GetDisconnectionIndicatorState(bool opponent) const;
  float GetDisconnectionIndicatorValue(bool opponent) const;
  void SwichToBackup();
  void ResetConnection();
  // Stamps t_respond_tnet and logs; nothing reads the stamp.
  void OnNetworkRespondTnet();

  // The measures of the relay, in whole seconds.
  int64_t GetDelayDelta() const;
  int64_t SendSilence() const;
  int64_t ReceiveSilence() const;
  bool GetTimeRespondSendFail(double max) const;
  bool GetTimeRespondRecievedFail(double max) const;
  bool GetSendMoveAvaitFail(double max) const;
  static bool IsNetworkAlive(NetType n);

  ConnectionType connection_current = ConnectionType::DISCONNECTED;
  int64_t t_register_request_last = kNever;
  float echo_sent_timer = 0.0f;
  std::string chat_last_message;
  bool automach_process = false;
  bool automach_registered = false;
  int64_t tAutomachRegiserLast = kNever;
  int automach_state = 0;
  OnlineLobbyView* mOnline = nullptr;
  AutomatchFilterView* mAutomach1 = nullptr;
  AutomatchSearchView* mAutomach2 = nullptr;

  platform::WeakRef<ChessManager> chessManager;
  std::optional<MoveTransmitt> mTransmitt;
  float ivl_send_move_respond = 5.0f;
  int64_t t_send_move_respond_last = kNever;
  int64_t t_send_move_respond_init = 0;
  float send_move_respond_max = 10.0f;
  float ivl_send_time_respond = 0.5f;
  int64_t t_send_time_respond_last = kNever;
  bool delay_startup = false;
  bool has_network_reconn = false;
  int64_t t_network_reconn_last = kNever;
  float timers_debug = 0.0f;
  float timers_debug_out = 0.0f;
  // The fall-back to the local engine is asked for once per pending request.
  bool engine_fail_reported = false;
  int64_t t_respond_tnet = 0;

  // What was handed to the transports, for diagnostics and tests.
  std::vector<std::string> chat_outbox;
  std::vector<std::string> message_outbox;
  // Called with every move queued, for diagnostics and tests.
  std::function<void(const MoveTransmitt&)> on_move_queued;

 private:
  void ApplyConnectionTargets();
  void RegistrationUpkeep();
  void AutomachUpkeep();
  void LobbyPresenceUpkeep();
  void ModeAIUpd();
  void OnlineGameUpd();
  void SendMoveRespond(bool onlineGame_mode);
  bool CanReconnNetwork() const;
  void ReconnNetwork();
  void EndGrace();
  void SuspendOtherTransport(NetType arrived_on);
  bool LobbyReady() const;
  bool GameOver() const;

  // Control words received per transport and acted on, counted per game.
  std::map<std::string, std::array<int, 2>> words_received_;
  std::map<std::string, int> words_acted_;
};
