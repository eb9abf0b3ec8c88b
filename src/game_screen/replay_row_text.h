#pragma once
// The texts of one row of the replay list.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace replay_row {

// Whole seconds as hours, minutes and seconds: 3725 gives "01:02:05". Text that
// is not a number of seconds shows as 0.
std::string DurationText(std::string_view seconds_text);
// Seconds of local time since 0001-01-01 as "MMMM dd, yyyy": "March 07, 2025".
std::string DateText(int64_t timestamp);
// The rating change for the player and for the opponent: a won game "+d" and
// "-d", a lost one "-d" and "+d", a draw "d" for both.
std::pair<std::string, std::string> EloTexts(float outcome, int delta);

}  // namespace replay_row
