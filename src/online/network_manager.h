#pragma once
// The networking kit's connection layer: where the game server is, connecting
// and joining the channel the controller asks for, the kit callbacks, and two
// background loops (resolving the server's host name, looking up the device's
// external address) whose results are posted to the main thread under a lock.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/relay_client.h"
#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"

class NetworkManager : public platform::Component {
 public:
  enum class channels { Automach = 1, OnlineGame = 2, AIcloud = 3, BACKUP = 4 };

  // Class-wide values; host names and ports are settings (loopback by default).
  struct State {
    platform::WeakRef<NetworkManager> instance;
    std::string server_main_hostname = "127.0.0.1";
    std::string server_backup_hostname = "127.0.0.1";
    int server_main_port = 5227;
    int server_backup_port = -1;  // no separate backup port
    int server_automach_port = 5127;
    std::array<int, 5> server_GamePorts{};
    int channel_to_join = 3;
    bool server_using_backup = false;
  };
  static State& S() { return platform::ClassState<State>(); }
  static NetworkManager* instance() { return S().instance.get(); }

  static constexpr int kExecutionOrder = 850;
  // Also lends the session hub its predefined servers; the last one to end takes them back.
  NetworkManager();
  ~NetworkManager() override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The kit joins `channel` on the game server with `p_name` as network name;
  // with a partner (the opponent's unique id) the channel admits only the two.
  void SetConnection(int channel, int port_id, const std::string& p_name, const std::string& partner = "");
  // The kit channel of the matching screens: never the lobby's, so that players
  // who search are neither listed nor challenged in the lobby.
  static int MatchingChannel();
  // No kit connection is wanted any more: the link drops and stays down.
  void DropConnection();
  void Disconnect();
  void SwichToBackup();
  void SetServerIpPredefined(const std::string& main_ip, const std::string& backup_ip);
  void Connect();
  void UpdateIpEndpoint();
  void CleanIpEndpoint();
  // The network names of the players in the kit's lobby channel, or none.
  std::optional<std::vector<std::string>> LobbyPlayersGet() const;
  // The channel the kit is joined to, or 0.
  int currentChannel() const;

  // Kit callbacks.
  void OnNetworkConnect(bool result, const std::string& message);
  void OnNetworkJoinChannel(bool result, const std::string& message);
  void OnNetworkDisconnect();
  void OnNetworkLeaveChannel();
  void OnNetworkPlayerJoin(const platform::net::RelayPlayer& player);
  void OnNetworkPlayerLeave(const platform::net::RelayPlayer& player);

  platform::net::RelayClient& kit() { return kit_; }
  const platform::net::RelayClient& kit() const { return kit_; }
  bool resolveLoopRunning() const;
  bool localLoopRunning() const;

  std::string server_main_hostname;
  std::string server_backup_hostname;
  int server_port = 0;
  std::string hostname_to_resolve;
  std::string ip_endpoint;
  bool ip_endpoint_predefined = false;
  std::string ip_local;
  bool status_online = false;
  bool suspend = false;
  float t_disconn = 999.0f;
  // The kit channel, port id and network name last asked for; empty name: none.
  int port_id_requested = 0;
  std::string p_name_requested;
  std::string partner_requested;

  struct Loops;

 private:
  void WireCallbacks();
  void JoinRequestedChannel();
  void TakeLoopResults();
  void StartLocalLoop();
  void StopLoops();

  platform::net::RelayClient kit_{"kit"};
  std::shared_ptr<Loops> loops_;
  std::thread resolve_thread_;
  std::thread local_thread_;
  int poll_hook_ = -1;
};
