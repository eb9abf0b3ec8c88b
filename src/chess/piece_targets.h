#pragma once
// The squares a piece can go to by its movement rules alone, as sets: whether a
// move leaves its own king attacked is not looked at.
#include "chess/bitboard.h"
#include "chess/position.h"

namespace chess {

// Straight steps of the pawn on `from` of `side`: one square forward onto an
// empty square, two from its start rank over an empty square.
Bitboard PawnPushes(const Position& pos, int from, int side);

// The squares the piece of `type` and `side` on `from` attacks and may move to:
// empty or enemy squares. A pawn gives its diagonal captures of enemy pieces
// only; the king its steps only.
Bitboard PieceReach(const Position& pos, PieceType type, int from, int side);

// The en-passant square when the pawn on `from` may capture onto it, else -1.
int EnPassantTarget(const Position& pos, int from);

// The king targets two files away that the rights, the pieces at home, the empty
// squares between and the unattacked squares the king crosses allow.
Bitboard CastlingTargets(const Position& pos, int from, int side);

// Every target of the piece on `from` by its movement rules, castling included.
Bitboard PseudoTargets(const Position& pos, int from);

}  // namespace chess
