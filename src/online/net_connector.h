#pragma once
// The transport-neutral online session controller. So far it holds what the
// session hub needs: the connection mode and its switching rules, the answer to
// registration, the hand-over of outgoing chat lines, and the local player record.
#include <string>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"
#include "types/net_types.h"
#include "types/player_data.h"

class NetConnector : public platform::Component {
 public:
  using PlayerData = ::PlayerData;
  using NetType = ::NetType;
  using ConnectionType = ::ConnectionType;

  static constexpr int kRecordLength = 88;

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

  ConnectionType connection_current = ConnectionType::DISCONNECTED;
  std::vector<std::string> chat_outbox;
};
