// Localization: labels that follow the language, values that code looks up, the
// names of the languages and the languages of countries and systems.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menus/lang_international.h"
#include "menus/lang_item.h"
#include "platform/core/log.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/world.h"
#include "platform/ui/ui_label.h"
#include "session/session_manager.h"

namespace {

using LangID = LangInternational::LangID;

// Starts with one service and no current language. The service is created before any label, as
// LangItem registers with it when a label is made. The tests drive it by direct calls and never
// step a frame, so whatever they check has happened inside those calls.
class LangTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scope_ = std::make_unique<platform::CurrentContextScope>(host_.context());
    service_ = &platform::GameObject::Create("LangInternational").AddComponent<LangInternational>();
  }
  void TearDown() override { scope_.reset(); }

  // A label whose object name is its word id, showing its scene text.
  platform::UILabel& Label(const std::string& word_id, const std::string& scene_text = "scene text") {
    platform::GameObject& object = platform::GameObject::Create(word_id);
    auto& label = object.AddComponent<platform::UILabel>();
    label.SetText(scene_text);
    object.AddComponent<LangItem>();
    return label;
  }
  // For settings on the item, which the tests change after the item has been added but before the
  // translation that uses them.
  LangItem& ItemOf(platform::UILabel& label) { return *label.gameObject().GetComponent<LangItem>(); }
  // Number of labels registered with the service, whether or not their objects are active at the
  // moment.
  size_t Queued() { return LangInternational::S().lItems.size(); }

  platform::HeadlessHost host_;
  std::unique_ptr<platform::CurrentContextScope> scope_;
  LangInternational* service_ = nullptr;
};

// Ids 0, 1 and 2 stand for English, Russian and Chinese. The font changes along with the text,
// since each language has its own. The Russian "ОК" is written in Cyrillic letters and differs
// from the English "OK" that it looks like, so retyping one for the other breaks the comparison.
TEST_F(LangTest, QueuedLabelsKeepTheirTextUntilALanguageIsChosenThenFollowEveryChange) {
  platform::UILabel& back = Label("back");
  platform::UILabel& ok = Label("ok");
  EXPECT_EQ(back.text(), "scene text");
  EXPECT_EQ(service_->GetLangCurrent(), LangID::NONE);

  service_->TranslateItems(1);
  EXPECT_EQ(back.text(), "Назад");
  EXPECT_EQ(ok.text(), "ОК");
  EXPECT_EQ(back.font(), service_->font_ru_ru);

  service_->TranslateItems(2);
  EXPECT_EQ(back.text(), "返回");
  EXPECT_EQ(back.font(), service_->font_cn_cn);
  service_->TranslateItems(0);
  EXPECT_EQ(ok.text(), "OK");
  EXPECT_EQ(ok.font(), service_->font_eng_us);
}

// Here the language comes first and the label second. Adding the LangItem already translates the
// text, without another TranslateItems call, and the label is still registered for the change that
// follows.
TEST_F(LangTest, ALabelEnabledOnceALanguageIsCurrentIsTranslatedAtOnceAndFollowsLaterChanges) {
  service_->TranslateItems(1);
  platform::UILabel& later = Label("next");
  EXPECT_EQ(later.text(), "Далее");
  service_->TranslateItems(0);
  EXPECT_EQ(later.text(), "Next");
}

// Switching the object off and on enables the item a second time, which must not add a second
// entry. The destroyed label has to be gone from the queue before the next translation, as the
// service would otherwise reach for an object that no longer exists.
TEST_F(LangTest, RegistrationIsOncePerLabelAndADestroyedLabelLeavesTheQueue) {
  platform::UILabel& back = Label("back");
  platform::UILabel& ok = Label("ok");
  back.gameObject().SetActive(false);
  back.gameObject().SetActive(true);
  EXPECT_EQ(Queued(), 2u);

  platform::DestroyImmediate(back.gameObject());
  EXPECT_EQ(Queued(), 1u);
  service_->TranslateItems(1);
  EXPECT_EQ(ok.text(), "ОК");
}

// Tries the ids just outside 0 to 2 and one far away, first with no language chosen and then with
// Russian current. A refused id leaves both the language and the texts as they were; it does not
// reset to NONE.
TEST_F(LangTest, ALanguageIdOutsideTheThreeChangesNothing) {
  platform::UILabel& back = Label("back");
  for (int id : {-1, 3, 99}) {
    service_->TranslateItems(id);
    EXPECT_EQ(service_->GetLangCurrent(), LangID::NONE) << id;
    EXPECT_EQ(back.text(), "scene text") << id;
  }
  service_->TranslateItems(1);
  service_->TranslateItems(7);
  EXPECT_EQ(service_->GetLangCurrent(), LangID::RU_RU);
  EXPECT_EQ(back.text(), "Назад");
}

TEST_F(LangTest, AnUnknownWordIdKeepsTextAndFontAndIsLoggedOnce) {
  // Has to exist before the label and the translations, so that no message escapes the count. Two
  // translations run, yet one entry is expected.
  platform::LogCapture log;
  platform::UILabel& unknown = Label("no_such_word", "kept");
  unknown.SetFont("scene font");
  service_->TranslateItems(0);
  service_->TranslateItems(1);
  EXPECT_EQ(unknown.text(), "kept");
  EXPECT_EQ(unknown.font(), "scene font");
  EXPECT_EQ(log.Count("no_such_word"), 1u);
}

// The flags are set after registration and are read when the translation is applied. The prefix
// goes directly in front of the word, with no space added, while the asterisks come with a space
// on either side.
TEST_F(LangTest, AsterisksAndPrefixesFrameTheTranslation) {
  platform::UILabel& starred = Label("ok");
  ItemOf(starred).use_asterics = true;
  platform::UILabel& prefixed = Label("back");
  LangItem& item = ItemOf(prefixed);
  item.dynamic_prefix = true;
  item.text_prefix = "[A32900]";
  service_->TranslateItems(0);
  EXPECT_EQ(starred.text(), "*** OK ***");
  EXPECT_EQ(prefixed.text(), "[A32900]Back");

  // With false the prefix replaces the whole text, and -1 asks for no colour.
  item.ApplyPrefix("[-][A32900]-10[-] ", false, -1);
  EXPECT_EQ(prefixed.text(), "[-][A32900]-10[-] ");
  service_->color_3Def = {platform::Color{1, 0, 0, 1}, platform::Color{0, 1, 0, 1}};
  // The word "Back" returns although the previous call removed it from the label, so the item does
  // not rebuild its text from what is on screen. The new prefix also takes the place of the old
  // one. Index 1 picks green from the two colours.
  item.ApplyPrefix("+", true, 1);
  EXPECT_EQ(prefixed.text(), "+Back");
  EXPECT_EQ(prefixed.color().g, 1.0f);
  // The list has two entries, so index 5 is out of range; it must be ignored rather than read.
  item.ApplyPrefix("+", true, 5);
  EXPECT_EQ(prefixed.color().g, 1.0f) << "a colour that is not in the list leaves the label's";
}

// Values work before any language is chosen and then come in English. A missing id is returned as
// it stands, which keeps it visible on screen, and is logged once however often it is asked for.
TEST_F(LangTest, ValuesComeInTheCurrentLanguageEnglishBeforeAnyAndAMissingIdGivesItself) {
  EXPECT_EQ(service_->TranslateItemValue("<min_player_short>"), "min");
  service_->TranslateItems(1);
  EXPECT_EQ(service_->TranslateItemValue("<min_player_short>"), "мин");
  platform::LogCapture log;
  EXPECT_EQ(service_->TranslateItemValue("<never_written>"), "<never_written>");
  EXPECT_EQ(service_->TranslateItemValue("<never_written>"), "<never_written>");
  EXPECT_EQ(log.Count("<never_written>"), 1u);

  platform::UILabel& label = Label("clock");
  // This form writes to the label itself: the value, then the translated text, in the font of the
  // current language.
  service_->TranslateItemValue("<sec_move_short>", "30", label);
  EXPECT_EQ(label.text(), "30 сек/ход");
  EXPECT_EQ(label.font(), service_->font_ru_ru);
}

// use_ai_online decides whether the level or the rating goes into the name. The number's place
// differs by language, so it can't simply be appended: English has it in the middle, Russian at
// the end.
TEST_F(LangTest, TheComputerPlayerIsNamedInTheCurrentLanguageWithItsLevelOrRating) {
  struct Case {
    int lang;
    bool by_rating;
    const char* name;
  };
  SessionManager::State& s = SessionManager::S();
  s.game_mode = GameMode::OneP;
  s.defauilt_ai_level = 3;
  s.ai_elo = 1850;
  for (const Case& c : {Case{0, false, "AI 3 level"}, Case{1, false, "ИИ, уровень 3"}, Case{2, false, "电脑 3 级"},
                        Case{0, true, "AI 1850 elo"}, Case{1, true, "ИИ, рейтинг 1850"},
                        Case{2, true, "电脑 等级分 1850"}}) {
    service_->TranslateItems(c.lang);
    s.use_ai_online = c.by_rating;
    // Writes the name into the session, so it is called after both the language and the mode have
    // been set for the case.
    SessionManager::ApplyGameOptions();
    EXPECT_EQ(s.p2_player_name, c.name) << c.lang << (c.by_rating ? " by rating" : " by level");
  }
}

// Two overloads are compared: one writes the language's own name to a label, the other returns a
// value in Latin letters. For the ids 3 and -1 the first leaves the label alone and the second
// returns an empty string.
TEST_F(LangTest, LanguagesAreNamedInTheirOwnScriptOnLabelsAndInCapitalsAsValues) {
  struct Case {
    int id;
    const char* on_label;
    const char* value;
  };
  for (const Case& c : {Case{0, "English", "English"}, Case{1, "Русский", "RUSSIAN"}, Case{2, "中文", "Chinese"},
                        Case{3, "unchanged", ""}, Case{-1, "unchanged", ""}}) {
    platform::UILabel& label = Label("lang_lable", "unchanged");
    service_->GetLangDescription(c.id, label);
    EXPECT_EQ(label.text(), c.on_label) << c.id;
    EXPECT_EQ(LangInternational::GetLangDescription(c.id), c.value) << c.id;
  }
}

// The static instance must still be the first service, as labels registered there would lose their
// translations otherwise. The second one takes its whole object with it, at once and without a
// frame passing.
TEST_F(LangTest, ASecondServiceRemovesItselfAndTheFirstStays) {
  platform::GameObject& second = platform::GameObject::Create("LangInternational2");
  second.AddComponent<LangInternational>();
  EXPECT_EQ(LangInternational::instance(), service_);
  EXPECT_EQ(platform::GameObject::Find("LangInternational2"), nullptr);
}

// NONE as the language means that the country suggests none.
struct CountryCase {
  const char* code;
  LangID lang;
};
void PrintTo(const CountryCase& c, std::ostream* os) { *os << '"' << c.code << '"'; }

class CountryCodeTest : public ::testing::TestWithParam<CountryCase> {};

// Checks both functions on the same code, so that the yes-or-no answer can't drift away from the
// mapping.
TEST_P(CountryCodeTest, MapsToItsInterfaceLanguage) {
  EXPECT_EQ(LangInternational::CountryCodeToLangId(GetParam().code), GetParam().lang);
  EXPECT_EQ(LangInternational::IsCountryCodeHasLang(GetParam().code), GetParam().lang != LangID::NONE);
}

// Letter case does not matter. "CN" gives NONE although Chinese is one of the languages, so
// Chinese is never suggested by this country code, only by the system language.
INSTANTIATE_TEST_SUITE_P(Codes, CountryCodeTest,
                         ::testing::Values(CountryCase{"US", LangID::ENG_US}, CountryCase{"us", LangID::ENG_US},
                                           CountryCase{"RU", LangID::RU_RU}, CountryCase{"rU", LangID::RU_RU},
                                           CountryCase{"DE", LangID::NONE}, CountryCase{"CN", LangID::NONE},
                                           CountryCase{"", LangID::NONE}),
                         [](const auto& info) {
                           // GoogleTest does not accept an empty test name, so the empty code
                           // needs a word of its own.
                           std::string name = info.param.code;
                           return name.empty() ? std::string("empty") : name;
                         });

struct SystemCase {
  const char* language;
  LangID lang;
};
void PrintTo(const SystemCase& c, std::ostream* os) { *os << c.language; }

class SystemLanguageTest : public ::testing::TestWithParam<SystemCase> {};

// Both Chinese names share "Chi" and so need one entry. "Ch" is shorter than three letters and
// must fall back to English without reading past its end. Unlike a country code, an unknown system
// language gives English and not NONE.
TEST_P(SystemLanguageTest, SuggestsByTheFirstThreeLetters) {
  EXPECT_EQ(LangInternational::SystemLanguageToLangId(GetParam().language), GetParam().lang);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, SystemLanguageTest,
    ::testing::Values(SystemCase{"English", LangID::ENG_US}, SystemCase{"Russian", LangID::RU_RU},
                      SystemCase{"Belarusian", LangID::RU_RU}, SystemCase{"Bulgarian", LangID::RU_RU},
                      SystemCase{"ChineseSimplified", LangID::CN_CN}, SystemCase{"ChineseTraditional", LangID::CN_CN},
                      SystemCase{"German", LangID::ENG_US}, SystemCase{"Ch", LangID::ENG_US}),
    [](const auto& info) { return std::string(info.param.language); });

// The location is unknown at first, so the Chinese system language decides. "RU" then overrides
// it. "DE" is known but has no language of its own, and the answer is English: the system language
// is not asked again once a location is there.
TEST(SuggestedLanguageTest, AKnownLocationDecidesOverTheSystemLanguage) {
  platform::DeviceOptions options;
  options.system_language = "ChineseSimplified";
  platform::HeadlessHost host(options);
  host.Run([] {
    EXPECT_EQ(LangInternational::SuggestedLangId(), LangID::CN_CN);
    SessionManager::S().location_code = "RU";
    EXPECT_EQ(LangInternational::SuggestedLangId(), LangID::RU_RU);
    SessionManager::S().location_code = "DE";
    EXPECT_EQ(LangInternational::SuggestedLangId(), LangID::ENG_US);
  });
}

}  // namespace
