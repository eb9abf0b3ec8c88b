// Builds the engine's two opening books from the authored opening lines:
//   book_gen --out DIR LINES.txt...
// Lines from files named main_*.txt go into both books, all others into the file
// book only. Writes DIR/orlek_cobaltmerechess.book.bin and DIR/orlek_obookmem.txt;
// fails, writing nothing, on a bad line or a position-key clash.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/book_resources.h"
#include "engine/opening_book_builder.h"
#include "platform/core/log.h"
#include "platform/runtime/device_context.h"
#include "platform/xml/atomic_file.h"

namespace {

using namespace Orlek::Chess::Engine;

int Fail(const std::string& message) {
  std::fprintf(stderr, "book_gen: %s\n", message.c_str());
  return 1;
}

bool WriteOutput(const std::filesystem::path& path, const std::string& contents, std::string* error) {
  return platform::WriteFileAtomically(path.string(), contents, error);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path outDir;
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      outDir = argv[++i];
    } else {
      inputs.emplace_back(arg);
    }
  }
  if (outDir.empty() || inputs.empty()) return Fail("usage: book_gen --out DIR LINES.txt...");

  // Engines read the books the build wrote last time; this program needs neither.
  platform::Log::SetConsoleLevel(platform::LogLevel::Error);
  platform::DeviceContext device(platform::DeviceOptions{});
  platform::CurrentContextScope scope(device);

  std::vector<OpeningSource> sources;
  for (const std::filesystem::path& input : inputs) {
    const std::optional<std::string> text = platform::ReadWholeFile(input.string());
    if (!text) return Fail("cannot read " + input.string());
    const bool inMemoryBook = input.filename().string().rfind("main_", 0) == 0;
    sources.push_back(OpeningSource{input.filename().string(), *text, inMemoryBook});
  }

  std::string error;
  const std::optional<OpeningBooks> books = BuildOpeningBooks(sources, &error);
  if (!books) return Fail(error);

  std::filesystem::create_directories(outDir);
  if (!WriteOutput(outDir / std::string(kFileBookResource), EncodeBookRecords(books->fileRecords), &error) ||
      !WriteOutput(outDir / std::string(kMemoryBookResource), FormatOBookData(books->memory), &error)) {
    return Fail("cannot write the books: " + error);
  }
  std::printf(
      "book_gen: file book %zu records for %d positions, in-memory book %zu moves for %zu positions\n",
      books->fileRecords.size(), books->positions, books->memory.ob_moves.size(),
      books->memory.ob_idx.size() / 2);
  return 0;
}
