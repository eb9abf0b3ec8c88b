#pragma once
// The base of everything the interface draws: a rectangle of a size around a
// pivot at its transform's position, a colour whose alpha multiplies with every
// ancestor widget's (panels included), and a depth that orders drawing and
// presses within its panel.
//
// Widgets live on objects under a UIRoot; a transform's local position is in
// interface units relative to its parent.
#include <cstdint>

#include "platform/core/color.h"
#include "platform/core/vector2.h"
#include "platform/runtime/component.h"
#include "platform/ui/ui_rect.h"

namespace platform {

class UIPanel;
class UIRoot;

enum class UIPivot { Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

class UIWidget : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void SetAlpha(float alpha);

  int width() const { return width_; }
  int height() const { return height_; }
  void SetWidth(int width);
  void SetHeight(int height);
  void SetSize(int width, int height);

  int depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }
  UIPivot pivot() const { return pivot_; }
  void SetPivot(UIPivot pivot) { pivot_ = pivot; }

  // Own alpha times the alpha of every widget and panel above it.
  float FinalAlpha() const;
  // The colour with the final alpha.
  Color FinalColor() const;
  // The rectangle in the root's interface units, scale of the objects between
  // included.
  UIRect WorldRect() const;
  // Active in the hierarchy, enabled, under a root, and final alpha above zero.
  bool IsVisible() const;

  // A widget that takes presses without doing anything with them: a backdrop or
  // a popup mask that keeps presses from the board below.
  bool pressable() const { return pressable_; }
  void SetPressable(bool pressable) { pressable_ = pressable; }

  // The nearest panel above this widget (this one, for a panel), or null.
  UIPanel* panel() const;
  // The root this widget is under, or null.
  UIRoot* root() const;

  // The order of drawing and of presses: panel depth, then widget depth, then
  // the order of the objects in the hierarchy (parents before children, earlier
  // siblings first). Greater keys are drawn later and take presses first.
  struct DrawKey {
    int panel_depth = 0;
    int widget_depth = 0;
    uint64_t hierarchy_order = 0;
    auto operator<=>(const DrawKey&) const = default;
  };

 private:
  Color color_ = Color::White();
  int width_ = 100;
  int height_ = 100;
  int depth_ = 0;
  UIPivot pivot_ = UIPivot::Center;
  bool pressable_ = false;
};

// The offset of a rectangle's centre from its pivot point, in units of its size
// (Left: +0.5 in x, Top: -0.5 in y, ...).
Vector2 PivotToCenter(UIPivot pivot);

}  // namespace platform
