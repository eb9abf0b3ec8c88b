/*
 * Calls the handlers in the order they were added.
 */
#include "platform/ui/ui_event.h"

#include <exception>

#include "platform/core/log.h"

namespace platform {

void UIEvent::Fire(const std::string& what) const {
  const std::vector<Handler> handlers = handlers_;
  for (const Handler& handler : handlers) {
    // Calling an empty std::function throws, which would be logged as a handler's error.
    if (!handler) continue;
    try {
      handler();
    } catch (const std::exception& e) {
      Log::Error("exception in a " + what + " handler: " + e.what());
    } catch (...) {
      Log::Error("exception in a " + what + " handler");
    }
  }
}

}  // namespace platform
