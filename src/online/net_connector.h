#pragma once
// The transport-neutral online session controller. So far it holds what the
// session hub and the rules core need: the connection mode and its switching
// rules, the answer to registration, the hand-over of outgoing chat lines and
// control words, the local player record, the game's rules core and the one
// pending outgoing move.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"
#include "types/net_types.h"
#include "types/player_data.h"

class ChessManager;

class NetConnector : public platform::Component {
 public:
  using PlayerData = ::PlayerData;
  using NetType = ::NetType;
  using ConnectionType = ::ConnectionType;

  static constexpr int kRecordLength = 88;

  // Engine ids of a move: who answers it.
  static constexpr int kEngineOpponent = 0;
  static constexpr int kEngineRating = 2;
  static constexpr int kEngineLevel = 3;
  static constexpr int kEngineEcho = 999;
  // The ply of an echo probe.
  static constexpr int kEchoPly = -999;

  // The pending outgoing move: to the online opponent (engine id 0) or a
  // request to one of the server's engines (2 rating, 3 level, 999 echo probe).
  struct MoveTransmitt {
    int engine_id = 0;
    int elo = 0;
    std::string move;
    int move_num = 0;
    std::string fen;
    std::string fen_threefold;
  };

  struct State {
    platform::WeakRef<NetConnector> instance;
  };
  static State& S() { return platform::ClassState<State>(); }
  static NetConnector* instance() { return S().instance.get(); }

  void Awake() override;

  // Switches what the device is connected for. While the player is not registered
  // a request to disconnect keeps the registration connection.
  void SetNetConnection(ConnectionType requested);
  ConnectionType GetConnectionType() const { return connection_current; }
  // The registration answer arrived: outside a game the registration-only modes
  // give way to their registered counterparts.
  void OnRegistered();
  // Lobby chat is held back while the session's chat ban is set; other lines go to
  // the kit's chat send, which for now collects them in chat_outbox.
  void ChatMessageSend(const std::string& message, bool global_chat);

  // The local player's fixed-width record of 88 characters, built from the
  // session's current values; it reads no controller state.
  static std::string RawPlayerName();
  // Pads with spaces and cuts to len code points.
  static std::string StringFixedLen(const std::string& value, int len);
  // Clamps to 0 .. 10^char_num - 1 and pads with leading zeros.
  static std::string Digit_to_FixedString(int value, int char_num);

  // Remembers the rules core of the game that starts.
  void InitGameStart(ChessManager& chess);
  // Makes the pending move, replacing any earlier one.
  void QueSendMove(int engine_id, int elo, const std::string& move, int moveNum, const std::string& fen,
                   const std::string& fen_threefold);
  // An in-game control word for the opponent; until the transports exist it is
  // collected in message_outbox.
  void TxMessage(const std::string& word);

  ConnectionType connection_current = ConnectionType::DISCONNECTED;
  std::vector<std::string> chat_outbox;
  std::vector<std::string> message_outbox;

  platform::WeakRef<ChessManager> chessManager;
  std::optional<MoveTransmitt> mTransmitt;
  // When the pending move was last sent (0: due now) and when it was queued,
  // in whole seconds of local time.
  int64_t t_send_move_respond_last = 0;
  int64_t t_send_move_respond_init = 0;
  // Called with every move queued, for diagnostics and tests.
  std::function<void(const MoveTransmitt&)> on_move_queued;
};
