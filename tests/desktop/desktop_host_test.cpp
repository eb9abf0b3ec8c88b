// The window host on SDL's off-screen video driver (Mesa draws without any
// display), so its frame loop is tested in-process.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/host/desktop_host.h"
#include "platform/host/headless_host.h"
#include "platform/render/gl_texture.h"
#include "platform/runtime/application.h"
#include "platform/runtime/camera.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/render.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Stores a key when the application quits, without saving: the host must save.
class QuitMarker : public Component {
 public:
  // The last test looks for this key from a second device that reads the same data folder.
  void OnApplicationQuit() override { DeviceContext::Current().prefs().SetInt("quit_seen", 1); }
};

// Gives each test a headless device that runs the game and a window that draws it. The scene holds
// a camera and a red quad five units along z. The window keeps working on the device it was built
// with, so it must be created after it and destroyed before it.
class DesktopHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads these variables when its video and audio start, so they must be set before Open.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The process id keeps test runs going on at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("desktop_host_test_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    device_ = MakeDevice();
    window_ = std::make_unique<DesktopHost>(*device_);
    DesktopWindowOptions options;
    options.width = 360;
    options.height = 640;
    std::string error;
    // Skipping leaves SetUp here, so the scene is not built and the test body does not run.
    // TearDown still does, and has to cope with a window that never opened.
    if (!window_->Open(options, error)) GTEST_SKIP() << "no off-screen OpenGL: " << error;
    device_->Run([] {
      GameObject& eye = GameObject::Create("Eye");
      eye.SetTag("MainCamera");
      eye.AddComponent<Camera>();
      GameObject& cube = GameObject::Create("Quad");
      cube.transform().SetPosition({0, 0, 5});
      auto mesh = std::make_shared<Mesh>();
      mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
      // Two triangles sharing the diagonal from corner 0 to corner 2 make up the square.
      mesh->triangles = {0, 1, 2, 0, 2, 3};
      cube.AddComponent<MeshFilter>().mesh = mesh;
      auto material = std::make_shared<Material>();
      material->color = Color(1, 0, 0);
      cube.AddComponent<MeshRenderer>().SetSharedMaterial(material);
      GameObject::Create("QuitMarker").AddComponent<QuitMarker>();
    });
  }
  void TearDown() override {
    // The window goes first because it was built on the device.
    window_.reset();
    device_.reset();
    fs::remove_all(dir_);
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
  }
  std::unique_ptr<HeadlessHost> MakeDevice() {
    DeviceOptions options;
    // Every device made in one test gets the same folder, so a second one finds what the first
    // saved.
    options.persistent_data_path = (dir_ / "data").string();
    return std::make_unique<HeadlessHost>(options);
  }

  fs::path dir_;
  std::unique_ptr<HeadlessHost> device_;
  std::unique_ptr<DesktopHost> window_;
};

TEST_F(DesktopHostTest, WindowSizeIsTheScreenAndFramesThatShowNothingNewAreNotDrawn) {
  window_->Frame(1.0f / 60.0f);
  device_->Run([] {
    EXPECT_EQ(Screen::width(), 360);
    EXPECT_EQ(Screen::height(), 640);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  });
  // Counted after the first frame, so the checks below do not depend on how many pictures the
  // start took.
  const int64_t drawn = window_->framesDrawn();
  window_->Frame(1.0f / 60.0f);
  window_->Frame(1.0f / 60.0f);
  EXPECT_EQ(window_->framesDrawn(), drawn) << "nothing changed";
  // A moved object, a recoloured material and a new widget each need a new picture.
  device_->Run([] { GameObject::Find("Quad")->transform().SetPosition({0.5f, 0, 5}); });
  window_->Frame(1.0f / 60.0f);
  EXPECT_EQ(window_->framesDrawn(), drawn + 1);
  device_->Run([] { GameObject::Find("Quad")->GetComponent<MeshRenderer>()->material().color = Color(0, 1, 0); });
  window_->Frame(1.0f / 60.0f);
  EXPECT_EQ(window_->framesDrawn(), drawn + 2);
  // Taken after the quad's own changes are drawn, so from here on only the new widget could raise
  // it.
  const int64_t scenes = window_->scenesDrawn();
  device_->Run([] {
    GameObject& root = GameObject::Create("UI Root");
    root.AddComponent<UIRoot>();
    GameObject::Create("panel", root.transform()).AddComponent<UISprite>().SetSize(200, 200);
  });
  window_->Frame(1.0f / 60.0f);
  EXPECT_EQ(window_->framesDrawn(), drawn + 3);
  // Only the interface changed: the kept 3D picture is reused under it.
  EXPECT_EQ(window_->scenesDrawn(), scenes);
}

TEST_F(DesktopHostTest, ScreenshotShowsTheSceneAndTheGameTurningTheScreenTurnsTheWindow) {
  const std::string shot = (dir_ / "shot.png").string();
  window_->Frame(1.0f / 60.0f);
  window_->SaveScreenshot(shot);  // a fresh picture although nothing changed
  window_->Frame(1.0f / 60.0f);
  // Loaded only after a Frame has followed the SaveScreenshot call.
  SurfacePtr image(IMG_Load(shot.c_str()));
  ASSERT_TRUE(image);
  // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, so index 0 below is
  // red.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
  ASSERT_EQ(rgba->w, 360);
  // Rows lie pitch bytes apart, which may be more than four times the width. In a 360 by 640
  // picture this is row 320, column 180.
  const auto* centre = static_cast<const Uint8*>(rgba->pixels) + (rgba->h / 2) * rgba->pitch + (rgba->w / 2) * 4;
  EXPECT_GT(centre[0], 100) << "the red quad, lit";
  EXPECT_LT(centre[1], 40);
  const auto* corner = static_cast<const Uint8*>(rgba->pixels);
  EXPECT_LT(corner[0], 60) << "the clear colour around it";

  device_->Run([] { Screen::SetOrientation(ScreenOrientation::LandscapeLeft); });
  window_->Frame(1.0f / 60.0f);
  window_->Frame(1.0f / 60.0f);
  EXPECT_EQ(window_->width(), 640);
  EXPECT_EQ(window_->height(), 360);
  // The game must see the new size as well, not just the window.
  device_->Run([] { EXPECT_EQ(Screen::width(), 640); });
}

// A flat square of the given colour facing the camera, at a position.
GameObject& AddSquare(const std::string& name, Vector3 at, Color color) {
  GameObject& square = GameObject::Create(name);
  square.transform().SetPosition(at);
  auto mesh = std::make_shared<Mesh>();
  // Corners half a unit from the origin make the square one unit wide, with the given position at
  // its centre.
  mesh->vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  square.AddComponent<MeshFilter>().mesh = mesh;
  auto material = std::make_shared<Material>();
  material->color = color;
  square.AddComponent<MeshRenderer>().SetSharedMaterial(material);
  return square;
}

std::vector<Uint8> PixelsOf(const std::string& path) {
  SurfacePtr image(IMG_Load(path.c_str()));
  // A picture that cannot be loaded gives an empty vector.
  if (!image) return {};
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
  const auto* bytes = static_cast<const Uint8*>(rgba->pixels);
  // Copies whole rows with any padding, so two results can be compared only for pictures of the
  // same size.
  return std::vector<Uint8>(bytes, bytes + static_cast<size_t>(rgba->pitch) * rgba->h);
}

TEST_F(DesktopHostTest, APictureRedrawnOnlyWhereItChangedEqualsOneDrawnWhole) {
  device_->Run([] {
    AddSquare("behind", {0.3f, 0.2f, 6}, Color(0, 0, 1));
    // Half transparent and nearer than the red quad, so redrawing a part under it must also redraw
    // what shows through.
    AddSquare("glass", {-0.2f, -0.3f, 4.5f}, Color(1, 1, 1, 0.5f));
    AddSquare("slider", {-2, 2, 4}, Color(0, 1, 0));
    AddSquare("leaving", {0.8f, -1.5f, 4.2f}, Color(1, 1, 0));
  });
  window_->Frame(1.0f / 60.0f);
  // 360 by 640 gives 230400 pixels for one full picture.
  const int64_t whole = static_cast<int64_t>(window_->width()) * window_->height();
  // The slider crosses over and under the others; one square goes and one comes.
  const int64_t before = window_->scenePixelsDrawn();
  for (int step = 0; step < 6; ++step) {
    device_->Run([step] {
      const float t = static_cast<float>(step + 1) / 6.0f;
      // The slider goes from (-2, 2, 4) to (0.5, -0.5, 6.5). Its depth passes the red quad's 5
      // between the second step (4.83) and the third (5.25), so the order of drawing changes on
      // the way.
      GameObject::Find("slider")->transform().SetPosition({-2 + 2.5f * t, 2 - 2.5f * t, 4 + 2.5f * t});
      if (step == 2) GameObject::Find("leaving")->SetActive(false);
      if (step == 4) AddSquare("arriving", {-1, -1, 5}, Color(1, 0, 1));
    });
    window_->Frame(1.0f / 60.0f);
  }
  // The limit is 691200 pixels over six steps, an average of under half a picture each; a single
  // step may go above that.
  EXPECT_LT(window_->scenePixelsDrawn() - before, 6 * whole / 2) << "each step redraws only around what changed";
  const std::string parts = (dir_ / "parts.png").string(), full = (dir_ / "whole.png").string();
  // Must be taken before the camera turns, since that replaces the picture built up in parts.
  window_->SaveScreenshot(parts);
  window_->Frame(1.0f / 60.0f);
  // Turning the camera away and back draws the same frame whole, twice.
  for (float yaw : {10.0f, 0.0f}) {
    device_->Run([yaw] { GameObject::Find("Eye")->transform().SetEulerAngles({0, yaw, 0}); });
    window_->Frame(1.0f / 60.0f);
  }
  window_->SaveScreenshot(full);
  window_->Frame(1.0f / 60.0f);
  const std::vector<Uint8> a = PixelsOf(parts), b = PixelsOf(full);
  // Two failed loads would both be empty and compare equal, so this has to be checked first.
  ASSERT_FALSE(a.empty());
  EXPECT_TRUE(a == b) << "the picture kept and redrawn in parts differs from the picture drawn whole";
}

TEST_F(DesktopHostTest, ClosingTheWindowQuitsAndKeepsWhatQuitStored) {
  SDL_Event close{};
  close.type = SDL_QUIT;
  // SDL copies the event into its queue, and the next Frame finds it there.
  SDL_PushEvent(&close);
  window_->Frame(1.0f / 60.0f);
  window_->Frame(1.0f / 60.0f);
  EXPECT_TRUE(window_->quit());
  window_.reset();
  // The first device must be gone before another opens the same folder; the value read below can
  // then only have come from disk.
  device_.reset();
  auto restarted = MakeDevice();
  EXPECT_EQ(restarted->prefs().GetInt("quit_seen"), 1);
}

}  // namespace
}  // namespace platform
