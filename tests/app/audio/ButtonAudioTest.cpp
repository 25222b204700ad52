/*
 * Checks which sound a button plays on select and on click for its type, and that the shipped
 * interface sounds load. SetUp installs a shared UIAudioVars whose clips all differ in length;
 * each case builds a fresh button, fires its events, and Played turns the last clip back into the
 * number that identifies it. The UIAudioVars instance is global, so it is cleared again at the
 * end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/audio/AudioFixture.h"
#include "app/audio/ButtonAudio.h"
#include "app/audio/UIAudioVars.h"
#include "ui/buttons/ButtonEvents.h"

namespace {

using audiotest::AudioTest;
using Utilities::UI::Audio::ButtonAudio;

class ButtonAudioTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        auto vars = std::make_shared<UIAudioVars>();
        vars->buttonDefaultClick = audiotest::Sound(0.1f);
        vars->buttonDefaultSelect = audiotest::Sound(0.2f);
        vars->buttonTabClick = audiotest::Sound(0.3f);
        UIAudioVars::SetInstance(vars);
        // Kept in the test class because only the custom case with sounds hands it to a button;
        // the custom case without them must stay silent.
        custom = std::make_shared<Utilities::Audio::ClipInfoAsset>();
        custom->clip = audiotest::Sound(0.4f);
    }
    void TearDown() override {
        UIAudioVars::SetInstance(nullptr);
        AudioTest::TearDown();
    }
    ButtonAudio* MakeButton(UIAudio::ButtonTypes type, bool withCustomSounds) {
        engine::Engine::BeginBuild();
        auto* object = engine::SceneObject::Create("Button");
        // The button goes on before its sound hook, and type and clips are filled in before
        // EndBuild closes the build.
        button = object->AddComponent<ButtonEvents>();
        auto* audio = object->AddComponent<ButtonAudio>();  // finds the button of its own object
        audio->type = type;
        if (withCustomSounds) {
            audio->customAudioClick = custom;
            audio->customAudioSelect = audiotest::Sound(0.5f);
        }
        engine::Engine::EndBuild();
        return audio;
    }
    // The length of what the button's last sound was, in tenths of a second; 0 for none.
    static int Played(const ButtonAudio& audio) {
        if (!audio.CurrentSource || !audio.CurrentSource->currentClip) return 0;
        const auto clip = audio.CurrentSource->currentClip->Clip();
        // Adding 0.5 rounds to the nearest tenth: a length stored as 0.29999 gives 2.9999, which a
        // bare cast would cut to 2 instead of 3.
        return clip ? static_cast<int>(clip->Length() * 10.0f + 0.5f) : 0;
    }

    ButtonEvents* button = nullptr;
    std::shared_ptr<Utilities::Audio::ClipInfoAsset> custom;
};

TEST_F(ButtonAudioTest, EachKindOfButtonPlaysItsClickAndSelectSounds) {
    const struct {
        UIAudio::ButtonTypes type;
        bool withCustomSounds;
        int select, click;  // the sounds' lengths in tenths of a second, 0 for silence
    } cases[] = {
        {UIAudio::ButtonTypes::Default, false, 2, 1},
        {UIAudio::ButtonTypes::Tab, false, 0, 3},
        {UIAudio::ButtonTypes::Custom, true, 5, 4},
        {UIAudio::ButtonTypes::Custom, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ButtonAudio* audio = MakeButton(c.type, c.withCustomSounds);
        // Select comes before click on a fresh hook, so a tab's expected 0 means nothing has
        // played yet, not that an earlier sound was forgotten.
        button->onSelect.Invoke();
        EXPECT_EQ(Played(*audio), c.select);
        button->onClick.Invoke();
        EXPECT_EQ(Played(*audio), c.click);
        // Reduces both sides to 0 or 1: a source must be held after a click exactly when the case
        // expects a click sound.
        EXPECT_EQ(audio->CurrentSource && audio->CurrentSource->source ? 1 : 0, c.click ? 1 : 0);
    }
}

}  // namespace

namespace {

TEST(UIAudioVarsTest, TheShippedInterfaceSoundsAreFoundAtStart) {
    UIAudioVars::Init();
    const UIAudioVars* vars = UIAudioVars::Instance();
    ASSERT_NE(vars, nullptr);
    for (const auto* clip : {&vars->buttonDefaultClick, &vars->buttonDefaultSelect, &vars->buttonTabClick})
        EXPECT_NE(clip->Clip(), nullptr);
    // Drops the instance that Init left behind, so that a later test does not start with it.
    UIAudioVars::SetInstance(nullptr);
}

}  // namespace
