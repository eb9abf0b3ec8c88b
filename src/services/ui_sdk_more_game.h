#pragma once
// The cross-promotion grid: one entry per catalogue game (icon, title and
// description), entries beyond the catalogue hidden. Tapping an entry opens its
// store page; the entry's index is written in its object's name ("icon3",
// "banner3").
#include <optional>
#include <string_view>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/weak_ref.h"

namespace platform {
class GameObject;
}

class UISdkMoreGame : public platform::Component {
 public:
  // Characters of an entry's name before its index.
  static constexpr size_t kIconPrefix = 4;    // "icon"
  static constexpr size_t kBannerPrefix = 6;  // "banner"

  void Start() override;

  // Buttons. A name without a whole number at its place, or an index beyond the
  // catalogue, opens nothing and is logged.
  void ClickIconURL(const platform::GameObject& _obj);
  void ClickBannerURL(const platform::GameObject& obj);
  void OnBtnCloseClick();

  // The grid's entries, each with children "Icon", "Title" and "Des".
  std::vector<platform::WeakRef<platform::GameObject>> allIconObj;
};

// The whole number written after the first `prefix` characters of a name; nullopt
// when there is none, it has other characters, or it does not fit an int.
std::optional<int> IndexInName(std::string_view name, size_t prefix);
