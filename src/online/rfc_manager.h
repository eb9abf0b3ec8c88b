#pragma once
// The networking kit's side of the message set: sends through the kit's client
// of the connection layer (NetworkManager) and takes what the kit delivers.
#include <optional>
#include <string>

#include "online/transport_adapter.h"
#include "platform/net/relay_frame.h"
#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"

class RFC_Manager : public platform::Component, public TransportAdapter {
 public:
  struct State {
    platform::WeakRef<RFC_Manager> instance;
  };
  static State& S() { return platform::ClassState<State>(); }
  static RFC_Manager* instance() { return S().instance.get(); }

  void Awake() override;
  // Key U writes the kit's player list to the log.
  void Update() override;
  // Writes the network name of every player in the kit's list to the log.
  void LogPlayerList() const;
  NetType tag() const override { return NetType::Tnet; }

  // The first player of the kit's list whose unique id is the key; for "SERVER"
  // the player whose network name is the server's fixed record.
  std::optional<platform::net::RelayPlayer> GetTargetPlayer(const std::string& target_uniq) const;

 protected:
  bool SendToPeer(const std::string& key, online::RemoteCall call, bool only_to_peer) override;
  void SendToAll(online::RemoteCall call) override;
  bool CanSend() const override;
};
