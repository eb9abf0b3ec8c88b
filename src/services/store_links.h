#pragma once
// Addresses of the app store's pages: a game's details page and the developer's
// page. They are built only from the configured https host and paths; the value put
// into the query is checked first (a package id must be a dotted identifier, a
// developer name only letters, digits and "._+-"), so no outside text can change
// where an address leads. Addresses are handed to the platform's viewer, never to
// a shell.
#include <optional>
#include <string>
#include <string_view>

namespace store_links {

inline constexpr const char* kStoreHost = "play.google.com";
inline constexpr const char* kDetailsPath = "/store/apps/details";
inline constexpr const char* kDeveloperPath = "/store/apps/developer";

// "com.example.game": two or more parts joined by dots, each a letter followed by
// letters, digits or underscores.
bool IsPackageId(std::string_view text);
// One or more of letters, digits, '.', '_', '+' and '-'.
bool IsDeveloperName(std::string_view text);

// The details page of a package; nullopt for an invalid package id.
std::optional<std::string> AppDetailsAddress(std::string_view package_id);
// The developer's page; nullopt for an invalid developer name.
std::optional<std::string> DeveloperPageAddress(std::string_view developer_name);

// Opens an address through the device's bridge; an empty one is logged with what
// it was for and opens nothing. True when something was opened.
bool OpenAddress(const std::optional<std::string>& address, std::string_view what);

}  // namespace store_links
