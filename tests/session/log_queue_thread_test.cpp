// The hub's thread entry points: the diagnostic log queue under writers on
// background threads and one drain on the main thread, as the connection layer's
// loops and the log drain use it, and the address lookup. Background threads reach
// the device they were started from, never the current one. Run under
// ThreadSanitizer by `make test-tsan`.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/headless_host.h"
#include "session/session_manager.h"
#include "session_fixture.h"

namespace {

using LogQueueThreadTest = SessionTest;

TEST_F(LogQueueThreadTest, EveryAcceptedLineIsTakenExactlyOnce) {
  constexpr int kWriters = 4;
  constexpr int kLinesEach = 500;
  platform::DeviceContext& started_from = device();
  std::atomic<int> accepted{0};
  std::atomic<int> writers_done{0};
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([w, &started_from, &accepted, &writers_done] {
      for (int i = 0; i < kLinesEach; ++i) {
        std::string line = std::string("w").append(std::to_string(w)).append("-").append(std::to_string(i));
        // A full queue refuses the line; the writer offers it again once the
        // drain made room, so how the threads are scheduled cannot decide
        // whether the drain ever worked alongside the writers.
        while (!SessionManager::S(started_from).logStrings.Put(line)) std::this_thread::yield();
        accepted.fetch_add(1);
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
  EXPECT_EQ(accepted.load(), kWriters * kLinesEach);  // the drain made room as it went
  for (const std::string& line : taken) EXPECT_EQ(line[0], 'w');
}

TEST_F(LogQueueThreadTest, AddressFromTheLookupThreadIsSeenWhole) {
  EXPECT_TRUE(SessionManager::IpAwait());
  platform::DeviceContext& started_from = device();
  std::thread lookup([&started_from] { SessionManager::SetIP(started_from, "203.0.113.7"); });
  std::string seen;
  while (seen.empty()) seen = SessionManager::GetIP();
  lookup.join();
  EXPECT_EQ(seen, "203.0.113.7");
  EXPECT_FALSE(SessionManager::IpAwait());
}

// Between frames no device is current anywhere; the lookup thread still reaches
// the hub of the device it was started from.
TEST(SessionThreadEntryTest, ALookupThreadReachesItsDeviceWhileNoFrameRuns) {
  platform::HeadlessHost host;
  host.Run([] { SessionManager::S().location_code.clear(); });
  platform::DeviceContext& started_from = host.context();
  bool awaited = false;
  std::string seen;
  std::thread lookup([&] {
    awaited = SessionManager::IpAwait(started_from);
    SessionManager::SetIP(started_from, "198.51.100.4");
    SessionManager::SetLogScreen(started_from, "lookup done");
    seen = SessionManager::GetIP(started_from);
  });
  lookup.join();
  EXPECT_TRUE(awaited);
  EXPECT_EQ(seen, "198.51.100.4");
  host.Run([] {
    EXPECT_EQ(SessionManager::GetIP(), "198.51.100.4");
    EXPECT_FALSE(SessionManager::IpAwait());
    EXPECT_EQ(SessionManager::GetLogScreen(), "lookup done");
  });
}

TEST_F(LogQueueThreadTest, AKnownLocationMeansNoLookupIsAwaited) {
  SessionManager::SetLocationCode("NL");
  platform::DeviceContext& started_from = device();
  bool awaited = true;
  std::thread([&] { awaited = SessionManager::IpAwait(started_from); }).join();
  EXPECT_FALSE(awaited);
}

}  // namespace
