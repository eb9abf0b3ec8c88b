// The replay file: saving puts the newest game first in the element order of
// the record, games without moves are not saved, other players' texts are
// cleaned, and damage to the file or its backup loses only what both copies lost.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game_screen/replay_file.h"
#include "game_screen/replay_manager.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"
#include "platform/xml/atomic_file.h"
#include "../platform/file_damage.h"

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
      return replays_->SavePgnReplay({.p1_raw = "P1RAW", .p2_raw = "P2RAW", .fen_final = "8/8/8/8/8/8/8/K6k w - - 0 1",
                                      .timestamp = timestamp, .pgn_moves = moves, .gamecond = "W_CHECKMATE",
                                      .player_side = -1, .p2_name = p2_name, .p2_flag = "de", .p2_loc = "Berlin",
                                      .p1_time = "65", .p2_time = "3725", .game_mode = mode, .elo_delta = 12,
                                      .game_outcome = 1.0f});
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

// Damage to the replay file and its backup, case by case: what loads, what is set
// aside, what the next save writes, and that nothing the other copy held is lost.
// Three games were saved (A, then B, then C), so the file holds C B A and the
// backup B A.
struct ReplayDamageCase {
  const char* name;
  file_damage::Damage file;
  std::optional<file_damage::Damage> backup;
  bool read_only = false;
  std::string loads;  // the opponents' names of the games that load, newest first
  bool from_backup = false;
  bool file_set_aside = false;
  bool backup_set_aside = false;
  bool as_saved = true;  // every game that loads is as it was saved
};
void PrintTo(const ReplayDamageCase& c, std::ostream* os) { *os << c.name; }

class ReplayDamageTest : public ReplayFileTest, public ::testing::WithParamInterface<ReplayDamageCase> {
 protected:
  std::string Names(const std::vector<PgnReplay>& games) {
    std::string names;
    for (const PgnReplay& game : games) names += game.p2_name;
    return names;
  }
};

TEST_P(ReplayDamageTest, LosesOnlyWhatBothCopiesLost) {
  const ReplayDamageCase& c = GetParam();
  for (const char* name : {"A", "B", "C"}) ASSERT_EQ(Save(GameMode::OneP, {"e4"}, name), ReplayManager::SaveResult::kSaved);
  const std::string path = replays_->path;
  const std::string backup = path + ".bak";
  const std::vector<PgnReplay> games_saved = Read().replays;
  file_damage::Apply(c.file, path);
  if (c.backup) file_damage::Apply(*c.backup, backup);
  const std::string damaged_file = file_damage::Read(path);
  const std::string damaged_backup = file_damage::Read(backup);

  std::optional<file_damage::NoSettingAside> read_only;
  if (c.read_only) read_only.emplace(path);
  const replay_file::ReadResult read = Read();
  ASSERT_EQ(read.status, Status::kRead);
  EXPECT_EQ(Names(read.replays), c.loads);
  const auto as_saved = [&](const PgnReplay& game) {
    return std::find(games_saved.begin(), games_saved.end(), game) != games_saved.end();
  };
  EXPECT_EQ(std::all_of(read.replays.begin(), read.replays.end(), as_saved), c.as_saved);
  EXPECT_TRUE(read.damaged);
  EXPECT_EQ(read.from_backup, c.from_backup);
  if (!c.read_only) {
    EXPECT_EQ(file_damage::Read(path + ".damaged"), c.file_set_aside ? damaged_file : "<missing>");
    EXPECT_EQ(file_damage::Read(backup + ".damaged"), c.backup_set_aside ? damaged_backup : "<missing>");
  }

  // The next finished game is saved whatever the damage, unless nothing may be written.
  const ReplayManager::SaveResult saved = Save(GameMode::OneP, {"d4"}, "D");
  if (c.read_only) {
    EXPECT_EQ(saved, ReplayManager::SaveResult::kFailed);
    read_only.reset();
    EXPECT_EQ(file_damage::Read(path), damaged_file);
    EXPECT_EQ(file_damage::Read(backup), damaged_backup);
    return;
  }
  ASSERT_EQ(saved, ReplayManager::SaveResult::kSaved);
  const replay_file::ReadResult after = Read();
  EXPECT_FALSE(after.damaged);
  EXPECT_EQ(Names(after.replays), "D" + c.loads);
  // The backup outlives the run's saves: it may hold what the damaged file lost.
  EXPECT_EQ(file_damage::Read(backup), c.backup_set_aside ? "<missing>" : damaged_backup);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayDamageTest,
    ::testing::Values(
        ReplayDamageCase{"CutAtTheEnd", file_damage::CutAtTheEnd(), {}, false, "CBA", false, true},
        ReplayDamageCase{"Empty", file_damage::Emptied(), {}, false, "BA", true, true},
        // B's mode no longer reads: B alone is skipped, and the backup has it.
        ReplayDamageCase{"BitInAValue", file_damage::FlipBit("OneP<", 2, 3, "<p2_name>B"), {}, false, "CBA", true},
        // The newest game is only in the file: it alone is lost.
        ReplayDamageCase{"BitInAValueOfTheNewestGame", file_damage::FlipBit("OneP<", 2, 3), {}, false, "BA"},
        // B's time becomes 2725: it still reads, fails its check, and the backup's B takes its place.
        ReplayDamageCase{"BitInAValueThatStillReads", file_damage::FlipBit("<p2_time>3725", 9, 0, "<p2_name>B"),
                         {}, false, "CBA", true},
        // Only the file holds C: it stays as it reads.
        ReplayDamageCase{"BitInAValueThatStillReadsOfTheNewestGame", file_damage::FlipBit("<p2_time>3725", 9, 0),
                         {}, false, "CBA", false, false, false, false},
        ReplayDamageCase{"BitInAFieldName", file_damage::FlipBit("<p2_name>B", 3, 1), {}, false, "CBA", true, true},
        ReplayDamageCase{"BitInARecordElementName", file_damage::FlipBit("<PgnReplay ", 8, 0, "<p2_name>C"), {},
                         false, "CBA", true, true},
        ReplayDamageCase{"BothCopies", file_damage::Emptied(), file_damage::FlipBit("<p2_name>A", 3, 1), false, "B",
                         true, true, true},
        ReplayDamageCase{"ReadOnlyFolder", file_damage::Emptied(), {}, true, "BA", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Games are letters here; equal letters are equal games.
struct MergeCase {
  const char* name;
  std::string file;
  std::string backup;
  std::string merged;
};
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

class AddMissingTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(AddMissingTest, PutsTheBackupsMissingGamesInTheirPlace) {
  const auto games = [](const std::string& letters) {
    std::vector<PgnReplay> list;
    for (char c : letters) {
      list.emplace_back();
      list.back().p2_name = std::string(1, c);
    }
    return list;
  };
  std::vector<PgnReplay> merged = games(GetParam().file);
  const size_t added = replay_file::AddMissing(merged, games(GetParam().backup));
  std::string letters;
  for (const PgnReplay& game : merged) letters += game.p2_name;
  EXPECT_EQ(letters, GetParam().merged);
  EXPECT_EQ(added, GetParam().merged.size() - GetParam().file.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddMissingTest,
    ::testing::Values(MergeCase{"NothingMissing", "DCBA", "CBA", "DCBA"},
                      MergeCase{"OneInTheMiddle", "DCA", "CBA", "DCBA"},
                      MergeCase{"SeveralInARow", "EA", "DCBA", "EDCBA"},
                      MergeCase{"TheOldest", "DCB", "CBA", "DCBA"},
                      MergeCase{"AllOfThem", "", "CBA", "CBA"},
                      MergeCase{"AnEqualGameCountsTwice", "XA", "XXA", "XXA"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReplayFileTest, AGameWithoutItsFileIsTakenFromTheBackup) {
  // A run killed after setting a damaged file aside and before its first save.
  for (const char* name : {"A", "B"}) ASSERT_EQ(Save(GameMode::OneP, {"e4"}, name), ReplayManager::SaveResult::kSaved);
  std::filesystem::remove(replays_->path);
  const replay_file::ReadResult read = Read();
  ASSERT_EQ(read.replays.size(), 1u);
  EXPECT_TRUE(read.from_backup);
  EXPECT_EQ(read.replays[0].p2_name, "A");
}

// Files of the serializer the format comes from read the same way: namespace
// declarations, a byte-order mark, CRLF line ends and empty elements.
TEST_F(ReplayFileTest, TheSerializersLayoutReadsAndWritesTheSameDeclarations) {
  const std::string text =
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
      "<ArrayOfPgnReplay xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\r\n  <PgnReplay>\r\n    <p1_raw>P1</p1_raw>\r\n"
      "    <p2_raw />\r\n    <timestamp>63800000000</timestamp>\r\n    <pgn_moves>\r\n"
      "      <string>e4</string>\r\n      <string>e5</string>\r\n    </pgn_moves>\r\n"
      "    <player_side>-1</player_side>\r\n    <p2_loc />\r\n    <game_mode>TwoP</game_mode>\r\n"
      "    <game_outcome>-1</game_outcome>\r\n  </PgnReplay>\r\n</ArrayOfPgnReplay>";
  const replay_file::ReadResult read = replay_file::Read(text);
  ASSERT_EQ(read.status, Status::kRead) << read.error;
  ASSERT_EQ(read.replays.size(), 1u);
  EXPECT_EQ(read.replays[0].pgn_moves, (std::vector<std::string>{"e4", "e5"}));
  EXPECT_EQ(read.replays[0].p2_raw, "");
  EXPECT_EQ(read.replays[0].game_mode, GameMode::TwoP);
  EXPECT_EQ(read.replays[0].game_outcome, -1.0f);
  const std::string written = replay_file::Write(read.replays);
  EXPECT_NE(written.find("<ArrayOfPgnReplay xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"),
            std::string::npos)
      << written;
  EXPECT_EQ(replay_file::Read(written).replays, read.replays);
}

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
