#pragma once
// The two background loops of the kit's connection layer. They share nothing
// with the main thread but this object: results are posted under its lock and
// taken by the main thread in its frame; the loops never touch a device.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct NetworkManager::Loops {
  struct Results {
    std::string ip_endpoint;
    std::vector<std::string> log_lines;
    std::vector<std::string> local_attempts;  // "" for a failed lookup
  };

  std::atomic<bool> resolve_running{false};
  std::atomic<bool> local_running{false};

  void BeginResolve();
  void BeginLocal();
  void Stop();
  // Sleeps up to `ms`; false once the loops are told to stop.
  bool Sleep(int ms);
  bool stopping();
  void PostEndpoint(const std::string& ip);
  void PostLocalAttempt(const std::string& ip);
  void SetKitAddress(const std::string& address);
  std::string KitAddress();
  Results Take();

 private:
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::string kit_address_;
  Results results_;
};

// Resolves `host` every 500 ms until it has an address.
void RunResolveLoop(std::shared_ptr<NetworkManager::Loops> loops, std::string host, std::string main_host);
// Asks for the device's external address every 1500 ms until it is known.
void RunLocalAddressLoop(std::shared_ptr<NetworkManager::Loops> loops);
