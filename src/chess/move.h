#pragma once
// One move of a Position, its code, and a fixed-capacity list of moves.
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

namespace chess {

// The code of a piece towards one target square. Quiet, Capture and Castling are
// legal; KingExposed marks a move the piece could make were its own king not left
// attacked by it (the board view dims those).
enum MoveCode : int8_t {
  kNoMove = 0,
  kQuiet = 1,
  kCapture = 2,
  kKingExposed = 3,
  kCastling = 4,
};

constexpr bool IsLegalCode(int code) {
  return code == kQuiet || code == kCapture || code == kCastling;
}

struct Move {
  int8_t from = -1;
  int8_t to = -1;
  // 'Q', 'R', 'B' or 'N' for a promotion, '\0' otherwise.
  char promotion = '\0';
  MoveCode code = kNoMove;

  bool operator==(const Move&) const = default;
};

// Coordinate text: origin and target names and the promotion letter, "e7e8Q".
std::string CoordinateText(const Move& move);

// Room for every move a position can hold: no piece has more than 27 moves
// (a queen; a pawn has at most 12 counting each promotion), and there are at
// most 64 pieces, so even a position read from an arbitrary FEN fits.
class MoveList {
 public:
  static constexpr size_t kCapacity = 64 * 27;

  // The guard never triggers by the bound above; it keeps a write in bounds
  // should that reasoning ever be broken by a change.
  void Add(const Move& move) {
    if (size_ < kCapacity) new (&storage_[size_++ * sizeof(Move)]) Move(move);
  }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const Move& operator[](size_t i) const { return data()[i]; }
  const Move* begin() const { return data(); }
  const Move* end() const { return data() + size_; }

 private:
  // Raw storage: a list is made at every node of a search, and constructing
  // all its slots would cost more than generating the moves.
  const Move* data() const { return std::launder(reinterpret_cast<const Move*>(storage_)); }

  alignas(Move) unsigned char storage_[kCapacity * sizeof(Move)];
  size_t size_ = 0;
};

}  // namespace chess
