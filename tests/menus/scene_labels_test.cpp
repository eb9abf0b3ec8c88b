// Every translated label of every scene has its word id in the string table, in
// all three languages; a label added without its row fails here.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "menus/lang_international.h"
#include "menus/lang_item.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/world.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_root.h"
#include "session/session_manager.h"

namespace {

struct SceneCase {
  int index;
  const char* name;
};
void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

class SceneLabelsTest : public ::testing::TestWithParam<SceneCase> {};

// The word ids of the scene's translated labels, shown or hidden.
std::vector<std::string> LabelIds() {
  std::vector<std::string> ids;
  for (platform::GameObject* object : platform::World::Current().Objects()) {
    if (object->GetComponent<LangItem>()) ids.push_back(object->name());
  }
  return ids;
}

TEST_P(SceneLabelsTest, EveryLabelHasItsTextInEveryLanguage) {
  platform::HeadlessHost host({}, RegisterGameScenes);
  host.Run([] {
    // The services come from the menus, which every launch passes through.
    platform::GameObject::Create("SessionManager").AddComponent<SessionManager>();
    platform::GameObject::Create("LangInternational").AddComponent<LangInternational>();
  });
  ASSERT_TRUE(host.LoadScene(GetParam().index));
  host.Run([] {
    const TranslationTable& table = LangInternational::instance()->table();
    for (const std::string& id : LabelIds()) {
      for (int lang = 0; lang < LangInternational::kLanguageCount; ++lang) {
        const auto text = table.Text(id, lang);
        EXPECT_TRUE(text && !text->empty()) << "no text for label '" << id << "' in language " << lang;
      }
    }
  });
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneLabelsTest,
                         ::testing::Values(SceneCase{kConsentScene, "consent"}, SceneCase{kMenusScene, "menus"},
                                           SceneCase{kGameScene, "game"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SceneLabelsWalk, TheMenusHaveTranslatedLabels) {
  platform::HeadlessHost host({}, RegisterGameScenes);
  ASSERT_TRUE(host.LoadScene(kMenusScene));
  host.Run([] { EXPECT_GT(LabelIds().size(), 50u) << "the walk over labels would prove nothing"; });
}

}  // namespace

namespace {

// A scene started on its own (as `chess_game --scene 2` does, with only the
// session hub before it) in each stored language and both screen shapes: every
// label shows text, never its word id, at least 14 pixels high and inside its
// box.
struct ReadableCase {
  int scene;
  int stored_language;  // "lang_selected2": the language id + 1
  int width, height;
  const char* name;
};
void PrintTo(const ReadableCase& c, std::ostream* os) { *os << c.name; }

class SceneReadableTest : public ::testing::TestWithParam<ReadableCase> {};

TEST_P(SceneReadableTest, EveryLabelIsTranslatedReadableAndInsideItsBox) {
  const ReadableCase& c = GetParam();
  platform::DeviceOptions options;
  options.screen_width = c.width;
  options.screen_height = c.height;
  platform::HeadlessHost host(options, RegisterGameScenes);
  host.Run([&] {
    host.prefs().SetInt("lang_selected2", c.stored_language);
    host.prefs().SetString("appVersion", "2.0");
    host.prefs().SetInt("appVersion_upgreaded", 6);
    host.prefs().SetInt("location_request_tried", 1);
    platform::GameObject::Create("SessionManager").AddComponent<SessionManager>();
  });
  ASSERT_TRUE(host.LoadScene(c.scene));
  host.Step(10);
  host.Run([&] {
    ASSERT_NE(LangInternational::instance(), nullptr);
    EXPECT_EQ(static_cast<int>(LangInternational::instance()->GetLangCurrent()), c.stored_language - 1);
    const TranslationTable& table = LangInternational::instance()->table();
    int labels = 0;
    for (platform::GameObject* object : platform::World::Current().Objects()) {
      auto* label = object->GetComponent<platform::UILabel>();
      if (label == nullptr || label->root() == nullptr || label->StrippedText().empty()) continue;
      const auto translated =
          object->GetComponent<LangItem>() ? table.Text(object->name(), c.stored_language - 1) : std::nullopt;
      if (translated && object->activeInHierarchy()) {
        EXPECT_NE(label->text(), object->name()) << "a bare word id shows";
      }
      // Hidden labels count too, with the text they take when shown: each is
      // shown at some point.
      if (translated) label->SetText(*translated);
      ++labels;
      const platform::UILabelFit& fit = label->Fitted();
      const platform::UIRect box = label->WorldRect();
      const std::string what = object->name() + " \"" + label->text() + "\"";
      EXPECT_GE(fit.fontSize, label->LeastFontSize()) << what;
      EXPECT_LE(fit.size.x, box.width() + 0.5f) << what;
      EXPECT_LE(fit.size.y, box.height() + 0.5f) << what << " at " << fit.fontSize << " in " << box.height();
    }
    EXPECT_GT(labels, 20);
  });
}

std::vector<ReadableCase> ReadableCases() {
  std::vector<ReadableCase> cases;
  static const char* kLanguages[] = {"english", "russian", "chinese"};
  static std::vector<std::string> names;
  names.reserve(12);
  for (int scene : {kMenusScene, kGameScene}) {
    for (int lang = 1; lang <= 3; ++lang) {
      for (bool portrait : {true, false}) {
        names.push_back(std::string(scene == kGameScene ? "game_" : "menus_") + kLanguages[lang - 1] +
                        (portrait ? "_portrait" : "_landscape"));
        cases.push_back({scene, lang, portrait ? 720 : 1280, portrait ? 1280 : 720, names.back().c_str()});
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, SceneReadableTest, ::testing::ValuesIn(ReadableCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
