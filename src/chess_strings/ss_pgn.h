#pragma once
// Games as PGN text: tags, then the moves in SAN with move numbers. Reading
// passes over comments in braces, variations in parentheses (nested ones
// counted), glyphs written "$" and a number, and ends at a result token.
#include <string>
#include <string_view>
#include <vector>

#include "chess_strings/ss_converted.h"

namespace string_square {

struct ss_pgn_game {
  // The tag texts as read, without their brackets ("Event \"Club\"").
  std::vector<std::string> ss_PGN_header;
  // The coordinate moves of the game in the form of ss_moveslist.
  std::string ss_PG_1;
  bool ss_errflag = false;
  // Why reading or writing stopped, as the viewer would print it; "" when it did not.
  std::string ss_error_text;
};

// Reads the game from its start position (the FEN tag's when there is one).
ss_pgn_game ss_get_moves_from_PGN(std::string_view ss_PGN_str);
// Writes the tags (FEN from the start text when set), a blank line and the moves
// of ss_moves_str played from that start, each white move after its number, then
// the Result tag's value. Lines end in CR LF.
std::string ss_put_to_PGN(const std::vector<std::string>& ss_PGN_header, std::string_view ss_start_FEN,
                          std::string_view ss_moves_str, ss_pgn_game& status);

}  // namespace string_square
