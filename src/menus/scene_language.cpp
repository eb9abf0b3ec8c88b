/*
 * Applies the stored language at scene start if none is current, leaving a language that is
 * already set untouched.
 */
#include "menus/scene_language.h"

#include "menus/lang_international.h"
#include "session/session_manager.h"

void SceneLanguage::Start() {
  LangInternational* lang = LangInternational::instance();
  if (lang == nullptr || lang->GetLangCurrent() != LangInternational::LangID::NONE) return;
  const int chosen = SessionManager::GetLangSelected();
  // An id outside the language range, such as -1, falls back to the suggestion.
  lang->TranslateItems(chosen >= 0 && chosen < LangInternational::kLanguageCount
                           ? chosen
                           : static_cast<int>(LangInternational::SuggestedLangId()));
}
