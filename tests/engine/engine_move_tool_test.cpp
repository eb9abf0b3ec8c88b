// The engine-move tool refuses levels and depths out of range instead of
// cutting them to a different number.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct ToolRun {
  // Stays -1 when the tool could not be started or did not exit normally, which matches neither
  // the 0 nor the 2 the tests expect.
  int exit_code = -1;
  std::string output;
};

ToolRun RunEngineMove(const std::string& arguments) {
  // The FEN is quoted because it contains spaces, and stderr is merged into stdout because popen
  // reads only the latter.
  const std::string command = std::string(TOOLS_DIR) + "/engine-move --fen '6k1/5ppp/8/8/8/8/8/R6K w - - 0 10' " +
                              arguments + " 2>&1";
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
  const int status = pclose(pipe);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(EngineMoveToolTest, RefusesLevelsAndDepthsOutOfRange) {
  // Levels run from 0 to 9 and depths from 1 to 10, so the small values lie just outside.
  // 4294967297 is 2^32 + 1, which cut to 32 bits would become the valid depth 1.
  for (const char* arguments : {"--level 10", "--level -1", "--depth 0", "--depth 11", "--depth 4294967297",
                                "--level 99999999999"}) {
    const ToolRun run = RunEngineMove(arguments);
    EXPECT_EQ(run.exit_code, 2) << arguments << ": " << run.output;
    EXPECT_NE(run.output.find("usage"), std::string::npos) << arguments;
  }
}

TEST(EngineMoveToolTest, AnswersWithinTheRange) {
  for (const char* arguments : {"--level 0 --seed 1", "--level 9 --seed 1", "--depth 1", "--depth 10"}) {
    const ToolRun run = RunEngineMove(arguments);
    EXPECT_EQ(run.exit_code, 0) << arguments << ": " << run.output;
    EXPECT_NE(run.output.find("move "), std::string::npos) << arguments << ": " << run.output;
    // Needed beside the check above, which a line reading "move (none)" would also satisfy.
    EXPECT_EQ(run.output.find("(none)"), std::string::npos) << arguments << ": " << run.output;
  }
}

}  // namespace
