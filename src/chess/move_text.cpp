/*
 * Parses coordinate moves from outside text and prepares such text for logging.
 */
#include "chess/move_text.h"

#include "chess/square.h"

namespace chess {

namespace {

constexpr size_t kMaxLoggedLength = 24;

char PromotionLetter(char c) {
  switch (c) {
    case 'Q': case 'q': return 'Q';
    case 'R': case 'r': return 'R';
    case 'B': case 'b': return 'B';
    case 'N': case 'n': return 'N';
    default: return '\0';
  }
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // A non-blank exists here, so the last search cannot fail: "e2e4\r\n" gives first 0, last 3,
  // length 4.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<CoordinateMove> ParseCoordinateMove(std::string_view raw) {
  const std::string_view text = TrimBlanks(raw);
  if (text.size() != 4 && text.size() != 5) return std::nullopt;
  // The length check above keeps both substr calls in range; a name that yields a negative square
  // is refused below.
  CoordinateMove move{square::FromName(text.substr(0, 2)), square::FromName(text.substr(2, 2)), '\0'};
  if (move.from < 0 || move.to < 0) return std::nullopt;
  // A fifth character that names no promotion piece is ignored: the move is
  // read as its four characters.
  if (text.size() == 5) move.promotion = PromotionLetter(text[4]);
  return move;
}

std::string PromotionText(const CoordinateMove& move) {
  return move.promotion != '\0' ? std::string(1, move.promotion) : "";
}

std::string LoggableText(std::string_view text) {
  std::string out;
  // Bytes from 0x80 up become '?' whether char is signed (negative) or unsigned (too large).
  // Output is at most 27 characters, dots included.
  for (char c : text.substr(0, kMaxLoggedLength)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  if (text.size() > kMaxLoggedLength) out += "...";
  return out;
}

}  // namespace chess
