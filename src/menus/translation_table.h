#pragma once
// The string table: rows of a word id and its text in each interface language,
// in the XML list form
//   <ArrayOfTranslationItem><TranslationItem><word_id>back</word_id>
//   <translation><string>Back</string><string>Назад</string><string>返回</string>
//   </translation></TranslationItem></ArrayOfTranslationItem>
// The table may come in several files (one per area of the game); their rows are
// joined in file-name order. Lookups take the first row with the id.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TranslationItem {
  std::string word_id;
  // Element i is the text for language id i.
  std::vector<std::string> translation;
};

class TranslationTable {
 public:
  // Rows of one file's text appended; false (and the reason) when the text is
  // not such a list, in which case nothing of it is kept.
  bool Append(std::string_view xml, std::string* error = nullptr);
  // Every "*.xml" file of the folder, in file-name order; a damaged file is
  // logged and skipped. Returns the number of files read.
  int LoadFolder(const std::string& folder);

  // The first row with this id, or null.
  const TranslationItem* Find(std::string_view word_id) const;
  // The text of the id in the language, or none when the id or that text is missing.
  std::optional<std::string> Text(std::string_view word_id, int lang_id) const;

  const std::vector<TranslationItem>& items() const { return items_; }
  void Clear() { items_.clear(); }

 private:
  std::vector<TranslationItem> items_;
};
