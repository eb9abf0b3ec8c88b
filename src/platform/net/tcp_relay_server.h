#pragma once
// Serves a relay hub over TCP: accepts connections on a port, reads length-
// prefixed frames into the hub and writes its frames back. A peer that sends an
// oversized frame, breaks the protocol or goes away is dropped with a log line;
// so is one that does not read what it is sent, that leaves a frame unfinished
// or never says hello. The other connections go on. Runs on the caller's I/O
// context.
#include <asio.hpp>
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "platform/core/rate_limited_log.h"
#include "platform/net/relay_hub.h"

namespace platform::net {

struct TcpRelaySettings {
  // Connections served at once; more are closed as they arrive.
  size_t max_connections = 5000;
  // Bytes waiting for one peer; a peer whose queue passes this does not read
  // and is dropped. Frames sent to many peers are shared, not copied.
  size_t max_queued_bytes = 1 << 20;
  // A frame that has begun must be complete within this.
  double frame_timeout_seconds = 15.0;
  // A connection must have said hello within this.
  double hello_timeout_seconds = 15.0;
  // The first pause after a failed accept; it doubles up to a second.
  double accept_retry_seconds = 0.05;
  // A log line that repeats (refused peers, failed accepts) goes out at most
  // once per this.
  double repeated_log_seconds = 5.0;
};

class TcpRelayServer {
 public:
  // Listens on host:port; port 0 picks a free one (see port()).
  TcpRelayServer(asio::io_context& io, RelayHub& hub, const std::string& host, int port,
                 TcpRelaySettings settings = {});
  ~TcpRelayServer();
  int port() const { return port_; }
  size_t sessionCount() const { return sessions_.size(); }
  // Bytes held for every connection: read buffers and write queues.
  size_t bufferedBytes() const;
  // Accepts that failed so far (each is followed by a pause).
  size_t acceptFailures() const { return accept_failures_; }

  class Session;

 private:
  void Accept();
  void Accepted(asio::ip::tcp::socket socket);
  void RetryAccept();
  void Sweep();
  void Drop(int id);
  // Drops a connection from outside its own handlers (a hub delivery, a timer).
  void DropLater(int id);
  // Handlers left in the I/O context after the server is gone see this expire.
  std::weak_ptr<void> Life() const { return life_; }

  asio::io_context& io_;
  RelayHub& hub_;
  TcpRelaySettings settings_;
  asio::ip::tcp::acceptor acceptor_;
  asio::steady_timer accept_timer_;
  asio::steady_timer sweep_timer_;
  double accept_pause_ = 0.0;
  size_t accept_failures_ = 0;
  int port_ = 0;
  std::map<int, std::shared_ptr<Session>> sessions_;
  RateLimitedLog accept_log_;
  RateLimitedLog limit_log_;
  RateLimitedLog drop_log_;
  std::shared_ptr<void> life_ = std::make_shared<int>(0);
  friend class Session;
};

}  // namespace platform::net
