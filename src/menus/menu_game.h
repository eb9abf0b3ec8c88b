#pragma once
// The game-options screen: the side (random, white, black), the colour set, the
// board style and the pieces style. The toggles write the session directly;
// closing applies and stores the options.
#include <array>

#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"

namespace platform {
class UIToggle;
class UIWidget;
}  // namespace platform

class MenuGame : public platform::Component {
 public:
  void OnMenuOpened();
  void OnMenuClosed();
  void Button_Frw() {}

  // Change handlers of the toggle groups: the last toggle on wins.
  void ColorChanged();
  void StyleChanged();
  void StyleBoardChanged();
  void StylePiecesChanged();

  bool panel_animation = false;  // not used
  // 0 random side, 1 white, 2 black.
  std::array<platform::WeakRef<platform::UIToggle>, 3> opt_color;
  std::array<platform::WeakRef<platform::UIWidget>, 3> opt_color_sprite;
  std::array<platform::WeakRef<platform::UIToggle>, 3> opt_style;
  std::array<platform::WeakRef<platform::UIToggle>, 2> opt_style_board;
  std::array<platform::WeakRef<platform::UIToggle>, 2> opt_style_pieces;
  bool menu_opened = false;
};
