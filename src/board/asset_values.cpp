/*
 * Turns a text resource into a map from names to lists of numbers, then answers lookups from it.
 * Loading hands the text to the parser, and the typed getters share one lookup, each with its own
 * fallback.
 */
#include "board/asset_values.h"

#include <sstream>

#include "platform/core/log.h"
#include "platform/runtime/resources.h"

AssetValues AssetValues::Load(std::string_view resource) {
  const auto text = platform::Resources::LoadText(resource);
  if (!text) {
    platform::Log::Warning("scene values '" + std::string(resource) + "' not found; defaults are used");
    return {};
  }
  return Parse(*text, resource);
}

AssetValues AssetValues::Parse(std::string_view text, std::string_view source) {
  AssetValues out;
  std::istringstream lines{std::string(text)};
  std::string line;
  while (std::getline(lines, line)) {
    // The "#" must be the line's first character; an indented one is parsed as a value line.
    if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, equals;
    std::vector<float> numbers;
    float number = 0.0f;
    fields >> name >> equals;
    while (fields >> number) numbers.push_back(number);
    // Number reading stops at the end of the line or at the first non-number. In "a = 1 2 x" it
    // stops at x, short of the end, so the whole line is dropped.
    if (equals != "=" || numbers.empty() || !fields.eof()) {
      platform::Log::Warning(std::string(source) + ": skipped unreadable line: " + line);
      continue;
    }
    out.values_[name] = std::move(numbers);
  }
  return out;
}

const std::vector<float>* AssetValues::Find(std::string_view name) const {
  auto it = values_.find(name);
  return it == values_.end() ? nullptr : &it->second;
}

float AssetValues::Number(std::string_view name, float fallback) const {
  const std::vector<float>* numbers = Find(name);
  // The parser never stores an empty list, so a found name has a first number.
  return numbers != nullptr ? numbers->front() : fallback;
}

platform::Color AssetValues::Colour(std::string_view name) const {
  const std::vector<float>* numbers = Find(name);
  if (numbers == nullptr || numbers->size() < 3 || numbers->size() > 4) {
    platform::Log::Warning("colour '" + std::string(name) + "' missing or not 3 or 4 numbers; grey is used");
    return {0.5f, 0.5f, 0.5f, 1.0f};
  }
  const std::vector<float>& c = *numbers;
  return {c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f};
}
