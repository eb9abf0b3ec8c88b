#pragma once
// The routing side of a relay, independent of how bytes travel: connections say
// hello with their network name, join one room at a time, and send remote calls to
// one player of their room or to all of it (the sender included). Every call is
// delivered with its sender's id. A resident peer, when set, is a member of every
// room under a fixed name; the stand-in game server sits there.
//
// A name belongs to one connection. The relay hands a token to the first
// connection of a name; a later connection under the same name (the same
// identity, as the owner's name rules read names) gets in only with that token,
// and then takes the name over from the old connection. The binding outlasts
// its connection for a while, so nobody can take a name in the gap of a
// reconnect. Nobody takes the resident's name or one that passes for it.
//
// A room keeps the player limit and password of the connection that opened it;
// a full room or a wrong password refuses the join. A join that names a partner
// goes into the two-player room of that pair: only the joiner and the partner
// ever get into it, and a room name that holds such rooms refuses every join
// that is not one of its pairs.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/rate_limited_log.h"
#include "platform/net/relay_frame.h"

namespace platform::net {

class RelayHub {
 public:
  // Frames are shared by every connection that is sent them.
  using Frame = std::shared_ptr<const std::string>;
  using Deliver = std::function<void(const Frame& frame)>;
  // Asks the transport to drop a connection the hub no longer serves.
  using Cut = std::function<void()>;
  using ResidentHandler =
      std::function<void(const std::string& room, const RelayPlayer& sender, const RemoteCall& call)>;
  // A member left a room (by leaving, joining another or closing its connection).
  using ResidentLeaveHandler = std::function<void(const std::string& room, const RelayPlayer& player)>;
  static constexpr int32_t kResidentId = 1;

  // How the relay reads network names; by default a name is its own identity.
  struct NameRules {
    // What a name becomes before the relay keeps or shows it (cleaned, capped).
    std::function<std::string(std::string_view name)> clean;
    // The part of a name that names one player.
    std::function<std::string(std::string_view name)> identity;
    // Names that would pass for the resident's beside its own identity.
    std::function<bool(std::string_view name)> passes_for_resident;
  };
  struct Settings {
    // How long a name stays bound to its token after its connection went.
    double name_hold_seconds = 600.0;
    // Bound names kept without a connection at most; the oldest go first.
    size_t max_held_names = 100000;
    // Monotonic seconds; the steady clock unless a test sets one.
    std::function<double()> now;
  };

  explicit RelayHub(std::string label) : RelayHub(std::move(label), Settings{}) {}
  RelayHub(std::string label, Settings settings);

  void SetNameRules(NameRules rules) { rules_ = std::move(rules); }

  // A new connection from `address`; frames for it go to `deliver`.
  int Open(Deliver deliver, std::string address, Cut cut = {});
  // The same for a transport that takes each frame as its own copy.
  int Open(std::function<void(std::string frame)> deliver, std::string address, Cut cut = {});
  // False when the bytes break the protocol or the hello is refused: the caller
  // drops the connection.
  bool Receive(int connection, std::string_view bytes);
  // The connection is gone; the others in its room hear that it left.
  void Close(int connection);
  // The connection said hello and holds its name.
  bool greeted(int connection) const;

  void SetResident(std::string name, ResidentHandler handler);
  // The resident hears of every member that leaves a room (under the room's key),
  // so that it can forget what it keeps for that member there.
  void SetResidentLeaveHandler(ResidentLeaveHandler handler) { resident_leave_ = std::move(handler); }
  // A call from the resident peer to one player of the room or to all of it.
  void ResidentSend(const std::string& room, int32_t target, const RemoteCall& call);

  std::vector<RelayPlayer> Players(const std::string& room) const;
  size_t connectionCount() const { return connections_.size(); }

 private:
  struct Connection {
    Deliver deliver;
    Cut cut;
    std::string address;
    std::string name;
    std::string identity;
    bool greeted = false;
    std::string room;  // the room's key
    bool in_room = false;
  };
  struct Room {
    std::string name;          // as its members asked for it
    std::vector<int> members;  // in join order
    int32_t limit = 0;         // 0 or less: no limit
    std::string password;
    bool paired = false;
  };
  struct Binding {
    std::string token;
    int connection = 0;  // 0 while held for a reconnect
    double released_at = 0.0;
  };

  bool Hello(int id, Connection& c, const RelayFrame& f);
  bool PassesForResident(const std::string& name, const std::string& identity) const;
  void Release(const Connection& c, int id);
  void PruneHeld();
  void Join(int id, Connection& c, const RelayFrame& f);
  const char* Refusal(const RelayFrame& f, const std::string& key) const;
  void Leave(int id, Connection& c);
  void SendPlayerList(int id, const Room& room);
  void Route(int sender, const std::string& room, int32_t target, const RemoteCall& call);
  void SendFrame(int id, const RelayFrame& f);
  void DeliverTo(int id, const Frame& frame);
  RelayPlayer PlayerOf(int id) const;
  std::string IdentityOf(std::string_view name) const;
  double Now() const;

  std::string label_;
  Settings settings_;
  NameRules rules_;
  std::unordered_map<int, Connection> connections_;
  std::unordered_map<std::string, Room> rooms_;
  // How many two-player rooms each room name holds.
  std::unordered_map<std::string, int> paired_names_;
  std::unordered_map<std::string, Binding> bindings_;
  // Names as they were released, oldest first; entries of names taken again
  // since are skipped.
  std::deque<std::pair<double, std::string>> released_;
  size_t held_ = 0;
  int next_id_ = kResidentId + 1;
  std::string resident_name_;
  ResidentHandler resident_;
  ResidentLeaveHandler resident_leave_;
  // Refused hellos and joins: a peer that retries fast must not flood the log.
  RateLimitedLog refused_log_;
  RateLimitedLog join_log_;
};

}  // namespace platform::net
