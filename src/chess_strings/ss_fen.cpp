// Reading and writing the standard six-field position text.
#include <vector>

#include "chess_strings/squares.h"
#include "chess_strings/ss_converted.h"
#include "chess_strings/text_utils.h"

namespace string_square {

namespace {

constexpr size_t kMaxFenLength = 256;

// Splits on runs of spaces, so leading, trailing and doubled spaces make no empty fields. The
// views point into `text`, which must outlive the result.
std::vector<std::string_view> Fields(std::string_view text) {
  std::vector<std::string_view> fields;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) fields.push_back(text.substr(start, i - start));
  }
  return fields;
}

bool IsPieceLetter(char c) {
  switch (c) {
    case 'p': case 'n': case 'b': case 'r': case 'q': case 'k':
    case 'P': case 'N': case 'B': case 'R': case 'Q': case 'K': return true;
    default: return false;
  }
}

// The board field as position entries from a8; "" when it is not 8 ranks of 8.
bool ReadBoard(std::string_view field, std::string& position) {
  // `file` is the next file to fill, so 9 means the rank is full. A slash needs a full rank behind
  // it and a rank left below. "pp6" counts 1, 2, 3, 9 and passes, while "p8" reaches 10 and fails.
  int rank = 8;
  int file = 1;
  for (char c : field) {
    if (c == '/') {
      if (file != 9 || rank == 1) return false;
      --rank;
      file = 1;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 9) return false;
    } else {
      if (!IsPieceLetter(c) || file > 8) return false;
      const bool white = c >= 'A' && c <= 'Z';
      const char upper = white ? c : static_cast<char>(c - 'a' + 'A');
      position += white ? 'w' : 'b';
      // Pawns keep a small letter in both colours and the other pieces a capital, so 'P' on e2
      // becomes "wpe2;" and 'n' on b8 becomes "bNb8;".
      position += upper == 'P' ? 'p' : upper;
      position += ss_convE2(rank, file);
      position += ';';
      ++file;
    }
  }
  return rank == 1 && file == 9;
}

bool ReadCounter(std::string_view field, int& out) {
  // Six digits at most, so the value stays at or below 999999 and fits an int.
  if (field.empty() || field.size() > 6) return false;
  for (char c : field) {
    if (c < '0' || c > '9') return false;
  }
  out = parseInt(field);
  return true;
}

}  // namespace

bool ss_converted::ss_set_FEN(std::string_view ss_fen_str) {
  if (ss_fen_str.size() > kMaxFenLength) return false;
  const std::vector<std::string_view> fields = Fields(ss_fen_str);
  if (fields.size() != 6 || (fields[1] != "w" && fields[1] != "b")) return false;
  // Everything is read into a separate object and assigned at the end, so a refused text leaves
  // this board as it was. An accepted one replaces the whole object, the move list included.
  ss_converted read;
  read.ss_position.clear();
  if (!ReadBoard(fields[0], read.ss_position)) return false;
  // The text does not tell the mode, so ss_fischer has to be set before the call; it decides which
  // castling letters pass.
  const std::string_view castling = fields[2];
  // Chess960 also names castling rooks by their files.
  const std::string_view letters = ss_fischer ? "KQkqABCDEFGHabcdefgh" : "KQkq";
  if (castling != "-" && castling.find_first_not_of(letters) != std::string_view::npos) return false;
  const std::string_view ep = fields[3];
  if (ep != "-" && (!IsSquareName(ep) || (RankOf(ep) != 3 && RankOf(ep) != 6))) return false;
  if (!ReadCounter(fields[4], read.ss_halfmove) || !ReadCounter(fields[5], read.ss_fullmove)) return false;

  read.ss_sidemoves = fields[1] == "b" ? -1 : 1;
  read.ss_fischer = ss_fischer;
  // Needs the position read above, since it looks up the king and rooks on their squares.
  // FlagsFromFischerRecord then works from the record it leaves.
  read.ss_fisch_castl_save(castling);
  if (ss_fischer) {
    read.FlagsFromFischerRecord();
  } else {
    auto has = [&](char letter) { return castling.find(letter) != std::string_view::npos; };
    read.ss_wRRockmoved = !has('K');
    read.ss_wLRockmoved = !has('Q');
    read.ss_bRRockmoved = !has('k');
    read.ss_bLRockmoved = !has('q');
    // The king counts as moved only when both of its letters are missing: with "Kq" each king
    // keeps one side.
    read.ss_wKingmoved = !has('K') && !has('Q');
    read.ss_bKingmoved = !has('k') && !has('q');
  }
  // Only the file is kept, "e3" giving 5 and 0 meaning none; ss_get_FEN finds the rank again from
  // the side to move.
  read.ss_lastmovepawn = ep == "-" ? 0 : FileOf(ep);
  read.ss_start_FEN = std::string(ss_fen_str);
  *this = read;
  return true;
}

std::string ss_converted::ss_get_FEN() const {
  std::string fen;
  for (int rank = 8; rank >= 1; --rank) {
    int empty = 0;
    for (int file = 1; file <= 8; ++file) {
      const std::string what = ss_D_what_at(ss_convE2(rank, file));
      if (what.empty()) {
        ++empty;
        continue;
      }
      if (empty > 0) fen += static_cast<char>('0' + empty);
      empty = 0;
      const char letter = what[1] == 'p' ? 'P' : what[1];
      fen += what[0] == 'w' ? letter : static_cast<char>(letter - 'A' + 'a');
    }
    if (empty > 0) fen += static_cast<char>('0' + empty);
    if (rank > 1) fen += '/';
  }
  fen += ss_sidemoves == 1 ? " w " : " b ";
  std::string castling;
  if (ss_fischer) {
    FischerCastlingField('w', castling);
    FischerCastlingField('b', castling);
  } else {
    if (!ss_wKingmoved && !ss_wRRockmoved) castling += 'K';
    if (!ss_wKingmoved && !ss_wLRockmoved) castling += 'Q';
    if (!ss_bKingmoved && !ss_bRRockmoved) castling += 'k';
    if (!ss_bKingmoved && !ss_bLRockmoved) castling += 'q';
  }
  fen += castling.empty() ? "-" : castling;
  // The square a double step passed, while that pawn still stands where it went.
  const bool white_stepped = ss_sidemoves == -1;
  // With black to move and file 5 stored, the white pawn is looked for on e4 and e3 is written. No
  // enemy pawn has to be able to take it.
  const std::string pawn_square = ss_convE2(white_stepped ? 4 : 5, ss_lastmovepawn);
  const bool passed = ss_lastmovepawn != 0 && ss_D_what_at(pawn_square) == (white_stepped ? "wp" : "bp");
  fen += ' ';
  fen += passed ? ss_convE2(white_stepped ? 3 : 6, ss_lastmovepawn) : "-";
  fen += ' ' + std::to_string(ss_halfmove) + ' ' + std::to_string(ss_fullmove);
  return fen;
}

}  // namespace string_square
