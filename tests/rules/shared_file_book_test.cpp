// The file opening book as the game reads it through the device's resources.
#include "rules/shared_file_book.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/book_resources.h"
#include "platform/runtime/device_context.h"

namespace {

using Orlek::Chess::Engine::FileBook;

// Loads the asset straight from disk as the yardstick, then asks for the shared book under two
// devices in turn.
TEST(SharedFileBookTest, IsTheAssetReadThroughTheResourcesOnceForEveryDevice) {
  const std::optional<FileBook> asset = Orlek::Chess::Engine::LoadFileBook(
      std::string(ASSETS_DIR) + "/" + std::string(Orlek::Chess::Engine::kFileBookResource));
  ASSERT_TRUE(asset) << "the build writes the asset";
  const FileBook* first = nullptr;
  {
    platform::DeviceContext device{platform::DeviceOptions{}};
    platform::CurrentContextScope scope(device);
    first = SharedFileBook();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, *asset);
  }
  platform::DeviceContext other{platform::DeviceOptions{}};
  platform::CurrentContextScope scope(other);
  // The first device is gone by now. Getting the same pointer shows that the book was not loaded
  // again and does not belong to the device that first asked for it.
  EXPECT_EQ(SharedFileBook(), first);
}

TEST(SharedFileBookTest, IsNoBookWithoutACurrentDevice) {
  // Precondition: a device left current by another test would make the next check meaningless.
  ASSERT_EQ(platform::DeviceContext::TryCurrent(), nullptr);
  EXPECT_EQ(SharedFileBook(), nullptr);
}

}  // namespace
