#pragma once
// Whole-file text reads and atomic writes: the new contents go to a temporary file
// beside the target, are flushed to disk, and replace the target by a rename, so a
// crash leaves either the old file or the new one, never a torn one.
#include <optional>
#include <string>

namespace platform {

bool WriteFileAtomically(const std::string& path, const std::string& contents,
                         std::string* error = nullptr);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace platform
