/*
 * Converts text with NULs to a form without them and back; doubling each backslash keeps a literal
 * "\0" distinct from an escaped NUL.
 */
#include "platform/xml/nul_escape.h"

namespace platform {

bool HasNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

std::string EscapeNul(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    if (c == '\0') {
      out += "\\0";
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<std::string> UnescapeNul(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // Steps to the character after the backslash; a backslash that ends the text has none and is
    // refused.
    if (++i == text.size()) return std::nullopt;
    if (text[i] == '0') {
      out += '\0';
    } else if (text[i] == '\\') {
      out += '\\';
    } else {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace platform
