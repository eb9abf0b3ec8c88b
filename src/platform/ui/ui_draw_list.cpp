/*
 * Flattens the widget tree into a list of self-contained draw items. Collect pairs each visible
 * label or sprite with its sort key, Ordered sorts the pairs and drops the keys, and
 * AppendPopupRows then adds the open popup's rows. Both BuildDrawList overloads share this path
 * and differ in the nodes they walk and in the root filter for the popup. Items hold plain
 * pointers to widgets and atlases, so a list must not be used after those are destroyed.
 */
#include "platform/ui/ui_draw_list.h"

#include <algorithm>

#include "platform/runtime/game_object.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_popup_list.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_state.h"
#include "platform/ui/ui_tree.h"

namespace platform {
namespace {

constexpr Color kPopupRowColor{0.15f, 0.15f, 0.15f, 1.0f};
constexpr Color kPopupChosenRowColor{0.3f, 0.3f, 0.45f, 1.0f};
constexpr int kPopupFontSize = 24;

// The key serves the sort alone and is left behind when the item moves to the result.
struct Keyed {
  UIWidget::DrawKey key;
  UIDrawItem item;
};

// What every drawn widget carries: its kind, itself, its rectangle and colour.
UIDrawItem WidgetItem(const UIWidget& widget, UIDrawItem::Kind kind) {
  UIDrawItem item;
  item.kind = kind;
  item.widget = &widget;
  item.rect = widget.WorldRect();
  item.color = widget.FinalColor();
  return item;
}

UIDrawItem LabelItem(const UILabel& label) {
  UIDrawItem item = WidgetItem(label, UIDrawItem::Kind::Label);
  // Runs and size come from the fitted text, not from the label's own settings, so what is drawn
  // matches the fit.
  const UILabelFit& fit = label.Fitted();
  item.runs = fit.runs;
  item.fontSize = fit.fontSize;
  item.font = label.font();
  item.alignment = label.alignment();
  item.effectStyle = label.effectStyle();
  item.effectColor = label.effectColor();
  // The effect fades with its label: an effect alpha of 0.5 on a label with final alpha 0.5 gives
  // 0.25.
  item.effectColor.a *= item.color.a;
  return item;
}

UIDrawItem SpriteItem(const UISprite& sprite) {
  UIDrawItem item = WidgetItem(sprite, UIDrawItem::Kind::Sprite);
  item.atlas = sprite.atlas();
  item.spriteName = sprite.spriteName();
  item.fillAmount = sprite.fillAmount();
  return item;
}

void Collect(const UITreeNode& node, std::vector<Keyed>& out) {
  for (const UIWidget* widget : node.object->GetComponents<UIWidget>()) {
    if (!widget->IsVisible()) continue;
    // A widget that is neither label nor sprite matches neither cast and adds no item.
    if (const auto* label = dynamic_cast<const UILabel*>(widget)) {
      out.push_back({node.KeyOf(*widget), LabelItem(*label)});
    } else if (const auto* sprite = dynamic_cast<const UISprite*>(widget)) {
      out.push_back({node.KeyOf(*widget), SpriteItem(*sprite)});
    }
  }
}

// The rows of an open popup list, over everything else: a flat row each, the
// chosen one marked, and its text.
void AppendPopupRows(const UIRoot* only_root, std::vector<UIDrawItem>& out) {
  const UIPopupList* popup = UI().open_popup.get();
  if (!popup || !popup->isOpen()) return;
  // When one root is drawn, a popup that belongs to another root must not show up in its list.
  if (only_root && popup->gameObject().GetComponentInParent<UIRoot>() != only_root) return;
  const UILabel* shown = popup->textLabel();
  const float alpha = popup->widget() ? popup->widget()->FinalAlpha() : 1.0f;
  const int chosen = popup->selectedIndex();
  for (int i = 0; i < static_cast<int>(popup->items().size()); ++i) {
    UIDrawItem row;
    row.rect = popup->ItemRect(i);
    row.color = i == chosen ? kPopupChosenRowColor : kPopupRowColor;
    row.color.a *= alpha;
    // The row goes in before its text, so the text is drawn over it. With no atlas set, the row is
    // a flat rectangle.
    out.push_back(row);
    UIDrawItem text;
    text.kind = UIDrawItem::Kind::Label;
    text.rect = row.rect;
    text.color = Color{1.0f, 1.0f, 1.0f, alpha};
    // The whole text is one run without a colour, so it takes text.color, white at the popup's
    // alpha.
    text.runs = {{popup->items()[static_cast<size_t>(i)], std::nullopt}};
    text.fontSize = shown ? shown->fontSize() : kPopupFontSize;
    if (shown) text.font = shown->font();
    out.push_back(std::move(text));
  }
}

std::vector<UIDrawItem> Ordered(const std::vector<UITreeNode>& nodes, const UIRoot* only_root) {
  std::vector<Keyed> keyed;
  for (const UITreeNode& node : nodes) Collect(node, keyed);
  // The sort must be stable: widgets with equal keys keep the order in which the walk met them.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  std::vector<UIDrawItem> out;
  out.reserve(keyed.size());
  for (Keyed& k : keyed) out.push_back(std::move(k.item));
  // Popup rows have no key, so they are added after the sort; sorted in, they could land beneath
  // other widgets.
  AppendPopupRows(only_root, out);
  return out;
}

}  // namespace

std::vector<UIDrawItem> BuildDrawList() { return Ordered(WalkInterfaces(), nullptr); }

std::vector<UIDrawItem> BuildDrawList(const UIRoot& root) {
  std::vector<UITreeNode> nodes;
  WalkInterface(root, nodes);
  return Ordered(nodes, &root);
}

}  // namespace platform
