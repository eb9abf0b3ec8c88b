#include "rules/shared_file_book.h"

#include <mutex>
#include <optional>
#include <string>

#include "engine/book_resources.h"
#include "platform/core/log.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/resources.h"

using Orlek::Chess::Engine::FileBook;
using Orlek::Chess::Engine::kFileBookResource;

namespace {

std::optional<FileBook> ReadFileBookResource() {
  const std::optional<std::string> bytes = platform::Resources::LoadText(kFileBookResource);
  if (!bytes) {
    platform::Log::Warning("Opening book file not found, playing without it: " + std::string(kFileBookResource));
    return std::nullopt;
  }
  return Orlek::Chess::Engine::ParseFileBook(*bytes);
}

}  // namespace

// A function-local static on purpose: the book is read-only data of the program,
// the same for every device, read once per process rather than once per engine.
const FileBook* SharedFileBook() {
  static std::once_flag once;
  static std::optional<FileBook> book;
  if (!platform::DeviceContext::TryCurrent()) return nullptr;
  std::call_once(once, [] { book = ReadFileBookResource(); });
  return book ? &*book : nullptr;
}
