// The catalogue's store links, click marks, the local-ad rule, this app's page and
// the grid of games.
#include <ostream>
#include <string>
#include <vector>

#include "platform/runtime/transform.h"
#include "platform/ui/ui_label.h"
#include "services/more_games.h"
#include "services/store_links.h"
#include "services/ui_sdk_more_game.h"
#include "services_fixture.h"

namespace {

constexpr const char* kTwoGames = "Alpha\ncom.test.alpha\nFirst\nBeta\ncom.test.beta\nSecond\n";

// Dereferences the optional address, so it may be given only a valid package id.
std::string Details(const std::string& package) { return *store_links::AppDetailsAddress(package); }

}  // namespace

class MoreGamesTest : public ServicesTest {
 protected:
  // The catalogue with its three panels, through its first frame.
  MoreGames& StartCatalogue() {
    MoreGames& games = platform::GameObject::Create("MoreGames").AddComponent<MoreGames>();
    more_ = &platform::GameObject::Create("more");
    quit_ = &platform::GameObject::Create("quit");
    pop_ad_ = &platform::GameObject::Create("popAd");
    games.moreGameObj = more_;
    games.quitGameObj = quit_;
    games.popAdObj = pop_ad_;
    // The panels are assigned before this frame, because it is the frame that hides them. A panel
    // assigned later would miss it.
    Step();
    return games;
  }
  platform::PrefStore& prefs() { return host_->prefs(); }

  // Plain pointers to objects of the current world. They are valid only until the device is
  // replaced or torn down.
  platform::GameObject* more_ = nullptr;
  platform::GameObject* quit_ = nullptr;
  platform::GameObject* pop_ad_ = nullptr;
};

TEST_F(MoreGamesTest, TheAuthoredCatalogueIsReadAndThePanelsStartHidden) {
  MoreGames& games = StartCatalogue();
  EXPECT_EQ(MoreGames::S().count, 5);
  EXPECT_EQ(games.moregame_url.size(), 5u);
  EXPECT_EQ(games.GetMoreGameTitle(0), "Harbour Checkers");
  EXPECT_EQ(games.GetBannerTexture(2), MoreGames::PictureSprite(2));
  // Five games have the indexes 0 to 4, so 5 is the first one past the end and reads as an empty
  // text.
  EXPECT_EQ(games.GetMoreGameDes(5), "") << "beyond the catalogue";
  EXPECT_FALSE(more_->activeSelf());
  EXPECT_FALSE(quit_->activeSelf());
  EXPECT_FALSE(pop_ad_->activeSelf());
}

TEST_F(MoreGamesTest, TappingAGameOpensItsPageAndMarksOnlyTheFirstThree) {
  MoreGames& games = StartCatalogue();
  games.ClickUrl(1);
  games.ClickSpecialUrl(4);
  EXPECT_EQ(DesktopOpened(), (std::vector<std::string>{Details(games.moregame_url[1]), Details(games.moregame_url[4])}));
  // One tap on a new device leaves 2 here, so the stored value is a mark that the game was tapped
  // and not a count of taps.
  EXPECT_EQ(prefs().GetInt("url_1"), 2);
  EXPECT_FALSE(prefs().HasKey("url_4"));

  // 5 is one past the last game and -1 is before the first. Both are refused with a log line, and
  // the two addresses opened earlier stay the only ones.
  games.ClickUrl(5);
  games.ClickUrl(-1);
  EXPECT_EQ(DesktopOpened().size(), 2u) << "no entry, nothing opened";
  EXPECT_EQ(log_.Count("there is no catalogue entry"), 2u);
}

TEST_F(MoreGamesTest, TheLocalAdShowsUntilTheFirstThreeGamesHaveBeenTapped) {
  MoreGames& games = StartCatalogue();
  // The panel is switched on first, so that the check below can see the local ad hide it.
  more_->SetActive(true);
  games.ShowLocalAd();
  EXPECT_TRUE(pop_ad_->activeSelf());
  EXPECT_FALSE(more_->activeSelf());

  games.ClosePopAd();
  EXPECT_FALSE(pop_ad_->activeSelf());
  // Taps of earlier runs count.
  prefs().SetInt("url_0", 1);
  // The marks are 1 and 3 here and both count as tapped. Game 1 still has none, so the rule is not
  // met until the click below.
  prefs().SetInt("url_2", 3);
  EXPECT_FALSE(MoreGames::AllClickUrl());
  games.ClickUrl(1);
  EXPECT_TRUE(MoreGames::AllClickUrl());
  games.ShowLocalAd();
  EXPECT_FALSE(pop_ad_->activeSelf());
}

TEST_F(MoreGamesTest, ThisAppsPageOpensOnlyOnAndroidWithAKnownPackage) {
  // On the desktop the request ends without an address, so no page is recorded.
  MoreGames::RateCurApp();
  EXPECT_TRUE(DesktopOpened().empty());

  UseAndroidFakes();
  MoreGames::RateCurApp();
  EXPECT_EQ(bridge_->openedAddresses(), std::vector<std::string>{Details("com.example.chess")});

  // Two different failures follow. Without a name there is nothing to look up, and a name that is
  // not a package id is refused when the address is made. The count of opened addresses stays at 1
  // through both.
  bridge_->package_name.reset();
  MoreGames::RateCurApp();
  bridge_->package_name = "not a package";
  MoreGames::RateCurApp();
  EXPECT_EQ(bridge_->openedAddresses().size(), 1u);
  EXPECT_TRUE(log_.Contains("RateCurApp: the app's package name is not known"));
  EXPECT_TRUE(log_.Contains("Store page not opened: invalid package name not a package"));
}

// The grid against catalogues of different sizes.
struct GridCase {
  const char* name;
  int entries;
  // Null keeps the device's own catalogue of five games.
  const char* catalogue;
  // The smaller of the number of entries and the number of games, so 2 entries with 5 games show
  // 2, and 5 entries with 2 games also show 2.
  int shown;
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

class GridTest : public MoreGamesTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridTest, ShowsOneEntryPerGameAndHidesTheRest) {
  const GridCase& c = GetParam();
  // The restart replaces the whole device and its world, so it has to come before any object is
  // created.
  if (c.catalogue != nullptr) RestartWithCatalogue(c.catalogue);
  MoreGames& games = StartCatalogue();
  platform::GameObject& grid_object = platform::GameObject::Create("grid");
  UISdkMoreGame& grid = grid_object.AddComponent<UISdkMoreGame>();
  for (int i = 0; i < c.entries; ++i) {
    // Each entry is a child of the grid with two labelled children of its own, Title and Des. The
    // check below finds the title through that name.
    platform::GameObject& entry = platform::GameObject::Create("icon" + std::to_string(i), grid_object.transform());
    for (const char* part : {"Title", "Des"}) {
      platform::GameObject::Create(part, entry.transform()).AddComponent<platform::UILabel>();
    }
    grid.allIconObj.push_back(entry);
  }
  // All entries are in the list before this frame, in which the grid fills or hides them.
  Step();
  for (int i = 0; i < c.entries; ++i) {
    platform::GameObject& entry = *grid.allIconObj[static_cast<size_t>(i)];
    EXPECT_EQ(entry.activeSelf(), i < c.shown) << "entry " << i;
    // Only shown entries have a title to compare. A hidden one has no game behind its index.
    if (i < c.shown) {
      EXPECT_EQ(entry.transform().Find("Title")->gameObject().GetComponent<platform::UILabel>()->text(),
                games.GetMoreGameTitle(i));
    }
  }
}

// The last catalogue has two lines and no final line feed, which is too short for one game, so all
// three entries are hidden.
INSTANTIATE_TEST_SUITE_P(Sizes, GridTest,
                         ::testing::Values(GridCase{"FewerEntriesThanGames", 2, nullptr, 2},
                                           GridCase{"MoreEntriesThanGames", 5, kTwoGames, 2},
                                           GridCase{"TooShortACatalogue", 3, "Alpha\ncom.test.alpha", 0}),
                         [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

// The result is optional, so index 0 stays distinct from no index. The whole rest of the name has
// to be a number: a space, a plus sign or a trailing letter spoils it, and so does a value too
// large for an int.
TEST(IndexInName, ReadsAWholeNumberAfterThePrefixOrNothing) {
  EXPECT_EQ(IndexInName("icon3", UISdkMoreGame::kIconPrefix), 3);
  EXPECT_EQ(IndexInName("banner12", UISdkMoreGame::kBannerPrefix), 12);
  for (const char* bad : {"icon", "ico", "iconX", "icon3x", "icon 3", "icon+3", "icon99999999999"}) {
    EXPECT_FALSE(IndexInName(bad, UISdkMoreGame::kIconPrefix)) << bad;
  }
}

TEST_F(MoreGamesTest, AGridButtonWithABadNameOrIndexOpensNothing) {
  RestartWithCatalogue(kTwoGames);
  StartCatalogue();
  UISdkMoreGame& grid = platform::GameObject::Create("grid").AddComponent<UISdkMoreGame>();
  for (const char* name : {"iconX", "icon-1", "icon2", "banner"}) {
    grid.ClickIconURL(platform::GameObject::Create(name));
  }
  grid.ClickBannerURL(platform::GameObject::Create("banner1"));
  EXPECT_EQ(DesktopOpened(), std::vector<std::string>{Details("com.test.beta")});
  // Only "iconX" and "banner" have no index after the icon prefix. "icon-1" and "icon2" are read
  // as -1 and 2 and are refused later, because a catalogue of two games has only 0 and 1.
  EXPECT_EQ(log_.Count("no entry index in the name"), 2u);
}
