#pragma once
// Stored values as a fuzz input gives them: lines "<kind><key>=<value>", kind
// i (int), f (float) or s (string); other lines are skipped.
#include <charconv>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/prefs/pref_store.h"

namespace fuzz {

inline void StoreLine(platform::PrefStore& prefs, std::string_view line) {
  const size_t equals = line.find('=');
  if (line.size() < 2 || equals == std::string_view::npos || equals < 2) return;
  const std::string key(line.substr(1, equals - 1));
  const std::string value(line.substr(equals + 1));
  switch (line[0]) {
    case 'i': {
      int number = 0;
      std::from_chars(value.data(), value.data() + value.size(), number);
      prefs.SetInt(key, number);
      break;
    }
    case 'f': {
      float number = 0.0f;
      std::from_chars(value.data(), value.data() + value.size(), number);
      prefs.SetFloat(key, number);
      break;
    }
    case 's': prefs.SetString(key, value); break;
    default: break;
  }
}

inline void StoreLines(platform::PrefStore& prefs, InputReader& input) {
  while (!input.empty()) StoreLine(prefs, input.Line());
}

}  // namespace fuzz
