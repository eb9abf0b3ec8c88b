#pragma once
// An in-process network for tests: relays listen under a host and port, and the
// links of any number of devices in one process reach them. Switches make the
// relay-to-client traffic of remote calls lossy, late or doubled, or cut every
// link; control traffic (hello, joins, player lists) always arrives, as a
// connection-oriented transport would keep it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/net/link.h"
#include "platform/net/relay_hub.h"

namespace platform::net {

struct FaultSwitches {
  double drop = 0.0;       // chance that a delivered call is lost
  double duplicate = 0.0;  // chance that it arrives twice
  int delay_polls = 0;     // polls of the receiving link before a call arrives
  bool refuse_connections = false;
};

class LocalNetwork {
 public:
  explicit LocalNetwork(uint64_t seed = 1);
  ~LocalNetwork();
  LocalNetwork(const LocalNetwork&) = delete;
  LocalNetwork& operator=(const LocalNetwork&) = delete;

  // The hub must outlive the network's links.
  void Listen(const std::string& host, int port, RelayHub& hub);
  LinkFactory Factory();
  FaultSwitches& faults();
  // Every open link closes at once, as a dropped network would close them.
  void DisconnectAll();

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace platform::net
