/*
 * Turns PGN text into a plain move list with notes, and a move list back into PGN text. Both
 * directions keep an ss_converted board in step with the game, because a move in short notation
 * can only be read or written against the current position. Reading takes the tags first, sets the
 * board up from them, then walks the move text, tying comments, variations and glyphs to the
 * number of half moves played. Errors are reported through the flag, text and messages of an
 * ss_pgn_game, and what was gathered before the error is kept.
 */
#include "chess_strings/ss_pgn.h"

#include "chess_strings/ss_nags.h"
#include "chess_strings/text_utils.h"

namespace string_square {

namespace {

constexpr size_t kMaxPgnLength = 1 << 20;
constexpr int kMaxStalledPasses = 50;
constexpr std::string_view kResults[] = {"1-0", "0-1", "1/2-1/2", "*", "1/2", "0.5-0.5"};

bool IsResult(std::string_view token) {
  for (std::string_view result : kResults) {
    if (token == result) return true;
  }
  return false;
}

// The tag's value without its quotes: `Result "1-0"` and `SetUp 1` give 1-0 and 1.
std::string TagValue(std::string_view tag) {
  // Takes the first and the last quote, so quotes inside the value stay. A lone quote falls
  // through to the unquoted form after the space.
  const size_t open = tag.find('"');
  const size_t close = tag.rfind('"');
  if (open != std::string_view::npos && close > open) return std::string(tag.substr(open + 1, close - open - 1));
  const size_t space = tag.find(' ');
  if (space == std::string_view::npos) return {};
  std::string value(tag.substr(space + 1));
  while (!value.empty() && value.back() == ' ') value.pop_back();
  return value;
}

std::string TagName(std::string_view tag) { return std::string(tag.substr(0, tag.find(' '))); }

// The tags in brackets before the move text; `pos` ends after the last one.
std::vector<std::string> ReadTags(std::string_view text, size_t& pos) {
  std::vector<std::string> tags;
  while (true) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\r' || text[pos] == '\n' || text[pos] == '\t')) ++pos;
    if (CharAt(text, pos) != '[') return tags;
    const size_t close = text.find(']', pos);
    // An unclosed tag ends the list with `pos` still on its bracket.
    if (close == std::string_view::npos) return tags;
    tags.emplace_back(text.substr(pos + 1, close - pos - 1));
    pos = close + 1;
  }
}

// The comment or variation starting at `pos`, brackets included, with `pos`
// past it; "" with `pos` unchanged when it never closes.
std::string Bracketed(std::string_view text, size_t& pos) {
  const char open = text[pos];
  const char close = open == '{' ? '}' : ')';
  int depth = 0;
  for (size_t end = pos; end < text.size(); ++end) {
    // Nesting is counted for the opening bracket's own kind: "(e5 (c5) d4)" goes 1, 2, 1, 0 and
    // comes back whole.
    if (text[end] == open) ++depth;
    if (text[end] == close && --depth == 0) {
      const std::string note(text.substr(pos, end + 1 - pos));
      pos = end + 1;
      return note;
    }
  }
  return {};
}

bool IsGlyph(const std::string& token) {
  return token.size() > 1 && token.size() <= 4 && token[0] == '$' &&
         token.find_first_not_of("0123456789", 1) == std::string::npos;
}

// Sets the board up from the tags: Chess960 mode from SetUp, the start from FEN.
bool SetUpFromTags(const std::vector<std::string>& tags, ss_converted& board) {
  // The mode is set in a first pass because ss_set_FEN accepts file letters for castling only in
  // Chess960 mode, and the FEN tag may come before SetUp.
  for (const std::string& tag : tags) {
    if (TagName(tag) == "SetUp") board.ss_fischer = TagValue(tag) == "1";
  }
  for (const std::string& tag : tags) {
    if (TagName(tag) == "FEN" && !board.ss_set_FEN(TagValue(tag))) return false;
  }
  return true;
}

// The parser's stop: the error flag, its own line when printing is on, and the
// caller's line.
void Fail(ss_pgn_game& game, bool print, const std::string& line) {
  game.ss_errflag = true;
  // The specific line goes in first, as the error text is taken from the front; without `print`
  // the general line takes that place.
  if (print) game.ss_messages.push_back(line);
  game.ss_messages.push_back("There was an error in PGN parsing!");
  game.ss_error_text = game.ss_messages.front();
}

std::string Token(std::string_view text, size_t& pos) {
  const size_t start = pos;
  // Opening brackets end a token too, so "e4{good}" gives "e4" and leaves the comment for the next
  // pass. The caller has already ruled out a blank or opening bracket at `pos`, so at least one
  // character is taken.
  while (pos < text.size() && text[pos] != ' ' && text[pos] != '\r' && text[pos] != '\n' && text[pos] != '\t' &&
         text[pos] != '{' && text[pos] != '(') {
    ++pos;
  }
  return std::string(text.substr(start, pos - start));
}

// "12." and "12..." stand alone or in front of a move ("1.e4").
std::string WithoutMoveNumber(const std::string& token) {
  size_t digits = 0;
  while (digits < token.size() && token[digits] >= '0' && token[digits] <= '9') ++digits;
  size_t dots = digits;
  while (dots < token.size() && token[dots] == '.') ++dots;
  // "12...e5" gives "e5" and "12." an empty string, which the reader skips. "1-0" and "1/2-1/2"
  // have no dot after the digits and stay whole.
  return digits > 0 && dots > digits ? token.substr(dots) : token;
}

}  // namespace

ss_pgn_game ss_get_moves_from_PGN(std::string_view ss_PGN_str, bool ss_PG_viewer) {
  ss_pgn_game game;
  const std::string text = ss_ReplaceAll(ss_PGN_str.substr(0, kMaxPgnLength), "  ", " ");
  size_t pos = 0;
  game.ss_PGN_header = ReadTags(text, pos);
  ss_converted board;
  if (!SetUpFromTags(game.ss_PGN_header, board)) {
    Fail(game, false, {});
    return game;
  }
  game.ss_fischer = board.ss_fischer;
  game.ss_start_FEN = board.ss_start_FEN;
  // Half moves played so far: a note before the first move gets 0, one right after it 1.
  int ply = 0;
  int stalled = 0;
  while (pos < text.size()) {
    const size_t before = pos;
    const char c = text[pos];
    if (c == ' ' || c == '\r' || c == '\n' || c == '\t') {
      ++pos;
    } else if (c == '{' || c == '(') {
      const std::string note = Bracketed(text, pos);
      if (!note.empty()) game.ss_PG_notes.push_back({ply, ss_ReplUrl(note)});
    } else {
      const std::string token = WithoutMoveNumber(Token(text, pos));
      if (IsGlyph(token)) {
        game.ss_PG_notes.push_back({ply, ss_ReplUrl(GlyphMeaning(parseInt(token.substr(1))))});
      } else if (IsResult(token)) {
        break;
      } else if (!token.empty()) {
        const char* side = board.ss_sidemoves == 1 ? "w" : "b";
        const std::string move = board.ss_from_Crafty_standard(token, side);
        if (move.empty()) {
          Fail(game, ss_PG_viewer,
               "Can't parse this PGN! move:" + std::to_string(board.ss_fullmove) + " " + side + " " + token);
          return game;
        }
        // "[0]" marks castling; any other bracketed letter is the promotion piece.
        const bool promotes = move.size() > 4 && move[5] != '0';
        // Set for each move before ss_move_to, so an earlier promotion choice does not linger. In
        // "e7e8[Q]" index 5 is the letter Q.
        board.ss_become = promotes ? std::string(1, move[5]) : "";
        board.ss_move_to(move.substr(0, 2), move.substr(2, 2));
        // Castling loses its "[0]" here, while a promotion keeps its bracket.
        game.ss_PG_1 += promotes ? move : move.substr(0, 4);
        ++ply;
      }
    }
    // A text the parser cannot get past (a comment or variation that never
    // closes) ends the reading after a while instead of never.
    stalled = pos == before ? stalled + 1 : 0;
    if (stalled > kMaxStalledPasses) {
      Fail(game, ss_PG_viewer, "Sorry, can't parse this PGN! Errors inside.");
      return game;
    }
  }
  return game;
}

std::string ss_put_to_PGN(const std::vector<std::string>& ss_PGN_header, std::string_view ss_start_FEN,
                          std::string_view ss_moves_str, ss_pgn_game& status, bool ss_fischer) {
  std::string pgn;
  std::string result = "*";
  for (const std::string& tag : ss_PGN_header) {
    // FEN and, in Chess960 mode, SetUp come from the arguments below, so the header's own copies
    // are left out.
    if (TagName(tag) == "FEN" || (ss_fischer && TagName(tag) == "SetUp")) continue;
    if (TagName(tag) == "Result") result = TagValue(tag);
    pgn += "[" + tag + "]\r\n";
  }
  ss_converted board;
  board.ss_fischer = ss_fischer;
  if (ss_fischer) pgn += "[SetUp 1]\r\n";
  if (!ss_start_FEN.empty()) {
    pgn += "[FEN \"" + std::string(ss_start_FEN) + "\"]\r\n";
    board.ss_set_FEN(ss_start_FEN);
  }
  pgn += "\r\n";
  size_t i = 0;
  while (i + 4 <= ss_moves_str.size()) {
    // Seven characters when a bracket follows, as in "e7e8[Q]", else four.
    size_t length = CharAt(ss_moves_str, i + 4) == '[' ? 7 : 4;
    const std::string move(ss_moves_str.substr(i, length));
    const bool white = board.ss_sidemoves == 1;
    const int number = board.ss_fullmove;
    const std::string san = board.ss_to_Crafty_standard(move, white ? "w" : "b");
    // The text written so far is still returned, closed with the result; the failure shows only in
    // `status`.
    if (san.empty()) {
      status.ss_errflag = true;
      status.ss_error_text = "Can't parse " + std::to_string(number) + (white ? " w " : " b ") + move;
      status.ss_messages.push_back(status.ss_error_text);
      break;
    }
    if (white) pgn += std::to_string(number) + ". ";
    pgn += san + " ";
    i += length;
  }
  return pgn + result + "\r\n";
}

}  // namespace string_square
