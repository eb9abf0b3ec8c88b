#pragma once
// The interface language of a country code, which the session hub needs to
// decide whether the player should be asked to change language.
#include <string_view>

#include "types/lang_id.h"

namespace country_language {

// "US" gives English, "RU" Russian, in any letter case; anything else none.
LangID LangOfCountry(std::string_view country_code);

}  // namespace country_language
