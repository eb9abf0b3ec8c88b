#pragma once
// The active objects of interfaces in hierarchy order, with what drawing order
// they inherit: the depth of the nearest panel and of the nearest widget at or
// above each. Drawing, press routing and draw keys all read the tree this way.
#include <cstdint>
#include <vector>

#include "platform/ui/ui_widget.h"

namespace platform {

class GameObject;
class UIRoot;

struct UITreeNode {
  GameObject* object = nullptr;
  int panel_depth = 0;
  int widget_depth = 0;  // the nearest widget's at or above, for press areas without one
  uint64_t order = 0;

  // The key of a widget on this node's object.
  UIWidget::DrawKey KeyOf(const UIWidget& widget) const { return {panel_depth, widget.depth(), order}; }
  // The key of something on this object that has no widget of its own.
  UIWidget::DrawKey Key() const { return {panel_depth, widget_depth, order}; }
};

// Every active object under the live roots of the current device, each root's
// tree in turn, parents before children.
std::vector<UITreeNode> WalkInterfaces();
// One root's tree; orders start at first_order.
void WalkInterface(const UIRoot& root, std::vector<UITreeNode>& out, uint64_t first_order = 0);

}  // namespace platform
