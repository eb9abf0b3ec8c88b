/*
 * Checks curves, clip playback, audio, materials, meshes, asset loading and device settings by
 * reading results back as plain values. Tests that need a running platform build a HeadlessHost
 * and touch its objects inside Run; the curve, mesh and locale tests do without one. The animation
 * tests advance time with Step between two Run calls, and keep pointers to objects that live as
 * long as the host.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/animation.h"
#include "platform/runtime/application.h"
#include "platform/runtime/audio.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/render.h"
#include "platform/runtime/resources.h"

namespace platform {
namespace {

TEST(AnimationCurveTest, EvaluatesBetweenAndBeyondItsKeys) {
  AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
  // Halfway between the keys (0, 0) and (2, 10).
  EXPECT_FLOAT_EQ(linear.Evaluate(1.0f), 5.0f);
  EXPECT_FLOAT_EQ(linear.Evaluate(-1.0f), 0.0f);  // held before the first key
  EXPECT_FLOAT_EQ(linear.Evaluate(3.0f), 10.0f);  // and after the last
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // starts slowly
  EXPECT_GT(ease.Evaluate(0.9f), 0.9f);  // and ends slowly
  // Each pair is a time and a value. Sorted by time they read 1, 3, 2, and the duration is the
  // last time, 2.
  AnimationCurve keys({{1, 3}, {0, 1}, {2, 2}});  // given out of order
  EXPECT_FLOAT_EQ(keys.Evaluate(1.0f), 3.0f);
  EXPECT_FLOAT_EQ(keys.duration(), 2.0f);
  // A curve without keys evaluates to 0 instead of failing.
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
}

TEST(AnimationTest, AClipPlaysOnTheDeviceTimeAndEndsOnItsLastValue) {
  HeadlessHost host;
  Animation* animation = nullptr;
  GameObject* puff = nullptr;
  host.Run([&] {
    puff = &GameObject::Create("smoke");
    GameObject::Create("cloud", puff->transform());
    animation = &puff->AddComponent<Animation>();
    AnimationClip grow{"grow", WrapMode::Once, {}};
    grow.bindings.push_back({"cloud", AnimatedProperty::LocalScaleY, AnimationCurve::Linear(0, 0, 1, 2)});
    // This curve ends at 0.5 s while the clip runs on to 1 s with the other one, so x has to hold
    // at 4 in the meantime.
    grow.bindings.push_back({"", AnimatedProperty::LocalPositionX, AnimationCurve::Linear(0, 0, 0.5f, 4)});
    animation->AddClip(grow);
    EXPECT_TRUE(animation->Play("grow"));
    // Asking for an unknown clip reports false and leaves "grow" playing, as the next Run
    // confirms.
    EXPECT_FALSE(animation->Play("missing"));
  });
  // 30 frames of 1/60 s make 0.5 s, half of the scale curve: 2 * 0.5 = 1.
  host.Step(30, 1.0f / 60.0f);
  host.Run([&] {
    EXPECT_TRUE(animation->IsPlaying("grow"));
    EXPECT_NEAR(puff->transform().Find("cloud")->localScale().y, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(puff->transform().localPosition().x, 4.0f);
  });
  host.Step(40);
  host.Run([&] {
    EXPECT_FALSE(animation->isPlaying());
    // The last frame seldom falls exactly on the clip's end, so the final value must be applied
    // when the clip stops.
    EXPECT_FLOAT_EQ(puff->transform().Find("cloud")->localScale().y, 2.0f);
  });
}

TEST(AnimationTest, AClipTurningOneAxisPassesNinetyDegrees) {
  HeadlessHost host;
  GameObject* flip = nullptr;
  host.Run([&] {
    flip = &GameObject::Create("flip");
    flip->transform().SetLocalEulerAngles({0, 0, 30});
    Animation& animation = flip->AddComponent<Animation>();
    AnimationClip turn{"turn", WrapMode::Once, {}};
    // Only X is driven; the Z of 30 set above must survive every frame.
    turn.bindings.push_back({"", AnimatedProperty::LocalEulerX, AnimationCurve::Linear(0, 0, 1, 180)});
    animation.AddClip(turn);
    animation.Play("turn");
  });
  host.Step(45, 1.0f / 60.0f);  // three quarters through
  host.Run([&] {
    // 0.75 s * 180 = 135 degrees. The same turn can be written as (45, 180, 210), so Y and Z read
    // back from the rotation would jump once X passes 90. Comparing the angle between rotations
    // doesn't depend on which form is read.
    EXPECT_LT(Quaternion::Angle(flip->transform().localRotation(), Quaternion::Euler(135, 0, 30)), 0.05f);
  });
}

TEST(AudioTest, SourcesRecordWhatTheyPlay) {
  HeadlessHost host;
  host.Run([] {
    GameObject& board = GameObject::Create("_System");
    AudioSource& source = board.AddComponent<AudioSource>();
    auto check = std::make_shared<AudioClip>(AudioClip{"king_check", 0.5f});
    source.SetVolume(1.7f);
    EXPECT_EQ(source.volume(), 1.0f);  // held within 0..1
    source.SetVolume(0.8f);
    // Recorded as 0.8 * 0.5 = 0.4, the source's volume times the one given here.
    source.PlayOneShot(check, 0.5f);
    source.clip = std::make_shared<AudioClip>(AudioClip{"slide", 1.0f});
    source.loop = true;
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // The record is shared by all sources, so an exact 2 also means that no earlier plays remain
    // in it. Being an ASSERT, it guards the indexing below.
    ASSERT_EQ(AudioSource::played().size(), 2u);
    EXPECT_EQ(AudioSource::played()[0].clip, "king_check");
    EXPECT_FLOAT_EQ(AudioSource::played()[0].volume, 0.4f);
    EXPECT_TRUE(AudioSource::played()[0].one_shot);
    EXPECT_EQ(AudioSource::played()[1].object, "_System");
    EXPECT_TRUE(AudioSource::played()[1].loop);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    AudioListener::SetVolume(0.25f);
    EXPECT_EQ(AudioListener::volume(), 0.25f);
  });
}

TEST(RenderTest, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
  HeadlessHost host;
  host.Run([] {
    auto shared = std::make_shared<Material>();
    shared->color = Color(1, 0, 0);
    MeshRenderer& a = GameObject::Create("a").AddComponent<MeshRenderer>();
    MeshRenderer& b = GameObject::Create("b").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    // The first call to material() gives this renderer its own copy; the next line must reach that
    // same copy, or the blue would be lost.
    a.material().color = Color(0, 0, 1);
    a.material().mainTextureScale = {2, 3};
    EXPECT_EQ(b.sharedMaterial()->color, Color(1, 0, 0));
    EXPECT_EQ(shared->color, Color(1, 0, 0));
    EXPECT_EQ(a.material().color, Color(0, 0, 1));  // the copy is made once
    b.sharedMaterial()->color = Color(0, 1, 0);     // shared changes reach every user
    EXPECT_EQ(shared->color, Color(0, 1, 0));
    b.SetEnabled(false);
    EXPECT_FALSE(b.visible());
    EXPECT_TRUE(a.visible());
  });
}

TEST(RenderTest, MeshesBuiltAtRunTimeGetNormalsAndAreChecked) {
  Mesh quad;
  quad.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
  // Both triangles wind the same way. For the first, the edges (0, 0, 1) and (1, 0, 1) have the
  // cross product (0, 1, 0), which is up.
  quad.triangles = {0, 1, 2, 0, 2, 3};
  ASSERT_TRUE(quad.IsValid());
  quad.RecalculateNormals();
  for (Vector3 n : quad.normals) EXPECT_EQ(n, Vector3::Up());  // clockwise seen from above
  // Index 9 lies beyond the four vertices, and seven indices no longer form whole triangles.
  quad.triangles.push_back(9);
  EXPECT_FALSE(quad.IsValid());
}

TEST(ResourcesTest, ReadsByNameInsideTheAssetsFolderOnly) {
  auto folder = std::filesystem::temp_directory_path() / "resources_test_assets";
  // Clears what an interrupted run may have left, so the folder holds just the files written here.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "books");
  { std::ofstream(folder / "books" / "lines.txt") << "e2e4"; }
  { std::ofstream(folder / "strings.xml") << "<words/>"; }
  // The streams above were temporaries and are closed by now, so their text is in the files before
  // the host reads them.
  DeviceOptions options;
  options.assets_path = folder.string();
  HeadlessHost host(options);
  host.Run([] {
    // A name may leave out its extension, whether the file is .txt or .xml, or give it in full.
    EXPECT_EQ(Resources::LoadText("books/lines"), "e2e4");
    EXPECT_EQ(Resources::LoadText("books/lines.txt"), "e2e4");
    EXPECT_EQ(Resources::LoadText("strings"), "<words/>");
    EXPECT_EQ(Resources::LoadBytes("books/lines")->size(), 4u);
    EXPECT_FALSE(Resources::LoadText("missing").has_value());
    // Starts after the lookup of "missing", so the count below covers the two refused names only.
    LogCapture log;
    // This path leads back into the assets folder and to a file that exists, yet it is refused for
    // climbing out with "..".
    EXPECT_FALSE(Resources::LoadText("../resources_test_assets/strings.xml").has_value());
    EXPECT_FALSE(Resources::LoadText("/etc/passwd").has_value());
    EXPECT_EQ(log.Count("resource name refused"), 2u);
  });
  std::filesystem::remove_all(folder);
}

TEST(ApplicationTest, DeviceFactsComeFromTheOptions) {
  DeviceOptions options;
  options.screen_width = 1920;
  options.screen_height = 1080;
  options.system_language = "Russian";
  options.device_id = "device-7";
  HeadlessHost host(options);
  host.Run([] {
    EXPECT_EQ(Application::systemLanguage(), "Russian");
    EXPECT_EQ(Application::deviceUniqueIdentifier(), "device-7");
    EXPECT_FALSE(Application::isAndroid());
    EXPECT_FALSE(Application::persistentDataPath().empty());
    // Turning to portrait swaps the 1920 by 1080 of the options at once, without a frame.
    Screen::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    // Going from one portrait form to the other must not swap the sides a second time.
    Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);  // still portrait
    EXPECT_EQ(Screen::width(), 1080);
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::width(), 1920);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    Application::SetTargetFrameRate(10);
    EXPECT_EQ(Application::targetFrameRate(), 10);
  });
}

TEST(ApplicationTest, LanguageNamesFromLocales) {
  // Chinese needs the region to tell its two scripts apart. "rux" begins like "ru" but is another
  // code, so the whole language part has to match; unknown codes and "C" fall back to English.
  const std::pair<const char*, const char*> cases[] = {
      {"ru_RU.UTF-8", "Russian"}, {"zh_CN.UTF-8", "ChineseSimplified"},
      {"zh_TW", "ChineseTraditional"}, {"be_BY", "Belarusian"},
      {"bg", "Bulgarian"}, {"en_US.UTF-8", "English"},
      {"C", "English"}, {"rux_XX", "English"},
  };
  for (auto [locale, name] : cases) EXPECT_EQ(LanguageNameFromLocale(locale), name) << locale;
}

}  // namespace
}  // namespace platform
