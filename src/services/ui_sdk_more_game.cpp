/*
 * Fills the grid's entries from the MoreGames lists once, in Start, and turns taps into catalogue
 * indices. Filling goes by an entry's position in allIconObj while a tap goes by the number in the
 * object's name, so the two must agree: the entry at position 3 needs the number 3 in its name.
 * The catalogue must be loaded before Start, because the grid is not filled again.
 */
#include "services/ui_sdk_more_game.h"

#include <charconv>
#include <string>

#include "platform/core/log.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/transform.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "services/more_games.h"

namespace {

template <class W>
W* ChildWidget(platform::GameObject& entry, std::string_view child) {
  // A missing child and a child without the widget both give null, which FillEntry skips, so an
  // entry may lack any of the three.
  platform::Transform* found = entry.transform().Find(child);
  return found != nullptr ? found->gameObject().GetComponent<W>() : nullptr;
}

void FillEntry(platform::GameObject& entry, const MoreGames& games, int idx) {
  if (auto* icon = ChildWidget<platform::UISprite>(entry, "Icon")) icon->SetSpriteName(games.GetNormalIconTexture(idx));
  if (auto* title = ChildWidget<platform::UILabel>(entry, "Title")) title->SetText(games.GetMoreGameTitle(idx));
  if (auto* des = ChildWidget<platform::UILabel>(entry, "Des")) des->SetText(games.GetMoreGameDes(idx));
}

// The entry index in an object's name, logged when there is none.
std::optional<int> EntryIndex(const platform::GameObject& obj, size_t prefix) {
  const std::optional<int> idx = IndexInName(obj.name(), prefix);
  if (!idx) platform::Log::Error("UISdkMoreGame: no entry index in the name \"" + obj.name() + "\"");
  return idx;
}

}  // namespace

// "icon3" with prefix 4 gives 3. "icon" has nothing left and "icon3x" stops before the end, so
// both give nullopt, as does a number too large for an int. "icon-1" gives -1, which ClickUrl
// turns away.
std::optional<int> IndexInName(std::string_view name, size_t prefix) {
  if (name.size() <= prefix) return std::nullopt;
  const std::string_view digits = name.substr(prefix);
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

void UISdkMoreGame::Start() {
  MoreGames* games = MoreGames::Instance();
  const int count = MoreGames::S().count;
  for (size_t i = 0; i < allIconObj.size(); ++i) {
    platform::GameObject* entry = allIconObj[i].get();
    if (entry == nullptr) continue;
    const int idx = static_cast<int>(i);
    // With 5 games and 8 entries, entries 0 to 4 are shown and filled and 5 to 7 are hidden.
    const bool listed = games != nullptr && idx < count;
    entry->SetActive(listed);
    if (listed) FillEntry(*entry, *games, idx);
  }
}

void UISdkMoreGame::ClickIconURL(const platform::GameObject& _obj) {
  const std::optional<int> idx = EntryIndex(_obj, kIconPrefix);
  MoreGames* games = MoreGames::Instance();
  if (idx && games != nullptr) games->ClickUrl(*idx);
}

void UISdkMoreGame::ClickBannerURL(const platform::GameObject& obj) {
  const std::optional<int> idx = EntryIndex(obj, kBannerPrefix);
  MoreGames* games = MoreGames::Instance();
  if (idx && games != nullptr) games->ClickSpecialUrl(*idx);
}

void UISdkMoreGame::OnBtnCloseClick() {
  if (MoreGames* games = MoreGames::Instance()) games->CloseMoreGames();
}
