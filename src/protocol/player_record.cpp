/*
 * Reads and writes the fixed-width text of a player record. The writing helpers produce fields of
 * a known width and the cleaning helpers keep reserved characters out, because Parse finds each
 * field by position alone. Parse checks the length first, then cuts each field by code point and
 * converts it; a number that does not read becomes 0 instead of failing the record.
 */
#include "protocol/player_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/utf8.h"

namespace player_record {

namespace {

// Returns a view into the caller's text, so the result must be copied before that text goes away.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The code points [start, start + count) of the record.
std::string Field(std::string_view raw, int start, int count) {
  return platform::Utf8Substring(raw, static_cast<size_t>(start), static_cast<size_t>(count));
}

int ParseInt(std::string_view text, int otherwise = 0) {
  text = Trim(text);
  // from_chars does not accept a leading "+", so one is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole field must be a number: "0950" gives 950, while "12a", a blank field or an
  // overflowing number gives the fallback.
  return (ec == std::errc() && end == text.data() + text.size() && !text.empty()) ? value : otherwise;
}

float ParseFloat(std::string_view text) {
  text = Trim(text);
  float value = 0.0f;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan", so the finite check is needed to keep them out of the
  // coordinates.
  return (ec == std::errc() && end == text.data() + text.size() && !text.empty() && std::isfinite(value)) ? value
                                                                                                          : 0.0f;
}

}  // namespace

std::string StringFixedLen(std::string_view value, int len) {
  return platform::Utf8PadRight(value, static_cast<size_t>(std::max(len, 0)));
}

std::string Digit_to_FixedString(int value, int char_num) {
  long long largest = 1;
  // The cap on the power of ten keeps a large char_num from overflowing it. With char_num 4 the
  // limit is 10000, so 42 gives "0042", 12000 gives "9999" and -3 gives "0000".
  for (int i = 0; i < char_num && largest < 1'000'000'000'000LL; ++i) largest *= 10;
  const long long clamped = std::clamp<long long>(value, 0, largest - 1);
  const std::string digits = std::to_string(clamped);
  const size_t width = static_cast<size_t>(std::max(char_num, 0));
  return digits.size() >= width ? digits : std::string(width - digits.size(), '0') + digits;
}

std::string CleanText(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto byte = static_cast<unsigned char>(c);
    // One byte is replaced by one space, so no later field shifts. Bytes of multi-byte UTF-8
    // characters are 0x80 or above and stay untouched.
    if (byte < 0x20 || byte == 0x7f || c == ';' || c == '=') c = ' ';
  }
  return out;
}

std::string CleanRecord(std::string_view raw) {
  // Repair comes before the cut, so that the length is counted on well-formed text; CleanText does
  // not change the length afterwards.
  return CleanText(platform::Utf8Cut(platform::Utf8Repaired(raw), kLength));
}

std::string TwoDecimals(float value) {
  if (!std::isfinite(value)) value = 0.0f;
  // Clamped before the multiplication so that the rounded result fits a long long.
  const long long hundredths = std::llround(std::clamp(static_cast<double>(value), -1e12, 1e12) * 100.0);
  const long long magnitude = hundredths < 0 ? -hundredths : hundredths;
  const std::string fraction = std::to_string(magnitude % 100);
  // The sign is written separately because whole-number division would lose it: -0.05 becomes -5
  // hundredths, then "-", "0", "." and "05".
  return (hundredths < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." +
         (fraction.size() < 2 ? "0" + fraction : fraction);
}

// Clamping holds the field to one character: -1, 0 and 1 give "0", "1" and "2", and Parse
// subtracts the 1 again.
std::string OneDigit(int value) { return std::to_string(std::clamp(value + 1, 0, 2)); }

std::optional<PlayerData> Parse(std::string_view raw, NetType source) {
  const size_t length = platform::Utf8Length(raw);
  if (raw.empty() || length < static_cast<size_t>(kShortLength)) return std::nullopt;
  PlayerData p;
  // Positions 5, 6 and 7 are single-digit fields that also lie inside the 8 code points of
  // id_uniq.
  p.gameversion = ParseInt(Field(raw, 5, 1));
  p.time_move_incr = ParseInt(Field(raw, 27, 2));
  p.time_limit = ParseInt(Field(raw, 25, 2));
  p.draws = ParseInt(Field(raw, 16, 4));
  p.wins = ParseInt(Field(raw, 12, 4));
  p.looses = ParseInt(Field(raw, 20, 4));
  p.photon_multiplayer_id = ParseInt(Field(raw, 7, 1));
  p.self_tnet_port_id = ParseInt(Field(raw, 6, 1));
  p.elo = ParseInt(Field(raw, 8, 4));
  p.forcequits = ParseInt(Field(raw, 32, 3));
  // The last field read here, gender, is at position 85 and so needs 86 code points. A shorter
  // record leaves these members at their PlayerData defaults; time_movemax needs two more.
  if (length >= 86) {
    p.loc_city = std::string(Trim(Field(raw, 55, 15)));
    p.flagCode = std::string(Trim(Field(raw, 70, 3)));
    p.loc_lat = ParseFloat(Field(raw, 73, 6));
    p.lov_lon = ParseFloat(Field(raw, 79, 6));
    p.gender = ParseInt(Field(raw, 85, 1)) - 1;
    if (length >= 88) p.time_movemax = ParseInt(Field(raw, 86, 2));
  }
  // An unreadable digit parses as 0 and so gives side -1, the same as a written "0".
  p.side = ParseInt(Field(raw, 24, 1)) - 1;
  p.raw = std::string(raw);
  p.lang = Field(raw, 29, 3);
  // Kept with its padding, unlike the city and flag code, which are trimmed.
  p.name = Field(raw, 35, 20);
  p.source_tnet = source == NetType::Tnet;
  p.source_photon = source == NetType::Photon;
  p.id_uniq = Field(raw, 0, kUniqLength);
  return p;
}

std::optional<std::string> Uniq(std::string_view raw) {
  // Needs only the id itself, so it also works on names too short for Parse.
  if (platform::Utf8Length(raw) <= static_cast<size_t>(kUniqLength - 1)) return std::nullopt;
  return Field(raw, 0, kUniqLength);
}

}  // namespace player_record
