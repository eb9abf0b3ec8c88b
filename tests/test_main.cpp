// The main of every test binary. Each process gets a temporary folder of its
// own (through TMPDIR, which std::filesystem::temp_directory_path reads), so
// test cases that CTest runs in parallel processes never share files, whatever
// fixed names their fixtures use inside it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

std::string MakeProcessTempFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/chess_tests_XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    return {};
  }
  return pattern;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const std::string folder = MakeProcessTempFolder();
  if (!folder.empty()) ::setenv("TMPDIR", folder.c_str(), 1);
  const int result = RUN_ALL_TESTS();
  if (!folder.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  return result;
}
