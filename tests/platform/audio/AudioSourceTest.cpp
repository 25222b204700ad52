/*
 * Checks when a source starts, keeps time and stops, with no audible output. Each test steps
 * frames of a sixtieth of a second and reads the source's position or playing state.
 */
#include <memory>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "support/EngineTest.h"

namespace {

using engine::AudioSource;

class AudioSourceTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        source = engine::SceneObject::Create("speaker")->AddComponent<AudioSource>();
        // 1000 samples at 1000 Hz make a clip of one second, so 30 frames reach its middle.
        source->SetClip(
            std::make_shared<const engine::AudioClip>("t", 1000, 1, std::vector<float>(1000, 0.5f)));
    }
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, HeadlessPlaybackKeepsTimeAndEndsWithTheClip) {
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Frames(30);
    EXPECT_NEAR(source->Time(), 0.5f, 1e-3f);
    // Sound runs on the real clock: a stopped game does not stop it.
    engine::Time::SetTimeScale(0.0f);
    // With the 30 frames before, 62 frames make about 1.03 seconds, just past the end of the clip.
    Frames(32);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(engine::AudioSystem::Audible());
}

TEST_F(AudioSourceTest, DelayedStartWaitsScaledTime) {
    source->PlayDelayed(0.5f);
    // A source waiting for its delayed start already counts as playing.
    EXPECT_TRUE(source->IsPlaying());
    engine::Time::SetTimeScale(0.0f);
    Frames(120);
    EXPECT_FLOAT_EQ(source->Time(), 0.0f) << "a stopped game holds the start back";
    engine::Time::SetTimeScale(1.0f);
    // The delay of 0.5 seconds takes 30 frames of game time, so 31 leave about one frame of sound,
    // well below 0.05 seconds.
    Frames(31);
    EXPECT_GT(source->Time(), 0.0f);
    EXPECT_LT(source->Time(), 0.05f);
}

TEST_F(AudioSourceTest, StopAndDeactivationEndTheSoundAndAPendingStart) {
    source->PlayDelayed(0.2f);
    source->Stop();
    // Half a second is longer than the 0.2 second delay, so a start that Stop had not cancelled
    // would show.
    Frames(30);
    EXPECT_FALSE(source->IsPlaying());

    // Looping keeps the sound from ending by itself, so only the deactivation can stop it.
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(source->Clip(), 0.5f);
    source->Owner().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Logged("cannot play"));
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOne) {
    source->Play();
    source->SetClip(nullptr);
    EXPECT_FALSE(source->IsPlaying());
    // Without a clip, Play has nothing to start and leaves the source stopped.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
