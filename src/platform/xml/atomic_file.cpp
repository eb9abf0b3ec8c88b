#include "platform/xml/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {
namespace {

// Keeps the first failure's reason: later clean-up calls may change errno.
class FirstError {
 public:
  explicit FirstError(std::string* out) : out_(out) {}
  bool Fail(const std::string& what) {
    const int code = errno;
    if (!failed_ && out_) *out_ = what + ": " + std::strerror(code);
    failed_ = true;
    return false;
  }
  bool failed() const { return failed_; }

 private:
  std::string* out_;
  bool failed_ = false;
};

bool WriteAll(int fd, const std::string& contents) {
  size_t written = 0;
  while (written < contents.size()) {
    ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

// The rename is durable only once the folder that holds the entry is flushed.
bool SyncFolder(const std::filesystem::path& folder) {
  const std::string name = folder.empty() ? "." : folder.string();
  int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  const int saved = errno;
  ::close(fd);
  errno = saved;
  return synced;
}

constexpr std::string_view kTemporaryMark = ".tmp.";

// "<path>.tmp.<pid>.XXXXXX", created exclusively: the writer's process id tells a
// later start which temporaries belong to a writer that is gone.
int MakeTemporary(const std::string& path, std::string& name) {
  std::string pattern = path + std::string(kTemporaryMark) + std::to_string(::getpid()) + ".XXXXXX";
  std::vector<char> temp(pattern.begin(), pattern.end());
  temp.push_back('\0');
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd >= 0) name = temp.data();
  return fd;
}

bool IsRandomPart(std::string_view text) {
  if (text.size() != 6) return false;
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Whether the temporary named by rest ("<pid>.XXXXXX", or "XXXXXX" from writers
// that did not mark their process) was left by a writer that no longer runs.
bool IsLeftover(std::string_view rest) {
  if (IsRandomPart(rest)) return true;
  const size_t dot = rest.find('.');
  if (dot == std::string_view::npos || !IsRandomPart(rest.substr(dot + 1))) return false;
  pid_t pid = 0;
  const std::string_view digits = rest.substr(0, dot);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0) return false;
  // A writer that still runs (this process included) keeps its file.
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

int RemoveLeftoverTemporaries(const std::string& path) {
  const std::filesystem::path target(path);
  const std::string prefix = target.filename().string() + std::string(kTemporaryMark);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::error_code ec;
  int removed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0 || !IsLeftover(std::string_view(name).substr(prefix.size()))) {
      continue;
    }
    std::error_code remove_error;
    if (entry.is_regular_file(remove_error) && std::filesystem::remove(entry.path(), remove_error)) ++removed;
  }
  return removed;
}

bool WriteFileAtomically(const std::string& path, const std::string& contents,
                         std::string* error) {
  FirstError first(error);
  const std::filesystem::path target(path);
  if (target.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
  }
  // A name of its own (mkstemp opens it exclusively), so concurrent writers of one
  // path each replace the target whole.
  std::string temp_name;
  int fd = MakeTemporary(path, temp_name);
  if (fd < 0) return first.Fail("cannot create a temporary file beside " + path);
  if (::fchmod(fd, 0644) != 0) first.Fail("cannot set the mode of " + temp_name);
  if (!first.failed() && !WriteAll(fd, contents)) first.Fail("cannot write " + temp_name);
  if (!first.failed() && ::fsync(fd) != 0) first.Fail("cannot flush " + temp_name);
  if (::close(fd) != 0 && !first.failed()) first.Fail("cannot close " + temp_name);
  if (!first.failed() && std::rename(temp_name.c_str(), path.c_str()) != 0) {
    first.Fail("cannot replace " + path);
  }
  if (first.failed()) {
    ::unlink(temp_name.c_str());
    return false;
  }
  if (!SyncFolder(target.parent_path())) return first.Fail("cannot flush the folder of " + path);
  return true;
}

bool KeepCopyAtomically(const std::string& from_path, const std::string& to_path,
                        std::string* error) {
  // A unique name to link under, then a rename over the target: the target is never
  // missing or half there.
  std::string temp_name;
  int fd = MakeTemporary(to_path, temp_name);
  if (fd >= 0) {
    ::close(fd);
    ::unlink(temp_name.c_str());
    if (::link(from_path.c_str(), temp_name.c_str()) == 0) {
      if (std::rename(temp_name.c_str(), to_path.c_str()) == 0) return true;
      ::unlink(temp_name.c_str());
    }
  }
  FileRead read = ReadFile(from_path);
  if (read.status != FileRead::Status::Read) {
    if (error) *error = read.status == FileRead::Status::Missing ? "no file " + from_path : read.error;
    return false;
  }
  return WriteFileAtomically(to_path, read.contents, error);
}

FileRead ReadFile(const std::string& path) {
  FileRead result;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return result;
    result.status = FileRead::Status::Unreadable;
    result.error = "cannot open " + path + ": " + std::strerror(errno);
    return result;
  }
  char buffer[1 << 14];
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.status = FileRead::Status::Unreadable;
      result.error = "cannot read " + path + ": " + std::strerror(errno);
      result.contents.clear();
      ::close(fd);
      return result;
    }
    if (n == 0) break;
    result.contents.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  result.status = FileRead::Status::Read;
  return result;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  FileRead read = ReadFile(path);
  if (read.status != FileRead::Status::Read) return std::nullopt;
  return std::move(read.contents);
}

}  // namespace platform
