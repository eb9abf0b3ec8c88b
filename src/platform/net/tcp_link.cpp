/*
 * Connects to a relay as a client and exchanges length-prefixed frames with it. The constructor
 * only starts a chain of asynchronous steps (resolve, connect, read), and these advance while the
 * owner calls Poll, which also hands over the frames that have arrived. Frames sent before the
 * connection is up wait in a queue and go out in order once it opens. An error at one of these
 * steps ends in Close, and the owner learns of it through state().
 */
#include "platform/net/tcp_link.h"

#include <asio.hpp>
#include <array>
#include <deque>

#include "platform/core/log.h"
#include "platform/net/frame_assembler.h"
#include "platform/net/length_prefix.h"

namespace platform::net {

namespace {

// The handlers capture a bare this. That holds because the link owns the context they run in: once
// the link is destroyed, pending handlers are discarded without being called.
class TcpLink : public Link {
 public:
  TcpLink(const std::string& host, int port) : label_(host + ":" + std::to_string(port)) {
    resolver_.async_resolve(host, std::to_string(port),
                            [this](const asio::error_code& ec, asio::ip::tcp::resolver::results_type results) {
                              if (ec) return Fail("cannot resolve", ec);
                              asio::async_connect(socket_, results,
                                                  [this](const asio::error_code& cec, const asio::ip::tcp::endpoint&) {
                                                    if (cec) return Fail("cannot connect", cec);
                                                    state_ = LinkState::Open;
                                                    asio::error_code ignored;
                                                    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
                                                    Read();
                                                    WriteNext();
                                                  });
                            });
  }
  ~TcpLink() override { Close(); }

  void Send(std::string frame) override {
    // A frame that comes too late or has a length the protocol does not allow is dropped without a
    // sign to the caller.
    if (state_ == LinkState::Closed || !LengthAllowed(static_cast<uint32_t>(frame.size()))) return;
    out_.push_back(WithLength(frame));
    if (state_ == LinkState::Open) WriteNext();
  }

  std::vector<std::string> Poll() override {
    // A context that runs out of work stops itself, and poll() on a stopped context returns
    // without running a thing, so it is restarted each time.
    io_.restart();
    io_.poll();
    // Close leaves in_ alone, so frames that came in just before a lost connection are still
    // handed over.
    return std::exchange(in_, {});
  }

  LinkState state() const override { return state_; }

  void Close() override {
    if (state_ == LinkState::Closed) return;
    // The state changes before the cancelling, so the handlers that come back as aborted find
    // Closed in Fail and return quietly.
    state_ = LinkState::Closed;
    asio::error_code ignored;
    resolver_.cancel();
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    out_.clear();
  }

 private:
  void Fail(const char* what, const asio::error_code& ec) {
    if (state_ == LinkState::Closed) return;
    // An unreachable or lost server is ordinary; the owner reconnects.
    if (ec != asio::error::operation_aborted) Log::Info("net " + label_ + ": " + what + " (" + ec.message() + ")");
    Close();
  }

  void Read() {
    socket_.async_read_some(asio::buffer(chunk_), [this](const asio::error_code& ec, size_t count) {
      if (ec) return Fail("connection lost", ec);
      if (!frames_.Add(std::string_view(chunk_.data(), count), in_)) {
        Log::Warning("net " + label_ + ": frame of " + std::to_string(frames_.refusedSize()) +
                     " bytes refused, dropping the connection");
        return Close();
      }
      Read();
    });
  }

  void WriteNext() {
    if (writing_ || out_.empty() || state_ != LinkState::Open) return;
    // One write at a time: async_write may send in several pieces, and two at once could mix their
    // bytes. The buffer points into the front element, which stays put while Send appends to the
    // deque.
    writing_ = true;
    asio::async_write(socket_, asio::buffer(out_.front()), [this](const asio::error_code& ec, size_t) {
      writing_ = false;
      if (ec) return Fail("send failed", ec);
      out_.pop_front();
      WriteNext();
    });
  }

  std::string label_;
  // Declared before the resolver and the socket, which are built on it and must be destroyed
  // before it.
  asio::io_context io_;
  asio::ip::tcp::resolver resolver_{io_};
  asio::ip::tcp::socket socket_{io_};
  LinkState state_ = LinkState::Connecting;
  std::array<char, 4096> chunk_{};
  FrameAssembler frames_;
  std::vector<std::string> in_;
  std::deque<std::string> out_;
  bool writing_ = false;
};

}  // namespace

std::unique_ptr<Link> OpenTcpLink(const std::string& host, int port) { return std::make_unique<TcpLink>(host, port); }

}  // namespace platform::net
