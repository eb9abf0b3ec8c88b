#pragma once
// The stand-in server's automatic matching: who waits, with which filter and
// on which connections; which two waiting players fit each other; and the
// round of "game_request" and "game_ready" that makes sure both are still there
// before their game is started. A player leaves the queue when it cancels, when
// none of its connections is left in the room it asked from, or when it does not
// answer the round in time. A copy of a request that arrives after its player
// was matched (the other transport's copy) is recognised and never queues it
// again.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace matching {

enum class Transport { Kit, Cloud };

// One connection of a player: the transport, the room it asked from, its id there.
struct Address {
  Transport via = Transport::Kit;
  std::string room;
  int32_t player = 0;
  bool operator==(const Address&) const = default;
};

// The ranges a player accepts in an opponent's game, as its request carries them.
struct Filter {
  int movemax_min = 0, movemax_max = 0;  // per-move maximum, minutes (0: none)
  int total_min = 0, total_max = 0;      // time limit, minutes
  int elo_min = 0, elo_max = 0;          // the opponent's rating
  int lan = 0;                           // the opponent's stability: 0 any, 1 above medium, 2 good only
};

struct Request {
  std::string uniq;
  std::string record;
  Filter filter;
  int side = 0;  // -1 black, 0 either, +1 white
  int elo = 0;
  int stability = 0;  // percent
};

// A request built from a player's record and the arguments of its matching
// request; none when the record does not parse or a range is out of bounds.
std::optional<Request> MakeRequest(const std::string& record, const Filter& filter, int side);

// Both players accept each other: sides that are not the same colour, each
// rating and stability inside the other's ranges, and time ranges that overlap.
bool Fits(const Request& a, const Request& b);

struct TimeControl {
  int movemax = 0;
  int total = 0;
};
// The time control both accept: the lowest value of each overlap.
TimeControl Agreed(const Filter& a, const Filter& b);

struct Player {
  Request request;
  std::vector<Address> addresses;
};

// A game the queue has made: the server tells both players.
struct Game {
  Player white, black;
  TimeControl time;
};

// "game_request" for a player on each of its connections.
struct Ask {
  std::string uniq;
  std::vector<Address> addresses;
};

class MatchQueue {
 public:
  struct Settings {
    // Seconds a proposed pair has to answer "game_ready".
    double confirm_seconds = 5.0;
    // Seconds a matched player's record is kept to recognise late copies.
    double duplicate_seconds = 120.0;
  };
  explicit MatchQueue(Settings settings) : settings_(settings) {}

  enum class Added { Queued, Known, Duplicate };
  // A matching request from `from` at time `now` (seconds).
  Added Add(const Request& request, const Address& from, double now);
  void Cancel(const std::string& uniq);
  void Ready(const std::string& uniq, double now);
  // The connection left the room it asked from, or closed.
  void Left(const Address& address);
  // Drops the pairs that did not answer in time and forgets old matches.
  void Tick(double now);

  // What the server has to send since the last call.
  std::vector<Ask> TakeAsks();
  std::vector<Game> TakeGames();

  size_t waitingCount() const { return waiting_.size(); }
  bool IsWaiting(const std::string& uniq) const;

 private:
  struct Entry {
    Player player;
    uint64_t order = 0;       // arrival order: the earlier player chooses first
    std::string partner;      // the player it has been proposed to, "" none
    bool ready = false;
    double deadline = 0.0;
  };

  Entry* Find(const std::string& uniq);
  void Remove(const std::string& uniq);
  // The partner of a removed or refused player waits again.
  void Release(const std::string& uniq, double now);
  void Propose(Entry& entry, double now);
  void Start(Entry& a, Entry& b);

  Settings settings_;
  std::vector<Entry> waiting_;  // in arrival order
  struct Matched {
    std::string record;
    double until = 0.0;
  };
  std::map<std::string, Matched> matched_;
  uint64_t next_order_ = 0;
  double now_ = 0.0;
  std::vector<Ask> asks_;
  std::vector<Game> games_;
};

}  // namespace matching
