#pragma once
// Keeps the label of its object within its width: whenever the text changes (a
// language change, say) the font starts from its full size again and steps down
// until the printed text fits, but never below a readable least size.
#include <string>

#include "platform/runtime/component.h"

class FitLabelWidth : public platform::Component {
 public:
  void Update() override;

  int full_font_size = 24;
  int least_font_size = 14;

 private:
  std::string fitted_text_;
  bool fitted_ = false;
};
