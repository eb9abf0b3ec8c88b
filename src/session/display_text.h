#pragma once
// Cleaning of text the player types before it is kept, sent and shown beside the
// system's own coloured lines. A name also travels inside the registration
// request (items ended by ";" and split on "=") and in every player record.
#include <string>

namespace display_text {

// The text with every colour run removed, also runs that only form once an inner
// one is gone ("[[ff0000]ff0000]"), so no colour markup is left at all.
std::string WithoutMarkup(const std::string& text);

// Colour markup removed; ";", "=" and control characters turned into spaces; cut
// to the record's 20 code points.
std::string CleanPlayerName(const std::string& name);

}  // namespace display_text
