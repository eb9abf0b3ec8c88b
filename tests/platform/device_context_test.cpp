/*
 * Checks that the current device belongs to a thread: Run makes it current on the main thread, and
 * other threads see none. Such a thread can still reach the device's state through a context
 * handed to it. Asking for the current device there, or making one current, ends the process,
 * which the death tests confirm by the message.
 */
#include "platform/runtime/device_context.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/host/headless_host.h"

namespace platform {
namespace {

TEST(DeviceContextTest, AnotherThreadSeesNoCurrentDeviceWhileAFrameRuns) {
  HeadlessHost host;
  DeviceContext* seen_on_main = nullptr;
  // Starts filled, so that the null found later proves that the thread wrote it.
  DeviceContext* seen_on_thread = &host.context();
  host.Run([&] {
    seen_on_main = DeviceContext::TryCurrent();
    std::thread([&] { seen_on_thread = DeviceContext::TryCurrent(); }).join();
  });
  EXPECT_EQ(seen_on_main, &host.context());
  EXPECT_EQ(seen_on_thread, nullptr);
  // The thread reaches the device through the context it was given.
  struct Counter {
    int value = 0;
  };
  host.Run([] { ++ClassState<Counter>().value; });
  DeviceContext& started_from = host.context();
  // The joins keep the two increments apart. Both reach the same counter, one through the current
  // device and one through the given context, hence 2.
  std::thread([&] { ++started_from.State<Counter>().value; }).join();
  EXPECT_EQ(host.context().State<Counter>().value, 2);
}

TEST(DeviceContextDeathTest, ABackgroundThreadAskingForTheCurrentDeviceAborts) {
  // This style runs the test program afresh for the dying statement instead of only forking, which
  // suits code that starts threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  HeadlessHost host;
  EXPECT_DEATH(host.Run([] { std::thread([] { DeviceContext::Current(); }).join(); }),
               "no device context is current on this thread");
}

TEST(DeviceContextDeathTest, OnlyItsMainThreadMakesADeviceCurrent) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  HeadlessHost host;
  EXPECT_DEATH(std::thread([&] { CurrentContextScope scope(host.context()); }).join(),
               "other than its main thread");
}

}  // namespace
}  // namespace platform
