/*
 * Holds the theme's colour tables and paints the widgets of a ColorItem from them. LoadTables
 * fills the tables, so it has to run before the first item is coloured. ColoriseItem adds the
 * session's side and hands over to ApplyColors, which turns the session's colour set into a theme
 * index, fetches one colour per widget through Colours, and finally derives the button's state
 * colours from the freshly painted background.
 */
#include "board/color_manager.h"

#include <map>
#include <vector>

#include "board/asset_values.h"
#include "board/color_item.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/ui_button.h"
#include "platform/core/log.h"
#include "session/session_manager.h"

using platform::Color;

int ColorManager::ThemeIndex(int colour_set) {
  switch (colour_set) {
    case 1: return 0;
    case 2: return 2;
    default: return 1;
  }
}

ThemeColours ColorManager::Colours(int theme_index, int side_seen) const {
  // An index outside 0..2 falls back to 1, which keeps the table reads below in bounds.
  const auto t = static_cast<size_t>(theme_index < 0 || theme_index >= kThemes ? 1 : theme_index);
  // Any side other than 1 takes the black tables.
  const bool white = side_seen == 1;
  // The values are matched to ThemeColours by position, so this order must follow the order of its
  // fields.
  return {(white ? white_lable : black_lable)[t],
          (white ? white_lable_outline : black_lable_outline)[t],
          (white ? white_icon : black_icon)[t],
          (white ? white_glow : black_glow)[t],
          (white ? white_babckground_detailes : black_babckground_detailes)[t],
          (white ? white_background_master : black_background_master)[t],
          (white ? white_vignetting : black_vignetting)[t],
          vignetting_2[t]};
}

bool ColorManager::LoadTables(const std::string& text) {
  const std::map<std::string, Table*> tables = {
      {"white_lable", &white_lable},
      {"black_lable", &black_lable},
      {"white_lable_outline", &white_lable_outline},
      {"black_lable_outline", &black_lable_outline},
      {"white_icon", &white_icon},
      {"black_icon", &black_icon},
      {"white_glow", &white_glow},
      {"black_glow", &black_glow},
      {"white_babckground_detailes", &white_babckground_detailes},
      {"black_babckground_detailes", &black_babckground_detailes},
      {"white_background_master", &white_background_master},
      {"black_background_master", &black_background_master},
      {"white_vignetting", &white_vignetting},
      {"black_vignetting", &black_vignetting},
      {"vignetting_2", &vignetting_2},
  };
  // Three colours of four numbers make 12 per table.
  constexpr size_t kNumbersPerTable = 4 * kThemes;
  const AssetValues values = AssetValues::Parse(text, "theme colours");
  // Every table is checked before the first one is written, so a failure cannot leave a mix of old
  // and new colours.
  for (const auto& [name, table] : tables) {
    const std::vector<float>* numbers = values.Find(name);
    if (numbers == nullptr || numbers->size() != kNumbersPerTable) {
      platform::Log::Error("ColorManager: the theme needs three colours of " + name);
      return false;
    }
  }
  // The numbers of theme t start at 4 * t: theme 1 reads n[4] to n[7], and 255 becomes 1.0.
  for (const auto& [name, table] : tables) {
    const std::vector<float>& n = *values.Find(name);
    for (size_t t = 0; t < kThemes; ++t) {
      (*table)[t] = Color{n[4 * t] / 255.0f, n[4 * t + 1] / 255.0f, n[4 * t + 2] / 255.0f, n[4 * t + 3] / 255.0f};
    }
  }
  return true;
}

void ColorManager::ColoriseItem(ColorItem& it) { ApplyColors(it, SessionManager::GetSide()); }

void ColorManager::ApplyColors(ColorItem& it, int side) {
  // An opponent item sees the negated side: with side 1 it looks up -1 and gets the black theme.
  const ThemeColours c = Colours(ThemeIndex(SessionManager::GetGameSetColorsId()), it.opponent ? -side : side);
  if (platform::UILabel* label = it.lable.get()) {
    label->SetColor(c.lable);
    label->SetEffectColor(c.lable_outline);
  }
  if (platform::UISprite* icon = it.icon.get()) {
    icon->SetColor(c.icon);
    // Comes after SetColor so that the item's own opacity is applied last, over the alpha from the
    // table.
    icon->SetAlpha(it.opaque);
  }
  if (platform::UISprite* glow = it.glow.get()) glow->SetColor(c.glow);
  if (platform::UISprite* detail = it.background_detailes.get()) detail->SetColor(c.background_detailes);
  if (platform::UISprite* master = it.background_master.get()) master->SetColor(c.background_master);
  if (platform::UISprite* second = it.vignetting_2.get()) second->SetColor(c.vignetting_2);
  // At most the first two entries are coloured; a shorter list is fine.
  for (size_t i = 0; i < 2 && i < it.vignetting.size(); ++i) {
    if (platform::UISprite* vignette = it.vignetting[i].get()) vignette->SetColor(c.vignetting);
  }
  // Must follow the painting of background_master, whose colour is read back there.
  ApplyButtonColours(it);
}

// The button of the main background takes state colours made from its new colour.
void ColorManager::ApplyButtonColours(ColorItem& it) {
  const platform::UISprite* master = it.background_master.get();
  platform::UIButton* button = master != nullptr ? master->gameObject().GetComponent<platform::UIButton>() : nullptr;
  if (button == nullptr) return;
  const Color k = master->color();
  if (button->pressAreaEnabled()) {
    button->SetDefaultColor(k);
  } else {
    button->disabledColor = Color{k.r, k.g, k.b, kDisabledAlpha};
  }
  // The shades scale red, green and blue but keep alpha: a channel of 0.5 gives 0.45 for hover and
  // 0.4 for pressed.
  button->hover = Color{k.r * kHoverShade, k.g * kHoverShade, k.b * kHoverShade, k.a};
  button->pressedColor = Color{k.r * kPressedShade, k.g * kPressedShade, k.b * kPressedShade, k.a};
  button->SetState(button->state());
}
