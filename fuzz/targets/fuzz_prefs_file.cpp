// The preference store's file reader: the input is the whole file. Whatever the
// store makes of it, it saves, and a store loaded from that save saves the same
// file again.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "fuzz_check.h"
#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"

namespace {

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    platform::Log::SetConsoleLevel(platform::LogLevel::Error);
    auto path = std::filesystem::temp_directory_path() / ("fuzz_prefs_file_" + std::to_string(getpid()));
    return path;
  }();
  return folder;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::filesystem::remove_all(Folder());
  std::filesystem::create_directories(Folder());
  const std::filesystem::path file = Folder() / "shared_prefs.xml";
  {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  platform::PrefStore store(file.string());
  FUZZ_CHECK(store.Save(), "the loaded store saves");
  const std::string saved = ReadFile(file);
  platform::PrefStore reloaded(file.string());
  FUZZ_CHECK(reloaded.size() == store.size(), saved);
  FUZZ_CHECK(reloaded.Save(), "the reloaded store saves");
  FUZZ_CHECK(ReadFile(file) == saved, saved);
  return 0;
}
