// The diagnostic log queue under writers on background threads and one drain on
// the main thread, as the connection layer's loops and the log drain use it. Run
// under ThreadSanitizer by `make test-tsan`.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "session/session_manager.h"
#include "session_fixture.h"

namespace {

using LogQueueThreadTest = SessionTest;

TEST_F(LogQueueThreadTest, EveryAcceptedLineIsTakenExactlyOnce) {
  constexpr int kWriters = 4;
  constexpr int kLinesEach = 500;
  SessionManager::S();  // the state exists before the threads look it up

  std::atomic<int> accepted{0};
  std::atomic<int> writers_done{0};
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([w, &accepted, &writers_done] {
      for (int i = 0; i < kLinesEach; ++i) {
        std::string line = std::string("w").append(std::to_string(w)).append("-").append(std::to_string(i));
        if (SessionManager::S().logStrings.Put(line)) accepted.fetch_add(1);
        if (i % 50 == 0) std::this_thread::yield();
      }
      writers_done.fetch_add(1);
    });
  }

  std::set<std::string> taken;
  int duplicates = 0;
  auto drain_one = [&] {
    std::optional<std::string> line = SessionManager::GetLogScreen();
    if (line && !taken.insert(*line).second) ++duplicates;
    return line.has_value();
  };
  while (writers_done.load() < kWriters) drain_one();
  for (std::thread& t : writers) t.join();
  while (drain_one()) {
  }

  EXPECT_EQ(duplicates, 0);
  EXPECT_EQ(static_cast<int>(taken.size()), accepted.load());
  EXPECT_GT(accepted.load(), DiagnosticLogQueue::kSlots);  // the drain made room as it went
  for (const std::string& line : taken) EXPECT_EQ(line[0], 'w');
}

TEST_F(LogQueueThreadTest, AddressFromTheLookupThreadIsSeenWhole) {
  SessionManager::S();
  EXPECT_TRUE(SessionManager::IpAwait());
  std::thread lookup([] { SessionManager::SetIP("203.0.113.7"); });
  std::string seen;
  while (seen.empty()) seen = SessionManager::GetIP();
  lookup.join();
  EXPECT_EQ(seen, "203.0.113.7");
  EXPECT_FALSE(SessionManager::IpAwait());
}

}  // namespace
