/*
 * Checks the mixer's tree of groups and the named parameters that set their volumes in decibels.
 * One test reads the game's own mixer data, and the others build small mixers by hand to reach the
 * limits and the invalid trees.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/AssetDatabase.h"

namespace {

using engine::AudioMixer;

TEST(AudioMixer, TheGameMixerExposesAVolumeForEachGroup) {
    auto mixer = engine::AssetDatabase::Load<AudioMixer>("Data/Audio/GameMixer");
    for (std::string group : {"Master", "Music", "SFX", "UI", "Ambience"}) {
        SCOPED_TRACE(group);
        ASSERT_TRUE(mixer->FindGroup(group));
        EXPECT_TRUE(mixer->SetFloat("Vol_" + group, -12.0f));
        EXPECT_FLOAT_EQ(mixer->FindGroup(group)->VolumeDb(), -12.0f);
        // Master is the root, so only the other groups are asked for a parent.
        if (group != "Master") {
            EXPECT_EQ(mixer->FindGroup(group)->Parent(), mixer->Master());
        }
        // Back to 0 dB, in case the same mixer is handed out again by a later load.
        mixer->SetFloat("Vol_" + group, 0.0f);
    }
}

TEST(AudioMixer, ParametersAreClampedAndUnknownOnesRefused) {
    AudioMixer mixer;
    mixer.groups = {{"Master", "", 0.0f}};
    mixer.exposedParameters = {{"Vol_Master", "Master"}};
    float db = 1.0f;
    EXPECT_TRUE(mixer.SetFloat("Vol_Master", -200.0f));
    ASSERT_TRUE(mixer.GetFloat("Vol_Master", db));
    // Volumes are held between -80 and 20 dB. The lower end counts as full silence: its gain is
    // exactly 0, not the 0.0001 that the decibel formula gives.
    EXPECT_FLOAT_EQ(db, -80.0f);
    EXPECT_FLOAT_EQ(mixer.Master()->Gain(), 0.0f);
    mixer.SetFloat("Vol_Master", 35.0f);
    mixer.GetFloat("Vol_Master", db);
    EXPECT_FLOAT_EQ(db, 20.0f);
    EXPECT_FALSE(mixer.SetFloat("Vol_Nothing", 0.0f));
    EXPECT_FALSE(mixer.GetFloat("Vol_Nothing", db));
}

TEST(AudioMixer, GroupsMustFormOneTree) {
    // Each case breaks one rule. The repeated "Master", for example, has a valid parent, so only
    // its name is at fault.
    const struct {
        const char* what;
        std::vector<AudioMixer::Group> groups;
        std::vector<AudioMixer::Parameter> parameters;
    } cases[] = {
        {"no groups", {}, {}},
        {"master with a parent", {{"Master", "Other", 0}}, {}},
        {"unknown parent", {{"Master", "", 0}, {"SFX", "Music", 0}}, {}},
        {"twice the same name", {{"Master", "", 0}, {"Master", "Master", 0}}, {}},
        {"parameter of no group", {{"Master", "", 0}}, {{"Vol_SFX", "SFX"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AudioMixer mixer;
        mixer.groups = c.groups;
        mixer.exposedParameters = c.parameters;
        // Assigning the groups raises nothing; the tree is checked when it is first used, here by
        // asking for its root.
        EXPECT_THROW(mixer.Master(), engine::AudioError);
    }
}

}  // namespace
