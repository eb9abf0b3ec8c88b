/*
 * Tests how OrlekManager turns a level into an engine and a search depth, and how its answer
 * reaches the receiver. The fixture creates the manager inside a headless device and gives it a
 * recording receiver; Init then sets the level and Move sends a position and reads the answer,
 * which has arrived by the time EngineMove returns. A level has to be set before a move is asked
 * for. The move number in a FEN decides whether a book or a search answers, so the positions are
 * chosen for the path a test needs. Tests that need a fresh manager or a fixed clock build their
 * own device.
 */
#include "rules/orlek_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/core/log.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/world.h"

namespace {

using Orlek::Chess::Engine::ChessEngine;

// Full-move numbers past the books, so every answer comes from an engine.
constexpr const char* kMateInOne = "6k1/5ppp/8/8/8/8/8/R6K w - - 0 10";
// The rook goes to b8 with check, the a8 rook must take it, and the b1 rook takes back with mate:
// three plies.
constexpr const char* kMateInTwo = "r6k/6pp/8/8/8/8/1R6/1R5K w - - 0 10";
constexpr const char* kMiddleGame = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 6";
// Move number 1 keeps this position within the books, unlike the ones above.
constexpr const char* kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Answers are kept in order, empty ones included, so a test can tell an answer without text from
// no answer at all.
struct RecordingReceiver : EngineAnswerReceiver {
  void OnEngineAnswer(const std::string& answer) override { answers.push_back(answer); }
  std::vector<std::string> answers;
};

// A rules core that lives in the world, as the real one does.
class ReceiverComponent : public platform::Component, public RecordingReceiver {};

class OrlekManagerTest : public ::testing::Test {
 protected:
  explicit OrlekManagerTest(uint64_t seed = 99) : host_(Options(seed)) {
    host_.Run([&] {
      manager_ = &platform::GameObject::Create("Orlek").AddComponent<OrlekManager>();
      manager_->SetChessManager(&receiver_);
    });
  }

  static platform::DeviceOptions Options(uint64_t seed) {
    platform::DeviceOptions options;
    options.random_seed = seed;
    return options;
  }

  // Asks for a move inside the device and answers it.
  std::string Move(const char* fen) {
    // The receiver collects answers for the whole test, so the check compares with the count
    // before the request. It does not stop the test on failure, which is why the return below
    // guards against an empty list.
    const size_t before = receiver_.answers.size();
    host_.Run([&] { manager_->EngineMove(fen); });
    EXPECT_EQ(receiver_.answers.size(), before + 1) << "exactly one answer per request";
    return receiver_.answers.empty() ? "" : receiver_.answers.back();
  }

  void Init(int level) {
    host_.Run([&] { manager_->InitEngineDifficulty(level); });
  }

  platform::HeadlessHost host_;
  RecordingReceiver receiver_;
  // The object belongs to the world inside host_; this pointer is valid only as long as the host
  // lives.
  OrlekManager* manager_ = nullptr;
};

TEST_F(OrlekManagerTest, BeforeALevelIsSetEngineMoveDoesNothing) {
  host_.Run([&] { manager_->EngineMove(kMateInOne); });
  EXPECT_TRUE(receiver_.answers.empty());
}

// Levels up to 2 use the weak mode, with a chance of 50 from 0 downwards, 70 at 1 and 100 at 2.
// From 3 on the depth is the level less 2, and levels above 6 count as 6: 9 gives depth 4 and logs
// "ai_level 6".
TEST_F(OrlekManagerTest, TheLevelTableGivesTheModeChanceAndDepth) {
  struct Case {
    int asked;
    bool weak;
    int chance;  // weak mode only
    int depth;   // full engine only
    const char* logLine;
  } cases[] = {
      {-4, true, 50, 0, nullptr},     {0, true, 50, 0, nullptr},       {1, true, 70, 0, nullptr},
      {2, true, 100, 0, nullptr},     {3, false, 0, 1, "ai_level 3"},  {4, false, 0, 2, "ai_level 4"},
      {5, false, 0, 3, "ai_level 5"}, {6, false, 0, 4, "ai_level 6"},  {7, false, 0, 4, "ai_level 6"},
      {9, false, 0, 4, "ai_level 6"}, {15, false, 0, 4, "ai_level 6"},
  };
  for (const Case& c : cases) {
    // Each case needs a new manager because a weak level leaves the depth of an earlier level in
    // place.
    platform::HeadlessHost host;
    host.Run([&] {
      auto& manager = platform::GameObject::Create("Orlek").AddComponent<OrlekManager>();
      platform::LogCapture log;
      manager.InitEngineDifficulty(c.asked);
      EXPECT_TRUE(manager.initialized());
      EXPECT_EQ(manager.usesDicedMove(), c.weak) << c.asked;
      if (c.weak) {
        EXPECT_EQ(manager.dicedChance(), c.chance) << c.asked;
        EXPECT_FALSE(log.Contains("ai_level")) << c.asked;
      } else {
        EXPECT_EQ(manager.searchDepth(), c.depth) << c.asked;
        EXPECT_EQ(log.Count("ai_level"), 1u) << c.asked;
        EXPECT_TRUE(log.Contains(c.logLine)) << c.asked;
      }
    });
  }
}

// The depths are what the mates need: one ply for the first, within the depth of 2, and three for
// the second, which level 5 just reaches.
TEST_F(OrlekManagerTest, MatesAreFoundAtTheLevelsDepths) {
  Init(4);  // depth 2
  EXPECT_EQ(Move(kMateInOne), "a1a8");
  Init(5);  // depth 3
  EXPECT_EQ(Move(kMateInTwo), "b2b8");
  EXPECT_EQ(manager_->lastEngine()->LastScore(), 9997);
}

// Level 4 stores a depth of 2 and level 1 changes only the mode and the chance, so the weak engine
// searches two plies here. The order of the two Init calls matters.
TEST_F(OrlekManagerTest, WeakModeKeepsTheDepthOfAnEarlierLevel) {
  Init(4);
  Init(1);
  EXPECT_TRUE(manager_->usesDicedMove());
  EXPECT_EQ(manager_->searchDepth(), 2);
  EXPECT_FALSE(Move(kMiddleGame).empty());
  EXPECT_EQ(manager_->lastEngine()->LastDepth(), 2);
}

// Without an earlier full level the stored depth is still 0, yet the search must run one ply to
// have a move to give.
TEST_F(OrlekManagerTest, WeakModeDepthIsZeroOnANewManagerAndSearchesOnePly) {
  Init(2);
  EXPECT_EQ(manager_->searchDepth(), 0);
  EXPECT_FALSE(Move(kMiddleGame).empty());
  EXPECT_EQ(manager_->lastEngine()->LastDepth(), 1);
}

// MaxPly tells the two engines apart: 3 for the medium one, 2 for the small one. A chance of 100
// gives the medium one each time; at 50, thirty requests leave ample room for both to appear.
TEST_F(OrlekManagerTest, LevelTwoAlwaysUsesTheMediumEngineAndLevelZeroMixesInTheSmallOne) {
  auto sizesUsed = [&](int level) {
    Init(level);
    std::set<int> sizes;
    for (int i = 0; i < 30; ++i) {
      Move(kMiddleGame);
      sizes.insert(manager_->lastEngine()->MaxPly());
    }
    return sizes;
  };
  EXPECT_EQ(sizesUsed(2), (std::set<int>{3}));
  EXPECT_EQ(sizesUsed(0), (std::set<int>{2, 3}));
}

// A node count of 0 shows that no search took place and the move came from a book, in weak mode as
// well as with the full engine.
TEST_F(OrlekManagerTest, OpeningsComeFromTheBooksAtEveryLevel) {
  for (int level : {0, 3, 6}) {
    Init(level);
    EXPECT_FALSE(Move(kStartFen).empty()) << level;
    EXPECT_EQ(manager_->lastEngine()->Nodes(), 0u) << level;
  }
}

// The side to move after `move` is mated.
bool Mates(const char* fen, const std::string& move) {
  // The move is looked up by its text among the legal ones and then made. Mate needs both
  // conditions, check and no legal reply; without the check a stalemate would pass. A rejected FEN
  // or a move that is not legal gives false.
  ChessEngine engine(nullptr, 0);
  if (!engine.Initialize(fen)) return false;
  for (const Orlek::Chess::Engine::Move& legal : engine.LegalMoves()) {
    if (legal.ToString() != move) continue;
    engine.Make(legal);
    return engine.InCheck(engine.Side()) && engine.LegalMoves().empty();
  }
  return false;
}

TEST_F(OrlekManagerTest, AHugeMaterialEdgeIsPlayedOutByTheSearchNotByTheLastResort) {
  // So much material that every static score once left the search window, and
  // the first generated move, a stalemate, was played with mates in one on the board.
  const char* overflowing = "R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - - 0 10";
  for (int level : {0, 6}) {
    Init(level);
    platform::LogCapture log;
    const std::string move = Move(overflowing);
    EXPECT_FALSE(move.empty()) << level;
    EXPECT_FALSE(log.Contains("playing the first legal move")) << level;
    // Only the full engine is held to finding a mate; at level 0 it is enough that the search
    // supplies the move.
    if (level == 6) {
      EXPECT_TRUE(Mates(overflowing, move)) << move;
    }
  }
}

// Both cases must still call the receiver once, with empty text, since a caller waiting for an
// answer would otherwise wait on. In the first, the queen on g6 covers g7, g8 and h7 without
// giving check.
TEST_F(OrlekManagerTest, APositionWithoutAMoveOrABadFenIsAnsweredWithNoText) {
  Init(3);
  EXPECT_EQ(Move("7k/8/6Q1/8/8/8/8/K7 b - - 0 10"), "");  // stalemate
  platform::LogCapture log;
  EXPECT_EQ(Move("not a position"), "");
  EXPECT_TRUE(log.Contains("FEN rejected"));
}

TEST_F(OrlekManagerTest, ADestroyedRulesCoreGetsNoAnswer) {
  host_.Run([&] {
    auto& core = platform::GameObject::Create("Chess").AddComponent<ReceiverComponent>();
    manager_->SetChessManager(&core);
    manager_->InitEngineDifficulty(3);
    manager_->EngineMove(kMateInOne);
    // Counted before the object is destroyed, as core may not be read afterwards.
    EXPECT_EQ(core.answers.size(), 1u);
    platform::DestroyImmediate(core.gameObject());
    manager_->EngineMove(kMateInOne);  // must not reach the destroyed receiver
  });
}

// The clock is fixed along with the seed, so two separate devices start from equal conditions.
// Level 0 brings in the choice between engines and the start position the books, so the comparison
// covers both.
TEST_F(OrlekManagerTest, TheSameSeedPlaysTheSameMoves) {
  auto play = [](uint64_t seed) {
    platform::ManualClock clock(637'000'000'000'000'000);
    platform::DeviceOptions options;
    options.random_seed = seed;
    options.clock = &clock;
    platform::HeadlessHost host(options);
    RecordingReceiver receiver;
    host.Run([&] {
      auto& manager = platform::GameObject::Create("Orlek").AddComponent<OrlekManager>();
      manager.SetChessManager(&receiver);
      manager.InitEngineDifficulty(0);
      for (const char* fen : {kStartFen, kMiddleGame, kStartFen, kMiddleGame, kStartFen})
        manager.EngineMove(fen);
    });
    return receiver.answers;
  };
  EXPECT_EQ(play(3), play(3));
}

}  // namespace
