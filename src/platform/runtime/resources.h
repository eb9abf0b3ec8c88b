#pragma once
// Resources read by name from the application's assets folder. Names are relative
// paths below the folder; a name that would leave it is refused. A name without an
// extension also finds the file with ".txt", ".bytes" or ".xml" appended.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Resources {
 public:
  static std::optional<std::string> LoadText(std::string_view name);
  static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view name);
  // The file a name resolves to on the current device, if it exists.
  static std::optional<std::string> PathOf(std::string_view name);
};

}  // namespace platform
