#include "platform/ui/ui_press_router.h"

#include "platform/runtime/device_context.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/input.h"
#include "platform/runtime/world.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_popup_list.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_state.h"
#include "platform/ui/ui_tree.h"

namespace platform {
namespace {

struct Hit {
  GameObject* target = nullptr;  // the object whose components take the press
  bool any = false;              // a pressable widget without a component counts too
};

Vector2 PointFor(const GameObject& object, Vector2 pixels) {
  const UIRoot* root = object.GetComponentInParent<UIRoot>();
  return root ? root->ScreenToUI(pixels) : pixels;
}

// The components of an object that take presses now, in the order they were added.
std::vector<UIInteractive*> Takers(const GameObject& object) {
  std::vector<UIInteractive*> out = object.GetComponents<UIInteractive>();
  std::erase_if(out, [](const UIInteractive* c) { return !c->CanTakePress(); });
  return out;
}

// Calls f on each component of the press's object that still takes presses; a
// handler may destroy the object or switch components off meanwhile.
template <class F>
void ForEachTaker(const WeakRef<GameObject>& target, F f) {
  GameObject* object = target.get();
  if (!object) return;
  for (UIInteractive* c : Takers(*object)) {
    if (!target.get()) return;
    if (c->alive() && c->CanTakePress()) f(*c, *object);
  }
}

// The topmost thing under a screen point: the greatest draw key among the press
// areas and pressable widgets that contain it; on a tie a component wins over a
// plain widget.
Hit HitAtPixels(Vector2 pixels) {
  Hit best;
  UIWidget::DrawKey best_key;
  auto consider = [&](const UIWidget::DrawKey& key, GameObject* target) {
    if (!best.any || key > best_key || (key == best_key && target && !best.target)) {
      best = {target, true};
      best_key = key;
    }
  };
  std::vector<UITreeNode> nodes;
  for (const UIRoot* root : UIRoot::list()) {
    const Vector2 point = root->ScreenToUI(pixels);
    nodes.clear();
    WalkInterface(*root, nodes, nodes.size());
    for (const UITreeNode& node : nodes) {
      for (const UIInteractive* c : node.object->GetComponents<UIInteractive>()) {
        if (!c->CanTakePress() || !c->PressRect().Contains(point)) continue;
        const UIWidget* own = c->widget();
        consider(own ? node.KeyOf(*own) : node.Key(), node.object);
      }
      for (const UIWidget* w : node.object->GetComponents<UIWidget>()) {
        if (w->pressable() && w->IsVisible() && w->WorldRect().Contains(point)) consider(node.KeyOf(*w), nullptr);
      }
    }
  }
  return best;
}

// An open popup list takes the next press: on one of its rows it chooses it, and
// anywhere but its own press area it closes the list. A press on its own area
// goes on to it (its click closes the list).
bool PopupTakesPress(Vector2 pixels) {
  UIPopupList* popup = UI().open_popup.get();
  if (!popup) return false;
  const Vector2 point = PointFor(popup->gameObject(), pixels);
  if (const int item = popup->ItemAt(point); item >= 0) {
    popup->Choose(item);
    return true;
  }
  if (popup->PressRect().Contains(point)) return false;
  popup->Close();
  return true;
}

void Deselect(const GameObject* pressed) {
  UIInput* selected = UI().selected_input.get();
  if (selected && &selected->gameObject() != pressed) selected->SetSelected(false);
}

UIState::Press BeginPress(Vector2 pixels) {
  if (PopupTakesPress(pixels)) return {nullptr, true};
  const Hit hit = HitAtPixels(pixels);
  Deselect(hit.target);
  UIState::Press press{hit.target, hit.any};
  ForEachTaker(press.target, [&](UIInteractive& c, GameObject& o) { c.OnPress(true, PointFor(o, pixels)); });
  return press;
}

// A release over the object clicks it; one away from it is no click.
void EndPress(const UIState::Press& press, Vector2 pixels, bool click) {
  ForEachTaker(press.target, [&](UIInteractive& c, GameObject& o) { c.OnPress(false, PointFor(o, pixels)); });
  if (!click) return;
  ForEachTaker(press.target, [&](UIInteractive& c, GameObject& o) {
    if (c.PressRect().Contains(PointFor(o, pixels))) c.OnClick();
  });
}

void Drag(const UIState::Press& press, Vector2 pixels) {
  ForEachTaker(press.target, [&](UIInteractive& c, GameObject& o) { c.OnDrag(PointFor(o, pixels)); });
}

// Presses whose touch or button is gone since the last frame are forgotten.
void ForgetFinishedPresses(UIState& ui, const InputState& input) {
  std::erase_if(ui.touches, [&](const auto& entry) {
    for (const Touch& t : input.touches()) {
      if (t.fingerId == entry.first) return false;
    }
    return true;
  });
  for (int b = 0; b < InputState::kMouseButtons; ++b) {
    if (!input.mouseButton(b) && !input.mouseButtonUp(b)) ui.mouse_presses[b].reset();
  }
}

void RouteTouches(UIState& ui, const InputState& input) {
  for (const Touch& touch : input.touches()) {
    switch (touch.phase) {
      case TouchPhase::Began:
        ui.touches[touch.fingerId] = BeginPress(touch.position);
        break;
      case TouchPhase::Moved:
        if (auto it = ui.touches.find(touch.fingerId); it != ui.touches.end()) Drag(it->second, touch.position);
        break;
      case TouchPhase::Stationary:
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        if (auto it = ui.touches.find(touch.fingerId); it != ui.touches.end()) {
          EndPress(it->second, touch.position, touch.phase == TouchPhase::Ended);
        }
        break;
    }
  }
}

void UpdateHover(UIState& ui, GameObject* over) {
  const WeakRef<GameObject> before = ui.hovered;
  if (before.get() == over) return;
  ui.hovered = over;
  ForEachTaker(before, [](UIInteractive& c, GameObject&) { c.OnHover(false); });
  ForEachTaker(ui.hovered, [](UIInteractive& c, GameObject&) { c.OnHover(true); });
}

// Only the first button presses widgets; the others are taken over the interface
// so the camera does not turn under a menu.
void RouteMouse(UIState& ui, const InputState& input) {
  const Vector2 pixels = input.mousePosition();
  const bool moved = !(pixels == ui.last_mouse);
  ui.last_mouse = pixels;
  if (moved) ui.mouse_moved = true;
  // What lies under a resting pointer is looked up again only when it moves or
  // acts: the tree is walked once for it, not every frame.
  bool acts = input.scrollDelta() != 0.0f;
  for (int b = 0; b < InputState::kMouseButtons; ++b) {
    acts = acts || input.mouseButtonDown(b) || input.mouseButtonUp(b);
  }
  if (ui.mouse_moved && (moved || acts)) {
    const Hit hit = HitAtPixels(pixels);
    ui.pointer_over_ui = hit.any;
    UpdateHover(ui, hit.target);
  }
  const Hit over{ui.hovered.get(), ui.pointer_over_ui};
  for (int b = 0; b < InputState::kMouseButtons; ++b) {
    auto& press = ui.mouse_presses[b];
    if (input.mouseButtonDown(b)) {
      press = b == 0 ? BeginPress(pixels) : UIState::Press{nullptr, over.any};
    } else if (press && moved && input.mouseButton(b)) {
      Drag(*press, pixels);
    }
    if (press && input.mouseButtonUp(b)) EndPress(*press, pixels, b == 0);
  }
  if (input.scrollDelta() != 0.0f) {
    ForEachTaker(WeakRef<GameObject>(over.target),
                 [&](UIInteractive& c, GameObject&) { c.OnScroll(input.scrollDelta()); });
  }
}

void RouteTyping(UIState& ui, const InputState& input) {
  UIInput* field = ui.selected_input.get();
  if (!field || !field->isActiveAndEnabled()) return;
  field->Type(input.inputString());
  if (input.keyDown(KeyCode::Backspace)) field->Backspace();
  if (input.keyDown(KeyCode::Return)) field->Submit();
}

}  // namespace

void UIPressRouter::EnsureInstalled(World& world) {
  UIState& ui = UI();
  if (ui.router_installed) return;
  ui.router_installed = true;
  world.AddFrameHook(FramePhase::Widgets, [] { RouteFrame(); });
}

void UIPressRouter::RouteFrame() {
  UIState& ui = UI();
  const InputState& input = DeviceContext::Current().input();
  ForgetFinishedPresses(ui, input);
  RouteTouches(ui, input);
  RouteMouse(ui, input);
  RouteTyping(ui, input);
}

void UIPressRouter::DeliverClick(UIInteractive& target) {
  UIState& ui = UI();
  GameObject& object = target.gameObject();
  if (UIPopupList* popup = ui.open_popup.get(); popup && &popup->gameObject() != &object) popup->Close();
  Deselect(&object);
  const WeakRef<GameObject> ref(object);
  const Vector2 centre = target.PressRect().center();
  ForEachTaker(ref, [&](UIInteractive& c, GameObject&) { c.OnPress(true, centre); });
  ForEachTaker(ref, [&](UIInteractive& c, GameObject&) { c.OnPress(false, centre); });
  ForEachTaker(ref, [&](UIInteractive& c, GameObject&) { c.OnClick(); });
}

}  // namespace platform
