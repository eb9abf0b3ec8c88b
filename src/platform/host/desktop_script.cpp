/*
 * Parses a script into steps and plays them on a host, frame by frame. ParseScript checks the text
 * up front and stops at the first bad line. BeforeFrame then gives the current step to Perform,
 * once a frame, until it reports that it has finished; the step's time and frame count restart
 * with each new step. Targets are looked up at the moment of use and inside device_.Run, since
 * FindTarget reads the current world. A failure ends the run, as done() covers failed() too.
 */
#include "platform/host/desktop_script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/host/headless_host.h"
#include "platform/runtime/application.h"
#include "platform/runtime/camera.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/world.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_widget.h"

namespace platform {
namespace {

constexpr int kTapFinger = 0;

struct KeyName {
  const char* name;
  KeyCode key;
};
constexpr KeyName kKeyNames[] = {
    {"Escape", KeyCode::Escape}, {"Return", KeyCode::Return},     {"Space", KeyCode::Space},
    {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},     {"Menu", KeyCode::Menu},
    {"UpArrow", KeyCode::UpArrow},     {"DownArrow", KeyCode::DownArrow},
    {"LeftArrow", KeyCode::LeftArrow}, {"RightArrow", KeyCode::RightArrow}, {"F1", KeyCode::F1}, {"U", KeyCode::U},
};

// Taking off '\r' as well lets a script with Windows line ends parse the same. The result is a
// view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The number must fill the whole text: "2s" stops short of the end and is refused, as is an empty
// text. Writing the test as !(value >= 0.0) also turns away NaN, which from_chars can read and
// which value < 0.0 would let through.
std::optional<double> ParseSeconds(std::string_view text) {
  double value = 0.0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !(value >= 0.0)) return std::nullopt;
  return value;
}

// Splits "rest of line ... SECONDS" into the text and its trailing number.
bool SplitTrailingSeconds(std::string_view rest, std::string& text, double& seconds) {
  // Splitting at the last blank lets the text itself hold spaces: "UI Root/btn_play 5" gives "UI
  // Root/btn_play" and 5.
  size_t space = rest.find_last_of(" \t");
  if (space == std::string_view::npos) return false;
  auto value = ParseSeconds(Trim(rest.substr(space + 1)));
  text = std::string(Trim(rest.substr(0, space)));
  if (!value || text.empty()) return false;
  seconds = *value;
  return true;
}

bool ParseLine(std::string_view command, std::string_view rest, ScriptStep& step, std::string& why) {
  using Kind = ScriptStep::Kind;
  if (command == "wait") {
    auto value = ParseSeconds(rest);
    // The comma expression sets the reason and returns false in one statement; the failures below
    // use the same form.
    if (!value) return why = "wait needs seconds", false;
    step.kind = Kind::Wait;
    step.seconds = *value;
  } else if (command == "tap" || command == "key" || command == "screenshot" || command == "point") {
    if (rest.empty()) return why = std::string(command) + " needs an argument", false;
    step.kind = command == "tap"   ? Kind::Tap
                : command == "key" ? Kind::Key
                : command == "point" ? Kind::Point
                                     : Kind::Screenshot;
    step.argument = std::string(rest);
    // Checked while parsing, so that a misspelt key stops the script before it starts; Perform
    // converts the name again without a test.
    if (step.kind == Kind::Key && KeyFromName(rest) == KeyCode::None) return why = "unknown key", false;
    if (step.kind == Kind::Screenshot && rest.find_first_of("/\\") != std::string_view::npos) {
      return why = "a screenshot name is a plain file name", false;
    }
  } else if (command == "wait_object" || command == "wait_log") {
    step.kind = command == "wait_object" ? Kind::WaitObject : Kind::WaitLog;
    if (!SplitTrailingSeconds(rest, step.argument, step.seconds)) {
      return why = std::string(command) + " needs a target or text and seconds", false;
    }
  } else if (command == "quit" && rest.empty()) {
    step.kind = Kind::Quit;
  } else {
    // A quit followed by other words ends up here as well.
    return why = "unknown step", false;
  }
  return true;
}

}  // namespace

// The match is exact, case included: "Escape" is found, "escape" gives None.
KeyCode KeyFromName(std::string_view name) {
  for (const KeyName& k : kKeyNames) {
    if (name == k.name) return k.key;
  }
  return KeyCode::None;
}

std::optional<std::vector<ScriptStep>> ParseScript(std::string_view text, std::string& error) {
  std::vector<ScriptStep> steps;
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a further newline, line has taken all that was left, and the empty view ends the
    // loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank and comment lines are skipped, so the number in an error matches the
    // line in the script.
    ++number;
    line = Trim(line);
    // '#' starts a comment only at the head of a line, which leaves "tap #touch_plane/12" its
    // target.
    if (line.empty() || line.front() == '#') continue;
    size_t space = line.find_first_of(" \t");
    std::string_view command = line.substr(0, space);
    std::string_view rest = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
    ScriptStep step;
    step.line = number;
    std::string why;
    if (!ParseLine(command, rest, step, why)) {
      error = "line " + std::to_string(number) + ": " + why;
      return std::nullopt;
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

// Must run with a device current. For "#touch_plane/12" the first slash is at index 12, so the tag
// is the 11 characters after '#' and the name is "12". The name is compared with the object's own
// name, not its path, and the first match wins. A tag without a slash finds nothing.
GameObject* FindTarget(std::string_view target) {
  World& world = World::Current();
  if (!target.empty() && target.front() == '#') {
    size_t slash = target.find('/');
    if (slash == std::string_view::npos) return nullptr;
    std::string_view tag = target.substr(1, slash - 1), name = target.substr(slash + 1);
    for (GameObject* o : world.FindAllWithTag(tag)) {
      if (o->name() == name) return o;
    }
    return nullptr;
  }
  return world.Find(target);
}

// An object without a visible widget falls through to the main camera. A depth of zero or less
// lies at or behind the camera, where the projected x and y are no place on the screen, so there
// is no point to give.
std::optional<Vector2> ScreenPointOf(GameObject& object) {
  if (!object.activeInHierarchy()) return std::nullopt;
  if (auto point = WidgetScreenPoint(object)) return point;
  const Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  Vector3 p = camera->WorldToScreenPoint(object.transform().position());
  if (p.z <= 0.0f) return std::nullopt;
  return Vector2{p.x, p.y};
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptStep> steps, HeadlessHost& device, Screenshot screenshot)
    : steps_(std::move(steps)), device_(device), screenshot_(std::move(screenshot)) {}

// Steps that finish at once, such as a point, let the next one run in the same frame. The time is
// added before the steps run and the frame counted after, so step_frames_ is 0 in a step's first
// call. That is how Perform knows when to queue input or ask for a picture. A step started here
// begins at time 0, so a wait of 0.5 at 0.25 a frame ends two frames later.
void ScriptPlayer::BeforeFrame(float dt) {
  step_time_ += dt;
  while (!done()) {
    if (!Perform(steps_[next_])) break;
    ++next_;
    step_time_ = 0.0;
    step_frames_ = 0;
  }
  ++step_frames_;
}

// An unknown target and an object with no screen point both give none, so the caller reports them
// alike.
std::optional<Vector2> ScriptPlayer::PointOf(const std::string& target) {
  return device_.Run([&]() -> std::optional<Vector2> {
    GameObject* object = FindTarget(target);
    return object ? ScreenPointOf(*object) : std::nullopt;
  });
}

// failure_ is the flag as well as the message: failed() tests whether it is empty, so the text set
// here must not be.
void ScriptPlayer::Fail(const ScriptStep& step, const std::string& why) {
  failure_ = "script line " + std::to_string(step.line) + ": " + why;
  Log::Error(failure_);
}

bool ScriptPlayer::Perform(const ScriptStep& step) {
  using Kind = ScriptStep::Kind;
  InputState& input = device_.context().input();
  switch (step.kind) {
    case Kind::Wait:
      return step_time_ >= step.seconds;
    case Kind::Tap: {
      // The press goes in with one frame, its release with the next; the step
      // ends after both, so two taps never overlap.
      if (step_frames_ > 0) return step_frames_ >= 2;
      auto point = PointOf(step.argument);
      if (!point) return Fail(step, "nothing to tap at " + step.argument), false;
      // The pointer is queued ahead of the touch, at the same point, as DesktopInput does for a
      // left click.
      input.Queue({InputEvent::Kind::MouseMove, 0, *point});
      input.Queue({InputEvent::Kind::TouchBegin, kTapFinger, *point});
      input.Queue({InputEvent::Kind::TouchEnd, kTapFinger, *point}, 1);
      return false;
    }
    case Kind::Key:
      // Same timing as a tap: queued at count 0, still waiting at 1, finished at 2, when the
      // release has gone in with the frame before.
      if (step_frames_ > 0) return step_frames_ >= 2;
      input.Queue({InputEvent::Kind::KeyDown, static_cast<int>(KeyFromName(step.argument)), {}});
      input.Queue({InputEvent::Kind::KeyUp, static_cast<int>(KeyFromName(step.argument)), {}}, 1);
      return false;
    case Kind::WaitObject: {
      bool shown = device_.Run([&] {
        GameObject* object = FindTarget(step.argument);
        return object && object->activeInHierarchy();
      });
      // Success is looked at before the time-out, so an object that appears in the very frame that
      // passes the limit still counts.
      if (shown) return true;
      if (step_time_ > step.seconds) Fail(step, step.argument + " not shown in time");
      return false;
    }
    case Kind::WaitLog:
      // The log is cleared only on a match, so a line written during earlier steps, since the last
      // matched wait_log, also satisfies this one.
      if (log_.Contains(step.argument)) {
        log_.Clear();  // the next wait looks only at later lines
        return true;
      }
      if (step_time_ > step.seconds) Fail(step, "no log line with \"" + step.argument + "\" in time");
      return false;
    case Kind::Screenshot:
      // Done once the frame it pictures has been drawn.
      if (step_frames_ > 0) return true;
      // The player may be built without a callback; the step then passes without a picture.
      if (screenshot_) screenshot_(step.argument);
      return false;
    case Kind::Point: {
      auto point = PointOf(step.argument);
      if (!point) return Fail(step, "no point for " + step.argument), false;
      Log::Info("point " + step.argument + " " + std::to_string(std::lround(point->x)) + " " +
                std::to_string(std::lround(point->y)));
      return true;
    }
    case Kind::Quit:
      // This only asks to quit. The host acts on it at the end of the coming frame, and steps
      // after this one are still tried in this same call.
      device_.Run([] { Application::Quit(); });
      return true;
  }
  return true;
}

}  // namespace platform

namespace platform {

// No widget, no root and a hidden widget all give none, which sends ScreenPointOf on to the
// camera.
std::optional<Vector2> WidgetScreenPoint(GameObject& object) {
  const UIWidget* widget = object.GetComponent<UIWidget>();
  const UIRoot* root = widget ? widget->root() : nullptr;
  if (!root || !widget->IsVisible()) return std::nullopt;
  return root->UIToScreen(widget->WorldRect().center());
}

}  // namespace platform
