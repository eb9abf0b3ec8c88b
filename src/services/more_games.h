#pragma once
// The cross-promotion catalogue and its store links: the catalogue text is read
// once per run when the first MoreGames is made; tapping a game opens its store
// page and marks taps on the first three entries ("url_0" .. "url_2"), which
// decide whether the local-ad panel still shows. It also holds the three panels
// of the cross-promotion popups and this app's own store page.
#include <string>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"

namespace platform {
class GameObject;
}

class MoreGames : public platform::Component {
 public:
  // The catalogue's resource, and the atlas its pictures are drawn from.
  static constexpr const char* kCatalogueResource = "catalogue/more_games";
  static constexpr const char* kCatalogueAtlas = "catalogue";
  // Taps on entries 0, 1 and 2 are marked.
  static constexpr int kMarkedEntries = 3;

  struct State {
    platform::WeakRef<MoreGames> instance;
    // Number of catalogue titles.
    int count = 0;
  };
  static State& S() { return platform::ClassState<State>(); }
  // The registered instance; when none is, the first in the scene.
  static MoreGames* Instance();
  // The sprite names of an entry's icon and large picture in the catalogue atlas.
  static std::string IconSprite(int i) { return "icon_" + std::to_string(i); }
  static std::string PictureSprite(int i) { return "picture_" + std::to_string(i); }

  void Awake() override;
  void Start() override;

  // This app's store page (Android only); RateApp does the same.
  static void RateCurApp();
  void RateApp() { RateCurApp(); }

  // Opens the entry's store page and marks the tap.
  void ClickUrl(int _idx);
  void ClickSpecialUrl(int _idx) { ClickUrl(_idx); }
  // Marks a tap on entry 0, 1 or 2; others leave no mark. Not flushed here.
  static void SaveClickUrlIdx(int _idx);
  static bool AllClickUrl();
  // The local-ad panel, unless each of the first three games has been tapped.
  void ShowLocalAd();

  // By entry index; "" beyond the catalogue.
  const std::string& GetBannerIconTexture(int i) const { return At(icon_sprite, i); }
  const std::string& GetNormalIconTexture(int i) const { return At(icon_sprite, i); }
  const std::string& GetBannerTexture(int i) const { return At(big_sprite, i); }
  const std::string& GetBannerTitle(int i) const { return At(moregame_titles, i); }
  const std::string& GetMoreGameTitle(int i) const { return At(moregame_titles, i); }
  const std::string& GetMoreGameDes(int i) const { return At(moregame_des, i); }

  // Button handlers.
  void OpenMoreGames();
  void OpenMoreGamesFromQuit();
  void OpenQuitGame();
  void CloseQuitGame();
  void ClosePopAd();
  void CloseMoreGames() {}
  void CloseApp();
  void DownloadForFree();
  void DownGame();

  // The catalogue text's resource name.
  std::string gameInfo = kCatalogueResource;
  std::vector<std::string> moregame_titles, moregame_url, moregame_des;
  // Sprite names in the catalogue atlas, one per entry, in catalogue order.
  std::vector<std::string> icon_sprite, big_sprite;
  platform::WeakRef<platform::GameObject> moreGameObj, quitGameObj, popAdObj;

 private:
  static const std::string& At(const std::vector<std::string>& list, int i);
  void LoadCatalogue();
};
