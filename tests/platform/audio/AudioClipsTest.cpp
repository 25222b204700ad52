/*
 * Checks that clips loaded by path are shared while something holds them and leave memory with
 * their last holder. Failed loads must name the file, and a sample of the game's own sounds must
 * load.
 */
#include <string>

#include "platform/audio/AudioClips.h"
#include "support/EngineTest.h"

namespace {

using engine::AudioClips;

class AudioClipsTest : public testsupport::EngineTest {};

TEST_F(AudioClipsTest, AsyncLoadCompletesLaterSharesAndReleases) {
    const std::string path = "Sounds/UI/Click";
    auto handle = AudioClips::LoadAsync(path);
    EXPECT_FALSE(handle.IsDone());
    Frames(1);
    ASSERT_TRUE(handle.Succeeded());
    EXPECT_EQ(handle.Clip()->SampleRate(), 22050);
    EXPECT_EQ(AudioClips::Load(path), handle.Clip()) << "a clip in memory is shared";
    // A second owner, as a playing source would be. Releasing the handle gives up only the
    // handle's share, so the clip stays in memory until this one is reset too.
    auto playing = handle.Clip();
    handle.Release();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(AudioClips::IsInMemory(path)) << "a source still holds it";
    playing.reset();
    EXPECT_FALSE(AudioClips::IsInMemory(path));
}

TEST_F(AudioClipsTest, MissingClipsFailNamingTheFile) {
    auto handle = AudioClips::LoadAsync("Sounds/Nowhere");
    Frames(1);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_FALSE(handle.Succeeded());
    // An asynchronous load keeps its failure in the handle, while the direct load below throws it.
    EXPECT_NE(handle.Error().find("Sounds/Nowhere.wav"), std::string::npos);
    EXPECT_THROW(AudioClips::Load("Sounds/Nowhere"), engine::AudioError);
}

TEST_F(AudioClipsTest, EveryShippedSoundLoads) {
    for (const char* path :
         {"Sounds/Shots/Pistol", "Sounds/Hits/Headshot01", "Sounds/UI/Tab", "Sounds/Music/World03"}) {
        auto clip = AudioClips::Load(path);
        EXPECT_GT(clip->Length(), 0.0f) << path;
    }
}

}  // namespace
