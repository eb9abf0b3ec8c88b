// Store addresses are made only of the configured host and path and a checked value.
#include <gtest/gtest.h>

#include "services/store_links.h"

// Checks that store addresses are built only from values that pass a strict check, and that other
// values give no address at all.
TEST(StoreLinks, AddressesCarryOnlyCheckedValues) {
  EXPECT_EQ(store_links::AppDetailsAddress("com.example.chess"),
            "https://play.google.com/store/apps/details?id=com.example.chess");
  EXPECT_EQ(store_links::DeveloperPageAddress("Lanternfield+Games"),
            "https://play.google.com/store/apps/developer?id=Lanternfield+Games");

  // A package id needs at least two parts joined by dots, none empty or starting with a digit,
  // with no spaces, line ends, URL or shell characters or letters outside ASCII.
  for (const char* bad : {"", "com", "com.", ".com.a", "com..a", "com.1a", "com.a b", "com.a&x=1", "com.a/../b",
                          "com.a;reboot", "com.a\n", "com.ä"}) {
    EXPECT_FALSE(store_links::AppDetailsAddress(bad)) << bad;
  }
  for (const char* good : {"com.a", "org.example.game_2", "A.b.C"}) EXPECT_TRUE(store_links::IsPackageId(good)) << good;

  for (const char* bad : {"", "Dev Games", "dev&id=x", "dev/..", "dev?x", "dev#x", "dev%20"}) {
    EXPECT_FALSE(store_links::DeveloperPageAddress(bad)) << bad;
  }
  // A developer name may hold dots, underscores, hyphens and plus signs.
  EXPECT_TRUE(store_links::IsDeveloperName("Some.Dev_Name-2+Co"));
}
