#pragma once
// A self-contained chess rules library that keeps the whole position as text:
// one entry of five characters a piece, "wpe2;" (side, piece letter with "p" for
// a pawn, algebraic square, ";"), in any order. It knows legal moves with
// castling, en passant and promotion (also with the shuffled back ranks of
// Chess960), check, mate and stalemate, reads and writes FEN, and converts
// between coordinate moves and SAN.
//
// Squares are algebraic ("e2") in the queries and the D_ operations, two-digit
// rank then file ("25") in ss_moveto and ss_can_be_moved. Sides are "w" or "b".
// In Chess960 mode a castling move is written "000*" (queen side) or "00**"
// (king side) in every move form: as squares that is "00" to "0*" or "**".
#include <string>
#include <string_view>

namespace string_square {

class ss_converted {
 public:
  static constexpr std::string_view kStartPosition =
      "wpa2;wpb2;wpc2;wpd2;wpe2;wpf2;wpg2;wph2;wRa1;wNb1;wBc1;wQd1;wKe1;wBf1;wNg1;wRh1;"
      "bpa7;bpb7;bpc7;bpd7;bpe7;bpf7;bpg7;bph7;bRa8;bNb8;bBc8;bQd8;bKe8;bBf8;bNg8;bRh8;";

  // Chess960 castling moves of the side to move, in the move lists' form.
  static constexpr std::string_view kFischerQueenSide = "000*";
  static constexpr std::string_view kFischerKingSide = "00**";

  ss_converted();

  // --- Setting up ---------------------------------------------------------------
  // The start position (or ss_start_FEN when set), then the moves of the list in
  // the form of ss_moveslist; false, stopping there, at a move that is not legal.
  bool ss_set_start_position(std::string_view ss_mlist);
  // The whole text or nothing: on a fault the state stays as it was. The text
  // becomes the game's start (ss_start_FEN), and the move lists start empty.
  bool ss_set_FEN(std::string_view ss_fen_str);
  // Castling letters in the order K, Q, k, q (in Chess960 mode a rook that K or Q
  // would not name is written by its file letter); the half-move clock and the
  // full-move number as the game has counted them from its start.
  std::string ss_get_FEN() const;
  // Builds ss_fischer_cst from a FEN castling field and the position: a file
  // letter (A..H white, a..h black) names the castling rook directly; K and Q (k
  // and q) take the first rook, from the a-file on, on that side of the king.
  void ss_fisch_castl_save(std::string_view castling);

  // --- Moves ----------------------------------------------------------------------
  // Makes the move on the board whatever its legality (the legality test tries
  // moves this way); with ss_draw it is really played and recorded.
  void ss_moveto(std::string_view ss_from_at, std::string_view ss_to_at, bool ss_draw);
  // Plays a legal move of the side to move given by algebraic squares; false, with
  // nothing changed, for any other.
  bool ss_move_to(std::string_view ss_Zstr1, std::string_view ss_Zstr2);
  // Replays the game without its last move.
  void ss_take_back();
  // The last move played with its promotion suffix ("e7e8[N]"), or "".
  std::string ss_D_last_move_was() const;
  // Whether the piece on the origin may go to the target; with
  // ss_just_move_or_eat the own king's safety is not tested.
  bool ss_can_be_moved(std::string_view ss_from_at, std::string_view ss_to_at, bool ss_just_move_or_eat) const;
  bool ss_D_can_be_moved(std::string_view from, std::string_view to, bool ss_just_move_or_eat) const;
  bool ss_is_check_to_king(std::string_view ss_ZKcolor) const;
  // In check (or ss_just_mate given) and no legal move.
  bool ss_is_mate_to_king(std::string_view ss_ZKcolor, bool ss_just_mate) const;
  // No legal move and not in check.
  bool ss_is_pate_to_king(std::string_view ss_ZWcolor) const;
  bool ss_D_is_pate_to_king(std::string_view ss_ZWcolor) const;
  // The legal moves of the side to move as algebraic pairs, each followed by ",".
  std::string ss_get_next_moves() const;

  // --- Standard algebraic notation -----------------------------------------------
  // The coordinate move ("g1f3", "e7e8[Q]") a SAN text names for the side, or ""
  // when no legal move fits. Castling answers the king's move with "[0]" after it
  // ("e1g1[0]", or "00**[0]" in Chess960 mode); move lists read that suffix back.
  std::string ss_from_Crafty_standard(std::string_view ss_move, std::string_view ss_color47) const;
  // Plays the coordinate move ("e2e4", "e7e8[N]") and answers its SAN, with the
  // origin named as far as another piece of the kind could also reach the target
  // (file, else rank, else both), and "+" or "#"; "" when the move is not legal.
  std::string ss_to_Crafty_standard(std::string_view ss_move, std::string_view ss_color47);

  // --- Square queries (algebraic) --------------------------------------------------
  bool ss_is_empty(std::string_view square) const;
  // A piece of the other side than `color` stands on the square.
  bool ss_is_enemy(std::string_view square, std::string_view color) const;
  // Every square strictly between the two, on one line or diagonal, is empty.
  bool ss_is_emptyline(std::string_view from, std::string_view to) const;
  // Side and piece letter on the square ("wp", "bK"), or "".
  std::string ss_D_what_at(std::string_view square) const;

  // --- State ------------------------------------------------------------------------
  std::string ss_position;
  int ss_sidemoves = 1;  // 1 white, -1 black
  bool ss_wKingmoved = false;
  bool ss_bKingmoved = false;
  bool ss_wLRockmoved = false;
  bool ss_wRRockmoved = false;
  bool ss_bLRockmoved = false;
  bool ss_bRRockmoved = false;
  bool ss_w00 = false;
  bool ss_b00 = false;
  int ss_lastmovepawn = 0;  // file 1..8 of a pawn that just stepped twice
  std::string ss_become;    // promotion piece for the next move; a queen when empty
  std::string ss_become_from_engine;
  std::string ss_moveslist;
  std::string ss_moves2do;
  std::string ss_start_FEN;
  int ss_halfmove = 0;  // half-moves since the last capture or pawn move
  int ss_fullmove = 1;
  bool ss_fischer = false;
  // "{wK}" then the white king's entry, "{wLR}" and "{wRR}" then the entries of
  // the rooks that castle to the queen and king side; the same for black.
  std::string ss_fischer_cst;

 private:
  // The index of the entry standing on the square, or npos.
  size_t EntryAt(std::string_view square) const;
  void RemoveAt(std::string_view square);
  void Put(char side, char piece, std::string_view square);
  bool Reaches(std::string_view from, std::string_view to, char side, char piece) const;
  bool PawnMayGo(std::string_view from, std::string_view to, char side) const;
  bool CastlingAllowed(std::string_view from, std::string_view to, char side) const;
  bool IsAttacked(std::string_view square, char by_side) const;
  bool KeepsKingSafe(std::string_view from, std::string_view to, char side) const;
  bool HasLegalMove(char side) const;
  std::string KingSquare(char side) const;
  void MoveCastlingRook(std::string_view king_to, char side, std::string& steps);
  void UpdateRookFlags(std::string_view square);
  // The square of the record's entry after the tag ("wLR"), or "".
  std::string FischerSquare(std::string_view tag) const;
  // The castling flags as the record leaves them: a rook it names has not moved.
  void FlagsFromFischerRecord();
  bool FischerCastlingAllowed(int castle_side, char side) const;
  void MakeFischerCastle(int castle_side, bool ss_draw);
  void FischerCastlingField(char side, std::string& field) const;
  std::string FirstRook(char side, bool king_side) const;
  // Moves given either as squares or as a Chess960 castling code, in the form
  // ss_moveto takes.
  static std::string TwoDigit(std::string_view square_or_code);
  void EndTurn(char side, bool reset_halfmove);
  std::string CheckMark(char mover_side) const;
  std::string Disambiguation(std::string_view from, std::string_view to, char side, char piece) const;
};

}  // namespace string_square
