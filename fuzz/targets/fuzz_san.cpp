// Both move readers of standard algebraic notation, on a few positions that hold
// castling, en passant, promotions and pieces that need their origin named. The
// first byte picks the position, the rest is the text. A move either reader
// accepts is legal; the rules core's own text for it reads back as the same move
// in both readers.
#include <algorithm>
#include <iterator>
#include <vector>

#include "chess/fen.h"
#include "chess/movegen.h"
#include "chess/san.h"
#include "engine/chess_engine.h"
#include "engine/san_reader.h"
#include "engine_errors_only.h"
#include "fuzz_check.h"

namespace {

using Orlek::Chess::Engine::ChessEngine;

constexpr const char* kPositions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b KQkq - 0 1",
    "4k3/8/8/1N6/8/1N3N2/8/4K3 w - - 0 1",
    "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1",
    "rnbqkbnr/ppp2ppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
};

ChessEngine& Engine() {
  static ChessEngine* engine = [] {
    auto* built = new ChessEngine(nullptr, 1, {4, 4 * 256});
    built->SetLog(fuzz::EngineErrorsOnly());
    return built;
  }();
  return *engine;
}

bool SameSquares(const Orlek::Chess::Engine::Move& engineMove, const chess::Move& move) {
  // The engine numbers squares from a8, the rules core from a1.
  auto flip = [](int sq) { return (7 - sq / 8) * 8 + sq % 8; };
  return flip(engineMove.from) == move.from && flip(engineMove.to) == move.to;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::InputReader input(data, size);
  const char* fen = kPositions[input.Byte() % std::size(kPositions)];
  const std::string text(input.Rest());
  const chess::Position pos = *chess::ReadFen(fen).position;
  chess::MoveList legal;
  chess::GenerateLegalMoves(pos, legal);

  const chess::SanReadResult read = chess::ReadSan(pos, text);
  if (read.move) {
    FUZZ_CHECK(std::find(legal.begin(), legal.end(), *read.move) != legal.end(), text);
    const std::string written = chess::WriteSan(pos, *read.move);
    const chess::SanReadResult again = chess::ReadSan(pos, written);
    FUZZ_CHECK(again.move && *again.move == *read.move, written);
  }

  ChessEngine& engine = Engine();
  FUZZ_CHECK(engine.Initialize(fen), fen);
  std::string error;
  const auto engineRead = Orlek::Chess::Engine::ReadSanMove(engine, text, &error);
  if (engineRead) {
    const std::vector<Orlek::Chess::Engine::Move> engineLegal = engine.LegalMoves();
    FUZZ_CHECK(std::find(engineLegal.begin(), engineLegal.end(), *engineRead) != engineLegal.end(), text);
  }
  if (read.move) {
    const std::string written = chess::WriteSan(pos, *read.move);
    const auto engineAgain = Orlek::Chess::Engine::ReadSanMove(engine, written, &error);
    FUZZ_CHECK(engineAgain && SameSquares(*engineAgain, *read.move), written + ": " + error);
  }
  return 0;
}
