#pragma once
// The cloud rooms: the message side (the cloud adapter of the message set) and
// the connection side (which application id and room to be in, the upkeep that
// connects again, the lobby room's players).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "online/transport_adapter.h"
#include "platform/net/relay_client.h"
#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"

class PhotonNetworkManager : public platform::Component, public TransportAdapter {
 public:
  static constexpr const char* kConnectedOk = "connected_ok";
  static constexpr const char* kDontConnect = "DONTCONNECT";
  // The cloud service's port.
  static constexpr int port = 5055;

  // Class-wide values; the endpoints and the port are settings (loopback by default).
  struct State {
    platform::WeakRef<PhotonNetworkManager> instance;
    int cloud_port = port;
    // United States, Europe, Asia, Japan, Australia.
    std::array<std::string, 5> regional_endpoints{"127.0.0.1", "127.0.0.1", "127.0.0.1", "127.0.0.1", "127.0.0.1"};
  };
  static State& S() { return platform::ClassState<State>(); }
  static PhotonNetworkManager* instance() { return S().instance.get(); }

  // Application ids: registration, lobby and server engines; matching; online games.
  static std::string GetServerAICloud() { return "7c1e4a52-3f0b-4d6e-9a85-2b9d0c6f1e31"; }
  static std::string GetServerAlternative() { return "a43d8e17-5c29-4b70-8e6a-91f2d3c4b5a6"; }
  static std::string GetServerMain() { return "e5b0f9c8-1d72-4a36-b4e1-6c8a7d2f0b93"; }

  static constexpr int kExecutionOrder = 850;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  NetType tag() const override { return NetType::Photon; }

  // Connection side.
  // With a partner (the opponent's unique id) the room admits only the two.
  void SetConnectionInfo(int server_port, const std::string& server_id, const std::string& room_to_join,
                         const std::string& p_name, const std::string& partner = "");
  // No cloud connection is wanted any more.
  void DropConnection();
  void Disconnect();
  void Connect();
  void SwichToBackup(bool reload_only);
  void ConnModeUpd();
  bool IsConnected() const { return conn_staus == kConnectedOk; }
  // The network names in the joined room when it is named "Lobby", otherwise none.
  std::optional<std::vector<std::string>> LobbyPlayersGet() const;
  // The joined room's name, "" when none.
  std::string JoinedRoomName() const;

  platform::net::RelayClient& cloud() { return cloud_; }

  std::string server_id = GetServerAICloud();
  std::string room_to_join;
  int server_port = 0;
  std::string conn_staus;
  float t_conn_last = -999.0f;
  float t_conn_check = 2.0f;
  bool suspend = false;
  std::string p_name;
  std::string partner;

 protected:
  bool SendToPeer(const std::string& key, online::RemoteCall call, bool only_to_peer) override;
  void SendToAll(online::RemoteCall call) override;
  bool CanSend() const override { return IsConnected(); }

 private:
  void WireCallbacks();
  void JoinRoom();
  std::string RoomKey() const { return server_id + "/" + room_to_join; }
  bool Wanted() const { return !p_name.empty() && !room_to_join.empty() && room_to_join != kDontConnect; }

  platform::net::RelayClient cloud_{"cloud"};
  int poll_hook_ = -1;
};
