#include "platform/ui/ui_state.h"

#include "platform/runtime/device_context.h"

namespace platform {

UIState& UI() { return ClassState<UIState>(); }

}  // namespace platform
