#pragma once
// A scriptable Android bridge for tests: it says it is Android, answers the package
// name it is given (or fails), keeps posted tasks until the test runs the interface
// thread, and records toasts and opened addresses. A toast can be made to fail.
#include <string>
#include <vector>

#include "platform/android/android_bridge.h"

namespace platform::android {

class FakeAndroidBridge : public AndroidBridge {
 public:
  struct Toast {
    std::string text;
    ToastDuration duration;
  };

  bool isAndroid() const override { return true; }
  std::optional<std::string> PackageName(std::string* error) const override;
  bool RunOnUiThread(std::function<void()> task) override;
  void ShowToast(const std::string& text, ToastDuration duration) override;
  void OpenUrl(const std::string& address) override;

  // Runs the posted tasks, as the interface thread would; returns how many ran.
  int RunUiTasks();

  // Script: the package name, none (the lookup fails), no activity, failing toasts.
  std::optional<std::string> package_name = std::string("com.example.chess");
  bool has_activity = true;
  bool toast_fails = false;

  const std::vector<Toast>& toasts() const { return toasts_; }
  const std::vector<std::string>& openedAddresses() const { return opened_; }
  size_t pendingTasks() const { return tasks_.size(); }

 private:
  std::vector<std::function<void()>> tasks_;
  std::vector<Toast> toasts_;
  std::vector<std::string> opened_;
};

}  // namespace platform::android
