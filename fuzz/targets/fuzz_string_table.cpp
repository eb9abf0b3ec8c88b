// The string table's reader, on any text. A text it takes adds rows that all
// have a word id; a text it refuses adds nothing; a lookup gives the first row
// of an id, and a text only for a language that row has.
#include "fuzz_check.h"
#include "menus/translation_table.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    platform::Log::SetConsoleLevel(platform::LogLevel::Error);
    return true;
  }();
  (void)quiet;
  TranslationTable table;
  std::string error;
  const bool taken = table.Append(fuzz::AsText(data, size), &error);
  if (!taken) {
    FUZZ_CHECK(table.items().empty(), "a refused text added rows");
    FUZZ_CHECK(!error.empty(), "refused without a reason");
    return 0;
  }
  for (size_t i = 0; i < table.items().size(); ++i) {
    const TranslationItem& item = table.items()[i];
    FUZZ_CHECK(!item.word_id.empty(), "a row without a word id");
    const TranslationItem* first = table.Find(item.word_id);
    FUZZ_CHECK(first != nullptr && first <= &item, item.word_id);
    for (int lang = -1; lang <= 3; ++lang) {
      const auto text = table.Text(item.word_id, lang);
      const bool has = lang >= 0 && static_cast<size_t>(lang) < first->translation.size();
      FUZZ_CHECK(text.has_value() == has, item.word_id);
      if (has) FUZZ_CHECK(*text == first->translation[static_cast<size_t>(lang)], item.word_id);
    }
  }
  return 0;
}
