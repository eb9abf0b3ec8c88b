#pragma once
// A script of timed steps played on a device, for screenshots and end-to-end
// runs. One step a line; '#' starts a comment:
//   wait SECONDS                 let time pass
//   tap TARGET                   touch and release at a target's screen point
//   key NAME                     press and release a key (Escape, Return, F1, ...)
//   wait_object TARGET SECONDS   until the target is active (fails after SECONDS)
//   wait_log TEXT SECONDS        until a log line holds TEXT (the rest of the line)
//   screenshot NAME              a PNG of the next frame, NAME.png
//   point TARGET                 logs "point TARGET X Y", the target's screen point
//   quit                         the application quits
// A TARGET is an object path or name ("UI Root/panel_main/btn_play"), or
// "#tag/name" for the object of that tag and name ("#touch_plane/12"). A widget's
// point is the centre of its rectangle; any other object's is where the main
// camera shows its position. A step that cannot be done fails the script.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/vector2.h"
#include "platform/runtime/input.h"

namespace platform {

class GameObject;
class HeadlessHost;

struct ScriptStep {
  enum class Kind { Wait, Tap, Key, WaitObject, WaitLog, Screenshot, Point, Quit };
  Kind kind = Kind::Wait;
  std::string argument;  // target, key name, log text or screenshot name
  double seconds = 0.0;  // of a wait, or the time-out of a wait_object or wait_log
  int line = 0;
  bool operator==(const ScriptStep&) const = default;
};

// The steps of a script; none (and the reason, with its line) for text that is
// not a script.
std::optional<std::vector<ScriptStep>> ParseScript(std::string_view text, std::string& error);
// The key a script names, or None.
KeyCode KeyFromName(std::string_view name);
// The object a script target names on the current device, or null.
GameObject* FindTarget(std::string_view target);
// The screen point a tap at the object lands on (current device), if it is shown.
std::optional<Vector2> ScreenPointOf(GameObject& object);
// The centre of the object's widget on the screen, when it has a visible one.
std::optional<Vector2> WidgetScreenPoint(GameObject& object);

class ScriptPlayer {
 public:
  using Screenshot = std::function<void(const std::string& name)>;

  ScriptPlayer(std::vector<ScriptStep> steps, HeadlessHost& device, Screenshot screenshot);
  // Before each frame of dt seconds: runs the steps that are due.
  void BeforeFrame(float dt);
  bool done() const { return next_ >= steps_.size() || failed(); }
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }

 private:
  // True when the step has finished and the next may run in this frame.
  bool Perform(const ScriptStep& step);
  void Fail(const ScriptStep& step, const std::string& why);
  std::optional<Vector2> PointOf(const std::string& target);

  std::vector<ScriptStep> steps_;
  HeadlessHost& device_;
  Screenshot screenshot_;
  LogCapture log_;
  size_t next_ = 0;
  double step_time_ = 0.0;  // seconds spent in the current step
  int step_frames_ = 0;     // frames begun in the current step
  std::string failure_;
};

}  // namespace platform
