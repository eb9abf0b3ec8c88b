#pragma once
// The frame loop with a window: an SDL2 window with an OpenGL 3.3 core context
// that shows a device. Each frame it turns the window's events into the device's
// input (the mouse as one touch, real touches, the wheel as a two-finger pinch,
// Escape as the back key), steps the device's frame with the real frame time,
// draws it, plays its sounds and sleeps until the next frame is due: at the
// target frame rate the game sets (60 when it sets none), waking early for input.
// Closing the window quits the application: OnApplicationQuit runs and the
// preferences are saved.
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>


namespace platform {

class DesktopAudio;
class DesktopInput;
class FrameRenderer;
class HeadlessHost;

struct DesktopWindowOptions {
  // Zero: a phone-like portrait window (9:16) that fits the display.
  int width = 0;
  int height = 0;
  std::string title = "Chess";
  std::string sounds_folder;  // generated clips; no sound when empty
};

class DesktopHost {
 public:
  static constexpr int kDefaultFrameRate = 60;

  // The device is stepped through the given frame stepper; it must outlive this.
  explicit DesktopHost(HeadlessHost& device);
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  // Opens the window; false with the reason in error (no display, no OpenGL 3.3).
  bool Open(const DesktopWindowOptions& options, std::string& error);
  // Runs frames until the application has quit, or for at most max_seconds.
  void Run(double max_seconds = -1.0);
  // One frame of dt seconds: events, the device's frame, drawing, sound.
  void Frame(float dt);
  bool quit() const;

  // Called before every frame with its time (a script plays its steps here).
  void SetBeforeFrame(std::function<void(float dt)> hook) { before_frame_ = std::move(hook); }
  // Writes the picture of the next frame drawn as a PNG file.
  void SaveScreenshot(const std::string& path);

  // Frames drawn since the window opened; a frame that showed nothing new is
  // stepped but not drawn.
  int64_t framesDrawn() const;
  // Of those, the frames whose 3D picture changed and was drawn anew.
  int64_t scenesDrawn() const;
  // Pixels of the 3D picture drawn anew, over all frames.
  int64_t scenePixelsDrawn() const;
  int width() const { return width_; }
  int height() const { return height_; }
  // Seconds from one frame's start to the next at a target frame rate (0 or
  // below: the default rate).
  static double FramePeriod(int target_frame_rate);

 private:
  void PumpEvents();
  void HandleEvent(const SDL_Event& event);
  void SyncScreenSize();
  void WaitForNextFrame(double frame_start);
  void WriteScreenshots();

  HeadlessHost& device_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext gl_ = nullptr;
  std::unique_ptr<FrameRenderer> renderer_;
  std::unique_ptr<DesktopAudio> audio_;
  std::unique_ptr<DesktopInput> input_;
  std::vector<std::string> screenshots_;
  std::function<void(float)> before_frame_;
  int width_ = 0;
  int height_ = 0;
  bool sdl_started_ = false;
  bool redraw_ = true;  // the window needs a picture even if nothing changed
};

}  // namespace platform
