/*
 * Joins clients to relay hubs inside one process, with faults that can be switched on along the
 * way. Factory finds a hub by host and port and makes a LocalLink; Send goes straight into the
 * hub, while frames from the hub wait in an inbox until Poll releases them. Hubs, open links,
 * faults and the random state sit in one Shared block, which links co-own. Hubs are held by plain
 * pointer, so a hub must outlive its open links.
 */
#include "platform/net/local_network.h"

#include <deque>
#include <set>

#include "platform/core/log.h"

namespace platform::net {

namespace {

class LocalLink;

}  // namespace

struct LocalNetwork::Shared {
  std::map<std::string, RelayHub*> hubs;
  std::set<LocalLink*> links;
  FaultSwitches faults;
  uint64_t rng_state;

  // Keeps the top 53 bits and divides by 2 to the 53rd, which gives a value from 0 up to but not
  // including 1. A chance of 1.0 therefore hits each time. The state must not be 0, since shifts
  // and xors would leave it there.
  double Chance() {
    // xorshift64*: a stable sequence for a given seed.
    rng_state ^= rng_state >> 12;
    rng_state ^= rng_state << 25;
    rng_state ^= rng_state >> 27;
    return static_cast<double>((rng_state * 2685821657736338717ULL) >> 11) / 9007199254740992.0;
  }
};

namespace {

std::string Key(const std::string& host, int port) { return host + ":" + std::to_string(port); }

class LocalLink : public Link {
 public:
  LocalLink(std::shared_ptr<LocalNetwork::Shared> shared, RelayHub* hub) : shared_(std::move(shared)), hub_(hub) {
    // Such a link stays Closed with no inbox, so Send does nothing and Poll gives nothing. The hub
    // is tested first because Factory may pass a null shared along with a null hub.
    if (hub_ == nullptr || shared_->faults.refuse_connections) return;
    shared_->links.insert(this);
    // State and inbox are ready before hub_->Open, so a frame or a cut that comes during that call
    // is handled.
    state_ = LinkState::Open;
    inbox_ = std::make_shared<std::deque<Pending>>();
    auto inbox = inbox_;
    auto shared_state = shared_;
    const int64_t* polls = &polls_;
    connection_ = hub_->Open(
        [inbox, shared_state, polls](const RelayHub::Frame& frame) {
          // Drops, copies and delays touch only frames whose first byte is Deliver; the rest pass
          // as they are and may overtake a delayed call.
          const bool is_call = !frame->empty() && (*frame)[0] == static_cast<char>(RelayOp::Deliver);
          FaultSwitches& f = shared_state->faults;
          // No random number is drawn while a fault is off, so switching one on shifts the
          // sequence for the other.
          if (is_call && f.drop > 0.0 && shared_state->Chance() < f.drop) return;
          const int copies = (is_call && f.duplicate > 0.0 && shared_state->Chance() < f.duplicate) ? 2 : 1;
          const int64_t due = *polls + (is_call ? f.delay_polls : 0);
          for (int i = 0; i < copies; ++i) inbox->push_back({*frame, due});
        },
        "127.0.0.1", [this] { Cut(); });
  }
  ~LocalLink() override { Close(); }

  void Send(std::string frame) override {
    if (state_ != LinkState::Open) return;
    if (!hub_->Receive(connection_, frame)) Close();
  }

  std::vector<std::string> Poll() override {
    ++polls_;
    std::vector<std::string> due;
    if (!inbox_) return due;
    // Late frames keep their order relative to each other.
    for (auto it = inbox_->begin(); it != inbox_->end();) {
      // Poll counts itself first. A frame that arrives after poll 5 is due at 5 and comes out at
      // poll 6; with a delay of 2 it is due at 7 and comes out at 8.
      if (it->due < polls_) {
        due.push_back(std::move(it->frame));
        it = inbox_->erase(it);
      } else {
        ++it;
      }
    }
    return due;
  }

  LinkState state() const override { return state_; }

  // The relay dropped this link; it has already forgotten the connection.
  void Cut() {
    if (state_ != LinkState::Open) return;
    state_ = LinkState::Closed;
    shared_->links.erase(this);
  }

  void Close() override {
    if (state_ != LinkState::Open) {
      state_ = LinkState::Closed;
      return;
    }
    // Marked closed and taken off the list before the hub is told, so a Cut coming back from the
    // hub finds nothing to do.
    state_ = LinkState::Closed;
    shared_->links.erase(this);
    hub_->Close(connection_);
  }

 private:
  struct Pending {
    std::string frame;
    int64_t due;
  };
  std::shared_ptr<LocalNetwork::Shared> shared_;
  RelayHub* hub_;
  int connection_ = 0;
  int64_t polls_ = 0;
  std::shared_ptr<std::deque<Pending>> inbox_;
  LinkState state_ = LinkState::Closed;
};

}  // namespace

LocalNetwork::LocalNetwork(uint64_t seed) : shared_(std::make_shared<Shared>()) {
  // Zero would stay zero in Chance, so seed 0 gives the same sequence as seed 1.
  shared_->rng_state = seed == 0 ? 1 : seed;
}

LocalNetwork::~LocalNetwork() { DisconnectAll(); }

// Listening again at an address replaces the hub for later links; open ones keep theirs.
void LocalNetwork::Listen(const std::string& host, int port, RelayHub& hub) { shared_->hubs[Key(host, port)] = &hub; }

FaultSwitches& LocalNetwork::faults() { return shared_->faults; }

LinkFactory LocalNetwork::Factory() {
  // A factory kept after the network has gone does not hold Shared alive; it gives closed links.
  std::weak_ptr<Shared> weak = shared_;
  return [weak](const std::string& host, int port) -> std::unique_ptr<Link> {
    auto shared = weak.lock();
    if (!shared) return std::make_unique<LocalLink>(nullptr, nullptr);
    auto it = shared->hubs.find(Key(host, port));
    return std::make_unique<LocalLink>(shared, it == shared->hubs.end() ? nullptr : it->second);
  };
}

void LocalNetwork::DisconnectAll() {
  // Close erases the link from shared_->links, which would upset a loop over the set itself, so
  // the loop runs over a copy.
  const std::set<LocalLink*> links = shared_->links;
  for (LocalLink* link : links) link->Close();
}

}  // namespace platform::net
