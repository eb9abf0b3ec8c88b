#pragma once
// The routing side of a relay, independent of how bytes travel: connections say
// hello with their network name, join one room at a time, and send remote calls to
// one player of their room or to all of it (the sender included). Every call is
// delivered with its sender's id. A resident peer, when set, is a member of every
// room under a fixed name; the stand-in game server sits there.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/relay_frame.h"

namespace platform::net {

class RelayHub {
 public:
  using Deliver = std::function<void(std::string frame)>;
  using ResidentHandler =
      std::function<void(const std::string& room, const RelayPlayer& sender, const RemoteCall& call)>;
  static constexpr int32_t kResidentId = 1;

  explicit RelayHub(std::string label) : label_(std::move(label)) {}

  // A new connection from `address`; frames for it go to `deliver`.
  int Open(Deliver deliver, std::string address);
  // False when the bytes break the protocol: the caller drops the connection.
  bool Receive(int connection, std::string_view bytes);
  // The connection is gone; the others in its room hear that it left.
  void Close(int connection);

  void SetResident(std::string name, ResidentHandler handler);
  // A call from the resident peer to one player of the room or to all of it.
  void ResidentSend(const std::string& room, int32_t target, const RemoteCall& call);

  std::vector<RelayPlayer> Players(const std::string& room) const;
  std::vector<std::string> Rooms() const;
  size_t connectionCount() const { return connections_.size(); }

 private:
  struct Connection {
    Deliver deliver;
    std::string address;
    std::string name;
    bool greeted = false;
    std::string room;
    bool in_room = false;
  };
  struct Room {
    std::vector<int> members;  // in join order
    std::string password;
  };

  void Join(int id, Connection& c, const RelayFrame& f);
  void Leave(int id, Connection& c);
  void Route(int sender, const std::string& room, int32_t target, const RemoteCall& call);
  void SendFrame(int id, const RelayFrame& f);
  RelayPlayer PlayerOf(int id) const;

  std::string label_;
  std::map<int, Connection> connections_;
  std::map<std::string, Room> rooms_;
  int next_id_ = kResidentId + 1;
  std::string resident_name_;
  ResidentHandler resident_;
};

}  // namespace platform::net
