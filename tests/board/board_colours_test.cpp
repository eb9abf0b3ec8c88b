// The colours of the board sets, pieces and marks come from the authored colour
// table: every name the game scene asks for is there, and a colour line is read
// whole or not at all.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "board/asset_values.h"
#include "board_scene_fixture.h"
#include "platform/core/log.h"
#include "platform/runtime/render.h"

namespace {

using platform::Color;

// Has to match the wording of the log line, since the test below expects not to find it: after a
// change of wording there, that check would hold whatever happened.
constexpr const char* kMissingColour = "missing or not 3 or 4 numbers";

// One line of table text with the colour it must give, and whether a complaint must reach the log.
struct ColourCase {
  const char* name;
  const char* text;
  Color expected;
  bool logged;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }

class AssetColourTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(AssetColourTest, ReadsThreeOrFourNumbersElseGreyWithALogLine) {
  platform::LogCapture log;
  const AssetValues values = AssetValues::Parse(GetParam().text, "test");
  // Each case is asked for "c", so the Missing case defines only "d".
  const Color c = values.Colour("c");
  EXPECT_FLOAT_EQ(c.r, GetParam().expected.r);
  EXPECT_FLOAT_EQ(c.g, GetParam().expected.g);
  EXPECT_FLOAT_EQ(c.b, GetParam().expected.b);
  EXPECT_FLOAT_EQ(c.a, GetParam().expected.a);
  EXPECT_EQ(log.Contains("colour 'c' missing"), GetParam().logged);
}

// The opaque grey expected for a line that cannot be read whole; with two or five numbers none of
// them is used.
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

INSTANTIATE_TEST_SUITE_P(
    Lines, AssetColourTest,
    ::testing::Values(ColourCase{"Opaque", "c = 0.1 0.2 0.3\n", {0.1f, 0.2f, 0.3f, 1.0f}, false},
                      ColourCase{"WithAlpha", "c = 0.1 0.2 0.3 0.4\n", {0.1f, 0.2f, 0.3f, 0.4f}, false},
                      ColourCase{"TooFew", "c = 0.1 0.2\n", kGrey, true},
                      ColourCase{"TooMany", "c = 0.1 0.2 0.3 0.4 0.5\n", kGrey, true},
                      ColourCase{"Missing", "d = 0.1 0.2 0.3\n", kGrey, true}),
    [](const ::testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

// The parameter is the board style: 0 modern, 1 classic.
class BoardColoursTest : public BoardSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(BoardColoursTest, TheBoardSetWearsTheTablesColoursAndNoneIsMissing) {
  // Opened before the game starts, so that colours looked up while the scene is built are caught
  // too.
  platform::LogCapture log;
  StartGame(GameMode::TwoP, [](SessionManager::State& s) { s.style_board = GetParam(); });
  WaitSettled();
  EXPECT_FALSE(log.Contains(kMissingColour)) << "the colour table lacks a colour the game scene uses";
  // A failed ASSERT leaves this lambda, not the whole test.
  Run([&] {
    const platform::GameObject* set = platform::GameObject::FindWithTag("BoardSet");
    ASSERT_NE(set, nullptr);
    // The last character of the set's name selects the colour set and ends each key: a modern set
    // whose name ends in "2" looks up "modern_light2" for its light squares.
    const std::string colour_set(1, set->name().back());
    const AssetValues table = AssetValues::Load("board/board_colours.txt");
    const std::string family = GetParam() == 0 ? "modern" : "classic";
    // Pairs a child object of the set with the middle part of its key; the two names need not be
    // alike.
    const std::pair<const char*, const char*> kParts[] = {
        {"squares_light", "_light"}, {"squares_dark", "_dark"}, {"frame", "_frame"}, {"board_side_W", "_side_panel"}};
    for (const auto& [child, key] : kParts) {
      const platform::Transform* object = set->transform().Find(child);
      ASSERT_NE(object, nullptr) << child;
      const auto materials = object->gameObject().GetComponent<platform::Renderer>()->sharedMaterials();
      ASSERT_FALSE(materials.empty()) << child;
      EXPECT_EQ(materials[0]->color, table.Colour(family + key + colour_set)) << child;
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Families, BoardColoursTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == 0 ? "Modern" : "Classic");
                         });

}  // namespace
