#include "chess_strings/text_utils.h"

namespace string_square {

namespace {
constexpr size_t kMaxDigits = 9;
}  // namespace

char CharAt(std::string_view text, size_t i) { return i < text.size() ? text[i] : '\0'; }

int charCodeAt(std::string_view text, size_t i) {
  return i < text.size() ? static_cast<unsigned char>(text[i]) : -1;
}

std::string fromCharCode(int code) {
  if (code < 0 || code > 255) return {};
  return std::string(1, static_cast<char>(code));
}

int parseInt(std::string_view text) {
  int value = 0;
  for (size_t i = 0; i < text.size() && i < kMaxDigits; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string ss_ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  std::string out;
  size_t start = 0;
  for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
    out.append(text.substr(start, at - start));
    out.append(to);
    start = at + from.size();
  }
  out.append(text.substr(start));
  return out;
}

}  // namespace string_square
