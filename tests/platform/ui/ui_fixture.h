#pragma once
// A device with an interface root on a 640 x 360 pixel screen and a virtual
// height of 720, so one pixel is two interface units, and helpers that build
// widgets under it. Build and check inside Run; step frames with host.
#include <gtest/gtest.h>

#include <string>

#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"
#include "platform/ui/ui.h"

namespace platform::testing_support {

class UIFixture : public ::testing::Test {
 protected:
  static constexpr int kScreenWidth = 640;
  static constexpr int kScreenHeight = 360;
  static constexpr int kVirtualHeight = 720;

  UIFixture() : host(Options()) {
    host.Run([&] {
      root_object = &GameObject::Create("UI Root");
      root = &root_object->AddComponent<UIRoot>();
      root->SetManualHeight(kVirtualHeight);
    });
  }

  static DeviceOptions Options() {
    DeviceOptions options;
    options.screen_width = kScreenWidth;
    options.screen_height = kScreenHeight;
    return options;
  }

  template <class F>
  decltype(auto) Run(F&& f) {
    return host.Run(std::forward<F>(f));
  }

  // An object under parent (the root when null) at a local position in interface units.
  GameObject& Make(const std::string& name, Vector2 at = {}, GameObject* parent = nullptr) {
    GameObject& object = GameObject::Create(name, (parent ? parent : root_object)->transform());
    object.transform().SetLocalPosition({at.x, at.y, 0.0f});
    return object;
  }
  template <class W>
  W& MakeWidget(const std::string& name, Vector2 at, int width, int height, int depth = 0,
                GameObject* parent = nullptr) {
    W& widget = Make(name, at, parent).template AddComponent<W>();
    widget.SetSize(width, height);
    widget.SetDepth(depth);
    return widget;
  }
  // A button on a sprite; its clicks counted in clicks.
  UIButton& MakeButton(const std::string& name, Vector2 at, int depth, int* clicks,
                       GameObject* parent = nullptr) {
    UISprite& sprite = MakeWidget<UISprite>(name, at, 100, 50, depth, parent);
    UIButton& button = sprite.gameObject().AddComponent<UIButton>();
    if (clicks) button.AddOnClick([clicks] { ++*clicks; });
    return button;
  }

  // The screen pixel of an interface point.
  Vector2 Pixel(Vector2 ui_point) {
    return Run([&] { return root->UIToScreen(ui_point); });
  }
  // A tap (touch begins one frame, ends the next) at an interface point; steps both frames.
  void TapAt(Vector2 ui_point, int finger = 0) {
    host.Tap(Pixel(ui_point), finger);
    host.Step(2);
  }

  HeadlessHost host;
  GameObject* root_object = nullptr;
  UIRoot* root = nullptr;
};

}  // namespace platform::testing_support
