/*
 * Connects a label to the localization service and composes its text from a prefix and a body. The
 * service fills text_body for items with dynamic_prefix, while ApplyPrefix changes the prefix.
 * Both end in UpdateText, so either part can change without losing the other.
 */
#include "menus/lang_item.h"

#include "menus/lang_international.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/ui_label.h"

void LangItem::OnEnable() {
  // Fetched before registering, because RegisterItem may translate at once and reads lbl.
  lbl = gameObject().GetComponent<platform::UILabel>();
  if (LangInternational* service = LangInternational::instance()) service->RegisterItem(*this);
}

void LangItem::OnDestroy() {
  if (LangInternational* service = LangInternational::instance()) service->UnregisterItem(*this);
}

void LangItem::UpdateText() {
  if (platform::UILabel* label = lbl.get()) label->SetText(use_body ? text_prefix + text_body : text_prefix);
}

void LangItem::ApplyPrefix(const std::string& prefix, bool body, int color_override) {
  text_prefix = prefix;
  use_body = body;
  // The text is updated before the colour checks, so a missing service or an unknown colour does
  // not hold it back.
  UpdateText();
  if (color_override == -1) return;
  LangInternational* service = LangInternational::instance();
  platform::UILabel* label = lbl.get();
  if (!service || !label) return;
  if (color_override < 0 || static_cast<size_t>(color_override) >= service->color_3Def.size()) {
    return;  // no such colour: the label keeps its own
  }
  label->SetColor(service->color_3Def[static_cast<size_t>(color_override)]);
}
