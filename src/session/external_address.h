#pragma once
// The device's external address as the connection layer's background lookup
// reports it, with the flag that the lookup was tried. Written from that loop and
// read on the main thread, so both sit behind one lock.
#include <mutex>
#include <string>

class ExternalAddress {
 public:
  void Set(const std::string& ip) {
    std::lock_guard<std::mutex> lock(mutex_);
    ip_ = ip;
    tried_ = true;
  }
  std::string Get() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ip_;
  }
  // True while no address is known and no lookup has been tried.
  bool Untried() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ip_.empty() && !tried_;
  }

 private:
  mutable std::mutex mutex_;
  std::string ip_;
  bool tried_ = false;
};
