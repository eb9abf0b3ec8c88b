#pragma once
// Serves a relay hub over TCP: accepts connections on a port, reads length-
// prefixed frames into the hub and writes its frames back. A peer that sends an
// oversized frame, breaks the protocol or goes away is dropped with a log line;
// the other connections go on. Runs on the caller's I/O context.
#include <asio.hpp>
#include <map>
#include <memory>
#include <string>

#include "platform/net/relay_hub.h"

namespace platform::net {

class TcpRelayServer {
 public:
  // Listens on host:port; port 0 picks a free one (see port()).
  TcpRelayServer(asio::io_context& io, RelayHub& hub, const std::string& host, int port);
  ~TcpRelayServer();
  int port() const { return port_; }

  class Session;

 private:
  void Accept();
  void Drop(int id);

  asio::io_context& io_;
  RelayHub& hub_;
  asio::ip::tcp::acceptor acceptor_;
  int port_ = 0;
  std::map<int, std::shared_ptr<Session>> sessions_;
  friend class Session;
};

}  // namespace platform::net
