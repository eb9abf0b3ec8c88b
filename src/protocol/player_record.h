#pragma once
// The fixed-width player record of 88 code points that is every player's network
// name: its fields' widths and text rules, and reading any record back into a
// PlayerData. The device writes its own record from the session's values
// (session/own_player_record.h). Every field is measured, cut and padded in code points, and the
// record never holds a control character, ";" or "=", so it can travel inside the
// key=value registration request unchanged.
#include <optional>
#include <string>
#include <string_view>

#include "types/net_types.h"
#include "types/player_data.h"

namespace player_record {

inline constexpr int kLength = 88;
inline constexpr int kShortLength = 55;  // what every reader needs
inline constexpr int kUniqLength = 8;

// Spaces appended up to len code points, then cut to len.
std::string StringFixedLen(std::string_view value, int len);
// Clamped to 0 .. 10^char_num - 1, with leading zeros up to char_num digits.
std::string Digit_to_FixedString(int value, int char_num);
// Control characters, ";" and "=" become spaces.
std::string CleanText(std::string_view text);
// Any text offered as a record, as a record may be: well-formed UTF-8 with
// CleanText applied, at most kLength code points.
std::string CleanRecord(std::string_view raw);
// Two decimals with "." whatever the device's language.
std::string TwoDecimals(float value);
// One digit for a value of -1..1 (side or gender): the value plus one.
std::string OneDigit(int value);

// Null for "" or a string shorter than the short record.
std::optional<PlayerData> Parse(std::string_view raw, NetType source);
// The first 8 code points, or null for 7 or fewer.
std::optional<std::string> Uniq(std::string_view raw);

}  // namespace player_record
