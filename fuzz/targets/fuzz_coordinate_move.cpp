// Coordinate move text as engines, the server and the online peer send it, read
// by the rules core and by the engine. An accepted text names two squares of the
// board and at most a promotion piece, and written again reads the same.
#include "chess/move_text.h"
#include "chess/square.h"
#include "engine/move.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::AsText(data, size));
  const std::optional<chess::CoordinateMove> move = chess::ParseCoordinateMove(text);
  if (move) {
    FUZZ_CHECK(chess::square::IsValid(move->from) && chess::square::IsValid(move->to), text);
    const char p = move->promotion;
    FUZZ_CHECK(p == '\0' || p == 'Q' || p == 'R' || p == 'B' || p == 'N', text);
    const std::string_view trimmed = chess::TrimBlanks(text);
    FUZZ_CHECK(trimmed.size() == 4 || trimmed.size() == 5, text);
    const std::string again_text =
        chess::square::Name(move->from) + chess::square::Name(move->to) + chess::PromotionText(*move);
    const std::optional<chess::CoordinateMove> again = chess::ParseCoordinateMove(again_text);
    FUZZ_CHECK(again && again->from == move->from && again->to == move->to && again->promotion == p, again_text);
  }
  const std::string logged = chess::LoggableText(text);
  for (char c : logged) FUZZ_CHECK(c >= 0x20 && c < 0x7f, logged);

  const Orlek::Chess::Engine::Move engine = Orlek::Chess::Engine::Move::ParseRegularCAN(text);
  if (!engine.IsEmpty()) {
    FUZZ_CHECK(engine.from < 64 && engine.to < 64, text);
    FUZZ_CHECK(engine.ToString().size() >= 4, text);
  }
  return 0;
}
