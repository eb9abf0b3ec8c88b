// The two background loops on real threads: each ends when its answer is known
// or when it is told to stop, and its running flag clears however it ends.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "online/network_manager.h"
#include "online/network_loops.h"
#include "online_fixture.h"

namespace {

using Loops = NetworkManager::Loops;

// Waits, bounded, until `done` holds.
template <class F>
bool WaitFor(F done) {
  for (int i = 0; i < 400 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return done();
}

struct LoopCase {
  const char* name;
  bool resolve_loop;
  // The host to resolve, or the kit address the lookup finds; "" fails.
  std::string answer;
  bool ends_alone;
};
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class BackgroundLoop : public ::testing::TestWithParam<LoopCase> {};

TEST_P(BackgroundLoop, EndsOnItsAnswerOrOnStopAndClearsItsFlag) {
  const LoopCase& c = GetParam();
  auto loops = std::make_shared<Loops>();
  std::atomic<bool>& running = c.resolve_loop ? loops->resolve_running : loops->local_running;
  std::thread thread;
  if (c.resolve_loop) {
    loops->BeginResolve();
    // A numeric address or an empty name: neither asks a name server.
    thread = std::thread(RunResolveLoop, loops, c.answer, c.answer);
  } else {
    loops->SetKitAddress(c.answer);
    loops->BeginLocal();
    thread = std::thread(RunLocalAddressLoop, loops);
  }
  if (c.ends_alone) {
    EXPECT_TRUE(WaitFor([&] { return !running.load(); })) << "the answer ends the loop";
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(running.load()) << "a failed lookup is tried again";
    loops->Stop();
  }
  thread.join();
  EXPECT_FALSE(running.load());
  const Loops::Results results = loops->Take();
  if (c.resolve_loop) {
    EXPECT_EQ(results.ip_endpoint, c.ends_alone ? c.answer : "");
  } else {
    ASSERT_FALSE(results.local_attempts.empty()) << "the first lookup is posted even when it fails";
    EXPECT_EQ(results.local_attempts.front(), c.answer);
  }
}

INSTANTIATE_TEST_SUITE_P(Loops, BackgroundLoop,
                         ::testing::Values(LoopCase{"resolve_found", true, "127.0.0.1", true},
                                           LoopCase{"resolve_failing_then_stopped", true, "", false},
                                           LoopCase{"local_found", false, "127.0.0.1", true},
                                           LoopCase{"local_failing_then_stopped", false, "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A device shut down while its lookups still run stops and joins them: a loop
// left running would outlive the device it posts to.
TEST(BackgroundLoops, AreStoppedAndJoinedWhenTheDeviceShutsDown) {
  OnlineWorld world;
  auto device = std::make_unique<Device>(world, "shutdown", 606, /*background_lookups=*/true);
  EXPECT_TRUE(device->Run([] { return NetworkManager::instance()->localLoopRunning(); }))
      << "the external address is not known before the kit connects";
  device.reset();
  SUCCEED();
}

}  // namespace
