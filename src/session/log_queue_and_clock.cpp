// The hub's diagnostic log queue (safe from any thread) and its wall-clock seconds.
#include "session/session_manager.h"

void SessionManager::SetLogScreen(platform::DeviceContext& device, const std::string& screen) {
  S(device).logStrings.Put(screen);
}

std::optional<std::string> SessionManager::GetLogScreen() { return S().logStrings.Take(); }

int64_t SessionManager::GetAbsoluteTime() {
  return platform::DeviceContext::Current().clock().LocalTicks() / platform::kTicksPerSecond;
}
