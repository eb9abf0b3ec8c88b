/*
 * Loads the string table in Awake and turns word ids into texts, for registered labels and for
 * code that asks by id. Labels enter through RegisterItem, which translates them at once if a
 * language is current; TranslateItems changes the language and goes through all of them again.
 * Both paths meet in TranslateLableItem, which finds the row by the object's name, takes the text
 * at the language's index and sets the matching font. The instance, the label list and the ids
 * already reported live in the shared State, while the table and the current language belong to
 * the service object. Lookups that fail leave a label alone or give back the id, with one warning
 * for each id.
 */
#include "menus/lang_international.h"

#include <algorithm>
#include <filesystem>

#include "menus/lang_item.h"
#include "platform/core/log.h"
#include "platform/core/utf8.h"
#include "platform/runtime/application.h"
#include "platform/runtime/single_instance.h"
#include "platform/ui/ui_label.h"
#include "session/country_language.h"
#include "session/session_hooks.h"
#include "session/session_manager.h"

namespace {

bool IsLanguage(int lang_id) { return lang_id >= 0 && lang_id < LangInternational::kLanguageCount; }

}  // namespace

LangInternational::LangInternational() {
  if (!platform::DeviceContext::TryCurrent()) return;
  // The hook looks up the instance at each call instead of capturing this, so it does not hold on
  // to a destroyed service; with no instance it returns the id unchanged.
  SessionHooks::S().TranslateItemValue = [](std::string_view word_id) {
    LangInternational* lang = instance();
    return lang ? lang->TranslateItemValue(word_id) : std::string(word_id);
  };
}

LangInternational::~LangInternational() {
  if (platform::EndsLastInstance(*this)) SessionHooks::S().TranslateItemValue = nullptr;
}

void LangInternational::Awake() {
  // A service that fails to claim the place returns before it parses the table.
  if (!platform::ClaimSingleInstance(S().instance, *this)) return;
  Init();
}

void LangInternational::Init() {
  // Cleared before loading, so if no file is read the table stays empty and the old texts do not
  // linger.
  translationItems.Clear();
  const std::filesystem::path folder =
      std::filesystem::path(platform::DeviceContext::Current().options().assets_path) / kStringsFolder;
  if (translationItems.LoadFolder(folder.string()) == 0) {
    platform::Log::Error("string table: no file read from " + folder.string() + "; labels keep their texts");
  }
}

// Every live label follows every language change, also one enabled after the first
// choice: a label shown while the player switches the language changes with it.
void LangInternational::RegisterItem(LangItem& it) {
  auto& items = S().lItems;
  // Dead references are dropped at each registration, which keeps the list from growing. The check
  // below keeps an item that is enabled repeatedly from being listed twice.
  std::erase_if(items, [](const platform::WeakRef<LangItem>& item) { return !item; });
  if (std::none_of(items.begin(), items.end(), [&](const auto& item) { return item.get() == &it; })) {
    items.emplace_back(it);
  }
  // Before a language is chosen the label keeps its scene text; the first TranslateItems call
  // reaches it through the list.
  if (lang_current != LangID::NONE) TranslateLableItem(it);
}

void LangInternational::UnregisterItem(LangItem& l_item) {
  std::erase_if(S().lItems, [&](const platform::WeakRef<LangItem>& item) { return !item || item.get() == &l_item; });
}

void LangInternational::TranslateItems(int lang_id) {
  if (!IsLanguage(lang_id)) {
    platform::Log::Warning("TranslateItems: no language " + std::to_string(lang_id));
    return;
  }
  lang_current = static_cast<LangID>(lang_id);
  // A copy: translating a label may enable or destroy others.
  const std::vector<platform::WeakRef<LangItem>> items = S().lItems;
  for (const auto& item : items) {
    // The copied references are weak, so an item destroyed earlier in this loop tests false here
    // and is skipped.
    if (item) TranslateLableItem(*item);
  }
}

void LangInternational::TranslateLableItem(LangItem& item) {
  platform::UILabel* label = item.lbl.get();
  if (!label) return;
  const std::string& word_id = label->gameObject().name();
  const TranslationItem* row = translationItems.Find(word_id);
  const int lang = static_cast<int>(lang_current);
  // A row may hold fewer texts than there are languages: with two texts, index 2 counts as missing
  // and the label keeps its text and font.
  if (!row || !IsLanguage(lang) || static_cast<size_t>(lang) >= row->translation.size()) {
    ReportMissing(word_id);
    return;
  }
  const std::string& text = row->translation[static_cast<size_t>(lang)];
  // Here the item joins prefix and body itself, and use_asterics has no effect.
  if (item.dynamic_prefix) {
    item.text_body = text;
    item.UpdateText();
  } else {
    label->SetText(item.use_asterics ? "*** " + text + " ***" : text);
  }
  SetFont(*label, lang_current);
}

std::string LangInternational::TranslateItemValue(std::string_view word_id) {
  const int lang = lang_current == LangID::NONE ? static_cast<int>(LangID::ENG_US) : static_cast<int>(lang_current);
  if (auto text = translationItems.Text(word_id, lang)) return *text;
  ReportMissing(word_id);
  return std::string(word_id);
}

void LangInternational::TranslateItemValue(std::string_view word_id, const std::string& value,
                                           platform::UILabel& lbl_item) {
  lbl_item.SetText(value + " " + TranslateItemValue(word_id));
  // While no language is current the word is looked up in English, but FontOf gives an empty name,
  // so the label keeps its font.
  SetFont(lbl_item, lang_current);
}

std::string LangInternational::OwnName(int lang_id) {
  static constexpr const char* kOwnNames[kLanguageCount] = {"English", "Русский", "中文"};
  return IsLanguage(lang_id) ? kOwnNames[lang_id] : "";
}

void LangInternational::GetLangDescription(int lang_id, platform::UILabel& lbl_item) const {
  if (!IsLanguage(lang_id)) return;
  lbl_item.SetText(OwnName(lang_id));
  // Uses the font of the language being named, not of the current one.
  SetFont(lbl_item, static_cast<LangID>(lang_id));
}

std::string LangInternational::GetLangDescription(int lang_id) {
  static constexpr const char* kNames[kLanguageCount] = {"English", "RUSSIAN", "Chinese"};
  return IsLanguage(lang_id) ? kNames[lang_id] : "";
}

const std::string& LangInternational::FontOf(LangID lang) const {
  static const std::string kNone;
  switch (lang) {
    case LangID::ENG_US: return font_eng_us;
    case LangID::RU_RU: return font_ru_ru;
    case LangID::CN_CN: return font_cn_cn;
    default: return kNone;
  }
}

void LangInternational::SetFont(platform::UILabel& label, LangID lang) const {
  const std::string& font = FontOf(lang);
  if (!font.empty()) label.SetFont(font);
}

void LangInternational::ReportMissing(std::string_view word_id) {
  // The second member is true only on first insertion. The key is the id alone, so an id missing
  // in two languages is logged just for the first one met.
  if (S().missing_logged.emplace(word_id).second) {
    platform::Log::Warning("string table: no text for '" + std::string(word_id) + "' in language " +
                           std::to_string(static_cast<int>(lang_current)));
  }
}

LangInternational::LangID LangInternational::CountryCodeToLangId(const std::string& c_code) {
  return country_language::LangOfCountry(c_code);
}

LangInternational::LangID LangInternational::SystemLanguageToLangId(std::string_view system_language) {
  // "Russian" gives "RUS". A name shorter than three letters is taken whole, matches nothing below
  // and ends as English.
  const std::string prefix = platform::AsciiUpper(system_language.substr(0, 3));
  if (prefix == "CHI") return LangID::CN_CN;
  if (prefix == "RUS" || prefix == "BEL" || prefix == "BUL") return LangID::RU_RU;
  return LangID::ENG_US;
}

LangInternational::LangID LangInternational::SuggestedLangId() {
  if (SessionManager::IsLocAvailable()) {
    const std::string& code = SessionManager::GetLocationCode();
    // A known country without a language of its own gives English; the system language is not
    // asked in that case.
    return IsCountryCodeHasLang(code) ? CountryCodeToLangId(code) : LangID::ENG_US;
  }
  return SystemLanguageToLangId(platform::Application::systemLanguage());
}
