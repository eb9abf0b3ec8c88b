/*
 * Checks that records survive the trip to XML text and back, and how much of a damaged text can
 * still be read. Most tests build XmlRecords, write them with WriteRecordList, sometimes flip a
 * bit or cut the text, and read it again. The three readers differ in tolerance: ReadRecordList
 * gives the whole list or nothing, ReadRecords skips bad elements in a text that is still well
 * formed, and SalvageRecords also finds records around broken XML. The last test goes through a
 * file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/xml/record_list.h"

namespace platform {
namespace {

// The root element's name, then the name of each record. Tests that need limits or checks change a
// copy.
const RecordListFormat kReplays{"ArrayOfPgnReplay", "PgnReplay"};

// Sets one field through each kind of setter. 12.5 has an exact binary form, so it can be compared
// with plain equality.
XmlRecord Game(std::string opponent, int64_t timestamp, std::vector<std::string> moves) {
  XmlRecord r;
  r.Set("opponent", std::move(opponent));
  r.SetInt("timestamp", timestamp);
  r.SetFloat("player1_time", 12.5);
  r.SetBool("rated", true);
  r.SetList("moves", std::move(moves));
  return r;
}

TEST(RecordListTest, RecordsRoundTripThroughText) {
  // The first timestamp needs more than 32 bits. The second record holds the edge cases: an empty
  // text, a negative number and an empty list, which must read back as an empty list and not as a
  // missing field.
  std::vector<XmlRecord> games = {
      Game("Ана <&> \"Ω\"", 63871444800, {"e4", "e5", "Nf3"}),
      Game("", -1, {}),
  };
  std::string xml = WriteRecordList(games, kReplays);
  EXPECT_NE(xml.find("<ArrayOfPgnReplay xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                     "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"),
            std::string::npos);
  EXPECT_NE(xml.find("<string>Nf3</string>"), std::string::npos);

  auto back = ReadRecordList(xml, kReplays);
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->size(), 2u);
  const XmlRecord& first = (*back)[0];
  EXPECT_EQ(first.Text("opponent"), "Ана <&> \"Ω\"");
  EXPECT_EQ(first.Int("timestamp"), 63871444800);
  EXPECT_EQ(first.Float("player1_time"), 12.5);
  EXPECT_EQ(first.Bool("rated"), true);
  EXPECT_EQ(first.List("moves"), (std::vector<std::string>{"e4", "e5", "Nf3"}));
  EXPECT_EQ((*back)[1].List("moves"), std::vector<std::string>{});
  EXPECT_EQ((*back)[1].Int("timestamp"), -1);
  EXPECT_FALSE(first.Text("missing").has_value());
  EXPECT_FALSE(first.Int("opponent").has_value());  // not a number
}

// A field name with a number; built by append, as "literal" + std::string trips a
// false -Wrestrict warning of GCC 12 at -O3.
std::string Numbered(const char* prefix, size_t i) { return std::string(prefix).append(std::to_string(i)); }

TEST(RecordListTest, TextsWithNulLineEndsOrOnlyBlanksReadBackAsWritten) {
  using namespace std::string_literals;
  // XML allows no NUL and turns a carriage return into a line feed, so these texts need escaping
  // to survive. "back\\0slash" holds a real backslash and a 0, and must not be taken for an
  // escaped NUL.
  const std::string texts[] = {"a\0b"s, "\0"s, "back\\0slash", "two\r\nlines", "\r", "   ", " \t ",
                               "plain"};
  XmlRecord record;
  for (size_t i = 0; i < std::size(texts); ++i) record.Set(Numbered("f", i), texts[i]);
  record.SetList("items", {"x\0y"s, "  ", "\r\n"});
  auto back = ReadRecordList(WriteRecordList({record}, kReplays), kReplays);
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->size(), 1u);
  for (size_t i = 0; i < std::size(texts); ++i) {
    EXPECT_EQ((*back)[0].Text(Numbered("f", i)), texts[i]) << "text " << i;
  }
  EXPECT_EQ((*back)[0].List("items"), (std::vector<std::string>{"x\0y"s, "  ", "\r\n"}));
}

TEST(RecordListTest, NumbersReadStrictlyAndBackExactly) {
  XmlRecord record;
  // None of these may be read as a number of either kind, though common C parsing functions would
  // accept several, such as " 5" or "0x10".
  for (const char* text : {" 5", "+5", "0x10", "5 ", "nan", "inf", "1e999", ""}) {
    record.Set("n", text);
    EXPECT_FALSE(record.Int("n").has_value()) << text;
    EXPECT_FALSE(record.Float("n").has_value()) << text;
  }
  // Only Int is checked, since a value near 1e20 is out of range for 64-bit integers but not for a
  // double.
  record.Set("n", "99999999999999999999");  // beyond 64 bits
  EXPECT_FALSE(record.Int("n").has_value());
  record.SetFloat("f", 0.1);
  // The lowest 64-bit value is written as a subtraction because 9223372036854775808 does not fit a
  // signed 64-bit literal.
  record.SetInt("i", -9223372036854775807 - 1);
  auto back = ReadRecordList(WriteRecordList({record}, kReplays), kReplays);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ((*back)[0].Float("f"), 0.1);
  EXPECT_EQ((*back)[0].Int("i"), -9223372036854775807 - 1);
}

TEST(RecordListTest, ADamagedTextIsRejectedAsAWhole) {
  // A single fault is enough to lose the whole list, even when the record before it is good, as in
  // the cut text. The last entry has a list whose item is an int element, not a string.
  const char* damaged[] = {
      "",
      "not xml",
      "<ArrayOfPgnReplay><PgnReplay><side>1</side>",                              // cut short
      "<Other><PgnReplay/></Other>",                                               // wrong root
      "<ArrayOfPgnReplay><PgnReplay/><Stranger/></ArrayOfPgnReplay>",              // wrong record
      "<ArrayOfPgnReplay><PgnReplay><a>1</a><a>2</a></PgnReplay></ArrayOfPgnReplay>",  // twice
      "<ArrayOfPgnReplay><PgnReplay><moves><int>1</int></moves></PgnReplay></ArrayOfPgnReplay>",
  };
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(ReadRecordList(text, kReplays, &error).has_value());
    EXPECT_FALSE(error.empty());
  }
  // A root without records is a valid empty list, not damage, so the result holds a value.
  EXPECT_TRUE(ReadRecordList("<ArrayOfPgnReplay />", kReplays)->empty());
}

// Record by record: a bad record is skipped with its reason, the others load.
TEST(RecordListTest, ABadRecordIsSkippedAndTheOthersRead) {
  // Elements count from 0, and skipped ones count too: 0 and 3 are good, 1 repeats a field and 2
  // has the wrong name. Element 3 therefore ends up as records[1].
  const std::string text =
      "<ArrayOfPgnReplay><PgnReplay><side>1</side></PgnReplay>"
      "<PgnReplay><a>1</a><a>2</a></PgnReplay><Stranger/>"
      "<PgnReplay><side>3</side></PgnReplay></ArrayOfPgnReplay>";
  RecordListRead read = ReadRecords(text, kReplays);
  ASSERT_TRUE(read.read);
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.records[1].Int("side"), 3);
  ASSERT_EQ(read.skipped.size(), 2u);
  EXPECT_NE(read.skipped[0].find("element 1: field 'a' appears twice"), std::string::npos) << read.skipped[0];
  EXPECT_NE(read.skipped[1].find("element 2: unexpected element 'Stranger'"), std::string::npos) << read.skipped[1];
}

// A text broken anywhere still gives up every record the break did not touch.
TEST(RecordListTest, SalvageFindsTheRecordsTheDamageDidNotTouch) {
  std::vector<XmlRecord> games;
  // The opponents are "a" to "d", so the joined names show at a glance which records were kept.
  for (int i = 0; i < 4; ++i) games.push_back(Game(std::string(1, static_cast<char>('a' + i)), i, {"e4"}));
  const std::string text = WriteRecordList(games, kReplays);
  const auto names = [](const RecordListRead& read) {
    std::string out;
    for (const XmlRecord& r : read.records) out += r.Text("opponent").value_or("?");
    return out;
  };
  // Losing the last two characters breaks only the end of the list, after the last record, so all
  // four are found.
  EXPECT_EQ(names(SalvageRecords(text.substr(0, text.size() - 2), kReplays)), "abcd");
  std::string broken_close = text;
  // Offset 3 in "</PgnReplay>" is the g, and flipping its lowest bit makes it f. The tag no longer
  // closes record b, which is lost, but the search must pick up again at c.
  broken_close[text.find("</PgnReplay>", text.find("<opponent>b")) + 3] ^= 1;
  EXPECT_FALSE(ReadRecords(broken_close, kReplays).read);
  EXPECT_EQ(names(SalvageRecords(broken_close, kReplays)), "acd");
  std::string broken_field = text;
  // Offset 2 in "<opponent>" is the first p, which becomes q. The opening tag no longer matches
  // its closing tag, so record c is lost and d is still found.
  broken_field[text.find("<opponent>c") + 2] ^= 1;
  EXPECT_EQ(names(SalvageRecords(broken_field, kReplays)), "abd");
  // The cut falls inside record c, so only the two complete records before it remain.
  EXPECT_EQ(names(SalvageRecords(text.substr(0, text.find("<opponent>c")), kReplays)), "ab");
}

// A record's check tells a flipped value that still reads from a good one; a
// flipped check leaves an intact record trusted.
TEST(RecordListTest, ARecordWhoseCheckFailsReadsAsDoubtful) {
  RecordListFormat checked = kReplays;
  checked.record_checks = true;
  const std::string text = WriteRecordList({Game("a", 1, {"e4"}), Game("b", 2, {"d4"})}, checked);
  ASSERT_NE(text.find("<PgnReplay check=\""), std::string::npos) << text;
  EXPECT_EQ(ReadRecords(text, checked).doubtful, (std::vector<bool>{false, false}));
  std::string value = text;
  // "<string>" has 8 characters, so offset 9 is the digit after the d. The text stays well formed,
  // and only the check can reveal the change.
  value[text.find("<string>d4") + 9] ^= 1;  // d4 becomes d5
  const RecordListRead read = ReadRecords(value, checked);
  ASSERT_EQ(read.records.size(), 2u);
  // The flags run parallel to the records. A doubtful record is still returned, with its changed
  // value, and the caller decides; ReadRecordList refuses the whole list instead.
  EXPECT_EQ(read.doubtful, (std::vector<bool>{false, true}));
  EXPECT_EQ(read.records[1].List("moves"), std::vector<std::string>{"d5"});
  EXPECT_FALSE(ReadRecordList(value, checked).has_value());
  std::string check = text;
  // Offset 7 is the first character after the opening quote, in the first record's check.
  check[text.find("check=\"") + 7] ^= 1;
  EXPECT_EQ(ReadRecords(check, checked).doubtful, (std::vector<bool>{false, false}));
  // Salvaging a cut text keeps the flags, so a record found this way can still be told to be
  // doubtful.
  EXPECT_EQ(SalvageRecords(value.substr(0, value.size() - 2), checked).doubtful, (std::vector<bool>{false, true}));
}

TEST(RecordListTest, ReadingIsBounded) {
  RecordListFormat small = kReplays;
  small.max_records = 2;
  // The limit of 2 does not stop the writing of three records; it applies on reading.
  std::string three = WriteRecordList({Game("a", 1, {}), Game("b", 2, {}), Game("c", 3, {})}, small);
  EXPECT_FALSE(ReadRecordList(three, small).has_value());
  // The limit is inclusive: three records pass at 3.
  small.max_records = 3;
  EXPECT_TRUE(ReadRecordList(three, small).has_value());
  // One byte less than the text needs. The record limit still allows three, so the size alone
  // causes the refusal.
  small.max_bytes = three.size() - 1;
  EXPECT_FALSE(ReadRecordList(three, small).has_value());
}

TEST(RecordListTest, SavesAtomicallyAndLoadsFromAFile) {
  auto path = (std::filesystem::temp_directory_path() / "record_list_test" / "SavedReplays.xml").string();
  // Removes the folder itself, so the first load finds no file and the save has to create the
  // folder.
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
  std::string error;
  EXPECT_FALSE(LoadRecordList(path, kReplays, &error).has_value());
  ASSERT_TRUE(SaveRecordList(path, {Game("x", 5, {"d4"})}, kReplays, &error)) << error;
  // No temporary file may be left beside the saved one.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  auto loaded = LoadRecordList(path, kReplays);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ((*loaded)[0].List("moves"), std::vector<std::string>{"d4"});
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

}  // namespace
}  // namespace platform
