#pragma once
// The localization service. Only the country-code mapping lives here so far: it
// tells which interface language a country's code stands for.
#include <string>

class LangInternational {
 public:
  // Also the index of a language's text in a row of the string table.
  enum class LangID : int { NONE = -1, ENG_US = 0, RU_RU = 1, CN_CN = 2 };

  // "US" gives English, "RU" Russian, in any letter case; anything else none.
  static LangID CountryCodeToLangId(const std::string& c_code);
  static bool IsCountryCodeHasLang(const std::string& c_code) {
    return CountryCodeToLangId(c_code) != LangID::NONE;
  }
};
