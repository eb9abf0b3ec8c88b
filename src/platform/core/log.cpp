#include "platform/core/log.h"

#include <cstdio>
#include <map>
#include <memory>
#include <thread>

namespace platform {
namespace {

using SharedSink = std::shared_ptr<const Log::Sink>;

struct LogRegistry {
  std::mutex mutex;
  std::map<int, SharedSink> sinks;
  int next_handle = 1;
  LogLevel console_level = LogLevel::Warning;
};

LogRegistry& Registry() {
  static LogRegistry registry;
  return registry;
}

// How deep this thread is in sink calls. A line a sink writes still reaches the
// sinks, but a line written while handling that one only reaches the console, so a
// sink that logs every line it sees cannot recurse without end.
thread_local int sink_depth = 0;
constexpr int kMaxSinkDepth = 2;

class SinkDepthScope {
 public:
  SinkDepthScope() { ++sink_depth; }
  ~SinkDepthScope() { --sink_depth; }
  SinkDepthScope(const SinkDepthScope&) = delete;
  SinkDepthScope& operator=(const SinkDepthScope&) = delete;
};

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
  LogRegistry& r = Registry();
  LogLine line{level, std::string(text)};
  // The sinks are called outside the lock, so a sink may log or add and remove
  // sinks without deadlocking.
  std::vector<SharedSink> sinks;
  {
    std::lock_guard lock(r.mutex);
    if (level >= r.console_level) {
      std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.text.c_str());
    }
    if (sink_depth < kMaxSinkDepth) {
      sinks.reserve(r.sinks.size());
      for (const auto& [handle, sink] : r.sinks) sinks.push_back(sink);
    }
  }
  SinkDepthScope depth;
  for (const SharedSink& sink : sinks) (*sink)(line);
}

void Log::SetConsoleLevel(LogLevel level) {
  std::lock_guard lock(Registry().mutex);
  Registry().console_level = level;
}

int Log::AddSink(Sink sink) {
  LogRegistry& r = Registry();
  std::lock_guard lock(r.mutex);
  int handle = r.next_handle++;
  r.sinks.emplace(handle, std::make_shared<const Sink>(std::move(sink)));
  return handle;
}

void Log::RemoveSink(int handle) {
  SharedSink removed;
  {
    std::lock_guard lock(Registry().mutex);
    auto it = Registry().sinks.find(handle);
    if (it == Registry().sinks.end()) return;
    removed = std::move(it->second);
    Registry().sinks.erase(it);
  }
  // Another thread may be inside this sink right now; once this returns the caller
  // may free what the sink uses, so wait for those calls to end. A sink removing
  // itself (or removing from inside any sink call) does not wait for itself.
  if (sink_depth > 0) return;
  while (removed.use_count() > 1) std::this_thread::yield();
}

LogCapture::LogCapture() {
  handle_ = Log::AddSink([this](const LogLine& line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
  });
}

LogCapture::~LogCapture() { Log::RemoveSink(handle_); }

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

size_t LogCapture::Count(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  for (const LogLine& line : lines_) {
    if (line.text.find(fragment) != std::string::npos) ++n;
  }
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace platform
