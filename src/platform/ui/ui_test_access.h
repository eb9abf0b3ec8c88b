#pragma once
// Driving the interface by object path, as tests and click scripts do.
#include <string>
#include <string_view>

#include "platform/core/vector2.h"

namespace platform::ui {

// Presses and releases the interactive component (button, toggle, popup list,
// input, ...) of the object at this path, through the kit's own press delivery.
// It must be visible, enabled and its press area on; otherwise nothing happens,
// an error line is logged, and why (when given) says what was wrong.
bool ClickPath(std::string_view path, std::string* why = nullptr);

// The screen pixel at the centre of the widget (or press area) of the object at
// this path, for a scripted touch; (-1, -1) when there is no such widget.
Vector2 WidgetScreenCenter(std::string_view path);

}  // namespace platform::ui
