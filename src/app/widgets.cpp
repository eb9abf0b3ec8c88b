/*
 * Builds the interface as trees of game objects, each builder hanging a new object under its
 * parent and returning the object or its main component for the caller to adjust. Larger builders
 * are stacked on smaller ones: a button is a coloured sprite from the sprite builder, with a label
 * or icon as a child object. Menu builders give fixed colours, while the themed ones also attach a
 * ColorItem that points at the parts to recolour. Translated labels read their first text through
 * one shared table pointer, so the SceneTexts object must be made before them and outlive the
 * build.
 */
#include "app/widgets.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "app/flags_atlas.h"
#include "app/icons_atlas.h"
#include "board/color_item.h"
#include "game_screen/hud_screen_fit.h"
#include "menus/lang_international.h"
#include "menus/lang_item.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/transform.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_popup_list.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_toggle.h"

using platform::GameObject;
using platform::Vector2;

namespace widgets {
namespace {

// The table of the scene being built, or null outside a build.
const TranslationTable* scene_texts = nullptr;

// Truncates toward zero, as widget sizes are whole units: a flag 40 high is 57.2 wide by its
// aspect and gets 57.
int Units(float value) { return static_cast<int>(value); }

// Flags keep the proportions of their pictures.
constexpr float kFlagAspect = 1.43f;
// The least font size that prints 14 pixels high on a landscape screen, where
// the interface's 1280 units are 720 pixels; fitted boxes leave room for it.
constexpr int kLeastLandscapeFont = 25;

// The box is a default that suits a line across the canvas: 640 wide, and for font 32 it is 44
// high (44.8 cut). Builders that put a label inside a bar or button set their own size afterwards.
platform::UILabel& AddLabel(GameObject& object, int font_size) {
  auto& label = object.AddComponent<platform::UILabel>();
  label.SetFontSize(font_size);
  label.SetColor(kText);
  label.SetEffectColor({0.0f, 0.0f, 0.0f, 0.6f});
  label.SetSize(Units(kCanvasWidth - 80.0f), Units(static_cast<float>(font_size) * 1.4f));
  return label;
}

}  // namespace

SceneTexts::SceneTexts() {
  const auto folder = std::filesystem::path(platform::DeviceContext::Current().options().assets_path) /
                      LangInternational::kStringsFolder;
  table_.LoadFolder(folder.string());
  // The shared pointer aims into this object, which is why copying is deleted. Keep one alive at a
  // time: a second would take the pointer over, and whichever ends first resets it to null for
  // both.
  scene_texts = &table_;
}

SceneTexts::~SceneTexts() { scene_texts = nullptr; }

GameObject& Node(const std::string& name, Parent parent, Vector2 position, bool active) {
  GameObject& object = GameObject::Create(name, parent.transform());
  object.transform().SetLocalPosition({position.x, position.y, 0.0f});
  object.SetActive(active);
  return object;
}

GameObject& Panel(const std::string& name, Parent parent, int depth, bool active) {
  GameObject& object = Node(name, parent, {}, active);
  object.AddComponent<platform::UIPanel>().SetDepth(depth);
  return object;
}

// The component lookup cannot give null here, because Panel has just added a UIPanel to the object
// it returns.
platform::UIPanel& CanvasPanel(const std::string& name, Parent parent, int depth) {
  auto& panel = *Panel(name, parent, depth).GetComponent<platform::UIPanel>();
  panel.SetSize(Units(kCanvasWidth), Units(kCanvasHeight));
  return panel;
}

platform::UISprite& Sprite(const std::string& name, Parent parent, Vector2 position, Vector2 size,
                           platform::Color color) {
  auto& sprite = Node(name, parent, position).AddComponent<platform::UISprite>();
  sprite.SetSize(Units(size.x), Units(size.y));
  sprite.SetColor(color);
  return sprite;
}

platform::UILabel& Text(const std::string& word_id, Parent parent, Vector2 position, int font_size) {
  GameObject& object = Node(word_id, parent, position);
  platform::UILabel& label = AddLabel(object, font_size);
  // Index 0 is the English text. Without a live SceneTexts, or when the table has no entry for the
  // id, the label shows the word id itself.
  const auto english = scene_texts ? scene_texts->Text(word_id, 0) : std::nullopt;
  label.SetText(english.value_or(word_id));
  object.AddComponent<LangItem>();
  return label;
}

platform::UILabel& PlainText(const std::string& name, Parent parent, Vector2 position, const std::string& text,
                             int font_size) {
  platform::UILabel& label = AddLabel(Node(name, parent, position), font_size);
  label.SetText(text);
  return label;
}

// Sprite, button and click handler share one object, and the label is its child. An empty word id
// makes no label, which IconButton and ThemedButton use to put their own content on the face.
GameObject& Button(const std::string& name, Parent parent, Vector2 position, const std::string& word_id,
                   std::function<void()> on_click, Vector2 size, platform::Color color) {
  platform::UISprite& sprite = Sprite(name, parent, position, size, color);
  GameObject& object = sprite.gameObject();
  auto& button = object.AddComponent<platform::UIButton>();
  // Hover and press tint the button's own colour, so a button the pointer
  // rests on after a tap still reads as the same button.
  button.SetStateColors(color, {color.r * 1.2f, color.g * 1.2f, color.b * 1.2f, 1.0f},
                        {color.r * 0.8f, color.g * 0.8f, color.b * 0.8f, 1.0f}, {0.35f, 0.35f, 0.35f, 1.0f});
  // An empty function is not registered, since calling one would throw; a button built without a
  // handler gets its behaviour from the caller.
  if (on_click) button.AddOnClick(std::move(on_click));
  if (!word_id.empty()) {
    platform::UILabel& label = Text(word_id, object, {}, kButtonFont);
    label.SetSize(Units(size.x - 20.0f), Units(size.y - 10.0f));
  }
  return object;
}

// Depth 1 is set after the sprite is made; ThemedIcon raises it to 2, because the face of a themed
// button already lies at 1.
platform::UISprite& Icon(const std::string& name, Parent parent, Vector2 position, const std::string& sprite_name,
                         float size, platform::Color color) {
  platform::UISprite& icon = Sprite(name, parent, position, {size, size}, color);
  icon.SetAtlas(kIconsAtlas);
  icon.SetSpriteName(sprite_name);
  icon.SetDepth(1);
  return icon;
}

GameObject& IconButton(const std::string& name, Parent parent, Vector2 position, const std::string& sprite_name,
                       std::function<void()> on_click, Vector2 size, platform::Color color) {
  GameObject& object = Button(name, parent, position, "", std::move(on_click), size, color);
  // Three quarters of the shorter side keeps a margin on wide and tall buttons alike: on a 120 x
  // 80 button the icon is 60 x 60.
  Icon("icon", object, {}, sprite_name, std::min(size.x, size.y) * 0.75f);
  return object;
}

platform::UIToggle& Toggle(const std::string& name, Parent parent, Vector2 position, const std::string& word_id,
                           int group, std::function<void()> on_change, Vector2 size) {
  platform::UISprite& bar = Sprite(name, parent, position, size, kButtonQuiet);
  GameObject& object = bar.gameObject();
  // Places are measured from the bar's centre. For a bar 480 wide the box is centred at -196 and
  // ends at -174; the label, 400 wide around 34, starts at -166. That gap of 8 holds for every
  // width, so the 34, 44 and 80 must change together.
  const float box_x = -size.x / 2.0f + 44.0f;
  Sprite("box", object, {box_x, 0.0f}, {44.0f, 44.0f}, kBackground);
  platform::UISprite& check = Sprite("check", object, {box_x, 0.0f}, {28.0f, 28.0f}, kAccent);
  // The label fills the bar right of the box, starting beside it; narrow bars take
  // a smaller font, and a long word a smaller one still, so it never runs into the box.
  const int font = size.x < kButtonWidth ? kSmallFont : kTextFont;
  platform::UILabel& label = Text(word_id, object, {34.0f, 0.0f}, font);
  label.SetSize(Units(size.x - 80.0f), Units(size.y - 10.0f));
  label.SetAlignment(platform::UIAlignment::Left);
  auto& toggle = object.AddComponent<platform::UIToggle>();
  toggle.SetGroup(group);
  toggle.SetActiveSprite(&check);
  if (on_change) toggle.AddOnChange(std::move(on_change));
  return toggle;
}

platform::UISlider& Slider(const std::string& name, Parent parent, Vector2 position, int steps, float width) {
  platform::UISprite& track = Sprite(name, parent, position, {width, 28.0f}, kButtonQuiet);
  GameObject& object = track.gameObject();
  // The fill starts at the track's left edge and has a left pivot, so it covers the track when
  // full and shortens toward the left. For width 440 it sits at -220.
  platform::UISprite& fill = Sprite("fill", object, {-width / 2.0f, 0.0f}, {width, 28.0f}, kButton);
  fill.SetPivot(platform::UIPivot::Left);
  platform::UISprite& thumb = Sprite("thumb", object, {}, {36.0f, 64.0f}, kAccent);
  auto& slider = object.AddComponent<platform::UISlider>();
  slider.SetForegroundWidget(&fill);
  slider.SetThumb(&thumb.transform());
  slider.SetNumberOfSteps(steps);
  return slider;
}

platform::UIPopupList& PopupList(const std::string& name, Parent parent, Vector2 position) {
  platform::UISprite& bar = Sprite(name, parent, position, {440.0f, 80.0f}, kButtonQuiet);
  GameObject& object = bar.gameObject();
  platform::UILabel& label = PlainText("value", object, {}, "", kTextFont);
  // Ten units narrower than the bar on each side and five lower at top and bottom, so the value
  // stays inside the 440 x 80 bar.
  label.SetSize(420, 70);
  auto& popup = object.AddComponent<platform::UIPopupList>();
  popup.SetTextLabel(&label);
  return popup;
}

platform::UISprite& Backdrop(const std::string& name, Parent parent, platform::Color color, bool pressable,
                             Vector2 size) {
  platform::UISprite& sprite = Sprite(name, parent, {}, size, color);
  sprite.SetPressable(pressable);
  return sprite;
}

GameObject& ShadedPanel(const std::string& name, Parent parent, int depth) {
  GameObject& panel = CanvasPanel(name, parent, depth).gameObject();
  Backdrop("backdrop", panel, kShade, true);
  return panel;
}

GameObject& FittedLabel(const std::string& name, Parent parent, Vector2 position, const std::string& text,
                        int font_size, int width) {
  GameObject& object = Node(name, parent, position);
  auto& label = object.AddComponent<platform::UILabel>();
  label.SetText(text);
  label.SetFontSize(font_size);
  // With no width given, the box is estimated at 0.6 of the font size per byte, plus 20: "abcd" at
  // 28 gives 67 + 20 = 87. Letters that take several bytes widen it further. The height uses at
  // least font 25, so font 20 gets 37 rather than 30.
  label.SetSize(width > 0 ? width : static_cast<int>(text.size() * font_size * 0.6f) + 20,
                std::max(font_size, kLeastLandscapeFont) * 3 / 2);
  return object;
}

// The box is measured from the word id, not from the translation that replaces it; ThemedButton
// therefore sets the label's size itself.
GameObject& FittedText(const std::string& word_id, Parent parent, Vector2 position, int font_size) {
  GameObject& object = FittedLabel(word_id, parent, position, word_id, font_size);
  object.AddComponent<LangItem>();
  return object;
}

// A label is picked up only if it is already on this very object, so add it before this call.
// Labels on child objects, and sprites, have to be assigned by the caller. Each call adds another
// ColorItem.
ColorItem& Themed(GameObject& object, bool opponent) {
  ColorItem& item = object.AddComponent<ColorItem>();
  item.opponent = opponent;
  if (auto* label = object.GetComponent<platform::UILabel>()) item.lable = label;
  return item;
}

GameObject& ThemedButton(const std::string& name, Parent parent, Vector2 position, const std::string& caption,
                         std::function<void()> on_click, int width, int height) {
  GameObject& object = Button(name, parent, position, "", std::move(on_click),
                              {static_cast<float>(width), static_cast<float>(height)}, kButtonColour);
  auto& sprite = *object.GetComponent<platform::UISprite>();
  sprite.SetDepth(1);
  // Every button takes the theme: its face, and its caption.
  ColorItem& theme = Themed(object);
  theme.background_master = &sprite;
  if (!caption.empty()) {
    // An underscore decides the kind: "a_b" is treated as a word id and translated, "+" is shown
    // as it is. A plain caption containing an underscore would be taken for an id.
    const bool word = caption.find('_') != std::string::npos;
    GameObject& text = word ? FittedText(caption, object, {}, 26) : FittedLabel("lbl_" + name, object, {}, caption, 26);
    auto* label = text.GetComponent<platform::UILabel>();
    label->SetDepth(2);
    // Replaces the estimated box with the button's own face less a margin: 188 x 64 on the default
    // 200 x 72.
    label->SetSize(width - 12, height - 8);
    theme.lable = label;
  }
  return object;
}

GameObject& ThemedIcon(const std::string& name, Parent parent, Vector2 position, const std::string& sprite_name,
                       int size, std::optional<platform::Color> colour) {
  platform::UISprite& icon =
      Icon(name, parent, position, sprite_name, static_cast<float>(size), colour.value_or(kIconColour));
  icon.SetDepth(2);
  // An icon given its own colour gets no ColorItem, so theme changes leave it alone.
  if (!colour) Themed(icon.gameObject()).icon = &icon;
  return icon.gameObject();
}

GameObject& Flag(Parent parent, Vector2 position, int height) {
  const float h = static_cast<float>(height);
  platform::UISprite& flag = Sprite("flag", parent, position, {h * kFlagAspect, h}, platform::Color::White());
  flag.SetAtlas(kFlagsAtlas);
  flag.SetSpriteName("_u");
  return flag.gameObject();
}

GameObject& Cover(const std::string& name, Parent parent, HudScreenFit& fit) {
  platform::UISprite& sprite = Backdrop(name, parent, kPanelColour, true, {kCoverWidth, kCoverHeight});
  // The low depth puts the cover beneath the panel's other widgets, which it would otherwise hide
  // and, being pressable, block.
  sprite.SetDepth(-10);
  fit.covers.emplace_back(sprite.gameObject());
  return sprite.gameObject();
}

}  // namespace widgets
