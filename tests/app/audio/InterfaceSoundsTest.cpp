/*
 * Checks the sounds that sliders, dropdowns, collapsable sections, hold buttons and bullet hits
 * play. Make builds a widget and its sound hook on one object and runs setUp on the hook, then the
 * test works the widget and reads the hook's CurrentSource. Clips are told apart by length, which
 * Tenths converts to a whole number. The bullet tests call HandleHit directly and look at the
 * newest source of the SFX channel instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/audio/AudioFixture.h"
#include "app/audio/BulletAudioHits.h"
#include "app/audio/CollapseUIAudio.h"
#include "app/audio/DropdownAudio.h"
#include "app/audio/HoldButtonAudio.h"
#include "app/audio/SliderAudio.h"
#include "combat/TargetWithHit.h"
#include "combat/bullets/BulletHitInfo.h"
#include "platform/ui/widgets/Dropdown.h"
#include "platform/ui/widgets/Slider.h"
#include "ui/buttons/HoldButtonUI.h"
#include "ui/tabs/CollapsableUI.h"

namespace {

using audiotest::AudioTest;
using audiotest::Sound;
namespace hooks = Utilities::UI::Audio;

// The length of a record's clip in tenths of a second; 0 for none.
int Tenths(const Utilities::Audio::AudioSourceRecord& record) {
    // A missing record, clip asset or clip counts as silence, so callers can pass a hook's source
    // without checking whether anything played.
    if (!record || !record->currentClip || !record->currentClip->Clip()) return 0;
    // Rounds to the nearest tenth, so a float length slightly under 0.6 still gives 6 rather than
    // 5.
    return static_cast<int>(record->currentClip->Clip()->Length() * 10.0f + 0.5f);
}

class InterfaceSoundsTest : public AudioTest {
public:
    // Builds one widget with its sound hook on the same object (the hook finds the widget itself).
    template <class Widget, class Hook>
    Hook* Make(Widget*& widget) {
        engine::Engine::BeginBuild();
        auto* object = engine::SceneObject::Create("Widget");
        widget = object->AddComponent<Widget>();
        Hook* hook = object->AddComponent<Hook>();
        // Runs before EndBuild, so the hook already has its sounds when the build ends. The
        // function in setUp must suit the Hook type built here, as it may downcast.
        setUp(*hook);
        engine::Engine::EndBuild();
        return hook;
    }
    // A hold button with `sounds`, held, then finished when `finish`.
    UIAudio* Hold(void (*sounds)(UIAudio&), bool finish) {
        // Overwrites setUp and leaves it in place, so whatever is built next must set its own.
        setUp = sounds;
        HoldButtonUI* hold = nullptr;
        auto* hook = Make<HoldButtonUI, hooks::HoldButtonAudio>(hold);
        // StartHold and FinishHold are called directly, so no time has to pass between them; the
        // hook's source then shows the sound of the last step.
        hold->StartHold();
        if (finish) hold->FinishHold();
        return hook;
    }
    // Does nothing by default so that Make can call it without a check; calling an empty
    // std::function would throw.
    std::function<void(UIAudio&)> setUp = [](UIAudio&) {};
};

// The sounds of the widgets of the table below: their lengths in tenths of a second name them.
std::shared_ptr<Utilities::Audio::ClipInfoAsset> Asset(float seconds) {
    auto made = std::make_shared<Utilities::Audio::ClipInfoAsset>();
    made->clip = Sound(seconds);
    return made;
}
void SectionSounds(UIAudio& a) {
    // The cast is unchecked, so this may only be in setUp while Make builds a CollapseUIAudio.
    auto& hook = static_cast<hooks::CollapseUIAudio&>(a);
    hook.audioOpen = Sound(0.3f);
    hook.audioClose = Sound(0.4f);
}
void HoldSounds(UIAudio& a) {
    auto& hook = static_cast<hooks::HoldButtonAudio&>(a);
    hook.holdAudio = Asset(0.5f);
    hook.finishAudio = Asset(0.6f);
}
void FinishSoundOnly(UIAudio& a) {
    // Leaves holdAudio unset, which is the case where a hold starts with nothing to play.
    static_cast<hooks::HoldButtonAudio&>(a).finishAudio = Asset(0.6f);
}

TEST_F(InterfaceSoundsTest, EachWidgetPlaysItsOwnSoundAtTheRightMoment) {
    const struct {
        const char* what;
        std::function<UIAudio*(InterfaceSoundsTest&)> act;  // builds the widget and works it
        int played;  // tenths of a second of the last sound, 0 for silence
    } cases[] = {
        {"moving a slider is silent",
         [](InterfaceSoundsTest& t) {
             engine::Slider* slider = nullptr;
             auto* hook = t.Make<engine::Slider, hooks::SliderAudio>(slider);
             // Given after the build, unlike the other rows' sounds, but still before the value
             // changes, so the hook has a sound it could have played.
             hook->sound = Sound(0.1f);
             slider->SetValue(0.5f);
             return hook;
         },
         0},
        {"picking a dropdown value plays the change sound, never the open sound",
         [](InterfaceSoundsTest& t) {
             t.setUp = [](UIAudio& a) {
                 auto& hook = static_cast<hooks::DropdownAudio&>(a);
                 hook.changeSound = Sound(0.2f);
                 // A length no other row uses: if the open sound were played, the result would be
                 // 9 instead of 2.
                 hook.openSound = Sound(0.9f);
             };
             engine::Dropdown* dropdown = nullptr;
             auto* hook = t.Make<engine::Dropdown, hooks::DropdownAudio>(dropdown);
             // Two options make index 1 a valid choice that differs from the first one.
             dropdown->options.resize(2);
             dropdown->SetValue(1);
             return hook;
         },
         2},
        {"opening a section plays the open sound",
         [](InterfaceSoundsTest& t) {
             t.setUp = SectionSounds;
             CollapsableUI* section = nullptr;
             auto* hook = t.Make<CollapsableUI, hooks::CollapseUIAudio>(section);
             section->Show();
             return hook;
         },
         3},
        {"closing a section plays the close sound",
         [](InterfaceSoundsTest& t) {
             t.setUp = SectionSounds;
             CollapsableUI* section = nullptr;
             auto* hook = t.Make<CollapsableUI, hooks::CollapseUIAudio>(section);
             // Opened first so that there is something to close. This plays the 0.3 sound, and the
             // 0.4 one must then replace it as the hook's current source.
             section->Show();
             section->Hide();
             return hook;
         },
         4},
        {"starting a hold plays the hold sound",
         [](InterfaceSoundsTest& t) { return t.Hold(HoldSounds, false); }, 5},
        {"finishing a hold plays the finish sound",
         [](InterfaceSoundsTest& t) { return t.Hold(HoldSounds, true); }, 6},
        {"a hold button without a hold sound still plays its finish sound",
         [](InterfaceSoundsTest& t) { return t.Hold(FinishSoundOnly, true); }, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Rows leave their own setUp behind. Without this reset, a row that sets none would run
        // the previous row's function, whose cast may be to another hook type.
        setUp = [](UIAudio&) {};
        const UIAudio* hook = c.act(*this);
        EXPECT_EQ(Tenths(hook->CurrentSource), c.played);
    }
}

TEST_F(InterfaceSoundsTest, CancellingAHoldCutsTheHoldSoundAtOnce) {
    setUp = [](UIAudio& a) {
        auto& hook = static_cast<hooks::HoldButtonAudio&>(a);
        // Five seconds is far longer than the single frame that runs below, so the silence after
        // the cancel cannot come from the clip ending by itself.
        hook.holdAudio = Asset(5.0f);
    };
    HoldButtonUI* hold = nullptr;
    auto* hook = Make<HoldButtonUI, hooks::HoldButtonAudio>(hold);
    // Set by hand because the test calls StartHold itself instead of sending a press through the
    // interface.
    hold->holding = true;  // pressed
    hold->StartHold();
    // Stops the test here if nothing was started, as the lines below dereference the source.
    ASSERT_TRUE(hook->CurrentSource && hook->CurrentSource->source);
    Frames(1);
    EXPECT_TRUE(hook->CurrentSource->source->IsPlaying());
    hold->CancelHold();
    EXPECT_FALSE(hook->CurrentSource->source->IsPlaying());
}

// Puts the hit handler and two targets on one object: a plain one without a sound of its own and
// one with a 0.9 second clip. The lengths 1 and 2 mean a body hit, 3 and 4 a headshot, 9 the
// target's own sound, so one number tells which list was used.
class BulletAudioHitsTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        engine::Engine::BeginBuild();
        auto* object = engine::SceneObject::Create("Hits");
        hits = object->AddComponent<BulletAudioHits>();
        hits->hit = {Sound(0.1f), Sound(0.2f)};
        hits->headshots = {Sound(0.3f), Sound(0.4f)};
        plain = object->AddComponent<Target>();
        custom = object->AddComponent<TargetWithHit>();
        custom->clip = Sound(0.9f);
        engine::Engine::EndBuild();
    }
    // The sound the SFX channel started last, in tenths of a second.
    static int LastPlayed() {
        auto& sfx = Sfx();
        // The last entry of inUse is taken as the newest play; an empty list gives 0, which
        // matches no clip here.
        return sfx.inUse.empty() ? 0 : Tenths(sfx.GetSource(sfx.inUse.back().Get()));
    }

    BulletAudioHits* hits = nullptr;
    Target* plain = nullptr;
    TargetWithHit* custom = nullptr;
};

TEST_F(BulletAudioHitsTest, HeadshotsNeverRepeatAndAHitPlaysFromTheHitList) {
    BulletHitInfo headshot;
    headshot.isHeadshot = true;
    // Zero is not the length of any clip, so the first pass cannot fail the comparison with the
    // previous sound.
    int last = 0;
    // With two headshot clips, never repeating means strict alternation, such as 3, 4, 3, 4. A
    // plain random pick would get through the eleven comparisons by luck once in 2048 runs.
    for (int i = 0; i < 12; ++i) {
        hits->HandleHit(*plain, headshot);
        const int played = LastPlayed();
        EXPECT_TRUE(played == 3 || played == 4) << played;
        EXPECT_NE(played, last);
        last = played;
    }
    hits->HandleHit(*plain, BulletHitInfo{});
    EXPECT_TRUE(LastPlayed() == 1 || LastPlayed() == 2);
}

TEST_F(BulletAudioHitsTest, ATargetWithItsOwnHitSoundPlaysThatInstead) {
    BulletHitInfo headshot;
    headshot.isHeadshot = true;
    // Covers a body hit and a headshot, since the target's own sound has to win over both lists.
    for (const BulletHitInfo& info : {BulletHitInfo{}, headshot}) {
        hits->HandleHit(*custom, info);
        EXPECT_EQ(LastPlayed(), 9);
    }
}

}  // namespace
