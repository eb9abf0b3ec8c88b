#pragma once
// The Android side of a device as the game reaches it: whether it runs on Android,
// the running app's package name (current activity, its application context, its
// package name), the interface thread of the current activity, the system toast and
// opening an address in the store or browser.
//
// Each device has one bridge. It is the desktop stand-in unless a test installs
// another (a FakeAndroidBridge plays the Android paths).
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::android {

enum class ToastDuration { Short, Long };

class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;

  virtual bool isAndroid() const = 0;
  // The running app's package name; nullopt, with why in error, when there is no
  // current activity or it cannot tell its package.
  virtual std::optional<std::string> PackageName(std::string* error) const = 0;
  // Posts a task to the current activity's interface thread; false when there is
  // no activity to post to (the task is dropped).
  virtual bool RunOnUiThread(std::function<void()> task) = 0;
  // Makes a system toast and shows it; called on the interface thread. May throw
  // when the platform refuses.
  virtual void ShowToast(const std::string& text, ToastDuration duration) = 0;
  // Opens an address with the platform's viewer.
  virtual void OpenUrl(const std::string& address) = 0;
};

// The current device's bridge.
AndroidBridge& Bridge();
// The same bridge as a shared handle, for a task that outlives the call.
std::shared_ptr<AndroidBridge> SharedBridge();
// Replaces the current device's bridge; null puts the desktop stand-in back.
void InstallBridge(std::shared_ptr<AndroidBridge> bridge);

}  // namespace platform::android
