/*
 * Accepts TCP connections and shuttles frames between their sockets and a relay hub. Each accepted
 * socket becomes a session, registered with the hub, whose reads feed the hub and whose write
 * queue takes the frames the hub delivers. A connection ends through Drop, which removes the
 * session, closes its socket and tells the hub; code that may be running inside a hub call posts
 * that step instead. A repeating sweep drops sessions that overstay their time limits. The hub and
 * the I/O context must outlive the server.
 */
#include "platform/net/tcp_relay_server.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/net/frame_assembler.h"
#include "platform/net/length_prefix.h"

namespace platform::net {

namespace {

using Seconds = std::chrono::duration<double>;

asio::steady_timer::duration Span(double seconds) {
  // The timer counts whole clock ticks, so the fraction of a tick is cut off: on a nanosecond
  // clock 0.05 seconds becomes 50000000 ticks.
  return std::chrono::duration_cast<asio::steady_timer::duration>(Seconds(seconds));
}

// Bytes read from a socket at a time.
constexpr size_t kReadChunk = 4096;

}  // namespace

// One accepted connection. Each pending read or write holds a shared pointer to it, so it outlives
// its removal from the server's map until those handlers have run. By then the server itself may
// be gone, which is why handlers test closed_ before they touch server_.
class TcpRelayServer::Session : public std::enable_shared_from_this<Session> {
 public:
  Session(TcpRelayServer& server, asio::ip::tcp::socket socket)
      : server_(server), socket_(std::move(socket)), opened_at_(SystemClock().MonotonicSeconds()) {
    asio::error_code ec;
    const auto remote = socket_.remote_endpoint(ec);
    address_ = ec ? "unknown" : remote.address().to_string();
  }

  // Reading cannot begin in the constructor: shared_from_this needs an owning shared pointer, and
  // the id exists only after the hub has opened the connection.
  void Start(int id) {
    id_ = id;
    Read();
  }
  const std::string& address() const { return address_; }
  int id() const { return id_; }
  size_t bufferedBytes() const { return frames_.bufferedBytes() + queued_; }

  void Write(const RelayHub::Frame& frame) {
    if (closed_) return;
    const size_t size = frame->size() + sizeof(LengthHeader);
    // The limit counts headers as well as bodies. At the default of 1048576 bytes, a queue of
    // 1048000 still takes 576 more, while 577 drops the peer.
    if (queued_ + size > server_.settings_.max_queued_bytes) {
      server_.drop_log_.Warning("relay: " + address_ + " does not read (over " +
                                std::to_string(server_.settings_.max_queued_bytes) +
                                " bytes queued), dropping the connection");
      Close();
      // This runs inside a delivery by the hub, so the hub is told later, from the I/O context,
      // rather than re-entered here. The Close above already makes further writes to this session
      // do nothing.
      server_.DropLater(id_);
      return;
    }
    // The header is kept beside its frame because the write refers to both until it completes; the
    // body is shared with the other receivers.
    out_.push_back({EncodeLength(frame->size()), frame});
    queued_ += size;
    WriteNext();
  }

  // Why the connection has overstayed, or null.
  const char* Overdue(double now) const {
    const TcpRelaySettings& s = server_.settings_;
    if (!server_.hub_.greeted(id_) && now - opened_at_ > s.hello_timeout_seconds) return "never said hello";
    if (frames_.midFrame() && now - frame_started_at_ > s.frame_timeout_seconds) return "left a frame unfinished";
    return nullptr;
  }

  void Close() {
    if (closed_) return;
    closed_ = true;
    asio::error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
  }

 private:
  struct Queued {
    LengthHeader header;
    RelayHub::Frame body;
  };

  void Lost(const asio::error_code& ec) {
    // When the socket fails, the pending read and the pending write can both end here. The first
    // one drops the session and the second finds it closed, so one loss gives one log line.
    if (closed_) return;
    if (ec != asio::error::eof && ec != asio::error::operation_aborted) {
      server_.drop_log_.Warning("relay: connection from " + address_ + " lost (" + ec.message() + ")");
    } else if (ec == asio::error::eof && frames_.midFrame()) {
      server_.drop_log_.Warning("relay: " + address_ + " closed in the middle of a frame");
    }
    server_.Drop(id_);
  }

  void Read() {
    auto self = shared_from_this();
    socket_.async_read_some(asio::buffer(chunk_), [this, self](const asio::error_code& ec, size_t count) {
      if (ec) return Lost(ec);
      if (closed_) return;
      const bool was_mid_frame = frames_.midFrame();
      std::vector<std::string> frames;
      if (!frames_.Add(std::string_view(chunk_.data(), count), frames)) {
        server_.drop_log_.Warning("relay: frame of " + std::to_string(frames_.refusedSize()) + " bytes from " +
                                  address_ + " refused, dropping the connection");
        return server_.Drop(id_);
      }
      // The clock starts when a frame begins: nothing was pending before, or this chunk finished a
      // frame and started the next. Bytes that merely extend the same frame do not restart it, so
      // with the default limit a frame begun at second 100 and fed one byte at a time is overdue
      // after second 115.
      if (frames_.midFrame() && (!was_mid_frame || !frames.empty())) frame_started_at_ = SystemClock().MonotonicSeconds();
      for (const std::string& frame : frames) {
        if (!server_.hub_.Receive(id_, frame)) return server_.Drop(id_);
        // Receive can close this very session, for example when a call to the whole room comes
        // back to its sender and overfills the queue. The frames left in the chunk are then
        // ignored.
        if (closed_) return;
      }
      Read();
    });
  }

  void WriteNext() {
    if (writing_ || out_.empty() || closed_) return;
    writing_ = true;
    auto self = shared_from_this();
    const Queued& next = out_.front();
    // Header and body go out in one gathered write, without copying the shared frame to put the
    // length in front.
    const std::array<asio::const_buffer, 2> buffers{asio::buffer(next.header), asio::buffer(*next.body)};
    asio::async_write(socket_, buffers, [this, self](const asio::error_code& ec, size_t) {
      writing_ = false;
      if (ec) return Lost(ec);
      if (closed_) return;
      // Subtracted only once the write is complete, so bytes in flight still count against the
      // queue limit.
      queued_ -= out_.front().body->size() + sizeof(LengthHeader);
      out_.pop_front();
      WriteNext();
    });
  }

  TcpRelayServer& server_;
  asio::ip::tcp::socket socket_;
  std::string address_;
  int id_ = 0;
  double opened_at_;
  double frame_started_at_ = 0.0;
  std::array<char, kReadChunk> chunk_{};
  FrameAssembler frames_;
  std::deque<Queued> out_;
  size_t queued_ = 0;
  bool writing_ = false;
  bool closed_ = false;
};

TcpRelayServer::TcpRelayServer(asio::io_context& io, RelayHub& hub, const std::string& host, int port,
                               TcpRelaySettings settings)
    : io_(io),
      hub_(hub),
      settings_(settings),
      acceptor_(io),
      accept_timer_(io),
      sweep_timer_(io),
      accept_log_(settings.repeated_log_seconds),
      limit_log_(settings.repeated_log_seconds),
      drop_log_(settings.repeated_log_seconds) {
  // These calls take no error code, so a malformed address or a port in use leaves the constructor
  // as an exception.
  const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(host), static_cast<unsigned short>(port));
  acceptor_.open(endpoint.protocol());
  acceptor_.set_option(asio::ip::tcp::acceptor::reuse_address(true));
  acceptor_.bind(endpoint);
  acceptor_.listen();
  port_ = acceptor_.local_endpoint().port();
  Accept();
  Sweep();
}

TcpRelayServer::~TcpRelayServer() {
  asio::error_code ignored;
  acceptor_.close(ignored);
  accept_timer_.cancel();
  sweep_timer_.cancel();
  // The sessions stay alive in a local map while the hub is told. Closing one can make the hub
  // deliver frames to others further down the loop, and these must still be valid.
  auto sessions = std::move(sessions_);
  for (auto& [id, session] : sessions) {
    hub_.Close(id);
    session->Close();
  }
}

size_t TcpRelayServer::bufferedBytes() const {
  size_t bytes = 0;
  for (const auto& [id, session] : sessions_) bytes += session->bufferedBytes();
  return bytes;
}

void TcpRelayServer::Accept() {
  acceptor_.async_accept([this, life = Life()](const asio::error_code& ec, asio::ip::tcp::socket socket) {
    // The life test comes first because the later tests read members, which no longer exist once
    // the server is gone.
    if (life.expired() || ec == asio::error::operation_aborted || !acceptor_.is_open()) return;
    if (ec) {
      // Out of file descriptors, say: accepting again at once would spin.
      ++accept_failures_;
      // From the default of 0.05 seconds the pauses run 0.05, 0.1, 0.2, 0.4, 0.8 and then 1.0
      // until an accept succeeds.
      accept_pause_ = accept_pause_ == 0.0 ? settings_.accept_retry_seconds : std::min(accept_pause_ * 2, 1.0);
      accept_log_.Warning("relay: accept failed (" + ec.message() + "), pausing " +
                          std::to_string(static_cast<int>(accept_pause_ * 1000)) + " ms");
      return RetryAccept();
    }
    accept_pause_ = 0.0;
    Accepted(std::move(socket));
    Accept();
  });
}

void TcpRelayServer::RetryAccept() {
  accept_timer_.expires_after(Span(accept_pause_));
  accept_timer_.async_wait([this, life = Life()](const asio::error_code& ec) {
    if (!ec && !life.expired()) Accept();
  });
}

void TcpRelayServer::Accepted(asio::ip::tcp::socket socket) {
  asio::error_code ignored;
  if (sessions_.size() >= settings_.max_connections) {
    const auto remote = socket.remote_endpoint(ignored);
    limit_log_.Warning("relay: " + std::to_string(settings_.max_connections) + " connections open, refusing " +
                       remote.address().to_string());
    socket.close(ignored);
    return;
  }
  socket.set_option(asio::ip::tcp::no_delay(true), ignored);
  auto session = std::make_shared<Session>(*this, std::move(socket));
  // The hub's callbacks hold the session weakly, so the hub does not keep a dropped session and
  // its socket alive.
  std::weak_ptr<Session> weak = session;
  const int id = hub_.Open(
      [weak](const RelayHub::Frame& frame) {
        if (auto s = weak.lock()) s->Write(frame);
      },
      session->address(), [this, weak] {
        // The hub gave this connection's name to a newer one.
        if (auto s = weak.lock()) {
          s->Close();
          DropLater(s->id());
        }
      });
  sessions_[id] = session;
  session->Start(id);
}

void TcpRelayServer::Sweep() {
  const double now = SystemClock().MonotonicSeconds();
  std::vector<int> overdue;
  for (const auto& [id, session] : sessions_) {
    if (const char* why = session->Overdue(now)) {
      drop_log_.Warning("relay: " + session->address() + " " + why + ", dropping the connection");
      overdue.push_back(id);
    }
  }
  // Dropped only after the loop, since Drop erases from the map the loop walks.
  for (int id : overdue) Drop(id);
  const double period =
      std::clamp(std::min(settings_.hello_timeout_seconds, settings_.frame_timeout_seconds) / 4, 0.01, 1.0);
  sweep_timer_.expires_after(Span(period));
  sweep_timer_.async_wait([this, life = Life()](const asio::error_code& ec) {
    if (!ec && !life.expired()) Sweep();
  });
}

void TcpRelayServer::DropLater(int id) {
  // post never runs its handler inline, so the caller's hub call has time to unwind first.
  asio::post(io_, [this, id, life = Life()] {
    if (!life.expired()) Drop(id);
  });
}

void TcpRelayServer::Drop(int id) {
  auto it = sessions_.find(id);
  // A session may be dropped twice, say by a posted drop and by the sweep; the second finds no
  // entry and must not reach the hub again.
  if (it == sessions_.end()) return;
  auto session = it->second;
  sessions_.erase(it);
  session->Close();
  hub_.Close(id);
}

}  // namespace platform::net
