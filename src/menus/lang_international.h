#pragma once
// The process-wide localization service: it holds the string table and the
// current interface language, translates the labels that take part (each carries a
// LangItem) and single values that code looks up, names the languages and maps
// country codes and system languages to interface languages.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "menus/translation_table.h"
#include "platform/core/color.h"
#include "platform/runtime/component.h"
#include "platform/runtime/device_context.h"
#include "platform/runtime/weak_ref.h"
#include "types/lang_id.h"

namespace platform {
class UILabel;
}
class LangItem;

class LangInternational : public platform::Component {
 public:
  // Also the index of a language's text in a row of the string table.
  using LangID = ::LangID;
  static constexpr int kLanguageCount = 3;
  // The folder of the string table below the assets.
  static constexpr const char* kStringsFolder = "strings";

  struct State {
    platform::WeakRef<LangInternational> instance;
    // The labels that follow every language change: every label enabled and not
    // yet destroyed, each at most once.
    std::vector<platform::WeakRef<LangItem>> lItems;
    // Word ids already reported missing, so each is logged once.
    std::set<std::string> missing_logged;
  };
  static State& S() { return platform::ClassState<State>(); }
  static LangInternational* instance() { return S().instance.get(); }

  // The first service parses the table and stays across scene loads; a later one
  // removes its object at once.
  // Lends the session hub its translation; the last one to end takes it back.
  LangInternational();
  ~LangInternational() override;
  void Awake() override;

  // Parses the string table again from the assets.
  void Init();

  void RegisterItem(LangItem& it);
  void UnregisterItem(LangItem& l_item);
  // Makes the language current and translates every queued label. Ids outside
  // 0..2 change nothing.
  void TranslateItems(int lang_id);
  LangID GetLangCurrent() const { return lang_current; }

  // The text of the id in the current language (English while none is current).
  // A missing id gives the id itself.
  std::string TranslateItemValue(std::string_view word_id);
  // The label shows value, a space and the translation, in the language's font.
  void TranslateItemValue(std::string_view word_id, const std::string& value, platform::UILabel& lbl_item);

  // The language's own name in its own font on the label; ids outside 0..2 leave it.
  void GetLangDescription(int lang_id, platform::UILabel& lbl_item) const;
  // "English", "RUSSIAN", "Chinese", or "" for other ids.
  static std::string GetLangDescription(int lang_id);
  // The language's name in its own script ("English", "Русский", "中文"), or "".
  static std::string OwnName(int lang_id);

  // "US" gives English, "RU" Russian, in any letter case; anything else none.
  static LangID CountryCodeToLangId(const std::string& c_code);
  static bool IsCountryCodeHasLang(const std::string& c_code) {
    return CountryCodeToLangId(c_code) != LangID::NONE;
  }
  // The language the first-run screen offers first: the country's when a
  // location is known, else the system language's.
  static LangID SuggestedLangId();
  // From the system language's English name: Chinese, Russian (also for
  // Belarusian and Bulgarian) or English.
  static LangID SystemLanguageToLangId(std::string_view system_language);

  const TranslationTable& table() const { return translationItems; }
  // The bitmap font of a language, or "" for ids outside 0..2.
  const std::string& FontOf(LangID lang) const;

  LangID lang_current = LangID::NONE;
  std::string font_eng_us = "font_eng_us";
  std::string font_ru_ru = "font_ru_ru";
  std::string font_cn_cn = "font_cn_cn";
  // Colours a label's prefix can take (LangItem::ApplyPrefix).
  std::vector<platform::Color> color_3Def;

 private:
  void TranslateLableItem(LangItem& item);
  void SetFont(platform::UILabel& label, LangID lang) const;
  void ReportMissing(std::string_view word_id);

  TranslationTable translationItems;
};
