#pragma once
// The frames a client and a relay exchange. A relay holds rooms (a kit channel
// or a cloud room) of connected players and routes remote calls between them;
// every call it delivers names its sender.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/remote_call.h"

namespace platform::net {

enum class RelayOp : uint8_t {
  // client to relay
  Hello = 'H',  // text: the player's network name, token: the one the relay gave it before, or ""
  // text: room, limit: player limit, password; partner: "" or the identity of
  // the one other player a two-player room is for
  Join = 'J',
  Leave = 'L',
  Send = 'C',  // id: target player, kAllPlayers for everyone in the room; call
  // relay to client
  // id: the own player id, text: the client's address as the relay sees it,
  // token: what proves on a later connection that it is this client coming back
  Welcome = 'W',
  Members = 'M',       // players: part of the list of the room being joined; a Joined follows
  Joined = 'K',        // text: room, players: (the rest of) everyone in it, the client included
  JoinFailed = 'F',    // text: reason
  Left = 'E',          // the client is in no room
  PlayerJoined = 'P',  // id, text: name
  PlayerLeft = 'Q',    // id
  Deliver = 'D',       // id: sender player; call
};

inline constexpr int32_t kAllPlayers = -1;

struct RelayPlayer {
  int32_t id = 0;
  std::string name;
  bool operator==(const RelayPlayer&) const = default;
};

struct RelayFrame {
  RelayOp op = RelayOp::Leave;
  int32_t id = 0;
  std::string text;
  int32_t limit = 0;
  std::string password;
  std::string token;
  std::string partner;
  std::vector<RelayPlayer> players;
  RemoteCall call;
};

inline RelayFrame MakeFrame(RelayOp op, int32_t id = 0, std::string text = {}) {
  RelayFrame f;
  f.op = op;
  f.id = id;
  f.text = std::move(text);
  return f;
}

std::string EncodeFrame(const RelayFrame& frame);
// What one entry of a player list adds to an encoded frame.
size_t EncodedPlayerBytes(const RelayPlayer& player);
// Rejects unknown operations, trailing bytes and anything out of bounds.
std::optional<RelayFrame> DecodeFrame(std::string_view bytes);

}  // namespace platform::net
