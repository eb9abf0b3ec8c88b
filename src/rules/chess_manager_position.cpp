// ChessManager: the position, FEN and the move-code tables.
#include "platform/core/log.h"
#include "rules/chess_manager.h"
#include "chess/fen.h"
#include "chess/move_codes.h"
#include "chess/square.h"

using namespace chess;

using platform::Log;

// Translates between the board and fields of ChessManager and the Position that the chess rules
// work on. CurrentPosition gathers the fields into a Position and SetFromPosition writes one back,
// while FEN is read and written through the same type. Writing back puts new pieces on the board,
// so GetPieceMoves has to run before CheckLegalMove can rely on their move codes.
std::string ChessManager::Num_to_Index(int number) { return square::Name(number); }

int ChessManager::Index_To_Num(std::string_view name) { return square::FromName(name); }

int ChessManager::File_to_Digit(char letter) { return square::FileFromLetter(letter); }

// A letter that names no piece gives a default Piece, not an error.
ChessManager::Piece ChessManager::CreatePiece(char letter) {
  Piece piece;
  const PieceCode code = PieceFromFenLetter(letter);
  if (code == 0) return piece;
  piece.type = std::string(1, TypeLetter(TypeOf(code)));
  piece.side = SideOf(code);
  return piece;
}

Position ChessManager::CurrentPosition() const {
  Position pos;
  for (int sq = 0; sq < 64; ++sq) {
    const auto& piece = board[sq];
    // A piece whose type is not exactly one letter is treated as an empty square.
    if (!piece || piece->type.size() != 1) continue;
    const PieceType type = TypeFromLetter(piece->type[0]);
    if (type != kNoPiece) pos.Put(sq, MakePiece(type, piece->side > 0 ? kWhite : kBlack));
  }
  pos.active_side = active_side > 0 ? kWhite : kBlack;
  pos.castling = {castling_white_kingside, castling_white_queenside, castling_black_kingside,
                  castling_black_queenside};
  // Any value that is not a square becomes -1, the single form for no en passant, so that keys and
  // FEN compare alike.
  pos.enpassant_square = square::IsValid(enpassant_square) ? enpassant_square : -1;
  pos.halfmove = halfmove;
  pos.fullmove = fullmove;
  return pos;
}

// Replaces each piece whole, which drops its old move codes. S().fen is not touched; the callers
// write it themselves.
void ChessManager::SetFromPosition(const Position& pos) {
  for (int sq = 0; sq < 64; ++sq) {
    const PieceCode code = pos.At(sq);
    if (code == 0) {
      board[sq].reset();
      continue;
    }
    Piece piece;
    piece.type = std::string(1, TypeLetter(TypeOf(code)));
    piece.side = SideOf(code);
    board[sq] = piece;
  }
  active_side = pos.active_side;
  castling_white_kingside = pos.castling.white_kingside;
  castling_white_queenside = pos.castling.white_queenside;
  castling_black_kingside = pos.castling.black_kingside;
  castling_black_queenside = pos.castling.black_queenside;
  enpassant_square = pos.enpassant_square;
  halfmove = pos.halfmove;
  fullmove = pos.fullmove;
}

bool ChessManager::Fen_to_Board(std::string_view fen_text) {
  const FenReadResult read = ReadFen(fen_text);
  if (!read.position) {
    Log::Error("Fen_to_Board: FEN refused, position unchanged: " + read.error);
    return false;
  }
  SetFromPosition(*read.position);
  // Written anew from the position that was read, not copied from the input, so S().fen has the
  // same form as after a move.
  S().fen = WriteFen(*read.position);
  return true;
}

std::string ChessManager::Board_to_Fen() const { return WriteFen(CurrentPosition()); }

// Works from the board as it stands and overwrites the codes of both sides' pieces, so call it
// after each change of position.
void ChessManager::GetPieceMoves(bool king_safety_check) {
  const MoveCodeTable table = ComputeMoveCodes(CurrentPosition(), king_safety_check);
  for (int sq = 0; sq < 64; ++sq) {
    if (!board[sq]) continue;
    for (int to = 0; to < 64; ++to) board[sq]->moves[to] = table.At(sq, to);
  }
  w_has_moves = table.white_has_moves;
  b_has_moves = table.black_has_moves;
  if (king_safety_check) KingsCondition();
}

void ChessManager::KingsCondition() {
  const Position pos = CurrentPosition();
  wKing_sq = pos.KingSquare(kWhite);
  bKing_sq = pos.KingSquare(kBlack);
  wKing_check = pos.InCheck(kWhite);
  bKing_check = pos.InCheck(kBlack);
}

bool ChessManager::CheckLegalMove(int from, int to) const {
  // The squares are tested before board is indexed, so numbers outside 0 to 63 are simply not
  // legal.
  if (!square::IsValid(from) || !square::IsValid(to) || !board[from]) return false;
  // Only the side to move may move: a move of the other side's piece, from an
  // engine or a peer, would corrupt the game.
  if (board[from]->side != active_side) return false;
  // The codes are those of the latest GetPieceMoves pass; SetUpPosition and BoardPiecesUpdate both
  // finish with the king check on.
  return IsLegalCode(board[from]->moves[to]);
}
