/*
 * Builds store addresses from fixed parts and one checked id, and hands them to the device's
 * bridge. The two address functions return nullopt for an id that fails its check, and OpenAddress
 * accepts that result directly, so a caller can chain the two and leave the logging to
 * OpenAddress.
 */
#include "services/store_links.h"

#include "platform/android/android_bridge.h"
#include "platform/core/log.h"

namespace store_links {
namespace {

// Explicit ranges keep the answer independent of the locale, unlike the standard character tests.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// A letter followed by letters, digits or underscores.
bool IsIdentifier(std::string_view part) {
  if (part.empty() || !IsAsciiLetter(part.front())) return false;
  for (char c : part) {
    if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_') return false;
  }
  return true;
}

std::string Address(const char* path, std::string_view id) {
  // The id is joined unescaped, so it must have passed its check first.
  return std::string("https://") + kStoreHost + path + "?id=" + std::string(id);
}

}  // namespace

// "com.example.game" counts three parts and passes; "game" ends with one and fails; "com." fails
// because the part after its dot is empty.
bool IsPackageId(std::string_view text) {
  int parts = 0;
  while (true) {
    const size_t dot = text.find('.');
    if (!IsIdentifier(text.substr(0, dot))) return false;
    ++parts;
    if (dot == std::string_view::npos) return parts >= 2;
    text.remove_prefix(dot + 1);
  }
}

bool IsDeveloperName(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '.' && c != '_' && c != '+' && c != '-') return false;
  }
  return true;
}

std::optional<std::string> AppDetailsAddress(std::string_view package_id) {
  if (!IsPackageId(package_id)) return std::nullopt;
  return Address(kDetailsPath, package_id);
}

std::optional<std::string> DeveloperPageAddress(std::string_view developer_name) {
  if (!IsDeveloperName(developer_name)) return std::nullopt;
  return Address(kDeveloperPath, developer_name);
}

bool OpenAddress(const std::optional<std::string>& address, std::string_view what) {
  if (!address) {
    platform::Log::Error(std::string("Store page not opened: invalid ") + std::string(what));
    return false;
  }
  platform::android::Bridge().OpenUrl(*address);
  return true;
}

}  // namespace store_links
