// The replay file: saving puts the newest game first in the element order of
// the record, games without moves are not saved, other players' texts are
// cleaned, and a file that does not read is never overwritten.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game_screen/replay_file.h"
#include "game_screen/replay_manager.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"
#include "platform/xml/atomic_file.h"

namespace {

using Status = replay_file::ReadResult::Status;

class ReplayFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = std::make_unique<platform::HeadlessHost>();
    host_->Run([&] { replays_ = &platform::GameObject::Create("ReplayManager").AddComponent<ReplayManager>(); });
  }

  // A finished game as the game-over panel hands it over.
  ReplayManager::SaveResult Save(GameMode mode, std::vector<std::string> moves, const std::string& p2_name = "Kasimir",
                                 int64_t timestamp = 63'800'000'000) {
    return host_->Run([&] {
      return replays_->SavePgnReplay("P1RAW", "P2RAW", "8/8/8/8/8/8/8/K6k w - - 0 1", timestamp, moves, "W_CHECKMATE",
                                     p2_name, "de", "Berlin", "65", "3725", mode, -1, 1.0f, 12);
    });
  }
  replay_file::ReadResult Read() { return host_->Run([&] { return replays_->DeserializeFromXML(); }); }
  std::string FileText() { return platform::ReadWholeFile(replays_->path).value_or(""); }

  std::unique_ptr<platform::HeadlessHost> host_;
  ReplayManager* replays_ = nullptr;
};

TEST_F(ReplayFileTest, NoFileReadsAsMissingAndTheFirstSaveCreatesIt) {
  EXPECT_EQ(Read().status, Status::kMissing);
  ASSERT_EQ(Save(GameMode::Online, {"e4", "e5"}), ReplayManager::SaveResult::kSaved);
  const replay_file::ReadResult read = Read();
  ASSERT_EQ(read.status, Status::kRead);
  ASSERT_EQ(read.replays.size(), 1u);
  const PgnReplay& r = read.replays[0];
  EXPECT_EQ(r.p1_raw, "P1RAW");
  EXPECT_EQ(r.p2_raw, "P2RAW");
  EXPECT_EQ(r.fen_final, "8/8/8/8/8/8/8/K6k w - - 0 1");
  EXPECT_EQ(r.timestamp, 63'800'000'000);
  EXPECT_EQ(r.pgn_moves, (std::vector<std::string>{"e4", "e5"}));
  EXPECT_EQ(r.gamecond, "W_CHECKMATE");
  EXPECT_EQ(r.player_side, -1);
  EXPECT_EQ(r.p2_name, "Kasimir");
  EXPECT_EQ(r.p2_flag, "de");
  EXPECT_EQ(r.p2_loc, "Berlin");
  EXPECT_EQ(r.p1_time, "65");
  EXPECT_EQ(r.p2_time, "3725");
  EXPECT_EQ(r.game_mode, GameMode::Online);
  EXPECT_EQ(r.elo_delta, 12);
  EXPECT_EQ(r.game_outcome, 1.0f);
}

TEST_F(ReplayFileTest, ElementsStandInTheRecordsOrderAndAnyXmlToolReadsThem) {
  ASSERT_EQ(Save(GameMode::OneP, {"d4"}), ReplayManager::SaveResult::kSaved);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(FileText().c_str()));
  const pugi::xml_node game = doc.child("ArrayOfPgnReplay").child("PgnReplay");
  ASSERT_TRUE(game);
  std::vector<std::string> names;
  for (pugi::xml_node field : game.children()) names.emplace_back(field.name());
  EXPECT_EQ(names, (std::vector<std::string>{"p1_raw", "p2_raw", "fen_final", "timestamp", "pgn_moves", "gamecond",
                                             "player_side", "p2_name", "p2_flag", "p2_loc", "p1_time", "p2_time",
                                             "game_mode", "elo_delta", "game_outcome"}));
  EXPECT_STREQ(game.child("pgn_moves").child("string").text().get(), "d4");
  EXPECT_STREQ(game.child("game_mode").text().get(), "OneP");
  EXPECT_STREQ(game.child("game_outcome").text().get(), "1");
  // A game off line keeps nothing of an opponent's record or place.
  EXPECT_STREQ(game.child("p2_raw").text().get(), "");
  EXPECT_STREQ(game.child("p2_loc").text().get(), "");
  EXPECT_STREQ(game.child("p2_flag").text().get(), "_u");
}

TEST_F(ReplayFileTest, EachSaveGoesFirstAndAGameWithoutMovesIsNotSaved) {
  ASSERT_EQ(Save(GameMode::OneP, {"e4"}, "first"), ReplayManager::SaveResult::kSaved);
  ASSERT_EQ(Save(GameMode::OneP, {"d4"}, "second"), ReplayManager::SaveResult::kSaved);
  EXPECT_EQ(Save(GameMode::OneP, {}, "no moves"), ReplayManager::SaveResult::kNothingToSave);
  const replay_file::ReadResult read = Read();
  ASSERT_EQ(read.replays.size(), 2u);
  EXPECT_EQ(read.replays[0].p2_name, "second");
  EXPECT_EQ(read.replays[1].p2_name, "first");
}

TEST_F(ReplayFileTest, OtherPlayersTextsAreCleanedSoTheFileReadsBack) {
  const std::string hostile = std::string("Ann\x01\r\n\x1b[31m") + "\xff\xfe" + "\xc0\xaf" + "x" + "\xed\xa0\x80";
  ASSERT_EQ(Save(GameMode::Online, {"e4"}, hostile), ReplayManager::SaveResult::kSaved);
  const replay_file::ReadResult read = Read();
  ASSERT_EQ(read.status, Status::kRead) << read.error;
  const std::string replacement = "\xEF\xBF\xBD";
  EXPECT_EQ(read.replays[0].p2_name, "Ann[31m" + replacement + replacement + replacement + replacement + "x" +
                                         replacement + replacement + replacement);
  // A later save still reads the file and keeps the game.
  ASSERT_EQ(Save(GameMode::Online, {"d4"}), ReplayManager::SaveResult::kSaved);
  EXPECT_EQ(Read().replays.size(), 2u);
}

struct DamagedCase {
  const char* name;
  std::string text;
};
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedFileTest : public ReplayFileTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTest, SavingFailsAndLeavesTheFileAsItWas) {
  {
    std::ofstream out(replays_->path, std::ios::binary);
    out << GetParam().text;
  }
  EXPECT_EQ(Read().status, Status::kDamaged);
  EXPECT_EQ(Save(GameMode::OneP, {"e4"}), ReplayManager::SaveResult::kFailed);
  EXPECT_EQ(FileText(), GetParam().text);
}

const std::string kOneGame =
    "<?xml version=\"1.0\"?><ArrayOfPgnReplay><PgnReplay><p1_raw>a</p1_raw><timestamp>5</timestamp>"
    "<pgn_moves><string>e4</string></pgn_moves><game_mode>OneP</game_mode></PgnReplay></ArrayOfPgnReplay>";

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(DamagedCase{"CutInTheMiddle", kOneGame.substr(0, kOneGame.size() / 2)},
                      DamagedCase{"OtherRoot", "<?xml version=\"1.0\"?><Other/>"},
                      DamagedCase{"TimestampNotANumber",
                                  "<ArrayOfPgnReplay><PgnReplay><timestamp>soon</timestamp></PgnReplay></ArrayOfPgnReplay>"},
                      DamagedCase{"UnknownMode",
                                  "<ArrayOfPgnReplay><PgnReplay><game_mode>Chess960</game_mode></PgnReplay></ArrayOfPgnReplay>"},
                      DamagedCase{"SideOutOfRange",
                                  "<ArrayOfPgnReplay><PgnReplay><player_side>99999999999</player_side></PgnReplay>"
                                  "</ArrayOfPgnReplay>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReplayFileTest, ACrashDuringASaveLeavesTheEarlierFileReadable) {
  ASSERT_EQ(Save(GameMode::OneP, {"e4"}, "kept"), ReplayManager::SaveResult::kSaved);
  const std::string before = FileText();
  // A save cut off after half its text: the writer had only reached its
  // temporary file beside the replay file.
  const std::string next = replay_file::Write({PgnReplay{}, PgnReplay{}});
  {
    std::ofstream partial(replays_->path + ".tmp.ab12cd", std::ios::binary);
    partial << next.substr(0, next.size() / 2);
  }
  EXPECT_EQ(FileText(), before);
  const replay_file::ReadResult read = Read();
  ASSERT_EQ(read.status, Status::kRead);
  ASSERT_EQ(read.replays.size(), 1u);
  EXPECT_EQ(read.replays[0].p2_name, "kept");
  ASSERT_EQ(Save(GameMode::OneP, {"d4"}, "after"), ReplayManager::SaveResult::kSaved);
  EXPECT_EQ(Read().replays.size(), 2u);
}

TEST_F(ReplayFileTest, AnEmptyListReadsAsNoGames) {
  {
    std::ofstream out(replays_->path);
    out << replay_file::Write({});
  }
  const replay_file::ReadResult read = Read();
  EXPECT_EQ(read.status, Status::kRead);
  EXPECT_TRUE(read.replays.empty());
  ASSERT_EQ(Save(GameMode::OneP, {"e4"}), ReplayManager::SaveResult::kSaved);
  EXPECT_EQ(Read().replays.size(), 1u);
}

}  // namespace
