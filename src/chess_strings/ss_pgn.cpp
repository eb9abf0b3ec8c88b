#include "chess_strings/ss_pgn.h"

#include "chess_strings/text_utils.h"

namespace string_square {

namespace {

constexpr size_t kMaxPgnLength = 1 << 20;
constexpr std::string_view kResults[] = {"1-0", "0-1", "1/2-1/2", "*", "1/2", "0.5-0.5"};

bool IsResult(std::string_view token) {
  for (std::string_view result : kResults) {
    if (token == result) return true;
  }
  return false;
}

// The tag's value between its quotes: `Result "1-0"` gives 1-0.
std::string TagValue(std::string_view tag) {
  const size_t open = tag.find('"');
  const size_t close = tag.rfind('"');
  if (open == std::string_view::npos || close <= open) return {};
  return std::string(tag.substr(open + 1, close - open - 1));
}

std::string TagName(std::string_view tag) { return std::string(tag.substr(0, tag.find(' '))); }

// The tags in brackets before the move text; `pos` ends after the last one.
std::vector<std::string> ReadTags(std::string_view text, size_t& pos) {
  std::vector<std::string> tags;
  while (true) {
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\r' || text[pos] == '\n' || text[pos] == '\t')) ++pos;
    if (CharAt(text, pos) != '[') return tags;
    const size_t close = text.find(']', pos);
    if (close == std::string_view::npos) return tags;
    tags.emplace_back(text.substr(pos + 1, close - pos - 1));
    pos = close + 1;
  }
}

// Skips a comment or a variation starting at `pos`; false when it never closes.
bool SkipBracketed(std::string_view text, size_t& pos) {
  const char open = text[pos];
  const char close = open == '{' ? '}' : ')';
  int depth = 0;
  for (; pos < text.size(); ++pos) {
    if (text[pos] == open) ++depth;
    if (text[pos] == close && --depth == 0) {
      ++pos;
      return true;
    }
  }
  return false;
}

std::string Token(std::string_view text, size_t& pos) {
  const size_t start = pos;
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
  return digits > 0 && dots > digits ? token.substr(dots) : token;
}

}  // namespace

ss_pgn_game ss_get_moves_from_PGN(std::string_view ss_PGN_str) {
  ss_pgn_game game;
  const std::string_view text = ss_PGN_str.substr(0, kMaxPgnLength);
  size_t pos = 0;
  game.ss_PGN_header = ReadTags(text, pos);
  ss_converted board;
  for (const std::string& tag : game.ss_PGN_header) {
    if (TagName(tag) == "FEN" && !board.ss_set_FEN(TagValue(tag))) {
      game.ss_errflag = true;
      game.ss_error_text = "There was an error in PGN parsing!";
      return game;
    }
  }
  int ply = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (c == ' ' || c == '\r' || c == '\n' || c == '\t') {
      ++pos;
      continue;
    }
    if (c == '{' || c == '(') {
      if (!SkipBracketed(text, pos)) break;
      continue;
    }
    const std::string token = WithoutMoveNumber(Token(text, pos));
    if (token.empty() || token.front() == '$') continue;
    if (IsResult(token)) break;
    const char* side = board.ss_sidemoves == 1 ? "w" : "b";
    const std::string move = board.ss_from_Crafty_standard(token, side);
    if (move.empty()) {
      game.ss_errflag = true;
      game.ss_error_text = "Can't parse this PGN! move:" + std::to_string(ply / 2 + 1) + " " + side + " " + token;
      return game;
    }
    const bool promotes = move.size() > 4;
    board.ss_become = promotes ? std::string(1, move[5]) : "";
    board.ss_move_to(move.substr(0, 2), move.substr(2, 2));
    game.ss_PG_1 += move;
    ++ply;
  }
  return game;
}

std::string ss_put_to_PGN(const std::vector<std::string>& ss_PGN_header, std::string_view ss_start_FEN,
                          std::string_view ss_moves_str, ss_pgn_game& status) {
  std::string pgn;
  std::string result = "*";
  for (const std::string& tag : ss_PGN_header) {
    if (TagName(tag) == "FEN") continue;
    if (TagName(tag) == "Result") result = TagValue(tag);
    pgn += "[" + tag + "]\r\n";
  }
  ss_converted board;
  if (!ss_start_FEN.empty()) {
    pgn += "[FEN \"" + std::string(ss_start_FEN) + "\"]\r\n";
    board.ss_set_FEN(ss_start_FEN);
  }
  pgn += "\r\n";
  size_t i = 0;
  while (i + 4 <= ss_moves_str.size()) {
    size_t length = CharAt(ss_moves_str, i + 4) == '[' ? 7 : 4;
    const std::string move(ss_moves_str.substr(i, length));
    const bool white = board.ss_sidemoves == 1;
    const int number = board.ss_fullmove;
    const std::string san = board.ss_to_Crafty_standard(move, white ? "w" : "b");
    if (san.empty()) {
      status.ss_errflag = true;
      status.ss_error_text = "Can't parse " + std::to_string(number) + (white ? " w " : " b ") + move;
      break;
    }
    if (white) pgn += std::to_string(number) + ". ";
    pgn += san + " ";
    i += length;
  }
  return pgn + result + "\r\n";
}

}  // namespace string_square
