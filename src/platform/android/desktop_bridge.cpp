/*
 * Answers the bridge calls without an Android system, by logging or recording them.
 */
#include "platform/android/desktop_bridge.h"

#include "platform/core/log.h"

namespace platform::android {

std::optional<std::string> DesktopBridge::PackageName(std::string* error) const {
  if (error != nullptr) *error = "not running on Android";
  return std::nullopt;
}

// The task runs before this returns, unlike a real post, so the caller must not hold anything the
// task needs. An empty task still counts as posted.
bool DesktopBridge::RunOnUiThread(std::function<void()> task) {
  if (task) task();
  return true;
}

void DesktopBridge::ShowToast(const std::string& text, ToastDuration /*duration*/) {
  Log::Info("Toast (not shown on this platform): " + text);
}

void DesktopBridge::OpenUrl(const std::string& address) {
  Log::Info("Open address (not opened on this platform): " + address);
  opened_.push_back(address);
}

}  // namespace platform::android
