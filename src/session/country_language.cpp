/*
 * Upper-cases the code once so that exact comparisons are enough; an empty or longer code such as
 * "USA" ends as NONE.
 */
#include "session/country_language.h"

#include <string>

#include "platform/core/utf8.h"

namespace country_language {

LangID LangOfCountry(std::string_view country_code) {
  const std::string code = platform::AsciiUpper(country_code);
  if (code == "US") return LangID::ENG_US;
  if (code == "RU") return LangID::RU_RU;
  return LangID::NONE;
}

}  // namespace country_language
