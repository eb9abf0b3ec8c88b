#pragma once
// The bridge of a desktop device: it is not Android, knows no package name, runs
// posted tasks at once, and shows nothing. A toast or an opened address is logged
// and the address recorded, so tests can read what would have opened.
#include <string>
#include <vector>

#include "platform/android/android_bridge.h"

namespace platform::android {

class DesktopBridge : public AndroidBridge {
 public:
  bool isAndroid() const override { return false; }
  std::optional<std::string> PackageName(std::string* error) const override;
  bool RunOnUiThread(std::function<void()> task) override;
  void ShowToast(const std::string& text, ToastDuration duration) override;
  void OpenUrl(const std::string& address) override;

  const std::vector<std::string>& openedAddresses() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

// The current device's bridge when it is the desktop one, else null.
DesktopBridge* CurrentDesktopBridge();

}  // namespace platform::android
