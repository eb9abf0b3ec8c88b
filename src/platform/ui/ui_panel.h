#pragma once
// A container of widgets. Its alpha multiplies into every widget below it and its
// depth orders whole panels: every widget of a deeper panel is drawn above, and
// takes presses before, every widget of a shallower one. A panel draws nothing
// itself.
#include "platform/ui/ui_widget.h"

namespace platform {

class UIPanel : public UIWidget {};

}  // namespace platform
