#pragma once
// Whole-file text reads and atomic writes: the new contents go to a temporary file
// of its own beside the target, are flushed to disk, and replace the target by a
// rename that is itself flushed, so a crash leaves either the old file or the new
// one, never a torn one, and two writers to one path never share a temporary file.
#include <optional>
#include <string>

namespace platform {

// False on any failure, with the reason of the first failure in error; the target
// is then left as it was and no temporary file stays behind.
bool WriteFileAtomically(const std::string& path, const std::string& contents,
                         std::string* error = nullptr);

// Makes to_path a copy of from_path, replacing it whole. A hard link when the file
// system has them (no data is written; from_path must only ever be replaced by
// rename, as WriteFileAtomically does), otherwise an atomic write of the contents.
bool KeepCopyAtomically(const std::string& from_path, const std::string& to_path,
                        std::string* error = nullptr);

// Removes the temporary files that writes of path (and copies to it) left behind
// when their process was killed: those of processes that no longer run. Returns
// how many it removed.
int RemoveLeftoverTemporaries(const std::string& path);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// A read that tells a file that is not there from one that cannot be read (no
// permission, an I/O error, a folder in its place).
struct FileRead {
  enum class Status { Read, Missing, Unreadable };
  Status status = Status::Missing;
  std::string contents;  // when Read
  std::string error;     // when Unreadable: what failed and why
};
FileRead ReadFile(const std::string& path);

}  // namespace platform
