// The engine's answers over a recorded table of positions (golden_searches.tsv,
// written by the engine-golden tool): for each engine size of the difficulty
// levels and each depth from 1 to 5, the move, the score and the number of nodes
// searched must stay exactly as recorded. Equal node counts show the same search,
// not only the same result, so work on the engine's speed cannot change its play.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine_test_support.h"

namespace engine_test {
namespace {

constexpr const char* kTablePath = TESTS_DIR "/engine/golden_searches.tsv";

struct GoldenAnswer {
  std::string move;  // "" for none
  int score = 0;
  uint64_t nodes = 0;
};

struct GoldenSearches {
  int maxPly = 0;
  std::vector<GoldenAnswer> byDepth;  // depth 1 first
};

struct GoldenPosition {
  int index = 0;
  std::string kind;
  std::string fen;
  std::vector<GoldenSearches> engines;
};

void PrintTo(const GoldenPosition& position, std::ostream* out) {
  *out << position.kind << " " << position.fen;
}

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

// One line per position and engine size; the lines of one position follow each
// other. A line that does not read leaves the table empty, which fails below.
std::vector<GoldenPosition> LoadTable() {
  std::vector<GoldenPosition> positions;
  std::ifstream in(kTablePath);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = SplitTabs(line);
    if (fields.size() < 4) return {};
    if (positions.empty() || positions.back().fen != fields[1]) {
      positions.push_back({static_cast<int>(positions.size()), fields[0], fields[1], {}});
    }
    GoldenSearches searches{std::stoi(fields[2]), {}};
    for (size_t i = 3; i < fields.size(); ++i) {
      std::istringstream answer(fields[i]);
      GoldenAnswer a;
      if (!(answer >> a.move >> a.score >> a.nodes)) return {};
      if (a.move == "-") a.move.clear();
      searches.byDepth.push_back(a);
    }
    positions.back().engines.push_back(searches);
  }
  return positions;
}

const std::vector<GoldenPosition>& Table() {
  static const std::vector<GoldenPosition> table = LoadTable();
  return table;
}

TEST(GoldenSearchTableTest, TableIsReadWhole) {
  ASSERT_FALSE(Table().empty()) << kTablePath << " is missing or has a line that does not read";
  for (const GoldenPosition& position : Table()) {
    EXPECT_EQ(position.engines.size(), 3u) << position.fen;
  }
}

class GoldenSearchTest : public EngineTest, public ::testing::WithParamInterface<GoldenPosition> {};

TEST_P(GoldenSearchTest, AnswersScoresAndNodeCountsStayAsRecorded) {
  const GoldenPosition& position = GetParam();
  for (const GoldenSearches& searches : position.engines) {
    for (size_t i = 0; i < searches.byDepth.size(); ++i) {
      const int depth = static_cast<int>(i) + 1;
      const GoldenAnswer& want = searches.byDepth[i];
      // Every search on a fresh engine, as the table was written.
      ChessEngine engine(AssetFileBook(), 1, {searches.maxPly, searches.maxPly * 40});
      const std::string move = engine.GetNextMove(position.fen, "", depth);
      SCOPED_TRACE(testing::Message() << "MAX_PLY " << searches.maxPly << ", depth " << depth);
      EXPECT_EQ(move, want.move);
      EXPECT_EQ(engine.LastScore(), want.score);
      EXPECT_EQ(engine.Nodes(), want.nodes);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Recorded, GoldenSearchTest, ::testing::ValuesIn(Table()),
                         [](const ::testing::TestParamInfo<GoldenPosition>& info) {
                           return "n" + std::to_string(info.param.index) + "_" + info.param.kind;
                         });

}  // namespace
}  // namespace engine_test
