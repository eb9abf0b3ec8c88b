#pragma once
// The game screen's view of its widgets: each is an object of the interface
// tree, shown or hidden by its active flag, with the kit's label, sprite,
// button or panel on it. A reference the scene leaves empty is skipped, so the
// screen's logic also runs without a widget tree.
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/weak_ref.h"

using Widget = platform::WeakRef<platform::GameObject>;

namespace hud {

void Show(const Widget& widget, bool shown);
void ShowAll(const std::vector<Widget>& widgets, bool shown);
// Active in itself (its parents may hide it).
bool Shown(const Widget& widget);

// The label's text; "" without a label.
void SetText(const Widget& widget, const std::string& text);
std::string Text(const Widget& widget);
void SetSprite(const Widget& widget, const std::string& sprite_name);
std::string Sprite(const Widget& widget);
void SetColor(const Widget& widget, platform::Color color);
platform::Color GetColor(const Widget& widget);
// The alpha of the widget or panel on the object.
void SetAlpha(const Widget& widget, float alpha);
float Alpha(const Widget& widget);
// The button's press area on or off.
void SetPressable(const Widget& widget, bool enabled);
bool Pressable(const Widget& widget);
// The button's normal colour keeps its red, green and blue and takes the alpha.
void DimButton(const Widget& widget, float alpha);
// The slider's value, 0..1.
void SetSliderValue(const Widget& widget, float value);

}  // namespace hud

namespace hud {
// Adds a line to the chat text list on the object.
void AddChatLine(const Widget& widget, const std::string& line);
void ClearChat(const Widget& widget);
// The lines the chat text list holds, oldest first.
std::vector<std::string> ChatLines(const Widget& widget);
}  // namespace hud
