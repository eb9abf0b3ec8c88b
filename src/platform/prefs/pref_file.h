#pragma once
// The preference file's text: Android shared-preferences XML, a <map> of <int>,
// <float> and <string> entries by name. Reading is per entry: an entry that is
// malformed (a number that does not parse, an int beyond 32 bits, a kind other
// than the three, no name) is skipped and reported, and the others load. Only text
// that is not such a map as a whole counts as unparsed.
//
// Each entry also carries a "check" attribute, a CRC-32 of its kind, name and
// value, and the map an "entries" count, which other readers of the format
// ignore: an entry whose check fails is skipped like a malformed one, so a bit
// flipped inside a name or a value is caught even when the value still parses, and
// a count that does not match (an entry turned into text) marks the read as
// partial. A file without them (written elsewhere) loads unchecked. A text that
// breaks off (cut short, or a flipped bit in its markup) does not parse, but the
// entries read before the break whose check passes are kept in values.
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
  PrefValues values;                  // when not parsed: the checked entries before the break
  // One line per skipped entry (with its raw text) or other damage found; a
  // parsed file with none read whole.
  std::vector<std::string> skipped;
};

PrefFileRead ReadPrefFile(std::string_view text);
// Entries with the empty key are left out: no reader could take them back.
std::string WritePrefFile(const PrefValues& values);

}  // namespace platform
