#include "engine/book_resources.h"

#include "platform/core/log.h"
#include "platform/xml/atomic_file.h"

#ifndef ENGINE_BOOK_DIR
#error "ENGINE_BOOK_DIR must name the folder the build writes the opening books into"
#endif

namespace Orlek::Chess::Engine {
namespace {

std::optional<OBookData> LoadOBookData(const std::string& path) {
  const std::optional<std::string> text = platform::ReadWholeFile(path);
  if (!text) {
    platform::Log::Warning("In-memory opening book not found, playing without it: " + path);
    return std::nullopt;
  }
  std::optional<OBookData> data = ParseOBookData(*text);
  if (!data) platform::Log::Error("In-memory opening book is damaged, playing without it: " + path);
  return data;
}

}  // namespace

std::string BookResourcePath(std::string_view resource) {
  return std::string(ENGINE_BOOK_DIR) + "/" + std::string(resource);
}

// Function-local statics on purpose: the books are read-only data of the program,
// the same for every device, and are read once per process, not once per engine.
const FileBook* SharedFileBook() {
  static const std::optional<FileBook> book = LoadFileBook(BookResourcePath(kFileBookResource));
  return book ? &*book : nullptr;
}

const OBookData* SharedOBookData() {
  static const std::optional<OBookData> data = LoadOBookData(BookResourcePath(kMemoryBookResource));
  return data ? &*data : nullptr;
}

}  // namespace Orlek::Chess::Engine
