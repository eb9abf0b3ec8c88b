#pragma once
// Builders of the widgets of the menus and the game screen, on the portrait
// canvas (their colours are in widget_colours.h). Every builder takes its parent (an
// object or a transform), its object's name and its position; builders whose
// widgets look or size themselves differently have names that say how.
#include <functional>
#include <optional>
#include <string>

#include "app/widget_colours.h"
#include "menus/translation_table.h"
#include "platform/core/color.h"
#include "platform/core/vector2.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/transform.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_popup_list.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_toggle.h"

class ColorItem;
struct HudScreenFit;

namespace widgets {

// The canvas, in interface units.
constexpr float kCanvasWidth = 720.0f;
constexpr float kCanvasHeight = 1280.0f;
constexpr float kButtonWidth = 480.0f;
constexpr float kButtonHeight = 96.0f;
constexpr int kTitleFont = 56;
constexpr int kButtonFont = 38;
constexpr int kTextFont = 32;
constexpr int kSmallFont = 24;
// The size a full-screen cover has until the screen fit sizes it.
constexpr int kCoverWidth = 720;
constexpr int kCoverHeight = 1280;

// Where a widget hangs: an object, or an object's transform.
class Parent {
 public:
  Parent(platform::GameObject& object) : transform_(&object.transform()) {}  // NOLINT: either form reads as a parent
  Parent(platform::Transform& transform) : transform_(&transform) {}         // NOLINT
  platform::Transform& transform() const { return *transform_; }

 private:
  platform::Transform* transform_;
};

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

// An empty object; an inactive one shows nothing until it is switched on.
platform::GameObject& Node(const std::string& name, Parent parent, platform::Vector2 position = {},
                           bool active = true);

// --- Menu widgets: fixed boxes in the menus' colours ---

// A panel as large as the canvas.
platform::UIPanel& CanvasPanel(const std::string& name, Parent parent, int depth);
platform::UISprite& Sprite(const std::string& name, Parent parent, platform::Vector2 position,
                           platform::Vector2 size, platform::Color color);
// A label whose object name is its word id, translated by the localization service.
platform::UILabel& Text(const std::string& word_id, Parent parent, platform::Vector2 position,
                        int font_size = kTextFont);
// A label with a fixed text (numbers, names) that is not translated.
platform::UILabel& PlainText(const std::string& name, Parent parent, platform::Vector2 position,
                             const std::string& text, int font_size = kTextFont);
// A button sprite with a translated label on it.
platform::GameObject& Button(const std::string& name, Parent parent, platform::Vector2 position,
                             const std::string& word_id, std::function<void()> on_click,
                             platform::Vector2 size = {kButtonWidth, kButtonHeight}, platform::Color color = kButton);
// An icon of the icons atlas, size x size, drawn in a colour.
platform::UISprite& Icon(const std::string& name, Parent parent, platform::Vector2 position,
                         const std::string& sprite_name, float size, platform::Color color = kText);
// A button sprite with an icon on it (the icon object is named "icon").
platform::GameObject& IconButton(const std::string& name, Parent parent, platform::Vector2 position,
                                 const std::string& sprite_name, std::function<void()> on_click,
                                 platform::Vector2 size, platform::Color color = kButton);
// A toggle: a bar with a check box on its left and a translated label; group 0
// is a lone switch, others behave as radio buttons.
platform::UIToggle& Toggle(const std::string& name, Parent parent, platform::Vector2 position,
                           const std::string& word_id, int group, std::function<void()> on_change,
                           platform::Vector2 size = {kButtonWidth, 72.0f});
// A horizontal slider with a filled part and a thumb.
platform::UISlider& Slider(const std::string& name, Parent parent, platform::Vector2 position, int steps,
                           float width = 440.0f);
// A popup list showing its value on a bar.
platform::UIPopupList& PopupList(const std::string& name, Parent parent, platform::Vector2 position);
// A sprite at the parent's centre, as large as `size` (by default wide enough
// for any screen shape: the canvas width follows the screen); pressable ones keep
// presses from what lies below.
platform::UISprite& Backdrop(const std::string& name, Parent parent, platform::Color color, bool pressable,
                             platform::Vector2 size = {kCanvasHeight * 3.0f, kCanvasHeight});
// A canvas panel over a shaded backdrop ("backdrop") that keeps presses from
// the screens below, for a dialog or a popup.
platform::GameObject& ShadedPanel(const std::string& name, Parent parent, int depth);

// --- Game-screen widgets: boxes fitted to their texts, in the players' themes ---

// A panel with no size of its own.
platform::GameObject& Panel(const std::string& name, Parent parent, int depth, bool active = true);
// A label whose box is as wide as its text needs, or `width` for texts set
// while playing (names, clocks); as high as a line at its size or at the least
// readable size, whichever is larger.
platform::GameObject& FittedLabel(const std::string& name, Parent parent, platform::Vector2 position,
                                  const std::string& text, int font_size = 28, int width = 0);
// A fitted label whose object name is its word id, which it shows until it is translated.
platform::GameObject& FittedText(const std::string& word_id, Parent parent, platform::Vector2 position,
                                 int font_size = 28);
// The element takes the theme of the local side, or the other side's.
ColorItem& Themed(platform::GameObject& object, bool opponent = false);
// A button in the local side's theme with a caption over its face: a word id
// (it holds a '_'), or a symbol shown as it is.
platform::GameObject& ThemedButton(const std::string& name, Parent parent, platform::Vector2 position,
                                   const std::string& caption, std::function<void()> on_click, int width = 200,
                                   int height = 72);
// An icon of the icons atlas drawn over its button (or beside a caption), in
// the theme's icon colour unless it has a colour of its own.
platform::GameObject& ThemedIcon(const std::string& name, Parent parent, platform::Vector2 position,
                                 const std::string& sprite_name, int size = 48,
                                 std::optional<platform::Color> colour = std::nullopt);
// A flag of the flags atlas (object "flag"), as wide as its pictures are for its height.
platform::GameObject& Flag(Parent parent, platform::Vector2 position, int height);
// A pressable backdrop in the panel colour that the screen fit stretches over
// the whole screen, whatever its shape, under everything else of its panel.
platform::GameObject& Cover(const std::string& name, Parent parent, HudScreenFit& fit);

}  // namespace widgets
