/*
 * Turns the frames of one link into the client's picture of its connection, its room and the
 * players in it. Connect opens a link and sends a Hello; until the Welcome comes back, joins,
 * leaves and calls are silently ignored. Replies take effect in Poll, which decodes each frame,
 * hands it to Handle and then checks whether the link has closed. Dropped resets the connection
 * and room state, while the token stays for the next Connect.
 */
#include "platform/net/relay_client.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/net/tcp_link.h"
#include "platform/runtime/device_context.h"

namespace platform::net {

namespace {

// A link that never connects: a device without a network.
class NoLink final : public Link {
 public:
  void Send(std::string) override {}
  std::vector<std::string> Poll() override { return {}; }
  LinkState state() const override { return LinkState::Closed; }
  void Close() override {}
};

// More players than any relay lets into one room.
constexpr size_t kMaxRoomPlayers = 1 << 17;

// With the default factory a connection fails at the first Poll: NoLink is Closed from the start,
// so on_connect gets false and "connection failed".
struct NetDriverState {
  LinkFactory factory = [](const std::string&, int) -> std::unique_ptr<Link> { return std::make_unique<NoLink>(); };
};

}  // namespace

const LinkFactory& DeviceLinkFactory() { return ClassState<NetDriverState>().factory; }
void SetDeviceLinkFactory(LinkFactory factory) { ClassState<NetDriverState>().factory = std::move(factory); }
void UseTcpTransport() { SetDeviceLinkFactory(OpenTcpLink); }

void RelayClient::Connect(const std::string& host, int port, const std::string& name, const LinkFactory& factory) {
  // Ends an earlier link without calling on_disconnect; that callback is for closings that Poll
  // finds.
  Disconnect();
  name_ = name;
  link_ = factory(host, port);
  RelayFrame hello = MakeFrame(RelayOp::Hello, 0, name);
  // Empty on the first connection, later the token of the last Welcome, without which the relay
  // refuses a name it still holds.
  hello.token = token_;
  link_->Send(EncodeFrame(hello));
}

void RelayClient::Disconnect() {
  if (!link_) return;
  link_->Close();
  Dropped();
}

void RelayClient::Join(const std::string& room, int player_limit, const std::string& password) {
  SendJoin(room, player_limit, password, "");
}

void RelayClient::JoinWithPartner(const std::string& room, const std::string& partner) {
  SendJoin(room, 2, "", partner);
}

void RelayClient::SendJoin(const std::string& room, int player_limit, const std::string& password,
                           const std::string& partner) {
  if (!welcomed_) return;
  RelayFrame f = MakeFrame(RelayOp::Join, 0, room);
  f.limit = player_limit;
  f.password = password;
  f.partner = partner;
  // Parts of a list whose Joined has not come must not end up in front of the next room's list.
  players_pending_.clear();
  link_->Send(EncodeFrame(f));
}

void RelayClient::Leave() {
  if (welcomed_ && in_room_) link_->Send(EncodeFrame(MakeFrame(RelayOp::Leave)));
}

void RelayClient::Send(int32_t target, RemoteCall call) {
  if (!welcomed_ || !in_room_) return;
  RelayFrame f = MakeFrame(RelayOp::Send, target);
  f.call = std::move(call);
  link_->Send(EncodeFrame(f));
}

std::string RelayClient::externalAddress() const {
  std::lock_guard lock(address_mutex_);
  return address_;
}

void RelayClient::SetAddress(const std::string& address) {
  // Another thread may read address_ while Poll handles a Welcome; the other fields have no lock.
  std::lock_guard lock(address_mutex_);
  address_ = address;
}

void RelayClient::Poll() {
  if (!link_) return;
  const bool was_connecting = !welcomed_;
  for (const std::string& bytes : link_->Poll()) {
    auto frame = DecodeFrame(bytes);
    if (!frame) {
      Log::Warning(label_ + ": malformed frame from the relay, dropping the connection");
      link_->Close();
      break;
    }
    Handle(*frame);
    if (!link_) return;  // a callback disconnected
  }
  if (link_ && link_->state() == LinkState::Closed) {
    // Read before Dropped clears it. A link that closes after its Welcome is a disconnect, even if
    // both fall into this one poll; one that closes earlier is a failed connect.
    const bool had_connected = welcomed_;
    Dropped();
    if (had_connected) {
      if (listener.on_disconnect) listener.on_disconnect();
    } else if (was_connecting && listener.on_connect) {
      listener.on_connect(false, "connection failed");
    }
  }
}

// Calls no listener, so Disconnect stays silent and Poll decides what to report.
void RelayClient::Dropped() {
  link_.reset();
  welcomed_ = false;
  in_room_ = false;
  players_.clear();
  players_pending_.clear();
  room_.clear();
}

void RelayClient::Handle(const RelayFrame& f) {
  switch (f.op) {
    case RelayOp::Welcome:
      welcomed_ = true;
      self_id_ = f.id;
      token_ = f.token;
      SetAddress(f.text);
      if (listener.on_connect) listener.on_connect(true, "");
      break;
    // Decoding admits 4096 players a frame, so 32 full parts make 131072, which still passes; one
    // more player closes the link.
    case RelayOp::Members:
      // A relay that never ends its list is broken.
      if (players_pending_.size() + f.players.size() > kMaxRoomPlayers) {
        Log::Warning(label_ + ": endless player list from the relay, dropping the connection");
        link_->Close();
        break;
      }
      players_pending_.insert(players_pending_.end(), f.players.begin(), f.players.end());
      break;
    case RelayOp::Joined:
      in_room_ = true;
      room_ = f.text;
      // Pending parts first, then the Joined's own players, keeps the relay's order. A short list
      // comes wholly in the Joined.
      players_ = std::move(players_pending_);
      players_pending_.clear();
      players_.insert(players_.end(), f.players.begin(), f.players.end());
      if (listener.on_join) listener.on_join(true, "");
      break;
    case RelayOp::JoinFailed:
      if (listener.on_join) listener.on_join(false, f.text);
      break;
    case RelayOp::Left:
      in_room_ = false;
      players_.clear();
      if (listener.on_leave) listener.on_leave();
      break;
    case RelayOp::PlayerJoined:
      players_.push_back({f.id, f.text});
      if (listener.on_player_join) listener.on_player_join(players_.back());
      break;
    case RelayOp::PlayerLeft: {
      auto it = std::find_if(players_.begin(), players_.end(), [&](const RelayPlayer& p) { return p.id == f.id; });
      if (it == players_.end()) break;
      // Copied, because the erase destroys the element the callback is to receive.
      const RelayPlayer gone = *it;
      players_.erase(it);
      if (listener.on_player_leave) listener.on_player_leave(gone);
      break;
    }
    case RelayOp::Deliver: {
      if (!in_room_) break;
      auto it = std::find_if(players_.begin(), players_.end(), [&](const RelayPlayer& p) { return p.id == f.id; });
      // A call from someone the room does not hold has no sender to check; drop it.
      if (it == players_.end()) break;
      // Copied, because on_call may disconnect, and Dropped would then clear the list under a
      // reference.
      const RelayPlayer sender = *it;
      if (listener.on_call) listener.on_call(sender, f.call);
      break;
    }
    default:
      Log::Warning(label_ + ": unexpected frame from the relay");
      break;
  }
}

}  // namespace platform::net
