#pragma once
// The settings screen: volume, piece speed, the move aids, the interface language
// and the profile. Sliders and toggles show the session's values when the screen
// opens; the volume and the language act at once, the rest is stored on close.
// The game's pause menu drives a second instance (main false) the same way.
#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"

namespace platform {
class UILabel;
class UIPopupList;
class UISlider;
class UISprite;
class UIToggle;
class UIWidget;
}  // namespace platform

class MenuSettings : public platform::Component {
 public:
  void Start() override;
  void Update() override;

  void OnMenuOpened();
  void OnMenuClosed();
  // Deletes every stored key; the next launch starts like the first.
  void ResetSettings();
  void OnButton_LederBoard();

  // The menu scene's settings screen, which builds the language list.
  bool main = true;
  platform::WeakRef<platform::UISprite> flag;
  platform::WeakRef<platform::UISlider> opt_soundVolume;
  platform::WeakRef<platform::UISlider> opt_piecesSpeed;
  platform::WeakRef<platform::UIToggle> opt_ShowMoves;
  platform::WeakRef<platform::UIToggle> opt_CheckMoves;
  platform::WeakRef<platform::UIToggle> opt_DoubleCklick;
  platform::WeakRef<platform::UILabel> lbl_playerName;
  platform::WeakRef<platform::UIWidget> spr_DoubleCklick;
  platform::WeakRef<platform::UIPopupList> opt_Lang;
  bool menu_opened = false;

 private:
  void FollowConfirmOption();
  void FollowLanguageChoice();
};
