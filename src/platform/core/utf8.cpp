/*
 * Walks UTF-8 text one sequence at a time. SequenceLength judges a single position, and all the
 * functions here except AsciiUpper rest on it, directly or through others. Validation, decoding
 * and repair treat its 0 as damage, while measuring and cutting go through Step, which turns 0
 * into 1 so that their loops advance past bad bytes.
 */
#include "platform/core/utf8.h"

namespace platform {
namespace {

// Length in bytes of the well-formed sequence at the start of text, or 0.
size_t SequenceLength(std::string_view text) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  auto continuation = [&](size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
  // Read without a bounds check, so text must not be empty; the callers test their position
  // against the size first.
  unsigned char b0 = byte(0);
  if (b0 < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only encode values below 0x80, which fit in one
  // byte.
  if (b0 >= 0xC2 && b0 <= 0xDF) return continuation(1) ? 2 : 0;
  if (b0 >= 0xE0 && b0 <= 0xEF) {
    if (!continuation(1) || !continuation(2)) return 0;
    if (b0 == 0xE0 && byte(1) < 0xA0) return 0;  // overlong
    if (b0 == 0xED && byte(1) > 0x9F) return 0;  // surrogate
    return 3;
  }
  if (b0 >= 0xF0 && b0 <= 0xF4) {
    if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
    if (b0 == 0xF0 && byte(1) < 0x90) return 0;  // overlong
    if (b0 == 0xF4 && byte(1) > 0x8F) return 0;  // beyond U+10FFFF
    return 4;
  }
  return 0;
}

// Bytes taken by the code point at the start of text; a stray byte takes one.
size_t Step(std::string_view text) {
  size_t n = SequenceLength(text);
  return n == 0 ? 1 : n;
}

}  // namespace

size_t Utf8Length(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); i += Step(text.substr(i))) ++count;
  return count;
}

bool Utf8IsValid(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    size_t n = SequenceLength(text.substr(i));
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::optional<Utf8CodePoint> Utf8DecodeAt(std::string_view text, size_t at) {
  if (at >= text.size()) return std::nullopt;
  const std::string_view rest = text.substr(at);
  const size_t length = SequenceLength(rest);
  if (length == 0) return std::nullopt;
  // The lead byte keeps 7, 5, 4 or 3 bits by length; each continuation byte 6.
  const auto lead = static_cast<unsigned char>(rest[0]);
  // For length 2 the mask is 0x7F >> 2 = 0x1F, so C3 A9 gives 0x03, then (0x03 << 6) | 0x29 =
  // 0xE9. A single byte skips the mask, which would drop its bit 6.
  char32_t code_point = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) code_point = (code_point << 6) | (static_cast<unsigned char>(rest[k]) & 0x3F);
  return Utf8CodePoint{code_point, length};
}

std::string Utf8Repaired(std::string_view text) {
  static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    size_t n = SequenceLength(text.substr(i));
    if (n == 0) {
      out += kReplacement;
      // Moves on by one byte only, so a cut sequence such as E2 82 becomes two replacements and a
      // valid sequence right after a bad byte is still found.
      ++i;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

std::string Utf8Substring(std::string_view text, size_t start, size_t count) {
  size_t i = 0;
  for (size_t skipped = 0; skipped < start && i < text.size(); ++skipped) i += Step(text.substr(i));
  // A start past the end leaves this at text.size(), and the result is empty.
  size_t begin = i;
  for (size_t taken = 0; taken < count && i < text.size(); ++taken) i += Step(text.substr(i));
  return std::string(text.substr(begin, i - begin));
}

std::string Utf8PadRight(std::string_view text, size_t width, char pad) {
  std::string out = Utf8Cut(text, width);
  size_t length = Utf8Length(out);
  if (length < width) out.append(width - length, pad);
  return out;
}

std::string Utf8PadLeft(std::string_view text, size_t width, char pad) {
  std::string cut = Utf8Cut(text, width);
  size_t length = Utf8Length(cut);
  return length < width ? std::string(width - length, pad) + cut : cut;
}

std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace platform
