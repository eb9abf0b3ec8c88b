/*
 * Turns numbers and codes from outside into values the game can use. Counters and options with
 * ordered values move to the nearest end of their range, while choices, positions and time-outs
 * that fall outside are replaced by a neutral or given value.
 */
#include "session/stored_ranges.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "session/session_manager.h"

namespace stored_ranges {
namespace {

constexpr float kDefaultPiecesSpeed = 0.5f;
constexpr int kLanguageChoices = 3;
constexpr float kLongestTimeout = 3600.0f;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Off-range degrees become 0 and not the limit: a latitude of 95 reads as 0, while exactly 90
// stands.
float Within(float degrees, float limit) {
  return std::isfinite(degrees) && std::fabs(degrees) <= limit ? degrees : 0.0f;
}

}  // namespace

int Count(int value) { return std::clamp(value, 0, std::numeric_limits<int>::max() - 1); }
// The inner limit keeps the addition from overflowing, and the outer one keeps the sum in range.
int CountOneMore(int value) { return Count(Count(value) + 1); }

float PiecesSpeed(float value) {
  return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : kDefaultPiecesSpeed;
}

int NonNegative(int value) { return std::max(value, 0); }
int ColourSet(int value) { return std::clamp(value, 0, 2); }
int Style(int value) { return std::clamp(value, 0, 1); }

int LanguageChoice(int value) { return value >= 0 && value <= kLanguageChoices ? value : 0; }

bool IsCountryCode(std::string_view code) {
  return code.size() == 2 && IsAsciiLetter(code[0]) && IsAsciiLetter(code[1]);
}

bool IsFlagCode(std::string_view code) { return code == "_u" || IsCountryCode(code); }

float Latitude(float degrees) { return Within(degrees, 90.0f); }
float Longitude(float degrees) { return Within(degrees, 180.0f); }

float TimeoutSeconds(float seconds, float default_seconds) {
  return std::isfinite(seconds) && seconds >= 0.0f && seconds <= kLongestTimeout ? seconds : default_seconds;
}

int PenaltyPoints(int points) {
  return std::clamp(points, 0, SessionManager::kEloMax - SessionManager::kEloMin);
}

int64_t SecondsBetween(int64_t later, int64_t earlier) {
  int64_t difference = 0;
  if (!__builtin_sub_overflow(later, earlier, &difference)) return difference;
  // Subtraction overflows only when the signs differ, so the sign of earlier tells the direction:
  // 5 minus the lowest value saturates at the highest.
  return earlier < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace stored_ranges
