#pragma once
// Games as PGN text: tags, then the moves in SAN with move numbers. Reading
// carries comments in braces and variations in parentheses (nested ones
// counted) along as notes, gives glyphs written "$" and a number their meaning,
// turns web addresses into links and ends at a result token.
#include <string>
#include <string_view>
#include <vector>

#include "chess_strings/ss_converted.h"

namespace string_square {

// A comment, variation or glyph of the move text, as HTML text (see ss_ReplUrl),
// standing after the first `ply` moves.
struct ss_pgn_note {
  int ply = 0;
  std::string text;
};

struct ss_pgn_game {
  // The tag texts as read, without their brackets ("Event \"Club\"").
  std::vector<std::string> ss_PGN_header;
  // The coordinate moves of the game in the form of ss_moveslist.
  std::string ss_PG_1;
  std::vector<ss_pgn_note> ss_PG_notes;
  // The FEN tag's text the game starts from, "" for the standard start.
  std::string ss_start_FEN;
  // Read in Chess960 mode (a SetUp tag of 1).
  bool ss_fischer = false;
  bool ss_errflag = false;
  // Why reading or writing stopped, as the viewer prints it; "" when it did not.
  std::string ss_error_text;
  // Every line printed, in order: the parser's own (only with the viewer's
  // printing on) and then the caller's "There was an error in PGN parsing!".
  std::vector<std::string> ss_messages;
};

// Reads the game from its start position (the FEN tag's when there is one).
// With ss_PG_viewer the parser prints why it stopped.
ss_pgn_game ss_get_moves_from_PGN(std::string_view ss_PGN_str, bool ss_PG_viewer = true);
// Writes the tags (FEN from the start text when set; in Chess960 mode "[SetUp 1]"
// in place of any SetUp tag), a blank line and the moves of ss_moves_str played
// from that start, each white move after its number, then the Result tag's
// value. Lines end in CR LF.
std::string ss_put_to_PGN(const std::vector<std::string>& ss_PGN_header, std::string_view ss_start_FEN,
                          std::string_view ss_moves_str, ss_pgn_game& status, bool ss_fischer = false);

}  // namespace string_square
