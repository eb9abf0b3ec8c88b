/*
 * Checks that a source keeps its volume in range and that each play is recorded with what a
 * listener would have heard. The records are read through the class and not through the source, in
 * the order of the plays, so a test needs no sound output to see them.
 */
#include "platform/runtime/audio.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"

namespace platform {
namespace {

TEST(AudioTest, SourcesRecordWhatTheyPlay) {
  HeadlessHost host;
  host.Run([] {
    GameObject& board = GameObject::Create("_System");
    AudioSource& source = board.AddComponent<AudioSource>();
    auto check = std::make_shared<AudioClip>(AudioClip{"king_check", 0.5f});
    source.SetVolume(1.7f);
    EXPECT_EQ(source.volume(), 1.0f);  // held within 0..1
    source.SetVolume(0.8f);
    source.PlayOneShot(check, 0.5f);
    source.clip = std::make_shared<AudioClip>(AudioClip{"slide", 1.0f});
    source.loop = true;
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // The entries are indexed below, so a wrong count has to end the lambda here.
    ASSERT_EQ(AudioSource::played().size(), 2u);
    EXPECT_EQ(AudioSource::played()[0].clip, "king_check");
    // The recorded volume is the source's times the scale given to the one-shot: 0.8 * 0.5 = 0.4.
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

}  // namespace
}  // namespace platform
