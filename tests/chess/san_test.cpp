/*
 * Checks algebraic notation both ways: WriteSan must name a move with just enough detail for its
 * position, and ReadSan must find the same move or refuse with an error text. Find supplies full
 * moves from the legal move list, so the tables can give them as plain coordinate text. One suite
 * runs each table row through writer and reader; the two plain tests cover looser spellings the
 * reader takes and texts it refuses.
 */
#include "chess/san.h"

#include <gtest/gtest.h>

#include "chess/fen.h"
#include "chess/movegen.h"

using namespace chess;

namespace {

Position Read(const char* fen) {
  const FenReadResult read = ReadFen(fen);
  EXPECT_TRUE(read.position) << fen << ": " << read.error;
  // A refused FEN is reported above and the test goes on with a default Position, so no empty
  // optional is dereferenced.
  return read.position.value_or(Position{});
}

// The legal move of the position with this coordinate text.
Move Find(const Position& pos, const std::string& text) {
  MoveList legal;
  GenerateLegalMoves(pos, legal);
  for (const Move& move : legal) {
    // The text includes the promotion letter, so b7b8Q and b7b8N find different moves although
    // their squares are the same.
    if (CoordinateText(move) == text) return move;
  }
  ADD_FAILURE() << text << " is not legal in " << WriteFen(pos);
  // The failure above does not stop the caller, which goes on with a default move.
  return {};
}

struct SanCase {
  const char* name;
  const char* fen;
  const char* move;
  const char* san;
};

// Names the case in listings and failure messages.
void PrintTo(const SanCase& c, std::ostream* os) { *os << c.name; }

// Three white knights reach d4: b3 shares its file with b5 and its rank with f3
// (both are named), f3 has a file of its own, b5 a rank of its own.
constexpr const char* kThreeKnights = "4k3/8/8/1N6/8/1N3N2/8/4K3 w - - 0 1";

// In the pinned_twin row the knight on f5 also aims at d4, but the rook on c5 pins it to the king
// on h5. Only legal moves count for telling pieces apart, so "Nd4" is enough.
const SanCase kSanCases[] = {
    {"pawn_push", kStartFen.data(), "e2e4", "e4"},
    {"knight", kStartFen.data(), "g1f3", "Nf3"},
    {"three_knights_both", kThreeKnights, "b3d4", "Nb3d4"},
    {"three_knights_file", kThreeKnights, "f3d4", "Nfd4"},
    {"three_knights_rank", kThreeKnights, "b5d4", "N5d4"},
    {"knights_file_black", "1n2k3/8/5n2/8/8/8/8/4K3 b - - 0 1", "b8d7", "Nbd7"},
    {"rooks_rank_low", "7k/8/8/4R3/8/8/8/K3R3 w - - 0 1", "e1e3", "R1e3"},
    {"rooks_rank_high", "7k/8/8/4R3/8/8/8/K3R3 w - - 0 1", "e5e3", "R5e3"},
    {"pinned_twin_needs_nothing", "4k3/8/8/1Nr2N1K/8/8/8/8 w - - 0 1", "b5d4", "Nd4"},
    {"pawn_capture", "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1", "e4d5", "exd5"},
    {"promotion", "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b7b8Q", "b8=Q+"},
    {"underpromotion", "4k3/1P6/8/8/8/8/8/4K3 w - - 0 1", "b7b8N", "b8=N"},
    {"promotion_capture_check", "3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1", "e7d8Q", "exd8=Q+"},
    {"castling_short_check", "5k2/8/8/8/8/8/8/4K2R w K - 0 1", "e1g1", "O-O+"},
    {"castling_long_black", "r3k3/8/8/8/8/8/8/4K3 b q - 0 1", "e8c8", "O-O-O"},
    {"en_passant", "4k3/8/8/3Pp3/8/8/8/4K3 w - e6 0 1", "d5e6", "dxe6"},
    {"mate", "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4", "h5f7", "Qxf7#"},
    {"king_capture", "4k3/8/8/8/8/8/4p3/4K3 w - - 0 1", "e1e2", "Kxe2"},
};

class SanTest : public ::testing::TestWithParam<SanCase> {};

TEST_P(SanTest, WritesTheMoveAndReadsItBack) {
  const SanCase& c = GetParam();
  const Position pos = Read(c.fen);
  const Move move = Find(pos, c.move);
  EXPECT_EQ(WriteSan(pos, move), c.san);
  const SanReadResult read = ReadSan(pos, c.san);
  ASSERT_TRUE(read.move) << read.error;
  EXPECT_EQ(CoordinateText(*read.move), c.move);
  // The coordinate text gives squares and promotion letter but not the kind of move, so the code
  // is compared separately.
  EXPECT_EQ(read.move->code, move.code);
}

INSTANTIATE_TEST_SUITE_P(Moves, SanTest, ::testing::ValuesIn(kSanCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty move means the text fits two knights: "Nbxd4" fits b3 and b5, "N3d4" fits b3 and f3.
// The marks are not held against the board: "Nfxd4" reads though d4 is empty, "Nfd4+" reads though
// it gives no check, and "Nc7" reads without the + it would earn.
TEST(SanReadTest, AcceptsFileRankOrBothAndOptionalMarks) {
  const Position knights = Read(kThreeKnights);
  const struct {
    const char* san;
    const char* move;
  } cases[] = {
      {"Nb3d4", "b3d4"}, {"Nbxd4", ""},    {"N3d4", ""},      {"Nf3d4", "f3d4"}, {"Nfd4+", "f3d4"},
      {"N5d4", "b5d4"},  {"Nb5d4", "b5d4"}, {"Nbd4", ""},     {"Nfxd4", "f3d4"}, {"Nc7", "b5c7"},
  };
  for (const auto& c : cases) {
    const SanReadResult read = ReadSan(knights, c.san);
    if (c.move[0] == '\0') {
      EXPECT_FALSE(read.move) << c.san << " names two knights";
    } else {
      ASSERT_TRUE(read.move) << c.san << ": " << read.error;
      EXPECT_EQ(CoordinateText(*read.move), c.move) << c.san;
    }
  }
  const Position start = Position::Start();
  EXPECT_TRUE(ReadSan(start, "Ngf3").move);  // more than needed is fine
  EXPECT_TRUE(ReadSan(start, "e4+").move);
}

TEST(SanReadTest, RefusesMalformedOrUnplayableText) {
  const Position start = Position::Start();
  const Position knights = Read(kThreeKnights);
  const Position promotion = Read("4k3/1P6/8/8/8/8/8/4K3 w - - 0 1");
  const Position castling = Read("4k3/8/8/8/8/8/8/4K2R w K - 0 1");
  const struct {
    // A reference, so the positions must outlive the table; they are locals declared before it.
    const Position& pos;
    std::string san;
  } cases[] = {
      {start, ""},         {start, "x"},        {start, "N"},        {start, "Nf"},      {start, "Nf9"},
      {start, "Nz3"},      {start, "nf3"},      {start, "Pe4"},      {start, "e"},       {start, "e9"},
      {start, "exd"},      {start, "e5"},       {start, "dxe3"},     {start, "Nf3++"},   {start, "e4 "},
      {start, "N@f3"},     {start, "O-O"},      {start, "Ke2"},      {start, "Qa1xb2=Q+"},
      {start, std::string("e4\0", 3)},           {start, std::string(1000, 'N')},
      {knights, "Nd4"},    {knights, "Nbd4"},   {promotion, "b8"},   {promotion, "b8=K"},
      {promotion, "b8="},  {promotion, "b8Q"},  {promotion, "b8=q"}, {castling, "0-0"},
      {castling, "O-O-O"}, {castling, "Kg1"},   {castling, "O-O-O-O"},
  };
  // Some rows differ from good text by little: "0-0" has zeros where this reader wants the letter
  // O, "Kg1" names the castling king's target square, and "b8Q" lacks the equals sign. The "e4\0"
  // row is built with an explicit length, since a plain C string would end at the zero byte and
  // become the legal "e4".
  for (const auto& c : cases) {
    const SanReadResult read = ReadSan(c.pos, c.san);
    EXPECT_FALSE(read.move) << "'" << c.san << "'";
    EXPECT_FALSE(read.error.empty()) << c.san;
  }
}

}  // namespace
