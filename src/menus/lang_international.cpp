#include "menus/lang_international.h"

LangInternational::LangID LangInternational::CountryCodeToLangId(const std::string& c_code) {
  std::string code = c_code;
  for (char& c : code) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (code == "US") return LangID::ENG_US;
  if (code == "RU") return LangID::RU_RU;
  return LangID::NONE;
}
