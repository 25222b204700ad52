/*
 * Tests the audio manager's channels, each a pool of ten sources. Play takes a source from the
 * queue of available ones and hands back a record; the source returns to the end of that queue
 * when the play is freed. Records are reused, so a play is identified by its record together with
 * its play id, and many tests hold on to an old id to show that late calls cannot disturb a newer
 * play. Timings are in scaled time and allow for whole frames of 1/60 s.
 */
#include <cmath>
#include <vector>

#include "app/audio/AudioFixture.h"
#include "app/audio/AudioMngr.h"
#include "app/audio/ClipInfoOnDemand.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Engine.h"

namespace audiotest {
namespace {

TEST_F(AudioTest, ChannelsAreNamedPoolsKeptAcrossScenes) {
    EXPECT_EQ(AudioMngr::Instance(), manager);
    EXPECT_TRUE(engine::Engine::IsKeptAcrossScenes(*root));
    for (auto type :
         {AudioMngr::Type::Music, AudioMngr::Type::SFX, AudioMngr::Type::UI, AudioMngr::Type::Ambience}) {
        AudioMngr::Audio& channel = AudioMngr::Player(type);
        // An assertion that stops the test, since the lines below index the sources up to 9.
        ASSERT_EQ(channel.sources.size(), 10u);
        EXPECT_EQ(channel.available.Count(), 10u);
        EXPECT_EQ(channel.sources[0]->Owner().Name(), "_source_" + channel.name + "_00");
        EXPECT_EQ(channel.sources[9]->Owner().Name(), "_source_" + channel.name + "_09");
        EXPECT_EQ(channel.sources[0]->OutputAudioMixerGroup()->Name(), channel.name);
    }
}

TEST_F(AudioTest, PlaySetsUpTheSourceFromTheDescription) {
    ClipInfo sound = Sound(1.0f, true, 0.0f, 0.7f);
    sound.pitch = 1.5f;
    AudioSourceRecord record = Sfx().Play(sound);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->IsPlaying());
    engine::AudioSource& source = *record->source;
    EXPECT_FLOAT_EQ(source.Volume(), 0.7f);
    EXPECT_FLOAT_EQ(source.Pitch(), 1.5f);
    EXPECT_TRUE(source.Loop());
    EXPECT_EQ(source.Clip(), sound.clip);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(Sfx().inUse.empty());  // loops are never cut, so never listed
}

TEST_F(AudioTest, EleventhOneShotCutsTheOldestWhoseStopStillFiresOnTime) {
    std::vector<double> stops;
    auto first = Sfx().Play(
        Sound(1.0f), [&](const AudioSourceRecord&) { stops.push_back(engine::Time::ScaledTimeAsDouble()); });
    // Copied now because the record is reused: after the cut, first->playId is the id of the
    // eleventh play.
    const PlayId firstPlay = first->playId;
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(Sfx().Play(Sound(3.0f)));
    // The first sound and nine longer ones fill all ten sources, so the next one-shot has to cut
    // the oldest.
    RunUntil(0.5);
    auto eleventh = Sfx().Play(Sound(3.0f));
    ASSERT_TRUE(eleventh);
    EXPECT_EQ(eleventh, first) << "the eleventh plays on the source it cut";
    EXPECT_NE(eleventh->playId, firstPlay);
    EXPECT_TRUE(stops.empty()) << "a cut sound's stop comes when its time is up, not at the cut";
    RunUntil(1.2);
    ASSERT_EQ(stops.size(), 1u);
    // A one-shot ends a tenth of a second after its length, here 1.0 + 0.1 = 1.1 s, and the stop
    // may come up to one frame later.
    EXPECT_NEAR(stops[0], 1.1, 1.0 / 60.0 + 1e-6);
    EXPECT_TRUE(eleventh->IsPlaying()) << "the late stop of the cut play leaves the new play alone";
}

// A loop is never cut, so a channel full of loops has nothing to give up, and Play answers null
// for a one-shot and a loop alike.
TEST_F(AudioTest, TenLoopsLeaveNoRoomAndAreKept) {
    std::vector<AudioSourceRecord> loops;
    for (int i = 0; i < 10; ++i)
        loops.push_back(Sfx().Play(Sound(1.0f, true)));
    EXPECT_EQ(Sfx().Play(Sound(1.0f)), nullptr);
    EXPECT_EQ(Sfx().Play(Sound(1.0f, true)), nullptr);
    // About 3.3 s, well past the 1.1 s after which a one-shot of this length would have been
    // freed.
    Frames(200);
    for (auto& loop : loops) {
        EXPECT_TRUE(loop->IsPlaying());
        EXPECT_TRUE(loop->source->IsPlaying());
    }
}

TEST_F(AudioTest, DelayedOneShotIsFreedAfterDelayPlusTenthPlusLength) {
    auto record = Sfx().Play(Sound(2.0f, false, 0.5f));
    EXPECT_TRUE(record->source->IsPlaying()) << "waiting to start counts as playing";
    // The time is up at 0.5 delay + 0.1 + 2.0 length = 2.6 s. The source is checked just before
    // that and again a frame and a half after it.
    RunUntil(2.55);
    EXPECT_TRUE(record->IsPlaying());
    RunUntil(2.6 + 1.5 / 60.0);
    EXPECT_FALSE(record->IsPlaying());
    EXPECT_EQ(Sfx().available.Count(), 10u);
}

TEST_F(AudioTest, NothingIsFreedWhileTheTimeScaleIsZero) {
    auto record = Sfx().Play(Sound(0.2f, false, 0.5f));
    engine::Time::SetTimeScale(0.0f);
    // The sound needs 0.5 + 0.1 + 0.2 = 0.8 s of scaled time. Ten seconds of frames at scale 0 add
    // none, while the 60 frames at normal scale are enough.
    Frames(600);
    EXPECT_TRUE(record->IsPlaying());
    engine::Time::SetTimeScale(1.0f);
    Frames(60);
    EXPECT_FALSE(record->IsPlaying());
}

TEST_F(AudioTest, FreeingWithAnOldPlayIdLeavesTheNewPlayAlone) {
    auto record = Sfx().Play(Sound(1.0f, true));
    const PlayId old = record->playId;
    Sfx().FreeSource(record, old);
    EXPECT_FALSE(record->IsPlaying());
    EXPECT_FALSE(record->source->IsPlaying());
    // Cycle the queue so the same source serves a new play.
    std::vector<AudioSourceRecord> plays;
    // The freed source is last in the queue behind nine others, so only the tenth play gets it
    // back.
    for (int i = 0; i < 10; ++i)
        plays.push_back(Sfx().Play(Sound(1.0f, true)));
    ASSERT_EQ(plays.back(), record);
    // The id no longer matches the record's current play, so the call must do nothing.
    Sfx().FreeSource(record, old);
    EXPECT_TRUE(record->IsPlaying());
    EXPECT_TRUE(record->source->IsPlaying());
}

TEST_F(AudioTest, FreeingAFreeRecordNeverQueuesItTwice) {
    auto record = Sfx().Play(Sound(1.0f, true));
    Sfx().FreeSource(record, record->playId);
    Sfx().FreeSource(record, record->playId);  // its id is none now, as a late cross-fade would pass
    EXPECT_EQ(Sfx().available.Count(), 10u);
    std::vector<AudioSourceRecord> loops;
    for (int i = 0; i < 10; ++i)
        loops.push_back(Sfx().Play(Sound(1.0f, true)));
    // A record queued twice would let an eleventh loop start on a source that is already playing.
    EXPECT_EQ(Sfx().Play(Sound(1.0f, true)), nullptr) << "two plays would share one source";
}

TEST_F(AudioTest, FreeWithFadeRampsToSilenceThenFrees) {
    ClipInfo sound = Sound(5.0f, true, 0.0f, 0.8f);
    auto record = Sfx().Play(sound);
    const PlayId play = record->playId;
    Sfx().FreeWithFade(record, play, 1.0f);
    RunUntil(0.5);
    // The fade is linear from the play's own volume, so halfway it is 0.8 x 0.5 = 0.4. The
    // tolerance covers about two frames of change at 0.8 / 60 each.
    EXPECT_NEAR(record->source->Volume(), 0.4f, 0.03f);
    RunUntil(1.0 + 2.0 / 60.0);
    EXPECT_FALSE(record->IsPlaying());
    EXPECT_EQ(Sfx().available.Count(), 10u);

    auto again = Sfx().Play(sound);  // another source; the freed one is last in the queue
    // The id belongs to a play that is over, so no fade may start, and freeing the record again
    // must not upset the pool.
    Sfx().FreeWithFade(record, play, 1.0f);
    Frames(90);
    EXPECT_TRUE(again->IsPlaying());
    EXPECT_FLOAT_EQ(again->source->Volume(), 0.8f);
}

TEST_F(AudioTest, AFadeStopsTouchingASourceGivenToAnotherPlay) {
    auto record = Sfx().Play(Sound(5.0f, true, 0.0f, 0.8f));
    Sfx().FreeWithFade(record, record->playId, 1.0f);
    RunUntil(0.5);
    // Freed halfway through the fade. Ten new plays then bring the same source back into use, and
    // its volume must stay at 0.9 even after the time at which the old fade would have ended.
    Sfx().FreeSource(record, record->playId);  // its owner frees it before the fade ends
    std::vector<AudioSourceRecord> plays;
    for (int i = 0; i < 10; ++i)
        plays.push_back(Sfx().Play(Sound(5.0f, true, 0.0f, 0.9f)));
    ASSERT_EQ(plays.back(), record);
    RunUntil(1.5);
    EXPECT_TRUE(record->IsPlaying());
    EXPECT_FLOAT_EQ(record->source->Volume(), 0.9f);
}

TEST_F(AudioTest, BlendCrossFadesWithEqualPowerAndFreesTheOldPlay) {
    auto from = Sfx().Play(Sound(4.0f, true, 0.0f, 1.0f));
    RunUntil(1.0);
    ClipInfo to = Sound(3.0f, true, 0.0f, 0.5f);
    auto destination = Sfx().Blend(from, to, 2.0f, true);
    ASSERT_TRUE(destination);
    EXPECT_NEAR(destination->source->Time(), 1.0f, 0.05f) << "keepOldTime starts where the old play was";
    RunUntil(2.0);  // halfway
    // Equal power means that the squares of the two gains add up to 1, so halfway both are
    // sqrt(0.5), about 0.71. Times the clip volumes this gives about 0.35 for the new play and
    // 0.71 for the old; a linear fade would give 0.25 and 0.5.
    EXPECT_NEAR(destination->source->Volume(), std::sqrt(0.5f) * 0.5f, 0.02f);
    EXPECT_NEAR(from->source->Volume(), std::sqrt(0.5f), 0.02f);
    // The blend began at 1.0 s and lasts 2 s, so it is finished by 3.1 s.
    RunUntil(3.1);
    EXPECT_FLOAT_EQ(destination->source->Volume(), 0.5f);
    EXPECT_FALSE(from->IsPlaying());
    EXPECT_TRUE(Sfx().fades.empty());
}

TEST_F(AudioTest, LoadAndPlayLoadsOnDemandAndReleasesWhenFreed) {
    Utilities::Audio::ClipInfoOnDemand ost;
    ost.clipReference = Utilities::Audio::AudioClipReference("Sounds/Music/World01");
    ost.loop = true;
    AudioSourceRecord played;
    int calls = 0;
    AudioMngr::Player(AudioMngr::Type::Music).LoadAndPlay(ost, [&](const AudioSourceRecord& r) {
        played = r;
        ++calls;
    });
    EXPECT_EQ(calls, 0) << "the load completes on a later frame";
    Frames(3);
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(played);
    EXPECT_TRUE(ost.IsInMemory()) << "copies of the description share what it loaded";
    EXPECT_TRUE(played->source->IsPlaying());
    EXPECT_NEAR(played->source->Clip()->Length(), 4.0f, 0.01f);
    // Freeing the play also drops the loaded clip, both for the description and in the clip store.
    AudioMngr::Player(AudioMngr::Type::Music).FreeSource(played, played->playId);
    EXPECT_FALSE(ost.IsInMemory());
    EXPECT_FALSE(engine::AudioClips::IsInMemory("Sounds/Music/World01"));
}

TEST_F(AudioTest, LoadAndPlayOfAMissingClipAnswersNone) {
    Utilities::Audio::ClipInfoOnDemand ost;
    ost.clipReference = Utilities::Audio::AudioClipReference("Sounds/Music/NoSuchWorld");
    int calls = 0;
    AudioMngr::Player(AudioMngr::Type::Music).LoadAndPlay(ost, [&](const AudioSourceRecord& r) {
        // The callback is still called once on failure, with a null record, so a caller has to
        // check what it receives. No source is taken from the channel.
        EXPECT_EQ(r, nullptr);
        ++calls;
    });
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Logged("NoSuchWorld"));
    EXPECT_EQ(AudioMngr::Player(AudioMngr::Type::Music).available.Count(), 10u);
}

TEST_F(AudioTest, ASecondManagerGoesWithItsObjectAndTheFirstPlaysOn) {
    auto record = Sfx().Play(Sound(1.0f, true));
    BuildManager();
    // The second manager is removed when the frame ends, so the count of one holds only after it.
    Frames(1);
    EXPECT_EQ(AudioMngr::Instance(), manager);
    EXPECT_EQ(engine::Engine::FindObjectsOfType<AudioMngr>().size(), 1u);
    EXPECT_TRUE(record->source->IsPlaying());
}

TEST_F(AudioTest, ChannelsNeedTheManager) {
    engine::Engine::Destroy(root);
    Frames(1);
    EXPECT_EQ(AudioMngr::Instance(), nullptr);
    // Player throws when there is no manager, while TryPlayer answers null, which suits code that
    // may run after the manager is gone.
    EXPECT_THROW(AudioMngr::Player(AudioMngr::Type::SFX), std::logic_error);
    EXPECT_EQ(AudioMngr::TryPlayer(AudioMngr::Type::SFX), nullptr);
}

// The expected values follow 20 x log10(value) + 20, so 0.1 gives -20 + 20 = 0 dB. The result
// stops at -60 dB, which 0.0001 reaches exactly and which zero and negative values also get. NaN
// is listed separately because it fails every ordered comparison.
TEST(FloatToDB, SliderValuesInDecibels) {
    const struct {
        float value, db;
    } cases[] = {{1.0f, 20.0f},  {0.1f, 0.0f},    {0.01f, -20.0f}, {0.0001f, -60.0f},
                 {0.0f, -60.0f}, {-1.0f, -60.0f}, {NAN, -60.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(AudioMngr::FloatToDB(c.value), c.db, 1e-4f) << c.value;
}

}  // namespace
}  // namespace audiotest
