/*
 * Checks that a sink may call back into the log while it handles a line, either to log more or to
 * remove itself.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class LogTest : public ::testing::Test {
 protected:
  // Info lines still reach the sinks at this setting, since it limits the console alone.
  void SetUp() override { Log::SetConsoleLevel(LogLevel::Error); }
  void TearDown() override { Log::SetConsoleLevel(LogLevel::Warning); }
};

TEST_F(LogTest, ASinkMayLogAndItsLineReachesEverySink) {
  LogCapture capture;
  const int echo = Log::AddSink([](const LogLine& line) {
    if (line.text == "ping") Log::Info("pong");
  });
  Log::Info("ping");
  Log::RemoveSink(echo);
  EXPECT_EQ(capture.Count("ping"), 1u);
  EXPECT_EQ(capture.Count("pong"), 1u);
}

TEST_F(LogTest, ASinkThatLogsEveryLineItSeesStopsAfterOneEcho) {
  LogCapture capture;
  int calls = 0;
  const int chatty = Log::AddSink([&](const LogLine& line) {
    ++calls;
    Log::Info("saw " + line.text);
  });
  Log::Info("start");
  Log::RemoveSink(chatty);
  // Count matches substrings, so "start" and "saw start" make 2. A third, "saw saw start", would
  // mean the echo of an echo got through.
  EXPECT_EQ(capture.Count("start"), 2u);  // the line and its one echo
  EXPECT_EQ(calls, 2);
}

TEST_F(LogTest, ASinkMayRemoveItselfWhileCalled) {
  LogCapture capture;
  int handle = 0;
  int calls = 0;
  handle = Log::AddSink([&](const LogLine&) {
    ++calls;
    // The handle is captured by reference because AddSink returns it only after the lambda has
    // been made.
    Log::RemoveSink(handle);
  });
  Log::Info("first");
  Log::Info("second");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(capture.Count("second"), 1u);
}

}  // namespace
}  // namespace platform
