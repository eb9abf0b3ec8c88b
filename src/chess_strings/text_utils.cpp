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

namespace {

std::string ReplaceOnce(std::string_view text, std::string_view from, std::string_view to) {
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

bool StartsWithNoCase(std::string_view text, size_t at, std::string_view prefix) {
  if (text.size() - at < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[at + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// Characters an address may hold: printable ASCII without quotes, angle and
// other brackets, so it ends where HTML or PGN markup would begin.
bool IsAddressChar(char c) {
  if (c <= ' ' || c > '~') return false;
  switch (c) {
    case '"': case '\'': case '<': case '>': case '{': case '}': case '(': case ')':
    case '[': case ']': case '`': case '\\': return false;
    default: return true;
  }
}

// Sentence marks that end a sentence rather than the address.
bool IsTrailingMark(char c) {
  return c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?';
}

void AppendEscaped(std::string& out, char c) {
  switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    default: out += c;
  }
}

// The length of the web address starting at `at`, or 0 when none starts there.
size_t AddressLength(std::string_view text, size_t at) {
  if (!StartsWithNoCase(text, at, "http://") && !StartsWithNoCase(text, at, "https://") &&
      !StartsWithNoCase(text, at, "www.")) {
    return 0;
  }
  size_t end = at;
  while (end < text.size() && IsAddressChar(text[end])) ++end;
  while (end > at && IsTrailingMark(text[end - 1])) --end;
  const size_t scheme_end = text.find("//", at);
  const size_t minimum = StartsWithNoCase(text, at, "www.") ? 4 : scheme_end + 2;
  return end > at + minimum ? end - at : 0;
}

}  // namespace

std::string ss_ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  std::string out = ReplaceOnce(text, from, to);
  // A replacement that holds the searched text would bring it back on every
  // pass, so that one stops after the first. Other replacements can still meet
  // at the joins and grow without end ("ab" to "bbaa"), so the passes are
  // bounded by the text's length and the text by a size no game text reaches.
  if (to.find(from) != std::string_view::npos) return out;
  constexpr size_t kMaxText = 1 << 20;
  for (size_t pass = 0; pass <= text.size() && out.size() <= kMaxText && out.find(from) != std::string::npos; ++pass) {
    out = ReplaceOnce(out, from, to);
  }
  return out;
}

std::string ss_ReplUrl(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const bool word_start = i == 0 || !IsAddressChar(text[i - 1]);
    const size_t length = word_start ? AddressLength(text, i) : 0;
    if (length == 0) {
      AppendEscaped(out, text[i++]);
      continue;
    }
    const std::string_view address = text.substr(i, length);
    out += "<a href=\"";
    if (StartsWithNoCase(address, 0, "www.")) out += "http://";
    for (char c : address) AppendEscaped(out, c);
    out += "\">link\xC2\xBB</a>";  // "link»" in UTF-8
    i += length;
  }
  return out;
}

std::string ss_get_tag(std::string_view str, std::string_view tag) {
  const std::string open = "[" + std::string(tag) + "]";
  const std::string close = "[/" + std::string(tag) + "]";
  const size_t start = str.find(open);
  if (start == std::string_view::npos) return {};
  const size_t from = start + open.size();
  const size_t end = str.find(close, from);
  if (end == std::string_view::npos) return {};
  return std::string(str.substr(from, end - from));
}

}  // namespace string_square
