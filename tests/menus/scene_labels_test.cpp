// Every translated label of every scene has its word id in the string table, in
// all three languages; a label added without its row fails here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes.h"
#include "menus/lang_international.h"
#include "menus/lang_item.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/world.h"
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
