/*
 * Resolves resource names to files under the current device's assets folder and reads them whole.
 * LoadBytes goes through LoadText, which goes through PathOf, so the name check applies to each
 * load.
 */
#include "platform/runtime/resources.h"

#include <filesystem>

#include "platform/core/log.h"
#include "platform/runtime/device_context.h"
#include "platform/xml/atomic_file.h"

namespace platform {
namespace {

// Relative, without "..", so that no name reaches outside the assets folder.
bool IsSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
  // Compares whole path parts, so "a..b" passes while "a/../b" is refused.
  for (const auto& part : std::filesystem::path(std::string(name))) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> Resources::PathOf(std::string_view name) {
  if (!IsSafeName(name)) {
    Log::Error("resource name refused: '" + std::string(name) + "'");
    return std::nullopt;
  }
  std::filesystem::path root = DeviceContext::Current().options().assets_path;
  std::error_code ec;
  // The exact name is tried first, so a file "data" wins over "data.txt", and that over
  // "data.xml".
  for (const char* extension : {"", ".txt", ".bytes", ".xml"}) {
    std::filesystem::path candidate = root / (std::string(name) + extension);
    // The error_code overload reports a failed lookup as false instead of throwing, so the next
    // extension is tried.
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  auto path = PathOf(name);
  if (!path) return std::nullopt;
  return ReadWholeFile(*path);
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view name) {
  auto text = LoadText(name);
  if (!text) return std::nullopt;
  return std::vector<uint8_t>(text->begin(), text->end());
}

}  // namespace platform
