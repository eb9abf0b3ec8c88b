#pragma once
// Keeps the game screen's widgets fitted to the screen's shape. The interface
// has a fixed height and a width that follows the screen's aspect, so a turn of
// the screen or a resized window changes its width: full-screen backdrops are
// then sized again to the whole interface, and edge-held widgets are placed
// again against their edge.
#include <vector>

#include "game_screen/hud_widget.h"
#include "platform/core/vector2.h"
#include "platform/runtime/component.h"

namespace platform {
class GameObject;
}

class HudScreenFit : public platform::Component {
 public:
  // A widget held at a point of the screen's edge: `edge` runs from -1 (left,
  // bottom) through 0 (centre) to 1 (right, top) on each axis; `offset` is in
  // interface units from that point.
  struct EdgeHold {
    Widget widget;
    platform::Vector2 edge;
    platform::Vector2 offset;
  };

  // Sprites that cover the whole screen.
  std::vector<Widget> covers;
  std::vector<EdgeHold> holds;

  void Start() override;
  void LateUpdate() override;
  // Fits every widget to the interface's current size.
  void Fit();

  // The position of an edge point plus an offset on an interface of this size.
  static platform::Vector2 EdgePoint(platform::Vector2 interface_size, platform::Vector2 edge,
                                     platform::Vector2 offset);
  // The width and height of the interface whose root is on this object; zero
  // without a root.
  static platform::Vector2 InterfaceSizeOf(const platform::GameObject& root_object);

 private:

  platform::Vector2 fitted_size_{0.0f, 0.0f};
};
