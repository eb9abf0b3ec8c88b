/*
 * Wraps from_chars and to_chars so that text converts without regard to locale. The readers share
 * one whole-text parse, and the float readers add a finiteness check. The caller's variable is
 * written only on Ok.
 */
#include "platform/core/number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace platform {
namespace {

// from_chars itself takes no blanks and no '+'; it still takes "inf" and "nan"
// for floats, which the callers check.
template <class T, class... Format>
NumberRead ReadWhole(std::string_view text, T& out, Format... format) {
  if (text.empty()) return NumberRead::Malformed;
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value, format...);
  // Trailing characters outrank overflow: as 32 bits, "99999999999" is OutOfRange but
  // "99999999999x" is Malformed.
  if (ec == std::errc::result_out_of_range && ptr == end) return NumberRead::OutOfRange;
  if (ec != std::errc() || ptr != end) return NumberRead::Malformed;
  out = value;
  return NumberRead::Ok;
}

template <class T>
NumberRead ReadFinite(std::string_view text, T& out) {
  // Parsed into a local first, because "inf" passes ReadWhole and must not reach out.
  T value{};
  NumberRead read = ReadWhole(text, value, std::chars_format::general);
  if (read != NumberRead::Ok) return read;
  if (!std::isfinite(value)) return NumberRead::Malformed;
  out = value;
  return NumberRead::Ok;
}

template <class T>
std::string Shortest(T value) {
  // The longest results, 20 characters for a 64-bit integer and 24 for a double, fit, so ec needs
  // no check.
  char buffer[40];
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, ptr);
}

}  // namespace

NumberRead ReadInt32(std::string_view text, int32_t& out) { return ReadWhole(text, out, 10); }
NumberRead ReadInt64(std::string_view text, int64_t& out) { return ReadWhole(text, out, 10); }
NumberRead ReadFiniteFloat(std::string_view text, float& out) { return ReadFinite(text, out); }
NumberRead ReadFiniteDouble(std::string_view text, double& out) { return ReadFinite(text, out); }

std::string Int32Text(int32_t value) { return Shortest(value); }
std::string Int64Text(int64_t value) { return Shortest(value); }
std::string FloatText(float value) { return Shortest(value); }
std::string DoubleText(double value) { return Shortest(value); }

}  // namespace platform
