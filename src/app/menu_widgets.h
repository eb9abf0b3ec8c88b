#pragma once
// Small builders of the menu scene's widgets on the portrait canvas: panels,
// flat sprites, labels that translate themselves, buttons with a label, toggles,
// sliders and popup lists, each named as the menus look them up.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/vector2.h"
#include "menus/translation_table.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_popup_list.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_toggle.h"


namespace menu_widgets {

// The canvas, in interface units.
constexpr float kCanvasWidth = 720.0f;
constexpr float kCanvasHeight = 1280.0f;
constexpr float kButtonWidth = 480.0f;
constexpr float kButtonHeight = 96.0f;
constexpr int kTitleFont = 56;
constexpr int kButtonFont = 38;
constexpr int kTextFont = 32;
constexpr int kSmallFont = 24;

// Colours of the menus.
inline constexpr platform::Color kBackground{0.09f, 0.11f, 0.14f, 1.0f};
inline constexpr platform::Color kButton{0.22f, 0.36f, 0.52f, 1.0f};
inline constexpr platform::Color kButtonQuiet{0.25f, 0.27f, 0.31f, 1.0f};
inline constexpr platform::Color kText{0.95f, 0.95f, 0.92f, 1.0f};
inline constexpr platform::Color kAccent{0.93f, 0.72f, 0.27f, 1.0f};

// While it lives, translated labels are made with their English text as their
// scene text, which they show until the first language is chosen.
class SceneTexts {
 public:
  SceneTexts();
  ~SceneTexts();
  SceneTexts(const SceneTexts&) = delete;
  SceneTexts& operator=(const SceneTexts&) = delete;

 private:
  TranslationTable table_;
};

platform::GameObject& Node(const std::string& name, platform::GameObject& parent, platform::Vector2 position = {});
platform::UIPanel& Panel(const std::string& name, platform::GameObject& parent, int depth);
platform::UISprite& Sprite(const std::string& name, platform::GameObject& parent, platform::Vector2 position,
                           platform::Vector2 size, platform::Color color);
// A label whose object name is its word id, translated by the localization service.
platform::UILabel& Text(const std::string& word_id, platform::GameObject& parent, platform::Vector2 position,
                        int font_size = kTextFont);
// A label with a fixed text (numbers, names) that is not translated.
platform::UILabel& PlainText(const std::string& name, platform::GameObject& parent, platform::Vector2 position,
                             const std::string& text, int font_size = kTextFont);
// A button sprite with a translated label on it.
platform::GameObject& Button(const std::string& name, platform::GameObject& parent, platform::Vector2 position,
                             const std::string& word_id, std::function<void()> on_click,
                             platform::Vector2 size = {kButtonWidth, kButtonHeight}, platform::Color color = kButton);
// An icon of the icons atlas, size x size, drawn in a colour.
platform::UISprite& Icon(const std::string& name, platform::GameObject& parent, platform::Vector2 position,
                         const std::string& sprite_name, float size, platform::Color color = kText);
// A button sprite with an icon on it (the icon object is named "icon").
platform::GameObject& IconButton(const std::string& name, platform::GameObject& parent, platform::Vector2 position,
                                 const std::string& sprite_name, std::function<void()> on_click,
                                 platform::Vector2 size, platform::Color color = kButton);
// A toggle: a bar with a check box on its left and a translated label; group 0
// is a lone switch, others behave as radio buttons.
platform::UIToggle& Toggle(const std::string& name, platform::GameObject& parent, platform::Vector2 position,
                           const std::string& word_id, int group, std::function<void()> on_change,
                           platform::Vector2 size = {kButtonWidth, 72.0f});
// A horizontal slider with a filled part and a thumb.
platform::UISlider& Slider(const std::string& name, platform::GameObject& parent, platform::Vector2 position,
                           int steps, float width = 440.0f);
// A popup list showing its value on a bar.
platform::UIPopupList& PopupList(const std::string& name, platform::GameObject& parent, platform::Vector2 position);
// A full-canvas sprite; pressable ones keep presses from what lies below.
platform::UISprite& Backdrop(const std::string& name, platform::GameObject& parent, platform::Color color,
                             bool pressable);

}  // namespace menu_widgets
