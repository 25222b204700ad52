/*
 * Drives a sequence player frame by frame and checks what its track mixer and its signal receiver
 * are told. A test track hands out a mixer that writes each call into the fixture's record, with
 * clips known by integer tags. Signals come back through a listener that notes the player's time.
 * The tests fill in clips, markers and duration before Play, then move time on with frames or jump
 * with SetTime.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/sequencer/SequencePlayer.h"
#include "platform/sequencer/SignalReceiver.h"
#include "support/EngineTest.h"

namespace {

struct Tagged : engine::PlayableBehaviour {
    int tag = 0;
};

// Carries its tag over to the behaviour it creates, which is how the mixer can tell which clip an
// input belongs to.
struct TaggedClip : engine::PlayableAsset {
    int tag = 0;
    std::unique_ptr<engine::PlayableBehaviour> CreatePlayable() const override {
        auto b = std::make_unique<Tagged>();
        b->tag = tag;
        return b;
    }
};

// Records every call: the weights per clip tag and what was bound.
struct Calls {
    std::vector<std::vector<std::pair<int, float>>> frames;
    std::vector<engine::Component*> bound;
};

struct RecordingMixer : engine::TrackMixer {
    // Points into the fixture, which has to outlive the mixer.
    Calls* calls;
    explicit RecordingMixer(Calls* c) : calls(c) {}
    void MixFrame(std::span<const engine::MixInput> inputs, const engine::TrackBinding& binding) override {
        std::vector<std::pair<int, float>> frame;
        // The cast to Tagged holds because the clips on this track are made by Clip(), whose asset
        // creates a Tagged.
        for (const auto& input : inputs)
            frame.emplace_back(static_cast<const Tagged*>(input.behaviour)->tag, input.weight);
        calls->frames.push_back(frame);
        calls->bound.push_back(binding.component.Get());
    }
};

struct RecordingTrack : engine::TrackAsset {
    Calls* calls;
    explicit RecordingTrack(Calls* c) : calls(c) {}
    std::unique_ptr<engine::TrackMixer> CreateMixer() const override {
        return std::make_unique<RecordingMixer>(calls);
    }
};

engine::TimelineClip Clip(int tag, double start, double duration, double easeIn = 0, double easeOut = 0) {
    auto asset = std::make_shared<TaggedClip>();
    asset->tag = tag;
    return {start, duration, easeIn, easeOut, asset};
}

class SequencePlayerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = engine::SceneObject::Create("Cut scene");
        player = object->AddComponent<engine::SequencePlayer>();
        receiver = object->AddComponent<engine::SignalReceiver>();
        auto sequence = std::make_shared<engine::SequenceAsset>();
        track = std::make_shared<RecordingTrack>(&calls);
        sequence->tracks.push_back(track);
        player->playableAsset = sequence;
        signal = std::make_shared<engine::SignalAsset>(engine::SignalAsset{"dialogue"});
        // Notes the time of each emission, so the tests can count signals as well as see when they
        // came.
        receiver->GetReaction(signal).AddListener([this] { signalTimes.push_back(player->GetTime()); });
    }
    engine::SequenceAsset& Sequence() { return *player->playableAsset; }

    Calls calls;
    std::shared_ptr<RecordingTrack> track;
    std::shared_ptr<engine::SignalAsset> signal;
    std::vector<double> signalTimes;
    engine::SceneObject* object = nullptr;
    engine::SequencePlayer* player = nullptr;
    engine::SignalReceiver* receiver = nullptr;
};

TEST_F(SequencePlayerTest, MixerGetsEveryClipInOrderWithItsWeightAndTheBoundObject) {
    // Clip 2 runs from 0.25 to 1.25: it blends in until 0.75 and blends out from 1.0.
    track->clips = {Clip(1, 0.0, 0.5), Clip(2, 0.25, 1.0, 0.5, 0.25)};
    player->SetBinding(track.get(), {receiver, nullptr});
    Sequence().duration = 2.0;
    player->Play();
    Frames(1);             // the first frame evaluates at 0
    player->SetTime(0.5);  // clip 1 just over, clip 2 halfway through its blend-in
    Frames(1);
    player->SetTime(1.15);  // clip 2 in its blend-out, 0.1 s before its end
    Frames(1);
    ASSERT_EQ(calls.frames.size(), 3u);
    // Clip 2 has not begun at 0, yet it is handed over with weight 0 rather than left out.
    EXPECT_EQ(calls.frames[0], (std::vector<std::pair<int, float>>{{1, 1.0f}, {2, 0.0f}}));
    // A clip's end is outside it: at 0.5 clip 1, which runs from 0 to 0.5, already weighs 0.
    EXPECT_EQ(calls.frames[1][0], (std::pair<int, float>{1, 0.0f}));
    // Blend-in: (0.5 - 0.25) / 0.5 = 0.5.
    EXPECT_NEAR(calls.frames[1][1].second, 0.5f, 1e-5);
    // Blend-out: (1.25 - 1.15) / 0.25 = 0.4.
    EXPECT_NEAR(calls.frames[2][1].second, 0.4f, 1e-4);
    EXPECT_EQ(calls.bound[0], receiver);
}

TEST_F(SequencePlayerTest, MarkersSignalWhenPassedButNotWhenJumpedOver) {
    Sequence().duration = 2.0;
    // The marker at 1.9 has no signal, so passing it adds nothing to the recorded times.
    Sequence().markers = {{0.5, signal}, {1.0, signal}, {1.5, signal}, {1.9, nullptr}};
    int stops = 0;
    player->stopped.Subscribe([&](engine::SequencePlayer&) { ++stops; });
    player->Play();
    Frames(40);  // past 0.5
    ASSERT_EQ(signalTimes.size(), 1u);
    EXPECT_GE(signalTimes[0], 0.5);
    player->SetTime(1.5);  // jumps over 1.0; the marker at the time set is due once playing moves on
    Frames(1);
    EXPECT_EQ(signalTimes.size(), 1u);
    Frames(1);
    EXPECT_EQ(signalTimes.size(), 2u);
    Frames(60);
    EXPECT_EQ(player->GetState(), engine::SequencePlayer::State::Stopped);
    // The time rests exactly on the duration, not wherever the last frame step would have ended.
    EXPECT_DOUBLE_EQ(player->GetTime(), 2.0);
    EXPECT_EQ(stops, 1);
    // The two signals are those of 0.5 and 1.5; the one jumped over at 1.0 is not made up for
    // later.
    EXPECT_EQ(signalTimes.size(), 2u);
}

TEST_F(SequencePlayerTest, PausedTimeStandsStillAndASignalCanPauseAtTheEnd) {
    Sequence().duration = 1.0;
    Sequence().markers = {{1.0, signal}};
    // The marker lies on the sequence's very end, so this pause has to win over the stop due in
    // the same frame.
    receiver->GetReaction(signal).AddListener([this] { player->Pause(); });
    player->Play();
    Frames(70);
    EXPECT_EQ(player->GetState(), engine::SequencePlayer::State::Paused);
    EXPECT_EQ(signalTimes.size(), 1u);
    player->Resume();
    Frames(1);
    EXPECT_EQ(player->GetState(), engine::SequencePlayer::State::Stopped);
    EXPECT_EQ(signalTimes.size(), 1u);  // not emitted again on the way out
}

}  // namespace
