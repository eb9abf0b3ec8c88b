#pragma once
// The "key=value;" text the registration request and the server's answer are
// written in: items separated by ";", each a key and a value around one "=". An
// item with no "=" or more than one is not well-formed and is skipped.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace key_value_items {

// The text cut at every separator ("" gives one empty part).
std::vector<std::string> Split(const std::string& text, char separator);
// The text's items.
inline std::vector<std::string> Items(const std::string& text) { return Split(text, ';'); }
// The key and value of a well-formed item.
std::optional<std::pair<std::string, std::string>> KeyAndValue(const std::string& item);
// The value of the first well-formed item named key.
std::optional<std::string> Lookup(const std::vector<std::string>& items, const std::string& key);
// One item as it is written, separator included.
inline std::string Item(const std::string& key, const std::string& value) { return key + "=" + value + ";"; }

}  // namespace key_value_items
