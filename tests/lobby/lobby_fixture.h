#pragma once
// Players in the menu scene on the in-process network with the stand-in game
// server: each device walks to the lobby through the real screens, and tests
// press rows and popup buttons by their object paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../online/online_fixture.h"
#include "menus/menu_manager.h"
#include "online/m_item_player_entry.h"
#include "online/menu_online.h"
#include "online/scroll_manager.h"
#include "platform/runtime/scene_manager.h"
#include "platform/ui/ui_test_access.h"

class LobbyPlayer {
 public:
  LobbyPlayer(OnlineWorld& world, const std::string& name, uint64_t seed) : device(world, name, seed) {
    // A returning player who has chosen English and a profile before.
    device.Run([] {
      SessionManager::State& s = SessionManager::S();
      s.userInfo_done = 1;
      s.lang_selected = 1;
      s.location_request_tried = 1;
      MenuManager::S().tapToPlayCount = 1;
    });
    EXPECT_TRUE(device.host().LoadScene(kMenusScene));
  }

  bool Click(const std::string& path) {
    return device.Run([&] { return platform::ui::ClickPath("UI Root/" + path); });
  }
  MenuManager* Manager() { return device.Run([] { return platform::FindObjectOfType<MenuManager>(); }); }
  MenuName Current() {
    return device.Run([&] { return Manager() ? Manager()->current_menu_opened : MenuName::NONE; });
  }
  PopUpMenu Popup() { return device.Run([&] { return Manager() ? Manager()->popup_opened : PopUpMenu::NONE; }); }
  bool Still() {
    return device.Run([&] {
      const MenuManager* m = Manager();
      return m != nullptr && !m->NavigationLocked() && !m->animation_in_progress;
    });
  }
  ScrollManager& List() {
    return *device.Run([] { return platform::FindObjectOfType<MenuOnline>()->scroll.get(); });
  }
  int Scene() { return device.Run([] { return platform::SceneManager::activeSceneIndex(); }); }
  bool Shown(const std::string& path) {
    return device.Run([&] { return platform::GameObject::Find("UI Root/" + path) != nullptr; });
  }
  // The names shown in the lobby rows, top to bottom ("" for an empty row).
  std::vector<std::string> Rows() {
    return device.Run([&] {
      std::vector<std::string> names;
      for (const auto& slot : List().entry_slots) {
        const mItem_PlayerEntry* row = slot.get();
        names.push_back(row && !row->empty && row->player_data ? Trimmed(row->player_data->name) : "");
      }
      return names;
    });
  }
  static std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }

  Device device;
};

// Steps the players until done(); false after max_frames.
inline bool StepPlayers(std::vector<LobbyPlayer*> players, const std::function<bool()>& done, int max_frames) {
  std::vector<Device*> devices;
  for (LobbyPlayer* p : players) devices.push_back(&p->device);
  return StepUntil(devices, done, max_frames);
}

// Walks a player from the main screen through the game and time-control screens
// into the lobby.
inline void WalkToLobby(LobbyPlayer& p, std::vector<LobbyPlayer*> all) {
  for (const char* button : {"MainMenu/button_online", "GameMenu/button_forward", "TimeControlMenu/button_forward"}) {
    ASSERT_TRUE(StepPlayers(all, [&] { return p.Still(); }, 600));
    ASSERT_TRUE(p.Click(button)) << button;
  }
  ASSERT_TRUE(StepPlayers(all, [&] { return p.Still() && p.Current() == MenuName::OnlineMenu; }, 600));
}
