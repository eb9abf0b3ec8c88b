#pragma once
// The widget tree as the renderer draws it: every visible label and sprite under
// the device's roots, in drawing order (panel depth, then widget depth, then
// hierarchy order), with what drawing it needs. Panels and plain widgets draw
// nothing and are left out. An open popup list's rows come last.
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/color_markup.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"

namespace platform {

class UIAtlas;
class UIRoot;
class UIWidget;

struct UIDrawItem {
  enum class Kind { Sprite, Label };
  Kind kind = Kind::Sprite;
  const UIWidget* widget = nullptr;  // null for a popup list's rows
  UIRect rect;                       // interface units
  Color color;                       // final colour, final alpha
  // Sprites: the atlas (null or without image: a flat rectangle) and sprite.
  const UIAtlas* atlas = nullptr;
  std::string spriteName;
  float fillAmount = 1.0f;
  // Labels: the coloured runs (a run without colour takes color), size, layout.
  std::vector<MarkupRun> runs;
  int fontSize = 0;
  std::string font;
  UIAlignment alignment = UIAlignment::Center;
  UILabelEffect effectStyle = UILabelEffect::None;
  Color effectColor;  // with the final alpha
};

// Everything under the current device's roots.
std::vector<UIDrawItem> BuildDrawList();
// Everything under one root.
std::vector<UIDrawItem> BuildDrawList(const UIRoot& root);

}  // namespace platform
