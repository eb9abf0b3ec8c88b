#pragma once
// One tinted element of the game screen: the widgets the theme colours, and
// whether it shows the opponent's side (and so takes the other theme). It asks
// the theme on the "_System" object to colour it once, when it first runs.
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"

class ColorItem : public platform::Component {
 public:
  bool opponent = false;
  // Alpha given to the icon after tinting.
  float opaque = 1.0f;
  platform::WeakRef<platform::UILabel> lable;
  platform::WeakRef<platform::UISprite> icon;
  platform::WeakRef<platform::UISprite> glow;
  platform::WeakRef<platform::UISprite> background_detailes;
  platform::WeakRef<platform::UISprite> background_master;
  std::vector<platform::WeakRef<platform::UISprite>> vignetting;
  platform::WeakRef<platform::UISprite> vignetting_2;

  void Start() override;
};
