/*
 * Plays the Android side from the fields a test sets, and queues posted tasks so the test decides
 * when they run.
 */
#include "platform/android/fake_android_bridge.h"

#include <stdexcept>
#include <utility>

namespace platform::android {

std::optional<std::string> FakeAndroidBridge::PackageName(std::string* error) const {
  if (has_activity && package_name) return package_name;
  // The missing activity is reported first, even when no package name is set either.
  if (error != nullptr) *error = has_activity ? "the activity has no package name" : "no current activity";
  return std::nullopt;
}

bool FakeAndroidBridge::RunOnUiThread(std::function<void()> task) {
  if (!has_activity) return false;
  tasks_.push_back(std::move(task));
  return true;
}

void FakeAndroidBridge::ShowToast(const std::string& text, ToastDuration duration) {
  if (toast_fails) throw std::runtime_error("toast refused");
  toasts_.push_back({text, duration});
}

void FakeAndroidBridge::OpenUrl(const std::string& address) { opened_.push_back(address); }

int FakeAndroidBridge::RunUiTasks() {
  std::vector<std::function<void()>> due;
  // Swapped out first, so a task that posts another leaves it for the next run instead of growing
  // the list being walked.
  due.swap(tasks_);
  for (auto& task : due) {
    if (task) task();
  }
  return static_cast<int>(due.size());
}

}  // namespace platform::android
