/*
 * Builds the word table from XML text or a folder of files and answers lookups by word id and
 * language. LoadFolder feeds each file through Append, which parses the whole text before adding
 * rows, so a file that fails to parse leaves the table as it was.
 */
#include "menus/translation_table.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/xml/atomic_file.h"
#include "platform/xml/record_list.h"

namespace {

const platform::RecordListFormat& TableFormat() {
  static const platform::RecordListFormat format{"ArrayOfTranslationItem", "TranslationItem", "string"};
  return format;
}

}  // namespace

bool TranslationTable::Append(std::string_view xml, std::string* error) {
  auto records = platform::ReadRecordList(xml, TableFormat(), error);
  if (!records) return false;
  for (const platform::XmlRecord& record : *records) {
    auto word_id = record.Text("word_id");
    if (!word_id || word_id->empty()) {
      platform::Log::Warning("string table: a row without a word id is skipped");
      continue;
    }
    // A row without a translation list is kept with an empty one, so Find sees it while Text
    // reports no text.
    items_.push_back({*word_id, record.List("translation").value_or(std::vector<std::string>{})});
  }
  return true;
}

int TranslationTable::LoadFolder(const std::string& folder) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.is_regular_file(ec) && entry.path().extension() == ".xml") files.push_back(entry.path());
  }
  if (ec) platform::Log::Error("string table: cannot read the folder " + folder + ": " + ec.message());
  // Directory order is unspecified, and Find takes the first match; sorting makes the same file
  // win on every device when an id occurs twice.
  std::sort(files.begin(), files.end());
  int read = 0;
  for (const auto& file : files) {
    std::string error;
    auto text = platform::ReadWholeFile(file.string());
    if (!text || !Append(*text, &error)) {
      platform::Log::Error("string table: " + file.string() + " not read: " + (text ? error : "cannot open"));
      continue;
    }
    ++read;
  }
  return read;
}

// Searches linearly. The returned pointer refers into items_, so a later Append or Clear can
// invalidate it.
const TranslationItem* TranslationTable::Find(std::string_view word_id) const {
  for (const TranslationItem& item : items_) {
    if (item.word_id == word_id) return &item;
  }
  return nullptr;
}

std::optional<std::string> TranslationTable::Text(std::string_view word_id, int lang_id) const {
  const TranslationItem* item = Find(word_id);
  // The negative check must precede the cast, which would turn -1 into a huge index.
  if (!item || lang_id < 0 || static_cast<size_t>(lang_id) >= item->translation.size()) return std::nullopt;
  return item->translation[static_cast<size_t>(lang_id)];
}
