// The replay list screen of the menus: saved games newest first in pages of
// ten, paging that wraps, rows that show the game, and a chosen row played back
// in the game scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "game_screen/menu_replay.h"
#include "game_screen/replay_manager.h"
#include "menus/menu_manager.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/scene_manager.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_test_access.h"
#include "platform/xml/atomic_file.h"
#include "rules/chess_manager.h"
#include "session/session_manager.h"

namespace {

// Runs the app without a screen on a data folder of its own, fills the replay file through
// ReplayManager and reads the list screen by the paths of its objects. A test calls Launch first,
// then SaveGames, then opens the list with Click, which waits until the menus accept input again.
// The folder outlives a launch, so a second Launch shows what was really written to disk. What the
// rows should show follows from the game's number i in SaveGames, which sets its moves, side,
// result and date.
class ReplayListTest : public ::testing::Test {
 protected:
  // The folder carries the test's name, so tests of this class do not share files. It is removed
  // first in case an interrupted run left one behind.
  void SetUp() override {
    data_dir_ = std::filesystem::temp_directory_path() /
                ("replay_list_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(data_dir_);
  }
  // The scope was made from the host's context, so it has to go before the host. The folder is
  // deleted last, when no app is using it.
  void TearDown() override {
    scope_.reset();
    host_.reset();
    std::filesystem::remove_all(data_dir_);
  }

  // A launch of the app on the test's folder, straight into the menus.
  void Launch() {
    // On a second launch the old app is torn down completely before a new one opens the same
    // folder.
    scope_.reset();
    host_.reset();
    platform::DeviceOptions options;
    options.persistent_data_path = data_dir_.string();
    host_ = std::make_unique<platform::HeadlessHost>(options, RegisterGameScenes);
    scope_ = std::make_unique<platform::CurrentContextScope>(host_->context());
    // The preferences are set before the menus scene is loaded, so that it starts with them in
    // place.
    host_->prefs().SetString("appVersion", "2.0");
    host_->prefs().SetInt("appVersion_upgreaded", 6);
    host_->prefs().SetInt("lang_selected2", 1);
    host_->prefs().SetInt("location_request_tried", 1);
    host_->prefs().Save();
    ASSERT_TRUE(host_->LoadScene(kMenusScene));
    Settle();
  }
  void Settle() {
    // A scene without a MenuManager counts as settled, because a click may have led out of the
    // menus into the game scene. The frames after it let the screen come to rest.
    ASSERT_TRUE(host_->RunUntil([] {
      MenuManager* m = platform::FindObjectOfType<MenuManager>();
      return m == nullptr || !m->NavigationLocked();
    }, 600));
    host_->Step(30);
  }
  // Games saved as the game-over panel saves them; game i has i + 1 plies.
  void SaveGames(int count) {
    static const char* kPlies[] = {"e4", "e5", "Nf3", "Nc6", "Bb5", "a6", "Ba4", "Nf6"};
    for (int i = 0; i < count; ++i) {
      // The number of plies repeats after eight games: game 2 has three, game 7 all eight, and
      // game 8 has one again.
      std::vector<std::string> moves(kPlies, kPlies + 1 + i % 8);
      // The results go round as loss, draw, win: game 0 gives -1, game 1 gives 0, game 2 gives 1
      // and game 3 gives -1 again.
      const float outcome = static_cast<float>(i % 3 - 1);
      // Each game is dated 86'400 seconds, one day, after the one before. Since every save goes to
      // the front of the file, the highest number is listed first.
      ASSERT_EQ(ReplayManager::instance()->SavePgnReplay({.p1_raw = "P1",
                                                          .p2_raw = "",
                                                          .fen_final = "fen",
                                                          .timestamp = 63'870'000'000 + i * 86'400,
                                                          .pgn_moves = moves,
                                                          .gamecond = "PLAYER_RESIGNED",
                                                          .player_side = i % 2 == 0 ? 1 : -1,
                                                          .p2_name = "Game " + std::to_string(i),
                                                          .p2_flag = "de",
                                                          .p2_loc = "Berlin",
                                                          .p1_time = "3725",
                                                          .p2_time = "65",
                                                          .game_mode = GameMode::OneP,
                                                          .elo_delta = 12,
                                                          .game_outcome = outcome}),
                ReplayManager::SaveResult::kSaved);
    }
  }
  // A click that cannot be made fails with the path and the reason; one that works is followed by
  // Settle, so the next line of a test sees the finished screen.
  void Click(const std::string& path) {
    std::string why;
    ASSERT_TRUE(platform::ui::ClickPath("UI Root/" + path, &why)) << path << ": " << why;
    Settle();
  }
  // Gives a marker text for a missing object or label, so that a failed comparison tells which of
  // the two it was.
  std::string Text(const std::string& path) {
    platform::GameObject* object = platform::GameObject::Find("UI Root/" + path);
    if (object == nullptr) return "<missing>";
    auto* label = object->GetComponent<platform::UILabel>();
    return label != nullptr ? label->text() : "<no label>";
  }
  // The index is the game's place in the whole list, not on the page: the third page of 23 games
  // has rows 20 to 22.
  std::string Row(int index, const std::string& part) {
    return Text("MenuReplay/root_table/" + std::to_string(index) + "/" + part);
  }
  // Counts the rows of the page on show, not the saved games.
  int Rows() { return static_cast<int>(platform::FindObjectOfType<MenuReplay>()->table_items.size()); }

  std::filesystem::path data_dir_;
  std::unique_ptr<platform::HeadlessHost> host_;
  std::unique_ptr<platform::CurrentContextScope> scope_;
};

TEST_F(ReplayListTest, WithoutSavedGamesTheListShowsNothing) {
  Launch();
  Click("MainMenu/button_replays");
  EXPECT_EQ(Text("MenuReplay/lbl_slots"), "---");
  EXPECT_EQ(Rows(), 0);
  // Paging has nothing to turn.
  Click("MenuReplay/button_slot_next");
  EXPECT_EQ(Text("MenuReplay/lbl_slots"), "---");
}

// Choosing a row is the only way on: the screen offers a way back, no Next.
TEST_F(ReplayListTest, TheScreenHasABackButtonAndNoForwardButton) {
  Launch();
  SaveGames(2);
  Click("MainMenu/button_replays");
  // An object that does not exist and one hidden by itself or a parent both count as not shown.
  const auto shown = [](const std::string& path) {
    platform::GameObject* object = platform::GameObject::Find("UI Root/" + path);
    return object != nullptr && object->activeInHierarchy();
  };
  // Checks first that the list is filled, so the missing forward buttons are not just those of an
  // empty screen.
  ASSERT_TRUE(shown("MenuReplay/root_table/0"));
  EXPECT_FALSE(shown("MenuReplay/button_forward"));
  EXPECT_FALSE(shown("MenuReplay/button_ok"));
  ASSERT_TRUE(shown("MenuReplay/button_back"));
  Click("MenuReplay/button_back");
  EXPECT_TRUE(shown("MainMenu/button_replays"));
  EXPECT_FALSE(shown("MenuReplay"));
}

// A damaged file tells the player what became of the games, on the next opening
// of the list only: the mended file is written back at once.
TEST_F(ReplayListTest, ADamagedFileShowsALineSayingWhatWasRecovered) {
  const auto shown = [](const std::string& path) {
    platform::GameObject* object = platform::GameObject::Find("UI Root/" + path);
    return object != nullptr && object->activeInHierarchy();
  };
  Launch();
  SaveGames(3);
  Click("MainMenu/button_replays");
  EXPECT_FALSE(shown("MenuReplay/replays_restored"));
  EXPECT_FALSE(shown("MenuReplay/replays_damaged"));
  Click("MenuReplay/button_back");

  // The path is kept because the test writes to the file directly, behind the manager's back.
  const std::string path = ReplayManager::instance()->path;
  { std::ofstream(path, std::ios::trunc) << "<ArrayOf"; }  // emptied by a failing disk
  Click("MainMenu/button_replays");
  EXPECT_EQ(Rows(), 2);  // the backup holds every game but the newest
  EXPECT_TRUE(shown("MenuReplay/replays_restored"));
  EXPECT_EQ(Text("MenuReplay/replays_restored"), "The saved games file was damaged: games were restored from its backup");
  EXPECT_FALSE(shown("MenuReplay/replays_damaged"));
  Click("MenuReplay/button_back");

  // A game saved since no longer reads, and no backup has it.
  SaveGames(1);
  std::string text = platform::ReadWholeFile(path).value_or("");
  // The tag is 11 characters long, so this replaces the first digit of the first timestamp in the
  // file. That is the newest game's, and x3870000000 is no number.
  text.replace(text.find("<timestamp>") + 11, 1, "x");
  { std::ofstream(path, std::ios::trunc) << text; }
  Click("MainMenu/button_replays");
  // The two games restored before are still there. Nothing came from the backup this time, so the
  // line about damage shows and not the one about restoring.
  EXPECT_EQ(Rows(), 2);
  EXPECT_FALSE(shown("MenuReplay/replays_restored"));
  EXPECT_TRUE(shown("MenuReplay/replays_damaged"));
  Click("MenuReplay/button_back");
  // The file was mended when the list was opened before, so this opening has nothing to report.
  Click("MainMenu/button_replays");
  EXPECT_FALSE(shown("MenuReplay/replays_damaged"));
}

TEST_F(ReplayListTest, FiveSavedGamesAreListedNewestFirstAfterARestartAndOnePlaysBack) {
  Launch();
  SaveGames(5);
  // Starts the app again, so the list can only come from the file.
  Launch();
  // The saved game does not hold the player's own name as a field; the row takes it from the
  // session.
  SessionManager::S().player_name = "Ann";
  Click("MainMenu/button_replays");
  EXPECT_EQ(Text("MenuReplay/lbl_slots"), "1/1");
  ASSERT_EQ(Rows(), 5);
  // Row 0 is Game 4 and row 4 is Game 0.
  for (int row = 0; row < 5; ++row) EXPECT_EQ(Row(row, "p2/name"), "Game " + std::to_string(4 - row)) << row;
  // Game 4: a draw with white, rated 12, saved on day 4: the change shows
  // without a sign on both sides.
  EXPECT_EQ(Row(0, "item_num"), "#1");
  EXPECT_EQ(Row(0, "p1/name"), "Ann");
  // Game 4 has the result 4 % 3 - 1 = 0, a draw.
  EXPECT_EQ(Row(0, "p1/elo_delta"), "12");
  EXPECT_EQ(Row(0, "p2/elo_delta"), "12");
  // 3725 seconds are 1 * 3600 + 2 * 60 + 5.
  EXPECT_EQ(Row(0, "p1/time"), "01:02:05");
  EXPECT_EQ(Row(0, "p2/time"), "00:01:05");
  EXPECT_EQ(Row(0, "lbl_timestamp"), "December 21, 2024");
  // Game 3 was lost, game 2 won.
  EXPECT_EQ(Row(1, "p1/elo_delta"), "-12");
  EXPECT_EQ(Row(1, "p2/elo_delta"), "+12");
  EXPECT_EQ(Row(2, "p1/elo_delta"), "+12");
  EXPECT_EQ(Row(2, "p2/elo_delta"), "-12");

  // Row 2 is game 2 (three plies, the player had white).
  Click("MenuReplay/root_table/2");
  ASSERT_TRUE(host_->RunUntil([] { return platform::SceneManager::activeSceneIndex() == kGameScene; }, 300));
  host_->Step(5);
  const ChessManager* chess = platform::FindObjectOfType<ChessManager>();
  ASSERT_NE(chess, nullptr);
  EXPECT_EQ(SessionManager::GetGameMode(), GameMode::PGN_replay);
  EXPECT_EQ(SessionManager::S().p2_player_name, "Game 2");
  // All three plies wait to be played forward, so the playback begins at the start of the game.
  EXPECT_EQ(chess->moverec_redo_available, 3);
}

TEST_F(ReplayListTest, TwentyThreeGamesMakeThreePagesThatWrapAround) {
  Launch();
  SaveGames(23);
  Click("MainMenu/button_replays");
  EXPECT_EQ(Text("MenuReplay/lbl_slots"), "1/3");
  EXPECT_EQ(Rows(), 10);
  Click("MenuReplay/button_slot_next");
  Click("MenuReplay/button_slot_next");
  EXPECT_EQ(Text("MenuReplay/lbl_slots"), "3/3");
  EXPECT_EQ(Rows(), 3);
  // Rows are named from 0 but numbered from 1, so the first row of the third page shows 21.
  EXPECT_EQ(Row(20, "item_num"), "#21");
  EXPECT_EQ(Row(22, "p2/name"), "Game 0");
  Click("MenuReplay/button_slot_next");
  EXPECT_EQ(Text("MenuReplay/lbl_slots"), "1/3");
  // Turning back from the first page leads to the last, just as turning on from the last led to
  // the first.
  Click("MenuReplay/button_slot_prev");
  EXPECT_EQ(Text("MenuReplay/lbl_slots"), "3/3");
  // Reopening the list shows the first page again.
  Click("MenuReplay/button_back");
  Click("MainMenu/button_replays");
  EXPECT_EQ(Text("MenuReplay/lbl_slots"), "1/3");
}

TEST_F(ReplayListTest, ARowNameThatIsNoGameChoosesNothing) {
  Launch();
  SaveGames(2);
  Click("MainMenu/button_replays");
  MenuReplay* list = platform::FindObjectOfType<MenuReplay>();
  // Cleared first, so that a value found at the end could only come from the two calls below.
  ReplayManager::S().pgnReplay_loaded.reset();
  // A proper number, but with two saved games only rows 0 and 1 exist.
  platform::GameObject& stray = platform::GameObject::Create("7");
  list->OnBtnEntry(stray);
  // Begins with the valid row number 1: the whole name has to be a number, not just its start.
  platform::GameObject& text = platform::GameObject::Create("1x");
  list->OnBtnEntry(text);
  EXPECT_FALSE(ReplayManager::S().pgnReplay_loaded.has_value());
}

}  // namespace
