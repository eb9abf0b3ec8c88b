/*
 * Formats a game's duration, date and rating change as text, with no state kept between calls.
 * DateText turns seconds into a day number, shifts it to count from 1970 and lets CivilFromDays
 * split it into a date.
 */
#include "game_screen/replay_row_text.h"

#include <charconv>
#include <cstdio>

namespace replay_row {
namespace {

constexpr int64_t kSecondsPerDay = 86'400;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kDaysFromYear1ToUnixEpoch = 719'162;

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

struct CivilDate {
  int64_t year;
  unsigned month;  // 1..12
  unsigned day;    // 1..31
};

// The proleptic Gregorian date of a day counted from 1970-01-01.
CivilDate CivilFromDays(int64_t days) {
  // Moves day 0 to March 1 of year 0, so a leap day falls at the end of its year. 1970-01-01
  // becomes 719468: era 4, year 369 of it, day 306, which is month 10 counted from March, so
  // January 1 of 1969 + 1.
  days += 719'468;
  // Division truncates toward zero; the offset makes negative days round down.
  const int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
  const auto day_of_era = static_cast<unsigned>(days - era * 146'097);
  const unsigned year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36'524 - day_of_era / 146'096) / 365;
  const unsigned day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const unsigned mp = (5 * day_of_year + 2) / 153;
  const unsigned day = day_of_year - (153 * mp + 2) / 5 + 1;
  const unsigned month = mp < 10 ? mp + 3 : mp - 9;
  const int64_t year = static_cast<int64_t>(year_of_era) + era * 400 + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

}  // namespace

std::string DurationText(std::string_view seconds_text) {
  long long seconds = 0;
  const auto [end, error] = std::from_chars(seconds_text.data(), seconds_text.data() + seconds_text.size(), seconds);
  // Trailing characters, overflow and negative numbers all count as 0. Hours are not capped:
  // 360000 gives "100:00:00".
  if (error != std::errc() || end != seconds_text.data() + seconds_text.size() || seconds < 0) seconds = 0;
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

std::string DateText(int64_t timestamp) {
  // A negative timestamp is treated as 0 and shows as "January 01, 0001".
  const int64_t days = (timestamp >= 0 ? timestamp : 0) / kSecondsPerDay;
  const CivilDate date = CivilFromDays(days - kDaysFromYear1ToUnixEpoch);
  char text[48];
  std::snprintf(text, sizeof text, "%s %02u, %04lld", kMonths[date.month - 1], date.day,
                static_cast<long long>(date.year));
  return text;
}

std::pair<std::string, std::string> EloTexts(float outcome, int delta) {
  const std::string d = std::to_string(delta);
  if (outcome > 0.0f) return {"+" + d, "-" + d};
  if (outcome < 0.0f) return {"-" + d, "+" + d};
  return {d, d};
}

}  // namespace replay_row
