// A program that saves its preferences and its replays in a loop, killed at
// random 200 times: after each kill the next start reads every file complete
// (nothing it confirmed is lost, nothing is set aside as damaged) and leaves no
// temporary file of the killed saves behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../platform/file_damage.h"
#include "game_screen/replay_file.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/prefs/pref_store.h"

namespace {

constexpr int kKills = 200;

struct Paths {
  std::string prefs;
  std::string replays;
};

PgnReplay Game(int n) {
  PgnReplay game;
  game.timestamp = n;
  game.pgn_moves = {"e4", "e5"};
  game.p2_name = "game " + std::to_string(n);
  game.game_mode = GameMode::OneP;
  return game;
}

// What the saver confirmed: the last round of preferences and the last game it
// saved, each once its save returned.
struct Confirmed {
  int round = 0;
  int games = 0;
};

// The saving program: from what it finds, one more round of preferences and one
// more game at a time, each confirmed on the pipe once its save returned. Never
// returns; the test kills it.
[[noreturn]] void SaveForever(const Paths& paths, int confirm) {
  platform::PrefStore prefs(paths.prefs);
  replay_file::KeptReplays replays(paths.replays);
  for (Confirmed now{prefs.GetInt("round"), 0};;) {
    ++now.round;
    prefs.SetInt("round", now.round);
    prefs.SetInt("round_again", now.round);
    prefs.SetString("round_text", std::to_string(now.round));
    if (!prefs.Save() || ::write(confirm, &now, sizeof now) != sizeof now) ::_exit(2);
    std::vector<PgnReplay> games = replays.Load().replays;
    now.games = static_cast<int>(games.size()) + 1;
    games.insert(games.begin(), Game(now.games));
    if (!replays.Save(games) || ::write(confirm, &now, sizeof now) != sizeof now) ::_exit(3);
  }
}

TEST(KilledSaves, EveryFileReadsBackCompleteAndNoTemporaryStays) {
  const auto dir = std::filesystem::temp_directory_path() / "killed_saves";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const Paths paths{(dir / "shared_prefs.xml").string(), (dir / "SavedReplays.xml").string()};
  platform::Random random(22);
  platform::LogCapture quiet;
  Confirmed confirmed;
  int left_temporaries = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    int pipe_ends[2];
    ASSERT_EQ(::pipe(pipe_ends), 0);
    const pid_t saver = ::fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      ::close(pipe_ends[0]);
      SaveForever(paths, pipe_ends[1]);
    }
    ::close(pipe_ends[1]);
    ::usleep(static_cast<useconds_t>(random.Range(500, 20'000)));
    ::kill(saver, SIGKILL);
    int status = 0;
    ::waitpid(saver, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself: " << WEXITSTATUS(status);
    for (Confirmed c; ::read(pipe_ends[0], &c, sizeof c) == sizeof c;) {
      confirmed.round = c.round;
      if (c.games > 0) confirmed.games = c.games;
    }
    ::close(pipe_ends[0]);
    left_temporaries += file_damage::Temporaries(dir);

    // The next start.
    SCOPED_TRACE("kill " + std::to_string(kill) + ", confirmed round " + std::to_string(confirmed.round) +
                 " and game " + std::to_string(confirmed.games));
    const platform::PrefStore prefs(paths.prefs);
    replay_file::KeptReplays replays(paths.replays);
    const replay_file::ReadResult games = replays.Load();
    ASSERT_EQ(file_damage::Temporaries(dir), 0);
    const int round = prefs.GetInt("round");
    ASSERT_GE(round, confirmed.round);
    ASSERT_EQ(prefs.GetInt("round_again"), round);
    ASSERT_EQ(prefs.GetString("round_text"), round == 0 ? "" : std::to_string(round));
    ASSERT_FALSE(games.damaged);
    // Every game confirmed, and at most the one not yet confirmed, newest first.
    ASSERT_GE(static_cast<int>(games.replays.size()), confirmed.games);
    for (size_t i = 0; i < games.replays.size(); ++i) {
      ASSERT_EQ(games.replays[i], Game(static_cast<int>(games.replays.size() - i))) << i;
    }
    ASSERT_FALSE(std::filesystem::exists(paths.prefs + ".damaged"));
    ASSERT_FALSE(std::filesystem::exists(paths.replays + ".damaged"));
  }
  EXPECT_GT(confirmed.games, 0);
  // The kills did land inside saves: there were temporaries to remove.
  EXPECT_GT(left_temporaries, 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
