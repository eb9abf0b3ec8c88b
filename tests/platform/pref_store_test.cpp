#include "platform/prefs/pref_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/xml/atomic_file.h"

namespace platform {
namespace {

class PrefStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("pref_store_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "prefs.xml").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(PrefStoreTest, ValuesSurviveARestartAfterSave) {
  {
    PrefStore store(path_);
    store.SetInt("games", 7);
    store.SetFloat("volume", 0.25f);
    store.SetString("name", "Ana <&> \"x\"");
    EXPECT_EQ(store.GetInt("games"), 7);  // reads see unsaved writes
    ASSERT_TRUE(store.Save());
  }
  PrefStore reloaded(path_);
  EXPECT_EQ(reloaded.GetInt("games"), 7);
  EXPECT_FLOAT_EQ(reloaded.GetFloat("volume"), 0.25f);
  EXPECT_EQ(reloaded.GetString("name"), "Ana <&> \"x\"");
  EXPECT_EQ(reloaded.GetInt("missing", -3), -3);
  EXPECT_FALSE(reloaded.HasKey("missing"));
}

TEST_F(PrefStoreTest, ACrashBeforeSaveLosesOnlyTheUnsavedWrites) {
  {
    PrefStore store(path_);
    store.SetInt("saved", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("unsaved", 2);
    store.SetInt("saved", 99);
  }  // dropped without Save, as a crash would
  PrefStore reloaded(path_);
  EXPECT_EQ(reloaded.GetInt("saved"), 1);
  EXPECT_FALSE(reloaded.HasKey("unsaved"));
}

TEST_F(PrefStoreTest, DeleteAllPersistsAtOnce) {
  {
    PrefStore store(path_);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.DeleteAll());
  }
  EXPECT_FALSE(PrefStore(path_).HasKey("a"));
}

std::string NumberedKey(size_t i) { return std::string("s").append(std::to_string(i)); }

TEST_F(PrefStoreTest, StringsReadBackExactlyAsWritten) {
  const std::string values[] = {" ", "   ", "\n", "  padded  ", "two\r\nlines", "tab\there",
                                "", "Ана <&> \"x\" 'y'", "[ff0000]red[-]"};
  {
    PrefStore store(path_);
    for (size_t i = 0; i < std::size(values); ++i) store.SetString(NumberedKey(i), values[i]);
    ASSERT_TRUE(store.Save());
  }
  PrefStore reloaded(path_);
  for (size_t i = 0; i < std::size(values); ++i) {
    EXPECT_EQ(reloaded.GetString(NumberedKey(i), "missing"), values[i]) << "value " << i;
  }
}

TEST_F(PrefStoreTest, AnEarlierDamagedFileIsNotOverwrittenBySettingAsideANewOne) {
  { std::ofstream(path_) << "first damage"; }
  { PrefStore store(path_); }
  { std::ofstream(path_) << "second damage"; }
  LogCapture log;
  { PrefStore store(path_); }
  EXPECT_EQ(ReadWholeFile(path_ + ".damaged"), "first damage");
  EXPECT_EQ(ReadWholeFile(path_ + ".damaged.1"), "second damage");
  EXPECT_TRUE(log.Contains("set aside as " + path_ + ".damaged.1"));
}

TEST_F(PrefStoreTest, ADamagedFileIsSetAsideAndTheRunStartsClean) {
  const char* damaged_files[] = {
      "<map><int name=\"a\" value=\"1\"",                 // cut short
      "<map><int name=\"a\" value=\"one\" /></map>",       // value that does not parse
      "<map><blob name=\"a\" value=\"1\" /></map>",        // unknown kind
      "not xml at all",
  };
  for (const char* text : damaged_files) {
    SCOPED_TRACE(text);
    std::filesystem::remove(path_ + ".damaged");
    { std::ofstream(path_) << text; }
    LogCapture log;
    PrefStore store(path_);
    EXPECT_EQ(store.size(), 0u);
    EXPECT_TRUE(log.Contains("damaged"));
    EXPECT_TRUE(std::filesystem::exists(path_ + ".damaged"));
    EXPECT_FALSE(std::filesystem::exists(path_));
  }
}

}  // namespace
}  // namespace platform
