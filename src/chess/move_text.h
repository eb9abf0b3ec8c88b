#pragma once
// Coordinate move text as it arrives from the board view, the engines, the
// online peer and the move record: two square names and an optional promotion
// letter, "e2e4", "e7e8Q", "e7e8n".
#include <optional>
#include <string>
#include <string_view>

namespace chess {

struct CoordinateMove {
  int from = -1;
  int to = -1;
  // Upper case, or '\0' when the text carries none.
  char promotion = '\0';
};

// The text without the blanks and line ends around it, as outside text often
// comes ("e2e4\r\n").
std::string_view TrimBlanks(std::string_view text);

// Four characters naming two squares, then at most one more character, with
// blanks and line ends around them trimmed; anything else is not a move. The
// fifth character is the promotion letter when it is Q, R, B or N in either
// case, and is ignored otherwise.
std::optional<CoordinateMove> ParseCoordinateMove(std::string_view text);

// The promotion letter as MakeBoardMove takes it: one letter, or "".
std::string PromotionText(const CoordinateMove& move);

// Outside text made fit for a log line: cut short, unprintable characters
// replaced, so that a peer cannot flood or forge the log.
std::string LoggableText(std::string_view text);

}  // namespace chess
