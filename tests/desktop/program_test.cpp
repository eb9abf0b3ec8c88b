// The program's command line: headless runs, refused options, no display.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// exit_code stays -1 when the command could not be started or did not exit normally. A real exit
// status lies between 0 and 255, so the two cannot be confused.
struct Result {
  int exit_code = -1;
  std::string output;
};

// Runs the built program through the shell and waits for it. environment goes in front of the
// command, so it can be a prefix command such as env -u DISPLAY; 2>&1 puts error messages into the
// same output as normal ones.
Result RunProgram(const std::string& arguments, const std::string& environment = "") {
  const std::string command = environment + " " BUILD_DIR "/chess_game " + arguments + " 2>&1";
  Result result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer;
  // The pipe is read to its end before pclose, or a program with much to say could block on a full
  // pipe or lose its reader.
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
  const int status = pclose(pipe);
  // pclose returns a wait status, not the exit code itself, so it has to be unpacked; an end by
  // signal becomes -1.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

struct Case {
  const char* name;
  const char* arguments;
  const char* environment;
  int exit_code;
  const char* says;  // a part of the output, "" for none
};

// gtest finds this overload by the argument's type and uses it to show a case by name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ProgramTest : public ::testing::TestWithParam<Case> {};

TEST_P(ProgramTest, ExitsAsExpectedAndSaysWhy) {
  const Case& c = GetParam();
  Result result = RunProgram(c.arguments, c.environment);
  EXPECT_EQ(result.exit_code, c.exit_code) << result.output;
  // Searching for an empty string succeeds at position 0, so a case that names no text checks the
  // exit code alone.
  EXPECT_NE(result.output.find(c.says), std::string::npos) << result.output;
}

// Refused options and inputs end with 2, a window that cannot open with 1. NoDisplay removes the
// display variables, so its result does not depend on the desktop running the tests. Case names
// become test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, ProgramTest,
    ::testing::Values(
        Case{"HeadlessFrames", "--headless --frames 5", "", 0, ""},
        Case{"HeadlessGameScene", "--headless --scene 2 --frames 30", "", 0, ""},
        Case{"Help", "--help", "", 0, "--screenshot-dir"},
        Case{"UnknownOption", "--bogus", "", 2, "unknown or incomplete option --bogus"},
        Case{"MissingValue", "--frames", "", 2, "unknown or incomplete option --frames"},
        Case{"NegativeFrames", "--frames -3", "", 2, "--frames needs a count"},
        Case{"BadSize", "--size 10x10", "", 2, "--size needs WxH"},
        Case{"UnknownScene", "--headless --scene 9", "", 2, "there is no scene 9"},
        Case{"MissingScript", "--headless --script /nonexistent/script.txt", "", 2, "cannot read the script"},
        Case{"NoDisplay", "--frames 1", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", 1,
             "cannot open the window (no display"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A whole one-player game start and a move, played headless by a script: the
// script's taps reach the board through the same touch path a window's clicks do.
TEST(ProgramScriptTest, HeadlessScriptPlaysAMoveAndTheEngineAnswers) {
  // The process id keeps test runs at the same time out of each other's files.
  const auto dir = std::filesystem::temp_directory_path() / ("program_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto script = dir / "script.txt";
  // The temporary stream closes at the end of the statement, so the script is complete before the
  // program starts. Squares count from a1 = 0 along the ranks: e2 is 1 * 8 + 4 = 12 and e4 is 3 *
  // 8 + 4 = 28. The awaited text has White to move again, so it cannot match before Black has
  // answered.
  std::ofstream(script) << "wait_object #touch_plane/12 60\nwait 4\ntap #touch_plane/12\nwait 0.5\n"
                           "tap #touch_plane/28\nwait_log /4P3/8/PPPP1PPP/RNBQKBNR w 90\nquit\n";
  Result result = RunProgram("--headless --verbose --scene 2 --script " + script.string());
  EXPECT_EQ(result.exit_code, 0) << result.output;
  EXPECT_NE(result.output.find("/4P3/8/PPPP1PPP/RNBQKBNR w"), std::string::npos) << result.output;

  // A step that cannot be done ends the run with a failure that names its line.
  std::ofstream(script) << "wait 0.1\ntap nowhere\n";
  Result failing = RunProgram("--headless --script " + script.string());
  std::filesystem::remove_all(dir);
  // A script that fails while it runs ends with 1, unlike an unreadable one, which is refused with
  // 2.
  EXPECT_EQ(failing.exit_code, 1) << failing.output;
  EXPECT_NE(failing.output.find("script line 2: nothing to tap at nowhere"), std::string::npos) << failing.output;
}

}  // namespace
