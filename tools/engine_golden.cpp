// Writes the engine's golden search table, which the engine suite checks every
// search against, so that work on the engine's speed cannot change what it plays:
//   engine-golden [--seed N] > tests/engine/golden_searches.tsv
// The positions come from seeded random games played with the engine's own move
// generation (captures, castling and promotions favoured by turns, so the games
// reach every phase), chosen to cover openings, middle games, endgames, checks,
// promotions, castling, en passant and positions without a legal move. Each is
// searched by the three engine sizes of the difficulty levels at depths 1 to 5.
#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/book_resources.h"
#include "engine/chess_engine.h"
#include "engine/move.h"
#include "seeded_random/random.h"

namespace {

using Orlek::Chess::Engine::ChessEngine;
using Orlek::Chess::Engine::FileBook;
using Orlek::Chess::Engine::Move;

constexpr int kRandomGames = 400;
constexpr int kPlayedGames = 12;
constexpr int kMaxPlies = 240;
constexpr int kDepths = 5;
// The sizes of the small, medium and full engines of the difficulty levels.
constexpr ChessEngine::Sizes kEngineSizes[] = {Orlek::Chess::Engine::kSmallEngine, Orlek::Chess::Engine::kMediumEngine,
                                               Orlek::Chess::Engine::kFullEngine};
constexpr uint32_t kEngineSeed = 1;

// The file book asset the game ships, read once.
const FileBook* AssetFileBook() {
  static const std::optional<FileBook> book =
      Orlek::Chess::Engine::LoadFileBook(std::string(ASSETS_DIR) + "/" + std::string(Orlek::Chess::Engine::kFileBookResource));
  return book ? &*book : nullptr;
}

std::string FenOf(const ChessEngine& engine, int fullMove) {
  static constexpr char kLetters[] = "pnbrqk";
  std::string fen;
  for (int row = 0; row < 8; ++row) {
    int empty = 0;
    for (int file = 0; file < 8; ++file) {
      const int square = row * 8 + file;
      if (engine.ColorAt(square) == ChessEngine::EMPTY) {
        ++empty;
        continue;
      }
      if (empty) fen += static_cast<char>('0' + empty);
      empty = 0;
      const char letter = kLetters[engine.PieceAt(square)];
      fen += engine.ColorAt(square) == ChessEngine::LIGHT ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    if (empty) fen += static_cast<char>('0' + empty);
    if (row < 7) fen += '/';
  }
  fen += engine.Side() == ChessEngine::LIGHT ? " w " : " b ";
  std::string castling;
  if (engine.Castle() & 1) castling += 'K';
  if (engine.Castle() & 2) castling += 'Q';
  if (engine.Castle() & 4) castling += 'k';
  if (engine.Castle() & 8) castling += 'q';
  fen += castling.empty() ? "-" : castling;
  fen += ' ';
  fen += engine.Ep() < 0 ? "-" : Orlek::Chess::Engine::SquareName(engine.Ep());
  fen += ' ' + std::to_string(engine.Fifty()) + ' ' + std::to_string(fullMove);
  return fen;
}

// What a position offers, for the choice of a varied set.
struct Features {
  bool noLegalMove = false;
  bool enPassant = false;
  bool castling = false;
  bool promotion = false;
  bool inCheck = false;
  bool played = false;  // reached by the engine's own moves
  int pieces = 0;       // on the board, kings and pawns included
  int fullMove = 1;
};

Features FeaturesOf(ChessEngine& engine, const std::vector<Move>& legal, int fullMove, bool played) {
  Features f;
  f.noLegalMove = legal.empty();
  f.inCheck = engine.InCheck(engine.Side());
  f.played = played;
  f.fullMove = fullMove;
  for (const Move& move : legal) {
    f.enPassant |= (move.bits & Move::EN_PASSANT) != 0;
    f.castling |= (move.bits & Move::CASTLE) != 0;
    f.promotion |= (move.bits & Move::PROMOTION) != 0;
  }
  for (int square = 0; square < 64; ++square) f.pieces += engine.ColorAt(square) != ChessEngine::EMPTY;
  return f;
}

// The kinds of position the table holds, rarest first: a position counts for the
// first kind it fits whose quota is still open.
struct Kind {
  const char* name;
  int quota;
  bool (*fits)(const Features&);
};
const Kind kKinds[] = {
    {"no legal move", 6, [](const Features& f) { return f.noLegalMove; }},
    {"en passant", 20, [](const Features& f) { return f.enPassant; }},
    {"castling", 20, [](const Features& f) { return f.castling; }},
    {"promotion", 25, [](const Features& f) { return f.promotion; }},
    {"check", 25, [](const Features& f) { return f.inCheck; }},
    {"played opening", 10, [](const Features& f) { return f.played && f.fullMove <= 10; }},
    {"played middle game", 40, [](const Features& f) { return f.played && f.fullMove > 10 && f.pieces > 12; }},
    {"played endgame", 10, [](const Features& f) { return f.played && f.pieces <= 12; }},
    {"opening", 30, [](const Features& f) { return f.fullMove <= 8 && f.pieces >= 28; }},
    {"endgame", 40, [](const Features& f) { return f.pieces <= 12; }},
    {"middle game", 40, [](const Features& f) { return f.pieces > 12 && f.fullMove > 8; }},
};

// Well-known test positions and the benchmark's middle games, searched as well.
constexpr const char* kFixedPositions[] = {
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 10",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 30",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 10",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 6",
    "r1bq1rk1/pp2bppp/2n1pn2/2pp4/3P4/2PBPN2/PP1N1PPP/R1BQ1RK1 w - - 0 8",
    "2kr3r/ppp2ppp/2n5/3q4/3P4/2P2N2/P4PPP/R2QR1K1 b - - 0 15",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "6k1/5p2/6p1/8/8/1P6/P4PPK/8 w - - 0 40",
    // At and near the half-move limit, where lines score as drawn.
    "7k/8/8/5Q2/8/8/8/K7 w - - 100 80",
    "8/k7/2Q5/3K4/8/8/8/8 w - - 98 89",
    // So many queens that the deepest searches stop at the node budget.
    "qqqqkqqq/8/8/8/8/8/8/QQQQKQQQ b - - 0 30",
};

// Castling, promotions and captures are taken by turns with a chance that differs
// from game to game, so some games keep their pieces long and others thin out.
Move RandomMove(const std::vector<Move>& legal, seeded_random::Random& random, int captureChance) {
  std::vector<Move> castles, promotions, captures;
  for (const Move& move : legal) {
    if (move.bits & Move::CASTLE) castles.push_back(move);
    if (move.bits & Move::PROMOTION) promotions.push_back(move);
    if (move.bits & Move::CAPTURE) captures.push_back(move);
  }
  auto pick = [&random](const std::vector<Move>& moves) {
    return moves[static_cast<size_t>(random.Range(0, static_cast<int>(moves.size())))];
  };
  if (!castles.empty() && random.Range(0, 100) < 70) return pick(castles);
  if (!promotions.empty() && random.Range(0, 100) < 60) return pick(promotions);
  if (!captures.empty() && random.Range(0, 100) < captureChance) return pick(captures);
  return pick(legal);
}

// Played games take the engine's own move at depth 2 three times in four (with
// its books, so they open as the game does), and a random move otherwise.
Move PlayedMove(const std::string& fen, const std::vector<Move>& legal, seeded_random::Random& random) {
  if (random.Range(0, 4) == 0) return RandomMove(legal, random, 50);
  ChessEngine player(AssetFileBook(), static_cast<uint32_t>(random.NextU32()));
  const Move wanted = Move::ParseRegularCAN(player.GetNextMove(fen, "", 2));
  // The move text read back carries no promotion; the engine promotes to a queen.
  for (const Move& move : legal) {
    if (move.from == wanted.from && move.to == wanted.to && (move.promote == 0 || move.promote == ChessEngine::QUEEN)) {
      return move;
    }
  }
  return legal.front();
}

struct ChosenPosition {
  std::string fen;
  std::string kind;
};

class PositionChooser {
 public:
  explicit PositionChooser(uint64_t seed) : random_(seed) {
    for (const char* fen : kFixedPositions) Keep(fen, "fixed");
  }

  void PlayGame(int game, bool played) {
    std::string fen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    const int captureChance = 10 + 80 * (game % 5) / 4;
    for (int ply = 0, fullMove = 1; ply < kMaxPlies; ++ply) {
      if (!engine_.Initialize(fen)) {
        std::fprintf(stderr, "engine-golden: position refused: %s\n", fen.c_str());
        return;
      }
      const std::vector<Move> legal = engine_.LegalMoves();
      const Features features = FeaturesOf(engine_, legal, fullMove, played);
      // Every few plies only, so one game does not fill a quota on its own.
      if (ply % 3 == game % 3 || features.noLegalMove) Consider(fen, features);
      if (legal.empty() || engine_.Fifty() >= 100) return;
      const bool lightMoved = engine_.Side() == ChessEngine::LIGHT;
      engine_.Make(played ? PlayedMove(fen, legal, random_) : RandomMove(legal, random_, captureChance));
      if (!lightMoved) ++fullMove;
      fen = FenOf(engine_, fullMove);
    }
  }

  const std::vector<ChosenPosition>& Chosen() const { return chosen_; }

  void Report() const {
    for (size_t k = 0; k < std::size(kKinds); ++k) {
      std::fprintf(stderr, "%s: %d of %d\n", kKinds[k].name, taken_[k], kKinds[k].quota);
    }
  }

 private:
  void Consider(const std::string& fen, const Features& features) {
    for (size_t k = 0; k < std::size(kKinds); ++k) {
      if (taken_[k] >= kKinds[k].quota || !kKinds[k].fits(features)) continue;
      if (Keep(fen, kKinds[k].name)) ++taken_[k];
      return;
    }
  }

  bool Keep(const std::string& fen, std::string kind) {
    if (!seen_.insert(fen).second) return false;
    for (char& c : kind) c = c == ' ' ? '_' : c;
    chosen_.push_back({fen, kind});
    return true;
  }

  seeded_random::Random random_;
  ChessEngine engine_{nullptr, kEngineSeed};
  std::array<int, std::size(kKinds)> taken_{};
  std::set<std::string> seen_;
  std::vector<ChosenPosition> chosen_;
};

std::vector<ChosenPosition> ChoosePositions(uint64_t seed) {
  PositionChooser chooser(seed);
  for (int game = 0; game < kPlayedGames; ++game) chooser.PlayGame(game, true);
  for (int game = 0; game < kRandomGames; ++game) chooser.PlayGame(game, false);
  chooser.Report();
  return chooser.Chosen();
}

void WriteTable(const std::vector<ChosenPosition>& positions) {
  std::printf("# The engine's answers, which work on its speed must keep. Written by engine-golden.\n"
              "# Tab-separated: kind of position, FEN, MAX_PLY of the engine, then for depths 1 to %d\n"
              "# the move (- for none), the score of the last finished iteration and the nodes searched.\n",
              kDepths);
  for (const ChosenPosition& position : positions) {
    for (const ChessEngine::Sizes& sizes : kEngineSizes) {
      std::printf("%s\t%s\t%d", position.kind.c_str(), position.fen.c_str(), sizes.MAX_PLY);
      for (int depth = 1; depth <= kDepths; ++depth) {
        ChessEngine engine(AssetFileBook(), kEngineSeed, sizes);
        const std::string move = engine.GetNextMove(position.fen, "", depth);
        std::printf("\t%s %d %llu", move.empty() ? "-" : move.c_str(), engine.LastScore(),
                    static_cast<unsigned long long>(engine.Nodes()));
      }
      std::printf("\n");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t seed = 23;
  if (argc == 3 && std::string_view(argv[1]) == "--seed") {
    const std::string_view text = argv[2];
    if (std::from_chars(text.data(), text.data() + text.size(), seed).ec != std::errc()) argc = 0;
  }
  if (argc != 1 && argc != 3) {
    std::fprintf(stderr, "usage: engine-golden [--seed N] > table.tsv\n");
    return 2;
  }
  WriteTable(ChoosePositions(seed));
  return 0;
}
