/*
 * Writes two small files into a temporary assets folder, points a headless device at it and reads
 * them by name, with and without the extension. The folder has to be in the options before the
 * host is built from them.
 */
#include "platform/runtime/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"

namespace platform {
namespace {

TEST(ResourcesTest, ReadsByNameInsideTheAssetsFolderOnly) {
  auto folder = std::filesystem::temp_directory_path() / "resources_test_assets";
  // Files left by a run that stopped early would otherwise take part in the name lookups.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "books");
  { std::ofstream(folder / "books" / "lines.txt") << "e2e4"; }
  { std::ofstream(folder / "strings.xml") << "<words/>"; }
  DeviceOptions options;
  options.assets_path = folder.string();
  HeadlessHost host(options);
  host.Run([] {
    EXPECT_EQ(Resources::LoadText("books/lines"), "e2e4");
    EXPECT_EQ(Resources::LoadText("books/lines.txt"), "e2e4");
    EXPECT_EQ(Resources::LoadText("strings"), "<words/>");
    EXPECT_EQ(Resources::LoadBytes("books/lines")->size(), 4u);
    EXPECT_FALSE(Resources::LoadText("missing").has_value());
    // The first refused name climbs out with .. and is refused even though it leads back to an
    // existing file.
    LogCapture log;
    EXPECT_FALSE(Resources::LoadText("../resources_test_assets/strings.xml").has_value());
    EXPECT_FALSE(Resources::LoadText("/etc/passwd").has_value());
    EXPECT_EQ(log.Count("resource name refused"), 2u);
  });
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace platform
