#include "platform/net/relay_hub.h"

#include <algorithm>

#include "platform/core/log.h"

namespace platform::net {

int RelayHub::Open(Deliver deliver, std::string address) {
  const int id = next_id_++;
  Connection& c = connections_[id];
  c.deliver = std::move(deliver);
  c.address = std::move(address);
  return id;
}

void RelayHub::SetResident(std::string name, ResidentHandler handler) {
  resident_name_ = std::move(name);
  resident_ = std::move(handler);
}

RelayPlayer RelayHub::PlayerOf(int id) const {
  if (id == kResidentId) return {kResidentId, resident_name_};
  auto it = connections_.find(id);
  return it == connections_.end() ? RelayPlayer{id, ""} : RelayPlayer{id, it->second.name};
}

std::vector<RelayPlayer> RelayHub::Players(const std::string& room) const {
  std::vector<RelayPlayer> players;
  if (resident_) players.push_back(PlayerOf(kResidentId));
  if (auto it = rooms_.find(room); it != rooms_.end()) {
    for (int id : it->second.members) players.push_back(PlayerOf(id));
  }
  return players;
}

std::vector<std::string> RelayHub::Rooms() const {
  std::vector<std::string> names;
  for (const auto& [name, room] : rooms_) names.push_back(name);
  return names;
}

void RelayHub::SendFrame(int id, const RelayFrame& f) {
  auto it = connections_.find(id);
  if (it != connections_.end() && it->second.deliver) it->second.deliver(EncodeFrame(f));
}

bool RelayHub::Receive(int id, std::string_view bytes) {
  auto it = connections_.find(id);
  if (it == connections_.end()) return false;
  Connection& c = it->second;
  auto frame = DecodeFrame(bytes);
  if (!frame) {
    Log::Warning(label_ + ": malformed frame from " + c.address + ", dropping the connection");
    return false;
  }
  if (!c.greeted) {
    if (frame->op != RelayOp::Hello) {
      Log::Warning(label_ + ": no hello from " + c.address + ", dropping the connection");
      return false;
    }
    // Nobody may pass for the resident peer: its name is its credential.
    if (resident_ && frame->text == resident_name_) {
      Log::Warning(label_ + ": " + c.address + " claimed the resident's name, dropping the connection");
      return false;
    }
    c.greeted = true;
    c.name = frame->text;
    SendFrame(id, MakeFrame(RelayOp::Welcome, id, c.address));
    return true;
  }
  switch (frame->op) {
    case RelayOp::Join: Join(id, c, *frame); return true;
    case RelayOp::Leave:
      Leave(id, c);
      SendFrame(id, MakeFrame(RelayOp::Left));
      return true;
    case RelayOp::Send:
      if (c.in_room) Route(id, c.room, frame->id, frame->call);
      return true;
    default:
      Log::Warning(label_ + ": unexpected frame from " + c.address + ", dropping the connection");
      return false;
  }
}

void RelayHub::Join(int id, Connection& c, const RelayFrame& f) {
  Leave(id, c);
  Room& room = rooms_[f.text];
  const auto size = static_cast<int32_t>(room.members.size()) + (resident_ ? 1 : 0);
  if (!room.members.empty() && room.password != f.password) {
    SendFrame(id, MakeFrame(RelayOp::JoinFailed, 0, "wrong password"));
    return;
  }
  if (f.limit > 0 && size >= f.limit) {
    if (room.members.empty()) rooms_.erase(f.text);
    SendFrame(id, MakeFrame(RelayOp::JoinFailed, 0, "room full"));
    return;
  }
  if (room.members.empty()) room.password = f.password;
  for (int other : room.members) SendFrame(other, MakeFrame(RelayOp::PlayerJoined, id, c.name));
  room.members.push_back(id);
  c.room = f.text;
  c.in_room = true;
  RelayFrame joined = MakeFrame(RelayOp::Joined, 0, f.text);
  joined.players = Players(f.text);
  SendFrame(id, joined);
}

void RelayHub::Leave(int id, Connection& c) {
  if (!c.in_room) return;
  c.in_room = false;
  auto it = rooms_.find(c.room);
  if (it == rooms_.end()) return;
  auto& members = it->second.members;
  members.erase(std::remove(members.begin(), members.end(), id), members.end());
  for (int other : members) SendFrame(other, MakeFrame(RelayOp::PlayerLeft, id));
  if (members.empty()) rooms_.erase(it);
}

void RelayHub::Close(int id) {
  auto it = connections_.find(id);
  if (it == connections_.end()) return;
  it->second.deliver = nullptr;
  Leave(id, it->second);
  connections_.erase(it);
}

void RelayHub::Route(int sender, const std::string& room_name, int32_t target, const RemoteCall& call) {
  auto room = rooms_.find(room_name);
  if (room == rooms_.end() && sender != kResidentId) return;
  RelayFrame frame = MakeFrame(RelayOp::Deliver, sender);
  frame.call = call;
  const bool to_all = target == kAllPlayers;
  if (room != rooms_.end()) {
    // A copy: a delivery may close connections of this room.
    const std::vector<int> members = room->second.members;
    for (int id : members) {
      if (to_all || id == target) SendFrame(id, frame);
    }
  }
  if (resident_ && sender != kResidentId && (to_all || target == kResidentId)) {
    resident_(room_name, PlayerOf(sender), call);
  }
}

void RelayHub::ResidentSend(const std::string& room, int32_t target, const RemoteCall& call) {
  Route(kResidentId, room, target, call);
}

}  // namespace platform::net
