/*
 * These functions are the game screen's way to read and change its widgets. A call resolves the
 * weak reference, looks up the component it needs and forwards one request to it. When the object
 * or the component is absent, a setter does nothing and a getter returns a fixed default, so
 * callers need no null checks. No state is kept here, so the calls need no particular order.
 */
#include "game_screen/hud_widget.h"

#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_text_list.h"
#include "platform/ui/ui_widget.h"

namespace hud {
namespace {

// Both steps can end in null: the reference may no longer lead to an object, and the object may
// lack a T. Callers test the one result and so cover both cases.
template <class T>
T* On(const Widget& widget) {
  platform::GameObject* object = widget.get();
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void Show(const Widget& widget, bool shown) {
  if (platform::GameObject* object = widget.get()) object->SetActive(shown);
}

void ShowAll(const std::vector<Widget>& widgets, bool shown) {
  for (const Widget& w : widgets) Show(w, shown);
}

bool Shown(const Widget& widget) {
  const platform::GameObject* object = widget.get();
  return object != nullptr && object->activeSelf();
}

void SetText(const Widget& widget, const std::string& text) {
  if (auto* label = On<platform::UILabel>(widget)) label->SetText(text);
}

// An empty result can mean an empty label, no label or no object; a caller cannot tell these
// apart.
std::string Text(const Widget& widget) {
  const auto* label = On<platform::UILabel>(widget);
  return label != nullptr ? label->text() : "";
}

void SetSprite(const Widget& widget, const std::string& sprite_name) {
  if (auto* sprite = On<platform::UISprite>(widget)) sprite->SetSpriteName(sprite_name);
}

std::string Sprite(const Widget& widget) {
  const auto* sprite = On<platform::UISprite>(widget);
  return sprite != nullptr ? sprite->spriteName() : "";
}

void SetColor(const Widget& widget, platform::Color color) {
  if (auto* w = On<platform::UIWidget>(widget)) w->SetColor(color);
}

// White stands in for a missing widget.
platform::Color GetColor(const Widget& widget) {
  const auto* w = On<platform::UIWidget>(widget);
  return w != nullptr ? w->color() : platform::Color::White();
}

void SetAlpha(const Widget& widget, float alpha) {
  if (auto* w = On<platform::UIWidget>(widget)) w->SetAlpha(alpha);
}

float Alpha(const Widget& widget) {
  const auto* w = On<platform::UIWidget>(widget);
  return w != nullptr ? w->alpha() : 1.0f;
}

void SetPressable(const Widget& widget, bool enabled) {
  if (auto* button = On<platform::UIInteractive>(widget)) button->SetPressAreaEnabled(enabled);
}

// The default differs from Shown(): without a button the answer is true, while Shown() answers
// false without an object.
bool Pressable(const Widget& widget) {
  const auto* button = On<platform::UIInteractive>(widget);
  return button == nullptr || button->pressAreaEnabled();
}

// Two colours are written. The button's stored normal colour takes the alpha, and so does the
// widget's present alpha, so the change shows now and also when the button goes back to its normal
// colour. The second write also runs for an object without a UIButton.
void DimButton(const Widget& widget, float alpha) {
  if (auto* button = On<platform::UIButton>(widget)) {
    platform::Color normal = button->defaultColor();
    normal.a = alpha;
    button->SetDefaultColor(normal);
  }
  SetAlpha(widget, alpha);
}

void SetSliderValue(const Widget& widget, float value) {
  if (auto* slider = On<platform::UISlider>(widget)) slider->SetValue(value);
}

void AddChatLine(const Widget& widget, const std::string& line) {
  if (auto* list = On<platform::UITextList>(widget)) list->Add(line);
}

void ClearChat(const Widget& widget) {
  if (auto* list = On<platform::UITextList>(widget)) list->Clear();
}

// Returns a copy, so later changes to the list do not affect the lines already handed out.
std::vector<std::string> ChatLines(const Widget& widget) {
  const auto* list = On<platform::UITextList>(widget);
  if (list == nullptr) return {};
  return {list->paragraphs().begin(), list->paragraphs().end()};
}

}  // namespace hud
