#pragma once
// Authored scene values in assets/: lines "name = number number ...", with
// "#" starting a comment line. A name given twice keeps its last numbers.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

class AssetValues {
 public:
  // Reads the named resource; an unreadable line is logged and skipped, and a
  // missing resource gives no values, so every caller keeps its defaults.
  static AssetValues Load(std::string_view resource);
  static AssetValues Parse(std::string_view text, std::string_view source);

  const std::vector<float>* Find(std::string_view name) const;
  // The first number of a name, or `fallback` when it has none.
  float Number(std::string_view name, float fallback) const;
  // A colour given as red, green, blue and an optional alpha in 0..1. A missing
  // or malformed one is logged and reads grey, so the lack shows but draws.
  platform::Color Colour(std::string_view name) const;

 private:
  std::map<std::string, std::vector<float>, std::less<>> values_;
};
