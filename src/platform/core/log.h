#pragma once
// Process-wide, thread-safe diagnostic log with levels and pluggable sinks.
// Lines go to stderr by default; tests attach a LogCapture to read them.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // Lines below this level are not written to stderr (captures still see them).
  static void SetConsoleLevel(LogLevel level);

  // Returns a handle for RemoveSink. Sinks are called on the writing thread, outside
  // the log's lock: a sink may itself log.
  static int AddSink(Sink sink);
  // Once this returns the sink is no longer being called on any other thread.
  static void RemoveSink(int handle);
};

// Collects every line written while it lives; for tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  // True when some captured line contains the fragment.
  bool Contains(std::string_view fragment) const;
  size_t Count(std::string_view fragment) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
  int handle_;
};

}  // namespace platform
