/*
 * Keeps a relay's connections, name bindings and rooms, and routes calls between the members of a
 * room. A transport gets an id from Open, passes incoming bytes to Receive and ends with Close;
 * outgoing frames go through the deliver callback. The first frame must be a Hello, which ties the
 * identity behind a name to a token; after it Join, Leave and Send are accepted. A name outlives
 * its connection: Release puts it on hold and PruneHeld frees it later. An optional resident peer
 * takes part in the rooms without being in their member lists.
 */
#include "platform/net/relay_hub.h"

#include <algorithm>
#include <random>

#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace platform::net {

namespace {

// A player list goes out in parts of at most this many bytes, so that a room of
// any size fits the frame cap.
constexpr size_t kPlayerListPartBytes = kMaxFrameBytes / 2;
// A refusal that repeats is logged at most once per this.
constexpr double kRepeatedLogSeconds = 5.0;

// Peer text as it may appear in a log line.
std::string Printable(std::string_view text) {
  // Reads at most 96 bytes. Anything outside printable ASCII becomes '?', so a line break in a
  // name cannot start a new log line.
  std::string out;
  for (char c : text.substr(0, 96)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  return out;
}

std::string NewToken() {
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string token;
  // Four draws of 32 bits at 4 bits a digit make 32 hex digits, lowest digit first: 0x1f gives
  // f1000000.
  for (int i = 0; i < 4; ++i) {
    uint32_t bits = device();
    for (int j = 0; j < 8; ++j, bits >>= 4) token += kHex[bits & 0xf];
  }
  return token;
}

// The key of the two-player room of a pair: the same whichever of them asks.
std::string PairKey(const std::string& room, const std::string& a, const std::string& b) {
  // In room "7", ann asking for bob and bob asking for ann both get "7\nann\nbob".
  const auto& [first, second] = std::minmax(a, b);
  return room + '\n' + first + '\n' + second;
}

}  // namespace

// Both logs call Now through the captured this, so the hub must stay at one address.
RelayHub::RelayHub(std::string label, Settings settings)
    : label_(std::move(label)),
      settings_(std::move(settings)),
      refused_log_(kRepeatedLogSeconds, [this] { return Now(); }),
      join_log_(kRepeatedLogSeconds, [this] { return Now(); }) {}

double RelayHub::Now() const {
  if (settings_.now) return settings_.now();
  return SystemClock().MonotonicSeconds();
}

std::string RelayHub::IdentityOf(std::string_view name) const {
  return rules_.identity ? rules_.identity(name) : std::string(name);
}

int RelayHub::Open(Deliver deliver, std::string address, Cut cut) {
  // An id must not be 0: in a binding, connection 0 means that the name is on hold.
  const int id = next_id_++;
  Connection& c = connections_[id];
  c.deliver = std::move(deliver);
  c.cut = std::move(cut);
  c.address = std::move(address);
  return id;
}

int RelayHub::Open(std::function<void(std::string frame)> deliver, std::string address, Cut cut) {
  // Each delivery copies the string here; with the other Open, receivers share one encoded frame.
  return Open(Deliver([deliver = std::move(deliver)](const Frame& frame) { deliver(*frame); }), std::move(address),
              std::move(cut));
}

bool RelayHub::greeted(int id) const {
  auto it = connections_.find(id);
  return it != connections_.end() && it->second.greeted;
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
  // The resident comes first in any room's list. Not being a member, it takes no place under the
  // room's limit.
  if (resident_) players.push_back(PlayerOf(kResidentId));
  if (auto it = rooms_.find(room); it != rooms_.end()) {
    for (int id : it->second.members) players.push_back(PlayerOf(id));
  }
  return players;
}

void RelayHub::DeliverTo(int id, const Frame& frame) {
  auto it = connections_.find(id);
  if (it != connections_.end() && it->second.deliver) it->second.deliver(frame);
}

void RelayHub::SendFrame(int id, const RelayFrame& f) {
  DeliverTo(id, std::make_shared<const std::string>(EncodeFrame(f)));
}

// False asks the caller to drop the connection; it is not closed here. A call sent outside a room
// is ignored but still returns true.
bool RelayHub::Receive(int id, std::string_view bytes) {
  auto it = connections_.find(id);
  if (it == connections_.end()) return false;
  Connection& c = it->second;
  auto frame = DecodeFrame(bytes);
  if (!frame) {
    refused_log_.Warning(label_ + ": malformed frame from " + c.address + ", dropping the connection");
    return false;
  }
  if (!c.greeted) {
    if (frame->op != RelayOp::Hello) {
      refused_log_.Warning(label_ + ": no hello from " + c.address + ", dropping the connection");
      return false;
    }
    return Hello(id, c, *frame);
  }
  switch (frame->op) {
    case RelayOp::Join: Join(id, c, *frame); return true;
    case RelayOp::Leave:
      Leave(id, c);
      // Sent even if the client was in no room. It is not part of Leave, which Join and Close use
      // as well.
      SendFrame(id, MakeFrame(RelayOp::Left));
      return true;
    case RelayOp::Send:
      if (c.in_room) Route(id, c.room, frame->id, frame->call);
      return true;
    default:
      refused_log_.Warning(label_ + ": unexpected frame from " + c.address + ", dropping the connection");
      return false;
  }
}

bool RelayHub::PassesForResident(const std::string& name, const std::string& identity) const {
  if (!resident_) return false;
  return name == resident_name_ || identity == IdentityOf(resident_name_) ||
         (rules_.passes_for_resident && rules_.passes_for_resident(name));
}

bool RelayHub::Hello(int id, Connection& c, const RelayFrame& f) {
  const std::string name = rules_.clean ? rules_.clean(f.text) : f.text;
  const std::string identity = IdentityOf(name);
  if (name.empty() || identity.empty()) {
    refused_log_.Warning(label_ + ": " + c.address + " gave no name, dropping the connection");
    return false;
  }
  // Nobody may pass for the resident peer: its name is its credential.
  if (PassesForResident(name, identity)) {
    refused_log_.Warning(label_ + ": " + c.address + " claimed the resident's name, dropping the connection");
    return false;
  }
  // Must come before the lookup, so that a name whose hold has run out counts as new.
  PruneHeld();
  auto [it, fresh] = bindings_.try_emplace(identity);
  Binding& binding = it->second;
  if (fresh) {
    binding.token = NewToken();
  } else if (f.token.empty() || f.token != binding.token) {
    refused_log_.Warning(label_ + ": " + c.address + " gave the name of " + Printable(identity) +
                         (binding.connection != 0 ? ", who is connected," : "") + " without its token, refused");
    return false;
  }
  const int replaced = binding.connection;
  // The name was on hold and is now taken again. Its entry in released_ stays behind and is stale
  // from here on.
  if (replaced == 0 && !fresh) --held_;
  // Must precede Close(replaced): Release then sees a newer id in the binding and leaves it alone.
  // Otherwise held_ would count a name that is in use.
  binding.connection = id;
  c.greeted = true;
  c.name = name;
  c.identity = identity;
  if (replaced != 0 && replaced != id) {
    // The same client came back before its old connection was seen to go.
    Log::Info(label_ + ": " + Printable(identity) + " came back from " + c.address + ", the old connection goes");
    auto old = connections_.find(replaced);
    // Copied because Close clears it, and called after Close, when a further Close of the old id
    // finds nothing to do.
    Cut cut = old != connections_.end() ? old->second.cut : nullptr;
    Close(replaced);
    if (cut) cut();
  }
  RelayFrame welcome = MakeFrame(RelayOp::Welcome, id, c.address);
  welcome.token = binding.token;
  SendFrame(id, welcome);
  return true;
}

void RelayHub::Release(const Connection& c, int id) {
  if (!c.greeted) return;
  auto it = bindings_.find(c.identity);
  if (it == bindings_.end() || it->second.connection != id) return;
  it->second.connection = 0;
  // The same time goes into the binding and the list entry; PruneHeld compares the two to find the
  // entry that still counts.
  it->second.released_at = Now();
  released_.emplace_back(it->second.released_at, c.identity);
  ++held_;
  PruneHeld();
}

void RelayHub::PruneHeld() {
  const double now = Now();
  // Entries lie in order of release, so the loop can stop at the first that is current, young
  // enough and within the cap. With max_held_names at 2 and three names held, the oldest goes
  // however young it is.
  while (!released_.empty()) {
    const auto& [at, identity] = released_.front();
    auto it = bindings_.find(identity);
    // A name released at 5, taken again and released at 9 has two entries; the one of 5 is stale
    // and goes without touching the binding.
    const bool current = it != bindings_.end() && it->second.connection == 0 && it->second.released_at == at;
    if (current && now - at < settings_.name_hold_seconds && held_ <= settings_.max_held_names) break;
    if (current) {
      bindings_.erase(it);
      --held_;
    }
    released_.pop_front();
  }
  // Names taken again leave stale entries behind; a client that reconnects
  // very often must not grow the list without end.
  if (released_.size() > 2 * held_ + 64) {
    std::erase_if(released_, [&](const auto& entry) {
      auto it = bindings_.find(entry.second);
      return it == bindings_.end() || it->second.connection != 0 || it->second.released_at != entry.first;
    });
  }
}

// Gives the reason, or nullptr if the join may go on. Join calls it after leaving the old room, so
// a member of a full room can join that room again.
const char* RelayHub::Refusal(const RelayFrame& f, const std::string& key) const {
  const bool paired = !f.partner.empty();
  if (!paired) {
    if (paired_names_.contains(f.text)) return "private room";
  } else if (auto partner = bindings_.find(IdentityOf(f.partner)); partner != bindings_.end()) {
    // The partner sits in this room name with somebody else: the join names
    // a player it does not play with.
    auto other = connections_.find(partner->second.connection);
    // A partner whose name is on hold has connection 0, matches no entry here and blocks nothing.
    if (other != connections_.end() && other->second.in_room && other->second.room != key) {
      auto room = rooms_.find(other->second.room);
      if (room != rooms_.end() && room->second.paired && room->second.name == f.text) return "private room";
    }
  }
  auto it = rooms_.find(key);
  if (it == rooms_.end()) return nullptr;
  const Room& room = it->second;
  if (!paired && room.password != f.password) return "wrong password";
  // A limit of 0 or less means no limit.
  if (room.limit > 0 && static_cast<int32_t>(room.members.size()) >= room.limit) return "room full";
  return nullptr;
}

void RelayHub::Join(int id, Connection& c, const RelayFrame& f) {
  Leave(id, c);
  const bool paired = !f.partner.empty();
  const std::string key = paired ? PairKey(f.text, c.identity, IdentityOf(f.partner)) : f.text;
  if (const char* refusal = Refusal(f, key)) {
    join_log_.Write(LogLevel::Info,
                    label_ + ": " + Printable(c.identity) + " may not join " + Printable(f.text) + " (" + refusal + ")");
    SendFrame(id, MakeFrame(RelayOp::JoinFailed, 0, refusal));
    return;
  }
  auto [it, created] = rooms_.try_emplace(key);
  Room& room = it->second;
  if (created) {
    // The first to join settles these. Later joins cannot change them until the room has emptied
    // and been erased.
    room.name = f.text;
    room.paired = paired;
    room.limit = paired ? 2 : f.limit;
    room.password = paired ? "" : f.password;
    if (paired) ++paired_names_[f.text];
  }
  if (!room.members.empty()) {
    // Sent before the joiner becomes a member, so it learns of itself from its own player list
    // alone.
    const auto joined = std::make_shared<const std::string>(EncodeFrame(MakeFrame(RelayOp::PlayerJoined, id, c.name)));
    for (int other : room.members) DeliverTo(other, joined);
  }
  room.members.push_back(id);
  c.room = key;
  c.in_room = true;
  SendPlayerList(id, room);
}

// Sends full parts as Members and the rest in the closing Joined. If entries took 20 bytes and a
// part 50, five players would go out as 2, 2 and 1.
void RelayHub::SendPlayerList(int id, const Room& room) {
  RelayFrame part = MakeFrame(RelayOp::Members);
  size_t bytes = 0;
  auto add = [&](RelayPlayer player) {
    const size_t more = EncodedPlayerBytes(player);
    // The check for an empty part lets an entry above the limit travel alone, with no empty frame
    // before it.
    if (bytes + more > kPlayerListPartBytes && !part.players.empty()) {
      SendFrame(id, part);
      part.players.clear();
      bytes = 0;
    }
    bytes += more;
    part.players.push_back(std::move(player));
  };
  if (resident_) add(PlayerOf(kResidentId));
  for (int member : room.members) add(PlayerOf(member));
  part.op = RelayOp::Joined;
  // The name, not the key, which for a pair also contains both identities.
  part.text = room.name;
  SendFrame(id, part);
}

void RelayHub::Leave(int id, Connection& c) {
  if (!c.in_room) return;
  c.in_room = false;
  auto it = rooms_.find(c.room);
  if (it == rooms_.end()) return;
  Room& room = it->second;
  auto& members = room.members;
  // Relies on in_room meaning that id is among the members, as Join sets both; erasing a missing
  // id would be undefined.
  members.erase(std::find(members.begin(), members.end(), id));
  if (members.empty()) {
    // Must come before rooms_.erase, which destroys room. The count is of paired rooms under this
    // name; at 0 the name is open to plain joins again.
    if (room.paired && --paired_names_[room.name] == 0) paired_names_.erase(room.name);
    rooms_.erase(it);
  } else {
    const auto left = std::make_shared<const std::string>(EncodeFrame(MakeFrame(RelayOp::PlayerLeft, id)));
    for (int other : members) DeliverTo(other, left);
  }
  // c.room still holds the key, as only in_room was reset. This also runs when a client changes
  // rooms or its connection closes.
  if (resident_leave_) resident_leave_(c.room, RelayPlayer{id, c.name});
}

void RelayHub::Close(int id) {
  auto it = connections_.find(id);
  if (it == connections_.end()) return;
  // Cleared first, so nothing more goes to this connection while Leave tells the others. The entry
  // must last until Leave is done with it.
  it->second.deliver = nullptr;
  it->second.cut = nullptr;
  Release(it->second, id);
  Leave(id, it->second);
  connections_.erase(it);
}

void RelayHub::Route(int sender, const std::string& room_key, int32_t target, const RemoteCall& call) {
  auto room = rooms_.find(room_key);
  if (room == rooms_.end() && sender != kResidentId) return;
  // The sender is the connection's own id, never a value from the client's frame.
  RelayFrame frame = MakeFrame(RelayOp::Deliver, sender);
  frame.call = call;
  const Frame bytes = std::make_shared<const std::string>(EncodeFrame(frame));
  if (room != rooms_.end()) {
    // With players 3 and 5 in the room, a call by 3 to kAllPlayers reaches both and the resident;
    // one to 5 reaches 5 alone, and one to a player in another room reaches nobody.
    if (target == kAllPlayers) {
      // A copy: a delivery may close connections of this room.
      const std::vector<int> members = room->second.members;
      for (int id : members) DeliverTo(id, bytes);
    } else if (auto to = connections_.find(target);
               to != connections_.end() && to->second.in_room && to->second.room == room_key) {
      DeliverTo(target, bytes);
    }
  }
  // The resident gets the call itself rather than a frame, after the players, and its own sends do
  // not come back to it.
  if (resident_ && sender != kResidentId && (target == kAllPlayers || target == kResidentId)) {
    resident_(room_key, PlayerOf(sender), call);
  }
}

void RelayHub::ResidentSend(const std::string& room, int32_t target, const RemoteCall& call) {
  Route(kResidentId, room, target, call);
}

}  // namespace platform::net
