/*
 * Filters UTF-8 text byte by byte and chains the filters for names and cities. Multi-byte
 * characters pass through untouched, because the bytes being replaced are ASCII, apart from the
 * two-byte C1 controls, which are matched as a pair. The chain starts and ends with a cut: the
 * first bounds the work, the second the result.
 */
#include "session/display_text.h"

#include "platform/core/color_markup.h"
#include "platform/core/utf8.h"
#include "session/session_manager.h"

namespace display_text {
namespace {

bool IsAsciiControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// U+0080..U+009F are encoded as 0xC2 followed by 0x80..0x9F.
bool IsC1ControlAt(std::string_view text, size_t i) {
  return static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
         static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
         static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

bool IsSeparator(unsigned char c) { return c == ';' || c == '='; }

template <class Blank>
std::string WithSpacesFor(std::string_view text, Blank blank) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (blank(c) || IsAsciiControl(c)) {
      out += ' ';
    } else if (IsC1ControlAt(text, i)) {
      out += ' ';
      // Skips the second byte of the pair, so one control gives one space and no stray
      // continuation byte is left.
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool EndsWithColorTag(std::string_view text) {
  constexpr size_t kTag = 8;  // "[rrggbb]"
  if (text.size() < kTag) return false;
  std::string_view tag = text.substr(text.size() - kTag);
  return tag.front() == '[' && tag.back() == ']' && platform::ParseHexColor(tag.substr(1, 6)).has_value();
}

}  // namespace

std::string WithoutMarkup(std::string_view text) {
  // A tag ends in ']': each time the output does, a tag that ends there (also one
  // formed by an earlier removal) is taken off, so the result holds none.
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // For "[[ff0000]ff0000]" the first ']' shrinks the output from "[[ff0000]" to "[", and the
    // second completes "[ff0000]", which goes too.
    out += c;
    if (c != ']') continue;
    if (std::string_view(out).ends_with("[-]")) {
      out.resize(out.size() - 3);
    } else if (EndsWithColorTag(out)) {
      out.resize(out.size() - 8);
    }
  }
  return out;
}

std::string WithSpacesForControls(std::string_view text) {
  return WithSpacesFor(text, [](unsigned char) { return false; });
}

std::string CutInput(std::string_view text) { return platform::Utf8Cut(text, kInputLimit); }

std::string CleanRecordText(std::string_view text, size_t max_code_points) {
  // Tags go before the final cut so that they don't use up the limit: "[ff0000]" followed by 20
  // letters keeps all 20 in a player name.
  std::string plain = WithSpacesFor(WithoutMarkup(platform::Utf8Repaired(CutInput(text))), IsSeparator);
  return platform::Utf8Cut(plain, max_code_points);
}

std::string CleanPlayerName(const std::string& name) {
  return CleanRecordText(name, SessionManager::kPlayerNameMaxLength);
}

}  // namespace display_text
