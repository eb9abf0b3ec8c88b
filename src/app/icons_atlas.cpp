#include "app/icons_atlas.h"

#include "platform/ui/ui_atlas.h"

const std::vector<IconGlyph>& IconGlyphs() {
  // Material Icons code points, by the icon's name in that font.
  static const std::vector<IconGlyph> kIcons = {
      {"gfx_undo", 0xE166},            // undo
      {"gfx_redo", 0xE15A},            // redo
      {"gfx_pause", 0xE034},           // pause
      {"gfx_play", 0xE037},            // play_arrow
      {"gfx_menu", 0xE5D2},            // menu
      {"gfx_menu_close", 0xE5CD},      // close
      {"gfx_view_2d", 0xE3EC},         // grid_on: the flat board
      {"gfx_view_3d", 0xE9FE},         // view_in_ar: the board in space
      {"gfx_view_locked", 0xE897},     // lock
      {"gfx_view_free", 0xE898},       // lock_open
      {"gfx_view_reset", 0xE3B4},      // center_focus_strong
      {"gfx_portrait", 0xE0D4},        // stay_current_portrait
      {"gfx_landscape", 0xE0D3},       // stay_current_landscape
      {"gfx_chat", 0xE0B7},            // chat
      {"gfx_new_message", 0xF189},     // mark_chat_unread
      {"gfx_draw", 0xEBCB},            // handshake
      {"gfx_resign", 0xE153},          // flag
      {"gfx_rating_up", 0xE5D8},       // arrow_upward
      {"gfx_rating_down", 0xE5DB},     // arrow_downward
      {"gfx_stability", 0xE1D8},       // signal_wifi_4_bar
      {"gfx_arrow_back", 0xE5C4},      // arrow_back
      {"gfx_arrow_next", 0xE5C8},      // arrow_forward
      // The text font's chess glyphs: the knights of the replay rows and the
      // pieces of the promotion choice.
      {"gfx_knight_white", 0x2658},
      {"gfx_knight_dark", 0x265E},
      {"gfx_piece_queen", 0x265B},
      {"gfx_piece_rook", 0x265C},
      {"gfx_piece_bishop", 0x265D},
      {"gfx_piece_knight", 0x265E},
  };
  return kIcons;
}

void RegisterIconsAtlas() {
  std::vector<std::string> names;
  for (const IconGlyph& icon : IconGlyphs()) names.emplace_back(icon.sprite);
  platform::UIAtlas& atlas = platform::UIAtlas::Register(kIconsAtlas, std::move(names));
  for (const IconGlyph& icon : IconGlyphs()) atlas.SetSpriteGlyph(icon.sprite, icon.code_point);
}
