#pragma once
// The matching waiting screen: the number of waiting players rolling up to the
// highest count the server reported, and, once the server pairs this player,
// the agreed game left in the session, the opponent shown in the found box and
// the game started two seconds later.
#include <array>
#include <memory>
#include <string>

#include "menus/menu_controller.h"
#include "online/online_views.h"
#include "platform/runtime/weak_ref.h"

class MenuManager;
class mItem_PlayerEntry;

namespace platform {
class AudioClip;
class AudioSource;
class GameObject;
class UILabel;
}  // namespace platform

class MenuAutomatch2 : public MenuController, public AutomatchSearchView {
 public:
  // Counter units per second.
  static constexpr float kCountSpeed = 20.0f;

  void Update() override;
  void OnDestroy() override;
  void OnMenuOpened() override;
  void OnMenuClosed(bool /*forward*/) override {}

  void SetPcount(int count) override;
  void OnMach(const std::string& opponent_raw, int tMovemax, int tTotal, int tIncr, int tnet_id, int ph_id, int side,
              bool ph_alternative) override;

  platform::WeakRef<MenuManager> mManager;
  platform::WeakRef<platform::UILabel> lbPcount;
  int pCount_target = 0;
  float pCount_current = 0.0f;
  // [0] the searching box, [1] the found box.
  std::array<platform::WeakRef<platform::GameObject>, 2> boxState;
  platform::WeakRef<mItem_PlayerEntry> entry;
  std::shared_ptr<platform::AudioClip> sound_clip;
  platform::WeakRef<platform::AudioSource> sound_fx;
  float tSpend = 0.0f;
};
