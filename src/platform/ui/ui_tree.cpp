#include "platform/ui/ui_tree.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_root.h"

namespace platform {
namespace {

void Walk(GameObject& object, int panel_depth, int widget_depth, std::vector<UITreeNode>& out,
          uint64_t& order) {
  if (!object.activeInHierarchy()) return;
  if (const UIPanel* panel = object.GetComponent<UIPanel>(); panel && panel->enabled()) {
    panel_depth = panel->depth();
  } else if (const UIWidget* widget = object.GetComponent<UIWidget>()) {
    widget_depth = widget->depth();
  }
  out.push_back({&object, panel_depth, widget_depth, order++});
  for (Transform* child : object.transform().children()) {
    Walk(child->gameObject(), panel_depth, widget_depth, out, order);
  }
}

}  // namespace

void WalkInterface(const UIRoot& root, std::vector<UITreeNode>& out, uint64_t first_order) {
  if (!root.isActiveAndEnabled()) return;
  uint64_t order = first_order;
  Walk(root.gameObject(), 0, 0, out, order);
}

std::vector<UITreeNode> WalkInterfaces() {
  std::vector<UITreeNode> out;
  for (const UIRoot* root : UIRoot::list()) WalkInterface(*root, out, out.size());
  return out;
}

}  // namespace platform
