// The cross-promotion catalogue text: good, short and damaged catalogues.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "services/catalogue.h"

namespace {

// Feeds small catalogue texts to ParseCatalogue and checks which games it keeps and what it logs
// about the rest. A game is three lines in a fixed order: title, package id, description. Each row
// of the table at the bottom holds a text and the expected results, and the parameterised test
// runs once per row. The three expected vectors are parallel, so entry i of each belongs to the
// same game.
struct CatalogueCase {
  const char* name;
  std::string text;
  std::vector<std::string> titles;
  std::vector<std::string> ids;
  std::vector<std::string> descriptions;
  // Expected number of "contents has error." lines. In the rows below it is the number of lines in
  // a text too short for one game: 1 for "T1", 2 for a title and an id.
  size_t error_lines;
  size_t dropped_lines;
};

void PrintTo(const CatalogueCase& c, std::ostream* os) { *os << c.name; }

class CatalogueTest : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(CatalogueTest, KeepsWholeGamesOnly) {
  const CatalogueCase& c = GetParam();
  // The capture has to exist before the parse, since the counts below are taken from what is
  // logged during it.
  platform::LogCapture log;
  const std::vector<CatalogueGame> games = ParseCatalogue(c.text);
  std::vector<std::string> titles, ids, descriptions;
  for (const CatalogueGame& g : games) {
    titles.push_back(g.title);
    ids.push_back(g.package_id);
    descriptions.push_back(g.description);
  }
  // Whole vectors are compared, so a missing game, an extra one or a changed order fails too.
  EXPECT_EQ(titles, c.titles);
  EXPECT_EQ(ids, c.ids);
  EXPECT_EQ(descriptions, c.descriptions);
  EXPECT_EQ(log.Count("contents has error."), c.error_lines);
  EXPECT_EQ(log.Count("is dropped"), c.dropped_lines);
}

// The final line feed matters: "T1\ncom.a.one" has only two lines and is refused, while the same
// text ending in a line feed has an empty third line, which is taken as an empty description.
INSTANTIATE_TEST_SUITE_P(
    Texts, CatalogueTest,
    ::testing::Values(
        CatalogueCase{"TwoGames", "T1\ncom.a.one\nD1\nT2\ncom.a.two\nD2\n", {"T1", "T2"}, {"com.a.one", "com.a.two"},
                      {"D1", "D2"}, 0, 0},
        CatalogueCase{"WindowsLineEnds", "T1\r\ncom.a.one\r\nD1\r\n", {"T1"}, {"com.a.one"}, {"D1"}, 0, 0},
        CatalogueCase{"NoFinalLineFeed", "T1\ncom.a.one\nD1", {"T1"}, {"com.a.one"}, {"D1"}, 0, 0},
        CatalogueCase{"EmptyDescription", "T1\ncom.a.one\n\nT2\ncom.a.two\nD2", {"T1", "T2"},
                      {"com.a.one", "com.a.two"}, {"", "D2"}, 0, 0},
        // A bad package id takes its whole game with it, so later ids never move up a title.
        CatalogueCase{"InvalidPackageId", "T1\ncom.a1\nD1\nT2\nnot a package\nD2\nT3\ncom.a3\nD3\n", {"T1", "T3"},
                      {"com.a1", "com.a3"}, {"D1", "D3"}, 0, 1},
        CatalogueCase{"EmptyTitleDropsItsGroup", "\ncom.a.one\nD1\nT2\ncom.a.two\nD2\n", {"T2"}, {"com.a.two"},
                      {"D2"}, 0, 1},
        CatalogueCase{"IdWithAShellCharacter", "T1\ncom.a;rm\nD1\n", {}, {}, {}, 0, 1},
        CatalogueCase{"TruncatedLastGame", "T1\ncom.a.one\nD1\nT2\n", {"T1"}, {"com.a.one"}, {"D1"}, 0, 1},
        CatalogueCase{"TwoLinesWithoutLineFeed", "T1\ncom.a.one", {}, {}, {}, 2, 0},
        CatalogueCase{"TwoLinesWithLineFeed", "T1\ncom.a.one\n", {"T1"}, {"com.a.one"}, {""}, 0, 0},
        CatalogueCase{"OneLine", "T1", {}, {}, {}, 1, 0},
        CatalogueCase{"Empty", "", {}, {}, {}, 0, 0}),
    [](const ::testing::TestParamInfo<CatalogueCase>& info) { return std::string(info.param.name); });

}  // namespace
