/*
 * Cuts text into items and items into key and value; Lookup rescans the items on each call and so
 * needs no index.
 */
#include "protocol/key_value_items.h"

namespace key_value_items {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    // A closing separator leaves an empty last part: "a=1;" gives "a=1" and "", which KeyAndValue
    // rejects.
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::optional<std::pair<std::string, std::string>> KeyAndValue(const std::string& item) {
  std::vector<std::string> parts = Split(item, '=');
  // "a=b=c" gives three parts and "a" one, so both are refused; "a=" gives two and has the value
  // "".
  if (parts.size() != 2) return std::nullopt;
  return std::pair{std::move(parts[0]), std::move(parts[1])};
}

std::optional<std::string> Lookup(const std::vector<std::string>& items, const std::string& key) {
  for (const std::string& item : items) {
    if (auto kv = KeyAndValue(item); kv && kv->first == key) return kv->second;
  }
  return std::nullopt;
}

}  // namespace key_value_items
