#pragma once
// One client connection to a relay, carrying whole frames. Frames that arrived
// are handed out by Poll, which the owner calls in the frame's poll phase on the
// main thread, so nothing is ever delivered from another thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::net {

enum class LinkState { Connecting, Open, Closed };

class Link {
 public:
  virtual ~Link() = default;
  virtual void Send(std::string frame) = 0;
  // The frames received since the last poll, in order; also moves the state on.
  virtual std::vector<std::string> Poll() = 0;
  virtual LinkState state() const = 0;
  virtual void Close() = 0;
};

// Opens a link to the relay listening at host and port.
using LinkFactory = std::function<std::unique_ptr<Link>(const std::string& host, int port)>;

}  // namespace platform::net
