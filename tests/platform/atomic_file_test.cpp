/*
 * Exercises replacing a file as a whole, reading it back and clearing the temporaries that
 * interrupted saves leave beside it. The tests work on real files in a folder of their own, which
 * the fixture empties before and removes after. Besides the results of the calls, they compare the
 * names left in that folder, so that a stray temporary counts as a failure.
 */
#include "platform/xml/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name in the path keeps tests of this fixture that run at the same time out of
    // each other's folder. Removing the folder first clears what an aborted run left behind.
    dir_ = fs::temp_directory_path() /
           (std::string("atomic_file_test_") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The directory iterator promises no order, so a caller that expects more than one name has to
  // sort first.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    return names;
  }

  fs::path dir_;
};

TEST_F(AtomicFileTest, TwoWritersToOnePathEachReplaceItWhole) {
  const std::string path = (dir_ / "prefs.xml").string();
  // The two contents differ in letter and in length, so any mixture shows: the shorter one written
  // over the longer in place would leave a tail of 50,000 other letters.
  const std::string contents[] = {std::string(200000, 'a'), std::string(150000, 'b')};
  int failures[2] = {0, 0};
  std::vector<std::thread> writers;
  for (int w = 0; w < 2; ++w) {
    // w is captured by value because the loop changes it. Each thread counts in its own element,
    // and the counts are read after the joins, so they need no lock.
    writers.emplace_back([&, w] {
      for (int i = 0; i < 40; ++i) {
        if (!WriteFileAtomically(path, contents[w])) ++failures[w];
      }
    });
  }
  for (std::thread& t : writers) t.join();
  EXPECT_EQ(failures[0], 0);
  EXPECT_EQ(failures[1], 0);
  const auto written = ReadWholeFile(path);
  ASSERT_TRUE(written);
  EXPECT_TRUE(*written == contents[0] || *written == contents[1]);
  EXPECT_EQ(Entries(), std::vector<std::string>{"prefs.xml"});  // no temporary file left
}

TEST_F(AtomicFileTest, AFailedReplaceReportsWhyAndLeavesNoTemporaryFile) {
  // A folder with something in it stands where the file should go.
  const fs::path target = dir_ / "prefs.xml";
  fs::create_directories(target / "inside");
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(target.string(), "new", &error));
  EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
  EXPECT_NE(error.find("directory"), std::string::npos) << error;
  EXPECT_EQ(Entries(), std::vector<std::string>{"prefs.xml"});
  EXPECT_TRUE(fs::is_directory(target / "inside"));
}

// A killed save leaves its temporary file; the next start removes those of writers
// that are gone, and nothing else.
TEST_F(AtomicFileTest, LeftoverTemporariesOfWritersThatAreGoneAreRemoved) {
  const std::string path = (dir_ / "prefs.xml").string();
  ASSERT_TRUE(WriteFileAtomically(path, "kept"));
  // This yields a process id that surely belonged to a process and now belongs to none. The child
  // leaves through _exit so that it does not run the exit handlers or flush the buffers copied
  // from the test. The wait matters too: until it is collected, an ended child still holds its id
  // and would look alive.
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  const std::vector<std::string> leftovers = {
      "prefs.xml.tmp." + std::to_string(gone) + ".a1B2c3",  // a writer that is gone
      "prefs.xml.tmp.Q9w8E7",                                  // a writer that marked no process
  };
  // None of these may be touched. A name with a process id is decided by whether that process
  // lives, so the id of this test and that of init protect their files.
  const std::vector<std::string> others = {
      "prefs.xml.tmp." + std::to_string(::getpid()) + ".zzzzzz",  // a save of this process under way
      "prefs.xml.tmp.1.abcdef",        // a writer that still runs (init)
      "prefs.xml.tmp.notarandompart",  // not a temporary of a save
      "other.xml.tmp.Q9w8E7",          // beside another file
      "prefs.xml.bak",
  };
  for (const auto& name : leftovers) ASSERT_TRUE(WriteFileAtomically((dir_ / name).string(), "half"));
  for (const auto& name : others) ASSERT_TRUE(WriteFileAtomically((dir_ / name).string(), "x"));
  EXPECT_EQ(RemoveLeftoverTemporaries(path), static_cast<int>(leftovers.size()));
  std::vector<std::string> expected = others;
  expected.push_back("prefs.xml");
  std::vector<std::string> entries = Entries();
  // Both lists are sorted because only the set of names matters; comparing whole lists catches a
  // file removed wrongly as well as one left over.
  std::sort(entries.begin(), entries.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entries, expected);
}

TEST_F(AtomicFileTest, ReadTellsAMissingFileFromOneThatCannotBeRead) {
  EXPECT_EQ(ReadFile((dir_ / "none.xml").string()).status, FileRead::Status::Missing);

  // A folder exists but has no contents to read as a file, so the status must differ from Missing
  // and come with a reason.
  fs::create_directories(dir_ / "folder.xml");
  const FileRead folder = ReadFile((dir_ / "folder.xml").string());
  EXPECT_EQ(folder.status, FileRead::Status::Unreadable);
  EXPECT_FALSE(folder.error.empty());

  // The length is passed because the constructor from a plain literal would stop at the zero byte
  // after 4 characters. 4 + 1 + 3 + 2 make 10 bytes, and the line ending must come back
  // unconverted.
  const std::string bytes("with\0nul\r\n", 10);
  ASSERT_TRUE(WriteFileAtomically((dir_ / "bytes").string(), bytes));
  const FileRead read = ReadFile((dir_ / "bytes").string());
  EXPECT_EQ(read.status, FileRead::Status::Read);
  EXPECT_EQ(read.contents, bytes);
}

}  // namespace
}  // namespace platform
