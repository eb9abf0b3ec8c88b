#include "platform/host/desktop_host.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/host/desktop_audio.h"
#include "platform/host/desktop_input.h"
#include "platform/host/headless_host.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/text_rasterizer.h"
#include "platform/runtime/application.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/transform.h"
#include "platform/runtime/world.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_root.h"

namespace platform {
namespace {

// The object's names from its root down, joined by '/'.
std::string PathOf(const GameObject& object) {
  std::string path = object.name();
  for (const Transform* up = object.transform().parent(); up != nullptr; up = up->parent()) {
    path = up->gameObject().name() + "/" + path;
  }
  return path;
}

// The drawn labels of the current device, as WriteScreenshots writes them.
std::string LabelBoxes(int screen_height) {
  std::ostringstream out;
  for (const UIDrawItem& item : BuildDrawList()) {
    if (item.kind != UIDrawItem::Kind::Label || item.widget == nullptr || item.runs.empty()) continue;
    const UIRoot* root = item.widget->root();
    if (root == nullptr) continue;
    const Vector2 a = root->UIToScreen({item.rect.xMin, item.rect.yMin});
    const Vector2 b = root->UIToScreen({item.rect.xMax, item.rect.yMax});
    const float units_per_pixel = std::max(root->pixelSizeAdjustment(), 1e-4f);
    out << std::lround(std::min(a.x, b.x)) << ' ' << std::lround(screen_height - std::max(a.y, b.y)) << ' '
        << std::lround(std::max(a.x, b.x)) << ' ' << std::lround(screen_height - std::min(a.y, b.y)) << ' '
        << std::lround(static_cast<float>(item.fontSize) / units_per_pixel) << ' '
        << PathOf(item.widget->gameObject()) << '\n';
  }
  return out.str();
}

// The shape of a phone held upright, and the size the interface is laid out for.
constexpr int kPortraitWidth = 720;
constexpr int kPortraitHeight = 1280;
// The longest frame time a device is given, so a stall (a dragged window, a long
// engine search) does not throw animations far ahead.
constexpr float kMaxFrameTime = 0.25f;

double MonotonicSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A portrait window at most 90 % of the usable display height.
void FitToDisplay(int& width, int& height) {
  width = kPortraitWidth;
  height = kPortraitHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
    const int limit = usable.h * 9 / 10;
    if (height > limit) {
      height = limit;
      width = height * kPortraitWidth / kPortraitHeight;
    }
  }
}

}  // namespace

DesktopHost::DesktopHost(HeadlessHost& device) : device_(device), input_(std::make_unique<DesktopInput>()) {}

DesktopHost::~DesktopHost() {
  if (renderer_) device_.Run([] { UILabel::SetMeasureHook(nullptr); });
  audio_.reset();
  if (gl_) {
    SDL_GL_MakeCurrent(window_, gl_);
    renderer_.reset();
    SDL_GL_DeleteContext(gl_);
  }
  if (window_) SDL_DestroyWindow(window_);
  if (sdl_started_) {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
  }
}

bool DesktopHost::Open(const DesktopWindowOptions& options, std::string& error) {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !asked) {
    error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return false;
  }
  sdl_started_ = true;
  // Without a display SDL falls back to drawing off screen, where nobody would see
  // the game; that counts as no display unless the driver was asked for.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    error = "no display";
    return false;
  }
  if (TTF_Init() != 0) {
    error = std::string("no font rendering: ") + TTF_GetError();
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  int w = options.width, h = options.height;
  if (w <= 0 || h <= 0) FitToDisplay(w, h);
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!window_) {
    error = std::string("no window: ") + SDL_GetError();
    return false;
  }
  gl_ = SDL_GL_CreateContext(window_);
  if (!gl_ || epoxy_gl_version() < 33) {
    error = std::string("no OpenGL 3.3 context: ") + (gl_ ? "version too old" : SDL_GetError());
    return false;
  }
  // The host paces frames itself; waiting for the display's refresh as well keeps
  // a real monitor free of tearing and costs nothing where there is none.
  SDL_GL_SetSwapInterval(1);
  renderer_ = std::make_unique<FrameRenderer>();
  // Labels are laid out with the sizes the fonts really print at.
  device_.Run([fonts = &renderer_->fonts()] {
    UILabel::SetMeasureHook(
        [fonts](const std::vector<MarkupRun>& runs, int size) { return MeasureText(*fonts, runs, size); });
  });
  if (!options.sounds_folder.empty()) audio_ = std::make_unique<DesktopAudio>(options.sounds_folder);
  SDL_StartTextInput();
  SyncScreenSize();
  Log::Info("Desktop window " + std::to_string(width_) + "x" + std::to_string(height_) + " on " + driver + ", " +
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return true;
}

bool DesktopHost::quit() const { return device_.quit(); }

int64_t DesktopHost::framesDrawn() const { return renderer_ ? renderer_->framesDrawn() : 0; }
int64_t DesktopHost::scenesDrawn() const { return renderer_ ? renderer_->scenesDrawn() : 0; }
int64_t DesktopHost::scenePixelsDrawn() const { return renderer_ ? renderer_->scenePixelsDrawn() : 0; }

double DesktopHost::FramePeriod(int target_frame_rate) {
  return 1.0 / (target_frame_rate > 0 ? target_frame_rate : kDefaultFrameRate);
}

void DesktopHost::Run(double max_seconds) {
  double last = MonotonicSeconds();
  const double end = max_seconds >= 0.0 ? last + max_seconds : -1.0;
  while (!quit() && (end < 0.0 || MonotonicSeconds() < end)) {
    const double start = MonotonicSeconds();
    Frame(static_cast<float>(std::min<double>(start - last, kMaxFrameTime)));
    last = start;
    WaitForNextFrame(start);
  }
}

void DesktopHost::Frame(float dt) {
  PumpEvents();
  if (before_frame_) before_frame_(dt);
  device_.Step(1, dt);
  if (device_.quit()) {
    // Whatever OnApplicationQuit stored is kept, as the platform saves on quit.
    device_.Run([&] { device_.prefs().Save(); });
    return;
  }
  bool drew = false;
  device_.Run([&] {
    SyncScreenSize();
    // A frame that shows what the last one showed is not drawn again; the window
    // keeps the last picture. A screenshot or an uncovered window needs a fresh one.
    drew = renderer_->Draw(device_.world(), width_, height_, !screenshots_.empty() || redraw_);
    if (audio_) audio_->Update(device_.world());
  });
  redraw_ = false;
  if (!drew) return;
  // Read before the swap, while the picture is still in the back buffer.
  WriteScreenshots();
  SDL_GL_SwapWindow(window_);
}

void DesktopHost::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  for (const TimedInput& input : input_->TakePinch()) {
    device_.context().input().Queue(input.event, input.frames_later);
  }
}

void DesktopHost::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    device_.Run([] { Application::Quit(); });
    return;
  }
  if (event.type == SDL_WINDOWEVENT) {
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) device_.Run([&] { SyncScreenSize(); });
    redraw_ = true;
    return;
  }
  for (const TimedInput& input : input_->Translate(event, width_, height_)) {
    device_.context().input().Queue(input.event, input.frames_later);
  }
}

// The window's size is the screen's. When the game turns the screen (which swaps
// the runtime's width and height) the window turns with it.
void DesktopHost::SyncScreenSize() {
  ApplicationState& app = device_.context().application();
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  const bool window_unchanged = w == width_ && h == height_;
  const bool game_changed = app.screen_width != width_ || app.screen_height != height_;
  if (width_ > 0 && window_unchanged && game_changed && app.screen_width > 0 && app.screen_height > 0) {
    SDL_SetWindowSize(window_, app.screen_width, app.screen_height);
    SDL_GL_GetDrawableSize(window_, &w, &h);
  }
  width_ = w;
  height_ = h;
  app.screen_width = w;
  app.screen_height = h;
  const bool portrait = h >= w;
  const bool was_portrait = app.orientation == ScreenOrientation::Portrait ||
                            app.orientation == ScreenOrientation::PortraitUpsideDown;
  if (portrait != was_portrait) app.orientation = portrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void DesktopHost::WaitForNextFrame(double frame_start) {
  const double due = frame_start + FramePeriod(device_.Run([] { return Application::targetFrameRate(); }));
  // Never faster than the default rate, even when input keeps arriving.
  const double earliest = frame_start + FramePeriod(kDefaultFrameRate);
  for (double now = MonotonicSeconds(); now < due; now = MonotonicSeconds()) {
    if (now < earliest) {
      SDL_Delay(static_cast<Uint32>((earliest - now) * 1000.0) + 1);
      continue;
    }
    // Input wakes the loop at once, so a touch is answered without waiting for a
    // slow power-saving frame.
    if (SDL_WaitEventTimeout(nullptr, static_cast<int>((due - now) * 1000.0) + 1)) return;
  }
}

void DesktopHost::SaveScreenshot(const std::string& path) { screenshots_.push_back(path); }

// Beside each screenshot "NAME.png": "NAME_notext.png", the same frame without
// the labels' text, and "NAME.labels.txt", one line per label drawn: its box in
// image pixels (left, top, right, bottom; top row 0), the pixel size its text is
// printed at, and its object's path. So a test can tell where text was drawn
// and whether it stayed inside its box.
void DesktopHost::WriteScreenshots() {
  if (screenshots_.empty()) return;
  SurfacePtr image = renderer_->ReadPixels(width_, height_);
  SurfacePtr without_text;
  const std::string boxes = device_.Run([&] {
    renderer_->Redraw(width_, height_, false);
    without_text = renderer_->ReadPixels(width_, height_);
    renderer_->Redraw(width_, height_, true);
    return LabelBoxes(height_);
  });
  for (const std::string& path : screenshots_) {
    if (SavePng(image.get(), path)) Log::Info("Screenshot " + path);
    const std::string stem = path.size() > 4 && path.ends_with(".png") ? path.substr(0, path.size() - 4) : path;
    SavePng(without_text.get(), stem + "_notext.png");
    std::ofstream(stem + ".labels.txt") << boxes;
  }
  screenshots_.clear();
}

}  // namespace platform
