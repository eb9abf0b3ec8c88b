#include "platform/net/tcp_relay_server.h"

#include <deque>

#include "platform/core/log.h"
#include "platform/net/length_prefix.h"

namespace platform::net {

class TcpRelayServer::Session : public std::enable_shared_from_this<Session> {
 public:
  Session(TcpRelayServer& server, asio::ip::tcp::socket socket) : server_(server), socket_(std::move(socket)) {
    asio::error_code ec;
    const auto remote = socket_.remote_endpoint(ec);
    address_ = ec ? "unknown" : remote.address().to_string();
  }

  void Start(int id) {
    id_ = id;
    ReadHeader();
  }
  const std::string& address() const { return address_; }

  void Write(std::string frame) {
    if (closed_) return;
    out_.push_back(WithLength(frame));
    WriteNext();
  }

  void Close() {
    if (closed_) return;
    closed_ = true;
    asio::error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
  }

 private:
  void Lost(const asio::error_code& ec) {
    if (closed_) return;
    if (ec != asio::error::eof && ec != asio::error::operation_aborted) {
      Log::Warning("relay: connection from " + address_ + " lost (" + ec.message() + ")");
    } else if (ec == asio::error::eof && mid_frame_) {
      Log::Warning("relay: " + address_ + " closed in the middle of a frame");
    }
    server_.Drop(id_);
  }

  void ReadHeader() {
    auto self = shared_from_this();
    mid_frame_ = false;
    asio::async_read(socket_, asio::buffer(header_), [this, self](const asio::error_code& ec, size_t) {
      if (ec) return Lost(ec);
      const uint32_t size = DecodeLength(header_);
      if (!LengthAllowed(size)) {
        Log::Warning("relay: frame of " + std::to_string(size) + " bytes from " + address_ +
                     " refused, dropping the connection");
        return server_.Drop(id_);
      }
      mid_frame_ = true;
      body_.resize(size);
      asio::async_read(socket_, asio::buffer(body_), [this, self](const asio::error_code& bec, size_t) {
        if (bec) return Lost(bec);
        if (closed_) return;
        if (!server_.hub_.Receive(id_, body_)) return server_.Drop(id_);
        ReadHeader();
      });
    });
  }

  void WriteNext() {
    if (writing_ || out_.empty() || closed_) return;
    writing_ = true;
    auto self = shared_from_this();
    asio::async_write(socket_, asio::buffer(out_.front()), [this, self](const asio::error_code& ec, size_t) {
      writing_ = false;
      if (ec) return Lost(ec);
      out_.pop_front();
      WriteNext();
    });
  }

  TcpRelayServer& server_;
  asio::ip::tcp::socket socket_;
  std::string address_;
  int id_ = 0;
  LengthHeader header_{};
  std::string body_;
  bool mid_frame_ = false;
  std::deque<std::string> out_;
  bool writing_ = false;
  bool closed_ = false;
};

TcpRelayServer::TcpRelayServer(asio::io_context& io, RelayHub& hub, const std::string& host, int port)
    : io_(io), hub_(hub), acceptor_(io) {
  const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(host), static_cast<unsigned short>(port));
  acceptor_.open(endpoint.protocol());
  acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true));
  acceptor_.bind(endpoint);
  acceptor_.listen();
  port_ = acceptor_.local_endpoint().port();
  Accept();
}

TcpRelayServer::~TcpRelayServer() {
  asio::error_code ignored;
  acceptor_.close(ignored);
  auto sessions = std::move(sessions_);
  for (auto& [id, session] : sessions) {
    hub_.Close(id);
    session->Close();
  }
}

void TcpRelayServer::Accept() {
  acceptor_.async_accept([this](const asio::error_code& ec, asio::ip::tcp::socket socket) {
    if (ec) {
      if (ec != asio::error::operation_aborted) Log::Warning("relay: accept failed (" + ec.message() + ")");
      if (!acceptor_.is_open()) return;
    } else {
      asio::error_code ignored;
      socket.set_option(asio::ip::tcp::no_delay(true), ignored);
      auto session = std::make_shared<Session>(*this, std::move(socket));
      std::weak_ptr<Session> weak = session;
      const int id = hub_.Open(
          [weak](std::string frame) {
            if (auto s = weak.lock()) s->Write(std::move(frame));
          },
          session->address());
      sessions_[id] = session;
      session->Start(id);
    }
    Accept();
  });
}

void TcpRelayServer::Drop(int id) {
  auto it = sessions_.find(id);
  if (it == sessions_.end()) return;
  auto session = it->second;
  sessions_.erase(it);
  session->Close();
  hub_.Close(id);
}

}  // namespace platform::net
