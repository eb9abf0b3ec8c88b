/*
 * Polls for the server's address and the device's own address on two worker threads, and hands the
 * results to the main thread through one locked object. The caller raises a running flag with
 * BeginResolve or BeginLocal before it starts the thread, and RunningFlag lowers it when the loop
 * ends. Results collect until Take swaps them out. Stop ends both loops, and since stop_ is not
 * reset here, a stopped object cannot serve new loops.
 */
#include "online/network_manager.h"
#include "online/network_loops.h"

#include <asio.hpp>
#include <chrono>

#include "platform/core/log.h"

namespace {

constexpr int kResolveIntervalMs = 500;
constexpr int kLocalIntervalMs = 1500;

// A flag that clears however the loop ends.
struct RunningFlag {
  std::atomic<bool>& flag;
  ~RunningFlag() { flag.store(false); }
};

// Blocks until the lookup is done. An error and an empty result list both give "", which the loop
// takes as a reason to try again.
std::string ResolveFirst(const std::string& host) {
  asio::io_context io;
  asio::ip::tcp::resolver resolver(io);
  asio::error_code ec;
  const auto results = resolver.resolve(host, "", ec);
  if (ec || results.empty()) return "";
  return results.begin()->endpoint().address().to_string();
}

}  // namespace

void NetworkManager::Loops::BeginResolve() { resolve_running.store(true); }
void NetworkManager::Loops::BeginLocal() { local_running.store(true); }

void NetworkManager::Loops::Stop() {
  {
    // Setting stop_ under the mutex means a loop cannot test it, miss the notification and then
    // sleep out its full interval.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
}

bool NetworkManager::Loops::Sleep(int ms) {
  std::unique_lock lock(mutex_);
  // wait_for returns the predicate's value: a plain timeout gives true, and a stop gives false
  // even if it came before the sleep began.
  return !wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stop_; });
}

bool NetworkManager::Loops::stopping() {
  std::lock_guard lock(mutex_);
  return stop_;
}

void NetworkManager::Loops::PostEndpoint(const std::string& ip) {
  std::lock_guard lock(mutex_);
  results_.ip_endpoint = ip;
  results_.log_lines.push_back("IP_ENDPOINT:" + ip);
}

void NetworkManager::Loops::PostLocalAttempt(const std::string& ip) {
  std::lock_guard lock(mutex_);
  results_.local_attempts.push_back(ip);
}

void NetworkManager::Loops::SetKitAddress(const std::string& address) {
  std::lock_guard lock(mutex_);
  kit_address_ = address;
}

std::string NetworkManager::Loops::KitAddress() {
  std::lock_guard lock(mutex_);
  return kit_address_;
}

NetworkManager::Loops::Results NetworkManager::Loops::Take() {
  std::lock_guard lock(mutex_);
  return std::exchange(results_, {});
}

void RunResolveLoop(std::shared_ptr<NetworkManager::Loops> loops, std::string host, std::string main_host) {
  RunningFlag running{loops->resolve_running};
  std::string ip;
  while (ip.empty() && !loops->stopping()) {
    ip = ResolveFirst(host);
    if (!ip.empty()) loops->PostEndpoint(ip);
    // The sleep also follows a success, so resolve_running stays up for about 500 ms after the
    // address is posted.
    if (!loops->Sleep(kResolveIntervalMs)) break;
  }
  platform::Log::Info("UpdateIPEndpoint END " + main_host + " " + ip);
}

void RunLocalAddressLoop(std::shared_ptr<NetworkManager::Loops> loops) {
  RunningFlag running{loops->local_running};
  std::string ip;
  bool tried = false;
  while (ip.empty() && !loops->stopping()) {
    ip = loops->KitAddress();
    // The first failure is posted too: the lookup counts as tried.
    if (!ip.empty() || !tried) loops->PostLocalAttempt(ip);
    tried = true;
    if (!ip.empty() || !loops->Sleep(kLocalIntervalMs)) break;
  }
}
