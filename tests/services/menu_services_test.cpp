// The services in the menus scene: the interstitial when the settings open, the
// quit dialog behind the back key, and its buttons.
#include <memory>
#include <string>

#include "../menus/menu_scene_fixture.h"
#include "platform/ads/fake_ads.h"
#include "platform/android/desktop_bridge.h"
#include "platform/android/fake_android_bridge.h"
#include "platform/ui/ui_sprite.h"
#include "services/more_games.h"
#include "services/quit_game_normal.h"
#include "services/store_links.h"
#include "services/vireo_sdk.h"

namespace {

// Plays the menus scene as a user would, with clicks on object paths and presses of the back key,
// and then looks at the dialog, the fake ads, the opened addresses and the host. The quit dialog
// and the local ad strip both live under the object SdkCanvas, which has to survive a change of
// scene. Most checks follow a few stepped frames, because input and animation take effect as the
// host advances.
constexpr const char* kQuitDialog = "SdkCanvas/QuitGameNormal/QuitDialog/";

// Also false when there is no QuitGameNormal or its panel is not set, so a false alone does not
// prove that the dialog was closed.
bool QuitDialogShown() {
  QuitGameNormal* quit = QuitGameNormal::Instance();
  return quit != nullptr && quit->quitgameObj && quit->quitgameObj->activeSelf();
}

}  // namespace

class MenuServicesTest : public MenuSceneTest {
 protected:
  // A failed ASSERT_TRUE leaves only this helper, not the calling test, which goes on with its
  // next step. The message names the button and the reason why the click found no target.
  void ClickQuitDialog(const std::string& button) {
    std::string why;
    ASSERT_TRUE(platform::ui::ClickPath(kQuitDialog + button, &why)) << button << ": " << why;
    host_->Step(2);
  }
  void PressBack() {
    host_->PressKey(platform::KeyCode::Escape);
    host_->Step(2);
  }
};

TEST_F(MenuServicesTest, OpeningTheSettingsAsksForAnInterstitialAndTheMenusGoOn) {
  auto mobile = std::make_shared<platform::ads::FakeMobileAds>();
  // The fakes are installed in the launch callback, and the interstitial checked below already
  // exists once the launch returns.
  LaunchReturning([&](platform::PrefStore&) {
    platform::android::InstallBridge(std::make_shared<platform::android::FakeAndroidBridge>());
    platform::ads::InstallAdsClients(mobile, std::make_shared<platform::ads::FakeVideoAds>());
  });
  ASSERT_EQ(mobile->interstitials.size(), 1u);
  platform::ads::FakeInterstitial& ad = *mobile->interstitials[0];

  Click("MainMenu/button_settings");
  ExpectOnlyScreen("SettingsMenu");
  EXPECT_EQ(ad.loads, 1);
  // No ad was loaded at the first opening, so the request only starts a load and the settings open
  // without one.
  EXPECT_EQ(ad.shows, 0);

  // With the load finished, the second opening of the settings finds an ad ready and shows it.
  ad.FinishLoad();
  Click("SettingsMenu/button_back");
  Click("MainMenu/button_settings");
  ExpectOnlyScreen("SettingsMenu");
  EXPECT_EQ(ad.shows, 1);
}

TEST_F(MenuServicesTest, TheBackKeyOpensTheQuitDialogWhoseButtonsRateBrowseCloseAndQuit) {
  LaunchReturning();
  EXPECT_FALSE(QuitDialogShown());
  PressBack();
  ASSERT_TRUE(QuitDialogShown());
  EXPECT_EQ(platform::GameObject::Find(std::string(kQuitDialog) + "btn_quit/sdk_quit")
                ->GetComponent<platform::UILabel>()
                ->text(),
            "Quit");

  ClickQuitDialog("btn_more_games");
  ClickQuitDialog("btn_rate");
  // On the desktop the developer's page is recorded, and this app's page is not looked up.
  EXPECT_EQ(platform::android::CurrentDesktopBridge()->openedAddresses(),
            std::vector<std::string>{*store_links::DeveloperPageAddress(VireoSdk::S().dev_name)});

  // Cancel must only hide the dialog. The host's quit flag is checked here so that the true value
  // at the end can come only from the quit button.
  ClickQuitDialog("btn_cancel");
  EXPECT_FALSE(QuitDialogShown());
  EXPECT_FALSE(host_->quit());

  PressBack();
  ClickQuitDialog("btn_quit");
  EXPECT_TRUE(host_->quit());
}

TEST_F(MenuServicesTest, TheCrossPromotionCanvasIsMadeOnceAndStaysThroughTheGameScene) {
  LaunchReturning();
  QuitGameNormal* dialog = QuitGameNormal::Instance();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(host_->LoadScene(kGameScene));
  host_->Step(3);
  size_t canvases = 0;
  // The comparison gives 0 or 1, so the sum is the number of root objects with that name. A second
  // canvas made by the game scene would give 2.
  for (platform::GameObject* object : host_->world().RootObjects()) canvases += object->name() == "SdkCanvas";
  EXPECT_EQ(canvases, 1u);
  EXPECT_EQ(QuitGameNormal::Instance(), dialog);
  PressBack();
  EXPECT_TRUE(QuitDialogShown());
}

TEST_F(MenuServicesTest, TheLocalAdStripBringsEachPageToTheMiddleInTurn) {
  LaunchReturning();
  MoreGames* games = MoreGames::Instance();
  ASSERT_NE(games, nullptr);
  games->ShowLocalAd();
  const std::string strip = "SdkCanvas/MoreGames/PopAdPanel/pages/content/page";
  auto centre_x = [&](int page) {
    platform::GameObject* object = platform::GameObject::Find(strip + std::to_string(page));
    // A missing page gives a position far outside the tolerance, so the check fails instead of
    // following a null pointer.
    return object != nullptr ? object->GetComponent<platform::UISprite>()->WorldRect().center().x : 1e9f;
  };
  host_->Step(30, 0.1f);  // 3 s: the second page is in
  EXPECT_NEAR(centre_x(1), 0.0f, 5.0f);
  host_->Step(40, 0.1f);  // 7 s: the third
  EXPECT_NEAR(centre_x(2), 0.0f, 5.0f);
  host_->Step(35, 0.1f);  // 10.5 s: back to the first
  EXPECT_NEAR(centre_x(0), 0.0f, 0.5f);
}
