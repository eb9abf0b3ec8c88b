#include "platform/core/log.h"

#include <atomic>
#include <cstdio>
#include <map>

namespace platform {
namespace {

struct LogRegistry {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  int next_handle = 1;
  LogLevel console_level = LogLevel::Warning;
};

LogRegistry& Registry() {
  static LogRegistry registry;
  return registry;
}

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
  std::lock_guard lock(r.mutex);
  if (level >= r.console_level) {
    std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.text.c_str());
  }
  for (auto& [handle, sink] : r.sinks) sink(line);
}

void Log::SetConsoleLevel(LogLevel level) {
  std::lock_guard lock(Registry().mutex);
  Registry().console_level = level;
}

int Log::AddSink(Sink sink) {
  LogRegistry& r = Registry();
  std::lock_guard lock(r.mutex);
  int handle = r.next_handle++;
  r.sinks.emplace(handle, std::move(sink));
  return handle;
}

void Log::RemoveSink(int handle) {
  std::lock_guard lock(Registry().mutex);
  Registry().sinks.erase(handle);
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
