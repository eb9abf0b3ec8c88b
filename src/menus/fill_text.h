#pragma once
// A fixed text put on the label of its object once, after which the component
// removes itself.
#include <string>

#include "platform/runtime/component.h"

class FillText : public platform::Component {
 public:
  void Start() override;
  std::string text = "Hello World";
};
