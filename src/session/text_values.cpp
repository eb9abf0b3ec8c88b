/*
 * Turns text into numbers and flags on top of std::from_chars, adding the checks that it lacks.
 * Integers share one path: ParseInt parses at 64 bits and then narrows. ParseFloat first scans the
 * characters itself, and each parser reports failure as an empty optional, so a caller can tell a
 * bad text from a real 0.
 */
#include "session/text_values.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace text_values {
namespace {

// Drops one leading '+', which from_chars does not accept.
std::string_view WithoutPlus(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Lowers the letters of text alone, so word must be given in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != word[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<int64_t> ParseInt64(std::string_view text) {
  std::string_view digits = WithoutPlus(text);
  // Without this, "+-5" would lose its plus and parse as -5.
  if (digits.size() != text.size() && !digits.empty() && digits.front() == '-') return std::nullopt;
  int64_t value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops at the first character it cannot use, so the end is compared too: "12a" fails
  // instead of giving 12.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> ParseInt(std::string_view text) {
  std::optional<int64_t> wide = ParseInt64(text);
  if (!wide || *wide < std::numeric_limits<int>::min() || *wide > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*wide);
}

std::optional<float> ParseFloat(std::string_view text) {
  std::string_view body = text;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) body.remove_prefix(1);
  size_t digits = 0;
  size_t points = 0;
  for (char c : body) {
    // This scan keeps out "inf" and "nan", which from_chars would accept, and also a second sign
    // as in "+-5".
    if (IsDigit(c)) {
      ++digits;
    } else if (c == '.') {
      ++points;
    } else {
      return std::nullopt;
    }
  }
  // A lone "." has no digit and fails; "3." passes.
  if (digits == 0 || points > 1) return std::nullopt;
  std::string_view number = WithoutPlus(text);
  float value = 0.0f;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                      std::chars_format::fixed);
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

}  // namespace text_values
