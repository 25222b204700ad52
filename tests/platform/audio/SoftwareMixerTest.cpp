/*
 * Checks the mixer that turns voices into stereo samples, by rendering a few frames of tiny clips
 * and comparing them with values worked out by hand. A voice has a main clip and may have
 * one-shots layered over it; volume, pan and the group chain scale the sum that reaches each side.
 * Sounds move on by rendering or by Advance, which produces no samples. Most tests go through
 * OneVoice, which owns a mixer with a single voice.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/SoftwareMixer.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioMixerGroup;
using engine::SoftwareMixer;

// At the default rate a sample lasts 10 ms, and rendering at the same rate gives one output frame
// per sample.
AudioClipPtr Mono(std::vector<float> samples, int rate = 100) {
    return std::make_shared<const AudioClip>("t", rate, 1, std::move(samples));
}

// A mixer with one voice playing `clip`; Render gives the stereo frames.
struct OneVoice {
    explicit OneVoice(AudioClipPtr clip, bool loop = false) {
        id = mixer.CreateVoice();
        mixer.SetClip(id, std::move(clip));
        mixer.SetLoop(id, loop);
    }
    std::vector<float> Render(int frames, int rate = 100) {
        // Two floats for each frame, left then right.
        std::vector<float> out(2 * static_cast<size_t>(frames));
        mixer.Render(out.data(), frames, rate);
        return out;
    }
    // Keeps the even entries, the left side; for a mono clip panned to the centre the right side
    // is the same.
    std::vector<float> Left(int frames, int rate = 100) {
        auto out = Render(frames, rate);
        std::vector<float> left;
        for (size_t i = 0; i < out.size(); i += 2)
            left.push_back(out[i]);
        return left;
    }
    SoftwareMixer mixer;
    SoftwareMixer::VoiceId id;
};

TEST(SoftwareMixer, PitchResamplesTheClip) {
    OneVoice v(Mono({0.0f, 0.2f, 0.4f, 0.6f}));
    v.mixer.Start(v.id);
    // An output at twice the clip's rate interpolates between samples.
    const auto between = v.Left(4, 200);
    // Each output frame moves half a sample on, so the positions are 0, 0.5, 1 and 1.5, and 0.5
    // lies midway between 0.0 and 0.2.
    const std::vector<float> expected{0.0f, 0.1f, 0.2f, 0.3f};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(between[i], expected[i], 1e-6f);
    v.mixer.SetPitch(v.id, 2.0f);
    // Starting again rewinds the voice, which had reached sample 2. At double pitch it then reads
    // samples 0 and 2, and the third frame falls at 4, past the end.
    v.mixer.Start(v.id);
    auto left = v.Left(3);
    EXPECT_FLOAT_EQ(left[0], 0.0f);
    EXPECT_FLOAT_EQ(left[1], 0.4f);
    EXPECT_FLOAT_EQ(left[2], 0.0f) << "twice the pitch ends in half the time";
    EXPECT_FALSE(v.mixer.IsPlaying(v.id));
}

TEST(SoftwareMixer, LoopsWrapAndOneShotEndsStop) {
    OneVoice looping(Mono({0.1f, 0.2f, 0.3f}), true);
    looping.mixer.Start(looping.id);
    // Seven frames of a three-sample clip pass the end twice.
    auto left = looping.Left(7);
    const std::vector<float> expected{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_FLOAT_EQ(left[i], expected[i]);
    EXPECT_TRUE(looping.mixer.IsPlaying(looping.id));

    OneVoice once(Mono({0.1f, 0.2f, 0.3f}));
    once.mixer.Start(once.id);
    // Exactly as many frames as the clip has: the voice must stop within this render, not at the
    // start of the next, and go back to position 0.
    once.Render(3);
    EXPECT_FALSE(once.mixer.IsPlaying(once.id));
    EXPECT_DOUBLE_EQ(once.mixer.Position(once.id), 0.0);
}

TEST(SoftwareMixer, VolumePanAndGroupsScaleEachSide) {
    auto master = std::make_shared<AudioMixerGroup>("Master", nullptr);
    auto sfx = std::make_shared<AudioMixerGroup>("SFX", master);
    // Worked from a sample of 0.5. Panning half right scales only the left side, by 1 - 0.5,
    // giving 0.25. Decibels add along the group chain, so +20 and -20 cancel out, and -6.0206 dB
    // halves the sample. With +20 dB alone, 0.5 times 10 is 5, which is cut to 1.
    const struct {
        const char* what;
        float volume, pan, masterDb, sfxDb;
        float left, right;
    } cases[] = {
        {"centre", 1.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.5f},
        {"half volume", 0.5f, 0.0f, 0.0f, 0.0f, 0.25f, 0.25f},
        {"full left", 1.0f, -1.0f, 0.0f, 0.0f, 0.5f, 0.0f},
        {"half right", 1.0f, 0.5f, 0.0f, 0.0f, 0.25f, 0.5f},
        {"+20 dB master, -20 dB group", 1.0f, 0.0f, 20.0f, -20.0f, 0.5f, 0.5f},
        {"-6 dB", 1.0f, 0.0f, 0.0f, -6.0206f, 0.25f, 0.25f},
        {"-80 dB is silence", 1.0f, 0.0f, -80.0f, 0.0f, 0.0f, 0.0f},
        {"clamped to full scale", 1.0f, 0.0f, 20.0f, 0.0f, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OneVoice v(Mono({0.5f, 0.5f}));
        v.mixer.SetGroup(v.id, sfx);
        // The groups are shared by all cases, so both levels are set each time.
        master->SetVolumeDb(c.masterDb);
        sfx->SetVolumeDb(c.sfxDb);
        v.mixer.SetVolume(v.id, c.volume);
        v.mixer.SetPan(v.id, c.pan);
        v.mixer.Start(v.id);
        auto out = v.Render(1);
        EXPECT_NEAR(out[0], c.left, 1e-4f);
        EXPECT_NEAR(out[1], c.right, 1e-4f);
    }
}

TEST(SoftwareMixer, OneShotsLayerOverTheMainSoundAndStopWithIt) {
    OneVoice v(Mono({0.1f, 0.1f, 0.1f, 0.1f}), true);
    v.mixer.Start(v.id);
    v.mixer.PlayOneShot(v.id, Mono({0.2f}), 1.0f);
    v.mixer.PlayOneShot(v.id, Mono({0.3f, 0.3f}), 0.5f);
    auto left = v.Left(3);
    // The second one-shot plays at half volume, adding 0.15. The one-sample shot is gone by the
    // second frame and the longer one by the third, which leaves the looping 0.1.
    EXPECT_FLOAT_EQ(left[0], 0.1f + 0.2f + 0.15f);
    EXPECT_FLOAT_EQ(left[1], 0.1f + 0.15f);
    EXPECT_FLOAT_EQ(left[2], 0.1f);
    v.mixer.PlayOneShot(v.id, Mono({0.3f, 0.3f}), 1.0f);
    v.mixer.Stop(v.id);
    EXPECT_FALSE(v.mixer.IsPlaying(v.id));
    // The one-shot had not yet been rendered, so if Stop had spared it, this frame would hold 0.3.
    EXPECT_FLOAT_EQ(v.Left(1)[0], 0.0f);
}

TEST(SoftwareMixer, AFullVoiceReplacesItsOldestOneShot) {
    // One-shots need no main clip on their voice.
    OneVoice v(nullptr);
    // Only this shot has sound in its second sample, which makes it recognisable there. The low
    // volume keeps the sum of a full voice from being clamped.
    v.mixer.PlayOneShot(v.id, Mono({1.0f, 1.0f}), 0.01f);  // the oldest
    for (int i = 1; i < SoftwareMixer::kOneShotsPerVoice; ++i)
        v.mixer.PlayOneShot(v.id, Mono({1.0f, 0.0f}), 0.01f);
    // One more than the voice holds. The first sample then still sums to a full voice, and the
    // second is silent only if the oldest gave way.
    v.mixer.PlayOneShot(v.id, Mono({1.0f, 0.0f}), 0.01f);
    auto left = v.Left(2);
    EXPECT_NEAR(left[0], 0.01f * SoftwareMixer::kOneShotsPerVoice, 1e-6f);
    EXPECT_FLOAT_EQ(left[1], 0.0f) << "the oldest, still sounding on its second sample, was replaced";
}

TEST(SoftwareMixer, AdvanceMovesOnWithoutSoundAndSeeksWrapLoops) {
    // 100 samples at 100 Hz loop once a second, so advancing 1.25 seconds lands at 0.25 and
    // seeking to 2.5 lands at 0.5.
    OneVoice v(Mono(std::vector<float>(100, 0.5f)), true);
    v.mixer.Start(v.id);
    v.mixer.Advance(1.25);
    EXPECT_NEAR(v.mixer.Position(v.id), 0.25, 1e-9);
    v.mixer.SetPosition(v.id, 2.5);
    EXPECT_NEAR(v.mixer.Position(v.id), 0.5, 1e-9);
    v.mixer.SetLoop(v.id, false);
    // From 0.5 this reaches 1.1 seconds, past the end of a clip that no longer loops.
    v.mixer.Advance(0.6);
    EXPECT_FALSE(v.mixer.IsPlaying(v.id));
}

TEST(SoftwareMixer, AStaleVoiceIdTouchesNothing) {
    SoftwareMixer mixer;
    auto old = mixer.CreateVoice();
    mixer.DestroyVoice(old);
    auto reused = mixer.CreateVoice();
    // The slot must be reused, or the stale id would point at nothing and the checks below would
    // prove little. With the same index, only the rest of the id tells the two voices apart.
    ASSERT_EQ(reused.index, old.index);
    mixer.SetClip(reused, Mono({0.5f, 0.5f}));
    mixer.Start(reused);
    mixer.Stop(old);
    mixer.DestroyVoice(old);
    EXPECT_TRUE(mixer.IsPlaying(reused));
    EXPECT_EQ(mixer.VoiceCount(), 1u);
}

}  // namespace
