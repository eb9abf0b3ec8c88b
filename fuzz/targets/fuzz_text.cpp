// Colour markup and the UTF-8 helpers, on any bytes: the runs of a text hold its
// text without the tags; a colour read from hex writes back as the same digits;
// cuts and pads count code points, and a cut and the rest make the whole text.
#include <algorithm>
#include <cctype>

#include "fuzz_check.h"
#include "platform/core/color_markup.h"
#include "platform/core/utf8.h"

namespace {

void CheckMarkup(std::string_view text) {
  std::string joined;
  for (const platform::MarkupRun& run : platform::ParseColorMarkup(text)) {
    FUZZ_CHECK(!run.text.empty(), std::string(text));
    joined += run.text;
  }
  FUZZ_CHECK(joined == platform::StripColorMarkup(text), std::string(text));
  if (const auto color = platform::ParseHexColor(text)) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    FUZZ_CHECK(platform::HexColor(*color) == lower, std::string(text));
  }
}

void CheckUtf8(std::string_view text, size_t n) {
  const size_t length = platform::Utf8Length(text);
  FUZZ_CHECK(length <= text.size(), std::string(text));
  const std::string cut = platform::Utf8Cut(text, n);
  FUZZ_CHECK(platform::Utf8Length(cut) == std::min(n, length), std::string(text));
  FUZZ_CHECK(cut + platform::Utf8Substring(text, n) == text, std::string(text));
  FUZZ_CHECK(platform::Utf8Length(platform::Utf8PadRight(text, n)) == n, std::string(text));
  FUZZ_CHECK(platform::Utf8Length(platform::Utf8PadLeft(text, n)) == n, std::string(text));
  if (platform::Utf8IsValid(text)) FUZZ_CHECK(platform::Utf8IsValid(cut), std::string(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InputReader input(data, size);
  const size_t n = input.Byte() % 40;
  const std::string_view text = input.Rest();
  CheckMarkup(text);
  CheckUtf8(text, n);
  return 0;
}
