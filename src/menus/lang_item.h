#pragma once
// Makes the label on its object take part in localization: the object's name is
// the label's word id. The label is registered with the service each time the
// object is enabled and leaves the service's queue when it is destroyed.
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"

namespace platform {
class UILabel;
}

class LangItem : public platform::Component {
 public:
  void OnEnable() override;
  void OnDestroy() override;

  // Shows text_prefix, followed by text_body when use_body is set.
  void UpdateText();
  // A new prefix (and whether the translated body follows it); colour_override
  // other than -1 picks the label's colour from the service's colour list.
  void ApplyPrefix(const std::string& prefix, bool use_body, int color_override);

  // The translation is shown between "*** " and " ***".
  bool use_asterics = false;
  // The translation becomes text_body, shown after text_prefix.
  bool dynamic_prefix = false;
  bool use_body = true;
  std::string text_prefix;
  std::string text_body;
  platform::WeakRef<platform::UILabel> lbl;
};
