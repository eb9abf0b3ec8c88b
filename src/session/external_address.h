#pragma once
// The device's external address as the connection layer's background lookup
// reports it, with the flag that the lookup was tried, and whether the main thread
// knows the player's location (then no lookup is awaited). Written and read from
// both sides, so all of it sits behind one lock.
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
  void SetLocationKnown(bool known) {
    std::lock_guard<std::mutex> lock(mutex_);
    location_known_ = known;
  }
  // True while no address is known, no lookup has been tried and no location is
  // known either.
  bool AwaitsLookup() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ip_.empty() && !tried_ && !location_known_;
  }

 private:
  mutable std::mutex mutex_;
  std::string ip_;
  bool tried_ = false;
  bool location_known_ = false;
};
