/*
 * Tests the players built on the audio manager's channels: single and overlapping players, a
 * singleton theme, a random player, a crossfader and a table of sounds. The first four take
 * sources from a channel's pool, so their tests count the available sources to see that each one
 * is returned. The crossfader holds one looping source per section and only changes volumes, and
 * the sound table plays on an AudioSource of its own.
 */
#include "app/audio/AudioCrossfader.h"
#include "app/audio/AudioFixture.h"
#include "app/audio/AudioPlayer.h"
#include "app/audio/AudioPlayerSingle.h"
#include "app/audio/AudioUtility.h"
#include "app/audio/PlaySingletonAudio.h"
#include "app/audio/RandomAudioPlayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace audiotest {
namespace {

using Utilities::Audio::AudioCrossfader;
using Utilities::Audio::AudioPlayer;
using Utilities::Audio::AudioPlayerSingle;
using Utilities::Audio::AudioUtility;
using Utilities::Audio::PlaySingletonAudio;
using Utilities::Audio::RandomAudioPlayer;

// Builds the player on an inactive object, so the clip and the play flag are in place before
// activation reads them. Without that, a player set to play on creation would start with no clip.
template <class T>
T* MakePlayer(const char* name, ClipInfo clip, bool playOnCreated) {
    auto* object = engine::SceneObject::Create(name);
    object->SetActive(false);
    auto* player = object->AddComponent<T>();
    player->clip = std::move(clip);
    player->playOnCreated = playOnCreated;
    object->SetActive(true);
    return player;
}

TEST_F(AudioTest, SinglePlayerNeverOverlapsItself) {
    auto* player = MakePlayer<AudioPlayerSingle>("single", Sound(1.0f), false);
    player->Play();
    auto first = player->CurrentSource();
    ASSERT_TRUE(first);
    const PlayId play = first->playId;
    RunUntil(0.5);
    player->Play();
    EXPECT_EQ(first->playId, play) << "a play during its clip does nothing";
    EXPECT_EQ(Sfx().available.Count(), 9u);
    // The clip's time is up at 1.0 + 0.1 = 1.1 s, counted from the first play; the ignored one at
    // 0.5 s does not extend it.
    RunUntil(1.2);
    EXPECT_FALSE(player->CurrentSource()) << "the second stop event clears it when the clip's time is up";
    player->Play();
    ASSERT_TRUE(player->CurrentSource());
    EXPECT_NE(player->CurrentSource()->playId, play);
}

TEST_F(AudioTest, PlayerRemovedLateLeavesTheNextPlayOfItsSourceAlone) {
    auto* player = MakePlayer<AudioPlayer>("player", Sound(0.3f), true);
    auto played = player->CurrentSource();
    ASSERT_TRUE(played);
    RunUntil(1.0);  // its one-shot has been freed by now
    std::vector<AudioSourceRecord> loops;
    // The one-shot ended at about 0.3 + 0.1 = 0.4 s and its source went to the end of the queue,
    // so the tenth loop receives it. The player's removal must then see that its own play is over
    // and not stop that loop.
    for (int i = 0; i < 10; ++i)
        loops.push_back(Sfx().Play(Sound(1.0f, true)));
    ASSERT_EQ(loops.back(), played);
    engine::Engine::Destroy(player->Owner());
    Frames(1);
    EXPECT_TRUE(played->IsPlaying());
    EXPECT_TRUE(played->source->IsPlaying());
}

TEST_F(AudioTest, PlayerThatFollowsActivationStopsItsLoopWhenDeactivated) {
    auto* object = engine::SceneObject::Create("looper");
    object->SetActive(false);
    auto* player = object->AddComponent<AudioPlayer>();
    player->clip = Sound(1.0f, true);
    player->disableAndEnableUpdate = true;
    object->SetActive(true);
    auto record = player->CurrentSource();
    ASSERT_TRUE(record && record->IsPlaying());
    // Deactivation frees the source at once; no frame runs before the checks.
    object->SetActive(false);
    EXPECT_FALSE(record->IsPlaying());
    EXPECT_EQ(Sfx().available.Count(), 10u);
}

TEST_F(AudioTest, OnlyTheFirstSingletonPlayerStays) {
    auto* first = MakePlayer<PlaySingletonAudio>("theme", Sound(1.0f, true), true);
    MakePlayer<PlaySingletonAudio>("theme again", Sound(1.0f, true), true);
    Frames(1);
    EXPECT_EQ(PlaySingletonAudio::Instance(), first);
    EXPECT_TRUE(engine::Engine::IsKeptAcrossScenes(first->Owner()));
    // Only the duplicate component goes. Its object is still found by name.
    EXPECT_EQ(engine::Engine::Find("theme again")->GetComponent<PlaySingletonAudio>(), nullptr);
    EXPECT_EQ(Sfx().available.Count(), 9u) << "the second one never played";
}

TEST_F(AudioTest, RandomPlayerWaitsPlaysAndWaitsAgainUntilDeactivated) {
    auto* object = engine::SceneObject::Create("birds");
    object->SetActive(false);
    auto* birds = object->AddComponent<RandomAudioPlayer>();
    birds->type = AudioMngr::Type::Ambience;
    birds->interval = {2.0f, 5.0f};
    birds->clips = {Sound(0.5f), Sound(0.5f)};
    birds->randomizeStereo = true;
    object->SetActive(true);
    AudioMngr::Audio& ambience = AudioMngr::Player(AudioMngr::Type::Ambience);
    // Just short of the shortest wait of 2 s, so nothing may have played yet.
    RunUntil(1.95);
    EXPECT_TRUE(birds->IsWaiting());
    EXPECT_FALSE(birds->Source());
    double started = -1.0;
    // The time limit lies just past the longest wait of 5 s, so a player that never starts fails
    // the check below instead of looping forever.
    while (engine::Time::ScaledTimeAsDouble() < 5.1 && !birds->Source())
        Frames(1);
    ASSERT_TRUE(birds->Source());
    started = engine::Time::ScaledTimeAsDouble();
    EXPECT_GE(started, 2.0);
    // A wait that ends between two frames is noticed on the next one, hence the extra frame.
    EXPECT_LE(started, 5.0 + 1.0 / 60.0);
    auto record = birds->Source();
    const float pan = record->source->PanStereo();
    EXPECT_GE(pan, -1.0f);
    EXPECT_LE(pan, 1.0f);
    // The clip takes 0.5 + 0.1 = 0.6 s, and two frames are allowed for the stop to be noticed.
    RunUntil(started + 0.6 + 2.0 / 60.0);
    EXPECT_FALSE(birds->Source());
    EXPECT_TRUE(birds->IsWaiting()) << "after the clip's time it waits again";
    // The source returns to a pool shared with other sounds, so the random pan must be set back to
    // the centre.
    EXPECT_FLOAT_EQ(record->source->PanStereo(), 0.0f);
    // The next start comes at most 0.6 + 5.0 = 5.6 s after the last one, so 6 s is enough.
    while (engine::Time::ScaledTimeAsDouble() < started + 6.0 && !birds->Source())
        Frames(1);
    ASSERT_TRUE(birds->Source());
    object->SetActive(false);
    EXPECT_FALSE(birds->Source());
    EXPECT_EQ(ambience.available.Count(), 10u);
    object->SetActive(true);
    // Longer than the longest wait, so a wait restarted by the activation would have shown itself
    // by now.
    RunUntil(engine::Time::ScaledTimeAsDouble() + 6.0);
    EXPECT_FALSE(birds->IsWaiting()) << "nothing restarts it";
    EXPECT_EQ(ambience.available.Count(), 10u);
}

TEST_F(AudioTest, CrossfaderFadesBetweenNeighbouringSections) {
    AudioCrossfader fader;
    fader.type = AudioMngr::Type::Music;
    for (int i = 0; i < 3; ++i)
        fader.clips.push_back({nullptr, Sound(2.0f, true)});
    // Setup starts every section silent; the volumes are first set by Update.
    fader.Setup();
    auto volumes = [&] {
        std::vector<float> v;
        for (auto& section : fader.clips)
            v.push_back(section.source->source->Volume());
        return v;
    };
    EXPECT_EQ(volumes(), (std::vector<float>{0, 0, 0}));
    // Three sections sit at intensities 0, 0.5 and 1, and the volume moves linearly between the
    // two nearest. For 0.1 the way from the first to the second is 0.1 / 0.5 = 0.2, giving 0.8 and
    // 0.2. That case comes right after 1.0, so it also shows that the third section falls silent
    // on a jump.
    const struct {
        float intensity;
        std::vector<float> volumes;
    } cases[] = {{0.0f, {1, 0, 0}},        {0.25f, {0.5f, 0.5f, 0}}, {0.5f, {0, 1, 0}},
                 {0.75f, {0, 0.5f, 0.5f}}, {1.0f, {0, 0, 1}},        {0.1f, {0.8f, 0.2f, 0}}};
    for (const auto& c : cases) {
        fader.intensity = c.intensity;
        // The fader is a plain object here and not a component, so the test calls Update itself.
        fader.Update();
        auto got = volumes();
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.volumes[i], 1e-5f) << c.intensity << " section " << i;
    }
    fader.FreeSources();
    EXPECT_EQ(AudioMngr::Player(AudioMngr::Type::Music).available.Count(), 10u);
}

TEST_F(AudioTest, SoundTablePlaysOnItsOwnSourceAtVolumeSquared) {
    auto* parentObject = engine::SceneObject::Create("table");
    parentObject->SetActive(false);
    auto* source = parentObject->AddComponent<engine::AudioSource>();
    auto* table = parentObject->AddComponent<AudioUtility>();
    table->source = source;
    table->soundsToUse = {{"step", Clip(0.2f), 0.5f, 1.2f, false}};
    parentObject->SetActive(true);

    auto* childObject = engine::SceneObject::Create("child");
    auto* childSource = childObject->AddComponent<engine::AudioSource>();
    auto* child = childObject->AddComponent<AudioUtility>();
    child->source = childSource;
    // The child has no sounds of its own and takes them from the parent's table, but plays them on
    // its own source.
    child->parentToSync = table;
    child->PlayRandomSound();
    EXPECT_FLOAT_EQ(childSource->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(childSource->Pitch(), 1.2f);
    EXPECT_TRUE(childSource->IsPlaying());

    // What is heard: the clip's 0.5 level x source volume 0.5 x one-shot scale 0.5.
    float out[2];
    // One stereo frame is enough, because the clip holds a steady level and its pitch does not
    // change the value.
    engine::AudioSystem::Mixer().Render(out, 1, 1000);
    EXPECT_NEAR(out[0], 0.125f, 1e-4f);

    child->PlayOnShotSound("jump");
    EXPECT_TRUE(Logged("No sound 'jump'"));
}

}  // namespace
}  // namespace audiotest
