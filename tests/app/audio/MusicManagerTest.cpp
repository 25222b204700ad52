/*
 * Checks how the music manager fades soundtracks in, across and out as worlds change and the
 * manager goes away. SetUp loads the game data and user before building the manager, then steps
 * frames until a soundtrack has started. The tests move scaled time forward and read the volume of
 * the sources the manager held. They keep records and play ids of their own, because the manager
 * lets go of a source before its fade has ended.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/audio/AudioFixture.h"
#include "app/audio/MusicManager.h"
#include "app/scenes/GameValues.h"
#include "persistence/user/UserInfo.h"
#include "progression/bounty/BountyManager.h"
#include "support/StartupState.h"

namespace {

using audiotest::AudioSourceRecord;
using audiotest::AudioTest;

// The shipped bounty worlds and their soundtracks under the game's audio manager, for the signed-out
// player (world 0 current).
class MusicManagerTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        // Clears state left by earlier tests before the game values and the user are loaded;
        // TearDown does the same for the tests after this one.
        testsupport::ResetStartupState();
        GameValues::Initialize();
        UserInfo::LoadData();
        engine::Engine::BeginBuild();
        music = engine::SceneObject::Create("Music")->AddComponent<MusicManager>();
        engine::Engine::EndBuild();
        // The soundtrack starts some frames after the build. The limit of 120 frames ends the wait
        // if it never comes, and the tests' own checks then fail.
        for (int i = 0; i < 120 && !music->previousSource; ++i)
            Frames(1);
    }
    void TearDown() override {
        testsupport::ResetStartupState();
        AudioTest::TearDown();
    }
    static std::string ClipOf(const AudioSourceRecord& record) {
        if (!record || !record->currentClip || !record->currentClip->Clip()) return "none";
        return record->currentClip->Clip()->Name();
    }
    // Needs a record that still has a source; unlike ClipOf it does not check.
    static float VolumeOf(const AudioSourceRecord& record) { return record->source->Volume(); }
    static void Wait(float seconds) {
        const double end = engine::Time::ScaledTimeAsDouble() + seconds;
        RunUntil(end);
    }

    MusicManager* music = nullptr;
};

TEST_F(MusicManagerTest, TheWorldsSoundtrackRisesToItsVolumeAtTheStart) {
    ASSERT_TRUE(music->previousSource);
    EXPECT_NE(ClipOf(music->previousSource).find("World01"), std::string::npos)
        << ClipOf(music->previousSource);
    Wait(1.0f);
    // One second in, the volume is half of the final 0.6, as in an even two-second rise; the
    // second wait brings the total to 2.2 seconds, past its end.
    EXPECT_NEAR(VolumeOf(music->previousSource), 0.3f, 0.03f);
    Wait(1.2f);
    EXPECT_FLOAT_EQ(VolumeOf(music->previousSource), 0.6f);
    EXPECT_TRUE(music->sources.empty());
}

// Both ramps run side by side for the whole transition; the old soundtrack's source is freed at the end.
TEST_F(MusicManagerTest, AWorldChangeCrossFadesToTheNewWorldsSoundtrack) {
    Wait(2.2f);
    const AudioSourceRecord old = music->previousSource;
    // The record outlives the play, so its id is noted now; a different id later shows that this
    // play was released.
    const auto playId = old->playId;
    music->HandleLevelChange(1, 1);
    EXPECT_EQ(music->previousSource, old) << "the same world changes nothing";
    EXPECT_TRUE(music->sources.empty());

    BountyManager::Instance().SetCurrentWorld(1, {}, {});
    for (int i = 0; i < 120 && !music->previousSource; ++i)
        Frames(1);
    ASSERT_TRUE(music->previousSource);
    const AudioSourceRecord next = music->previousSource;
    EXPECT_NE(ClipOf(next).find("World02"), std::string::npos) << ClipOf(next);
    // In the middle of the change both volumes must lie between 0.1 and 0.5, which rules out a
    // hard cut and one fade waiting for the other.
    Wait(1.0f);
    EXPECT_GT(VolumeOf(old), 0.1f);
    EXPECT_LT(VolumeOf(old), 0.5f);
    EXPECT_GT(VolumeOf(next), 0.1f);
    EXPECT_LT(VolumeOf(next), 0.5f);
    Wait(1.2f);
    EXPECT_FLOAT_EQ(VolumeOf(next), 0.6f);
    EXPECT_NE(old->playId, playId) << "the old soundtrack's play is freed";
    EXPECT_TRUE(music->sources.empty());
}

TEST_F(MusicManagerTest, LeavingTheSceneFadesTheSoundtrackOutAndFreesIt) {
    Wait(2.2f);
    const AudioSourceRecord playing = music->previousSource;
    const auto playId = playing->playId;
    // Only the manager's object is destroyed; the fade must carry on without it.
    engine::Engine::Destroy(music->Owner());
    Frames(1);
    EXPECT_EQ(MusicManager::Instance(), nullptr);
    Wait(1.0f);
    EXPECT_LT(VolumeOf(playing), 0.59f);
    // The same id one second in means that the source is still held while it fades; after 2.2
    // seconds it must have changed.
    EXPECT_EQ(playing->playId, playId);
    Wait(1.2f);
    EXPECT_NE(playing->playId, playId);
}

}  // namespace
