#pragma once
// The preference file's text: Android shared-preferences XML, a <map> of <int>,
// <float> and <string> entries by name. Reading is per entry: an entry that is
// malformed (a number that does not parse, an int beyond 32 bits, a kind other
// than the three, no name) is skipped and reported, and the others load. Only text
// that is not such a map as a whole counts as unparsed.
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue>;

struct PrefFileRead {
  bool parsed = false;
  std::string error;                  // why it did not parse
  PrefValues values;
  std::vector<std::string> skipped;   // one line per skipped entry, with its raw text
};

PrefFileRead ReadPrefFile(std::string_view text);
// Entries with the empty key are left out: no reader could take them back.
std::string WritePrefFile(const PrefValues& values);

}  // namespace platform
