#pragma once
// The local chess engine: its own 10 x 12 mailbox board read from FEN, pseudo-legal
// move generation with legality settled by Make, an alpha-beta search with check
// extension, a capture search at the leaves and iterative deepening, a static
// evaluation, and the two opening books consulted in the first moves.
//
// Squares run a8 = 0 .. h1 = 63; only FEN and coordinate move text cross the
// engine's boundary. All working arrays are sized on construction, so the search
// allocates nothing.
#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine_log.h"
#include "engine/engine_sizes.h"
#include "engine/file_book.h"
#include "engine/move.h"
#include "engine/obook_mem.h"
#include "engine/parsed_fen.h"
#include "engine/pawn_structure_cache.h"
#include "seeded_random/random.h"

namespace Orlek::Chess::Engine {

struct ValuedMove {
  Move move;
  // Ordering score: higher is searched first.
  int score = 0;
};

// The undo record of one made move.
struct HistoryMove {
  Move move;
  int capture = 0;  // kind that stood on the target, EMPTY when none
  int castle = 0;
  int ep = -1;
  int fifty = 0;
};

class ChessEngine {
 public:
  static constexpr int LIGHT = 0, DARK = 1;
  static constexpr int PAWN = 0, KNIGHT = 1, BISHOP = 2, ROOK = 3, QUEEN = 4, KING = 5;
  static constexpr int EMPTY = 6;
  static constexpr int SQUARE_NO = 64, PIECE_TYPE_NO = 12;
  static constexpr int A8 = 0, B8 = 1, C8 = 2, D8 = 3, E8 = 4, F8 = 5, G8 = 6, H8 = 7;
  static constexpr int A1 = 56, B1 = 57, C1 = 58, D1 = 59, E1 = 60, F1 = 61, G1 = 62, H1 = 63;
  static constexpr int Settings_Default_ChessEngineMaxDepth = 10;
  static constexpr int Settings_Default_OpeningBookMaxMoveNo = 5;
  // Whatever MAX_MOV says, the shared move list has room for this many moves a
  // ply, so no position can overrun it.
  static constexpr int kMinMovesPerPly = 256;
  static constexpr int kMateScore = 10000;
  // Scores beyond this are mates; iterative deepening stops once it finds one.
  static constexpr int kMateFound = 9000;

  using Sizes = EngineSizes;
  // Nodes one request may search. Real games stay far below it (a few hundred
  // thousand nodes at the strongest level); positions built to explode the search,
  // such as many pawns about to promote, stop here and play the move of the last
  // finished iteration.
  static constexpr uint64_t kDefaultNodeBudget = 2'000'000;
  // The pawn placements an engine remembers the pawn terms of: 2^10.
  static constexpr int kPawnCacheBits = 10;

  // The seed drives the book draws. No device is needed: the caller passes what
  // it wants the engine to be. The engine reads no files: `fileBook` is the file
  // book it consults after the compiled-in one, read by the caller (null: none);
  // shared read-only, it must outlive the engine.
  ChessEngine(const FileBook* fileBook, uint32_t seed, Sizes sizes = {}, uint64_t nodeBudget = kDefaultNodeBudget);

  // Where the engine's log lines go from now on; an empty sink means standard error.
  void SetLog(EngineLog log) { log_ = std::move(log); }

  // --- Position ---------------------------------------------------------------
  // The whole text is checked first, and then the position: one king a side, at
  // most 16 pieces a side, the side not to move not in check. On any fault the
  // position stays as it was, a line is logged and the answer is false. Castling
  // rights and an en-passant square that cannot be used are dropped.
  bool ParseFEN(std::string_view fen);
  // ParseFEN, then the search tables start afresh.
  bool Initialize(std::string_view fen);

  void GeneratePlyMoves();
  void GeneratePlyCaptureMoves();
  // Makes a pseudo-legal move; false, with nothing changed, when it is illegal.
  bool Make(Move move);
  void TakeBack();
  bool InCheck(int side) const;
  bool Attacks(int square, int side) const;
  // The position key: never negative.
  int GetHashCode() const;

  // The moves generated for the current ply, in list order.
  std::span<const ValuedMove> PlyMoves() const;
  // The legal moves of the position in generation order (allocates; not for search).
  std::vector<Move> LegalMoves();

  // --- Search -----------------------------------------------------------------
  // The move for the position as coordinate text, or "" when there is none, when
  // a search is already running on this engine, or when the request fails (a bad
  // FEN, a search stopped by AbortMove, a full move list), which is logged.
  std::string GetNextMove(std::string_view fen, std::string_view repetitionMoveCandidate, int depth);
  // Makes a running search stop at its next node.
  void AbortMove() { thinking_.store(false, std::memory_order_relaxed); }
  // From the side to move's view, in centipawns, kept below the mate scores so
  // that no material edge outranks a mate or stops the deepening.
  int Evaluate();

  // --- Observation ------------------------------------------------------------
  int Side() const { return side_; }
  int XSide() const { return xside_; }
  int Castle() const { return castle_; }
  int Ep() const { return ep_; }
  int Fifty() const { return fifty_; }
  int Moves() const { return moves_; }
  int Ply() const { return ply_; }
  int ColorAt(int square) const { return color_[square]; }
  int PieceAt(int square) const { return piece_[square]; }
  bool Thinking() const { return thinking_.load(std::memory_order_relaxed); }
  bool HasFileBook() const { return book_ != nullptr; }
  // Replaces the compiled-in book and the shared file book (either may be null);
  // both must outlive the engine.
  void UseBooks(const OBookData* memory, const FileBook* file) {
    obookmem_.SetData(memory);
    book_ = file;
  }
  // Of the last request: nodes searched, the score of the last finished
  // iteration and its depth (both 0 for a book answer).
  uint64_t Nodes() const { return nodes_; }
  int LastScore() const { return lastScore_; }
  int LastDepth() const { return lastDepth_; }
  int MaxPly() const { return plyCapacity_; }
  // True when the last request stopped at the node budget.
  bool BudgetSpent() const { return budgetSpent_; }

 private:
  // The move of the last finished iteration.
  Move Think(int depth);
  int Search(int alpha, int beta, int depth);
  int QuiescentSearch(int alpha, int beta);
  void SortPV();
  void QuickSortMoveList(int from, int to);
  int PartitionMoveList(int from, int to);
  void StartOrderedMoves();
  int NextOrderedMove(int index);
  void UpdatePV(Move move);
  void CountNode();
  void TakeBackToRoot();
  Move FirstOrderedLegalMove();

  void AddPlyMove(int from, int to, int bits);
  void AddPlyPromotionMove(int from, int to, int bits);
  void AppendMove(Move move, int score);
  void GeneratePly(bool capturesOnly);
  uint64_t PiecesThatMayCapture() const;
  void GeneratePawnMoves(int square, bool capturesOnly);
  void GenerateStepperMoves(int square, uint64_t targets, bool capturesOnly);
  void GenerateSliderMoves(int square, bool capturesOnly);
  void GenerateCastling();
  void GenerateEnPassant();
  bool CastlingPathIsSafe(int target) const;
  void MoveRookForCastling(int kingTarget, bool undo);
  bool SliderAttacks(int square, int side, bool diagonal) const;

  // The only writers of the board: each keeps the square arrays and the sets of
  // squares by side and kind in step.
  void PutPiece(int square, int color, int kind);
  void EmptySquare(int square);
  void RebuildSquareSets();
  uint64_t Occupied() const { return occupied_[LIGHT] | occupied_[DARK]; }

  void Log(EngineLogLevel level, std::string_view text) const { WriteEngineLog(log_, level, text); }

  ParsedFen CurrentFields() const;
  void LoadFields(const ParsedFen& parsed);
  std::string BookMove();
  std::string LegalBookMove(int16_t bookMove, const char* bookName);

  int EvalLightPawn(int square) const;
  int EvalDarkPawn(int square) const;
  int EvalLightKingPawn(int file) const;
  int EvalDarkKingPawn(int file) const;
  int EvalKing(int side, int square, PawnStructure& pawns) const;
  int KingShelter(int side, int square) const;
  int EvalRook(int side, int square) const;
  void FindRearmostPawns();
  PawnStructure& EvalPawns();
  int EvalPieces(int side);

  Move& PV(int fromPly, int index) { return pv_[static_cast<size_t>(fromPly * plyCapacity_ + index)]; }

  // Sizes fixed on construction.
  int plyCapacity_;
  int moveCapacity_;

  std::vector<ValuedMove> moveList_;
  // Pivots of the move-list sorts still under way, ply by ply (see NextOrderedMove).
  std::vector<int> pivotStack_;
  std::vector<int> pivotCount_;
  std::vector<int> moveIndexList_;
  std::vector<Move> pv_;
  std::vector<int> pvLength_;
  bool followPV_ = false;
  std::atomic<bool> thinking_{false};
  const FileBook* book_ = nullptr;
  EngineLog log_;
  seeded_random::Random random_;
  int pawnRank_[2][10] = {};
  int pieceMat_[2] = {};
  int pawnMat_[2] = {};
  std::array<int, 64> color_{};
  std::array<int, 64> piece_{};
  // The squares of each side's pieces, in all and by kind.
  uint64_t occupied_[2] = {};
  uint64_t pieces_[2][6] = {};
  int side_ = LIGHT;
  int xside_ = DARK;
  int castle_ = 0;
  int ep_ = -1;
  int fifty_ = 0;
  int ply_ = 0;
  int moves_ = 1;
  std::array<int, 64 * 64> heuristicHistory_{};
  std::vector<HistoryMove> history_;
  Move repMove_;
  OBookMem obookmem_;

  PawnStructureCache pawnCache_;

  uint64_t nodeBudget_;
  bool budgetSpent_ = false;
  uint64_t nodes_ = 0;
  int lastScore_ = 0;
  int lastDepth_ = 0;
};

}  // namespace Orlek::Chess::Engine
