#include "session/country_language.h"

#include <string>

namespace country_language {

LangID LangOfCountry(std::string_view country_code) {
  std::string code(country_code);
  for (char& c : code) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (code == "US") return LangID::ENG_US;
  if (code == "RU") return LangID::RU_RU;
  return LangID::NONE;
}

}  // namespace country_language
