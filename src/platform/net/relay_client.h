#pragma once
// The client side of both transports: the networking kit (numbered channels) and
// the cloud rooms (named rooms under an application id) are each one relay
// client, with the room named by the caller. It connects with a network name,
// joins one room at a time, keeps the room's player list, and sends remote calls
// to one player or to all (the sender included). Callbacks run inside Poll, on
// the main thread; every received call carries its sender. The token the relay
// hands out at the first connection is kept and shown on every later one, so a
// reconnect keeps the client's name.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/link.h"
#include "platform/net/relay_frame.h"

namespace platform::net {

class RelayClient {
 public:
  struct Listener {
    std::function<void(bool ok, const std::string& message)> on_connect;
    std::function<void()> on_disconnect;
    std::function<void(bool ok, const std::string& message)> on_join;
    std::function<void()> on_leave;
    std::function<void(const RelayPlayer&)> on_player_join;
    std::function<void(const RelayPlayer&)> on_player_leave;
    std::function<void(const RelayPlayer& sender, const RemoteCall& call)> on_call;
  };

  explicit RelayClient(std::string label) : label_(std::move(label)) {}

  // Links are opened through the device's factory (the TCP transport unless a
  // test installs the in-process network).
  void Connect(const std::string& host, int port, const std::string& name, const LinkFactory& factory);
  void Disconnect();
  void Join(const std::string& room, int player_limit, const std::string& password);
  // Joins the two-player room of `room` that only this client and the player
  // whose identity is `partner` can enter.
  void JoinWithPartner(const std::string& room, const std::string& partner);
  void Leave();
  // To one player of the room, or to all of it with kAllPlayers.
  void Send(int32_t target, RemoteCall call);
  void Poll();

  bool isConnected() const { return welcomed_; }
  bool isConnecting() const { return link_ && !welcomed_ && link_->state() != LinkState::Closed; }
  bool inRoom() const { return in_room_; }
  const std::string& room() const { return room_; }
  const std::vector<RelayPlayer>& players() const { return players_; }
  int32_t selfId() const { return self_id_; }
  const std::string& name() const { return name_; }
  // The client's address as the relay sees it; "" until connected. Any thread.
  std::string externalAddress() const;

  Listener listener;

 private:
  void Handle(const RelayFrame& f);
  void SendJoin(const std::string& room, int player_limit, const std::string& password, const std::string& partner);
  void Dropped();
  void SetAddress(const std::string& address);

  std::string label_;
  std::unique_ptr<Link> link_;
  std::string name_;
  bool welcomed_ = false;
  bool in_room_ = false;
  std::string room_;
  std::vector<RelayPlayer> players_;
  // The parts of a player list that came before its Joined.
  std::vector<RelayPlayer> players_pending_;
  int32_t self_id_ = 0;
  std::string token_;
  mutable std::mutex address_mutex_;
  std::string address_;
};

// The link factory of the current device. A device starts without a network
// (every connection fails at once), so tests never reach a server by chance;
// the app turns the TCP transport on, tests install the in-process network.
const LinkFactory& DeviceLinkFactory();
void SetDeviceLinkFactory(LinkFactory factory);
void UseTcpTransport();

}  // namespace platform::net
