/*
 * Checks that a PrefStore keeps its values on disk and survives a damaged file. A store loads its
 * file when it is constructed and writes on Save or DeleteAll, so a typical test fills one store,
 * drops it, and opens a second on the same path to see what reached the disk. Other tests write a
 * broken file by hand first, then check the loaded values, the log, and the backup and ".damaged"
 * files beside it. A LogCapture has to be made before the store whose loading it is to observe.
 */
#include "platform/prefs/pref_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/core/log.h"
#include "platform/xml/atomic_file.h"

namespace platform {
namespace {

class PrefStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder, so tests run at the same time in separate processes
    // do not share files.
    dir_ = std::filesystem::temp_directory_path() /
           ("pref_store_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that died before TearDown leaves its folder behind. An old backup or ".damaged" file
    // in it would change what the next run loads.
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
    // These characters have a meaning in XML, so they come back intact only if the writer escapes
    // them.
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
    // Overwrites a key that is already on disk, so the reload tells both cases apart: "saved" must
    // read 1, not 99, and "unsaved" must be absent. A store that saved itself on destruction would
    // fail here.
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
    // Puts the key on disk first. Without this save the final check would pass even if DeleteAll
    // never touched the file.
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.DeleteAll());
  }
  EXPECT_FALSE(PrefStore(path_).HasKey("a"));
}

// A key with a number; built by append, as "literal" + std::string trips a false
// -Wrestrict warning of GCC 12 at -O3.
std::string Numbered(const char* prefix, size_t i) { return std::string(prefix).append(std::to_string(i)); }

TEST_F(PrefStoreTest, StringsReadBackExactlyAsWritten) {
  using namespace std::string_literals;
  // Each value is one a plain XML round trip can spoil: text of blanks only may be dropped, a
  // carriage return is normalised to a line feed, and a NUL is not allowed in XML at all. The last
  // one holds a real backslash and the digit 0, which must not come back as a NUL. The s suffix
  // keeps the length; as a plain literal, "nul\0inside" would end after three characters.
  const std::string values[] = {" ",       "   ",        "\n",          "  padded  ", "two\r\nlines",
                                "\r",      "tab\there",  "",            "Ана <&> \"x\" 'y'",
                                "[ff0000]red[-]",         "nul\0inside"s, "\0"s,       "back\\0slash"};
  {
    PrefStore store(path_);
    for (size_t i = 0; i < std::size(values); ++i) store.SetString(Numbered("s", i), values[i]);
    ASSERT_TRUE(store.Save());
  }
  PrefStore reloaded(path_);
  for (size_t i = 0; i < std::size(values); ++i) {
    // The fallback tells an empty string from a lost one: value 7 is "", and would read "missing"
    // if its key had not been stored.
    EXPECT_EQ(reloaded.GetString(Numbered("s", i), "missing"), values[i]) << "value " << i;
  }
}

TEST_F(PrefStoreTest, KeysWithNulOrLineEndsReadBack) {
  using namespace std::string_literals;
  const std::string keys[] = {"k\0ey"s, "line\r\nend", "back\\slash"};
  {
    PrefStore store(path_);
    for (size_t i = 0; i < std::size(keys); ++i) store.SetInt(keys[i], static_cast<int>(i) + 1);
    ASSERT_TRUE(store.Save());
  }
  PrefStore reloaded(path_);
  // The count shows that each odd key came back as exactly one entry, neither split nor merged nor
  // dropped.
  EXPECT_EQ(reloaded.size(), std::size(keys));
  for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(reloaded.GetInt(keys[i]), static_cast<int>(i) + 1);
}

TEST_F(PrefStoreTest, NumbersReadBackExactly) {
  // Covers a fraction with no exact binary form, the smallest subnormal and the largest finite
  // float. The comparison below is exact, so the text written must carry enough digits to give the
  // same float again.
  const float floats[] = {0.1f, -3.5e-20f, 1e-45f, 3.4028235e38f, -0.0f, 16.0f};
  // The lowest int is written as a subtraction because 2147483648 does not fit an int literal, so
  // negating it would not give an int.
  const int ints[] = {0, -1, 2147483647, -2147483647 - 1};
  {
    PrefStore store(path_);
    for (size_t i = 0; i < std::size(floats); ++i) store.SetFloat(Numbered("f", i), floats[i]);
    for (size_t i = 0; i < std::size(ints); ++i) store.SetInt(Numbered("i", i), ints[i]);
    ASSERT_TRUE(store.Save());
  }
  PrefStore reloaded(path_);
  // The fallbacks 9.0f and 9 are not among the values, so a key that went missing cannot pass for
  // one that loaded.
  for (size_t i = 0; i < std::size(floats); ++i) EXPECT_EQ(reloaded.GetFloat(Numbered("f", i), 9.0f), floats[i]);
  for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(reloaded.GetInt(Numbered("i", i), 9), ints[i]);
}

TEST_F(PrefStoreTest, TheEmptyKeyIsRefusedAndTheFileStaysLoadable) {
  LogCapture log;
  {
    PrefStore store(path_);
    store.SetInt("", 1);
    store.SetString("", "x");
    store.SetInt("kept", 2);
    EXPECT_FALSE(store.HasKey(""));
    ASSERT_TRUE(store.Save());
  }
  EXPECT_TRUE(log.Contains("empty key"));
  PrefStore reloaded(path_);
  EXPECT_EQ(reloaded.GetInt("kept"), 2);
  // Only "kept" may be in the file. Refusing the empty key affects neither the other writes nor
  // the success of Save.
  EXPECT_EQ(reloaded.size(), 1u);
}

// One bad entry of every kind beside good ones: each bad one is skipped with a log
// line naming it, every good one loads, and nothing is set aside.
TEST_F(PrefStoreTest, ABadEntryOfEachKindIsSkippedAndEveryOtherValueLoads) {
  // The ints fail for letters, range (99999999999 is above 2147483647), a blank, a plus sign, hex,
  // no digits or a fraction. The floats fail for not being finite, for overflow or for the same
  // loose spellings. The rest have an element type the store does not load, no name, an empty
  // name, or an escape it does not know.
  const char* bad_entries[] = {
      R"(<int name="b1" value="abc" />)",         R"(<int name="b2" value="99999999999" />)",
      R"(<int name="b3" value=" 7" />)",          R"(<int name="b4" value="+8" />)",
      R"(<int name="b5" value="0x10" />)",        R"(<int name="b6" value="" />)",
      R"(<int name="b7" value="1.5" />)",         R"(<float name="b8" value="nan" />)",
      R"(<float name="b9" value="inf" />)",       R"(<float name="b10" value="-infinity" />)",
      R"(<float name="b11" value="1e999" />)",    R"(<float name="b12" value=" 1" />)",
      R"(<float name="b13" value="0x1p3" />)",    R"(<float name="b14" value="+2" />)",
      R"(<boolean name="b15" value="true" />)",   R"(<long name="b16" value="5" />)",
      R"(<set name="b17"><string>a</string></set>)", R"(<int value="3" />)",
      R"(<int name="" value="4" />)",            R"(<string name="b18" escaped="nul">bad\q</string>)",
  };
  std::string file = R"(<?xml version="1.0" encoding="utf-8" standalone="yes"?><map>)";
  file += R"(<int name="st_elo" value="1700" />)";
  // The bad entries stand between good ones, so a reader that gave up at the first bad entry would
  // lose the four good values after them.
  for (const char* entry : bad_entries) file += entry;
  file += R"(<int name="st_wins" value="-12" /><float name="volume" value="0.75" />)";
  file += R"(<float name="tiny" value="1e-3" /><string name="st_id_uniq">QWER</string></map>)";
  { std::ofstream(path_) << file; }
  LogCapture log;
  PrefStore store(path_);
  EXPECT_EQ(store.GetInt("st_elo"), 1700);
  EXPECT_EQ(store.GetInt("st_wins"), -12);
  EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.75f);
  EXPECT_FLOAT_EQ(store.GetFloat("tiny"), 0.001f);
  EXPECT_EQ(store.GetString("st_id_uniq"), "QWER");
  EXPECT_EQ(store.size(), 5u);
  EXPECT_EQ(log.Count("skipped an entry"), std::size(bad_entries));
  // Of the 20 bad entries, 18 have a name to look for. The closing quote is part of the search, so
  // "b1" is not found inside "b10".
  for (int i = 1; i <= 18; ++i) EXPECT_TRUE(log.Contains(Numbered("\"b", static_cast<size_t>(i)).append("\""))) << i;
  EXPECT_TRUE(std::filesystem::exists(path_));
  EXPECT_FALSE(std::filesystem::exists(path_ + ".damaged"));
}

TEST_F(PrefStoreTest, EverySaveKeepsThePreviousGoodFileAsTheBackup) {
  PrefStore store(path_);
  store.SetInt("v", 1);
  ASSERT_TRUE(store.Save());
  EXPECT_FALSE(std::filesystem::exists(store.backupPath()));  // nothing good was there before
  // Taken between the two saves, as the second one must move exactly these bytes into the backup.
  const auto first = ReadWholeFile(path_);
  store.SetInt("v", 2);
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(ReadWholeFile(store.backupPath()), first);
  EXPECT_EQ(PrefStore(store.backupPath()).GetInt("v"), 1);
}

// A save cut short anywhere (a torn copy, a full disk outside the atomic write)
// loses at most what the last save changed and the cut took: the cut file is set
// aside, its entries before the cut load, and the backup fills the rest.
TEST_F(PrefStoreTest, AFileCutAtAnyByteLoadsWhatItHoldsAndTheBackup) {
  std::string full;
  {
    PrefStore store(path_);
    // After both saves the file holds 1700 and the backup 1600, so the number read later tells
    // which of the two it came from. The string is the same in both and must load at every cut.
    store.SetInt("st_elo", 1600);
    store.SetString("st_id_uniq", "QWER");
    ASSERT_TRUE(store.Save());
    store.SetInt("st_elo", 1700);
    ASSERT_TRUE(store.Save());
    full = *ReadWholeFile(path_);
  }
  // One past the closing tag. A cut here or later removes only what follows the map, so the file
  // still counts as whole.
  const size_t map_end = full.rfind("</map>") + std::string("</map>").size();
  // One past the "/>" of the st_elo entry. If "/>" starts at offset 90, this is 92, and a cut at
  // 92 keeps offsets 0 to 91: the entry is complete and 1700 loads. A cut at 91 loses the ">", so
  // 1600 comes from the backup.
  const size_t elo_end = full.find("/>", full.find("\"st_elo\"")) + 2;
  for (size_t cut = 0; cut < full.size(); ++cut) {
    SCOPED_TRACE(cut);
    // A ".damaged" file left from the previous cut would push this one to another name, and the
    // comparison below would read the older bytes.
    std::filesystem::remove(path_ + ".damaged");
    std::filesystem::remove(path_);
    { std::ofstream(path_, std::ios::binary) << full.substr(0, cut); }
    PrefStore store(path_);
    const bool whole = cut >= map_end;
    ASSERT_EQ(store.GetInt("st_elo"), cut >= elo_end ? 1700 : 1600);
    ASSERT_EQ(store.GetString("st_id_uniq"), "QWER");
    ASSERT_EQ(std::filesystem::exists(path_ + ".damaged"), !whole);
    if (!whole) {
      ASSERT_EQ(ReadWholeFile(path_ + ".damaged"), full.substr(0, cut));
    }
  }
}

TEST_F(PrefStoreTest, AFileThatCannotBeReadIsSetAsideAndTheBackupLoads) {
  {
    PrefStore store(path_);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    store.SetInt("a", 2);
    ASSERT_TRUE(store.Save());
  }
  // A folder where the file should be: it cannot be read, and is kept as it is.
  std::filesystem::remove(path_);
  // This is the same place as path_. The inner folder gives it contents, so the later check can
  // tell that the folder was moved whole and not replaced by an empty one.
  std::filesystem::create_directories(dir_ / "prefs.xml" / "inside");
  LogCapture log;
  PrefStore store(path_);
  EXPECT_TRUE(log.Contains("cannot be read"));
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "prefs.xml.damaged" / "inside"));
  // Setting the folder aside frees the path, so the store can save there again in the same run.
  store.SetInt("b", 3);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(PrefStore(path_).GetInt("b"), 3);
}

TEST_F(PrefStoreTest, AFloatThatCouldNotBeReadBackIsRefused) {
  LogCapture log;
  PrefStore store(path_);
  store.SetFloat("volume", 0.5f);
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                    -std::numeric_limits<float>::infinity()}) {
    store.SetFloat("volume", bad);
    store.SetFloat("fresh", bad);
  }
  // Three bad values, each tried on two keys: 3 x 2 = 6 refusals. The existing key keeps its 0.5
  // and the new key is not created.
  EXPECT_EQ(log.Count("is not a finite float"), 6u);
  EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.5f);
  EXPECT_FALSE(store.HasKey("fresh"));
  ASSERT_TRUE(store.Save());
  EXPECT_FLOAT_EQ(PrefStore(path_).GetFloat("volume"), 0.5f);
}

TEST_F(PrefStoreTest, AnEarlierDamagedFileIsNotOverwrittenBySettingAsideANewOne) {
  { std::ofstream(path_) << "first damage"; }
  { PrefStore store(path_); }
  { std::ofstream(path_) << "second damage"; }
  // Starts after the first damage was handled, so the captured text is about the second file only.
  LogCapture log;
  { PrefStore store(path_); }
  EXPECT_EQ(ReadWholeFile(path_ + ".damaged"), "first damage");
  EXPECT_EQ(ReadWholeFile(path_ + ".damaged.1"), "second damage");
  EXPECT_TRUE(log.Contains("set aside as " + path_ + ".damaged.1"));
}

TEST_F(PrefStoreTest, ADamagedFileWithoutBackupIsSetAsideAndTheRunStartsClean) {
  const char* damaged_files[] = {
      "<map><int name=\"a\" value=\"1\"",                 // cut short
      "<prefs><int name=\"a\" value=\"1\" /></prefs>",     // not a map
      "",                                                 // empty
      "not xml at all",
  };
  for (const char* text : damaged_files) {
    SCOPED_TRACE(text);
    // Cleared for each text, so the file found below was set aside in this pass.
    std::filesystem::remove(path_ + ".damaged");
    { std::ofstream(path_) << text; }
    LogCapture log;
    PrefStore store(path_);
    // The first text breaks off before its entry is closed and the second has a complete entry
    // under the wrong root, so neither yields a value.
    EXPECT_EQ(store.size(), 0u);
    EXPECT_TRUE(log.Contains("damaged"));
    EXPECT_TRUE(std::filesystem::exists(path_ + ".damaged"));
    EXPECT_FALSE(std::filesystem::exists(path_));
  }
}

}  // namespace
}  // namespace platform
