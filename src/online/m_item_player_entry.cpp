/*
 * Drives one row of a player list: its data, its labels and its fade in and out. Init prepares the
 * row, AddPlayer fills it and RemovePlayer clears it; they set a target alpha, which FadeStep
 * approaches while flashing the background. The flags empty and animation_activated are separate,
 * so a removed row counts as free only after its fade has ended. The remembered background colour
 * is the base of the flash and must change along with the real one.
 */
#include "online/m_item_player_entry.h"

#include <cctype>
#include <cmath>
#include <string>

#include "platform/core/mathf.h"
#include "platform/core/utf8.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/time.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_button_message.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "session/session_manager.h"

using platform::Color;

namespace {

// A record of this many code points carries the city, flag, position and gender.
constexpr size_t kExtendedRecordLength = 86;

void SetText(const platform::WeakRef<platform::UILabel>& label, const std::string& text) {
  if (platform::UILabel* l = label.get()) l->SetText(text);
}

// Zero stands for no value: 0 gives "--", while 15 with "s" gives "15s".
std::string ValueOrDashes(int value, const char* unit) {
  return value == 0 ? "--" : std::to_string(value) + unit;
}

std::string Lower(std::string text) {
  // The cast to unsigned char is required, since tolower is undefined for negative char values,
  // which UTF-8 bytes can be.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool HasVisibleText(const std::string& text) {
  for (const char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) return true;
  }
  return false;
}

// Weight 0 gives from and 1 gives to; alpha is taken from the first colour alone.
Color Blend(Color from, Color to, float weight) {
  return {from.r + (to.r - from.r) * weight, from.g + (to.g - from.g) * weight, from.b + (to.b - from.b) * weight,
          from.a};
}

}  // namespace

void mItem_PlayerEntry::Update() { FadeStep(); }

void mItem_PlayerEntry::SetButtonCollider(bool on) {
  if (platform::UIButton* b = btn.get()) b->SetPressAreaEnabled(on);
}

void mItem_PlayerEntry::SetBackground(Color color) {
  if (platform::UISprite* bg = BG.get()) bg->SetColor(color);
}

void mItem_PlayerEntry::SetContentAlpha(float alpha) {
  if (platform::UIWidget* main = sprite_main.get()) main->SetAlpha(alpha);
}

float mItem_PlayerEntry::ContentAlpha() const {
  const platform::UIWidget* main = sprite_main.get();
  // Without a main sprite the target itself is reported, so FadeStep finds the fade finished
  // instead of running forever.
  return main ? main->alpha() : target_color_a;
}

void mItem_PlayerEntry::Init(platform::GameObject* target, bool player, bool persistent) {
  if (platform::UIButtonMessage* message = button_message.get()) message->SetTarget(target);
  SetButtonCollider(false);
  const Color background = player ? bg_colors[0] : bg_colors[1];
  SetBackground(background);
  // The player's own row and persistent rows start visible; others start transparent and wait for
  // AddPlayer.
  const float x = (player || persistent) ? 1.0f : 0.0f;
  target_color_a = x;
  if (!btn && BG) btn = BG->gameObject().GetComponent<platform::UIButton>();
  if (platform::UIButton* b = btn.get()) b->SetStateColors(background, Color::White(), Color::White(), background);
  SetContentAlpha(x);
  if (!player_data) {
    PlayerData blank;
    blank.flagCode = "_u";
    player_data = blank;
  }
  bg_color_mem = background;
  empty = true;
  animation_activated = true;
}

void mItem_PlayerEntry::AddPlayer(const PlayerData& p, bool instant) {
  empty = false;
  player_data = p;
  if (instant) {
    SetContentAlpha(1.0f);
    target_color_a = 1.0f;
    animation_activated = false;
  } else {
    target_color_a = 1.0f;
    // Starts the content almost transparent, so that FadeStep has a distance to cover even if the
    // row was fully visible before.
    SetContentAlpha(0.01f);
    SetBackground(bg_colors[1]);
    bg_color_mem = bg_colors[1];
    animation_activated = true;
  }
  SetButtonCollider(true);
  UpdateStats();
}

void mItem_PlayerEntry::RemovePlayer(bool instant) {
  if (empty) return;
  // Must come before SetButtonCollider(false), because leaving the busy state switches the button
  // on again.
  SetBuisyState(false);
  target_color_a = 0.0f;
  SetButtonCollider(false);
  // The data goes at once, but the labels are not cleared, so the old text stays readable while
  // the row fades out.
  player_data.reset();
  if (instant) SetContentAlpha(0.0f);
  empty = true;
  animation_activated = true;
}

void mItem_PlayerEntry::SetBuisyState(bool state) {
  SetButtonCollider(!state);
  const Color background = state ? bg_colors[2] : bg_colors[1];
  SetBackground(background);
  bg_color_mem = background;
}

bool mItem_PlayerEntry::IsEmpty() {
  // Not a plain query: it advances the fade itself, so a caller's polling moves a leaving row on
  // in addition to Update. The row is reported empty only when it has no player and the fade is
  // over.
  FadeStep();
  return !animation_activated && empty;
}

void mItem_PlayerEntry::FadeStep() {
  if (!animation_activated) return;
  const float alpha = ContentAlpha();
  if (alpha == target_color_a) {
    animation_activated = false;
    return;
  }
  const float next = platform::Mathf::MoveTowards(alpha, target_color_a, kFadeSpeed * platform::Time::deltaTime());
  SetContentAlpha(next);
  const Color flash = target_color_a != 0.0f ? Color{0.0f, 1.0f, 0.0f} : Color{1.0f, 0.0f, 0.0f};
  // The curve is read at the distance still to go: fading in with next at 0.25 evaluates it at
  // 0.75, and the end of the fade at 0. The flash is green while appearing and red while leaving.
  Color background = Blend(bg_color_mem, flash, color_curve.Evaluate(std::fabs(target_color_a - next)));
  background.a = bg_colors[1].a;
  SetBackground(background);
  if (next == target_color_a) animation_activated = false;
}

void mItem_PlayerEntry::UpdateStats() {
  if (!player_data) return;
  const PlayerData& p = *player_data;
  const int gv = p.gameversion;
  SetText(elo, std::to_string(p.elo));
  SetText(stats, "[5FB404]" + std::to_string(p.wins) + "[-][585858]/[-][FE9A2E]" + std::to_string(p.draws) +
                     "[-][585858]/[-][DF3A01]" + std::to_string(p.looses) + "[-]");
  SetText(time_incr, ValueOrDashes(p.time_move_incr, "s"));
  SetText(time_limit, ValueOrDashes(p.time_limit, "m"));
  // The rating label shows exactly while the peer's version is known.
  if (platform::UILabel* e = elo.get()) e->gameObject().SetActive(gv != 0);
  // Versions 0 and 1 show a question mark; the percentage appears from version 2.
  SetText(forcequits, gv > 1 ? std::to_string(p.forcequits) + "%" : "?");

  // Counts code points rather than bytes, so names in non-Latin scripts do not make a short record
  // look extended.
  const bool extended = platform::Utf8Length(p.raw) >= kExtendedRecordLength;
  if (gv >= 3 && extended) {
    SetText(time_movemax, ValueOrDashes(p.time_movemax, "m"));
    SetText(city, HasVisibleText(p.loc_city) ? p.loc_city : "---");
  } else {
    SetText(city, "---");
    SetText(time_movemax, "--");
  }

  if (platform::UISprite* marker = lan.get()) {
    const int percent = p.forcequits;
    // The bounds are exclusive: 91 takes colour 0, 90 and 71 take colour 1, and 70 takes colour 2.
    marker->SetColor(percent > 90 ? lan_color[0] : percent > 70 ? lan_color[1] : lan_color[2]);
  }

  if (platform::UILabel* name = player_name.get()) {
    name->SetText(p.name);
    name->SetAlpha(gv <= 3 ? 0.6f : 1.0f);
  }
  // Runs after the block above and overrides it for version 3, so the city shows from version 4
  // while the longest move time shows from version 3.
  if (gv <= 3) SetText(city, "---");

  if (platform::UISprite* f = flag.get()) {
    if (!p.flagCode.empty()) {
      f->SetSpriteName(Lower(p.flagCode));
    } else {
      // Without a flag code the language supplies one; if that gives nothing either, the sprite
      // keeps its current image.
      const std::string mapped = SessionManager::LangToFlag(p.lang);
      if (!mapped.empty()) f->SetSpriteName(Lower(mapped));
    }
  }
}
