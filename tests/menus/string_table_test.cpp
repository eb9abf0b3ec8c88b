// The string table the game ships and the reader of its XML form.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "menus/translation_table.h"
#include "platform/core/log.h"
#include "platform/core/utf8.h"

namespace {

const std::string kStringsFolder = std::string(ASSETS_DIR) + "/strings";

// The texts go in as english, russian, chinese, which are the language indexes 0, 1 and 2 that
// Text reads back. Nothing is escaped, so an argument must not hold "<" or "&".
std::string Row(const std::string& id, const std::string& en, const std::string& ru, const std::string& zh) {
  return "<TranslationItem><word_id>" + id + "</word_id><translation><string>" + en + "</string><string>" + ru +
         "</string><string>" + zh + "</string></translation></TranslationItem>";
}

// Supplies the root element the reader insists on: the damaged-text test below wraps a good row in
// another root and has it refused.
std::string Table(const std::string& rows) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
         "<ArrayOfTranslationItem xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">" +
         rows + "</ArrayOfTranslationItem>";
}

TEST(ShippedStringTable, EveryFileReadsAndEveryRowHasAllThreeLanguagesOnce) {
  // The capture has to exist before LoadFolder runs, or the reader's complaints about rows would
  // be missed.
  platform::LogCapture log;
  TranslationTable table;
  const int files = table.LoadFolder(kStringsFolder);
  // LoadFolder returns how many files it could read, so a separate count of the .xml files on disk
  // reveals one that was skipped.
  size_t xml_files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kStringsFolder)) {
    if (entry.path().extension() == ".xml") ++xml_files;
  }
  EXPECT_EQ(static_cast<size_t>(files), xml_files) << "a string file does not parse";
  EXPECT_FALSE(log.Contains("without a word id"));
  // With an empty table the loops below would run zero times and prove nothing, so the test stops
  // here.
  ASSERT_FALSE(table.items().empty());

  // Rows are counted by hand because Text answers from the first row of an id and would hide a
  // second one.
  std::map<std::string, int> seen;
  for (const TranslationItem& item : table.items()) {
    ++seen[item.word_id];
    // A fatal check, since the loop below indexes 0 to 2 and would read past the end of a shorter
    // list.
    ASSERT_EQ(item.translation.size(), 3u) << item.word_id;
    for (size_t lang = 0; lang < 3; ++lang) {
      EXPECT_FALSE(item.translation[lang].empty()) << item.word_id << " in language " << lang;
      EXPECT_TRUE(platform::Utf8IsValid(item.translation[lang])) << item.word_id << " in language " << lang;
    }
  }
  for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << "word id listed twice: " << id;
}

TEST(ShippedStringTable, DrawByTheHalfmoveLimitSpeaksOfHalfMoves) {
  TranslationTable table;
  table.LoadFolder(kStringsFolder);
  const auto text = table.Text("info2_DrawBy50", 0);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("50 half-moves"), std::string::npos) << *text;
}

TEST(TranslationTableTest, RowsAreReadInOrderAndTheFirstRowOfAnIdWins) {
  TranslationTable table;
  ASSERT_TRUE(table.Append(Table(Row("back", "Back", "Назад", "返回") + Row("back", "Other", "Другой", "其他"))));
  EXPECT_EQ(table.Text("back", 0), "Back");
  EXPECT_EQ(table.Text("back", 1), "Назад");
  EXPECT_EQ(table.Text("back", 2), "返回");
  // Three texts fill indexes 0 to 2, so 3 and -1 are the nearest values outside on either side;
  // both must give no text.
  EXPECT_EQ(table.Text("back", 3), std::nullopt);
  EXPECT_EQ(table.Text("back", -1), std::nullopt);
  EXPECT_EQ(table.Text("Back", 0), std::nullopt) << "ids compare exactly";
}

TEST(TranslationTableTest, ARowWithTooFewTextsHasNoneForTheMissingLanguages) {
  TranslationTable table;
  ASSERT_TRUE(table.Append(Table("<TranslationItem><word_id>short</word_id><translation><string>Only</string>"
                                 "</translation></TranslationItem>")));
  EXPECT_EQ(table.Text("short", 0), "Only");
  EXPECT_EQ(table.Text("short", 1), std::nullopt);
}

// The first bad text breaks off inside an open row, the second is well formed under the wrong
// root. One good row goes in before them, so a size of 1 afterwards shows that neither left a
// partial row.
TEST(TranslationTableTest, ADamagedTextAddsNothingAndKeepsEarlierRows) {
  TranslationTable table;
  ASSERT_TRUE(table.Append(Table(Row("ok", "OK", "ОК", "确定"))));
  std::string error;
  EXPECT_FALSE(table.Append("<ArrayOfTranslationItem><TranslationItem><word_id>x</word_id>", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(table.Append("<ArrayOfPgnReplay>" + Row("other", "a", "b", "c") + "</ArrayOfPgnReplay>", &error));
  ASSERT_EQ(table.items().size(), 1u);
  EXPECT_EQ(table.Text("ok", 0), "OK");
}

TEST(TranslationTableTest, FilesOfAFolderJoinInNameOrderAndADamagedFileIsSkipped) {
  const auto folder = std::filesystem::temp_directory_path() / "translation_table_test_folder";
  // Files left by an aborted earlier run would change the counts below.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // Binary mode writes the UTF-8 bytes unchanged. A failed ASSERT leaves just this lambda, not the
  // test.
  auto write = [&](const char* name, const std::string& text) {
    std::FILE* f = std::fopen((folder / name).string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  };
  // b.xml is written before a.xml, so "from a" winning below points to name order and not to the
  // order of writing.
  write("b.xml", Table(Row("id", "from b", "b", "b")));
  write("a.xml", Table(Row("id", "from a", "a", "a")));
  write("c.xml", "<ArrayOfTranslationItem>");
  write("notes.txt", Table(Row("txt", "t", "t", "t")));
  platform::LogCapture log;
  TranslationTable table;
  // Of four files a.xml and b.xml count, c.xml is damaged and notes.txt has another extension.
  // Both rows named "id" stay in items(), hence a size of 2, while Text takes the one from a.xml.
  EXPECT_EQ(table.LoadFolder(folder.string()), 2);
  EXPECT_EQ(table.Text("id", 0), "from a");
  EXPECT_EQ(table.items().size(), 2u);
  EXPECT_EQ(table.Find("txt"), nullptr);
  EXPECT_TRUE(log.Contains("c.xml"));
  std::filesystem::remove_all(folder);
}

}  // namespace
