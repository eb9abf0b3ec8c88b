/*
 * Loads the cross-promotion texts into parallel lists and turns taps on their entries into store
 * pages and saved marks. Awake claims the single instance and fills the lists, which the carousel
 * and the grid then read by index through the getters. ClickUrl opens an entry's page and records
 * the tap in the device's preferences, and ShowLocalAd reads those records back. The remaining
 * buttons hide a panel, log a line, quit or go through VireoSdk.
 */
#include "services/more_games.h"

#include "platform/android/android_bridge.h"
#include "platform/core/log.h"
#include "platform/runtime/application.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/resources.h"
#include "platform/runtime/single_instance.h"
#include "platform/runtime/world.h"
#include "platform/ui/ui_atlas.h"
#include "services/catalogue.h"
#include "services/store_links.h"
#include "services/vireo_sdk.h"

namespace {

std::string ClickMarkKey(int idx) { return "url_" + std::to_string(idx); }

void SetShown(const platform::WeakRef<platform::GameObject>& panel, bool shown) {
  if (platform::GameObject* object = panel.get()) object->SetActive(shown);
}

}  // namespace

MoreGames* MoreGames::Instance() {
  // One found in the scene is returned but not registered here, so the search is repeated until
  // Awake or Start registers an instance.
  if (MoreGames* live = S().instance.get()) return live;
  return platform::FindObjectOfType<MoreGames>();
}

void MoreGames::Awake() {
  // A duplicate stops here, so it neither reads the catalogue nor touches the shared count.
  if (!platform::ClaimSingleInstance(S().instance, *this)) return;
  LoadCatalogue();
}

void MoreGames::Start() {
  S().instance = platform::WeakRef<MoreGames>(*this);
  SetShown(moreGameObj, false);
  SetShown(quitGameObj, false);
  SetShown(popAdObj, false);
}

void MoreGames::LoadCatalogue() {
  const std::optional<std::string> text = platform::Resources::LoadText(gameInfo);
  if (!text) platform::Log::Error("MoreGames: the catalogue " + gameInfo + " cannot be read");
  // The five lists are emptied and refilled together because one index must name the same game in
  // each. An unreadable text is parsed as empty, which leaves the lists empty and the count 0.
  moregame_titles.clear();
  moregame_url.clear();
  moregame_des.clear();
  icon_sprite.clear();
  big_sprite.clear();
  std::vector<std::string> sprites;
  for (const CatalogueGame& game : ParseCatalogue(text ? *text : std::string())) {
    // Taken before the push, so it is the entry's own row: the first game gets 0, "icon_0" and
    // "picture_0".
    const int index = static_cast<int>(moregame_titles.size());
    moregame_titles.push_back(game.title);
    moregame_url.push_back(game.package_id);
    moregame_des.push_back(game.description);
    icon_sprite.push_back(IconSprite(index));
    big_sprite.push_back(PictureSprite(index));
    sprites.push_back(icon_sprite.back());
    sprites.push_back(big_sprite.back());
  }
  S().count = static_cast<int>(moregame_titles.size());
  // The pictures have no image in this build: each shows as a flat rectangle.
  platform::UIAtlas::Register(kCatalogueAtlas, std::move(sprites));
}

// An index outside the list yields a reference to one static empty string, which outlives the call
// as a local would not.
const std::string& MoreGames::At(const std::vector<std::string>& list, int i) {
  static const std::string kNone;
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : kNone;
}

void MoreGames::RateCurApp() {
  platform::android::AndroidBridge& bridge = platform::android::Bridge();
  if (!bridge.isAndroid()) return;
  std::string why;
  const std::optional<std::string> package = bridge.PackageName(&why);
  if (!package) {
    platform::Log::Error("RateCurApp: the app's package name is not known: " + why);
    return;
  }
  store_links::OpenAddress(store_links::AppDetailsAddress(*package), "package name " + *package);
}

void MoreGames::ClickUrl(int _idx) {
  if (_idx < 0 || static_cast<size_t>(_idx) >= moregame_url.size()) {
    platform::Log::Error("MoreGames: there is no catalogue entry " + std::to_string(_idx));
    return;
  }
  const std::string& package = moregame_url[static_cast<size_t>(_idx)];
  store_links::OpenAddress(store_links::AppDetailsAddress(package), "package id " + package);
  SaveClickUrlIdx(_idx);
}

void MoreGames::SaveClickUrlIdx(int _idx) {
  if (_idx < 0 || _idx >= kMarkedEntries) return;
  // The value is the index plus one, so entry 0 stores 1; a stored 0 would read as untapped in
  // AllClickUrl, just like a missing key.
  platform::DeviceContext::Current().prefs().SetInt(ClickMarkKey(_idx), _idx + 1);
}

bool MoreGames::AllClickUrl() {
  const platform::PrefStore& prefs = platform::DeviceContext::Current().prefs();
  for (int i = 0; i < kMarkedEntries; ++i) {
    if (prefs.GetInt(ClickMarkKey(i), 0) <= 0) return false;
  }
  return true;
}

void MoreGames::ShowLocalAd() {
  if (AllClickUrl()) return;
  SetShown(popAdObj, true);
  SetShown(moreGameObj, false);
  SetShown(quitGameObj, false);
}

void MoreGames::OpenMoreGames() { VireoSdk::OpenMoreGame(); }
void MoreGames::OpenMoreGamesFromQuit() { VireoSdk::OpenMoreGame(); }
void MoreGames::OpenQuitGame() { VireoSdk::OpenMoreGame(); }
void MoreGames::CloseQuitGame() { SetShown(quitGameObj, false); }
void MoreGames::ClosePopAd() { SetShown(popAdObj, false); }
void MoreGames::CloseApp() { platform::Application::Quit(); }
void MoreGames::DownloadForFree() { platform::Log::Info("download for free!"); }
void MoreGames::DownGame() { platform::Log::Info("download game!"); }
