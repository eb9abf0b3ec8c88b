#pragma once
// A device of its own for every test, made current for the test's lifetime, on the
// desktop stand-ins unless the test switches to the Android fakes: scriptable ad
// clients and a bridge that keeps posted tasks, toasts and opened addresses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/ads/fake_ads.h"
#include "platform/android/desktop_bridge.h"
#include "platform/android/fake_android_bridge.h"
#include "platform/core/log.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/world.h"
#include "services/vireo_sdk.h"

class ServicesTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.1f;

  void SetUp() override {
    host_ = std::make_unique<platform::HeadlessHost>();
    scope_ = std::make_unique<platform::CurrentContextScope>(host_->context());
  }
  void TearDown() override {
    scope_.reset();
    host_.reset();
    if (!assets_.empty()) std::filesystem::remove_all(assets_);
  }

  // A new device whose assets hold only this catalogue text.
  void RestartWithCatalogue(const std::string& text) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    assets_ = std::filesystem::temp_directory_path() / ("services_assets_" + name);
    std::filesystem::create_directories(assets_ / "catalogue");
    std::ofstream(assets_ / "catalogue" / "more_games.txt", std::ios::binary) << text;
    scope_.reset();
    host_.reset();
    platform::DeviceOptions options;
    options.assets_path = assets_.string();
    host_ = std::make_unique<platform::HeadlessHost>(options);
    scope_ = std::make_unique<platform::CurrentContextScope>(host_->context());
  }

  // From here on the device is an Android phone with scriptable ad clients.
  void UseAndroidFakes() {
    bridge_ = std::make_shared<platform::android::FakeAndroidBridge>();
    mobile_ = std::make_shared<platform::ads::FakeMobileAds>();
    video_ = std::make_shared<platform::ads::FakeVideoAds>();
    platform::android::InstallBridge(bridge_);
    platform::ads::InstallAdsClients(mobile_, video_);
  }

  // A wrapper on its own object, through its first frame.
  VireoSdk& StartSdk() {
    VireoSdk& sdk = platform::GameObject::Create("sdk").AddComponent<VireoSdk>();
    Step();
    return sdk;
  }

  void Step(int frames = 1) { host_->Step(frames, kFrame); }

  platform::ads::FakeInterstitial& interstitial() { return *mobile_->interstitials.at(0); }
  platform::ads::FakeRewardedVideo& rewarded() { return *mobile_->rewarded.at(0); }
  // Toasts shown once the interface thread has run what was posted to it.
  size_t ToastsShown() {
    bridge_->RunUiTasks();
    return bridge_->toasts().size();
  }
  const std::vector<std::string>& DesktopOpened() {
    return platform::android::CurrentDesktopBridge()->openedAddresses();
  }

  std::filesystem::path assets_;
  platform::LogCapture log_;
  std::unique_ptr<platform::HeadlessHost> host_;
  std::unique_ptr<platform::CurrentContextScope> scope_;
  std::shared_ptr<platform::android::FakeAndroidBridge> bridge_;
  std::shared_ptr<platform::ads::FakeMobileAds> mobile_;
  std::shared_ptr<platform::ads::FakeVideoAds> video_;
};
