#pragma once
// The ranges stored values and the server's tuned values are kept within when the
// hub takes them in: a hand-edited or damaged store, or a forged answer, must not
// stall the game, break the player record or overflow a counter.
#include <cstdint>
#include <string_view>

namespace stored_ranges {

// Game counters stay below INT_MAX so that counting one more never overflows.
int Count(int value);
// One more, kept within the same range.
int CountOneMore(int value);
// The piece speed option is a slider of 0..1; a non-finite value reads as 0.5.
float PiecesSpeed(float value);
// Minutes or seconds of a time control, never negative.
int NonNegative(int value);
// Colour set 0..2; board and pieces styles 0 or 1.
int ColourSet(int value);
int Style(int value);
// Chosen interface language id + 1 (0 none, 1..3); anything else is no choice.
int LanguageChoice(int value);
// "_u" (no flag) or a two-letter country code.
bool IsFlagCode(std::string_view code);
bool IsCountryCode(std::string_view code);
// Degrees; a position off the globe reads as 0.
float Latitude(float degrees);
float Longitude(float degrees);
// A time-out in seconds from the server: 0 (the key missing) and values up to an
// hour stand; a negative, non-finite or longer one is not a real setting and
// gives the value in force before registration.
float TimeoutSeconds(float seconds, float default_seconds);
// Resignation penalty: at most the width of the rating range, never a gain.
int PenaltyPoints(int points);
// later - earlier in seconds, saturated instead of overflowing.
int64_t SecondsBetween(int64_t later, int64_t earlier);

}  // namespace stored_ranges
