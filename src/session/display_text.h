#pragma once
// Cleaning of text the player types before it is kept, sent and shown beside the
// system's own coloured lines. A name also travels inside the registration
// request (items ended by ";" and split on "=") and in every player record.
#include <cstddef>
#include <string>
#include <string_view>

namespace display_text {

// The text with every colour tag removed, also tags that only form once an inner
// one is gone ("[[ff0000]ff0000]"), so no colour markup is left at all. One pass.
std::string WithoutMarkup(std::string_view text);

// Control characters (line ends included) turned into spaces, so a text cannot
// start a line of its own.
std::string WithSpacesForControls(std::string_view text);

// Cut to its first kInputLimit code points: the bound on any text a player or the
// store hands in, applied before any other work.
inline constexpr size_t kInputLimit = 1024;
std::string CutInput(std::string_view text);

// Ill-formed UTF-8 repaired (U+FFFD), colour markup removed, ";", "=" and control
// characters turned into spaces, cut to max_code_points. A name (20 code points)
// and a city (15) travel so inside every player record.
std::string CleanRecordText(std::string_view text, size_t max_code_points);
std::string CleanPlayerName(const std::string& name);

}  // namespace display_text
