#pragma once
// The fade of a popup panel, optionally cross-faded against the host panel it
// covers: as the popup comes in the host goes out and its back button hides;
// as the popup leaves the host returns with its back button.
#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"

class MenuManager;
class MenuScreen;
namespace platform {
class UIWidget;
}

class Fx_PanelAlpha : public platform::Component {
 public:
  void Update() override;
  // reverse: from shown to hidden. enable_host_panel: the host fades against it.
  void Fade(bool reverse, float speed, bool enable_host_panel);

  platform::WeakRef<MenuManager> menuShared;
  platform::WeakRef<platform::UIWidget> panel;
  float alpha_dump = 6.0f;
  float alpha_trg = 0.0f;
  bool animation = false;
  platform::WeakRef<platform::UIWidget> panel_to_disable;
  platform::WeakRef<MenuScreen> menuScreen_to_disable;
  bool affect_host_panel = false;

 private:
  void FollowHost(float popup_alpha, bool reached);
  void Finish();
  bool host_looked_up_ = false;
};
