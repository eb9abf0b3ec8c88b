#include "session/display_text.h"

#include "platform/core/color_markup.h"
#include "platform/core/utf8.h"
#include "session/session_manager.h"

namespace display_text {
namespace {

bool IsAsciiControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// U+0080..U+009F are encoded as 0xC2 followed by 0x80..0x9F.
bool IsC1ControlAt(const std::string& text, size_t i) {
  return static_cast<unsigned char>(text[i]) == 0xC2 && i + 1 < text.size() &&
         static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
         static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

std::string WithSpacesForSeparators(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == ';' || c == '=' || IsAsciiControl(c)) {
      out += ' ';
    } else if (IsC1ControlAt(text, i)) {
      out += ' ';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string WithoutMarkup(const std::string& text) {
  std::string current = text;
  // Each pass that changes something makes the text shorter, so this ends.
  while (true) {
    std::string stripped = platform::StripColorMarkup(current);
    if (stripped == current) return stripped;
    current = std::move(stripped);
  }
}

std::string CleanPlayerName(const std::string& name) {
  std::string plain = WithSpacesForSeparators(WithoutMarkup(name));
  return platform::Utf8Cut(plain, SessionManager::kPlayerNameMaxLength);
}

}  // namespace display_text
