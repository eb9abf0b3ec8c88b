/*
 * Start looks up the label once, and Update then steps the dot count from gathered frame time.
 */
#include "menus/animated_dots.h"

#include "platform/runtime/game_object.h"
#include "platform/runtime/time.h"
#include "platform/ui/ui_label.h"

void AnimatedDots::Start() { lbl = gameObject().GetComponent<platform::UILabel>(); }

void AnimatedDots::Update() {
  value += platform::Time::deltaTime();
  if (value <= threshold) return;
  value = 0.0f;
  // With max_id 3, id 2 goes to 3, and then 4 > 3 wraps it to 0, an empty text.
  id = id + 1 > max_id ? 0 : id + 1;
  if (platform::UILabel* label = lbl.get()) label->SetText(std::string(static_cast<size_t>(id), '.'));
}
