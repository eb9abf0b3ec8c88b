// The rules core's position text reader. An accepted text is a position a game
// could reach; it writes back to a text that reads as the same position and
// writes the same again; every legal move leaves the mover's king safe and is
// taken back exactly, and the moves counted are the moves listed.
#include "chess/fen.h"
#include "chess/movegen.h"
#include "chess/position_checks.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::AsText(data, size));
  const chess::FenReadResult read = chess::ReadFen(text);
  if (!read.position) {
    FUZZ_CHECK(!read.error.empty(), text);
    return 0;
  }
  const chess::Position& pos = *read.position;
  FUZZ_CHECK(chess::ImpossiblePositionReason(pos).empty(), text);
  const std::string written = chess::WriteFen(pos);
  const chess::FenReadResult again = chess::ReadFen(written);
  FUZZ_CHECK(again.position.has_value(), written + ": " + again.error);
  FUZZ_CHECK(*again.position == pos, written);
  FUZZ_CHECK(chess::WriteFen(*again.position) == written, written);

  chess::MoveList moves;
  chess::GenerateLegalMoves(pos, moves);
  for (const chess::Move& move : moves) {
    chess::Position after = pos;
    const chess::Position::Undo undo = after.Make(move);
    FUZZ_CHECK(!after.InCheck(pos.active_side), written + " " + chess::CoordinateText(move));
    after.TakeBack(move, undo);
    FUZZ_CHECK(after == pos, written + " " + chess::CoordinateText(move));
  }
  FUZZ_CHECK(moves.empty() != chess::HasLegalMove(pos, pos.active_side), written);
  FUZZ_CHECK(chess::CountLegalMoves(pos) == moves.size(), written);
  return 0;
}
